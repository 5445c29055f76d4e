// The employees and the stored texts that a print of custom contracts covers.
#pragma once

#include <string_view>

#include "host/spreadsheetlib/custom_text.h"

// pOrder; any other value leaves the order to the database.
enum class ContractOrder { kCompanyThenName = 0, kNameThenCompany = 1 };

// CodigoEmpresa, CodigoFuncContr, CodigoEstab and NomeFunc of the selected employees who have a workplace and a union
// on the issue date and were not dismissed before it.
TDataSet QueryEmployees(const TSelecaoPlanilha& selection, ContractOrder order);

// CodigoContratoPerso, DetalheContratoPerso and SEQ of the selected custom contracts, in order.
TDataSet QueryTexts(std::string_view contracts);

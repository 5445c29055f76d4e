// An employee's vacations, for the history of the registration form.
#pragma once

#include <string_view>

#include "host/corelib/dataset.h"

// A row for each accrual period, from the oldest, with the vacation taken in it when there is one: DataInicial and
// DataFinal of the period, DataInicialFerias and DataFinalFerias of the rest, DiasFerias and DiasAbono, TipoFerias
// ("Individuais", "Coletivas" or "Na rescisão"; "" for a period without a vacation) and the period's DiasFaltas,
// DiasAfast, DiasLicRem, DiasLicMatern, DiasServMilit and SitPeriodo. A period split into several vacations has a row
// for each.
// With `last_two`, only the two latest rows. The caller owns the rows.
TDataSet ListarFerias(int company, int contract, bool last_two);

// Every row of ListarFerias, without `last_two`, for all the contracts of the selections of codes ("" selects all),
// read at once: SetRange({company, contract}) shows a contract's, as ExecutarSQLContratos gives them.
TDataSet ListarFeriasContratos(std::string_view companies, std::string_view contracts);

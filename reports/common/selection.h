// The user's choice of companies and contracts, for a plug-in that reads side data with SQL of its own.
#pragma once

#include <string>

#include "host/reportlib/params.h"

// A selection for FilterInterval: the companies of pCodigoGrupoProc or, without a group, pCodigoEmpresa.
std::string SelectedCompanies(const TkevPrismParam& params);

// " and ...": the rows of that alias belong to those companies and to the contracts of pCodigoFuncContr.
std::string ContractCondition(const TkevPrismParam& params, const std::string& alias);

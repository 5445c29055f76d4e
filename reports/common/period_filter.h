// Each company numbers its own calculation periods, so a period's code narrows a print only when one company prints.
#pragma once

#include <optional>

#include "host/corelib/dataset.h"
#include "host/reportlib/params.h"

// When pCodigoEmpresa is exactly one company, filters the rows by CodigoPerCalculo: by `period` when the caller knows
// that company's code, else by pCodigoPerCalculo, which raises unless it is an integer. For any other selection it
// removes the filter. Goes to the first row.
void FilterByPeriod(TDataSet& rows, const TkevPrismParam& params, std::optional<int> period = {});

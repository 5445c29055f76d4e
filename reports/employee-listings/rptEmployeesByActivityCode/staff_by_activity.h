// The employees of a date with the economic activity (CNAE) that applies to each.
#pragma once

#include "host/corelib/dataset.h"
#include "host/reportlib/params.h"

// The selected staff on pDataEmissao, unordered. The activity is the prevailing one of the establishment or, in a
// company that keeps one for each employee, the employee's own; whoever has none is left out. OrdemAtividade and
// OrdemNome are the activity's and the employee's names as sort keys.
TDataSet ReadStaffByActivity(const TkevPrismParam& params);

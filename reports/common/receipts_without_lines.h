// The vacation receipts that a print leaves out for want of calculated lines.
#pragma once

#include "host/corelib/dataset.h"

// Lists a warning for each row of `receipts` (CodigoEmpresa, CodigoFuncContr, NomeFunc, InicioFerias as dd/mm/yyyy),
// naming what the receipt lacks and what to do.
void NameReceiptsWithoutLines(TDataSet& receipts);

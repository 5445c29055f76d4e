// The share of pay that a court orders an employee to pay as alimony, as the termination forms print it.
#pragma once

#include "host/rtl/datetime.h"

// The sum of the percentages of the contract's alimony orders that are paid as a share (PensaoJud.TipoPgto 1) and are
// still in force on `date` (no DataFinal, or one on or after it). With `on_fgts`, only the orders that also take
// their share of the FGTS balance (ImprimirCampo27Resc 1). 0 without such an order.
double PegarPensaoJudicialPercentual(int company, int contract, TDateTime date, bool on_fgts);

// An employee's time of service and present union, as the termination's notice counts them.
#pragma once

#include "host/rtl/datetime.h"

// The days of service of the contract from `first` to `last`, both included: those after its dismissal, if it has
// one, do not count. 0 when `last` comes before `first`, or either is the zero date.
int CalcularTempoServicoEmDias(int company, int contract, TDateTime first, TDateTime last);

// The union of the contract's latest union row that has begun by today; 0 without one.
int BuscarCodigoSindicatoFuncionarioAtual(int company, int contract);

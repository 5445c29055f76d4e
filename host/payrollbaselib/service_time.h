// An employee's time of service and present union, as the termination's notice counts them.
#pragma once

#include "host/rtl/datetime.h"

// The days of service of the contract from `first` to `last`, both included: those after its dismissal, if it has
// one, do not count. 0 when `last` comes before `first`, or either is the zero date.
int CalcularTempoServicoEmDias(int company, int contract, TDateTime first, TDateTime last);

// The completed months of service of the contract from `first` to `last`, both days included, by the same rule: from
// 10/01 to 09/02 is one month. 0 when either is the zero date, as for a notice whose termination is not yet recorded.
int CalcularTempoServico(int company, int contract, TDateTime first, TDateTime last);

// The union of the contract's latest union row that has begun by today; 0 without one.
int BuscarCodigoSindicatoFuncionarioAtual(int company, int contract);

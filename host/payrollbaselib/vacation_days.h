// The days over which a vacation's amounts are spread, for a vacation that crosses calculation periods.
#pragma once

#include <vector>

#include "host/rtl/datetime.h"

// Only days of rest count: those sold as a cash allowance (abono) are paid apart.
//
//   const TControleFerias vacation{.DataInicialFerias = first, .DataFinalFerias = last, .DiasFerias = 30};
//   share = Dividir(amount, vacation.TotalDias()) * vacation.DiasNoPeriodo(period_start, period_end);
struct TControleFerias {
  TDateTime DataInicialFerias;
  TDateTime DataFinalFerias;
  double DiasFerias = 0;                     // The most days that count; 0 for every day between the two dates.
  std::vector<TDateTime> DataDesconsiderar;  // Holidays within the vacation that are not vacation days.

  // 0 when either date is missing.
  double TotalDias() const;
  // Those of them that lie from `first` to `last`.
  double DiasNoPeriodo(TDateTime first, TDateTime last) const;
};

// A contract's leaves (Afastamento) as the counts of days away read them, so that a caller that reads the leaves of
// many contracts at once counts them as DiasAfastamento does.
#pragma once

#include <vector>

#include "host/payrollbaselib/vacation_days.h"
#include "host/rtl/datetime.h"

namespace standalone::payroll {

struct Leave {
  TDateTime first;            // DataAfast
  TDateTime last;             // DataTermino; zero while it lasts
  int situation = 0;          // CodigoSit
  int kind = 0;               // Situacao.TipoSit; 0 for a situation that is not registered
  int employer_days = 0;      // DiasLicMedica
  double missed_minutes = 0;  // QtdeHoraFalta
};

// The days of `leaves` from `first` to `last`, by kind, as DiasAfastamento counts them.
TnDiasAfastamento LeaveDays(const std::vector<Leave>& leaves, TDateTime first, TDateTime last);

}  // namespace standalone::payroll

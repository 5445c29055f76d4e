// The option pHoraDia: which references that were calculated in hours print in days.
#pragma once

#include <string_view>

#include "host/payrollbaselib/hours_to_days.h"

enum class ReferenceUnit {
  kHours = 1,
  kDays = 2,
  kDaysBySetting = 3,     // For those whose payroll is kept in days; absences stay in hours.
  kDaysWithoutLeave = 6,  // For those who had no leave in the period, as shares of the contracted month.
};

struct ReferenceFacts {
  int kind = 0;  // Evento.ReferEvento
  std::string_view structure;
  bool payroll_in_days = false;  // PegarFolhaHoraDia answers kFolhaEmDias.
  bool had_leave = false;
};

bool ShowsInDays(ReferenceUnit unit, const ReferenceFacts& facts);

// Adds one of an employee's events to the month that kDaysWithoutLeave shares out.
void AddToMonth(TnHorasMes& month, int event, std::string_view structure, double reference);

// A month pays 30 days at most. One of these takes an employee's events in order.
class ThirtyDayLimit {
 public:
  // The reference, less one day once the days so far pass 30. The converter must be set to the employee.
  double Apply(TnHorasParaDia& converter, std::string_view structure, double reference, TDateTime period_end);

 private:
  double days_ = 0;
};

/*
 * Decides when references in hours print in days, and keeps running figures for an employee: the
 * month's worked and contracted hours, and the days counted towards thirty.
 */
#include "reports/common/reference_in_days.h"

#include "host/payrollbaselib/event_codes.h"
#include "host/rtl/text.h"

bool ShowsInDays(ReferenceUnit unit, const ReferenceFacts& facts) {
  if (facts.kind == kReferenceFixedUnit) return false;
  switch (unit) {
    case ReferenceUnit::kDays: return true;
    case ReferenceUnit::kDaysBySetting: return facts.payroll_in_days && !EstruturaDeFalta(facts.structure);
    case ReferenceUnit::kDaysWithoutLeave: return !facts.had_leave;
    default: return false;
  }
}

void AddToMonth(TnHorasMes& month, int event, std::string_view structure, double reference) {
  if (InStrArray(structure,
                 {"01.01.01.01", "01.01.02.01", "01.01.01.02", "01.01.02.02", "05.01.01.01", "05.01.02.01"})) {
    month.worked += reference;
  }
  // Worked hours add up, but the contracted figure is replaced: the last nominal salary event
  // wins.
  if (event == kNominalSalaryEvent) month.contracted = reference;
}

double ThirtyDayLimit::Apply(TnHorasParaDia& converter, std::string_view structure, double reference,
                             TDateTime period_end) {
  constexpr double kDaysInMonth = 30;
  if (!TnHorasParaDia::ConverteParaDias(structure) || converter.GetFuncHorista()) return reference;
  // The extra minute keeps a day that rounding left a minute short.
  days_ += converter.ConverterEmDia(reference + 1);
  // With 29 days counted, an event of 2 makes 31, so it loses one day's hours; the total stays at
  // 31, so later events that add days lose one too.
  return days_ > kDaysInMonth ? reference - converter.PegaCargaDiaria(period_end) : reference;
}

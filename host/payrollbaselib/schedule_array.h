// A work schedule as an array of days and times, for labels, time cards and notice boards that print its hours.
#pragma once

#include <string>

#include "host/payrollbaselib/schedule_summary.h"
#include "host/rtl/variant.h"

// How `Escalas` lays out a day.
enum class TnModoEscala {
  // Its name, then each stretch's entry and exit, then the kind of its timetable (Horario.TipoHorario, 0 when the day
  // has none). Every day has room for the schedule's most stretches: the stride is 2 + 2 x that many, at least 4.
  kStretches = 1,
  // Its name, its first entry, its last exit and the minutes between its first exit and its second entry. Stride 4.
  kInterval = 2,
};

// The days of a schedule's cycle, which starts on a Monday, as one array. Element 0 is the stride S, the elements of
// one day; day d (from 0) then takes elements d x S + 1 to d x S + S, its name first. Times are minutes after
// midnight and -1 stands for none, so a day without work has -1 in all its times. After the days comes one last
// element: the name of the weekly rest day, which EscalasPegarDSR reads; walks that stop while a whole day still fits
// never reach it. Days are named as TnHorarioResumido names them: "seg" or "segunda-feira", "1º dia" in a cycle that
// is not made of weeks.
//
// With `skip_compensated` the days whose timetable is compensated (the Saturday of a five-day week) are left out.
// An unknown schedule, or one without days, gives the array {0}.
VariantArray Escalas(int schedule, TnModoEscala mode, TnNomeDia names, bool skip_compensated);

// The name of the weekly rest day of such an array: the first day whose timetable is the weekly rest (TipoHorario 5),
// named as the array names its days. "" when there is none.
std::string EscalasPegarDSR(const VariantArray& days);

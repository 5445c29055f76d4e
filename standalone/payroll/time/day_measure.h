// What a day's punches give, compared with the day's schedule.
#pragma once

#include <vector>

#include "standalone/payroll/time/work_days.h"

namespace standalone::time {

// Variations of the day's worked minutes up to this many are neither overtime nor absence (CLT art. 58 §1).
inline constexpr int kToleratedMinutes = 10;
// The reduced night minutes that `clock_minutes` of night work pay. A night hour lasts 52 minutes and 30 seconds (CLT
// art. 73 §1), so 7 clock minutes pay 8; a reduced minute counts once it is complete (60 clock minutes pay 68).
inline constexpr int ReducedNightMinutes(int clock_minutes) { return clock_minutes * 8 / 7; }

struct DayMeasure {
  std::vector<Stretch> pairs;  // the complete entries and exits, in time order
  int unpaired = -1;           // the punch left without its exit, or -1
  int scheduled = 0;
  int worked = 0;
  int overtime = 0;       // on a working day
  int rest_overtime = 0;  // on a weekly rest, day off, compensated day or holiday
  // Clock minutes worked from 22:00 to 05:00, and after 05:00 in a shift that worked the whole night before (CLT
  // art. 73 §5, TST Súmula 60 II): a shift that begins after 22:00 has only its minutes to 05:00 at night.
  int night = 0;
  int absent = 0;
};

// `punches` are minutes after the day's midnight, in any order.
DayMeasure MeasureDay(const WorkDay& day, std::vector<int> punches);

}  // namespace standalone::time

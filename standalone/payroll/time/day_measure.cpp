#include "standalone/payroll/time/day_measure.h"

#include <algorithm>

namespace standalone::time {

namespace {

constexpr int kMinutesInADay = 1440;
constexpr int kNightStart = 22 * 60;
constexpr int kNightEnd = 5 * 60;

// The minutes of the stretch that fall in the nights before, of and after the day.
int NightMinutes(const Stretch& stretch) {
  int minutes = 0;
  for (int night = -1; night <= 2; ++night) {
    const int start = night * kMinutesInADay + kNightStart;
    const int end = (night + 1) * kMinutesInADay + kNightEnd;
    minutes += std::max(0, std::min(stretch.exit, end) - std::max(stretch.entry, start));
  }
  return minutes;
}

bool IsRestDay(int day_type) {
  return day_type == kDayOff || day_type == kHoliday || day_type == kCompensated || day_type == kWeeklyRest;
}

}  // namespace

DayMeasure MeasureDay(const WorkDay& day, std::vector<int> punches) {
  DayMeasure measure;
  std::sort(punches.begin(), punches.end());
  for (std::size_t i = 0; i + 1 < punches.size(); i += 2) measure.pairs.push_back({punches[i], punches[i + 1]});
  if (punches.size() % 2 == 1) measure.unpaired = punches.back();
  for (const Stretch& pair : measure.pairs) {
    measure.worked += pair.exit - pair.entry;
    measure.night += NightMinutes(pair);
  }
  if (day.situation != kWorking || day.day_type == kNoSchedule) return measure;
  measure.scheduled = day.ScheduledMinutes();
  if (measure.unpaired >= 0) return measure;
  if (IsRestDay(day.day_type) || day.stretches.empty()) {
    measure.rest_overtime = measure.worked;
    return measure;
  }
  const int difference = measure.worked - measure.scheduled;
  if (difference > kToleratedMinutes) measure.overtime = difference;
  if (-difference > kToleratedMinutes) measure.absent = -difference;
  return measure;
}

}  // namespace standalone::time

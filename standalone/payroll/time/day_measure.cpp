#include "standalone/payroll/time/day_measure.h"

#include <algorithm>

namespace standalone::time {

namespace {

constexpr int kMinutesInADay = 1440;
constexpr int kNightStart = 22 * 60;
constexpr int kNightEnd = 5 * 60;

// The clock minutes of the night period from `start` to `end` that the pairs work.
int MinutesBetween(const std::vector<Stretch>& pairs, int start, int end) {
  int minutes = 0;
  for (const Stretch& pair : pairs) minutes += std::max(0, std::min(pair.exit, end) - std::max(pair.entry, start));
  return minutes;
}

// Whether the shift, begun at or before the night's start, is still at work at its end: its pairs reach the end, and
// the rest intervals between them do not break it. The work that follows is night work too (CLT art. 73 §5).
bool WorksThroughTheNight(const std::vector<Stretch>& pairs, int start, int end) {
  if (pairs.empty() || pairs.front().entry > start) return false;
  return std::any_of(pairs.begin(), pairs.end(),
                     [end](const Stretch& pair) { return pair.entry < end && pair.exit >= end; });
}

// The night minutes of the pairs, in time order: those from 22:00 to 05:00 of the nights before, of and after the
// day, and those after 05:00 of a shift worked through the whole night before, up to the next night.
int NightMinutes(const std::vector<Stretch>& pairs) {
  int minutes = 0;
  for (int night = -1; night <= 2; ++night) {
    const int start = night * kMinutesInADay + kNightStart;
    const int end = (night + 1) * kMinutesInADay + kNightEnd;
    minutes += MinutesBetween(pairs, start, end);
    if (WorksThroughTheNight(pairs, start, end)) minutes += MinutesBetween(pairs, end, start + kMinutesInADay);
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
  for (const Stretch& pair : measure.pairs) measure.worked += pair.exit - pair.entry;
  measure.night = NightMinutes(measure.pairs);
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

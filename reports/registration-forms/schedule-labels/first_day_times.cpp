/*
 * Turns an array of Escalas into the four time texts of a label and prints such labels for a whole
 * dataset. PrintScheduleTimeLabels takes each row's schedule through FirstWorkingDayTimes and
 * WriteScheduleTimes, which a report with its own loop can also call directly.
 */
#include "reports/registration-forms/schedule-labels/first_day_times.h"

#include "host/host.h"
#include "host/payrollbaselib/schedule_array.h"

namespace {

constexpr int kOneStretch = 4;  // the stride of a day of one entry and one exit
constexpr int kTwoStretches = 6;
constexpr int kNoTime = -1;
constexpr const char* kTimeFields[] = {"pHorario1", "pHorario2", "pHorario3", "pHorario4"};

}  // namespace

std::array<std::string, 4> FirstWorkingDayTimes(const VariantArray& days,
                                                const std::function<std::string(const Variant&)>& time_text) {
  std::array<std::string, 4> times;
  // Element 0 holds the stride, so the array must not be empty.
  const int stride = days.front().AsInteger();
  if (stride != kOneStretch && stride != kTwoStretches) return times;
  const int shown = stride == kOneStretch ? 2 : 4;
  const std::size_t high = days.size() - 1;
  // With a stride of 4, seven days make 29 elements: high is 28 and p runs from 0 to 24. A day's
  // times start at p + 2, after its name at p + 1.
  for (std::size_t p = 0; p + stride <= high; p += stride) {
    bool works = false;
    for (int i = 0; i < shown; ++i) {
      const Variant& time = days[p + 2 + i];
      if (time.AsInteger() == kNoTime) continue;
      times[i] = time_text(time);
      works = true;
    }
    if (stride == kOneStretch) times[2] = times[3] = " ";
    // Days passed over had no time to write, so nothing of theirs is left in the result.
    if (works) break;
  }
  return times;
}

void WriteScheduleTimes(TkolBaseDll& report, const std::array<std::string, 4>& times) {
  for (std::size_t i = 0; i < times.size(); ++i) report.RepParam(kTimeFields[i], times[i]);
}

void PrintScheduleTimeLabels(TkolBaseDll& report, const std::function<std::string(const Variant&)>& time_text) {
  TDataSet& rows = report.DataSet();
  const std::int64_t total = rows.RecordCount();
  std::int64_t done = 0;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    const VariantArray days =
        Escalas(rows["CodigoEscala"].AsInteger(), TnModoEscala::kStretches, TnNomeDia::kLong, true);
    WriteScheduleTimes(report, FirstWorkingDayTimes(days, time_text));
    report.RepPrintLabel();
    report.RepShowProgress(++done, total);
  }
}

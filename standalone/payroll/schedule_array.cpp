/*
 * Lays out a schedule's cycle as one flat array: the number of elements per day, then a group of
 * that size for each day kept, then the name of the first weekly rest day. The rows are first
 * gathered into days, the group size is fixed from all of them, and only then are the groups
 * written. A schedule without days gives a lone 0, which the lookup of the rest day recognises
 * before it reads the last element.
 */
#include "host/payrollbaselib/schedule_array.h"

#include <algorithm>
#include <vector>

#include "host/baselib/sql.h"

namespace {

constexpr int kNoTime = -1;
constexpr int kCompensated = 4;  // Horario.TipoHorario
constexpr int kWeeklyRest = 5;
constexpr int kIntervalStride = 4;

struct Stretch {
  int entry;
  int exit;
};

struct Day {
  int kind = 0;  // 0: the day has no timetable
  std::vector<Stretch> stretches;
};

// The left joins keep a day that has no timetable or no hours, as a day without stretches.
// Grouping compares neighbouring rows only, so it depends on the order by day and then by stretch.
std::vector<Day> ReadDays(int schedule) {
  TDataSet rows = ExecutarSQL(
      "select E.Seq, H.TipoHorario, D.HoraEntrada, D.HoraSaida from EscalaDetalhe E "
      "left join Horario H on H.CodigoHorario = E.CodigoHorario "
      "left join HorarioDetalhe D on D.CodigoHorario = E.CodigoHorario "
      "where E.CodigoEscala = :pCodigoEscala order by E.Seq, D.Seq",
      {schedule});
  std::vector<Day> days;
  int seq = 0;
  for (auto& row : rows.Rows()) {
    if (days.empty() || row["Seq"].AsInteger() != seq) {
      seq = row["Seq"].AsInteger();
      days.push_back({.kind = row["TipoHorario"].AsInteger()});
    }
    if (!row["HoraEntrada"].IsNull()) {
      days.back().stretches.push_back({row["HoraEntrada"].AsInteger(), row["HoraSaida"].AsInteger()});
    }
  }
  return days;
}

// In the stretches mode a group holds the name, the kind and an entry and exit pair for each
// stretch of the busiest day: two stretches make 2 + 2 * 2 = 6. Starting at one pair keeps the
// size at 4 or more even if no day has hours.
int Stride(TnModoEscala mode, const std::vector<Day>& days) {
  if (mode == TnModoEscala::kInterval) return kIntervalStride;
  std::size_t most = 1;
  for (const Day& day : days) most = std::max(most, day.stretches.size());
  return static_cast<int>(2 + 2 * most);
}

void AddDay(VariantArray& array, const Day& day, TnModoEscala mode, int stride) {
  const std::vector<Stretch>& stretches = day.stretches;
  if (mode == TnModoEscala::kInterval) {
    array.emplace_back(stretches.empty() ? kNoTime : stretches.front().entry);
    array.emplace_back(stretches.empty() ? kNoTime : stretches.back().exit);
    // The break is the gap between the first two stretches: 720 to 780 gives 60. Later gaps are
    // not reported.
    array.emplace_back(stretches.size() < 2 ? kNoTime : stretches[1].entry - stretches[0].exit);
    return;
  }
  for (const Stretch& stretch : stretches) {
    array.emplace_back(stretch.entry);
    array.emplace_back(stretch.exit);
  }
  // Shorter days are padded so that the kind stays last in each group. With a size of 6, a day of
  // one stretch gets one extra pair.
  for (std::size_t unused = stretches.size(); unused < static_cast<std::size_t>(stride - 2) / 2; ++unused) {
    array.emplace_back(kNoTime);
    array.emplace_back(kNoTime);
  }
  array.emplace_back(day.kind);
}

}  // namespace

VariantArray Escalas(int schedule, TnModoEscala mode, TnNomeDia names, bool skip_compensated) {
  const std::vector<Day> days = ReadDays(schedule);
  if (days.empty()) return {Variant(0)};
  const int stride = Stride(mode, days);
  VariantArray array{Variant(stride)};
  std::string rest_day;
  for (std::size_t i = 0; i < days.size(); ++i) {
    // Skipping leaves the index alone, so the days after a compensated one keep their own names.
    if (skip_compensated && days[i].kind == kCompensated) continue;
    const std::string name = NomeDiaDoCiclo(i, days.size(), names);
    if (days[i].kind == kWeeklyRest && rest_day.empty()) rest_day = name;
    array.emplace_back(name);
    AddDay(array, days[i], mode, stride);
  }
  array.emplace_back(rest_day);
  return array;
}

std::string EscalasPegarDSR(const VariantArray& days) {
  const bool has_days = days.size() > 1 && days.front().AsInteger() > 0;
  return has_days ? days.back().AsString() : "";
}

/*
 * Puts a schedule's cycle into Portuguese text: the whole cycle with equal neighbouring days
 * merged, the distinct working hours, or the seven days of a week one by one. The database rows
 * become one text of hours per day, and the later steps compare and join those texts rather than
 * times. Each result is kept in a map under the arguments that shape it, so a change to a
 * schedule's rows does not show in a text already kept.
 */
#include "host/payrollbaselib/schedule_summary.h"

#include <algorithm>
#include <span>
#include <vector>

#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/payrollbaselib/masks.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace {

constexpr std::size_t kDaysInWeek = 7;

struct Stretch {
  int entry;
  int exit;
};

struct Day {
  std::string name;
  std::string hours;  // empty on a day without work
};

std::string FromTo(int from, int to) {
  return "das " + nFormatStr(kTimeOfDayMask, from) + " às " + nFormatStr(kTimeOfDayMask, to);
}

// For stretches 480 to 720 and 780 to 1020, the plain form names both. The form with intervals
// names 480 to 1020 and then the gap from 720 to 780, taken from each exit to the next entry.
std::string HoursText(const std::vector<Stretch>& stretches, bool list_intervals) {
  if (stretches.empty()) return "";
  std::vector<std::string> spans;
  if (!list_intervals) {
    for (const Stretch& stretch : stretches) spans.push_back(FromTo(stretch.entry, stretch.exit));
    return Join(spans, " e ");
  }
  for (std::size_t i = 1; i < stretches.size(); ++i) spans.push_back(FromTo(stretches[i - 1].exit, stretches[i].entry));
  return FromTo(stretches.front().entry, stretches.back().exit) + TemDados(", com intervalo ", Join(spans, " e "));
}

// A day of the cycle: its hours, and the kind of its timetable (1 work, 2 day off, 3 holiday, 4 compensated, 5 weekly
// rest).
struct CycleDay {
  std::string hours;
  int kind;
};

constexpr int kWorkDay = 1;
constexpr int kWeeklyRest = 5;

// The days of the cycle, which starts on a Monday.
std::vector<CycleDay> ReadCycle(int schedule, bool list_intervals) {
  // A day without a timetable counts as a work day here, so the week view leaves it blank instead
  // of calling it a day off.
  TDataSet rows = ExecutarSQL(
      "select E.Seq, coalesce(T.TipoHorario, 1) as TipoHorario, H.HoraEntrada, H.HoraSaida from EscalaDetalhe E "
      "left join Horario T on T.CodigoHorario = E.CodigoHorario "
      "left join HorarioDetalhe H on H.CodigoHorario = E.CodigoHorario "
      "where E.CodigoEscala = :pCodigoEscala order by E.Seq, H.Seq",
      {schedule});
  std::vector<CycleDay> days;
  std::vector<Stretch> stretches;
  for (auto& row : rows.Rows()) {
    if (!row["HoraEntrada"].IsNull())
      stretches.push_back({row["HoraEntrada"].AsInteger(), row["HoraSaida"].AsInteger()});
    // Rows of one day are adjacent, so the day is closed only when the next row has another
    // sequence. Until then its stretches pile up.
    if (row["Seq"].NextValue() == row["Seq"].Value()) continue;
    days.push_back({HoursText(stretches, list_intervals), row["TipoHorario"].AsInteger()});
    // Without this, the next day would also list the hours of this one.
    stretches.clear();
  }
  return days;
}

std::vector<std::string> HoursOf(const std::vector<CycleDay>& days) {
  std::vector<std::string> hours;
  for (const CycleDay& day : days) hours.push_back(day.hours);
  return hours;
}

// Any kind without a name of its own reads as a day off. The names also serve as markers: the list
// of rest days finds its days by comparing with the name of the weekly rest.
std::string KindName(int kind) {
  switch (kind) {
    case 3: return "Feriado";
    case 4: return "Compensado";
    case kWeeklyRest: return "Descanso semanal";
    default: return "Folga";
  }
}

// Monday to Friday with equal hours become one entry from the first name to the last, and Saturday
// with other hours a second one. Days without work form runs too, which are left out but still
// separate the runs around them.
std::string JoinEqualDays(std::span<const Day> days) {
  std::vector<std::string> runs;
  for (auto first = days.begin(); first != days.end();) {
    // The search starts at the run's own first day, which equals itself, so each run has at least
    // one day and the loop moves on.
    const auto end = std::find_if(first, days.end(), [&](const Day& day) { return day.hours != first->hours; });
    const std::string until = end - first > 1 ? " a " + std::prev(end)->name : "";
    if (!first->hours.empty()) runs.push_back(first->name + until + " " + first->hours);
    first = end;
  }
  return Join(runs, "; ");
}

std::string CycleText(const std::vector<std::string>& hours, TnNomeDia names) {
  // An empty cycle also passes this test; it then has no weeks to list and ends as the join of an
  // empty list.
  const bool in_weeks = hours.size() % kDaysInWeek == 0;
  std::vector<Day> days;
  for (std::size_t i = 0; i < hours.size(); ++i) {
    days.push_back({NomeDiaDoCiclo(i, hours.size(), names), hours[i]});
  }
  if (!in_weeks) return TemDados("ciclo de " + IntToStr(days.size()) + " dias: ", JoinEqualDays(days));
  if (days.size() == kDaysInWeek) return JoinEqualDays(days);

  std::vector<std::string> weeks;
  for (std::size_t week = 0; week < days.size() / kDaysInWeek; ++week) {
    // Runs are formed within one week, so equal hours on a Sunday and the Monday after it are not
    // merged. A week without work is dropped, while the others keep their numbers.
    const std::string text = JoinEqualDays(std::span(days).subspan(week * kDaysInWeek, kDaysInWeek));
    if (!text.empty()) weeks.push_back("semana " + IntToStr(week + 1) + ": " + text);
  }
  return Join(weeks, "; ");
}

// Texts keep the order in which they first appear in the cycle, and days without work add none.
std::string DistinctHours(const std::vector<std::string>& days) {
  std::vector<std::string> distinct;
  for (const std::string& hours : days) {
    if (!hours.empty() && std::ranges::find(distinct, hours) == distinct.end()) distinct.push_back(hours);
  }
  return Join(distinct, " ou ");
}

}  // namespace

// Weekday names are used only when the cycle is made of whole weeks. In a cycle of 14, index 8
// gives 8 % 7 = 1, a Tuesday; in a cycle of 10 it is "9º dia", whichever form of name is asked
// for.
std::string NomeDiaDoCiclo(std::size_t day, std::size_t days_in_cycle, TnNomeDia names) {
  if (days_in_cycle % kDaysInWeek != 0) return IntToStr(day + 1) + "º dia";
  // 1 January 2024 was a Monday, the day on which a cycle starts. Another base date would shift
  // all the names.
  const TDateTime monday = EncodeDate(2024, 1, 1);
  return FormatDateTime(names == TnNomeDia::kShort ? "ddd" : "dddd", monday + day % kDaysInWeek);
}

std::string TnHorarioResumido::Escalas(int schedule, TnNomeDia names, bool list_intervals) {
  // The form of the names and the choice of intervals both change the text, so they belong to the
  // key.
  const std::tuple key(schedule, names, list_intervals);
  if (!cycles_.contains(key)) cycles_.emplace(key, CycleText(HoursOf(ReadCycle(schedule, list_intervals)), names));
  return cycles_.at(key);
}

std::string TnHorarioResumido::DiasUteis(int schedule, bool list_intervals) {
  const std::tuple key(schedule, list_intervals);
  if (!working_hours_.contains(key))
    working_hours_.emplace(key, DistinctHours(HoursOf(ReadCycle(schedule, list_intervals))));
  return working_hours_.at(key);
}

// Gives seven texts, Monday first, or none if the cycle is not exactly seven days long. The entry
// is added before the read, so an empty result is remembered as well and not read again.
const std::vector<std::string>& TnHorarioResumido::Semana(int schedule) {
  const auto [week, added] = weeks_.try_emplace(schedule);
  if (!added) return week->second;
  const std::vector<CycleDay> days = ReadCycle(schedule, false);
  if (days.size() != kDaysInWeek) return week->second;
  for (const CycleDay& day : days) {
    // Hours win over the kind: a rest day that has hours shows them, and is then not listed among
    // the rest days. A work day without hours stays blank.
    week->second.push_back(day.hours.empty() && day.kind != kWorkDay ? KindName(day.kind) : day.hours);
  }
  return week->second;
}

std::string TnHorarioResumido::DiaDaSemana(int schedule, std::size_t day) {
  const std::vector<std::string>& week = Semana(schedule);
  // Index 0 is Monday. An index past the week, or a schedule without a seven-day cycle, gives an
  // empty text.
  return day < week.size() ? week[day] : "";
}

std::string TnHorarioResumido::DiasDeRepouso(int schedule, TnNomeDia names) {
  const std::vector<std::string>& week = Semana(schedule);
  std::vector<std::string> rest;
  for (std::size_t day = 0; day < week.size(); ++day) {
    if (week[day] == KindName(kWeeklyRest)) rest.push_back(NomeDiaDoCiclo(day, kDaysInWeek, names));
  }
  if (rest.size() < 2) return Join(rest, "");
  // Copied before the element is removed, as it is still needed after the join. Three names read
  // as "a, b e c", and none or one needs no joining word.
  const std::string last = rest.back();
  rest.pop_back();
  return Join(rest, ", ") + " e " + last;
}

std::string TnHorarioResumido::GetDiaSemana(int week) const { return IntToStr(week); }

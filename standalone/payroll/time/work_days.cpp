/*
 * Works out what a contract was scheduled to do on each day and in which situation it stood. One
 * object loads the schedule cycles, holidays and establishments and can be shared; a calendar
 * borrows it and loads the rows of one company's selected contracts in its constructor, after
 * which it answers from memory. Each day is built in a fixed order: the schedule's stretches, then
 * a holiday that empties them, then the situation, and last the cut at a work accident. Times are
 * minutes from the day's own midnight, so a night shift runs past 1440.
 */
#include "standalone/payroll/time/work_days.h"

#include <algorithm>

#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace standalone::time {

namespace {

constexpr int kMinutesInADay = 1440;
// DayOfWeek counts from Sunday as 1. With 7 added before the remainder, a Sunday goes back (1 - 2
// + 7) % 7 = 6 days and a Monday 0, so weeks run from Monday to Sunday.
constexpr int kMonday = 2;  // DayOfWeek

// The Monday of the week of the date, on which a cycle that begins then has its first day.
TDateTime MondayOf(TDateTime date) { return date - (DayOfWeek(date) - kMonday + 7) % 7; }

// A leave without an end gets the largest date, so that the test date <= last holds for it without
// a case of its own.
TDateTime DateOrMax(const TField& field) { return field.IsNull() ? kMaxDate : DateOf(field.AsDateTime()); }

}  // namespace

// Only a text that is exactly the number's own notation counts as a single contract: "12" binds
// 12, whereas "007", a list or an empty text goes to FilterInterval and leaves the contract an
// unset Variant.
ContractSelection::ContractSelection(std::string_view contracts) {
  const std::string text = Trim(contracts);
  const int single = StrToIntDef(text, -1);
  // Comparing the number written back with the text also rejects the default: a text that does not
  // parse yields -1, and "-1" differs from it.
  if (!text.empty() && IntToStr(single) == text) {
    condition = " and F.CodigoFuncContr = :pContrato";
    contract = single;
  } else {
    condition = FilterInterval("F.CodigoFuncContr", contracts);
  }
}

// Stretches of 480 to 720 and 780 to 1080 give 240 + 300 = 540. One past midnight needs no special
// case, since its exit is stored above 1440.
int WorkDay::ScheduledMinutes() const {
  int minutes = 0;
  for (const Stretch& stretch : stretches) minutes += stretch.exit - stretch.entry;
  return minutes;
}

// Keeps a reference to the cycles, so they must outlive the calendar. Ask later only for days
// between first and last: schedules and workplaces that begin after the period, and absences
// outside it, are not loaded.
WorkCalendar::WorkCalendar(const StoredSchedules& cycles, int company, std::string_view contracts, TDateTime first,
                           TDateTime last)
    : cycles_(cycles) {
  ReadContracts(company, contracts, first, last);
  ReadAccidents(company, contracts, first, last);
}

// The times of a stretch that ends after midnight, or of a later one that starts after it, are smaller than the ones
// before them: they belong to the next day.
StoredSchedules::StoredSchedules() {
  TDataSet holidays = ExecutarSQL("select Data, SiglaEstado, CodigoMunic, DescrFeriado from Feriado");
  for (auto& row : holidays.Rows()) {
    holidays_[DateOf(row["Data"].AsDateTime())].push_back(
        {{row["SiglaEstado"].AsString(), row["CodigoMunic"].AsInteger()}, row["DescrFeriado"].AsString()});
  }
  TDataSet places = ExecutarSQL("select CodigoEmpresa, CodigoEstab, SiglaEstado, CodigoMunic from Estab");
  for (auto& row : places.Rows()) {
    establishments_[{row["CodigoEmpresa"].AsInteger(), row["CodigoEstab"].AsInteger()}] = {
        row["SiglaEstado"].AsString(), row["CodigoMunic"].AsInteger()};
  }
  // The left joins keep a cycle day that has no timetable or no times; dropping it would shorten
  // the cycle and shift the days after it. The sorting matters too, as the loop recognises a new
  // day by a change of schedule or Seq.
  TDataSet rows = ExecutarSQL(
      "select E.CodigoEscala, E.Seq, H.TipoHorario, D.HoraEntrada, D.HoraSaida from EscalaDetalhe E "
      "left join Horario H on H.CodigoHorario = E.CodigoHorario "
      "left join HorarioDetalhe D on D.CodigoHorario = E.CodigoHorario "
      "order by E.CodigoEscala, E.Seq, D.Seq");
  int schedule = 0;
  int seq = 0;
  int previous = 0;
  for (auto& row : rows.Rows()) {
    std::vector<CycleDay>& days = cycles_[row["CodigoEscala"].AsInteger()];
    // A day with several stretches comes as several rows but is added once. The test for an empty
    // cycle covers a first row whose numbers equal the initial zeros.
    if (row["CodigoEscala"].AsInteger() != schedule || row["Seq"].AsInteger() != seq || days.empty()) {
      schedule = row["CodigoEscala"].AsInteger();
      seq = row["Seq"].AsInteger();
      days.push_back({.kind = row["TipoHorario"].AsInteger()});
      previous = 0;
    }
    if (row["HoraEntrada"].IsNull() || row["HoraSaida"].IsNull()) continue;
    // Moves a time on by whole days until it is not before the previous one. The times 22:00 to
    // 02:00 and 03:00 to 07:00 become 1320 to 1560 and 1620 to 1860. It restarts from 0 with each
    // cycle day.
    const auto later = [&previous](int time) {
      while (time < previous) time += kMinutesInADay;
      return previous = time;
    };
    const int entry = later(row["HoraEntrada"].AsInteger());
    const int exit = later(row["HoraSaida"].AsInteger());
    days.back().stretches.push_back({entry, exit});
  }
}

const std::vector<StoredSchedules::CycleDay>* StoredSchedules::Find(int schedule) const {
  const auto found = cycles_.find(schedule);
  return found == cycles_.end() ? nullptr : &found->second;
}

// Counts the days from the Monday of the week of `since` and wraps them round the cycle's length.
// A schedule taken on a Wednesday has offset 2 that day, the third day of the cycle.
const StoredSchedules::CycleDay* StoredSchedules::DayOn(int schedule, TDateTime since, TDateTime date) const {
  const std::vector<CycleDay>* days = Find(schedule);
  if (!days || days->empty()) return nullptr;
  const auto length = static_cast<long>(days->size());
  const long offset = static_cast<long>(DateOf(date) - MondayOf(DateOf(since)));
  // The offset is negative for a date before that Monday, and so is its remainder in C++. Adding
  // the length brings it back into range: -3 in a cycle of 7 gives 4, the Friday.
  return &(*days)[static_cast<std::size_t>(((offset % length) + length) % length)];
}

// The answer points into the stored holidays, so it is valid only as long as this object.
const std::string* StoredSchedules::HolidayAt(TDateTime date, int company, int establishment) const {
  const auto day = holidays_.find(DateOf(date));
  if (day == holidays_.end()) return nullptr;
  const auto found = establishments_.find({company, establishment});
  const Place* place = found == establishments_.end() ? nullptr : &found->second;
  // A day that is more than one holiday goes by the widest: national, then the state's, then the town's.
  const auto scope = [](const Holiday& holiday) {
    if (holiday.place.state.empty()) return 0;
    return holiday.place.town == 0 ? 1 : 2;
  };
  const Holiday* widest = nullptr;
  for (const Holiday& holiday : day->second) {
    const bool holds = holiday.place.state.empty() || (place && holiday.place.state == place->state &&
                                                       (holiday.place.town == 0 || holiday.place.town == place->town));
    // Only a strictly wider holiday replaces the one found, so of two with the same scope the one
    // loaded first stays.
    if (holds && (!widest || scope(holiday) < scope(*widest))) widest = &holiday;
  }
  return widest ? &widest->name : nullptr;
}

// Queries the database on each call, unlike WorkCalendar::EstablishmentOf, which searches loaded
// rows. The first subquery takes the last transfer up to the date; if there is none it is null,
// and coalesce falls back to the contract's earliest row.
int EstablishmentOn(const ContractKey& contract, TDateTime date) {
  TDataSet row = ExecutarSQL(
      "select coalesce("
      "(select L.CodigoEstab from FuncLocal L where L.CodigoEmpresa = :0 and L.CodigoFuncContr = :1 "
      "   and L.DataTransf <= :2 order by L.DataTransf desc limit 1), "
      "(select L.CodigoEstab from FuncLocal L where L.CodigoEmpresa = :0 and L.CodigoFuncContr = :1 "
      " order by L.DataTransf limit 1)) as CodigoEstab",
      {contract.company, contract.contract, DateOf(date)});
  return row.IsEmpty() ? 0 : row["CodigoEstab"].AsInteger();  // null reads as 0
}

void WorkCalendar::ReadContracts(int company, std::string_view contracts, TDateTime first, TDateTime last) {
  const ContractSelection chosen(contracts);
  // The condition names F, so each statement it is added to must have FuncContrato under that
  // alias. In the union below it has to stand in both halves.
  const std::string& selection = chosen.condition;
  const TParams period{{"pEmpresa", company}, {"pInicio", first}, {"pFim", last}, {"pContrato", chosen.contract}};
  TDataSet rows = ExecutarSQL(
      "select F.CodigoEmpresa, F.CodigoFuncContr, F.DataAdm, F.DataDem from FuncContrato F "
      "where F.CodigoEmpresa = :pEmpresa" +
          selection,
      period);
  for (auto& row : rows.Rows()) {
    employments_[{row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger()}] = {
        DateOf(row["DataAdm"].AsDateTime()), DateOf(row["DataDem"].AsDateTime())};
  }

  // The start has no lower bound, because the schedule in force on the first day may have begun
  // long before it. The order by date lets ApplySchedule take the last row that fits.
  TDataSet spells = ExecutarSQL(
      "select S.CodigoEmpresa, S.CodigoFuncContr, S.DataInicial, S.CodigoEscala from FuncEscala S "
      "join FuncContrato F on F.CodigoEmpresa = S.CodigoEmpresa and F.CodigoFuncContr = S.CodigoFuncContr "
      "where S.CodigoEmpresa = :pEmpresa and S.DataInicial <= :pFim" +
          selection + " order by S.CodigoEmpresa, S.CodigoFuncContr, S.DataInicial",
      period);
  for (auto& row : spells.Rows()) {
    schedules_[{row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger()}].push_back(
        {DateOf(row["DataInicial"].AsDateTime()), row["CodigoEscala"].AsInteger()});
  }

  TDataSet workplaces = ExecutarSQL(
      "select L.CodigoEmpresa, L.CodigoFuncContr, L.DataTransf, L.CodigoEstab from FuncLocal L "
      "join FuncContrato F on F.CodigoEmpresa = L.CodigoEmpresa and F.CodigoFuncContr = L.CodigoFuncContr "
      "where L.CodigoEmpresa = :pEmpresa and L.DataTransf <= :pFim" +
          selection + " order by L.CodigoEmpresa, L.CodigoFuncContr, L.DataTransf",
      period);
  for (auto& row : workplaces.Rows()) {
    workplaces_[{row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger()}].push_back(
        {DateOf(row["DataTransf"].AsDateTime()), row["CodigoEstab"].AsInteger()});
  }

  // Leaves by their kind, and the days of rest of each vacation: the days sold are worked.
  TDataSet away = ExecutarSQL(
      "select A.CodigoEmpresa, A.CodigoFuncContr, A.DataAfast as Inicio, A.DataTermino as Fim, "
      "  coalesce(S.TipoSit, A.CodigoSit) as Situacao "
      "from Afastamento A join FuncContrato F on F.CodigoEmpresa = A.CodigoEmpresa "
      "  and F.CodigoFuncContr = A.CodigoFuncContr "
      "left join Situacao S on S.CodigoSit = A.CodigoSit "
      "where A.CodigoEmpresa = :pEmpresa and A.DataAfast <= :pFim "
      "  and (A.DataTermino is null or A.DataTermino >= :pInicio)" +
          selection +
          " union all "
          "select R.CodigoEmpresa, R.CodigoFuncContr, R.DataInicio, R.DataFim, 2 "
          "from VFeriasDescanso R join FuncContrato F on F.CodigoEmpresa = R.CodigoEmpresa "
          "  and F.CodigoFuncContr = R.CodigoFuncContr "
          "where R.CodigoEmpresa = :pEmpresa and R.DataInicio <= :pFim and R.DataFim >= :pInicio" +
          selection + " order by 1, 2, 3",
      period);
  // Runs on across the contracts, but only the order within one contract counts: it settles which
  // of two absences that begin on the same day wins.
  int order = 0;
  for (auto& row : away.Rows()) {
    absences_[{row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger()}].push_back(
        {DateOf(row["Inicio"].AsDateTime()), DateOrMax(row["Fim"]), row["Situacao"].AsInteger(), ++order});
  }
}

void WorkCalendar::ReadAccidents(int company, std::string_view contracts, TDateTime first, TDateTime last) {
  const ContractSelection chosen(contracts);
  // Reads one day beyond the period, because an accident in the small hours after the last day can
  // cut a stretch that began on that day.
  const TParams period{
      {"pEmpresa", company}, {"pInicio", DateOf(first)}, {"pFim", DateOf(last) + 1}, {"pContrato", chosen.contract}};
  TDataSet rows = ExecutarSQL(
      "select F.CodigoEmpresa, F.CodigoFuncContr, A.DataAcid, A.HoraAfast from AcidTrab A "
      "join FuncContrato F on F.CodigoEmpresa = A.CodigoEmpresa and F.CodigoFuncContr = A.CodigoFuncContr "
      "where A.CodigoEmpresa = :pEmpresa and A.DataAcid between :pInicio and :pFim and A.HouveAfast = 1 "
      "  and A.HoraAfast is not null" +
          chosen.condition,
      period);
  for (auto& row : rows.Rows()) {
    accidents_[{{row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger()},
                DateOf(row["DataAcid"].AsDateTime())}] = row["HoraAfast"].AsInteger();
  }
}

// A contract that was not loaded yields no days, and neither does a period that ends before the
// hire. Days after the termination are still listed.
std::vector<WorkDay> WorkCalendar::Days(const ContractKey& contract, TDateTime first, TDateTime last) const {
  std::vector<WorkDay> days;
  const auto employment = employments_.find(contract);
  if (employment == employments_.end()) return days;
  for (TDateTime date = std::max(DateOf(first), employment->second.hired); date <= DateOf(last); date += 1) {
    days.push_back(DayOf(contract, employment->second, date));
  }
  return days;
}

WorkDay WorkCalendar::DayOf(const ContractKey& contract, const Employment& employment, TDateTime date) const {
  WorkDay day{.date = date};
  ApplySchedule(contract, day);
  // The holiday replaces any kind the schedule gave, a day off included. With its stretches gone,
  // EndAtAccident has nothing left to cut.
  if (const std::string* holiday = cycles_.HolidayAt(date, contract.company, EstablishmentOf(contract, date))) {
    day.day_type = kHoliday;
    day.stretches.clear();
    day.holiday = *holiday;
  }
  // The day of the dismissal itself still goes by its leaves; only later days are terminated. The
  // situation does not touch the stretches, so a day of leave keeps its scheduled minutes.
  day.situation =
      !employment.dismissed.IsZero() && date > employment.dismissed ? kTerminated : SituationOf(contract, date);
  EndAtAccident(contract, day);
  return day;
}

// An accident is dated by the calendar day on which it happened. One of the next day that falls in a stretch running
// past midnight ends this day there, on its clock; one of the day itself before its first entry, such as on the way to
// work, leaves nothing of the day scheduled.
void WorkCalendar::EndAtAccident(const ContractKey& contract, WorkDay& day) const {
  if (day.stretches.empty()) return;
  int accident = 0;
  const auto next = accidents_.find({contract, day.date + 1});
  // With a last exit of 1860, an accident at 02:00 of the next day is 120 + 1440 = 1560 and cuts
  // this day; one at 08:00 is 1920, lies after the shift and is passed over.
  if (next != accidents_.end() && next->second + kMinutesInADay < day.stretches.back().exit) {
    accident = next->second + kMinutesInADay;
  } else if (const auto same = accidents_.find({contract, day.date}); same != accidents_.end()) {
    accident = same->second;
  } else {
    return;
  }
  // Stretches that start at or after the accident must go, since cutting their exit would give
  // them negative minutes. With 480 to 720 and 780 to 1080, an accident at 840 leaves 480 to 720
  // and 780 to 840, one at 750 only the first.
  std::erase_if(day.stretches, [accident](const Stretch& stretch) { return stretch.entry >= accident; });
  for (Stretch& stretch : day.stretches) stretch.exit = std::min(stretch.exit, accident);
}

// The day of the cycle of the schedule in force: cycles begin on the Monday of the week in which the contract took
// the schedule.
void WorkCalendar::ApplySchedule(const ContractKey& contract, WorkDay& day) const {
  const auto spells = schedules_.find(contract);
  // Without a schedule the day keeps kNoSchedule and no stretches.
  if (spells == schedules_.end()) return;
  const ScheduleSpell* in_force = nullptr;
  for (const ScheduleSpell& spell : spells->second) {
    if (spell.since <= day.date) in_force = &spell;
  }
  if (!in_force) in_force = &spells->second.front();  // before the first row, the hire's
  const StoredSchedules::CycleDay* today = cycles_.DayOn(in_force->schedule, in_force->since, day.date);
  if (!today) return;
  // A cycle day without a timetable is a day off, which keeps it apart from a contract that has no
  // schedule at all.
  day.day_type = today->kind == 0 ? kDayOff : today->kind;
  day.stretches = today->stretches;
}

// The establishment of the workplace row in force on the date; before the first row, that row's.
int WorkCalendar::EstablishmentOf(const ContractKey& contract, TDateTime date) const {
  const auto workplaces = workplaces_.find(contract);
  if (workplaces == workplaces_.end() || workplaces->second.empty()) return 0;
  const Workplace* in_force = &workplaces->second.front();
  // The rows are in time order, so the last one that has begun by the date wins.
  for (const Workplace& workplace : workplaces->second) {
    if (workplace.since <= date) in_force = &workplace;
  }
  return in_force->establishment;
}

int WorkCalendar::SituationOf(const ContractKey& contract, TDateTime date) const {
  const auto absences = absences_.find(contract);
  if (absences == absences_.end()) return kWorking;
  const Absence* latest = nullptr;
  for (const Absence& absence : absences->second) {
    // The absence that began last wins while it lasts. With a leave on days 1 to 30 and a vacation
    // on days 10 to 20, day 15 is vacation and day 25 is leave again.
    if (absence.first <= date && date <= absence.last &&
        (!latest || std::tie(absence.first, absence.order) > std::tie(latest->first, latest->order))) {
      latest = &absence;
    }
  }
  return latest ? latest->situation : kWorking;
}

}  // namespace standalone::time

#include "host/payrollbaselib/vacation_days.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "host/baselib/sql.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "standalone/payroll/leaves.h"
#include "standalone/payroll/time/work_days.h"

namespace {

// Situacao.TipoSit of the leaves that DiasAfastamento counts.
constexpr int kSickPay = 3;
constexpr int kWorkAccident = 4;
constexpr int kMilitaryService = 5;
constexpr int kMaternity = 6;
constexpr int kUnpaidLeave = 8;
constexpr int kPaidLeave = 9;
constexpr int kAbsence = 99;

// The days of a year's vacation by unjustified absences.
struct AbsenceBand {
  int most_absences;
  int days;
};
constexpr int kFullRight = 30;
constexpr std::array<AbsenceBand, 4> kRightByAbsences{{{5, 30}, {14, 24}, {23, 18}, {32, 12}}};

int DaysOverlapping(TDateTime first, TDateTime last, TDateTime from, TDateTime to) {
  const TDateTime start = std::max(DateOf(first), DateOf(from));
  const TDateTime end = std::min(DateOf(last), DateOf(to));
  return end < start ? 0 : static_cast<int>(end - start) + 1;
}

int FractionCounts(int days, int threshold) { return days > 0 && days >= threshold ? 1 : 0; }

int TwelfthsFromStartDay(TDateTime first, TDateTime last, int threshold) {
  const int months = TimeStampDiff(kIntervalMonth, first, last + 1);
  const int rest = static_cast<int>(last + 1 - IncMonth(first, months));
  return months + FractionCounts(rest, threshold);
}

int TwelfthsByCalendarMonth(TDateTime first, TDateTime last, int threshold) {
  int twelfths = 0;
  for (TDateTime month = StartOfTheMonth(first); month <= last; month = IncMonth(month)) {
    twelfths += FractionCounts(DaysOverlapping(month, DateOf(EndOfTheMonth(month)), first, last), threshold);
  }
  return twelfths;
}

}  // namespace

namespace standalone::payroll {

TnDiasAfastamento LeaveDays(const std::vector<Leave>& leaves, TDateTime first, TDateTime last) {
  TnDiasAfastamento days;
  if (first.IsZero() || last < first) return days;
  for (const Leave& leave : leaves) {
    if (DateOf(leave.first) > DateOf(last) || (!leave.last.IsZero() && DateOf(leave.last) < DateOf(first))) continue;
    const TDateTime end = leave.last.IsZero() ? DateOf(last) : leave.last;
    switch (leave.kind) {
      case kSickPay:
      case kWorkAccident: days.DiasAfast += DaysOverlapping(leave.first + leave.employer_days, end, first, last); break;
      case kMilitaryService: days.DiasServMilit += DaysOverlapping(leave.first, end, first, last); break;
      case kMaternity: days.DiasLicMatern += DaysOverlapping(leave.first, end, first, last); break;
      case kUnpaidLeave: days.DiasLicNaoRem += DaysOverlapping(leave.first, end, first, last); break;
      case kPaidLeave: days.DiasLicRem += DaysOverlapping(leave.first, end, first, last); break;
      case kAbsence: days.DiasFaltas += DaysOverlapping(leave.first, end, first, last); break;
      default: break;
    }
  }
  return days;
}

}  // namespace standalone::payroll

TnDiasAfastamento DiasAfastamento(int company, int contract, TDateTime first, TDateTime last) {
  if (first.IsZero() || last < first) return {};
  TDataSet rows = ExecutarSQL(
      "select A.DataAfast, A.DataTermino, A.DiasLicMedica, S.TipoSit from Afastamento A "
      "join Situacao S on S.CodigoSit = A.CodigoSit "
      "where A.CodigoEmpresa = :pEmpresa and A.CodigoFuncContr = :pContrato and A.DataAfast <= :pFim "
      "and (A.DataTermino is null or A.DataTermino >= :pInicio)",
      {company, contract, DateOf(last), DateOf(first)});
  std::vector<standalone::payroll::Leave> leaves;
  for (auto& row : rows.Rows()) {
    leaves.push_back({.first = row["DataAfast"].AsDateTime(),
                      .last = row["DataTermino"].AsDateTime(),
                      .kind = row["TipoSit"].AsInteger(),
                      .employer_days = row["DiasLicMedica"].AsInteger()});
  }
  return standalone::payroll::LeaveDays(leaves, first, last);
}

int AvosLicMat(int company, int contract, TDateTime date) {
  if (date.IsZero()) return 0;
  constexpr int kDaysForATwelfth = 15;
  int twelfths = 0;
  for (int month = 1; month <= MonthOf(date); ++month) {
    const TDateTime first = EncodeDate(YearOf(date), month, 1);
    const TDateTime last = std::min(EndOfTheMonth(first), DateOf(date));
    if (DiasAfastamento(company, contract, first, last).DiasLicMatern >= kDaysForATwelfth) ++twelfths;
  }
  return twelfths;
}

TnDiasDireitoFerias DiasDirFerias(int /*company*/, int /*contract*/, int absences, TDateTime /*accrual_start*/) {
  TnDiasDireitoFerias right{.DiasPorAvo = kFullRight / 12.0, .MaxDiasFerias = kFullRight};
  for (const AbsenceBand& band : kRightByAbsences) {
    if (absences <= band.most_absences) {
      right.DiasDireito = band.days;
      break;
    }
  }
  return right;
}

double PegarDiasDireitoFerias(const TnDiasDireitoFerias& right, double months) {
  if (right.DiasDireito >= 1) return months * right.DiasDireito * right.DiasPorAvo / right.MaxDiasFerias;
  return right.DiasPorAvo > 0 ? months * right.DiasPorAvo : 0;
}

int CalcularAvosFerias(TDateTime first, TDateTime last, int control, int threshold, int /*company*/, int /*contract*/,
                       bool by_day, int /*absences*/, int military_days) {
  if (first.IsZero() || last.IsZero()) return 0;
  first = DateOf(first);
  last = DateOf(last) - std::max(0, military_days);
  if (last < first) return 0;
  if (by_day) return static_cast<int>(last - first) + 1;
  if (control == kAvosPorMesCivil) return TwelfthsByCalendarMonth(first, last, threshold);
  return TwelfthsFromStartDay(first, last, threshold);
}

TDateTime TnPERIODOAQUIS::GetDataFinalAtual(TDateTime /*start*/, TDateTime end, TDateTime base) {
  if (end.IsZero()) return base;
  if (base.IsZero()) return end;
  return std::min(DateOf(end), DateOf(base));
}

int PegarDiasDesconsiderar(const std::vector<TDateTime>& dates, TDateTime from) {
  std::set<TDateTime> days;
  for (const TDateTime date : dates) {
    if (!date.IsZero() && (from.IsZero() || DateOf(date) >= DateOf(from))) days.insert(DateOf(date));
  }
  return static_cast<int>(days.size());
}

std::vector<TDateTime> PegarDatasDesconsiderarSindicato(int concession, int union_code, TDateTime start, int days,
                                                        int allowance_days) {
  std::vector<TDateTime> found;
  if (start.IsZero() || days <= 0 || union_code <= 0) return found;
  TDateTime first = DateOf(start);
  if (concession == kAbonoNoInicio) first += std::max(0, allowance_days);
  TDataSet dates = ExecutarSQL(
      "select Data from SindDiaDesconsiderar where CodigoSind = :pSindicato and Data >= :pInicio order by Data",
      {union_code, first});
  TDateTime last = first + (days - 1);
  for (auto& row : dates.Rows()) {
    const TDateTime date = row["Data"].AsDateTime();
    if (date > last) break;
    found.push_back(date);
    last += 1;
  }
  return found;
}

namespace {

// The first day of rest: after the days sold, when they open the span.
TDateTime FirstDayOfRest(const TControleFerias& vacation) {
  const TDateTime first = DateOf(vacation.DataInicialFerias);
  const bool sold_first = vacation.DiasAbono > 0 && !vacation.DataAbono.IsZero() && DateOf(vacation.DataAbono) == first;
  return sold_first ? first + std::ceil(vacation.DiasAbono) : first;
}

// The vacation days that have passed by the end of that day.
double DaysUpTo(const TControleFerias& vacation, TDateTime day) {
  if (vacation.DataInicialFerias.IsZero()) return 0;
  const TDateTime first = FirstDayOfRest(vacation);
  const TDateTime last = DateOf(std::min(day, vacation.DataFinalFerias));
  if (first.IsZero() || last < first) return 0;
  std::vector<TDateTime> left_out;
  for (const TDateTime date : vacation.DataDesconsiderar) {
    if (DateInRange(date, first, last)) left_out.push_back(date);
  }
  const double days = last - first + 1 - PegarDiasDesconsiderar(left_out);
  return vacation.DiasFerias > 0 ? std::min(days, vacation.DiasFerias) : days;
}

}  // namespace

double TControleFerias::TotalDias() const { return DaysUpTo(*this, DataFinalFerias); }

double TControleFerias::DiasNoPeriodo(TDateTime first, TDateTime last) const {
  return std::max(0.0, DaysUpTo(*this, last) - DaysUpTo(*this, first - 1));
}

int PegarConcessaodoAbono(int allowance_days) { return allowance_days > 0 ? kAbonoNoFim : kSemAbono; }

TDateTime PegarDataRetornoFerias(int /*company*/, int /*contract*/, TDateTime start, TDateTime end,
                                 TDateTime allowance_start, double allowance_days) {
  if (end.IsZero()) return {};
  const bool sold_last = allowance_days > 0 && !allowance_start.IsZero() && DateOf(allowance_start) > DateOf(start);
  return DateOf(end) + 1 - (sold_last ? std::floor(allowance_days) : 0);
}

std::string DataDesconsiderarEhValido(int /*concession*/, const std::vector<TDateTime>& dates, TDateTime start,
                                      TDateTime end, int /*days*/, int /*allowance_days*/) {
  std::string outside;
  for (const TDateTime date : dates) {
    if (date.IsZero() || DateInRange(date, DateOf(start), DateOf(end))) continue;
    outside += (outside.empty() ? "" : "\r\n") + DateToStr(date);
  }
  return outside;
}

TDateTime TnCalculoDobroFerias::FimPeriodoConcessivo() const {
  const Variant stored =
      PegarValorCampo("PeriodoAquis", "DataFinal", "CodigoEmpresa = :0 and CodigoFuncContr = :1 and DataInicial = :2",
                      {StrToIntDef(CodigoEmpresa, 0), StrToIntDef(CodigoFuncContr, 0), DataInicial});
  const TDateTime accrual_end = stored.IsNull() ? IncYear(DateOf(DataInicial), 1) - 1 : stored.AsDateTime();
  return IncMonth(accrual_end + 1, 12) - 1;
}

void TnCalculoDobroFerias::CalcularDiasDobroFeriasAbono() {
  doubled_rest_ = doubled_sold_ = 0;
  if (DataInicialFerias.IsZero() || DataFinalFerias.IsZero() || DataInicial.IsZero()) return;
  const TDateTime concession_end = FimPeriodoConcessivo();
  const TControleFerias vacation{.DataInicialFerias = DataInicialFerias,
                                 .DataFinalFerias = DataFinalFerias,
                                 .DiasFerias = static_cast<double>(DiasFerias),
                                 .DataDesconsiderar = DatasDesconsiderar,
                                 .DataAbono = DataAbono,
                                 .DiasAbono = static_cast<double>(DiasAbono)};
  doubled_rest_ = vacation.DiasNoPeriodo(concession_end + 1, DataFinalFerias);
  if (DiasAbono > 0 && !DataAbono.IsZero()) {
    const TDateTime first_sold = DateOf(DataAbono);
    const TDateTime last_sold = first_sold + (DiasAbono - 1);
    if (last_sold > concession_end) doubled_sold_ = last_sold - std::max(first_sold, concession_end + 1) + 1;
  }
}

namespace {

constexpr int kWorkTimetable = 1;  // Horario.TipoHorario of a day of work
constexpr int kDaysOfTheWeek = 7;
constexpr int kMonday = 2;  // DayOfWeek
constexpr int kFriday = 6;

// The schedule that the contract took last by `day`, and the day it took it; before its first row, that row's, as the
// time clock counts such a day; none without a schedule.
struct ScheduleInForce {
  int schedule = 0;
  TDateTime since;
};

ScheduleInForce ScheduleOn(int company, int contract, TDateTime day) {
  TDataSet row = ExecutarSQL(
      "select F.CodigoEscala, F.DataInicial from FuncEscala F "
      "where F.CodigoEmpresa = :0 and F.CodigoFuncContr = :1 and F.DataInicial = coalesce("
      "(select max(S.DataInicial) from FuncEscala S "
      " where S.CodigoEmpresa = :0 and S.CodigoFuncContr = :1 and S.DataInicial <= :2), "
      "(select min(S.DataInicial) from FuncEscala S where S.CodigoEmpresa = :0 and S.CodigoFuncContr = :1))",
      {company, contract, day});
  if (row.IsEmpty()) return {};
  return {row["CodigoEscala"].AsInteger(), DateOf(row["DataInicial"].AsDateTime())};
}

}  // namespace

TDateTime PegarProximaDataPelaEscala(int company, int contract, TDateTime date, int direction, int /*option*/) {
  if (date.IsZero()) return date;
  TDateTime day = DateOf(date);
  const standalone::time::StoredSchedules schedules;
  // Whether a day works by the cycle of the schedule in force on it, counted as the schedule counts it; without a
  // schedule, or with one that has no day of work, Monday to Friday; a holiday of the establishment in which the
  // contract then works is none. The longest cycle met, and the holidays met, bound the walk.
  std::size_t longest_cycle = kDaysOfTheWeek;
  std::size_t holidays = 0;
  const auto works = [&](TDateTime candidate) {
    if (schedules.HolidayAt(candidate, company, standalone::time::EstablishmentOn({company, contract}, candidate)) !=
        nullptr) {
      ++holidays;
      return false;
    }
    const ScheduleInForce in_force = ScheduleOn(company, contract, candidate);
    const std::vector<standalone::time::StoredSchedules::CycleDay>* cycle = schedules.Find(in_force.schedule);
    const bool has_work =
        cycle && std::ranges::any_of(*cycle, [](const auto& cycle_day) { return cycle_day.kind == kWorkTimetable; });
    if (!has_work) return DayOfWeek(candidate) >= kMonday && DayOfWeek(candidate) <= kFriday;
    longest_cycle = std::max(longest_cycle, cycle->size());
    return schedules.DayOn(in_force.schedule, in_force.since, candidate)->kind == kWorkTimetable;
  };
  const int step = direction < 0 ? -1 : 1;
  for (std::size_t tried = 0; !works(day) && tried < longest_cycle + holidays; ++tried) day += step;
  return day;
}

namespace {

constexpr int kDaysBeforeARest = 2;  // art. 134 §3
constexpr int kSunday = 1;           // DayOfWeek

}  // namespace

std::string ValidarDataInicialFerias(int company, int contract, TDateTime start, const std::string& /*component*/,
                                     bool /*cloud*/) {
  if (start.IsZero()) return "";
  const TDateTime first = DateOf(start);
  const TDateTime last = first + kDaysBeforeARest;
  const standalone::time::StoredSchedules schedules;
  const standalone::time::WorkCalendar calendar(schedules, company, IntToStr(contract), first, last);
  for (const standalone::time::WorkDay& day : calendar.Days({company, contract}, first, last)) {
    std::string rest;
    if (day.day_type == standalone::time::kHoliday) {
      rest = "feriado" + (day.holiday.empty() ? "" : " " + day.holiday);
    } else if (day.day_type == standalone::time::kWeeklyRest ||
               (day.day_type == standalone::time::kNoSchedule && DayOfWeek(day.date) == kSunday)) {
      rest = "repouso semanal remunerado";
    } else {
      continue;
    }
    return "As férias não podem começar em " + DateToStr(first) +
           (day.date == first ? ", dia de " + rest
                              : ", que fica nos dois dias antes do " + rest + " de " + DateToStr(day.date)) +
           ": não começam em feriado nem em dia de repouso semanal remunerado, nem nos dois dias que os antecedem "
           "(CLT, art. 134, § 3º).";
  }
  return "";
}

void TnPyxUtilFeriasDataLimite::CalcularDatasPeriodoAquisitivo(int /*option*/) {
  constexpr int kMonthsOfConcession = 12;
  const TDateTime start = DateOf(DataInicial);
  const TDateTime end = DataFinal.IsZero() ? IncYear(start, 1) - 1 : DateOf(DataFinal);
  const TDateTime concession_end = IncMonth(end + 1, kMonthsOfConcession) - 1;
  if (!Aberto) {
    deadline_ = concession_end;
    return;
  }
  const TnDiasAfastamento away = DiasAfastamento(CodigoEmpresa, CodigoFuncContr, start, end);
  const int right = DiasDirFerias(CodigoEmpresa, CodigoFuncContr, away.DiasFaltas, start).DiasDireito;
  const int owed = std::max(1, static_cast<int>(std::ceil(right - DiasFerias - DiasAbono)));
  deadline_ = concession_end - (owed - 1);
}

TDateTime PegarDataFinalAbono(TDateTime start, double rest_days, const std::vector<TDateTime>& dates) {
  if (start.IsZero()) return start;
  return IncDay(DateOf(start), static_cast<int>(std::nearbyint(rest_days)) + PegarDiasDesconsiderar(dates));
}

std::vector<TDateTime> PegarDatasDesconsiderarValido(int /*concession*/, const std::vector<TDateTime>& dates,
                                                     TDateTime start, TDateTime end, int /*days*/,
                                                     int /*allowance_days*/) {
  std::vector<TDateTime> valid;
  for (const TDateTime date : dates) {
    if (!date.IsZero() && DateOf(date) >= DateOf(start) && DateOf(date) <= DateOf(end)) valid.push_back(date);
  }
  return valid;
}

int PegarOpcaoDiaPgtoFerias() { return 0; }

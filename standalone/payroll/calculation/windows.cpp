/*
 * Works out the date ranges over which a contract's averages are taken, and reads the averages in
 * them. VacationWindow, NoticeWindow and ThirteenthWindow turn a few dates into an AveragesWindow,
 * whose Hours, Values and All then fetch the averages through one shared reader. For a
 * termination, the open accrual years are gathered first, extended by the notice's projection, and
 * each gets a vacation window of its own. WindowsOf sits on top and picks the windows from a
 * query's calculation type, reading from the database the dates that the query lacks.
 */
#include "standalone/payroll/calculation/windows.h"

#include <algorithm>

#include "host/baselib/sql.h"

namespace standalone::payroll {
namespace {

// A month number, November; ThirteenthWindow subtracts 1 because it adds months to January.
constexpr int kLastMonthOfThirteenth = 11;

// The last month whose results stand in a window that ends on `day`: its own when the day closes it.
TDateTime LastWholeMonth(TDateTime day) {
  // Gives the first day of a month: 30 June yields 1 June, while 29 June yields 1 May. Both sides
  // of the test drop the time of day, since the end of a month carries one.
  const TDateTime month = StartOfTheMonth(day);
  return DateOf(day) == DateOf(EndOfTheMonth(day)) ? month : IncMonth(month, -1);
}

std::vector<Average> Only(std::vector<Average> averages, bool hours) {
  std::erase_if(averages, [hours](const Average& average) { return average.hours != hours; });
  return averages;
}

// Reads averages of hours and of values together; callers that want one kind filter afterwards. A
// null `results` selects the overload of AveragesOf that takes no results.
std::vector<Average> Read(const Contract& contract, TDateTime first, TDateTime last, const AverageResults* results,
                          bool thirteenth) {
  std::set<TDateTime> worked;
  if (thirteenth) {
    // Entry 0 is January of the year of `last`, so each index is added as months to that year's
    // first day.
    const std::vector<bool> earns = ThirteenthMonths(contract, last);
    for (std::size_t month = 0; month < earns.size(); ++month) {
      if (earns[month]) worked.insert(IncMonth(StartOfTheYear(last), static_cast<int>(month)));
    }
  }
  // A null pointer means no restriction by month, which differs from an empty set when no month
  // earns a twelfth. The pointer refers to the local set, so it must not outlive this call.
  const std::set<TDateTime>* only = thirteenth ? &worked : nullptr;
  return results == nullptr ? AveragesOf(contract, first, last, only)
                            : AveragesOf(contract, first, last, *results, only);
}

// The raise of the collective agreement that a termination's supplement pays, per cent; 0 for any other termination.
double AgreementRaise(int company, int contract, int complementary) {
  // The first termination, numbered 0 or 1, answers without a query.
  if (complementary < 2) return 0;
  return PegarValorCampo("Rescisao R join SindDissidio D on D.CodigoSindDissidio = R.CodigoSindDissidioEmp",
                         "D.PercReajuste",
                         "R.CodigoEmpresa = :pEmpresa and R.CodigoFuncContr = :pContrato and R.Complementar = "
                         ":pComplementar",
                         {company, contract, complementary})
      .AsFloat();
}

// The first twelfth of an accrual year takes 15 of its days (art. 146).
constexpr int kDaysOfFirstTwelfth = 15;

// The day to which a stored termination's notice in lieu projects its end: the whole days of its notice line from the
// day after the termination, or from its own day when the row counts the notice so; the termination's day without one.
TDateTime ProjectedEnd(int company, int contract, int complementary, TDateTime termination) {
  constexpr int kNoticeIndemnified = 2;
  constexpr int kCountsFromNoticeDay = 1;
  // The stored row must match both the number, with 0 read as 1, and the termination's date; on
  // another date nothing is found and the termination's own day comes back.
  TDataSet rows = ExecutarSQL(
      "select R.AvisoPrevio, R.InicioContagem, cast(E.ReferEvento as integer) as Dias from Rescisao R "
      "join RescisaoEvento E using (CodigoEmpresa, CodigoFuncContr, Complementar) "
      "join Evento V on V.CodigoEvento = E.CodigoEvento and V.CodigoEstrut = '05.02.01.01' "
      "where R.CodigoEmpresa = :pEmpresa and R.CodigoFuncContr = :pContrato and R.Complementar = :pComplementar "
      "and R.DataResc = :pData",
      {company, contract, std::max(1, complementary), DateOf(termination)});
  if (rows.IsEmpty() || rows["Dias"].AsInteger() <= 0) return termination;
  const bool from_own_day = rows["AvisoPrevio"].AsInteger() == kNoticeIndemnified &&
                            rows["InicioContagem"].AsInteger() == kCountsFromNoticeDay;
  // With 30 days and a termination on 10 March the end is 9 April, or 8 April when the count
  // includes the termination's own day.
  return termination + rows["Dias"].AsInteger() - (from_own_day ? 1 : 0);
}

}  // namespace

std::vector<Average> AveragesWindow::Hours(const Contract& contract, const AverageResults* results) const {
  return Only(Read(contract, hours_first, hours_last, results, thirteenth), true);
}

std::vector<Average> AveragesWindow::Values(const Contract& contract, const AverageResults* results) const {
  return Only(Read(contract, values_first, values_last, results, thirteenth), false);
}

std::vector<Average> AveragesWindow::All(const Contract& contract, const AverageResults* results) const {
  // Equal ranges need one read, which brings both kinds. With different ranges each kind is read
  // over its own and filtered, or an average of hours from the values' range would slip in, and
  // the reverse.
  if (hours_first == values_first && hours_last == values_last) {
    return Read(contract, hours_first, hours_last, results, thirteenth);
  }
  std::vector<Average> all = Hours(contract, results);
  for (Average& average : Values(contract, results)) all.push_back(std::move(average));
  return all;
}

// Hours follow the accrual year, cut on the eve of the rest if that comes sooner; values follow
// the twelve whole months before the rest's month. For an accrual year from 10 March 2023 to 9
// March 2024 and a rest from 15 July 2024, hours cover that whole year and values run from 1 July
// 2023 to 30 June 2024.
AveragesWindow VacationWindow(Rule rule_of_hours, Rule rule_of_values, TDateTime accrual_start, TDateTime accrual_end,
                              TDateTime rest_start) {
  const TDateTime rest_month = StartOfTheMonth(rest_start);
  return {.hours_rule = rule_of_hours,
          .values_rule = rule_of_values,
          .accrual_start = accrual_start,
          .salary_date = rest_start,
          .hours_first = accrual_start,
          .hours_last = std::min(accrual_end, rest_start - 1),
          .values_first = IncMonth(rest_month, -12),
          .values_last = DateOf(EndOfTheMonth(IncMonth(rest_month, -1)))};
}

// Twelve whole months, the same for hours and values: a termination on 20 May 2024 takes 1 May
// 2023 to 30 April 2024, and one on 31 May takes 1 June 2023 to 31 May 2024.
AveragesWindow NoticeWindow(TDateTime termination) {
  const TDateTime month = LastWholeMonth(termination);
  const TDateTime last = DateOf(EndOfTheMonth(month));
  return {.hours_rule = Rule::kNoticeAverage,
          .values_rule = Rule::kNoticeAverage,
          .salary_date = termination,
          .hours_first = IncMonth(month, -11),
          .hours_last = last,
          .values_first = IncMonth(month, -11),
          .values_last = last};
}

// Runs from January to the last whole month, but never past November: 31 December still ends on 30
// November. For a day in January before the 31st, the last whole month is the previous December,
// so the window ends before it begins.
AveragesWindow ThirteenthWindow(Rule rule, TDateTime until) {
  const TDateTime january = StartOfTheYear(until);
  const TDateTime last =
      DateOf(EndOfTheMonth(std::min(LastWholeMonth(until), IncMonth(january, kLastMonthOfThirteenth - 1))));
  return {.hours_rule = rule,
          .values_rule = rule,
          .salary_date = until,
          .hours_first = january,
          .hours_last = last,
          .values_first = january,
          .values_last = last,
          .thirteenth = true};
}

std::vector<AccrualPeriod> OpenAccrualPeriods(const Contract& contract, TDateTime until) {
  std::vector<AccrualPeriod> periods;
  TDataSet rows = ExecutarSQL(
      "select DataInicial, DataFinal, DiasJaPagos + DiasAbono as Taken from PeriodoAquis "
      "where CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato and SitPeriodo in (1, 3) "
      "and DataInicial <= :pData order by DataInicial",
      {contract.company, contract.contract, until});
  for (auto& row : rows.Rows()) {
    periods.push_back({.start = row["DataInicial"].AsDateTime(),
                       .end = row["DataFinal"].AsDateTime(),
                       .days_taken = row["Taken"].AsFloat()});
  }
  // Asks for periods in any state, unlike the query above. A contract whose stored periods are all
  // filtered out thus gets an empty list, not an invented period.
  const bool any_stored = PegarTemRegistro("PeriodoAquis", "CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato",
                                           {contract.company, contract.contract});
  if (!any_stored) {
    // Admission on 10 March 2020 and `until` on 5 July 2023 make 3 full years, so the period runs
    // from 10 March 2023 to 9 March 2024. The floor of 0 keeps the start from falling before the
    // admission.
    const int years = TimeStampDiff(kIntervalYear, contract.admission, until);
    const TDateTime start = IncYear(contract.admission, std::max(0, years));
    periods.push_back({.start = start, .end = IncYear(start, 1) - 1});
  }
  for (AccrualPeriod& period : periods) {
    if (period.end.IsZero()) period.end = IncYear(period.start, 1) - 1;
  }
  return periods;
}

std::vector<TerminationYear> TerminationYears(const Contract& contract, TDateTime termination,
                                              TDateTime projected_end) {
  std::vector<AccrualPeriod> periods = OpenAccrualPeriods(contract, termination);
  // The periods come sorted by start, so the last is the latest. When the notice carries the
  // contract past its end, another year begins, kept if it has at least 15 days: after an end on 9
  // March, a projection to 24 March counts 15 and adds it, one to 23 March counts 14 and does not.
  if (!periods.empty() && periods.back().end >= termination && periods.back().end < projected_end) {
    const TDateTime start = periods.back().end + 1;
    if (projected_end - start + 1 >= kDaysOfFirstTwelfth)
      periods.push_back({.start = start, .end = IncYear(start, 1) - 1});
  }
  std::vector<TerminationYear> years;
  for (const AccrualPeriod& period : periods) {
    // A period counts as due even when it is the notice that completes it.
    TerminationYear year{
        .period = period, .due = period.end <= projected_end, .begun_by_notice = period.start > termination};
    const Rule rule = year.due ? Rule::kDueVacationAverage : Rule::kProportionalVacationAverage;
    // A year begun by the notice has no day before the termination, so its hours come from the
    // year before it. Passing the day after the termination as the rest's start lets hours include
    // the termination's day, and values include its month when that day closes it.
    year.window = year.begun_by_notice
                      ? VacationWindow(rule, rule, IncYear(period.start, -1), period.start - 1, termination + 1)
                      : VacationWindow(rule, rule, period.start, period.end, termination + 1);
    years.push_back(year);
  }
  return years;
}

std::vector<AveragesWindow> WindowsOf(int company, int code, const TpyxOConsultaMedia& query) {
  std::vector<AveragesWindow> windows;
  switch (query.TipoCalculo) {
    case 50:
    case 52: {
      // If no receipt starts on that day, the query's date is itself tried as the start of an
      // accrual year; with no such period either, the list stays empty.
      const Variant accrual =
          PegarValorCampo("ReciboFerias", "max(DataInicial)",
                          "CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato and DataInicialFerias = :pData",
                          {company, code, query.DataInicial});
      TDataSet period = ExecutarSQL(
          "select DataInicial, DataFinal from PeriodoAquis where CodigoEmpresa = :pEmpresa "
          "and CodigoFuncContr = :pContrato and DataInicial = :pData",
          {company, code, accrual.IsNull() ? Variant(query.DataInicial) : accrual});
      if (period.IsEmpty()) return windows;
      const TDateTime start = period["DataInicial"].AsDateTime();
      const TDateTime end = period["DataFinal"].IsNull() ? IncYear(start, 1) - 1 : period["DataFinal"].AsDateTime();
      windows.push_back(
          VacationWindow(Rule::kVacationHoursAverage, Rule::kVacationValueAverage, start, end, query.DataInicial));
      break;
    }
    case 60:
    case 61: {
      // The query's date wins over the stored one; without either there are no windows.
      TDateTime termination = query.DataFinal;
      if (termination.IsZero()) {
        termination = PegarValorCampo("Rescisao", "DataResc",
                                      "CodigoEmpresa = :pEmpresa and CodigoFuncContr = :pContrato and Complementar = "
                                      ":pComplementar",
                                      {company, code, query.Complementar})
                          .AsDateTime();
      }
      if (termination.IsZero()) return windows;
      windows.push_back(NoticeWindow(termination));
      windows.push_back(ThirteenthWindow(Rule::kThirteenthAverage, termination));
      // A collective agreement's supplement pays its items again at the raised salary, averages included.
      const double raise = AgreementRaise(company, code, query.Complementar);
      const Contract contract = LoadContract(company, code, termination);
      for (const TerminationYear& year :
           TerminationYears(contract, termination, ProjectedEnd(company, code, query.Complementar, termination))) {
        windows.push_back(year.window);
      }
      // Set after the loop so that the notice, 13th salary and vacation windows all carry the same
      // raise.
      for (AveragesWindow& window : windows) window.raise = raise;
      break;
    }
    case 20: break;
    case 21: windows.push_back(ThirteenthWindow(Rule::kThirteenthFinalAverage, EndOfTheYear(query.Competencia))); break;
    default: {
      // Twelve whole months before the competence's own: May 2024 takes 1 May 2023 to 30 April
      // 2024.
      const TDateTime month = StartOfTheMonth(query.Competencia);
      windows.push_back({.hours_rule = Rule::kThirteenthFinalAverage,
                         .values_rule = Rule::kThirteenthFinalAverage,
                         .salary_date = EndOfTheMonth(month),
                         .hours_first = IncMonth(month, -12),
                         .hours_last = month - 1,
                         .values_first = IncMonth(month, -12),
                         .values_last = month - 1});
      break;
    }
  }
  return windows;
}

}  // namespace standalone::payroll

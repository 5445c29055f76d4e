/*
 * Averages a contract's variable payroll events over a window of months and turns the figures into
 * the option lists that the averages query hands out. AverageResults loads the months with payroll
 * and the event sums of a company or of one contract. AveragesOf picks from them the months that
 * count and divides. Executar then runs this for each window of each contract: it adds the used
 * options, gives them the value of the whole event, and afterwards adds the discarded ones. That
 * order matters, because GiveEventValues works on whatever was appended since the sizes were
 * noted.
 */
#include "host/payrollcalclib/averages.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <mutex>

#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "standalone/payroll/calculation/calculation_parts.h"
#include "standalone/payroll/calculation/windows.h"

namespace standalone::payroll {

// Both bounds are cut to the first day of their months before anything is read, so results are
// held by whole months. Two sets are kept: the months that have a payroll, which decide what
// counts, and the summed lines by contract, which supply the figures.
AverageResults::AverageResults(int company, TDateTime first, TDateTime last, std::optional<int> contract)
    : first_(StartOfTheMonth(first)), last_(StartOfTheMonth(last)) {
  // A reversed window reads nothing, and Of then returns an empty list for each contract.
  if (last_ < first_) return;
  TDataSet months = ExecutarSQL(
      "select distinct Compet from PeriodoCalculo where CodigoEmpresa = :pEmpresa and CodigoTipoCalc = 1 "
      "and Compet between :pInicio and :pFim",
      {{"pEmpresa", company}, {"pInicio", first_}, {"pFim", last_}});
  // Stored as month starts because AveragesOf asks about months by their first day.
  for (auto& row : months.Rows()) calculated_.insert(StartOfTheMonth(row["Compet"].AsDateTime()));
  // One contract's lines are found by the contract; a company's, by the few events that enter averages.
  const std::string lines =
      contract ? "PeriodoCalculo P cross join CalculoEvento C on C.CodigoEmpresa = P.CodigoEmpresa "
                 "and C.CodigoPerCalculo = P.CodigoPerCalculo and C.CodigoFuncContr = :pContrato "
                 "join Evento E on E.CodigoEvento = C.CodigoEvento "
               : "PeriodoCalculo P cross join Evento E cross join CalculoEvento C on C.CodigoEmpresa = P.CodigoEmpresa "
                 "and C.CodigoPerCalculo = P.CodigoPerCalculo and C.CodigoEvento = E.CodigoEvento ";
  // Grouping by Compet merges several calculations of one month into a single line for each event.
  // The order by contract, event and month is needed too: AveragesOf starts a new average whenever
  // the event changes from one line to the next.
  TDataSet rows = ExecutarSQL(
      "select C.CodigoFuncContr, E.CodigoEvento, E.DescrEvento, E.CodigoEstrut, E.ReferEvento as Kind, "
      "E.ValorCalculo, P.Compet, sum(C.ReferEvento) as Refer, sum(C.ValorEvento) as Valor from " +
          lines +
          "where P.CodigoEmpresa = :pEmpresa and P.CodigoTipoCalc = 1 and P.Compet between :pInicio and :pFim "
          "and E.IncideMedia = 1 "
          "group by C.CodigoFuncContr, E.CodigoEvento, P.Compet order by C.CodigoFuncContr, E.CodigoEvento, P.Compet",
      contract ? TParams{{"pEmpresa", company}, {"pContrato", *contract}, {"pInicio", first_}, {"pFim", last_}}
               : TParams{{"pEmpresa", company}, {"pInicio", first_}, {"pFim", last_}});
  for (auto& row : rows.Rows()) {
    results_[row["CodigoFuncContr"].AsInteger()].push_back({.event = row["CodigoEvento"].AsInteger(),
                                                            .description = row["DescrEvento"].AsString(),
                                                            .structure = row["CodigoEstrut"].AsString(),
                                                            .hours = row["Kind"].AsInteger() == 1,
                                                            .percent = row["ValorCalculo"].AsFloat(),
                                                            .competence = row["Compet"].AsDateTime(),
                                                            .refer = row["Refer"].AsFloat(),
                                                            .value = row["Valor"].AsFloat()});
  }
}

// Compares whole months: results loaded for January to December cover a window of 15 March to 10
// June.
bool AverageResults::Covers(TDateTime first, TDateTime last) const {
  return first_ <= StartOfTheMonth(first) && StartOfTheMonth(last) <= last_;
}

// Returns a reference, so a contract without lines gets a static empty list that outlives the
// call. The other lists live as long as this object.
const std::vector<AverageResults::Line>& AverageResults::Of(int contract) const {
  static const std::vector<Line> none;
  const auto found = results_.find(contract);
  return found == results_.end() ? none : found->second;
}

// Loads the lines of this contract alone. The temporary results last until the call ends, and the
// averages copy what they need from them.
std::vector<Average> AveragesOf(const Contract& contract, TDateTime first, TDateTime last,
                                const std::set<TDateTime>* worked) {
  return AveragesOf(contract, first, last, AverageResults(contract.company, first, last, contract.contract), worked);
}

std::vector<Average> AveragesOf(const Contract& contract, TDateTime first, TDateTime last,
                                const AverageResults& results, const std::set<TDateTime>* worked) {
  // Results for too short a range are set aside and the contract's own are read. Those are loaded
  // for this very window, so the second pass covers it and the calls end there.
  if (!results.Covers(first, last)) return AveragesOf(contract, first, last, worked);
  std::vector<Average> averages;
  // A month counts for the days of it that the window and the contract share.
  const TDateTime from = std::max(DateOf(first), DateOf(contract.admission));
  // Both limits are taken before first and last are cut to month starts below. Done later, a
  // window ending on 20 June would end on 1 June and lose that month.
  const TDateTime to = contract.dismissal.IsZero() ? DateOf(last) : std::min(DateOf(last), DateOf(contract.dismissal));
  first = StartOfTheMonth(first);
  last = StartOfTheMonth(last);
  if (last < first) return averages;
  // The window's months, the same for every event: those of service that the company has a monthly payroll of.
  std::vector<MonthOfAverage> months;
  for (TDateTime month = first; month <= last; month = IncMonth(month)) {
    // A month counts when at least 15 of its days fall within the limits, the company has a
    // payroll for it and, if a set is given, it is in that set. With an admission on 20 March,
    // March has 12 days and is left out; with one on 17 March it has 15 and counts.
    months.push_back({.competence = month,
                      .counted = CountsAsTwelfth(month, from, to) && results.Calculated(month) &&
                                 (worked == nullptr || worked->contains(month))});
  }
  for (const AverageResults::Line& line : results.Of(contract.contract)) {
    // The results may span more than this window, as when one load serves many windows.
    if (line.competence < first || line.competence > last) continue;
    // Works because the lines arrive grouped by event. An event without a line in the window gets
    // no average at all, rather than one of zero.
    if (averages.empty() || averages.back().event != line.event) {
      Average& average = averages.emplace_back();
      average.event = line.event;
      average.description = line.description;
      average.hours = line.hours;
      average.factor = HourFactor(line.structure, line.percent);
      average.first = first;
      average.last = last;
      // Each event gets its own copy of the months, since the figures are written into it.
      average.months = months;
    }
    Average& average = averages.back();
    for (MonthOfAverage& figure : average.months) {
      // Assigned, not added: the query has already summed the event's month into one line. Months
      // that don't count are given their figure too, so they can be shown, but are skipped in the
      // sum below.
      if (figure.competence == line.competence) figure.value = average.hours ? line.refer : line.value;
    }
  }
  for (Average& average : averages) {
    for (const MonthOfAverage& figure : average.months) {
      if (!figure.counted) continue;
      // Counted months without a figure still raise the divisor: 300,00 paid in 3 of 12 counted
      // months averages 25,00.
      ++average.divisor;
      average.sum += figure.value;
    }
    // For hours the quantity is in minutes: an average of 600 at an hourly rate of 20 and a factor
    // of 1.5 gives 600 / 60 * 30 = 300. If no month counted, sum and divisor are both 0 here.
    average.quantity = Dividir(average.sum, average.divisor);
    // Hours are averaged as hours and paid at the current rate with their extra.
    average.value = average.hours ? RoundValor(average.quantity / 60 * HourValue(contract, average.factor))
                                  : RoundValor(average.quantity);
  }
  return averages;
}

// Left unrounded; the callers in this file round once they have the final amount.
double HourValue(const Contract& contract, double factor) { return contract.hourly_rate * factor; }

// Under the two overtime structures the percentage comes on top of the hour, so 50 gives 1.5.
// Elsewhere it is the whole share of the hour, so 20 gives 0.2.
double HourFactor(std::string_view structure, double percent) {
  const bool overtime = structure.starts_with("01.01.08") || structure.starts_with("01.01.09");
  return (overtime ? 100 + percent : percent) / 100;
}

}  // namespace standalone::payroll

// --- The query's results.

namespace {

using standalone::payroll::Average;
using standalone::payroll::Contract;

// Writes 90 minutes as one and a half hours in decimals when `hora_cent` reads as true, and as
// 1:30 otherwise, including when the text can't be read as a boolean. `round` matters just for the
// decimal form.
std::string HoursText(double minutes, const std::string& hora_cent, bool round) {
  if (StrToBoolDef(hora_cent, false)) {
    return FormatFloat("#,##0.00", round ? RoundValor(minutes / 60) : minutes / 60);
  }
  const auto whole = static_cast<long long>(std::llround(minutes));
  return Format("%d:%.2d", whole / 60, whole % 60);
}

// Appends one option for each average to the list of the event that pays the rule. Two rules paid
// by the same event share a list. The list is created even when there are no averages, and
// Executar passes over those left empty. A rule without an event in the catalogue ends in the
// exception of RuleEvents::Of.
void AddOptions(standalone::payroll::Rule rule, const std::vector<Average>& averages, const Contract& contract,
                TDateTime accrual_start, const standalone::payroll::RuleEvents& events,
                std::map<int, std::shared_ptr<TListaMediaCalculo>>& results, bool used = true) {
  const auto& paid_by = events.Of(rule);
  auto& list = results[paid_by.code];
  if (!list) list = std::make_shared<TListaMediaCalculo>();
  for (const Average& average : averages) {
    auto option = std::make_unique<TnMediaCalculo>();
    // The whole window's length, while Divisor holds just the months that counted.
    option->MesesMedia = static_cast<int>(average.months.size());
    option->Divisor = average.divisor;
    option->DataPerAquisicao = accrual_start;
    option->DataInicial = average.first;
    // The average keeps the first day of its last month, so the end shown is moved to that month's
    // last day.
    option->DataFinal = EndOfTheMonth(average.last);
    option->EventoOrigem = average.event;
    option->EventoMedia = paid_by.code;
    option->Utilizada = used;
    option->DescrEventoMedia = paid_by.description;
    option->ValorEventoMedia = average.value;
    // The averages are the contract's, not a lesson type's: its value for the lesson type is the whole of it.
    option->ValorProfessor = average.value;
    option->ValorHora = average.hours ? RoundValor(standalone::payroll::HourValue(contract, average.factor)) : 0;
    option->Texto1 = average.description;
    option->Texto2 = Format("Divisor: %d", average.divisor);
    for (const auto& month : average.months) {
      // The class chosen here decides how the figure is written later, as hours or as an amount,
      // and is what GetTipoMediaHoraExtFMT looks at.
      std::unique_ptr<TnMediaCompetencia> figure =
          average.hours ? std::make_unique<TnMediaCompetencia>() : std::make_unique<TnMediaCompetenciaValor>();
      figure->Utilizada = month.counted;
      figure->ValorOriginal = month.value;
      figure->ValorCorrigido = month.value;
      figure->Competencia = month.competence;
      // Counts months with a figure, whether or not they entered the divisor.
      if (month.value != 0) ++option->Quantidade;
      option->Competencias.push_back(std::move(figure));
    }
    // For hours the left side is time and the right side money: 600 minutes over 12 months begins
    // "10:00 / 12 = " and ends with the amount paid.
    option->Formula.push_back(
        Format("%s / %d = %s",
               average.hours ? HoursText(average.sum, "False", false).c_str() : FormatAmount(average.sum).c_str(),
               average.divisor, FormatAmount(average.value).c_str()));
    list->push_back(std::move(option));
  }
}

// The month counts of the union's exceptions that cover the averages paid by `averages_event`: an exception names its
// event, lists its events, or covers every average of the union when it does neither.
std::vector<int> ExceptionMonths(int union_code, int averages_event) {
  // Distinct, because several exceptions may give the same number of months and each number
  // becomes one set of discarded options.
  TDataSet rows = ExecutarSQL(
      "select distinct D.MesesMedia from SindExcecaoMediaDet D join SindExcecaoMedia S on S.CodigoSind = D.CodigoSind "
      "and S.SeqExcecaoMedia = D.SeqExcecaoMedia where D.CodigoSind = :pSindicato and D.MesesMedia > 0 and "
      "(S.CodigoEvento = :pEvento or exists (select 1 from SindExcecaoMediaEvento E where E.CodigoSind = S.CodigoSind "
      "and E.SeqExcecaoMedia = S.SeqExcecaoMedia and E.CodigoEvento = :pEvento) or (S.CodigoEvento is null and not "
      "exists (select 1 from SindExcecaoMediaEvento E where E.CodigoSind = S.CodigoSind and E.SeqExcecaoMedia = "
      "S.SeqExcecaoMedia))) order by 1",
      {{"pSindicato", union_code}, {"pEvento", averages_event}});
  std::vector<int> months;
  for (auto& row : rows.Rows()) months.push_back(row["MesesMedia"].AsInteger());
  return months;
}

// The calculation averages over its own window and applies no union exception: what the averages over each
// exception's months would have been are the options that it discarded.
void AddDiscardedOptions(standalone::payroll::Rule rule, bool hours, TDateTime first, TDateTime last,
                         const Contract& contract, TDateTime accrual_start,
                         const standalone::payroll::RuleEvents& events,
                         std::map<int, std::shared_ptr<TListaMediaCalculo>>& results) {
  const TDateTime first_month = StartOfTheMonth(first);
  const TDateTime last_month = StartOfTheMonth(last);
  if (last_month < first_month) return;
  // Counts both end months: November to the next February is 12 + 2 - 11 + 1 = 4. An exception of
  // 3 months ending in June starts at June moved by 1 - 3 months, in April.
  const int own_months =
      (YearOf(last_month) - YearOf(first_month)) * 12 + MonthOf(last_month) - MonthOf(first_month) + 1;
  for (const int months : ExceptionMonths(contract.union_code, events.Of(rule).code)) {
    // An exception as long as the window itself would repeat the option already used.
    if (months == own_months) continue;
    // The exception's months end where the calculation's own do, in whole months.
    std::vector<Average> averages = standalone::payroll::AveragesOf(contract, IncMonth(last_month, 1 - months), last);
    // AveragesOf returns hours and amounts together, while each call here serves a rule for one
    // kind.
    std::erase_if(averages, [hours](const Average& average) { return average.hours != hours; });
    AddOptions(rule, averages, contract, accrual_start, events, results, false);
  }
}

// An averages event may pay the averages of several events, as the 13th salary's pays those of hours and of amounts:
// each option that the calculation used in a window carries the value of the whole event, which is what it pays, and
// then the formula of the whole event's average: the sum of the options' own ("37,50 + 20,00 = 57,50"), each of which
// its option's table shows how it is made.
void GiveEventValues(std::map<int, std::shared_ptr<TListaMediaCalculo>>& results,
                     const std::map<int, std::size_t>& sizes_before) {
  for (auto& [event, list] : results) {
    const auto before = sizes_before.find(event);
    // Options from earlier windows stay as they are. An event that had no list before this window
    // starts at 0.
    const std::size_t first = before == sizes_before.end() ? 0 : before->second;
    double total = 0;
    std::vector<std::string> terms;
    // The total needs a pass of its own, since the next loop overwrites the very values summed
    // here.
    for (std::size_t i = first; i < list->size(); ++i) {
      if (!(*list)[i]->Utilizada) continue;
      total += (*list)[i]->ValorEventoMedia;
      terms.push_back(FormatAmount((*list)[i]->ValorEventoMedia));
    }
    total = RoundValor(total);
    const std::string sum = Join(terms, " + ") + " = " + FormatAmount(total);
    for (std::size_t i = first; i < list->size(); ++i) {
      TnMediaCalculo& option = *(*list)[i];
      if (!option.Utilizada) continue;
      option.ValorEventoMedia = total;
      option.ValorProfessor = total;
      // A lone option keeps its own formula, which already explains the whole value.
      if (terms.size() > 1) option.Formula = {sum};
    }
  }
}

std::map<int, std::size_t> SizesOf(const std::map<int, std::shared_ptr<TListaMediaCalculo>>& results) {
  std::map<int, std::size_t> sizes;
  for (const auto& [event, list] : results) sizes[event] = list->size();
  return sizes;
}

// Guards the map of keys inside GetHashCode, which is shared by all threads.
std::mutex hashes_mutex;

}  // namespace

std::string TnMediaCompetencia::TextoOriginal(const std::string& hora_cent, bool round) const {
  return HoursText(ValorOriginal, hora_cent, round);
}
std::string TnMediaCompetencia::TextoCorrigido(const std::string& hora_cent, bool round) const {
  return HoursText(ValorCorrigido, hora_cent, round);
}
std::string TnMediaCompetenciaValor::TextoOriginal(const std::string&, bool) const {
  return FormatAmount(ValorOriginal);
}
std::string TnMediaCompetenciaValor::TextoCorrigido(const std::string&, bool) const {
  return FormatAmount(ValorCorrigido);
}

// The first month speaks for the whole option, as AddOptions gives all months of an option the
// same class. An option without months reads as hours.
std::string TnMediaCalculo::GetTipoMediaHoraExtFMT() const {
  const bool value = !Competencias.empty() && dynamic_cast<TnMediaCompetenciaValor*>(Competencias.front().get());
  return value ? "Valor" : "Horas";
}

// Hands out numbers rather than hashing: the first key gets -1, the next new one -2, and a known
// key gets its earlier number back. Distinct keys therefore can't collide, and the negative range
// keeps them apart from positive event codes in the results of Executar.
int TKeyMediaComparer::GetHashCode(const Chave& key) const {
  static std::map<Chave, int> hashes;
  const std::lock_guard lock(hashes_mutex);
  const auto [found, added] = hashes.try_emplace(key, -static_cast<int>(hashes.size()) - 1);
  return found->second;
}

// Starts at the notice window's first day or at the hire, whichever is later. An admission on that
// same first day leaves `since_hire` false.
TDateTime CalcularDataInicialRescisao(int /*company*/, int /*contract*/, TDateTime termination, TDateTime admission,
                                      bool& since_hire) {
  const TDateTime first = standalone::payroll::NoticeWindow(termination).hours_first;
  since_hire = DateOf(admission) > first;
  return since_hire ? DateOf(admission) : first;
}

void TpyxOConsultaMedia::Executar() {
  using namespace standalone::payroll;
  results_ = std::make_unique<std::map<int, std::shared_ptr<TListaMediaCalculo>>>();
  const RuleEvents events;
  TDataSet contracts = ExecutarSQL("select CodigoEmpresa, CodigoFuncContr from FuncContrato where 1 = 1" +
                                   FilterInterval("CodigoEmpresa", Empresas) +
                                   FilterInterval("CodigoFuncContr", Funcionarios) + " order by 1, 2");
  for (auto& row : contracts.Rows()) {
    const int company = row["CodigoEmpresa"].AsInteger();
    const int code = row["CodigoFuncContr"].AsInteger();
    std::map<int, std::shared_ptr<TListaMediaCalculo>> mine;
    for (const AveragesWindow& window : WindowsOf(company, code, *this)) {
      // Loaded again for each window, because the salary date and the raise belong to the window.
      const Contract contract = LoadContract(company, code, window.salary_date, window.raise);
      // Noted before this window's options are added, so that GiveEventValues totals this window
      // alone. The discarded options come after it and keep their own values.
      const std::map<int, std::size_t> sizes_before = SizesOf(mine);
      AddOptions(window.hours_rule, window.Hours(contract), contract, window.accrual_start, events, mine);
      AddOptions(window.values_rule, window.Values(contract), contract, window.accrual_start, events, mine);
      GiveEventValues(mine, sizes_before);
      AddDiscardedOptions(window.hours_rule, true, window.hours_first, window.hours_last, contract,
                          window.accrual_start, events, mine);
      AddDiscardedOptions(window.values_rule, false, window.values_first, window.values_last, contract,
                          window.accrual_start, events, mine);
    }
    TKeyMediaComparer comparer;
    comparer.SetCodigoEmpresa(company);
    comparer.SetCodigoFuncContr(code);
    for (auto& [event, list] : mine) {
      if (list->empty()) continue;
      // The same list is stored under two keys: the number for company, contract and event, and
      // the bare event code. With several contracts, the bare code ends up with the list of the
      // last one that has the event.
      comparer.SetCodigoEvento(event);
      (*results_)[comparer.GetHashCode(comparer.RetornaRecordChave())] = list;
      (*results_)[event] = list;
    }
  }
}

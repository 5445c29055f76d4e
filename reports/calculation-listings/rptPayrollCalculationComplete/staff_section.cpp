/*
 * Lists the employees of a guide and adds them to the totals of all the break levels. For each
 * employee the header comes first, as it finds the situation under which the events are then
 * totalled; event lines, a line of totals and the taxes follow. The same path runs when employees
 * are not printed, for the totals still need the figures; the printing steps test Analitico
 * themselves. Whether an event prints also decides whether it is totalled.
 */
#include "reports/calculation-listings/rptPayrollCalculationComplete/staff_section.h"

#include "host/payrollbaselib/contract_codes.h"
#include "host/payrollbaselib/event_codes.h"
#include "reports/common/monthly_salary.h"

namespace {

constexpr int kNoSituationCode = 0;  // CodigoSit of an employee whom nothing keeps from work

// The room kept for an employee counts the events below this code.
constexpr int kLastCountedEvent = 4998;

// Total events never print. Others need a value above zero, except those whose structure passes
// EstruturaFGTSPIS, which print even at zero.
bool Prints(const TRecFuncDir& event) {
  return !IsTotalEvent(event.code) && (event.value > 0 || EstruturaFGTSPIS(event.kind->structure));
}

// Information such as the FGTS deposit prints among the earnings here.
bool InEarningsColumn(int type) { return IsEarningType(type) || type == kInformationType; }

// The event lines and the line of totals.
int ContarLinhasFuncionario(std::span<const TRecFuncDir> events) {
  // The 1 is the line of totals. Events are counted by code alone, whether or not they print:
  // codes 10, 4998 and 5000 give 1 + 2 = 3 lines.
  return 1 + static_cast<int>(std::ranges::count_if(
                 events, [](const TRecFuncDir& event) { return event.code <= kLastCountedEvent; }));
}

TnHorasMes SomarReferenciasEstrut(std::span<const TRecFuncDir> events) {
  TnHorasMes month;
  for (const TRecFuncDir& event : events) AddToMonth(month, event.code, event.kind->structure, event.reference);
  return month;
}

// The first event of a code stores a copy of its kind, so the totals do not depend on the reader's
// pointer. Amounts are split by situation, while all_events adds them all up.
void AddEvent(StaffTotals& totals, const TRecFuncDir& event, Situation situation) {
  const auto [entry, is_new] = totals.events.try_emplace(event.code);
  if (is_new) entry->second.kind = *event.kind;
  entry->second.amounts[situation] += event.value;
  totals.all_events += event.value;
}

}  // namespace

StaffSection::StaffSection(Listing& listing)
    : listing_(listing),
      folha_hora_dia_(listing.report.DataSet()["FolhaHoraDia"].AsInteger()),
      taxes_(listing),
      FHorasParaDia(listing.competence) {}

// In a summary the pending headings are left alone here, and ListGuide prints them afterwards.
void StaffSection::ImprimirAnaliticoFuncionarios(const std::vector<Employee>& employees, StaffKind kind) {
  if (employees.empty()) return;
  if (listing_.options.Analitico) {
    // Reserves room for the headings, the block's title with the empty title under it, and the
    // whole first employee, so that a title does not end a page by itself.
    KeepTogether(employees.front().events, /*titles=*/2, static_cast<int>(listing_.pending_headings.size()));
    listing_.PrintPendingHeadings();
    listing_.PrintTitle(kind == kDirectors ? "Analítico Diretores" : "Analítico Contratos");
    listing_.ImprimirLinhaTitulo();
  }
  for (const Employee& employee : employees) ListEmployee(employee, kind);
}

void StaffSection::ListEmployee(const Employee& employee, StaffKind kind) {
  // Starts at the first event that prints and runs to the end of the list, so silent events may
  // remain further on. With values 0, 100 and 0 of ordinary events, the span holds the last two,
  // which is why the methods that take it test Prints again.
  const Events events(std::ranges::find_if(employee.events, Prints), employee.events.end());
  // Someone with nothing to print is left out altogether, even from the headcount.
  if (events.empty()) return;
  // Checks the first printing event only, and before anything of this employee is printed or
  // totalled.
  if (events.front().code < 1) throw Exception(Format("Código de evento inválido: %d", events.front().code));

  KeepTogether(events, /*titles=*/0);
  // Must come before the loop, which needs the situation to file the amounts.
  const Situation situation = ImprimirCabecalhoFuncionario(employee, kind);
  EventTaxes taxes;
  double listed = 0;
  // Goes through the full list rather than the span, because the taxes also take note of events
  // that do not print, such as the totals.
  for (const TRecFuncDir& event : employee.events) {
    const bool prints = Prints(event);
    taxes.Note(event, prints);
    if (!prints) continue;
    listed += event.value;
    for (LevelTotals& level : listing_.totals.levels) AddEvent(level.staff[kind], event, situation);
  }
  PrintEvents(employee, events);
  // Events at zero alone leave the employee without totals and taxes, though the header, the event
  // lines and the headcount have already been dealt with.
  if (listed <= 0) return;
  ImprimirTotaisFuncionario(events);
  taxes_.ImprimirImpostosFuncionario(employee, kind, taxes);
}

void StaffSection::KeepTogether(Events events, int titles, int headings) const {
  if (!listing_.options.Analitico) return;
  // Each pending heading takes a heading line and an empty title, hence the count given twice: two
  // headings ask for two lines of each kind. Titles of the block itself are asked for separately
  // at the end.
  listing_.report.KeepTogether({{kHeadingLine, headings},
                                {kTitleLine, headings},
                                {kSeparator},
                                {kEmployeeHeader},
                                {kEventHeadings},
                                {kEventLine, ContarLinhasFuncionario(events)},
                                {kEmployeeTaxLine},
                                {kTitleLine, titles}});
}

// Runs in summaries too, since it counts the employee, the salary and the dependants at every
// level. The row loaded into employee_ stays there for PrintHeader, which must not be called
// before it.
Situation StaffSection::ImprimirCabecalhoFuncionario(const Employee& employee, StaffKind kind) {
  CarregarSQL(employee_, "Funcionario17",
              TParams{{"pCodigoEmpresa", listing_.guide->key.company},
                      {"pCodigoPerCalculo", listing_.period.code},
                      {"pCodigoFuncContr", employee.contract}});
  const auto [situation, situation_text] = SituacaoFuncionario(employee.contract);
  // The totals add up the result of MonthlySalaryOf, whereas the header prints ValorSal as stored.
  const double salary = MonthlySalaryOf(employee_);
  for (LevelTotals& level : listing_.totals.levels) {
    StaffTotals& totals = level.staff[kind];
    ++totals.headcount[situation];
    ++totals.bases.employees;
    totals.bases.salaries += salary;
    totals.bases.tax_dependants += employee.DependIR;
    totals.bases.allowance_dependants += employee.DependSF;
  }
  if (listing_.options.Analitico) PrintHeader(employee, situation_text);
  return situation;
}

void StaffSection::PrintHeader(const Employee& employee, std::string_view situation) const {
  const TkolBaseDll& report = listing_.report;
  report.SetValues("pNome", IntToStr(employee.contract) + " " + employee_["NomeFunc"].AsString());
  report.SetValues("pDataAdm", employee_["DataAdm"].AsString());
  report.SetValues("pDataDem", employee_["DataDem"].AsString());
  report.SetValues("pDepIR", employee.DependIR);
  report.SetValues("pDepSF", employee.DependSF);
  report.SetValues("pFReg", "");
  report.SetValues("pCargo", employee_["DescrCargo"].AsString());
  report.SetValues("pSalario", FormatAmount(employee_["ValorSal"].AsFloat()));
  report.SetValues("pCBO", employee_["CBO"].AsString());
  // The deduction for all dependants together: 2 dependants at 150.00 each print 300.00.
  report.SetValues("pValorDepIR", FormatAmount(employee.DependIR * listing_.period.deduction_per_dependant));
  report.SetValues("pSituacao", situation);
  report.SetValues("pTipoContr", employee_["DescrTipoContr"].AsString());
  listing_.Print(kEmployeeHeader);
  listing_.ImprimirLinhaTitulo();
  listing_.Print(kEventHeadings);
}

// On the last day of the period.
std::pair<Situation, std::string> StaffSection::SituacaoFuncionario(int contract) {
  CarregarSQL(leave_, "Afastamento19",
              TParams{{"pCodigoEmpresa", listing_.guide->key.company},
                      {"pCodigoFuncContr", contract},
                      {"pData", listing_.period.last_day}});
  const std::string text = leave_["DescrSit"].AsString();
  // A code without a case of its own counts as kOtherSituation but keeps its description for the
  // header.
  switch (leave_["CodigoSit"].AsInteger()) {
    case kNoSituationCode: return {kWorking, "Trabalhando"};
    case kWorkingSituation: return {kWorking, text};
    case kVacationSituation: return {kOnVacation, text};
    case kDismissedSituation: return {kDismissed, text};
    default: return {kOtherSituation, text};
  }
}

// Tells whether a leave overlaps the period, by even one day. For a period of 1 to 30 June, a
// leave from 20 May to 1 June counts, as does one begun on 30 June or one still without an end; a
// leave from 1 July does not. The values are given in the order in which the names appear in the
// condition, so the last day precedes the first.
bool StaffSection::HadLeave(int contract) const {
  return PegarTemRegistro("Afastamento C",
                          "C.CodigoEmpresa = :pCodigoEmpresa and C.CodigoFuncContr = :pCodigoFuncContr and "
                          "C.DataAfast <= :pCompetFim and (C.DATATERMINO >= :pCompetIni or C.DATATERMINO is null)",
                          {listing_.guide->key.company, contract, listing_.period.last_day, listing_.period.first_day});
}

void StaffSection::PrintEvents(const Employee& employee, Events events) {
  if (!listing_.options.Analitico) return;
  const int company = listing_.guide->key.company;
  const ReferenceUnit unit = listing_.options.reference_unit;
  // Only this unit needs the month's summed references and the search for leaves, so the other
  // units avoid that query for each employee.
  const bool shares_month = unit == ReferenceUnit::kDaysWithoutLeave;
  const TnHorasMes month = shares_month ? SomarReferenciasEstrut(events) : TnHorasMes{};
  const bool had_leave = shares_month && HadLeave(employee.contract);
  const bool in_days = PegarFolhaHoraDia(folha_hora_dia_, employee.salary_type) == kFolhaEmDias;

  // A zero reference prints blank. Otherwise ShowsInDays chooses between the event's usual format
  // and a conversion to days, which also receives the month's sums; these are empty unless the
  // unit is kDaysWithoutLeave.
  const auto reference_of = [&](const TRecFuncDir& event) -> std::string {
    if (event.reference == 0) return "";
    if (!ShowsInDays(unit, {event.reference_kind, event.kind->structure, in_days, had_leave})) {
      return MascEvento.GetReferEventEx(company, event.code, event.reference);
    }
    return FHorasParaDia.GetReferEventMask(company, employee.contract, event.code, EndOfTheMonth(listing_.competence),
                                           event.reference, month);
  };
  for (const TRecFuncDir& event : events) {
    if (!Prints(event)) continue;
    const std::string amount = FormatAmount(event.value);
    const bool earning = InEarningsColumn(event.kind->type);
    // The amount goes into one column and the other gets an empty text, so that nothing from the
    // previous line shows there.
    PrintLine(IntToStr(event.code), event.kind->description, reference_of(event), earning ? amount : "",
              earning ? "" : amount);
  }
}

void StaffSection::PrintLine(std::string_view code, std::string_view description, std::string_view reference,
                             std::string_view earning, std::string_view deduction, std::string_view net) const {
  const TkolBaseDll& report = listing_.report;
  report.SetValues("pEvento", code);
  report.SetValues("pDescricao", description);
  report.SetValues("pReferencia", reference);
  report.SetValues("pProventos", earning);
  report.SetValues("pDescontos", deduction);
  report.SetValues("pLiquido", net);
  listing_.Print(kEventLine);
}

// Information and the "other" earnings and deductions print in the columns but stay out of the net pay.
void StaffSection::ImprimirTotaisFuncionario(Events events) const {
  if (!listing_.options.Analitico) return;
  double earnings = 0;
  double deductions = 0;
  // With an earning of 1000, information of 80, a deduction of 150 and an "other" deduction of 30,
  // the totals are 1000 and 150, and the net pay 850. The 80 and the 30 appear on their own lines
  // only.
  for (const TRecFuncDir& event : events) {
    if (!Prints(event)) continue;
    const int type = event.kind->type;
    if (type == kEarningType || type == kAdvantageType) earnings += event.value;
    if (!InEarningsColumn(type) && type != kOtherDeductionType) deductions += event.value;
  }
  PrintLine("", "", "Totais: ", FormatAmount(earnings), FormatAmount(deductions), FormatAmount(earnings - deductions));
}

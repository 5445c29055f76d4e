/*
 * Turns event lines into printed rows of two columns. Whatever the source, the lines pass through
 * the same path: a filter, a split into left and right, then one print of the section per row
 * after its labels are filled. Employee lines and back pay also show references, which may be
 * converted to days; that conversion depends on the employee in focus, on the month's count made
 * at the start of PrintEmployee and on the thirty-day state that StartEmployee resets. Sums of a
 * group use none of these.
 */
#include "reports/calculation-listings/rptPayrollCalculationListing/event_lines.h"

#include "host/payrollbaselib/contract_codes.h"
#include "host/payrollbaselib/event_codes.h"

namespace {

std::string_view InstrumentName(int instrument) {
  switch (instrument) {
    case 1: return "Acordo Coletivo";
    case 3: return "Conv. Coletiva";
    default: return "Dissídio";
  }
}

}  // namespace

EventLines::EventLines(Listing& listing)
    : listing_(listing), left_(ColumnLabels("1")), right_(ColumnLabels("2")), converter_(listing.period.last_day) {}

// The column number completes each label's name: "etiEv" and "1" give "etiEv1".
EventLines::Column EventLines::ColumnLabels(const std::string& number) const {
  const auto label = [&](const char* name) -> TkevLabel& { return listing_.report.LabelByName(name + number); };
  return {label("etiEv"), label("etiTpEv"), label("etiDescrEv"), label("etiRefEv"), label("etiValorEv")};
}

// The FGTS and PIS events already stand in the table of bases.
bool EventLines::OcultarEventoBase(const PayrollEvent& event) const {
  return !listing_.options.base_events &&
         (event.structure.starts_with("98.01") || event.structure.starts_with("98.04"));
}

// The result points into the given lines, which must outlive it. A line with a value of 0 or less
// stays only if EstruturaFGTSPIS accepts its structure.
EventLines::Lines EventLines::Printable(std::span<const EventLine> lines) const {
  Lines printable;
  for (const EventLine& line : lines) {
    const PayrollEvent& event = *line.event;
    if (event.code >= kFirstUnlistedEvent || OcultarEventoBase(event)) continue;
    if (line.value > 0 || EstruturaFGTSPIS(event.structure)) printable.push_back(&line);
  }
  return printable;
}

void EventLines::PrintLines(const Lines& lines, Form form) {
  Lines left;
  Lines right;
  for (const EventLine* line : lines) {
    // In a shared listing the lines alternate, starting on the left: A, B and C put A and C on the
    // left and B on the right.
    const bool goes_right =
        listing_.options.separate_columns ? IsDeductionType(line->event->type) : right.size() < left.size();
    (goes_right ? right : left).push_back(line);
  }
  const std::size_t count = std::max(left.size(), right.size());
  // The shorter column is filled up with null pointers, which PreencherColuna prints as blanks.
  left.resize(count);
  right.resize(count);
  for (std::size_t row = 0; row < count; ++row) PrintPair(left[row], right[row], form);
}

void EventLines::PrintPair(const EventLine* left, const EventLine* right, Form form) {
  PreencherColuna(left_, left, form);
  PreencherColuna(right_, right, form);
  listing_.Print(kEventLine);
}

void EventLines::PreencherColuna(Column& column, const EventLine* line, Form form) {
  // The same labels serve every row, so an unused column must be cleared or it would repeat the
  // row before.
  if (!line) {
    for (TkevLabel* label : {&column.code, &column.type, &column.description, &column.reference, &column.value}) {
      label->SetCaption("");
    }
    return;
  }
  const PayrollEvent& event = *line->event;
  const bool indented = form == Form::kDifference;
  column.code.SetCaption(indented ? "" : IntToStr(event.code));
  column.type.SetCaption(indented ? "" : IntToStr(event.type));
  column.description.SetCaption(indented ? Format("     %d - %s", event.code, event.description) : event.description);
  // A sum has no employee of its own, and TextoReferenciaEvento reads the one in focus.
  column.reference.SetCaption(form == Form::kSummary ? SummaryReference(*line) : TextoReferenciaEvento(*line));
  column.value.SetCaption(FormatAmount(line->value));
}

void EventLines::PrintEmployee() {
  // This has to come before the lines are printed, since their references use month_.
  CalcularHorasTrabalhadas();
  listing_.ImprimirSeparador();
  if (listing_.options.agreement != 0) return ImprimirDiferencasEmpregado();
  PrintLines(Printable(listing_.focus.employee->lines), Form::kEmployee);
}

void EventLines::PrintSummary() {
  // The sums need a variable that lasts until the printing ends, because the printable lines point
  // into it.
  const std::vector<EventLine> sums = listing_.totals->EventTotals(*listing_.focus.node);
  PrintLines(Printable(sums), Form::kSummary);
}

// --- Back pay

void EventLines::ImprimirDiferencasEmpregado() {
  // The map brings the months out in ascending order. Filtering comes before grouping, so a month
  // with nothing to print gets no heading.
  std::map<TDateTime, Lines> by_month;
  for (const EventLine* line : Printable(listing_.focus.employee->differences)) {
    by_month[HeadingMonth(*line)].push_back(line);
  }
  for (const auto& [month, lines] : by_month) {
    PrintDifferenceHeading(month);
    PrintLines(lines, Form::kDifference);
  }
}

// Nobody earns after leaving, so what corrects a later month belongs to that of the termination.
TDateTime EventLines::HeadingMonth(const EventLine& difference) const {
  const TDateTime dismissal = listing_.focus.employee->dismissal;
  // With a dismissal on 15/03, a difference of 01/05 goes under 01/03, while one of 01/02 keeps
  // its month. A zero date means no dismissal and is tested first, since std::min would choose it.
  return dismissal.IsZero() ? difference.competence : std::min(difference.competence, StartOfTheMonth(dismissal));
}

void EventLines::PrintDifferenceHeading(TDateTime month) {
  listing_.ImprimirSeparador();
  // The heading borrows an event line, so both columns are cleared of the previous row before the
  // one caption is written.
  PreencherColuna(left_, nullptr, Form::kDifference);
  PreencherColuna(right_, nullptr, Form::kDifference);
  left_.description.SetCaption(
      Format("Dif. %s %s", InstrumentName(listing_.period.instrument), FormatDateTime("mm/yyyy", month)));
  listing_.Print(kEventLine);
}

// --- References

void EventLines::CalcularHorasTrabalhadas() {
  // The reset comes before the option is tested, so nothing of the previous employee's month
  // remains.
  month_ = {};
  if (listing_.options.day_references != DayReferences::kWithoutLeave) return;
  for (const EventLine& line : listing_.focus.employee->lines) {
    AddToMonth(month_, line.event->code, line.event->structure, line.reference);
  }
}

bool EventLines::ExibirReferenciaDias(const PayrollEvent& event) const {
  const TotalsEmployee& employee = *listing_.focus.employee;
  // These conditions rule out days whatever the option says.
  if (event.reference_kind == kReferenceFixedUnit || !employee.payroll_in_days) return false;
  const bool commissioned = SalaryType{employee.salary_type} == SalaryType::kCommission;
  switch (listing_.options.day_references) {
    case DayReferences::kAlways: return true;
    case DayReferences::kButAbsences: return !EstruturaDeFalta(event.structure);
    case DayReferences::kButCommissioned: return !commissioned;
    case DayReferences::kButAbsencesAndCommissioned: return !commissioned && !EstruturaDeFalta(event.structure);
    case DayReferences::kWithoutLeave: return IsBlank(listing_.Text("pyx(20)"));
    default: return false;
  }
}

std::string EventLines::TextoReferenciaEvento(const EventLine& line) {
  if (line.reference == 0) return "";
  const PayrollEvent& event = *line.event;
  if (!ExibirReferenciaDias(event)) return formatter_.GetReferEventEx(listing_.company, event.code, line.reference);

  const int contract = listing_.focus.employee->contract;
  // The converter must know the employee before the limit works with it. The limit keeps state
  // from one line to the next, so each reference should be converted once, in printing order.
  converter_.SetFuncionario(listing_.company, contract);
  const double reference = thirty_days_.Apply(converter_, event.structure, line.reference, listing_.period.last_day);
  return converter_.GetReferEventMask(listing_.company, contract, event.code,
                                      DateOf(EndOfTheMonth(listing_.period.competence)), reference, month_);
}

// Two kinds of reference have no sum that means anything.
std::string EventLines::SummaryReference(const EventLine& sum) const {
  const int kind = sum.event->reference_kind;
  if (kind == kNoReference || kind == kReferenceIsBase) return FormatAmount(0);
  // The sum is formatted as it stands, with no conversion to days.
  return formatter_.GetReferEventEx(listing_.company, sum.event->code, sum.reference);
}

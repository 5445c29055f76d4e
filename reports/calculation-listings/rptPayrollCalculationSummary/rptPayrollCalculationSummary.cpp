/*
 * Adds up payroll events over groups of employees and prints, for each group, its event lines and
 * a totals line. ImprimirInterno filters the employees' rows, sets up levels and order, opens the
 * event rows and hands over to Walk, which works through the overrides below. PrintRow prints no
 * section: it moves to the employee's events and AddEvent adds them to the totals of the open
 * groups. The events met on the way are remembered in a list shared by the groups, and PrintTotal
 * goes through that list to print a group's sums.
 */
#include "host/host.h"
#include "host/payrollbaselib/event_codes.h"
#include "host/payrollbaselib/event_reference.h"
#include "reports/common/level_walk.h"
#include "reports/common/period_events.h"
#include "reports/common/period_filter.h"

namespace {

// Section numbers of the report layout, as RepPrintSection takes them.
constexpr int kCaptionRule = 9;
constexpr int kSpacer = 12;
constexpr int kEventLine = 13;
constexpr int kCaptionLine = 14;
constexpr int kTotalsLine = 15;

// The numbers are the option's own values. Only kType and kDescription lead to a sort; any other
// value leaves the events by code.
enum class EventOrder { kCode = 0, kDescription = 1, kType = 2 };  // oqEvento

// What the event lines need besides the sums. It is taken from the first row met with the code, so
// a different description in a later row has no effect.
struct Event {
  int code = 0;
  int type = 0;
  std::string description;
};

// Minutes grow only from rows whose reference is in hours, and base only from rows whose reference
// is a base. For other events they stay 0, which PrintEvent shows as blank.
struct EventSums {
  double value = 0;
  double minutes = 0;
  double base = 0;
};

// The running sums of one open group. The information events have a sum of their own, while
// earnings, advantages, deductions and net pay are read from the total events.
struct Totals {
  std::map<int, EventSums> events;  // By code, the calculation's total events too.
  double information = 0;

  // Gives zeros for an event the group never had, which is normal: the list of events covers the
  // whole print so far, not just this group.
  EventSums Of(int code) const {
    const auto found = events.find(code);
    return found == events.end() ? EventSums{} : found->second;
  }
};

// The payroll's event rows, with the columns that are read for each.
struct EventRows {
  // Must stay the first member, since the fields below are initialised from it in order of
  // declaration.
  TDataSet rows;
  TField code = rows["CodigoEvento"];
  TField type = rows["TipoEvento"];
  TField description = rows["DescrEvento"];
  TField structure = rows["CodigoEstrut"];
  TField value = rows["ValorEvento"];
  TField reference = rows["ReferEvento"];
  TField reference_kind = rows["ReferEventoEv"];
  TField base = rows["BaseEvento"];
};

// Adds up each event of a payroll by company, establishment and organisational unit. No employee is listed.
class TrptPayrollCalculationSummary final : public TkolBaseDll, LevelWalk<Totals> {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void DepoisConfigurar() override;
  void ImprimirInterno() override;

 private:
  RowOrder ChosenOrder(const BreakOptions& options) const;
  void SetPageHeader() const;
  void PrintHeader(const Group& group) override;
  void PrintRow() override;
  void AddEvent();
  bool ReportProgress(TkolReport& report, int next_row, int row_count) override {
    return report.CSLShowProgress(next_row - 1, row_count);
  }
  void BeforeTotals(const Group& /*outermost*/) override { RepPrintSection(kSpacer); }
  void PrintTotal(const Group& group, const Totals& totals) override;
  std::vector<Event> EventsInOrder() const;
  void PrintEvent(const Event& event, const EventSums& sums) const;
  void BeforeNewHeaders(int outermost_level) override;

  // Empty until ImprimirInterno fills it. PrintRow and AddEvent use it without a check.
  std::optional<EventRows> events_;
  std::map<int, Event> met_;  // Every event line of the print so far.
  // The level down to which a new group starts a page, kept from the break options for
  // BeforeNewHeaders.
  int page_level_ = 0;
};

void TrptPayrollCalculationSummary::DepoisConfigurar() {
  AvisosArredondamento(Params());
  // Only the orders by code and by name keep a company's employees together.
  Params().Editor("oStep_1").DeleteItem("Nenhum");
  Params().Editor("oStep_1").DeleteItem("Personalizar");
}

void TrptPayrollCalculationSummary::ImprimirInterno() {
  // PrintEvent looks up an event's structure in this data set by the same column.
  DataSet(1).SetIndexFieldNames("CODIGOEVENTO");
  FilterByPeriod(DataSet(), Params());
  if (DataSet().IsEmpty()) return;

  BreakOptions options = ReadBreakOptions(Params());
  // Has to be set before the levels and the order are built, as the units must be sorted to the
  // same depth at which they break.
  options.unit_depth = RepOption("pNivelOrgram", 0);
  page_level_ = options.page_level;
  Levels levels = OrganisationLevels(DataSet(), options);
  for (Level& level : levels) {
    if (level.kind != LevelKind::kUnit) continue;
    level.caption = "Organograma: ";
    level.total_caption = "Total do Organograma: ";
  }

  // Must come before Walk, because the rows it visits read their events from here.
  events_.emplace(EventRows{PeriodEvents(Params()).Lines()});
  Walk(Report(), DataSet(),
       {.levels = levels,
        .order = ChosenOrder(options),
        .company_header = CompanyHeader::kNever,
        .renumbering = Renumbering::kNever});
}

// The sort has to follow the breaks, or a group would come up in several pieces. The depths are
// cumulative: a break by unit sorts by establishment first, then by unit, and the employees' own
// order comes last.
RowOrder TrptPayrollCalculationSummary::ChosenOrder(const BreakOptions& options) const {
  const bool by_name = RepOption("poStep_1", 0) == 1;
  if (options.depth == kBreakByCompany && !by_name) return {};  // The query's own.

  // The code after the name keeps two companies of the same name apart.
  RowOrder order = RepOption("oStep_1", 0) == 1 ? RowOrder{ByName("NomeEmpresa"), "CodigoEmpresa", "CodigoPerCalculo"}
                                                : RowOrder{"CodigoPerCalculo", "CodigoEmpresa"};
  if (options.depth >= kBreakByEstablishment) order.emplace_back("CodigoEstab");
  if (options.depth >= kBreakByUnit) order.push_back(ByUnit(options.unit_depth));
  return order + EmployeeOrder(by_name);
}

// A page that holds a whole company shows its head office's registration.
void TrptPayrollCalculationSummary::SetPageHeader() const {
  const TDataSet& row = DataSet();
  const char* registration = RepParam("pQuebraPagina") == "1" ? "INSCRFEDERAL" : "INSCRFEDERAL_FILIAL";
  SetValues("pEmpresaNome", nFormatStr("0000", row["CodigoEmpresa"]) + "-" + row["NomeEmpresa"].AsString());
  SetValues("pInscrFederal", "CNPJ/CPF: " + row[registration].AsString());
  SetValues("pDataIniFolha", row["DataInicialFolha"].AsString());
  SetValues("pDataFimFolha", row["DataFinalFolha"].AsString());
}

// The page header's values are set again here and in PrintRow, so they follow the current row.
// PrintTotal leaves them as the last header or row set them.
void TrptPayrollCalculationSummary::PrintHeader(const Group& group) {
  SetPageHeader();
  SetValues("R0", " " + group.level.caption + group.key + " " + group.description);
  RepPrintSection(kCaptionLine);
}

void TrptPayrollCalculationSummary::PrintRow() {
  const TDataSet& employee = DataSet();
  SetPageHeader();
  // The range is limited to one contract of one company in one calculation period, so the loop
  // below ends with that employee's last event.
  events_->rows.SetRange({employee["CodigoEmpresa"], employee["CodigoFuncContr"], employee["CodigoPerCalculo"]});
  for (; !events_->rows.Eof(); events_->rows.Next()) AddEvent();
}

void TrptPayrollCalculationSummary::AddEvent() {
  const EventRows& row = *events_;
  const int code = row.code.AsInteger();
  if (code < 1) return;
  const int type = row.type.AsInteger();
  const int reference_kind = row.reference_kind.AsInteger();
  const double value = row.value.AsFloat();
  // Total events are summed like the others, because PrintTotal reads them for the totals line,
  // but they get no event line and do not count as information.
  const bool is_line = !IsTotalEvent(code);
  // The row goes straight into the sums of each open group, so no subtotal is carried upwards.
  // With a company and an establishment open, an event of 100.00 adds 100.00 to both.
  for (Totals& totals : OpenTotals()) {
    EventSums& sums = totals.events[code];
    sums.value += value;
    if (reference_kind == kReferenceInHours) sums.minutes += row.reference.AsFloat();
    if (reference_kind == kReferenceIsBase) sums.base += row.base.AsFloat();
    if (is_line && type == kInformationType) totals.information += value;
  }
  if (!is_line) return;

  // Recorded even when the value is 0; whether a line appears is decided for each group in
  // PrintEvent.
  if (!met_.contains(code)) met_[code] = {code, type, row.description.AsString()};
  if (value != 0 || EstruturaFGTSPIS(row.structure.AsString())) {
    SetValues("R43", code);
    SetValues("R44", type);
    SetValues("R45", met_[code].description);
  }
}

void TrptPayrollCalculationSummary::PrintTotal(const Group& group, const Totals& totals) {
  SetValues("R0", group.level.total_caption + group.Title());
  RepPrintSection(kCaptionLine);
  RepPrintSection(kCaptionRule);
  // Events met only in earlier groups come by here too, with zero sums.
  for (const Event& event : EventsInOrder()) PrintEvent(event, totals.Of(event.code));

  SetValues("R17", 0);
  SetValues("R18", 0);
  SetValues("R19", group.rows);
  // R0 to R2 also serve the event lines, so the totals can only be set once the last event has
  // printed.
  SetValues("R0", FormatAmount(totals.Of(kTotalEarningsEvent).value));
  SetValues("R1", FormatAmount(totals.Of(kTotalAdvantagesEvent).value));
  SetValues("R2", FormatAmount(totals.Of(kTotalDeductionsEvent).value));
  SetValues("R13", FormatAmount(totals.information));
  SetValues("RLiquido", FormatAmount(totals.Of(kNetPayEvent).value));
  RepPrintSection(kTotalsLine);
  RepPrintSection(kSpacer);
}

// The map yields the events by code, and the stable sorts keep that order among equals. Codes 10
// of type 2, 20 of type 1 and 30 of type 1 come out by type as 20, 30, 10.
std::vector<Event> TrptPayrollCalculationSummary::EventsInOrder() const {
  std::vector<Event> events;
  for (const auto& [code, event] : met_) events.push_back(event);
  const EventOrder order = RepOption("oqEvento", EventOrder::kCode);
  if (order == EventOrder::kType) std::ranges::stable_sort(events, {}, &Event::type);
  if (order == EventOrder::kDescription) {
    std::ranges::stable_sort(events, {}, [](const Event& event) { return NameOrder(event.description); });
  }
  return events;
}

void TrptPayrollCalculationSummary::PrintEvent(const Event& event, const EventSums& sums) const {
  const Variant structure = DataSet(1).Lookup("CODIGOEVENTO", {event.code}, "CODIGOESTRUT");
  // An event whose values round to zero in the group, such as 50.00 and -50.00, has no line even
  // if it has hours or a base. The structures that EstruturaFGTSPIS accepts print regardless.
  if (RoundValor(sums.value) == 0 && !EstruturaFGTSPIS(structure.AsString())) return;

  const TnFormatoHora hours{DataSet()["HoraCent"].AsBoolean(), DataSet()["ArrendCentHora"].AsBoolean()};
  // The value goes into one of two columns: a deduction of 120.00 fills R7 and blanks R5, any
  // other type does the reverse. The unused one must be blanked, or the previous event's value
  // would remain.
  const bool deduction = IsDeductionType(event.type);
  SetValues("R0", "");
  SetValues("R1", event.code);
  SetValues("R2", event.type);
  SetValues("R3", event.description);
  SetValues("R4", sums.minutes == 0 ? "" : GetValueFormatted(sums.minutes, hours));
  SetValues("R5", deduction ? "" : FormatAmount(sums.value));
  SetValues("R6", RoundValor(sums.base) == 0 ? "" : FormatAmount(sums.base));
  SetValues("R7", deduction ? FormatAmount(sums.value) : "");
  RepPrintSection(kEventLine);
}

// A page for each unit means one at every depth of the chart.
void TrptPayrollCalculationSummary::BeforeNewHeaders(int outermost_level) {
  // With pages by establishment, a new company or establishment ends the page, while a new unit
  // within the same establishment does not.
  if (page_level_ == kBreakByUnit || outermost_level <= page_level_) {
    RepPrintSection(kSpacer);
    SetCSLIsPageEnd();
  }
  // The page count restarts with a new company, whether or not the page was ended above.
  if (outermost_level == kBreakByCompany) SetPageNo(0);
}

}  // namespace

REGISTER_REPORT(TrptPayrollCalculationSummary)

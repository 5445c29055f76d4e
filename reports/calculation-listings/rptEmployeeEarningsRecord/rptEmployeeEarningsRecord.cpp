/*
 * Drives the print of the earnings record and registers the report. ImprimirInterno reads the
 * options, checks the span, builds the histories and the sheet, and hands the sorted rows to Walk.
 * PrintRow fetches an employee's events, prints the card and adds the events to the totals of the
 * open groups, which PrintTotal later prints. The span must be checked first, since the amounts
 * have a fixed twelve columns.
 */
#include "host/host.h"
#include "reports/calculation-listings/group-header/group_header.h"
#include "reports/calculation-listings/rptEmployeeEarningsRecord/event_history.h"
#include "reports/calculation-listings/rptEmployeeEarningsRecord/record_sheet.h"
#include "reports/common/amounts.h"
#include "reports/common/level_walk.h"

namespace {

struct Totals {
  MonthAmounts months{};               // Earnings and deductions alike.
  std::map<int, EventHistory> events;  // By code, for the summary.

  // The first employee with an event supplies the whole entry, and later ones add only their
  // values. Bases and references thus stay those of the first, but a summary prints without hours
  // and does not show them.
  void AddToSummary(const EventHistory& event) {
    const auto [merged, is_new] = events.try_emplace(event.code, event);
    if (!is_new) AddEach(merged->second.values, event.values);
  }
  // The map yields ascending codes, whatever order poStepE_1 sets for the cards.
  std::vector<EventHistory> Summary() const {
    std::vector<EventHistory> summary;
    for (const auto& [code, event] : events) summary.push_back(event);
    return summary;
  }
};

// Lists the reason when the span cannot be printed.
bool AcceptSpan(MonthSpan months) {
  // January to January of the next year counts 13 and is refused. A reversed span counts below 1,
  // so it passes here and is caught by the next check.
  if (months.Count() > kMaxMonthColumns) {
    MsgMensagem("O intervalo entre as competências não pode ser superior a 12 meses!");
    return false;
  }
  if (months.First() > months.Last()) {
    MsgMensagem("A Data Inicial não pode ser superior a Data Final!");
    return false;
  }
  return true;
}

// The financial record card: each employee's events over up to twelve months, and on request those of whole groups.
class TrptEmployeeEarningsRecord final : public TkolBaseDll, LevelWalk<Totals> {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.3.0]"; }
  void DepoisConfigurar() override {
    AvisosArredondamento(Params());
    ApplyChangeRules({"pTipoRelat"});
  }
  void DoParamChange(TkevParamItem& item) override;
  void ImprimirInterno() override;

 private:
  RecordOptions ReadOptions() const;
  WalkPlan Plan() const;
  void WriteCompany() const;
  void PrintHeader(const Group& group) override;
  void PrintRow() override;
  void PrintTotal(const Group& group, const Totals& totals) override;

  RecordOptions options_;
  std::optional<EventHistories> histories_;
  std::optional<RecordSheet> sheet_;
  bool on_first_employee_ = true;
};

// The options that have no effect on the chosen kind are disabled; kBoth keeps the four enabled.
void TrptEmployeeEarningsRecord::DoParamChange(TkevParamItem& item) {
  if (!item.Is("pTipoRelat")) return;
  const RecordKind kind = RepOption("pTipoRelat", RecordKind::kCards);
  for (const char* card_option : {"pListarRefer", "pListarBase", "pQuebraF"}) {
    Params().EdEnabledField(card_option, kind != RecordKind::kSummaries);
  }
  Params().EdEnabledField("pQuebSint", kind != RecordKind::kCards);
}

void TrptEmployeeEarningsRecord::ImprimirInterno() {
  if (DataSet().IsEmpty()) return;
  options_ = ReadOptions();
  if (!AcceptSpan(options_.months)) return;

  histories_.emplace(*this, options_.months);
  // The sheet must exist before Walk starts, as its hook adds the column captions to the first
  // page header too.
  sheet_.emplace(*this, options_);
  on_first_employee_ = true;
  const THook company = Report().OnBeforeSection.Hook([this](int section) {
    if (section == kPageHeaderSection) WriteCompany();
  });
  Walk(Report(), DataSet(), Plan());
  sheet_.reset();
}

// A value left in pQuebSint does not count when only cards are printed.
RecordOptions TrptEmployeeEarningsRecord::ReadOptions() const {
  const RecordKind kind = RepOption("pTipoRelat", RecordKind::kCards);
  return {.months = {StrToDateTime(RepParam("pCompetIni")), StrToDateTime(RepParam("pCompetFim"))},
          .cards = kind != RecordKind::kSummaries,
          .summaries = kind == RecordKind::kSummaries || kind == RecordKind::kBoth,
          .bases = RepOption("pListarBase", 1) == 1,
          .references = RepOption("pListarRefer", 1) == 1,
          .page_per_employee = RepOption("pQuebraF", 1) == 1,
          .page_per_summary = kind != RecordKind::kCards && StrToBoolDef(RepParam("pQuebSint"), false),
          .averages = RepOption("pListarMedia", Averages::kAll)};
}

WalkPlan TrptEmployeeEarningsRecord::Plan() const {
  const BreakOptions breaks = ReadBreakOptions(Params());
  const Levels levels = OrganisationLevels(DataSet(), breaks);
  // The rows must be sorted by the levels for a group to come in one piece; the choice of code or
  // name decides only within them.
  const RowOrder order = RowOrder{"CodigoEmpresa"} + OrderOf(levels) + CodeOrNameOrder(Params());
  return {.levels = levels, .order = order, .page_level = breaks.page_level, .company_header = CompanyHeader::kNever};
}

void TrptEmployeeEarningsRecord::WriteCompany() const {
  const TDataSet& row = DataSet();
  // Company 12 is written as "0012 - " and its name.
  SetValues("RNomeEmpresa", Format("%.4d - %s", row["CodigoEmpresa"].AsInteger(), row["NomeEmpresa"].AsString()));
}

void TrptEmployeeEarningsRecord::PrintHeader(const Group& group) {
  sheet_->PrintGroupCaption(SteppedHeaderLine(group));
}

void TrptEmployeeEarningsRecord::PrintRow() {
  const bool is_first = std::exchange(on_first_employee_, false);
  // Read even when no cards are printed, because the totals need the events.
  const std::vector<EventHistory> events = histories_->Of(DataSet());
  if (options_.cards && !events.empty()) {
    if (!is_first) sheet_->SeparateCards();
    sheet_->PrintCard(DataSet(), events);
  }
  // An employee is added to each open group directly, so no total is built from another. Events of
  // unlisted types stay out of the monthly amounts, and PrintEventsByType passes over them in a
  // summary.
  for (Totals& totals : OpenTotals()) {
    for (const EventHistory& event : events) {
      if (IsListedType(event.type)) AddEach(totals.months, event.values);
      if (options_.summaries) totals.AddToSummary(event);
    }
  }
}

void TrptEmployeeEarningsRecord::PrintTotal(const Group& group, const Totals& totals) {
  // The map stays empty unless summaries were asked for, so this also tests the option. A caption
  // such as "Total da Filial" becomes "Resumo Sintético da Filial".
  if (!totals.events.empty()) {
    const std::string caption = Replace(group.level.total_caption, "Total", "Resumo Sintético");
    sheet_->PrintSummary(caption + group.Title(), totals.Summary());
  }
  sheet_->PrintGroupTotal(group.TotalLine(), totals.months);
}

}  // namespace

REGISTER_REPORT(TrptEmployeeEarningsRecord)

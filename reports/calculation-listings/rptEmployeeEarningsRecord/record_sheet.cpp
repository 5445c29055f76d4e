/*
 * Prints cards, summaries and totals through the report's numbered sections, setting a section's
 * cells before printing it. Cards and summaries share one path: PrintEventsByType goes through the
 * types and PrintEvent writes an event's lines, while the Block carries the divisor and, for
 * cards, the way of writing hours. A hook on printed sections keeps last_section_, from which
 * SeparateCards and EndPageAroundSummary decide whether a rule or a page end is needed.
 */
#include "reports/calculation-listings/rptEmployeeEarningsRecord/record_sheet.h"

#include "host/host.h"
#include "host/payrollbaselib/event_codes.h"
#include "reports/common/amounts.h"

namespace {

constexpr int kEmployeeHeader = 8;
constexpr int kEventLine = 9;
constexpr int kBaseLine = 10;
constexpr int kReferenceLine = 11;
constexpr int kTotalsLine = 12;
constexpr int kCaptionLine = 13;
constexpr int kBlankLine = 14;
constexpr int kRule = 15;
constexpr int kCardsHeading = 16;
constexpr int kColumnHeadings = 17;

// The months, the total and the average.
constexpr int kColumns = kMaxMonthColumns + 2;

// By TipoEvento, from kEarningType on.
constexpr std::array kTypeNames{"Provento", "Vantagem", "Desconto", "Outros", "Outros Proventos", "Outros Descontos"};

std::string AmountText(double amount) { return nFormatStr(kUngroupedMask, amount); }

}  // namespace

// Also ends the loop in PrintEventsByType and so bounds the index into kTypeNames, which must hold
// a name for each type in this range.
bool IsListedType(int type) { return type >= kEarningType && type <= kOtherDeductionType; }

// The hook captures this object and is declared last among the members, so last_section_ has its
// value before the hook can run.
RecordSheet::RecordSheet(const TkolBaseDll& report, const RecordOptions& options)
    : report_(report),
      options_(options),
      month_count_(options.months.Count()),
      after_section_(report.Report().OnAfterSection.Hook([this](int section) { AfterSection(section); })) {
  WriteColumnCaptions();
}

// The headings and the rule printed here come back through this hook, but as they are not page
// headers it goes no deeper. After a page header last_section_ is therefore kRule.
void RecordSheet::AfterSection(int section) {
  last_section_ = section;
  if (section != kPageHeaderSection) return;
  if (options_.cards) report_.RepPrintSection(kCardsHeading);
  report_.RepPrintSection(kColumnHeadings);
  report_.RepPrintSection(kRule);
}

void RecordSheet::WriteColumnCaptions() {
  std::vector<std::string> captions;
  for (int month = 0; month < month_count_; ++month)
    captions.push_back(Capitalize(MonthName(options_.months.Month(month))));
  captions.emplace_back("Total");
  if (options_.averages >= Averages::kAll && options_.averages <= Averages::kEventsOnly) captions.emplace_back("Média");
  // With 3 months and averages, the total is M4, the average M5, and M6 to M14 are written blank.
  captions.resize(kColumns);
  for (int column = 0; column < kColumns; ++column) WriteCell("M", column + 1, captions[column]);
}

// Right under a group's caption a card needs no separation. Otherwise the page ends, or a rule is
// printed unless one was just printed, as at the top of a page.
void RecordSheet::SeparateCards() {
  if (last_section_ == kCaptionLine) return;
  if (options_.page_per_employee) {
    report_.SetCSLIsPageEnd();
  } else if (last_section_ != kRule) {
    report_.RepPrintSection(kRule);
  }
}

void RecordSheet::PrintCard(const TDataSet& employee, const std::vector<EventHistory>& events) {
  WriteEmployee(employee);
  report_.RepPrintSection(kEmployeeHeader);
  const TnFormatoHora hours{employee["HoraCent"].AsBoolean(), employee["ArrendCentHora"].AsBoolean()};
  PrintEventsByType(events, {MonthsForAverages(employee, options_.months), hours});
}

void RecordSheet::WriteEmployee(const TDataSet& employee) {
  const auto text = [&employee](const char* column) { return employee[column].AsString(); };
  report_.SetValues("R0", text("CodigoFuncContr"));
  report_.SetValues("R1", text("NomeFunc"));
  report_.SetValues("R2", text("DescrCargo"));
  report_.SetValues("R3", text("DataAdm"));
  report_.SetValues("R4", AmountText(employee["ValorSal"].AsFloat()));
  report_.SetValues("R5", text("NumeroCTPS") + " " + text("SerieCTPS") + " " + text("SiglaEstadoCTPS"));
  report_.SetValues("R6", text("NumeroRG"));
  report_.SetValues("R7", nFormatStr(kPisMask, text("PISFunc")));
  report_.SetValues("R8", text("CPFFunc"));
}

void RecordSheet::PrintGroupCaption(std::string_view caption) { PrintCaption(caption, kTotalsLine); }

// A group has no hire or termination, so its averages are over the whole span.
void RecordSheet::PrintSummary(std::string_view caption, const std::vector<EventHistory>& events) {
  EndPageAroundSummary();
  PrintGroupCaption(caption);
  PrintEventsByType(events, {.average_months = month_count_});
}

void RecordSheet::PrintGroupTotal(std::string_view caption, const MonthAmounts& totals) {
  PrintGroupCaption(caption);
  // PrintTypeTotal prints the same section, so the heading it left must be cleared.
  report_.SetValues("pCabecalho", "");
  WriteWithTotal("T", totals, options_.averages == Averages::kAll ? std::optional(month_count_) : std::nullopt);
  report_.RepPrintSection(kTotalsLine);
  // Asked for together, so that the rule is not printed without its blank line.
  if (report_.EngineCanPrintSection({{kRule, 1}, {kBlankLine, 1}})) {
    report_.RepPrintSection(kRule);
    report_.RepPrintSection(kBlankLine);
  }
  EndPageAroundSummary();
}

// PrintSummary calls this before its caption and PrintGroupTotal after its last line, which sets a
// summary and its total apart from what surrounds them. Right after a caption the page goes on, so
// that the caption is not left alone.
void RecordSheet::EndPageAroundSummary() {
  if (options_.page_per_summary && last_section_ != kCaptionLine) report_.SetCSLIsPageEnd();
}

// Starts a page unless one more line fits under the caption.
void RecordSheet::PrintCaption(std::string_view caption, int following_section) {
  if (!report_.EngineCanPrintSection({{kCaptionLine, 1}, {following_section, 1}})) report_.SetCSLIsPageEnd();
  report_.SetValues("cb1", caption);
  report_.RepPrintSection(kCaptionLine);
}

void RecordSheet::PrintEventsByType(const std::vector<EventHistory>& events, const Block& block) {
  // The list is gone through again for each type, which keeps its order within the type. A type
  // without events gets neither caption nor total.
  for (int type = kEarningType; IsListedType(type); ++type) {
    if (std::ranges::count(events, type, &EventHistory::type) == 0) continue;
    const std::string type_name = kTypeNames[type - kEarningType];
    PrintCaption(" " + type_name, kEventLine);
    MonthAmounts totals{};
    for (const EventHistory& event : events) {
      if (event.type != type) continue;
      PrintEvent(event, block);
      AddEach(totals, event.values);
    }
    PrintTypeTotal(type_name, totals, block);
  }
}

void RecordSheet::PrintEvent(const EventHistory& event, const Block& block) {
  report_.SetValues("pCodigoEvento", event.code);
  report_.SetValues("pDescrEvento", event.description);
  WriteWithTotal("V", event.values, EventAverageMonths(block));
  report_.RepPrintSection(kEventLine);
  // A summary's block has no hours and ends here, so PrintReferences can read them without a
  // check.
  if (!block.hours) return;
  if (options_.bases) {
    WriteMonths("B", event.bases);
    report_.RepPrintSection(kBaseLine);
  }
  if (options_.references) PrintReferences(event, block);
}

void RecordSheet::PrintReferences(const EventHistory& event, const Block& block) {
  const auto text = [&](double reference) { return GetReferEvent(reference, event.reference_kind, *block.hours); };
  for (int month = 0; month < month_count_; ++month) WriteCell("RE", month, text(event.references[month]));
  const double total = SumOf(event.references);
  // For other events the cells are cleared, since the event before may have left a total in them.
  WriteCell("RE", month_count_, event.sums_references ? text(total) : "");
  WriteCell("RE", month_count_ + 1, event.sums_references ? text(total / block.average_months) : "");
  report_.RepPrintSection(kReferenceLine);
}

void RecordSheet::PrintTypeTotal(std::string_view type_name, const MonthAmounts& totals, const Block& block) {
  report_.SetValues("pCabecalho", Format("Total de %s", type_name));
  WriteWithTotal("T", totals, EventAverageMonths(block));
  report_.RepPrintSection(kTotalsLine);
  // When the blank line does not fit, a rule is noted as the last section, which keeps
  // SeparateCards from printing another under the next page's headings.
  if (report_.EngineCanPrintSection(kBlankLine)) {
    report_.RepPrintSection(kBlankLine);
  } else {
    last_section_ = kRule;  // The next page's header ends with one.
  }
}

// With kCaptionOnly the column has its heading but no figures.
std::optional<int> RecordSheet::EventAverageMonths(const Block& block) const {
  if (options_.averages != Averages::kAll && options_.averages != Averages::kEventsOnly) return std::nullopt;
  return block.average_months;
}

void RecordSheet::WriteMonths(const char* prefix, const MonthAmounts& amounts) {
  for (int month = 0; month < month_count_; ++month) WriteCell(prefix, month, AmountText(amounts[month]));
}

// Cells count from 0, unlike the captions: 100, 200 and 300 over 3 months go to V0 to V2, the
// total 600 to V3 and the average 200 to V4. Without a divisor the average is written blank,
// because with kEventsOnly a type total leaves one in the T cell that the group total prints next.
void RecordSheet::WriteWithTotal(const char* prefix, const MonthAmounts& amounts, std::optional<int> average_months) {
  WriteMonths(prefix, amounts);
  const double total = SumOf(amounts);
  WriteCell(prefix, month_count_, AmountText(total));
  WriteCell(prefix, month_count_ + 1, average_months ? AmountText(total / *average_months) : "");
}

void RecordSheet::WriteCell(const char* prefix, int column, std::string_view text) {
  report_.SetValues(prefix + IntToStr(column), text);
}

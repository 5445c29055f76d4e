// The body of a sheet. It is counted in cells: one to a line, or two in two columns, earnings on the left.
#include "host/baselib/sql.h"
#include "host/corelib/selection.h"
#include "host/rtl/numbers.h"
#include "reports/payslips/sheet/printer.h"

namespace payslip {
namespace {

const Line kBlankCell;

constexpr char kProfitSharingRateSql[] = R"(
  select FIR.Aliquota from FaixaIRRF FIR
  where FIR.DataInicial = (select max(F.DataInicial) from FaixaIRRF F where F.DataInicial <= :pData)
    and FIR.TipoAliquota = 2 and :pBaseIrrfLu >= FIR.LimiteDe and :pBaseIrrfLu <= FIR.LimiteAte)";

// Changes the size of a section's captions for a scope.
class FontChange {
 public:
  FontChange(TkevSection& section, int points) : section_(section), points_(points) { section_.font_size += points_; }
  FontChange(const FontChange&) = delete;
  ~FontChange() { section_.font_size -= points_; }

 private:
  TkevSection& section_;
  int points_;
};

// The hourly value is the one in the teacher's contract, in reais whatever the currency.
std::string HourValueText(const LessonType& type, bool named) {
  if (type.hour_value <= 0) return "";
  return "Valor Hora " + (named ? type.description : "") + ": " + FormatAmount(type.hour_value);
}

}  // namespace

void SheetPrinter::PrintGroup(const LineGroup& group) {
  lesson_heading_due_ = group.heading != lesson_type_;
  lesson_type_ = group.heading;
  if (!options_.two_columns) {
    for (const Line& line : group.lines) {
      StartLine();
      PrintCell(line);
    }
    return;
  }
  std::vector<const Line*> earnings;
  std::vector<const Line*> deductions;
  for (const Line& line : group.lines) (line.side == Side::kEarnings ? earnings : deductions).push_back(&line);
  for (std::size_t i = 0; i < earnings.size() || i < deductions.size(); ++i) {
    StartLine();
    PrintCell(i < earnings.size() ? *earnings[i] : kBlankCell);
    PrintCell(i < deductions.size() ? *deductions[i] : kBlankCell);
  }
}

// A new sheet always takes one line after its headings, however few lines a sheet has.
void SheetPrinter::StartLine() {
  MakeRoom();
  if (!lesson_heading_due_) return;
  PrintLessonHeading();
  MakeRoom();
}

void SheetPrinter::PrintCell(const Line& line) {
  if (options_.two_columns) {
    Set("R0", line.code);
    Set("R1", line.description);
    Set("R2", line.reference);
    Set("R3", line.amount);
  } else {
    const bool earning = line.side == Side::kEarnings;
    Set("R0", line.reference);
    Set("R1", earning ? line.amount : kBlankCell.amount);
    Set("R2", earning ? kBlankCell.amount : line.amount);
    Set("R3", line.code);
    Set("R4", line.description);
  }
  constexpr int kFormulaPoints = 6;
  std::optional<FontChange> font;
  if (line.is_formula) font.emplace(report_.Report().GetSections(kLineSection), kFormulaPoints);
  report_.RepPrintSection(kLineSection);
  ++cells_used_;
}

// A text that has a line to itself; in two columns it stands on that side.
void SheetPrinter::PrintWideLine(const std::string& text, Side side) {
  if (options_.two_columns && side == Side::kDeductions) PrintCell(kBlankCell);
  PrintCell({.description = text});
  if (options_.two_columns && side == Side::kEarnings) PrintCell(kBlankCell);
}

std::string SheetPrinter::WeeklyIndexText(const LessonType& type) const {
  return options_.shows_weekly_index && type.weeks > 0 ? "Indice Semanal + DSR : " + FormatAmount(type.weeks) : "";
}

// The index follows the text where the line is wide enough, and has a line of its own elsewhere.
std::vector<std::string> SheetPrinter::WithWeeklyIndex(std::string text, const LessonType& type) const {
  if (!options_.two_columns && !options_.one_per_page) return {text + " - " + WeeklyIndexText(type)};
  if (options_.shows_weekly_index) return {text, WeeklyIndexText(type)};
  return {text};
}

void SheetPrinter::PrintLessonHeading() {
  lesson_heading_due_ = false;
  if (!lesson_type_) return;
  const std::string heading = lesson_type_->description + TemDados(" (", HourValueText(*lesson_type_, false), ")");
  for (const std::string& text : WithWeeklyIndex(heading, *lesson_type_)) PrintWideLine(text);
}

void SheetPrinter::PrintServiceTaker() {
  if (payslip_->service_taker.empty()) return;
  const Line line{.description = payslip_->service_taker};
  PrintCell(line);
  if (options_.two_columns) PrintCell(line);
}

void SheetPrinter::PrintBaseSalaries() {
  if (payslip_->lesson_types.empty()) return;
  std::vector<std::string> block{"Salário Base Professor"};
  for (const LessonType& type : payslip_->lesson_types) {
    std::ranges::move(WithWeeklyIndex(HourValueText(type, true), type), std::back_inserter(block));
  }
  MakeRoom();
  // In two columns the block ends at the foot of the sheet, under the deductions.
  while (options_.two_columns && cells_used_ + 2 * std::ssize(block) < cells_per_sheet_) PrintCell(kBlankCell);
  for (const std::string& text : block) {
    MakeRoom();
    PrintWideLine(text, Side::kDeductions);
  }
}

void SheetPrinter::FillSheet() {
  if (!options_.two_columns) Set("R0", " ");
  while (!IsFull()) {
    if (payslip_->has_profit_sharing && cells_used_ + 2 == cells_per_sheet_) return PrintProfitSharingTax();
    if (options_.two_columns) {
      PrintCell(kBlankCell);
    } else {
      report_.RepPrintSection(kBlankSection);
      ++cells_used_;
    }
  }
}

// Profit sharing is taxed apart, by brackets of its own, so its base is not among those of the footer.
void SheetPrinter::PrintProfitSharingTax() {
  const double base = payslip_->totals.profit_sharing_base;
  const double percent = ExecutarSQL(kProfitSharingRateSql, {payslip_->last_day, base})["Aliquota"].AsFloat();
  PrintCell(
      {.description = "Base IRRF Lucro: " + FormatAmount(base / rate_) + "   Alíquota: " + FormatAmount(percent)});
  report_.RepPrintSection(kBlankSection);
}

}  // namespace payslip

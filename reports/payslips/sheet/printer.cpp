// The frame of a sheet: its header, its footer and its place on the page.
#include "reports/payslips/sheet/printer.h"

#include "host/payrollbaselib/company_name.h"
#include "host/payrollbaselib/contract_codes.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "reports/payslips/sheet/lines.h"

namespace payslip {
namespace {

constexpr char kContinues[] = "Continua...";
constexpr char kContinuesNote[] = "                            Continua...";
constexpr int kLargerSheetThanAnyPage = 1000;

// Directors are known to the INSS by a number of their own.
bool HasInssNumber(const TDataSet& row) { return IsDirector(row["TipoContr"].AsString()); }

}  // namespace

// The count is widened to 64 bits before it is doubled, so a huge pMaxEvent cannot overflow: 15
// lines in two columns make 30 cells. The report and the options are held by reference and must
// outlive the printer.
SheetPrinter::SheetPrinter(TkolBaseDll& report, const Options& options, SheetRules rules, double rate)
    : report_(report),
      params_(report.Params()),
      row_(report.DataSet()),
      options_(options),
      rules_(std::move(rules)),
      rate_(rate),
      cells_per_sheet_(std::int64_t{options.lines_per_sheet} * (options.two_columns ? 2 : 1)) {}

void SheetPrinter::WriteAhead(const Payslip& payslip) {
  payslip_ = &payslip;
  WriteTotals();
  WriteBases();
}

void SheetPrinter::Print(const Payslip& payslip) {
  payslip_ = &payslip;
  // Only the state of this payslip starts again. The counts of opened and closed sheets run on
  // through the whole run, since two payslips may share a page.
  sheet_number_ = 0;
  lesson_type_ = nullptr;
  for (const LineGroup& group : payslip.groups) PrintGroup(group);
  // A payslip without lines still gets one sheet, with its totals.
  if (sheet_number_ == 0) OpenSheet();
  if (options_.teacher == TeacherDetail::kBaseSalary) PrintBaseSalaries();
  // The salaries above take cells of the sheet, so the blank lines come after them and bring the
  // footer to its usual place.
  FillSheet();
  CloseLastSheet();
}

// A sheet opens only when something is about to print on it: 15 lines on sheets of 15 need one
// sheet, and the 16th line opens the second.
void SheetPrinter::MakeRoom() {
  if (sheet_number_ == 0 || IsFull()) OpenSheet();
}

void SheetPrinter::OpenSheet() {
  // The sheet before this one gets its footer first. The first sheet of a payslip has none to
  // close.
  if (sheet_number_++ > 0) CloseContinuedSheet();
  if (rules_.before_sheet) rules_.before_sheet(*payslip_);
  // With 2 or 4 sheets already opened, the third or the fifth begins a new page.
  const bool page_has_two = rules_.pairing == SheetRules::kByHeader && sheets_opened_ > 0 && sheets_opened_ % 2 == 0;
  if (page_has_two || !SheetFits()) report_.SetCSLIsPageEnd();
  ++sheets_opened_;

  PrintHeader();
  // The count restarts before the headings, because they use up cells too. They print without a
  // test for room, so a sheet with fewer lines than headings does not open another one without
  // end.
  cells_used_ = 0;
  PrintLessonHeading();
  PrintServiceTaker();
}

// A sheet is cut off and signed, so it must not be split between two pages. The footer is measured with the message in
// both of its places and with all its optional lines, which leaves room for the notes section. That one prints without
// a test of its own, which would count its empty lines and send it to the next employee's page.
bool SheetPrinter::SheetFits() {
  Set("R6", options_.message);
  const int lines = std::clamp(options_.lines_per_sheet, 0, kLargerSheetThanAnyPage);
  return report_.EngineCanPrintSection(
      {{kEmployerSection}, {kEmployeeSection}, {kBlankSection, lines}, {kTotalsSection}, {kBasesSection}});
}

void SheetPrinter::PrintHeader() {
  // Parameters keep their value from one payslip to the next, so the field is emptied for anyone
  // who is not a director.
  Set("pNumeroInscrInss", HasInssNumber(row_) ? "Nº Inscrição INSS: " + row_["NumeroInscrINSS"].AsString() : "");
  Set("R0", PreencherEsquerda(IntToStr(sheet_number_), 2, '0'));
  if (StrToInt(params_.GetValues("pCab")) == 1) WriteEmployer();
  for (const int section : rules_.header_sections) report_.RepPrintSection(section);
}

void SheetPrinter::WriteEmployer() {
  constexpr int kPreprinted = 2;
  if (StrToInt(params_.GetValues("pListarCab")) == kPreprinted) {
    for (const char* field : {"R21", "R22", "R23", "R24", "R25", "R26", "R27"}) Set(field, "");
    return;
  }
  const int company = row_["CodigoEmpresa"].AsInteger();
  // The name is asked for again only when the company changes or none is held yet.
  if (company_name_.second.empty() || company_name_.first != company)
    company_name_ = {company, NomeEmpresa(company, true)};
  Set("R21", company_name_.second);
  Set("R22", row_["NomeEstab"].AsString());
  Set("R23", row_["NomeMunic"].AsString());
  Set("R24", row_["SiglaEstado"].AsString());
  constexpr const char* kRegistrations[] = {"CPF ", "CNPJ ", "CEI "};
  // TipoInscr counts from 1, so 2 gives "CNPJ ". The range test keeps the index inside the array.
  if (const int kind = row_["TipoInscr"].AsInteger(); kind >= 1 && kind <= 3) Set("R25", kRegistrations[kind - 1]);
  Set("R26", row_["InscrFederal"].AsString());
  Set("R27", row_["Compet"].AsString());
}

void SheetPrinter::CloseContinuedSheet() {
  // This runs first for the sake of R11 to R15, which keep the figures; the next loop then blanks
  // the fields of the footer itself.
  WriteBases();
  for (const char* field : {"R0", "R1", "R2", "R3", "R5", "R6", "R7"}) Set(field, " ");
  Set("R4", kContinuesNote);
  if (params_.ParamUnCheck("RLiq")) Set("RLiq", " ");
  report_.RepPrintSection(kTotalsSection);
  if (options_.separate_notes) report_.Report().EnginePrintSection(kNotesSection);

  // The bases section reads R4 as well, so the note must go before that section prints.
  Set("R4", " ");
  Set("R6", MessageGoesUnderBases() ? options_.message : "");
  for (const char* field : {"R100", "R101", "R103"}) Set(field, "");
  Set("R102", kContinues);
  Set("R104", payslip_->bank);
  report_.RepPrintSection(kBasesSection);
  CountClosedSheet();
  if (rules_.after_sheet) rules_.after_sheet(*payslip_);
}

void SheetPrinter::CloseLastSheet() {
  // A continued sheet empties R100 to R103, so they are written again before the lines below copy
  // them.
  WriteTotals();
  Set("R0", params_.GetValues("R100"));
  Set("R1", params_.GetValues("R101"));
  Set(params_.ParamUnCheck("RLiq") ? "RLiq" : "R2", params_.GetValues("R102"));
  WriteNotes(!options_.separate_notes);
  report_.RepPrintSection(kTotalsSection);

  Set("R0", payslip_->salary);
  // The totals section and the bases section share R1 to R5, so each set is written just before
  // its own section prints.
  WriteBases();
  Set("R6", MessageGoesUnderBases() ? options_.message : "");
  // No cell is used only when the sheet has room for no line and nothing was printed on it.
  if (cells_used_ > 0) report_.RepPrintSection(kBasesSection);
  if (options_.separate_notes) {
    // WriteBases has just overwritten R3 to R5, so the notes have to be written once more.
    WriteNotes(true);
    report_.Report().EnginePrintSection(kNotesSection);
  }
  Set("R0", " ");

  CountClosedSheet();
  const bool pair_is_complete = params_.GetValues("pRelat") == "1" && sheets_closed_ % 2 == 0;
  // With kByFooter the page ends after each second closed sheet of the run if pRelat is "1";
  // otherwise one_per_page decides.
  report_.RepEndOfPage(rules_.pairing == SheetRules::kByFooter ? pair_is_complete : options_.one_per_page);
  if (rules_.after_sheet) rules_.after_sheet(*payslip_);
}

void SheetPrinter::CountClosedSheet() {
  // The increment must stay first in the condition, or sheets would go uncounted when pRelat is
  // not "1". The cut mark follows odd sheets, which puts it between the two of a pair.
  if (++sheets_closed_ % 2 == 1 && params_.GetValues("pRelat") == "1") report_.RepPrintSection(kCutSection);
}

void SheetPrinter::WriteTotals() {
  // Each figure goes to two fields, because R16 to R19 keep their value when a continued sheet
  // empties the others.
  const auto write = [this](const char* field, const char* for_header, double reais) {
    const std::string text = Money(reais, rate_);
    Set(field, text);
    Set(for_header, text);
  };
  write("R100", "R17", payslip_->totals.earnings);
  write("R101", "R18", payslip_->totals.deductions);
  write("R102", "R16", payslip_->totals.net);
  write("R103", "R19", row_["ValorSal"].AsFloat());
  Set("R104", payslip_->bank);
}

// R11 to R15 repeat R1 to R5, which a continued sheet blanks.
void SheetPrinter::WriteBases() {
  const auto write = [this](const char* field, const char* repeated, const std::string& text) {
    Set(field, text);
    Set(repeated, text);
  };
  const Totals& totals = payslip_->totals;
  write("R1", "R11", Money(totals.inss_base + totals.inss_base_13th, rate_));
  write("R2", "R12", Money(totals.fgts_base + totals.fgts_base_13th, rate_));
  write("R3", "R13", Money(payslip_->fgts, rate_));
  write("R4", "R14", Money(totals.irrf_base + totals.irrf_base_13th, rate_));
  // The tax rate is a percentage, so it is not converted to the currency as the amounts are.
  write("R5", "R15", FormatAmount(totals.IncomeTaxRate()));
  Set("R7", PreencherEsquerda(IntToStr(totals.dependants), 2, '0'));
}

// The message takes the place of the fourth line.
void SheetPrinter::WriteNotes(bool shown) {
  const auto& lines = payslip_->notes.Lines();
  Set("R3", shown ? lines[0] : " ");
  Set("R4", shown ? lines[1] : " ");
  Set("R5", shown ? lines[2] : " ");
  Set("R6", MessageGoesUnderBases() ? "" : options_.message);
}

// The message has one place, under the bases or with the notes; the section that does not show it
// gets an empty R6.
bool SheetPrinter::MessageGoesUnderBases() const { return StrToInt(params_.GetValues("pQual")) == 1; }

}  // namespace payslip

// A compact listing of payslips: each employee's first earnings and deductions side by side, and the totals.
#include "host/payrollbaselib/event_codes.h"
#include "host/payrollbaselib/event_reference.h"
#include "reports/common/level_walk.h"

namespace {

constexpr int kEmployee = 8;
constexpr int kCaption = 9;
constexpr int kLinesPerColumn = 5;
constexpr int kOrderByName = 1;

// LevelWalk drives the listing: ImprimirInterno gives it the levels and the row order, and it
// calls back the Print methods for groups and rows. Each employee row runs three queries, one for
// each column and one for the totals, and their results go into fields by name before the section
// is printed.
class TrptPayslipListing final : public TkolBaseDll, LevelWalk<> {
 public:
  using TkolBaseDll::TkolBaseDll;

  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    if (DataSet().IsEmpty()) return;
    SetValues("pRepTitulo", "Folha de Pagamento - " + Params().Editor("pCodigoPerCalculo").GetDisplayText());
    const BreakOptions breaks = ReadBreakOptions(Params());
    const Levels levels = OrganisationLevels(DataSet(), breaks);
    const bool by_name = RepOption("poStep_1", 0) == kOrderByName;
    // Period and company lead, then the levels of the breaks, then the employee, so that the rows
    // of a group lie together.
    const RowOrder order = RowOrder{"CodigoPerCalculo", "CodigoEmpresa"} + OrderOf(levels) + EmployeeOrder(by_name);

    references_.emplace();
    // Cleared for each print, so that its own first row chooses the company and none is carried
    // over from an earlier print.
    first_company_.reset();
    Walk(Report(), DataSet(),
         {.levels = levels, .order = order, .page_level = breaks.page_level, .company_header = CompanyHeader::kNever});
  }

 private:
  void PrintHeader(const Group& group) override {
    SetValues("pCabecalho", group.HeaderLine());
    RepPrintSectionWithRetry(kCaption);
  }

  // A group closes with the caption that opened it.
  void PrintTotal(const Group& group, const NoTotals& /*totals*/) override {
    // Company groups get no closing caption, in line with the company header that Walk is told
    // never to print.
    if (group.level.kind != LevelKind::kCompany) PrintHeader(group);
  }

  bool ReportProgress(TkolReport& report, int next_row, int row_count) override {
    return report.CSLShowProgress(next_row - 1, row_count);
  }

  void PrintRow() override {
    const TDataSet& row = DataSet();
    if (!first_company_) first_company_ = row["CodigoEmpresa"].AsInteger();
    const VariantArray payslip{row["CodigoEmpresa"], row["CodigoFuncContr"], row["CodigoPerCalculo"]};
    CarregarSQL(earnings_, "CalculoEvento09", payslip);
    CarregarSQL(deductions_, "CalculoEvento10", payslip);
    CarregarSQL(totals_, "CalculoEvento11", payslip);
    WriteColumn(earnings_, "P");
    WriteColumn(deductions_, "D");
    WriteTotals();
    RepPrintSectionWithRetry(kEmployee);
  }

  // The fields are named by content, column and line: "VD2" is the value of the second deduction.
  void WriteColumn(TDataSet& events, const std::string& column) {
    // Of seven earnings the last two are not printed; the totals are read separately and do not
    // depend on these lines.
    for (int line = 1; line <= kLinesPerColumn; ++line, events.Next()) {
      const std::string place = column + IntToStr(line);
      if (events.Eof()) {
        for (const char* content : {"C", "E", "R", "V"}) SetValues(content + place, "");
        continue;
      }
      const int code = events["CodigoEvento"].AsInteger();
      SetValues("C" + place, code);
      SetValues("E" + place, events["DescrEvento"].AsString());
      SetValues("R" + place, references_->GetReferEventEx(*first_company_, code, events["ReferEvento"].AsFloat()));
      SetValues("V" + place, FormatAmount(events["ValorEvento"].AsFloat()));
    }
  }

  void WriteTotals() {
    // A code without a row reads as 0 from the map, so a payslip without advantages shows its
    // earnings total alone.
    std::map<int, double> total;
    for (auto& row : totals_.Rows()) total[row["CodigoEvento"].AsInteger()] = row["ValorEvento"].AsFloat();
    SetValues("pTotalProventos", FormatAmount(total[kTotalEarningsEvent] + total[kTotalAdvantagesEvent]));
    SetValues("pTotalDescontos", FormatAmount(total[kTotalDeductionsEvent]));
    SetValues("pTotalLiquido", FormatAmount(total[kNetPayEvent]));
  }

  std::optional<TpyxOMascEvento> references_;
  std::optional<int> first_company_;  // Hours are written its way throughout the listing.
  TDataSet earnings_;
  TDataSet deductions_;
  TDataSet totals_;
};

}  // namespace

REGISTER_REPORT(TrptPayslipListing)

/*
 * Walks the dataset and prints one statement for each row: a header, a line for each movement that
 * GerarFGTS returns, and a footer. PrintAccount raises a flag between header and footer, and the
 * page hook installed by ImprimirInterno reads it to head the pages on which a statement goes on.
 * JAM credits with a zero rate are gathered along the way and reported as messages once the walk
 * is over. An empty dataset ends the run with no output.
 */
#include <set>
#include <string>

#include "host/host.h"
#include "host/payrollbaselib/fgts_account.h"
#include "reports/income-tax-and-fgts/fgts/fgts_choice.h"

namespace {

constexpr int kEmployeeHeader = 8;
constexpr int kMovement = 9;
constexpr int kEmployeeFooter = 10;
constexpr int kContinued = 11;

constexpr int kPagePerEmployee = 1;  // pQuebra

constexpr char kAmountPattern[] = "###,###,##0.00";

std::string Description(const TFGTSMovimento& movement) {
  switch (movement.Tipo) {
    case u'S': return "Saldo Inicial";
    case u'D': return "Depósito";
    case u'J': return "Crédito de JAM " + FloatToStr(movement.TaxaJAM);
    case u'Q': return "Saque";
    default: return "";
  }
}

// "06" and 30 blanks, then "03/2024": the currency and the competence of a JAM credit without a rate.
std::string MissingRateLine(const TFGTSMovimento& movement) {
  return FormatFloat("00", movement.TipoMoeda) + std::string(30, ' ') + FormatFloat("00", MonthOf(movement.Data)) +
         "/" + FormatFloat("0000", YearOf(movement.Data));
}

// Prints each employee's FGTS account statement.
class TrptEmployeeFgtsStatement final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.4.0]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    rows.First();
    if (rows.IsEmpty()) return;
    const int page_break = StrToInt(RepParam("pQuebra"));
    const int collected = CollectedChoice(RepParam("pConsidRecolhido"));
    const int count = rows.RecordCount();
    // A statement that runs onto another page names its employee and its columns again there.
    const THook continued = Report().OnAfterSection.Hook([this](int section) {
      if (section == kPageHeaderSection && in_account_) RepPrintSection(kContinued);
    });
    int done = 0;
    while (!rows.Eof()) {
      PrintAccount(rows, collected);
      // Both codes must be read before Next, which makes another row current; the page-break test
      // below compares them with that row.
      const int company = rows["CodigoEmpresa"].AsInteger();
      const int contract = rows["CodigoFuncContr"].AsInteger();
      rows.Next();
      // A true result leaves the loop but not the method, so the missing rates gathered so far are
      // still listed.
      if (RepShowProgress(++done, count)) break;
      // Leaves before the comparison, which needs a current row; the last statement therefore
      // forces no page end.
      if (rows.Eof()) break;
      // Contract 15 of company 1 followed by contract 15 of company 2 counts as a change, while
      // successive rows with the same pair do not part pages.
      if ((rows["CodigoEmpresa"].AsInteger() != company || rows["CodigoFuncContr"].AsInteger() != contract) &&
          page_break == kPagePerEmployee) {
        SetCSLIsPageEnd(true);
      }
    }
    ListMissingRates();
  }

 private:
  void PrintAccount(const TDataSet& row, int collected) {
    RepPrintSectionWithRetry(kEmployeeHeader);
    // Raised after the header has printed, so a header that itself opens a page is not preceded by
    // the continued section.
    in_account_ = true;
    const TDateTime issued = StrToDateTime(RepParam("pDataEmissao"));
    for (const TFGTSMovimento& movement :
         account_.GerarFGTS(row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger(), collected,
                            row["DataAdm"].AsDateTime(), row["DataOpcaoFGTS"].AsDateTime(), issued)) {
      SetValues("R1", DateToStr(movement.Data));
      SetValues("R2", Description(movement));
      SetValues("R3", FormatFloat(kAmountPattern, movement.Valor));
      SetValues("R4", FormatFloat(kAmountPattern, movement.Saldo));
      RepPrintSectionWithRetry(kMovement);
      // The set orders its lines as text, month before year: for one currency, 01/2024 is listed
      // ahead of 12/2023.
      if (movement.Tipo == u'J' && movement.TaxaJAM == 0) missing_rates_.insert(MissingRateLine(movement));
    }
    // Lowered before the footer, so a footer that moves to a new page does not bring the continued
    // section with it.
    in_account_ = false;
    RepPrintSectionWithRetry(kEmployeeFooter);
  }

  // The JAM credits without a rate, once for each currency and competence, in order.
  void ListMissingRates() const {
    if (missing_rates_.empty()) return;
    MsgMensagem(TMsgKind::kNote, "Tipo Moeda               Competência");
    for (const std::string& line : missing_rates_) MsgMensagem(TMsgKind::kError, line);
  }

  TpyxOFGTSFunc account_;
  std::set<std::string> missing_rates_;
  bool in_account_ = false;  // Between an employee's header and footer.
};

}  // namespace

REGISTER_REPORT(TrptEmployeeFgtsStatement)

/*
 * Adds up the dataset's rows in one pass and prints a line per month, a total per establishment
 * and a total per company, with monthly deposits and the 13th salary kept apart. Each amount goes
 * into three accumulators at once, and each accumulator is cleared when its own level has been
 * written. The loop saves the current row's keys, moves on, and compares them with the next row to
 * decide which levels end, innermost first. The rows must therefore arrive grouped by company,
 * establishment and month.
 */
#include "reports/income-tax-and-fgts/fgts/collection_totals.h"

namespace {

constexpr int kBranchHeader = 8;
constexpr int kLine = 9;
constexpr int kBranchTotal = 10;
constexpr int kCompanyTotal = 11;
constexpr int kBranchContinued = 12;

// "N" when nothing of a line's kind is left to collect, to the cent; "-" otherwise.
std::string PartialMark(double balance) { return RoundValor(balance, 2) == 0 ? "N" : "-"; }

// Lists the FGTS due and collected by company, establishment and month.
class TrptFgtsCollectionSummary final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void DepoisConfigurar() override { AvisosArredondamento(Params()); }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    const int count = rows.RecordCount();
    int done = 0;
    // Company and branch start at 0, so the first row differs from them and opens a heading as
    // long as its two codes are not both 0.
    int company = 0;
    int branch = 0;
    TDateTime month;
    CollectionTotals line;
    CollectionTotals branch_totals;
    CollectionTotals company_totals;
    double balance = 0;
    double balance_13 = 0;
    // A page that begins within an establishment names it again.
    const THook continued = Report().OnAfterSection.Hook([this](int section) {
      if (section == kPageHeaderSection && branch_open_) RepPrintSection(kBranchContinued);
    });
    rows.First();
    while (!rows.Eof()) {
      if (rows["CodigoEstab"].AsInteger() != branch || rows["CodigoEmpresa"].AsInteger() != company) {
        RepPrintSection(kBranchHeader);
        SetValues("pEmpresa", rows["CodigoEmpresa"].AsString() + " - " + rows["NomeEmpresa"].AsString());
        SetValues("pFilial", rows["CodigoEstab"].AsString() + " - " + rows["NomeEstab"].AsString());
        // Set after the heading has printed, so a page opened by the heading itself does not name
        // the establishment as continued.
        branch_open_ = true;
      }
      const double amount = DueOf(rows);
      const bool credited = IsCredited(rows);
      if (IsMonthlyDeposit(rows["TipoFGTS"].AsInteger())) {
        for (CollectionTotals* totals : {&line, &branch_totals, &company_totals}) totals->monthly.Add(amount, credited);
        // Recomputed from the month's line and only for the kind just added; the other kind's
        // balance keeps its earlier value.
        balance = line.monthly.due - line.monthly.collected;
      } else {
        for (CollectionTotals* totals : {&line, &branch_totals, &company_totals})
          totals->thirteenth.Add(amount, credited);
        balance_13 = line.thirteenth.due - line.thirteenth.collected;
      }
      company = rows["CodigoEmpresa"].AsInteger();
      branch = rows["CodigoEstab"].AsInteger();
      month = rows["DataLctoCtr"].AsDateTime();
      // Cuts the day off a date written as dd/mm/yyyy: "01/03/2024" from position 3 gives
      // "03/2024". The length of 10 exceeds what is left, so substr stops at the end of the text.
      RepParam("pDataLctoCtr", DateToStr(month).substr(3, 10));
      const double percent = PercentCollected(company_totals);
      const double percent_13 = Dividir(branch_totals.thirteenth.collected * 100, branch_totals.thirteenth.due);

      rows.Next();
      // A true result leaves the method at once, so the open line and the totals gathered so far
      // are not printed.
      if (RepShowProgress(++done, count)) return;
      // Tested first in the conditions below, so that no field is read once the rows have run out.
      const bool ended = rows.Eof();
      const bool same_branch =
          !ended && rows["CodigoEmpresa"].AsInteger() == company && rows["CodigoEstab"].AsInteger() == branch;
      if (!same_branch || rows["DataLctoCtr"].AsDateTime() != month) {
        WriteLine(line, balance, balance_13, percent, percent_13);
        RepPrintSection(kLine);
        line = CollectionTotals{};
      }
      if (!same_branch) {
        WriteCollectionTotals(
            *this, {"pTotalDep", "pTotalRec", "pTotalSal", "pTotalDep13", "pTotalRec13", "pTotalSal13"}, branch_totals);
        branch_totals = CollectionTotals{};
        // Balances are carried from line to line within an establishment; without this reset the
        // next one could show the balance of its predecessor.
        balance = balance_13 = 0;
        RepPrintSection(kBranchTotal);
        // Cleared after the total, so a total pushed to a new page still stands under the
        // establishment's name, yet before the company's page end, so the next page does not
        // repeat a closed one.
        branch_open_ = false;
      }
      if (ended || rows["CodigoEmpresa"].AsInteger() != company) {
        WriteCollectionTotals(
            *this, {"pTotalGDep", "pTotalGRec", "pTotalGSaldo", "pTotalGDep13", "pTotalGRec13", "pTotalGSaldo13"},
            company_totals);
        company_totals = CollectionTotals{};
        RepPrintSection(kCompanyTotal);
        RepEndOfPage(true);
      }
    }
  }

 private:
  // The detail line: a kind absent from it shows the branch's last balance of that kind.
  void WriteLine(const CollectionTotals& line, double balance, double balance_13, double percent,
                 double percent_13) const {
    RepParam("pDevido", FgtsAmount(line.monthly.due));
    RepParam("pRecol", FgtsAmount(line.monthly.collected));
    RepParam("pSaldo", FgtsAmount(balance));
    RepParam("pDevido13", FgtsAmount(line.thirteenth.due));
    RepParam("pRecol13", FgtsAmount(line.thirteenth.collected));
    RepParam("pSaldo13", FgtsAmount(balance_13));
    RepParam("pPercent", nFormatStr(kFgtsPercentMask, percent));
    RepParam("pPercent13", nFormatStr(kFgtsPercent13Mask, percent_13));
    // The marks follow the carried balances. A balance of 0.004 rounds to 0.00 and gives "N",
    // while 0.01 gives "-"; a kind not yet seen in the establishment has balance 0 and also gives
    // "N".
    RepParam("pParcial", PartialMark(balance));
    RepParam("pParcial13", PartialMark(balance_13));
  }

  bool branch_open_ = false;  // Between an establishment's heading and its total.
};

}  // namespace

REGISTER_REPORT(TrptFgtsCollectionSummary)

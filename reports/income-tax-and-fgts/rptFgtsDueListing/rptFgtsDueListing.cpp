#include "host/host.h"
#include "host/payrollbaselib/masks.h"
#include "reports/income-tax-and-fgts/fgts/fgts_rows.h"

namespace {

constexpr int kBranchLine = 8;
constexpr int kClosing = 9;

constexpr int kPagePerBranch = 2;  // pQuebraPag

constexpr char kAmountMask[] = "TR(14,2);AR;ED;FSM,JD;MP(999.999.999.99Z,ZZ)";

// What a branch owes, while its rows are read.
struct BranchSums {
  double monthly_due = 0;
  double thirteenth_due = 0;
  double monthly_base = 0;
  double thirteenth_base = 0;
  double total = 0;
};

// Lists the FGTS due by each establishment: one line for each run of its rows.
class TrptFgtsDueListing final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    rows.First();
    const bool empty = rows.IsEmpty();
    const int count = rows.RecordCount();
    const int page_break = StrToIntDef(RepParam("pQuebraPag"), 1);
    BranchSums sums;
    int done = 0;
    bool lasting = !empty;
    while (lasting) {
      Add(rows, sums);
      const int company = rows["CodigoEmpresa"].AsInteger();
      const int branch = rows["CodigoEstab"].AsInteger();
      WriteSums(rows, sums);
      rows.Next();
      if (RepShowProgress(++done, count)) break;
      lasting = !rows.Eof();
      if (!lasting || rows["CodigoEstab"].AsInteger() != branch) {
        PrintBranch(rows, sums, /*moved=*/lasting, page_break == kPagePerBranch);
      } else if (rows["CodigoEmpresa"].AsInteger() != company) {
        PrintBranch(rows, sums, /*moved=*/true, /*closes_page=*/true);
      }
    }
    if (!empty) RepPrintSection(kClosing);
  }

 private:
  static void Add(const TDataSet& row, BranchSums& sums) {
    const double due = DueOf(row);
    const double base = row["BaseCalculo"].AsFloat();
    if (IsMonthlyDeposit(row["TipoFGTS"].AsInteger())) {
      sums.monthly_base += base;
      sums.monthly_due += due;
    } else {
      sums.thirteenth_base += base;
      sums.thirteenth_due += due;
    }
  }

  void WriteSums(const TDataSet& row, const BranchSums& sums) const {
    RepParam("pDataLctoCtr", row["DataLctoCtr"].AsString());
    RepParam("pNormDev", nFormatStr(kAmountMask, sums.monthly_due));
    RepParam("pNormDev13", nFormatStr(kAmountMask, sums.thirteenth_due));
    RepParam("pBaseNorm", nFormatStr(kAmountMask, sums.monthly_base));
    RepParam("pBase13", nFormatStr(kAmountMask, sums.thirteenth_base));
  }

  // Prints the line of the branch whose rows end here with its last row current, then starts the next branch's sums.
  // When the data has ended the dataset never left that row, so it is not moved back.
  void PrintBranch(TDataSet& rows, BranchSums& sums, bool moved, bool closes_page) const {
    if (moved) rows.Prior();
    sums.total += sums.monthly_due + sums.thirteenth_due;
    RepParam("pTotal", nFormatStr(kAmountMask, sums.total));
    RepPrintSection(kBranchLine);
    if (closes_page) {
      RepPrintSection(kClosing);
      RepEndOfPage(true);
    }
    if (moved) rows.Next();
    sums = BranchSums{};
  }
};

}  // namespace

REGISTER_REPORT(TrptFgtsDueListing)

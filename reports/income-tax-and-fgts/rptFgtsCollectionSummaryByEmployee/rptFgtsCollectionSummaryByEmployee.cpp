#include <vector>

#include "reports/income-tax-and-fgts/fgts/collection_totals.h"

namespace {

constexpr int kBranchHeader = 8;
constexpr int kLine = 9;
constexpr int kBranchTotal = 10;
constexpr int kCompanyTotal = 11;
constexpr int kEmployeeHeader = 12;
constexpr int kEmployeeTotal = 13;
constexpr int kGap = 14;
constexpr int kRule = 15;
constexpr int kBranchContinued = 16;
constexpr int kEmployeeContinued = 17;

// The employee's totals and the company's print in the same fields.
constexpr CollectionFields kEmployeeFields{"pTotalGDep",   "pTotalGRec",   "pTotalGSaldo",
                                           "pTotalGDep13", "pTotalGRec13", "pTotalGSaldo13"};

// pListar
constexpr int kCollected = 0;
constexpr int kNotCollected = 1;
constexpr int kAll = 2;

// The keys of a row, which the levels compare with the next listed row.
struct Keys {
  int company = 0;
  int branch = 0;
  int contract = 0;
  TDateTime month;

  static Keys Of(const TDataSet& row) {
    return {row["CodigoEmpresa"].AsInteger(), row["CodigoEstab"].AsInteger(), row["CodigoFuncContr"].AsInteger(),
            row["DataLctoCtr"].AsDateTime()};
  }
};

// Lists the FGTS due and collected by company, establishment, employee and month, as chosen in pListar: the rows
// collected, those not collected, or all.
class TrptFgtsCollectionSummary final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void DepoisConfigurar() override { AvisosArredondamento(Params()); }

  void ImprimirInterno() override {
    mode_ = ReadMode();
    TDataSet& rows = DataSet();
    if (rows.RecordCount() <= 0) return;
    const std::vector<int> listed = ListedRows(rows);
    if (listed.empty()) {
      if (mode_ == kCollected || mode_ == kNotCollected) PrintTotals(/*ended=*/true, Keys{});
      return;
    }
    // A page that begins within an establishment names it again, and the employee whose lines go on there.
    const THook continued = Report().OnAfterSection.Hook([this](int section) {
      if (section != kPageHeaderSection) return;
      if (branch_open_) RepPrintSection(kBranchContinued);
      if (employee_open_) RepPrintSection(kEmployeeContinued);
    });
    for (std::size_t i = 0; i < listed.size(); ++i) {
      rows.SetRecNo(listed[i]);
      ProcessRow(rows, i + 1 < listed.size() ? listed[i + 1] : 0);
    }
  }

 private:
  // pListar: absent, blank or no number lists all rows.
  int ReadMode() const {
    if (ParamUnCheck("pListar") == nullptr) return kAll;
    return StrToIntDef(RepParam("pListar"), kAll);
  }

  // The numbers of the rows that the mode lists, in order; none for an unknown mode.
  std::vector<int> ListedRows(TDataSet& rows) const {
    std::vector<int> listed;
    if (mode_ != kCollected && mode_ != kNotCollected && mode_ != kAll) return listed;
    for (auto& row : rows.Rows()) {
      if (mode_ == kAll || IsCredited(row) == (mode_ == kCollected)) listed.push_back(row.RecNo());
    }
    return listed;
  }

  // Adds the current row to its detail line and to the totals, then moves to the next listed row (`next`, 0 when
  // there is none) and prints what ends there.
  void ProcessRow(TDataSet& rows, int next) {
    const Keys keys = Keys::Of(rows);
    const bool new_branch = keys.branch != saved_.branch || keys.company != saved_.company;
    if (new_branch) {
      RepPrintSection(kBranchHeader);
      SetValues("pEmpresa", rows["CodigoEmpresa"].AsString() + " - " + rows["NomeEmpresa"].AsString());
      SetValues("pFilial", rows["CodigoEstab"].AsString() + " - " + rows["NomeEstab"].AsString());
      branch_open_ = true;
    }
    // The employee's totals closed with the establishment, so a contract moved to another one is named again.
    if (new_branch || keys.contract != saved_.contract) {
      RepPrintSection(kEmployeeHeader);
      SetValues("pCodigoFunc", rows["CodigoFuncContr"].AsString());
      SetValues("pNomeFunc", rows["NomeFunc"].AsString());
      employee_open_ = true;
    }
    Accumulate(rows);
    saved_ = keys;
    RepParam("pDataLctoCtr", DateToStr(keys.month).substr(3, 10));

    const bool ended = next == 0;
    if (!ended) rows.SetRecNo(next);
    const Keys coming = ended ? Keys{} : Keys::Of(rows);
    const bool line_open = !ended && coming.company == keys.company && coming.branch == keys.branch &&
                           coming.contract == keys.contract && coming.month == keys.month;
    if (!line_open) PrintLine();
    PrintTotals(ended, coming);
  }

  void Accumulate(const TDataSet& row) {
    const double amount = DueOf(row);
    const bool credited = IsCredited(row);
    if (IsMonthlyDeposit(row["TipoFGTS"].AsInteger())) {
      line_.monthly.Add(amount, credited);
      balance_ = line_.monthly.due - line_.monthly.collected;
      for (CollectionTotals* totals : {&employee_, &branch_, &company_}) totals->monthly.Add(amount, credited);
    } else {
      line_.thirteenth.Add(amount, credited);
      balance_13_ = line_.thirteenth.due - line_.thirteenth.collected;
      for (CollectionTotals* totals : {&employee_, &branch_, &company_}) totals->thirteenth.Add(amount, credited);
      percent_13_ = Dividir(employee_.thirteenth.collected * 100, employee_.thirteenth.due);
    }
  }

  // The detail line. A line of one kind only shows the employee's last balance of the other kind.
  void PrintLine() {
    RepParam("pDevido", FgtsAmount(line_.monthly.due));
    RepParam("pRecol", FgtsAmount(line_.monthly.collected));
    RepParam("pRecol13", FgtsAmount(line_.thirteenth.collected));
    RepParam("pSaldo", FgtsAmount(balance_));
    RepParam("pSaldo13", FgtsAmount(balance_13_));
    RepParam("pDevido13", FgtsAmount(line_.thirteenth.due));
    RepParam("pPercent13", nFormatStr(kFgtsPercent13Mask, percent_13_));
    RepPrintSection(kLine);
    line_ = CollectionTotals{};
  }

  // Closes the levels that end before `coming`, the next listed row, innermost first. An employee ends with its
  // company and establishment too, since equal contract codes of another company are another employee.
  void PrintTotals(bool ended, const Keys& coming) {
    const bool company_ends = ended || coming.company != saved_.company;
    const bool branch_ends = company_ends || coming.branch != saved_.branch;
    if (branch_ends || coming.contract != saved_.contract) {
      WriteCollectionTotals(*this, kEmployeeFields, employee_);
      employee_ = CollectionTotals{};
      balance_ = balance_13_ = percent_13_ = 0;
      RepPrintSection(kEmployeeTotal);
      employee_open_ = false;
    }
    if (branch_ends) {
      WriteCollectionTotals(*this, {"pTotalDep", "pTotalRec", "pTotalSal", "pTotalDep13", "pTotalRec13", "pTotalSal13"},
                            branch_);
      RepParam("pPercent", nFormatStr(kFgtsPercentMask, PercentCollected(company_)));
      branch_ = CollectionTotals{};
      RepPrintSection(kBranchTotal);
      branch_open_ = false;
      if (mode_ == kAll) RepPrintSection(kGap);
      RepPrintSection(kRule);
    }
    if (company_ends) {
      WriteCollectionTotals(*this, kEmployeeFields, company_);
      RepParam("pPercent", nFormatStr(kFgtsPercentMask, PercentCollected(company_)));
      company_ = CollectionTotals{};
      RepPrintSection(kCompanyTotal);
      // The page ends here: a gap that no longer fits would only open a page of its own.
      if (mode_ == kAll && EngineCanPrintSection(kGap)) RepPrintSection(kGap);
      RepEndOfPage(true);
    }
  }

  int mode_ = kAll;
  Keys saved_;
  CollectionTotals line_;
  CollectionTotals employee_;
  CollectionTotals branch_;
  CollectionTotals company_;
  double balance_ = 0;          // Of the month's pay of the last line; a line without it repeats it.
  double balance_13_ = 0;       // Likewise of the 13th salary.
  double percent_13_ = 0;       // Of the employee's 13th salary collected so far.
  bool branch_open_ = false;    // Between an establishment's heading and its total.
  bool employee_open_ = false;  // Between an employee's heading and their total.
};

}  // namespace

REGISTER_REPORT(TrptFgtsCollectionSummary)

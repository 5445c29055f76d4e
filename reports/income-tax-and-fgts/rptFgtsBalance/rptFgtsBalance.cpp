#include <algorithm>

#include "host/host.h"
#include "host/payrollbaselib/fgts_account.h"
#include "reports/common/level_walk.h"
#include "reports/income-tax-and-fgts/fgts/fgts_choice.h"

namespace {

constexpr int kGroupHeader = 8;
constexpr int kEmployee = 9;
constexpr int kGroupTotal = 10;

constexpr char kAmountPattern[] = "##,###,###,##0.00";

struct Totals {
  int employees = 0;
  double balance = 0;
};

// Lists each employee's FGTS balance on the issue date, totalled by company, establishment and unit.
class TrptFgtsBalance final : public TkolBaseDll, LevelWalk<Totals> {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.4.0]"; }

  void ImprimirInterno() override {
    if (DataSet().IsEmpty()) return;
    issued_ = StrToDateTime(RepParam("pDataEmissao"));
    collected_ = CollectedChoice(RepParam("pConsidRecolhido"));
    BreakOptions options = ReadBreakOptions(Params());
    options.depth = std::max(options.depth, kBreakByCompany);  // The company is always totalled.
    WalkPlan plan{.levels = OrganisationLevels(DataSet(), options), .page_level = options.page_level};
    plan.order = OrderOf(plan.levels) + CodeOrNameOrder(Params());
    // A page that begins among a group's employees names the groups again; the page header names the company.
    const THook headers = Report().OnAfterSection.Hook([this](int section) {
      if (section == kPageHeaderSection && in_row_) RepeatHeaders();
    });
    Walk(Report(), DataSet(), plan);
  }

 private:
  // A header that follows a break begins with a blank, as the total that precedes it does not.
  void PrintHeader(const Group& group) override {
    SetValues("R1", group.Indent() + (group.reopened ? " " : "") + group.level.caption + group.Title());
    RepPrintSectionWithRetry(kGroupHeader);
  }

  void PrintRow() override {
    const TDataSet& row = DataSet();
    const double balance = BalanceOn(row);
    for (Totals& totals : OpenTotals()) {
      ++totals.employees;
      totals.balance += balance;
    }
    row_text_ = FormatFloat(kAmountPattern, balance);
    SetValues("R1", row_text_);
    in_row_ = true;
    RepPrintSectionWithRetry(kEmployee);
    in_row_ = false;
  }

  // The headers of the groups below the company, marked as continued; the row that follows gets its balance back.
  void RepeatHeaders() {
    for (const Group& group : OpenGroups()) {
      if (group.number == 1) continue;
      SetValues("R1", group.HeaderLine() + " (continuação)");
      RepPrintSectionWithRetry(kGroupHeader);
    }
    SetValues("R1", row_text_);
  }

  void PrintTotal(const Group& group, const Totals& totals) override {
    SetValues("R1", group.TotalLine());
    SetValues("R2", "Qtd. Func: " + IntToStr(totals.employees));
    SetValues("R3", FormatFloat(kAmountPattern, totals.balance));
    RepPrintSectionWithRetry(kGroupTotal);
  }

  // The balance after the last movement of the account dated on or before the issue date; 0 without one.
  double BalanceOn(const TDataSet& row) {
    double balance = 0;
    for (const TFGTSMovimento& movement :
         account_.GerarFGTS(row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger(), collected_,
                            row["DataAdm"].AsDateTime(), row["DataOpcaoFGTS"].AsDateTime(), issued_)) {
      if (movement.Data > issued_) break;
      balance = movement.Saldo;
    }
    return balance;
  }

  TpyxOFGTSFunc account_;
  TDateTime issued_;
  int collected_ = kFGTSTodos;
  bool in_row_ = false;   // While an employee's line prints.
  std::string row_text_;  // Its balance, as written.
};

}  // namespace

REGISTER_REPORT(TrptFgtsBalance)

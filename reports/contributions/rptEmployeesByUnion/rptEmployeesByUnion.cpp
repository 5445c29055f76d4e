// The employees of each union, grouped by company and, as chosen, by establishment and unit, each group closed with
// its number of employees.
#include <algorithm>

#include "host/rtl/numbers.h"
#include "reports/contributions/org-break/contribution_breaks.h"

namespace {

constexpr int kEmployee = 8;
constexpr int kGroupLine = 9;
constexpr int kAfterGroup = 10;

// The levels indent from the establishment's on.
constexpr int kFirstIndented = 2;

constexpr int kHighestChoice = 6;
constexpr int kFirstWithUnion = 4;
constexpr int kOrderByName = 1;

// The choices run in two sets of three: 1 and 4 stop above the establishment, 2 and 5 add it, and
// 3 and 6 add the units as well, since 6 % 3 is 0 and passes both tests.
bool HasEstablishment(int choice) { return choice % 3 != 1; }
bool HasUnits(int choice) { return choice % 3 == 0; }

// Walk goes through the rows and calls back the three private overrides below. Those reach the
// report through Report(), while ImprimirInterno only builds the plan.
class TrptEmployeesByUnion final : public TkolBaseDll, LevelWalk<> {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    if (rows.IsEmpty()) return;
    const int choice = BreakChoice(Params(), kBreakByCompany, kHighestChoice);
    const bool with_union = choice >= kFirstWithUnion;
    const int unit_depth = IntOption(Params(), "pNivelOrg", 0);
    const bool by_name = IntOption(Params(), "poStep_1", 0) == kOrderByName;

    const Levels workplace = WorkplaceLevels(rows, HasEstablishment(choice), HasUnits(choice), unit_depth);
    WalkPlan plan{.levels = workplace, .company_header = CompanyHeader::kNever};
    // The union never starts a page of its own.
    const int workplace_choice = with_union ? choice - kFirstWithUnion + 1 : choice;
    // The page level is capped by the choice without its union: choice 5 gives 5 - 4 + 1 = 2, so a
    // page option of 3 is lowered to 2.
    plan.page_level = std::min(IntOption(Params(), "pQuebraPagina", kBreakByCompany), workplace_choice);
    plan.order = OrderOf(workplace);
    if (with_union) {
      // The union goes in as the innermost level, and its code joins the order at the same place,
      // after the workplace columns, so that each union's rows stay together within their
      // workplace.
      plan.levels.push_back(ColumnLevel(rows, "CodigoSind", "NomeSind", "Total do Sindicato: "));
      plan.order.push_back("CodigoSind");
    }
    plan.order = plan.order + EmployeeOrder(by_name);
    plan.locate = "CodigoEmpresa;CodigoFuncContr";
    Walk(Report(), rows, plan);
  }

 private:
  void PrintHeader(const Group& group) override {
    SetValues("R0", BreakIndent(group, kFirstIndented) + group.level.caption + group.key + " - " + group.description);
    Report().RepPrintSection(kGroupLine);
  }

  void PrintRow() override { Report().RepPrintSection(kEmployee); }

  // The count comes from the group's rows, so no sums are kept; 1 row gives the singular word and
  // 3 rows the plural. Header and total share R0 and one section, so R0 is set just before each
  // print.
  void PrintTotal(const Group& group, const NoTotals& /*totals*/) override {
    const char* employees = group.rows == 1 ? " Funcionário " : " Funcionários ";
    SetValues("R0", BreakIndent(group, kFirstIndented) + "Total do " + group.level.caption + group.key + " - " +
                        group.description + " - " + IntToStr(group.rows) + employees);
    Report().RepPrintSection(kGroupLine);
    Report().RepPrintSection(kAfterGroup);
  }
};

}  // namespace

REGISTER_REPORT(TrptEmployeesByUnion)

// The INSS of each employee, month by month: the parts of the contribution salary, the bases and the INSS of the month
// and of the 13th salary, the family allowance, the deductions and the surcharge, by company, establishment and unit.
#include <array>
#include <string>

#include "host/baselib/messages.h"
#include "host/payrollbaselib/masks.h"
#include "host/rtl/errors.h"
#include "host/rtl/numbers.h"
#include "reports/contributions/org-break/contribution_breaks.h"

namespace {

constexpr int kTotal = 9;
constexpr int kHeader = 10;
constexpr int kEmployeeMonth = 11;

constexpr int kFirstIndented = 2;
constexpr int kOrderByName = 1;

// In the order of y1 to y14 and Y1 to Y14.
constexpr std::array<const char*, 14> kFigures{
    "SalINSSfixo",        "SalINSSContrib", "SalINSSAdic",  "SalINSSComis", "SalINSSHoraExtra",
    "SalINSS1TercFerias", "Remuneracao",    "BaseINSSFunc", "ValorINSS",    "BaseINSS13Func",
    "ValorINSS13",        "SalFamilia",     "Deducao",      "AcresSat"};
using Figures = std::array<double, kFigures.size()>;

// Each row is added to employee_month_ and to the totals of the open levels as the walk hands it
// over. The line itself waits for the last row of its employee and month, while the totals print
// from their own sums.
class TrptInssByEmployeeMonth final : public TkolBaseDll, LevelWalk<Figures> {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    try {
      TDataSet& rows = DataSet();
      rows.First();
      if (rows.IsEmpty()) return;
      const int depth = BreakChoice(Params(), kNoBreak, kBreakByUnit);
      const int unit_depth = IntOption(Params(), "pNivelOrg", 0);
      const bool by_name = IntOption(Params(), "poStep_1", 0) == kOrderByName;
      // The looked-up fields are not kept. The lookup makes a missing column fail here, before any
      // section has printed, and the handler below shows the error as a message.
      for (const char* column : {"CodigoFuncContr", "NomeFunc", "CodigoEmpresa", "NomeEmpresa", "Compet", "CodigoEstab",
                                 "ClassifOrgan", "DescrOrgan", "NomeEstab", "CodigoPerCalculo"}) {
        rows.FieldByName(column);
      }
      // Bound once in the order of kFigures, so that PrintRow can reach the value, the line's sum
      // and the level's sum of a figure with one index.
      for (std::size_t figure = 0; figure < kFigures.size(); ++figure) fields_[figure] = rows[kFigures[figure]];

      // A page break cannot lie deeper than the deepest break printed: a choice of 3 with a depth
      // of 1 gives 1.
      WalkPlan plan{.page_level = std::min(IntOption(Params(), "pQuebraPagina", kBreakByCompany), depth)};
      if (depth >= kBreakByCompany) {
        plan.levels = WorkplaceLevels(rows, depth >= kBreakByEstablishment, depth >= kBreakByUnit, unit_depth);
      }
      // The columns of the breaks lead, so that each group's rows stay together. The employee's
      // code follows the name, or the months of two namesakes would mix, and the month comes last
      // to bring the rows of one line side by side.
      plan.order = {"CodigoEmpresa"};
      if (depth >= kBreakByEstablishment) plan.order.push_back("CodigoEstab");
      if (depth >= kBreakByUnit) plan.order.push_back(ByUnit(unit_depth));
      if (by_name) plan.order.push_back(ByName("NomeFunc"));
      plan.order = plan.order + RowOrder{"CodigoFuncContr", "Compet"};
      // PrintRow clears these sums only after printing a line, so a run that stopped halfway
      // through one would leave its part here.
      employee_month_ = {};
      Walk(Report(), rows, plan);
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& error) {
      MsgMensagem(error.what());
    }
  }

 private:
  void PrintHeader(const Group& group) override {
    SetValues("R1", BreakHeaderText(group, kFirstIndented));
    Report().RepPrintSection(kHeader);
  }

  void AfterFirstHeaders() override {
    for (std::size_t figure = 1; figure <= kFigures.size(); ++figure) SetValues("y" + std::to_string(figure), "");
  }

  // The rows of one employee and month that follow each other in the listing's order make one line, printed on the
  // last of them.
  void PrintRow() override {
    for (std::size_t figure = 0; figure < kFigures.size(); ++figure) {
      const double value = fields_[figure].AsFloat();
      employee_month_[figure] += value;
      for (Figures& sums : OpenTotals()) sums[figure] += value;
    }
    // Rows of 100 and 50 for one employee and month print a single 150, while each open level has
    // already gained both.
    if (NextRowShares([this] { return EmployeeMonth(); })) return;

    for (std::size_t figure = 0; figure < kFigures.size(); ++figure) {
      SetValues("y" + std::to_string(figure + 1), FormatFloat("#,##0.00", employee_month_[figure]));
    }
    employee_month_ = {};
    SetValues("pCompet", FormatDateTime("mm/yyyy", Column("Compet").AsDateTime()));
    RepPrintSection(kEmployeeMonth);
  }

  void PrintTotal(const Group& group, const Figures& sums) override {
    for (std::size_t figure = 0; figure < kFigures.size(); ++figure) {
      SetValues("Y" + std::to_string(figure + 1), nFormatStr(kAmountMask, sums[figure]));
    }
    SetValues("R0", BreakTotalText(group, kFirstIndented));
    Report().RepPrintSection(kTotal);
  }

  // The key names neither establishment nor unit: without a break by establishment, an employee's
  // rows from two of them in one month share a line. The separators keep company 1 with employee
  // 12 apart from company 11 with employee 2.
  std::string EmployeeMonth() const {
    return Column("CodigoEmpresa").AsString() + "|" + Column("CodigoFuncContr").AsString() + "|" +
           Column("Compet").AsString();
  }

  std::array<TField, kFigures.size()> fields_;
  Figures employee_month_{};
};

}  // namespace

REGISTER_REPORT(TrptInssByEmployeeMonth)

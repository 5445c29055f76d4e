/*
 * Filters the rows to the chosen period and walks them in group order, with the walk calling back
 * for group headers, rows and group totals. For each row two queries fetch the stored net pay and
 * the sums by event type, and these make one check. The check fills the employee's line and is
 * added to the totals of the open groups, so a line and a group total go through the same
 * arithmetic.
 */
#include "host/host.h"
#include "host/payrollbaselib/event_codes.h"
#include "reports/calculation-listings/group-header/group_header.h"
#include "reports/common/level_walk.h"
#include "reports/common/period_filter.h"

namespace {

constexpr int kEmployeeLine = 8;
constexpr int kGroupTotal = 9;
constexpr int kGroupHeader = 10;

enum class Order { kCode = 0, kName = 1 };  // poStep_1

// The sums of a calculation's lines beside its stored net pay. What the calculation lacks prints blank.
struct NetPayCheck {
  // Empty means that the query returned no row for it, which is not the same as an amount of 0:
  // the first prints blank, the second is formatted.
  std::optional<double> earnings;
  std::optional<double> advantages;
  std::optional<double> deductions;
  std::optional<double> stored_net;

  // A net pay with no line behind it is a mismatch like any other.
  bool HasAnythingToCompare() const { return earnings || advantages || deductions || stored_net.value_or(0) != 0; }
};

struct Totals {
  double earnings = 0;
  double advantages = 0;
  double deductions = 0;
  double stored_net = 0;

  double ComputedNet() const { return RoundValor(earnings + advantages - deductions); }
  // Positive when the stored net pay is too low: earnings 3000, advantages 200 and deductions 450
  // give 2750, which against a stored 2700 leaves 50. Both sides are rounded before the
  // subtraction.
  double Difference() const { return ComputedNet() - RoundValor(stored_net); }
  void Add(const NetPayCheck& check) {
    earnings += check.earnings.value_or(0);
    advantages += check.advantages.value_or(0);
    deductions += check.deductions.value_or(0);
    stored_net += check.stored_net.value_or(0);
  }
};

std::string AmountOrBlank(std::optional<double> amount) { return amount ? FormatAmount(*amount) : " "; }

// Works each employee's net pay out again from the lines of the calculation, and shows how far the stored one is off.
class TrptNetPayDifference final : public TkolBaseDll, LevelWalk<Totals> {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override;

 private:
  NetPayCheck ReadCheck(const TDataSet& row);
  void PrintHeader(const Group& group) override;
  void PrintRow() override;
  void PrintTotal(const Group& group, const Totals& totals) override;

  TDataSet stored_totals_;
  TDataSet sums_by_type_;
};

void TrptNetPayDifference::ImprimirInterno() {
  FilterByPeriod(DataSet(), Params());
  if (DataSet().IsEmpty()) return;

  const BreakOptions options = ReadBreakOptions(Params());
  const Levels levels = OrganisationLevels(DataSet(), options);
  const bool by_name = RepOption("poStep_1", Order::kCode) == Order::kName;
  // The two fixed keys lead whatever levels are chosen, so the rows of one company and one
  // CodigoPerCalculo stay together.
  const RowOrder order = RowOrder{"CodigoEmpresa", "CodigoPerCalculo"} + OrderOf(levels) + EmployeeOrder(by_name);
  Walk(Report(), DataSet(), {.levels = levels, .order = order, .page_level = options.page_level});
}

NetPayCheck TrptNetPayDifference::ReadCheck(const TDataSet& row) {
  const TParams keys{{"pCodigoEmpresa", row["CodigoEmpresa"]},
                     {"pCodigoFuncContr", row["CodigoFuncContr"]},
                     {"pCodigoPerCalculo", row["CodigoPerCalculo"]},
                     {"pCodigoEvento1", kNetPayEvent},
                     {"pCodigoEvento2", kTotalDeductionsEvent},
                     {"pTipoEvento1", kEarningType},
                     {"pTipoEvento2", kDeductionType}};
  NetPayCheck check;
  CarregarSQL(stored_totals_, "CalculoEvento28", keys);
  for (auto& total : stored_totals_.Rows()) {
    // Rows of other events are passed over. Without a net pay row stored_net stays empty.
    if (total["CodigoEvento"].AsInteger() == kNetPayEvent) check.stored_net = total["ValorEvento"].AsFloat();
  }
  CarregarSQL(sums_by_type_, "CalculoEvento31", keys);
  for (auto& sum : sums_by_type_.Rows()) {
    const double amount = sum["Total"].AsFloat();
    // Amounts are assigned, not added, so this relies on one row for each type; other types are
    // ignored.
    switch (sum["TipoEvento"].AsInteger()) {
      case kEarningType: check.earnings = amount; break;
      case kAdvantageType: check.advantages = amount; break;
      case kDeductionType: check.deductions = amount; break;
    }
  }
  return check;
}

void TrptNetPayDifference::PrintHeader(const Group& group) {
  SetValues("pCabecalho", SteppedHeaderLine(group));
  RepPrintSection(kGroupHeader);
}

void TrptNetPayDifference::PrintRow() {
  const NetPayCheck check = ReadCheck(DataSet());
  // Each open group gets the check directly, so no total is rolled up from an inner group.
  for (Totals& totals : OpenTotals()) totals.Add(check);

  Totals own;
  own.Add(check);
  SetValues("pProventos", AmountOrBlank(check.earnings));
  SetValues("pVantagens", AmountOrBlank(check.advantages));
  SetValues("pDescontos", AmountOrBlank(check.deductions));
  SetValues("pLiquido", AmountOrBlank(check.stored_net));
  // Without lines and with a stored net pay of 0, the computed value and the difference stay
  // blank. With a stored 500 and no lines they are 0 and -500.
  SetValues("pValor", check.HasAnythingToCompare() ? FormatAmount(own.ComputedNet()) : " ");
  SetValues("pDiferenca", check.HasAnythingToCompare() ? FormatAmount(own.Difference()) : " ");
  RepPrintSection(kEmployeeLine);
}

// The difference comes from the group's sums, not from its lines, so one employee at 50 and
// another at -50 leave a group difference of 0.
void TrptNetPayDifference::PrintTotal(const Group& group, const Totals& totals) {
  SetValues("R1", group.TotalLine());
  SetValues("pProventosT", FormatAmount(totals.earnings));
  SetValues("pVantagensT", FormatAmount(totals.advantages));
  SetValues("pDescontosT", FormatAmount(totals.deductions));
  SetValues("pLiquidoT", FormatAmount(totals.stored_net));
  SetValues("pValorT", FormatAmount(totals.ComputedNet()));
  SetValues("pDiferencaT", FormatAmount(totals.Difference()));
  RepPrintSection(kGroupTotal);
}

}  // namespace

REGISTER_REPORT(TrptNetPayDifference)

#include "host/host.h"
#include "reports/employee-listings/org-break/union_break_listing.h"

namespace {

constexpr int kCountLine = 10;

enum class Order { kCode = 1, kName = 2, kHireDate = 3 };  // poStep_1

// Lists the employees with the union that represents them.
class TrptUnionMembersList final : public UnionBreakListing {
 public:
  explicit TrptUnionMembersList(TkolReport& report) : UnionBreakListing(report, "R0", kCountLine) {}
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override;

 private:
  WalkPlan ChosenPlan() const;
};

// An error becomes a message, marked "3" once the listing has been set up.
void TrptUnionMembersList::ImprimirInterno() {
  if (DataSet().IsEmpty()) return;
  std::string stage;
  try {
    const WalkPlan plan = ChosenPlan();
    stage = "3";
    PrintListing(plan);
  } catch (const Exception& error) {
    MsgMensagem(stage + error.what());
  }
}

WalkPlan TrptUnionMembersList::ChosenPlan() const {
  const Order order = RepOption("poStep_1", Order::kCode);
  const RowOrder by_hire{"DataAdm", "CodigoFuncContr"};
  WalkPlan plan = UnionPlan(order == Order::kHireDate ? by_hire : EmployeeOrder(order == Order::kName));
  // Neither the union nor a unit below the first level starts a page.
  plan.page_level = std::min(plan.page_level, WorkplaceDepth());
  return plan;
}

}  // namespace

REGISTER_REPORT(TrptUnionMembersList)

#include "host/host.h"
#include "reports/employee-listings/org-break/union_break_listing.h"

namespace {

constexpr int kCountLine = 11;

// Lists the employees with their home address.
class TrptEmployeeAddresses final : public UnionBreakListing {
 public:
  explicit TrptEmployeeAddresses(TkolReport& report) : UnionBreakListing(report, "pCabecalho", kCountLine) {}
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    if (DataSet().IsEmpty()) return;
    WalkPlan plan = UnionPlan(CodeOrNameOrder(Params()));
    // Any level may start a page, the union too, but a number that names no level starts none.
    if (plan.page_level > std::ssize(plan.levels)) plan.page_level = kNoBreak;
    PrintListing(plan);
  }
};

}  // namespace

REGISTER_REPORT(TrptEmployeeAddresses)

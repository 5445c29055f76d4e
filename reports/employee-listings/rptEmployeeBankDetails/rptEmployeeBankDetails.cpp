#include "host/host.h"
#include "reports/employee-listings/org-break/org_break_listing.h"

namespace {

enum class Order { kCode = 1, kName = 2, kAccount = 3, kBranch = 4, kBranchAndName = 5 };  // poStep_1

RowOrder AccountOrder(Order order) {
  const RowOrder by_branch{"CodigoBanco", "NumeroAgencia"};
  switch (order) {
    case Order::kAccount: return by_branch + RowOrder{"NumeroConta", "CodigoFuncContr"};
    case Order::kBranch:
    case Order::kBranchAndName: return by_branch + EmployeeOrder(order == Order::kBranchAndName);
    default: return EmployeeOrder(order == Order::kName);
  }
}

// Lists the employees with their bank, branch and account. The class has the name of that of rptHiresAndLeavers.
class TrptHiresAndLeavers final : public RowCountListing {
 public:
  using RowCountListing::RowCountListing;
  std::string Versao() const override { return "[versao: 1.1.4.0]"; }

  void ImprimirInterno() override {
    if (DataSet().IsEmpty()) return;
    PrintListing(WithCompanyInPageHeader(Plan(AccountOrder(RepOption("poStep_1", Order::kCode)))));
  }
};

}  // namespace

REGISTER_REPORT(TrptHiresAndLeavers)

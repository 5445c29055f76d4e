#include "host/host.h"
#include "reports/employee-listings/disabilities/disabilities.h"
#include "reports/employee-listings/org-break/org_break_listing.h"

namespace {

enum class Order { kCode = 1, kName = 2, kDate = 3 };  // poStep_1

constexpr char kListingOfHires[] = "0";  // TipoRel

// Lists the employees hired, or those dismissed, in a period.
class TrptHiresAndLeavers final : public RowCountListing {
 public:
  using RowCountListing::RowCountListing;
  std::string Versao() const override { return "[versao: 1.1.4.0]"; }
  void ImprimirInterno() override;

 private:
  RowOrder ChosenOrder() const;
  bool ImprimirDeficiencia() const;

  std::string disabilities_;
};

void TrptHiresAndLeavers::ImprimirInterno() {
  if (DataSet().IsEmpty()) return;
  disabilities_ = RepParam("pDeficiencia");
  WalkPlan plan = WithCompanyInPageHeader(Plan(ChosenOrder()));
  plan.accepts = [this] { return ImprimirDeficiencia(); };
  PrintListing(plan);
}

RowOrder TrptHiresAndLeavers::ChosenOrder() const {
  const Order order = RepOption("poStep_1", Order::kCode);
  if (order != Order::kDate) return EmployeeOrder(order == Order::kName);
  return {Column("TipoRel").AsString() == kListingOfHires ? "DataAdm" : "DataDem", "CodigoFuncContr"};
}

// Whether the employee in hand has one of the chosen disabilities; with none chosen, everybody is listed.
bool TrptHiresAndLeavers::ImprimirDeficiencia() const {
  return IsBlank(disabilities_) || HasCheckedDisability(DataSet(), disabilities_);
}

}  // namespace

REGISTER_REPORT(TrptHiresAndLeavers)

#include "host/host.h"
#include "reports/employee-listings/org-break/org_break_listing.h"

namespace {

constexpr int kAfterWorkplaceTotal = 10;

enum class Order { kCode = 0, kName = 1, kBirthday = 2 };  // oStep_1

// Lists the employees whose birthday falls in a period.
class TrptEmployeeBirthdays final : public RowCountListing {
 public:
  using RowCountListing::RowCountListing;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void ImprimirInterno() override;

 private:
  void ShowPeriodInIssueYear();
  void PrintTotal(const Group& group, const NoTotals& totals) override;
};

void TrptEmployeeBirthdays::ImprimirInterno() {
  if (DataSet().IsEmpty()) return;
  ShowPeriodInIssueYear();
  const Order order = RepOption("oStep_1", Order::kCode);
  const RowOrder by_birthday{"Mes", "Dia", "CodigoFuncContr"};
  PrintListing(
      WithCompanyInPageHeader(Plan(order == Order::kBirthday ? by_birthday : EmployeeOrder(order == Order::kName))));
}

// Only the day and the month of the period count, whatever year was typed.
void TrptEmployeeBirthdays::ShowPeriodInIssueYear() {
  const std::string year = IntToStr(YearOf(Param("pDataEmissao").GetAsDate()));
  for (const char* bound : {"pDataInicial", "pDataFinal"}) {
    SetValues(bound, LeftStr(RepParam(bound), Length("dd/mm/")) + year);
  }
}

void TrptEmployeeBirthdays::PrintTotal(const Group& group, const NoTotals&) {
  PrintCountLine(group);
  if (group.number <= kBreakByEstablishment) RepPrintSection(kAfterWorkplaceTotal);
  PrintGroupEnd(group);
}

}  // namespace

REGISTER_REPORT(TrptEmployeeBirthdays)

#include "host/host.h"
#include "reports/employee-listings/org-break/org_break_listing.h"

namespace {

constexpr int kAllowanceLine = 8;
constexpr int kGroupTotal = 9;
constexpr int kGroupHeader = 10;

enum class Order { kCode = 0, kName = 1 };  // poStep_1

// Their sums go to R1 to R4.
constexpr std::array kPercentages{"PercInsalub", "PercTransf", "PercInNatura", "PercPericul"};
using Totals = std::array<double, kPercentages.size()>;

// Lists the employees' allowance records, with the sums of their percentages.
class TrptAllowancePercentages final : public OrgBreakListing<Totals> {
 public:
  using OrgBreakListing::OrgBreakListing;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override;

 private:
  void PrintHeader(const Group& group) override;
  void PrintRow() override;
  void PrintTotal(const Group& group, const Totals& totals) override;
};

void TrptAllowancePercentages::ImprimirInterno() {
  if (DataSet().IsEmpty()) return;
  PrintListing(Plan(EmployeeOrder(RepOption("poStep_1", Order::kCode) == Order::kName) + RowOrder{"DataInicial"}));
}

void TrptAllowancePercentages::PrintHeader(const Group& group) {
  SetValues("pCabecalho", group.HeaderLine());
  RepPrintSection(kGroupHeader);
}

void TrptAllowancePercentages::PrintRow() {
  for (std::size_t i = 0; i < kPercentages.size(); ++i) {
    const double percentage = Column(kPercentages[i]).AsFloat();
    for (Totals& totals : OpenTotals()) totals[i] += percentage;
  }
  RepPrintSection(kAllowanceLine);
}

void TrptAllowancePercentages::PrintTotal(const Group& group, const Totals& totals) {
  for (std::size_t i = 0; i < totals.size(); ++i) SetValues(Format("R%d", i + 1), FormatAmount(totals[i]));
  SetValues("pDescr", group.TotalLine());
  RepPrintSection(kGroupTotal);
}

}  // namespace

REGISTER_REPORT(TrptAllowancePercentages)

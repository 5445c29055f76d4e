#include "host/host.h"
#include "reports/employee-listings/org-break/org_break_listing.h"

namespace {

constexpr int kLeaveLine = 8;
constexpr int kGroupHeader = 9;
constexpr int kGroupTotal = 10;
constexpr int kTotalEnd = 13;

enum class Order { kCode = 1, kName = 2, kSituationAndCode = 3, kSituationAndName = 4 };  // pOstep_1

struct Totals {
  int days = 0;
};

// Lists the leaves of a period, on request grouped by their kind, with their number and their days.
class TrptLeavesByStatus final : public OrgBreakListing<Totals> {
 public:
  using OrgBreakListing::OrgBreakListing;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void ImprimirInterno() override;

 private:
  void PrintHeader(const Group& group) override;
  void PrintRow() override;
  void PrintTotal(const Group& group, const Totals& totals) override;

  VariantArray last_printed_;  // Company, contract and situation.
};

void TrptLeavesByStatus::ImprimirInterno() {
  if (DataSet().IsEmpty()) return;
  const Order order = RepOption("pOstep_1", Order::kCode);
  for (const char* label : {"Step_1.DescrSit", "Step_1.DescrSit1"}) {
    LabelByName(label).SetEnabled(order == Order::kCode || order == Order::kName);
  }

  Levels situation;
  if (order == Order::kSituationAndCode || order == Order::kSituationAndName) {
    situation = {ColumnLevel(DataSet(), "CodigoSit", "DescrSit", "Total da Situação: ")};
  }
  const RowOrder by_employee = EmployeeOrder(order == Order::kName || order == Order::kSituationAndName);
  PrintListing(WithCompanyInPageHeader(Plan(by_employee + RowOrder{"DataAfast_1"}, situation)));
}

// The outermost level has no header line, even when it is the situation.
void TrptLeavesByStatus::PrintHeader(const Group& group) {
  if (group.number == 1) return;
  SetValues("R0", group.HeaderLine());
  RepPrintSection(kGroupHeader);
}

// An employee's data shows only on the first of a run of leaves of one kind.
void TrptLeavesByStatus::PrintRow() {
  for (Totals& totals : OpenTotals()) totals.days += Column("QtdeDias").AsInteger();

  const VariantArray leave{Column("CodigoEmpresa"), Column("CodigoFuncContr"), Column("CodigoSit")};
  const bool starts_run = leave != std::exchange(last_printed_, leave);
  for (const char* label :
       {"Step_1.CodigoFuncContr", "Step_1.NomeFunc1", "Step_1.ValorSal", "Step_1.DataAdm", "Step_1.DescrCargo"}) {
    LabelByName(label).SetEnabled(starts_run);
  }
  RepPrintSection(kLeaveLine);
}

void TrptLeavesByStatus::PrintTotal(const Group& group, const Totals& totals) {
  const std::string indent = "      " + group.Indent();
  SetValues("R0", group.TotalLine());
  SetValues("pQtd", indent + IntToStr(group.rows));
  SetValues("RQTDEDIASAFAST", indent + IntToStr(totals.days));
  RepPrintSection(kGroupTotal);
  RepPrintSection(kTotalEnd);
}

}  // namespace

REGISTER_REPORT(TrptLeavesByStatus)

#include "reports/provisions-and-accounting/provisions/allocated_provision.h"

namespace {

// The vacation provision of a month by allocation key: the adjustment and the month's provision, each with its third,
// INSS, FGTS and PIS, and the difference on payment with its charges.
class TrptVacationProvisionAllocation final : public AllocatedProvision {
 public:
  explicit TrptVacationProvisionAllocation(TkolReport& report)
      : AllocatedProvision(report, {.amounts = {"AJUSTE", "AJUSTE1TERC", "AJUSTEINSS", "AJUSTEFGTS", "AJUSTEPIS", "MES",
                                                "MES1TERC", "MESINSS", "MESFGTS", "MESPIS", "DIFERPGTO",
                                                "DIFERPGTOINSS", "DIFERPGTOFGTS", "DIFERPGTOPIS"},
                                    .group_sizes = {5, 5, 4},
                                    .order_field = "poStepFuncionario",
                                    .company_order_field = nullptr,
                                    .by_accrual_year = true,
                                    .thirteenth = false}) {}
};

}  // namespace

REGISTER_REPORT(TrptVacationProvisionAllocation)

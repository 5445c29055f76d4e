#include "reports/provisions-and-accounting/provisions/allocated_provision.h"

namespace {

// The 13th salary's provision of a month by allocation key: the adjustment, the month's provision and the difference
// on payment, each with its INSS, FGTS and PIS.
class TrptThirteenthProvisionAllocation final : public AllocatedProvision {
 public:
  explicit TrptThirteenthProvisionAllocation(TkolReport& report)
      : AllocatedProvision(report,
                           {.amounts = {"Ajuste", "AjusteINSS", "AjusteFGTS", "AjustePIS", "Mes", "MesINSS", "MesFGTS",
                                        "MesPIS", "DiferPgto", "DiferPgtoINSS", "DiferPgtoFGTS", "DiferPgtoPIS"},
                            .group_sizes = {4, 4, 4},
                            .order_field = "poStep1",
                            .company_order_field = "poStep2",
                            .by_accrual_year = false,
                            .thirteenth = true}) {}
};

}  // namespace

REGISTER_REPORT(TrptThirteenthProvisionAllocation)

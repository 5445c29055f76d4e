/*
 * Registers the graphic vacation receipt for a third paid apart; the work is done by the
 * VacationReceipt base, steered by the options passed to its constructor.
 */
#include "reports/vacation-receipts/graphic-receipt/receipt.h"

namespace {

// The receipt of a vacation's constitutional third paid apart, on the vacation's second receipt.
class TrptVacationReceipt final : public VacationReceipt {
 public:
  // Designated initializers must follow the declaration order of the options; members not named
  // here keep their defaults.
  explicit TrptVacationReceipt(TkolReport& report)
      : VacationReceipt(report, {.kind = ReceiptKind::kDeferredThird,
                                 .sequence = 2,
                                 .sets_titles = false,
                                 .pensions_per_event = false,
                                 .pension_code_97_02_10 = false,
                                 .employer_share = false,
                                 .salary_base_statement = "FeriasEvento05",
                                 .signature_column = "NomeFunc"}) {}
};

}  // namespace

REGISTER_REPORT(TrptVacationReceipt)

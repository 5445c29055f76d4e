#include "reports/vacation-receipts/graphic-receipt/receipt.h"

namespace {

// The receipt of a vacation as calculated, or of an intern's recess; the vacation simulation prints it too.
class TrptVacationReceipt final : public VacationReceipt {
 public:
  explicit TrptVacationReceipt(TkolReport& report) : VacationReceipt(report, {}) {}
};

}  // namespace

REGISTER_REPORT(TrptVacationReceipt)

#include "reports/income-tax-and-fgts/payee-irrf/payee_irrf_listing.h"

namespace {

// The income tax withheld from each payment to a self-employed worker.
class TrptThirdPartyIrrfListing final : public PayeeIrrfListing {
 public:
  explicit TrptThirdPartyIrrfListing(TkolReport& report) : PayeeIrrfListing(report, kThirdParties) {}
};

}  // namespace

REGISTER_REPORT(TrptThirdPartyIrrfListing)

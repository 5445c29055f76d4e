#include "reports/income-tax-and-fgts/payee-irrf/payee_irrf_listing.h"

namespace {

// The income tax withheld from each payment to another company.
class TrptOtherCompanyIrrfListing final : public PayeeIrrfListing {
 public:
  explicit TrptOtherCompanyIrrfListing(TkolReport& report) : PayeeIrrfListing(report, kOtherCompanies) {}
};

}  // namespace

REGISTER_REPORT(TrptOtherCompanyIrrfListing)

// The union contributions of the collection slips (GRCS), period by period: each company's groups open again in every
// calculation period.
#include "reports/contributions/org-break/union_contributions.h"

namespace {

class TrptGrcsList final : public UnionContributionListing {
 public:
  explicit TrptGrcsList(TkolReport& report) : UnionContributionListing(report, PeriodOrder::kAroundCompanies) {}
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
};

}  // namespace

REGISTER_REPORT(TrptGrcsList)

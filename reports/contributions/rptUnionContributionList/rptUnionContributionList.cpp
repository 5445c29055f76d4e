// The union contributions withheld from employees, by company, establishment, unit, union and kind.
#include "reports/contributions/org-break/union_contributions.h"

namespace {

class TrptUnionContributionList final : public UnionContributionListing {
 public:
  explicit TrptUnionContributionList(TkolReport& report)
      : UnionContributionListing(report, PeriodOrder::kWithinCompany) {}
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
};

}  // namespace

REGISTER_REPORT(TrptUnionContributionList)

#include "host/host.h"
#include "reports/vacation-simulation/averages/averages_listing.h"

namespace {

// The averages of variable pay behind each vacation of the main query.
class TrptVacationAverages final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override { PrintAveragesListing(*this, AveragesKind::kVacation); }
};

}  // namespace

REGISTER_REPORT(TrptVacationAverages)

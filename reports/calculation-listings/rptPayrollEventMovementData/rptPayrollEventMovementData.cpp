#include "host/host.h"
#include "reports/calculation-listings/event-movement/event_movement.h"

namespace {

constexpr int kEventColumns = 16;

// Lists up to sixteen events of a payroll side by side.
class TrptPayrollEventMovementData final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override { PrintEventMovement(*this, kEventColumns); }
};

}  // namespace

REGISTER_REPORT(TrptPayrollEventMovementData)

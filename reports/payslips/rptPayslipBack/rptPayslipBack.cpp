#include "host/host.h"

namespace {

constexpr int kSender = 8;
constexpr int kAddressee = 9;
constexpr int kObservations = 10;

// The back of an enveloped payslip. The payslip that creates it writes all of its fields.
class TrptPayslipBack final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    for (const int section : {kSender, kAddressee, kObservations}) RepPrintSection(section);
  }
};

}  // namespace

REGISTER_REPORT(TrptPayslipBack)

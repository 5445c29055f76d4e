#include "host/host.h"

namespace {

constexpr int kDeclaration = 8;

// The declaration of each self-employed worker that they have no dependants for the income tax withheld on their pay.
class TrptThirdPartyNoDependantsDeclaration final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    if (rows.IsEmpty()) return;
    const int total = rows.RecordCount();
    int printed = 0;
    for ([[maybe_unused]] auto& row : rows.Rows()) {
      RepPrintSection(kDeclaration);
      RepShowProgress(++printed, total);
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptThirdPartyNoDependantsDeclaration)

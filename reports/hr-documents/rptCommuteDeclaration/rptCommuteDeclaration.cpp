#include "host/host.h"

namespace {

constexpr int kDeclaration = 8;

// The employee's declaration of how they travel to work.
class TrptCommuteDeclaration final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    int printed = 0;
    for (const TDataSet& row : DataSet().Rows()) {
      RepPrintSection(kDeclaration);
      RepShowProgress(printed++, row.RecordCount());
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptCommuteDeclaration)

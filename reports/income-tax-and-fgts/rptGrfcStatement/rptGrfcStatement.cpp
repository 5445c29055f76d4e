#include "host/host.h"

namespace {

constexpr int kStatement = 8;

// Prints the statement of each termination's FGTS guide, as its definition lays it out.
class TrptGrfcStatement final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.0.0]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    if (rows.IsEmpty()) return;
    const int count = rows.RecordCount();
    int done = 0;
    for (auto& row : rows.Rows()) {
      (void)row;
      RepPrintSection(kStatement);
      if (RepShowProgress(++done, count)) return;
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptGrfcStatement)

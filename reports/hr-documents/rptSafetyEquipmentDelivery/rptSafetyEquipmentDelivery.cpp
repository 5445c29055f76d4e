#include "host/host.h"

namespace {

constexpr int kSheet = 8;
constexpr int kBlankLine = 9;

// A sheet for each employee, with a page of blank lines on which to sign for safety equipment.
class TrptSafetyEquipmentDelivery final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    const int copies = std::max(Param("pNumeroCopias").GetAsInteger(), 1);
    for (DataSet().First(); !DataSet().Eof(); DataSet().Next()) {
      for (int copy = 0; copy < copies; ++copy) PrintSheet();
      ReportRowDone();
    }
  }

 private:
  void PrintSheet() const {
    RepPrintSection(kSheet);
    while (EngineCanPrintSection(kBlankLine)) RepPrintSection(kBlankLine);
    RepEndOfPage();
  }
};

}  // namespace

REGISTER_REPORT(TrptSafetyEquipmentDelivery)

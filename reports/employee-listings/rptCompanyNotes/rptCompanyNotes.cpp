#include "host/host.h"

namespace {

constexpr int kGroupHeader = 2;  // Printed by the engine.
constexpr int kNoteLine = 8;

// Lists the notes on the companies, on request each company on its own pages.
class TrptCompanyNotes final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    if (DataSet().IsEmpty()) return;
    const bool page_per_company = RepParam("pQuebraPag") == "1";
    Report().GetSections(kGroupHeader).page_break = page_per_company;

    for (auto& row : DataSet().Rows()) {
      SetValues("pControleCustoEmpresa", page_per_company ? row["CodigoEmpresa"].AsString() : "0");
      RepPrintSection(kNoteLine);
      ReportRowDone();
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptCompanyNotes)

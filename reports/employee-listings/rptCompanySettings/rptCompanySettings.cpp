#include "host/host.h"

namespace {

constexpr int kCompanyBlock = 8;
constexpr int kEstablishmentBlock = 9;
constexpr int kUnitHeadings = 10;
constexpr int kUnitLine = 11;

constexpr int kWithUnits = 1;  // pImprimeDetalheOrg

// Lists the payroll settings of the companies, of their establishments and, on request, of their units.
class TrptCompanySettings final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    if (DataSet().IsEmpty()) return;
    const bool with_units = StrToInt(RepParam("pImprimeDetalheOrg")) == kWithUnits;

    std::optional<int> previous_company;
    int previous_establishment = 0;
    for (auto& row : DataSet().Rows()) {
      const int company = row["CodigoEmpresa"].AsInteger();
      const int establishment = row["CodigoEstab"].AsInteger();
      if (company != previous_company) RepPrintSection(kCompanyBlock);
      if (company != previous_company || establishment != previous_establishment) {
        RepPrintSection(kEstablishmentBlock);
        if (with_units) RepPrintSection(kUnitHeadings);
      }
      if (with_units) RepPrintSection(kUnitLine);
      previous_company = company;
      previous_establishment = establishment;
      ReportRowDone();
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptCompanySettings)

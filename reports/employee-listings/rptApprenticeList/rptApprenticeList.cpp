#include "host/host.h"
#include "host/payrollbaselib/age.h"

namespace {

constexpr int kApprenticeLine = 8;
constexpr int kCompanyClosing = 9;

// Lists the apprentices with their ages; the person responsible for them signs each company's list.
class TrptApprenticeList final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.24.0]"; }

  void ImprimirInterno() override {
    for (auto& row : DataSet().Rows()) {
      SetValues("EtiqVarIdade", CalcularIdadeAnos(row["DATANASC"].AsDateTime()));
      RepPrintSection(kApprenticeLine);

      const TField company = row["CodigoEmpresa"];
      if (company.AsInteger() == 0 || company.NextValue() == company.Value()) continue;
      SetValues("EtiqVarNomeResp", row["NomePreposto"].AsString());
      RepPrintSection(kCompanyClosing);
      RepEndOfPage(!row.IsLastRow());
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptApprenticeList)

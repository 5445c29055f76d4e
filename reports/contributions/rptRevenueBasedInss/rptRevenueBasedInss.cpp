#include "host/host.h"

namespace {

constexpr int kRowLine = 8;
constexpr int kCompanyEnd = 9;

constexpr std::array<const char*, 6> kMonthCaptions = {"EtiqComp",  "EtiqRecInc",  "EtiqrRecTotal",
                                                       "EtiqFator", "EtiqPercRec", "EtiqOrigem"};

// The months of each company's employer INSS on revenue, as handed over in a dataset: the revenue that bears it, the
// whole revenue, the factor applied, the revenue's share and the origin of the figures.
class TrptRevenueBasedInss final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    TkevParamItem* handle = ParamUnCheck("pCurDado");
    TDataSet* months = handle == nullptr || handle->IsNull()
                           ? nullptr
                           : THandle::Find<TDataSet>(static_cast<std::int32_t>(handle->GetAsInteger()));
    if (months == nullptr) throw Exception("Os dados para impressão não foram informados (pCurDado).");

    TDataSet& rows = *months;
    rows.First();
    while (!rows.Eof()) {
      LimparVariaveis();
      const int code = rows["CodigoEmpresa"].AsInteger();
      ExibirEtiquetas(code == 0);
      if (code > 0) {
        Param("R0").SetAsString(rows["CodigoEmpresa"].AsString());
        Param("R1").SetAsString(rows["NomeEmpresa"].AsString());
      } else {
        Param("R2").SetAsString(FormatDateTime("mm/yyyy", rows["Compet"].AsDateTime()));
        Param("R3").SetAsString(FormatFloat("#,##0.00", rows["ValorBase"].AsFloat()));
        Param("R4").SetAsString(FormatFloat("#,##0.00", rows["ValorReceita"].AsFloat()));
        Param("R5").SetAsString(FormatFloat("#,##0.0000", rows["FatorAplicado"].AsFloat()));
        Param("R6").SetAsString(FormatFloat("#,##0.00", rows["PercReceita"].AsFloat()));
        Param("R7").SetAsString(rows["Origem"].AsString());
      }
      Report().RepPrintSection(kRowLine);
      rows.Next();
      if (rows.Eof() || (rows["CodigoEmpresa"].AsInteger() > 0 && rows["CodigoEmpresa"].AsInteger() != code))
        Report().RepPrintSection(kCompanyEnd);
    }
  }

 private:
  void LimparVariaveis() const {
    for (int i = 0; i <= 7; ++i) Param("R" + std::to_string(i)).SetAsString("");
  }

  // The month columns' captions show on the months' rows only.
  void ExibirEtiquetas(bool shown) const {
    for (const char* caption : kMonthCaptions) LabelByName(caption).SetEnabled(shown);
  }
};

}  // namespace

REGISTER_REPORT(TrptRevenueBasedInss)

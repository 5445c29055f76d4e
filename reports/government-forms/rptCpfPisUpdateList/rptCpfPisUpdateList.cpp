#include "host/host.h"

namespace {

constexpr int kEmployeeLine = 8;
constexpr int kCompanyHeader = 9;

// oStep_1: the order of the main query. By company or by contract the list is grouped by company.
enum class TOrdenar { toNome = 0, toEmpresa = 1, toContrato = 2, toPessoa = 3 };

// The employees whose CPF and PIS are to be brought up to date, one line each.
class TrptCpfPisUpdateList final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    FOrdenar = RepOption("oStep_1", TOrdenar::toNome);
    TnQuebra quebra;
    quebra.OnCabecalhoQuebra = [this](const std::string& text) { ImprimirCabecalho(text); };
    quebra.AddQuebra("Empresa", rows["CodigoEmpresa"],
                     [&rows] { return rows["CodigoEmpresa"].AsString() + " - " + rows["NomeEmpresa"].AsString(); });
    quebra.SetFieldQuebraPagina(rows["CodigoEmpresa"]);
    // While a header names the company, its column is left blank.
    for (const char* label : {"etqCodigoEmpresa", "lbCodigoEmpresa"}) LabelByName(label).SetEnabled(!Agrupado());
    const bool page_per_company = RepParam("pQuebrarPagina") == "1";
    for (rows.First(); !rows.Eof(); rows.Next()) {
      quebra.IniciarBloco();
      RepPrintSection(kEmployeeLine);
      quebra.FinalizarBloco();
      SetCSLIsPageEnd(page_per_company && quebra.Quebrou() && Agrupado());
    }
  }

 private:
  bool Agrupado() const { return FOrdenar == TOrdenar::toEmpresa || FOrdenar == TOrdenar::toContrato; }

  void ImprimirCabecalho(const std::string& text) const {
    if (!Agrupado()) return;
    SetValues("REmpresa", text);
    RepPrintSection(kCompanyHeader);
  }

  TOrdenar FOrdenar = TOrdenar::toNome;
};

}  // namespace

REGISTER_REPORT(TrptCpfPisUpdateList)

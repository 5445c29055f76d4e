#include "host/host.h"

namespace {

constexpr int kEstablishmentLine = 8;
constexpr int kLevelTotal = 9;
constexpr int kLevelHeader = 10;

// pQuebra and pQuebraPagina: how deep the totals go, and which level ends the page.
enum class TnQuebras { tnqNenhuma = 0, tnqEmpresa = 1, tnqFilial = 2, tnqCeiVinculado = 3 };
// pOrdenar: the order inside the innermost level.
enum class TnOrdena { tnoCodigo = 0, tnoNome = 1 };

// pTipoRais: the establishments without links, those with links, or, when blank, all.
constexpr int kWithoutLinks = 1;
constexpr int kWithLinks = 2;

// How many employment links each establishment of a prepared RAIS return declares, with a header and a total for
// each company, registration and linked CEI or prefix. The main query's CodigoFuncContr is the establishment's number
// of links.
class TrptRaisLinkCount final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  // Without a page break by level, the totals go no deeper than the company.
  void DoParamChange(TkevParamItem& item) override {
    if (!item.Is("pQuebraPagina")) return;
    TnFraControle* editor = item.Editor();
    Params().EdEnabledField("pQuebra", editor == nullptr || editor->GetAsString() != "0");
    if (!Params().EdEnabledField("pQuebra")) Params().EdFindFieldControl("pQuebra")->SetAsInteger(0);
  }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    ConfigurarQuebras();
    AInscrEstab.clear();
    AplicarFiltroTipoRais();
    const int total = rows.RecordCount();
    int printed = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
      Quebra->IniciarBloco();
      const std::string inscription = rows["InscrEstab"].AsString();
      const bool first_of_establishment = inscription != AInscrEstab;
      SetValues("pCodigoEmpresaImp", first_of_establishment ? rows["CodigoEmpresa"].AsString() : "");
      SetValues("pNomeEstab", first_of_establishment ? rows["NomeEstab"].AsString() : "");
      SetValues("pInscrEstab", first_of_establishment ? inscription : "");
      const bool shown = Imprime();
      AInscrEstab = inscription;
      if (shown) {
        RepPrintSection(kEstablishmentLine);
        Quebra->FinalizarBloco();
      }
      // After a total the next establishment shows its columns again, even under the same registration.
      if (Quebra->Quebrou()) AInscrEstab.clear();
      if (shown) ++printed;
      // The count runs to the end: a cancelled print would lose its totals.
      RepShowProgress(printed, total);
    }
    Quebra.reset();
  }

 private:
  std::string TipoRais() const { return RepParam("pTipoRais"); }
  bool TipoRaisSemVinculo() const { return Trim(TipoRais()) == "1"; }
  bool TipoRaisComVinculo() const { return Trim(TipoRais()) == "2"; }
  bool TipoRaisFiltrado() const { return TipoRaisSemVinculo() || TipoRaisComVinculo(); }

  void ConfigurarQuebras() {
    FQuebra = static_cast<TnQuebras>(Param("pQuebra").GetAsInteger());
    FQuebraPagina = static_cast<TnQuebras>(Param("pQuebraPagina").GetAsInteger());
    FOrdenar = static_cast<TnOrdena>(Param("pOrdenar").GetAsInteger());
    TDataSet& rows = DataSet();
    Quebra = std::make_unique<TnQuebra>();
    Quebra->OnCabecalhoQuebra = [this](const std::string& text) { ImprimirCabecalhoQuebra(text); };
    Quebra->OnTotalQuebra = [this](const std::string& caption, bool ends_page, const TnTotais& totals, int count) {
      ImprimirTotalQuebra(caption, ends_page, totals, count);
    };
    Quebra->AddTotalizador(rows["CodigoFuncContr"]);
    std::string index = "CODIGOEMPRESA";
    Quebra->AddQuebra("Empresa", rows["CodigoEmpresa"]);
    if (static_cast<int>(FQuebra) >= static_cast<int>(TnQuebras::tnqFilial)) {
      index += ";InscrEstab";
      Quebra->AddQuebra("Filial", rows["InscrEstab"], [this] { return CabecalhoFilial(); });
    }
    if (FQuebra == TnQuebras::tnqCeiVinculado) {
      index += ";Ceivinccnpj";
      Quebra->AddQuebra("CEI Vinculado/Prefixo", rows["Ceivinccnpj"], [this] { return CabecalhoCeiVinculado(); });
    }
    if (FOrdenar != TnOrdena::tnoCodigo) index += ";NOMEESTAB";
    index += ";PrefixoEstab";
    rows.SetIndexFieldNames(index);
    switch (FQuebraPagina) {
      case TnQuebras::tnqNenhuma:
      case TnQuebras::tnqEmpresa: Quebra->SetFieldQuebraPagina(rows["CodigoEmpresa"]); break;
      case TnQuebras::tnqFilial: Quebra->SetFieldQuebraPagina(rows["InscrEstab"]); break;
      case TnQuebras::tnqCeiVinculado: Quebra->SetFieldQuebraPagina(rows["Ceivinccnpj"]); break;
    }
  }

  // Leaves out, before the walk, the rows that would not print: a row that opened its groups and printed nothing would
  // leave them without a total, or merge it into the next group's.
  void AplicarFiltroTipoRais() {
    TDataSet& rows = DataSet();
    rows.SetFiltered(false);
    if (TipoRaisFiltrado()) {
      rows.SetFilter(TipoRaisSemVinculo() ? "CODIGOFUNCCONTR <= 0" : "CODIGOFUNCCONTR > 0");
      rows.SetFiltered(true);
    } else if (!Trim(TipoRais()).empty()) {
      const std::string options = TipoRais();
      rows.SetOnFilterRecord([options](const TDataSet& row) { return Chosen(options, row["CodigoFuncContr"]); });
      rows.SetFiltered(true);
    }
  }

  // Whether the options of pTipoRais take a row with that number of links.
  static bool Chosen(const std::string& options, const TField& links) {
    if (Trim(options).empty()) return true;
    const int count = links.AsInteger();
    return (BitLigado(options, kWithLinks) && count > 0) || (BitLigado(options, kWithoutLinks) && count <= 0);
  }

  bool Imprime() const { return Chosen(TipoRais(), Column("CodigoFuncContr")); }

  std::string CabecalhoFilial() const { return "Filial: " + Column("NomeEstab").AsString(); }
  std::string CabecalhoCeiVinculado() const { return "CEI Vinculado/Prefixo: " + Column("Ceivinccnpj").AsString(); }

  void ImprimirCabecalhoQuebra(const std::string& text) {
    RepParam("R1", text);
    if (!EngineCanPrintSection({{kLevelHeader, 2}})) SetCSLIsPageEnd(true);
    RepPrintSection(kLevelHeader);
  }

  void ImprimirTotalQuebra(const std::string& caption, bool ends_page, const TnTotais& totals, int count) {
    if (!EngineCanPrintSection(kLevelTotal)) {
      RepEndOfPage();
      Quebra->PrintCabecalho();
    }
    // Written after the headers that a new page repeats, which write R1 themselves.
    SetValues("R1", caption);
    SetValues("RCEIVINCULADA", IntToStr(count));
    SetValues("RTotalVinculo", FloatToStr(totals.empty() ? 0 : totals[0]));
    RepPrintSection(kLevelTotal);
    if (ends_page && FQuebraPagina != TnQuebras::tnqNenhuma) RepEndOfPage();
  }

  std::string AInscrEstab;
  TnQuebras FQuebraPagina = TnQuebras::tnqNenhuma;
  TnQuebras FQuebra = TnQuebras::tnqNenhuma;
  std::unique_ptr<TnQuebra> Quebra;
  TnOrdena FOrdenar = TnOrdena::tnoCodigo;
};

}  // namespace

REGISTER_REPORT(TrptRaisLinkCount)

#include "host/host.h"

namespace {

constexpr int kCompanyHeader = 8;
constexpr int kEstablishmentHeader = 9;
constexpr int kUnionHeader = 10;
constexpr int kBandLine = 11;
constexpr int kCompanySeparator = 12;
constexpr int kOnlyActive = 1;

// Where pages break.
enum class TnQuebra { qbNenhuma = 0, qbEmpresa = 1 };

std::string FormatarValor(double value) { return FormatFloat("#,##0.00", value); }

// For each establishment and each of its employer unions, the bands of the union's table in force on the issue date,
// with the capital stock on which the establishment contributes to it.
class TrptEmployerUnionBandsByUnion final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.8.0]"; }

  void ImprimirInterno() override {
    const TDateTime issue_date = StrToDateDef(Trim(RepParam("pDataEmissao")), TDateTime{});
    AbrirConsulta(issue_date);
    if (curQuery_.IsEmpty()) return;

    const int total = curQuery_.RecordCount();
    const auto quebra = static_cast<TnQuebra>(StrToIntDef(Trim(RepParam("pQuebra")), 0));
    int done = 0;
    int company = 0;
    int establishment = 0;
    int union_code = 0;
    curQuery_.First();
    while (!curQuery_.Eof()) {
      bool changed = company != tCodigoEmpresa_.AsInteger();
      if (changed) ImprimirEmpresa();
      changed = changed || establishment != tCodigoEstab_.AsInteger();
      if (changed) ImprimirEstab();
      changed = changed || union_code != tCodigoSind_.AsInteger();
      if (changed) ImprimirSindicato();
      ImprimirFaixa();
      ++done;
      // The listing is short and prints whole: a cancel does not stop it.
      RepShowProgress(done, total);

      company = tCodigoEmpresa_.AsInteger();
      establishment = tCodigoEstab_.AsInteger();
      union_code = tCodigoSind_.AsInteger();
      curQuery_.Next();
      if (!curQuery_.Eof() && company != tCodigoEmpresa_.AsInteger()) {
        if (quebra == TnQuebra::qbEmpresa)
          SetCSLIsPageEnd(true);
        else
          RepPrintSection(kCompanySeparator);
      }
    }
  }

 private:
  void AbrirConsulta(TDateTime issue_date) {
    const std::string condition = FilterInterval("E.CODIGOEMPRESA", Trim(RepParam("pCodigoEmpresa"))) +
                                  FilterInterval("EE.CODIGOESTAB", Trim(RepParam("pCodigoEstab"))) +
                                  FilterInterval("S.CODIGOSIND", Trim(RepParam("pCodigoSind")));
    curQuery_ = ExecutarSQL(Format(PegarSQL("FaixaPatronalSind"), condition), {DateOf(issue_date)});
    tCodigoEmpresa_ = curQuery_["CodigoEmpresa"];
    tCodigoEstab_ = curQuery_["CodigoEstab"];
    tNomeEstab_ = curQuery_["NomeEstab"];
    tCodigoSind_ = curQuery_["CodigoSind"];
    tNomeSind_ = curQuery_["NomeSind"];
    tNomeEmpresa_ = curQuery_["NomeEmpresa"];
    tApelidoEstab_ = curQuery_["ApelidoEstab"];
    tCapitalSocialSind_ = curQuery_["CapitalSocialSind"];
    tCodigoTabPat_ = curQuery_["CodigoTabelaPatronal"];
    tDataInicial_ = curQuery_["DataInicial"];
    tNomeTabPat_ = curQuery_["DescrTabelaPatronal"];
    tLimiteInf_ = curQuery_["LimiteDe"];
    tLimiteSup_ = curQuery_["LimiteAte"];
    tAliquota_ = curQuery_["Aliquota"];
    tParcelaAdic_ = curQuery_["ParcelaAdic"];
    if (StrToIntDef(Trim(RepParam("pFiltrarBaixados")), 0) == kOnlyActive) {
      const std::string day = ValorParaFiltro(DateOf(issue_date), ValueKind::Date);
      curQuery_.SetFilter("DATAINICIOATIV <= " + day + " and " + "DATAENCERATIV >= " + day);
      curQuery_.SetFiltered(true);
    }
  }

  void ImprimirEmpresa() {
    Param("CodigoEmpresaStr").SetAsString(tCodigoEmpresa_.AsString());
    Param("NomeEmpresa").SetAsString(tNomeEmpresa_.AsString());
    RepPrintSection(kCompanyHeader);
  }

  void ImprimirEstab() {
    Param("CodigoEstab").SetAsString(tCodigoEstab_.AsString());
    Param("NomeEstab").SetAsString(tNomeEstab_.AsString());
    Param("ApelidoEstab").SetAsString(tApelidoEstab_.AsString());
    Param("CapitalSocial").SetAsString(FormatarValor(tCapitalSocialSind_.AsFloat()));
    RepPrintSection(kEstablishmentHeader);
  }

  void ImprimirSindicato() {
    Param("CodigoSind").SetAsString(tCodigoSind_.AsString());
    Param("NomeSind").SetAsString(tNomeSind_.AsString());
    RepPrintSection(kUnionHeader);
  }

  void ImprimirFaixa() {
    Param("CodigoTabPat").SetAsString(tCodigoTabPat_.AsString());
    Param("NomeTabPat").SetAsString(tNomeTabPat_.AsString());
    Param("DataInicial").SetAsString(FormatDateTime("dd/mm/yyyy", tDataInicial_.AsDateTime()));
    Param("LimiteInf").SetAsString(FormatarValor(tLimiteInf_.AsFloat()));
    Param("LimiteSup").SetAsString(FormatarValor(tLimiteSup_.AsFloat()));
    Param("Aliquota").SetAsString(FormatarValor(tAliquota_.AsFloat()));
    Param("ParcelaAdic").SetAsString(FormatarValor(tParcelaAdic_.AsFloat()));
    Param("CapitalSocial").SetAsString(FormatarValor(tCapitalSocialSind_.AsFloat()));
    RepPrintSection(kBandLine);
  }

  TDataSet curQuery_;
  TField tCodigoEmpresa_, tCodigoEstab_, tNomeEstab_, tCodigoSind_, tNomeSind_, tNomeEmpresa_, tApelidoEstab_,
      tCapitalSocialSind_, tCodigoTabPat_, tDataInicial_, tNomeTabPat_, tLimiteInf_, tLimiteSup_, tAliquota_,
      tParcelaAdic_;
};

}  // namespace

REGISTER_REPORT(TrptEmployerUnionBandsByUnion)

/*
 * Opens a query of the links between establishments and employer unions and prints one band line
 * for each row, under headings for company, establishment and union. AbrirConsulta must run first,
 * because it fills the dataset and binds the member fields through which the print methods read
 * the current row. The main loop decides which headings are due by comparing the row's keys with
 * those of the row before. Each print method sets its parameters and then prints its section.
 */
#include "host/host.h"
#include "reports/contributions/employer-union/employer_unions.h"

namespace {

constexpr int kCompanyHeader = 8;
constexpr int kEstablishmentHeader = 9;
constexpr int kUnionHeader = 10;
constexpr int kBandLine = 11;
constexpr int kCompanySeparator = 12;

// Where pages break.
enum class TnQuebra { qbNenhuma = 0, qbEmpresa = 1 };

// For each establishment and each of its employer unions, the bands of the union's table in force on the issue date,
// with the capital stock on which the establishment contributes to it.
class TrptEmployerUnionBandsByUnion final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.8.0]"; }

  void ImprimirInterno() override {
    // A date that cannot be read becomes the zero TDateTime and is passed on to the query, instead
    // of raising an error.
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
      // The flag carries a change down to the inner levels. When company 1, establishment 1 is
      // followed by company 2, establishment 1, the establishment code is equal, yet its heading
      // and the union's print again under the new company.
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
      // This runs after Next, so the fields show the coming row and the locals the printed one.
      // Companies are parted by a page end when the option is 1 and by a separator line otherwise;
      // neither follows the last company.
      if (!curQuery_.Eof() && company != tCodigoEmpresa_.AsInteger()) {
        if (quebra == TnQuebra::qbEmpresa)
          SetCSLIsPageEnd(true);
        else
          RepPrintSection(kCompanySeparator);
      }
    }
  }

 private:
  // The fields are taken from curQuery_ after it is assigned, so a new query needs them bound
  // again. KeepActiveEstablishments comes last, and the caller tests for an empty result only
  // after it.
  void AbrirConsulta(TDateTime issue_date) {
    curQuery_ = EmployerUnionLinks(*this, "FaixaPatronalSind", "EE.CODIGOESTAB", issue_date);
    tCodigoEmpresa_ = curQuery_["CodigoEmpresa"];
    tCodigoEstab_ = curQuery_["CodigoEstab"];
    tNomeEstab_ = curQuery_["NomeEstab"];
    tCodigoSind_ = curQuery_["CodigoSind"];
    tNomeEmpresa_ = curQuery_["NomeEmpresa"];
    tApelidoEstab_ = curQuery_["ApelidoEstab"];
    tCapitalSocialSind_ = curQuery_["CapitalSocialSind"];
    tCapitalEstab_ = curQuery_["CapitalEstab"];
    tCodigoTabPat_ = curQuery_["CodigoTabelaPatronal"];
    tDataInicial_ = curQuery_["DataInicial"];
    tNomeTabPat_ = curQuery_["DescrTabelaPatronal"];
    tLimiteInf_ = curQuery_["LimiteDe"];
    tLimiteSup_ = curQuery_["LimiteAte"];
    tAliquota_ = curQuery_["Aliquota"];
    tParcelaAdic_ = curQuery_["ParcelaAdic"];
    KeepActiveEstablishments(*this, curQuery_, issue_date);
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
    Param("CapitalSocial").SetAsString(FormatUnionValue(tCapitalEstab_.AsFloat()));
    RepPrintSection(kEstablishmentHeader);
  }

  // The capital of an establishment's link to a union is the union's, beside its heading: an establishment in two
  // unions may share its capital between them.
  void ImprimirSindicato() {
    // The capital is set before the call, since PrintUnionHeading is given the section to print.
    Param("CapitalSind").SetAsString(FormatUnionValue(tCapitalSocialSind_.AsFloat()));
    PrintUnionHeading(*this, curQuery_, kUnionHeader);
  }

  void ImprimirFaixa() {
    Param("CodigoTabPat").SetAsString(tCodigoTabPat_.AsString());
    Param("NomeTabPat").SetAsString(tNomeTabPat_.AsString());
    Param("DataInicial").SetAsString(FormatDateTime("dd/mm/yyyy", tDataInicial_.AsDateTime()));
    Param("LimiteInf").SetAsString(FormatUnionValue(tLimiteInf_.AsFloat()));
    Param("LimiteSup").SetAsString(FormatUnionValue(tLimiteSup_.AsFloat()));
    Param("Aliquota").SetAsString(FormatUnionValue(tAliquota_.AsFloat()));
    Param("ParcelaAdic").SetAsString(FormatUnionValue(tParcelaAdic_.AsFloat()));
    // This is the parameter that ImprimirEstab fills with the establishment's own capital. Here it
    // takes the capital of the union link, so each method has to set it again before its own
    // section prints.
    Param("CapitalSocial").SetAsString(FormatUnionValue(tCapitalSocialSind_.AsFloat()));
    RepPrintSection(kBandLine);
  }

  // These are members so that the print methods can read the current row without arguments; moving
  // the cursor changes what all the fields return.
  TDataSet curQuery_;
  TField tCodigoEmpresa_, tCodigoEstab_, tNomeEstab_, tCodigoSind_, tNomeEmpresa_, tApelidoEstab_, tCapitalSocialSind_,
      tCapitalEstab_, tCodigoTabPat_, tDataInicial_, tNomeTabPat_, tLimiteInf_, tLimiteSup_, tAliquota_, tParcelaAdic_;
};

}  // namespace

REGISTER_REPORT(TrptEmployerUnionBandsByUnion)

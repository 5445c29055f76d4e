/*
 * Prints a three-level listing from one query: a header when the company changes, a header when
 * the establishment changes, and a line for each union link. AbrirConsulta opens the links for the
 * issue date and ties the fields to the query, so the printing methods read whatever row it stands
 * on. The loop keeps the codes of the last printed row to spot the changes. The three levels share
 * the CapitalSocial parameter, so each method must set it just before printing its section.
 */
#include "host/host.h"
#include "reports/contributions/employer-union/employer_unions.h"

namespace {

constexpr int kCompanyHeader = 8;
constexpr int kBranchHeader = 9;
constexpr int kUnionLine = 10;
constexpr int kCompanySeparator = 11;
constexpr int kNoUnion = 0;

// Each company's establishments with the employer unions that they belong to on the issue date, and the capital
// stock of the company, of each establishment and of each link.
class TrptBranchesByEmployerUnion final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.8.0]"; }

  void ImprimirInterno() override {
    // A missing or unreadable issue date becomes the zero date and does not stop the report.
    AbrirConsulta(StrToDateDef(Trim(RepParam("pDataEmissao")), TDateTime{}));
    if (curQuery_.IsEmpty()) return;
    // Built only once there are rows to print; ImprimirEmpresa reads each company's capital from
    // it.
    capital_.emplace(*this);

    const int total = curQuery_.RecordCount();
    int done = 0;
    int company = 0;
    int establishment = 0;
    curQuery_.First();
    while (!curQuery_.Eof()) {
      const bool new_company = company != tCodigoEmpresa_.AsInteger();
      if (new_company) ImprimirEmpresa();
      // Establishment codes may repeat between companies: after company 1, establishment 1 comes
      // company 2, establishment 1, and only new_company tells that a header is due.
      if (new_company || establishment != tCodigoEstab_.AsInteger()) ImprimirEstab();
      ImprimirSindicato();
      ++done;
      // The listing is short and prints whole: a cancel does not stop it.
      RepShowProgress(done, total);

      company = tCodigoEmpresa_.AsInteger();
      establishment = tCodigoEstab_.AsInteger();
      curQuery_.Next();
      // After Next the fields show the following row while the local variables still hold the
      // printed one. The separator therefore goes between companies and not after the last.
      if (!curQuery_.Eof() && company != tCodigoEmpresa_.AsInteger()) RepPrintSection(kCompanySeparator);
    }
  }

 private:
  void AbrirConsulta(TDateTime issue_date) {
    curQuery_ = EmployerUnionLinks(*this, "EstabSindPer01", "EE.CODIGOESTAB", issue_date);
    tCodigoEmpresa_ = curQuery_["CodigoEmpresa"];
    tCodigoEstab_ = curQuery_["CodigoEstab"];
    tNomeEstab_ = curQuery_["NomeEstab"];
    tCodigoSind_ = curQuery_["CodigoSind"];
    tNomeSind_ = curQuery_["NomeSind"];
    tNomeEmpresa_ = curQuery_["NomeEmpresa"];
    tApelidoEstab_ = curQuery_["ApelidoEstab"];
    tInscrFederal_ = curQuery_["InscrFederal"];
    tCapitalSocial_ = curQuery_["CapitalSocial"];
    tCapitalSocialSind_ = curQuery_["CapitalSocialSind"];
    // This runs before ImprimirInterno tests for an empty query, so if no rows are left after it
    // nothing is printed.
    KeepActiveEstablishments(*this, curQuery_, issue_date);
  }

  void ImprimirEmpresa() {
    // The company's capital comes from capital_, by company code; the CapitalSocial column of the
    // query is the establishment's.
    Param("CapitalSocial").SetAsString(capital_->Of(tCodigoEmpresa_.AsInteger()));
    Param("CodigoEmpresa").SetAsString(tCodigoEmpresa_.AsString());
    Param("NomeEmpresa").SetAsString(tNomeEmpresa_.AsString());
    RepPrintSection(kCompanyHeader);
  }

  void ImprimirEstab() {
    Param("CodigoEstab").SetAsString(tCodigoEstab_.AsString());
    Param("NomeEstab").SetAsString(tNomeEstab_.AsString());
    Param("ApelidoEstab").SetAsString(tApelidoEstab_.AsString());
    Param("CapitalSocial").SetAsString(FormatUnionValue(tCapitalSocial_.AsFloat()));
    Param("InscrFederal").SetAsString(tInscrFederal_.AsString());
    RepPrintSection(kBranchHeader);
  }

  void ImprimirSindicato() {
    // A code of 0 marks an establishment without a union. It still gets a line, with the notice in
    // the place of the code.
    if (tCodigoSind_.AsInteger() == kNoUnion) {
      Param("CodigoSind").SetAsString("Sem sindicato configurado");
      Param("NomeSind").SetAsString("");
      // Without this the line would repeat the establishment's capital that ImprimirEstab left in
      // the same parameter.
      Param("CapitalSocial").SetAsString("");
    } else {
      Param("CodigoSind").SetAsString(tCodigoSind_.AsString());
      Param("NomeSind").SetAsString(tNomeSind_.AsString());
      Param("CapitalSocial").SetAsString(FormatUnionValue(tCapitalSocialSind_.AsFloat()));
    }
    RepPrintSection(kUnionLine);
  }

  TDataSet curQuery_;
  std::optional<CompanyCapital> capital_;
  TField tCodigoEmpresa_, tCodigoEstab_, tNomeEstab_, tCodigoSind_, tNomeSind_, tNomeEmpresa_, tApelidoEstab_,
      tInscrFederal_, tCapitalSocial_, tCapitalSocialSind_;
};

}  // namespace

REGISTER_REPORT(TrptBranchesByEmployerUnion)

/*
 * Prints the employer-union contributions of each establishment from one query whose rows are of
 * two kinds, told apart by Tipo: contribution rows, which print amounts and add to the totals, and
 * activity rows, which only print. The main loop prints the headings due, then the row, then moves
 * on and lets FecharGrupos close the groups that ended. Running sums for union, establishment and
 * company are kept in members and go back to zero as each total prints. The page option decides
 * both where pages end and which method prints the company heading.
 */
#include "host/host.h"
#include "reports/contributions/employer-union/employer_unions.h"

namespace {

constexpr int kCompanyHeader = 8;
constexpr int kEstablishmentHeader = 9;
constexpr int kUnionHeader = 10;
constexpr int kActivityLine = 11;
constexpr int kContributionLine = 12;
constexpr int kUnionRule = 13;
constexpr int kUnionTotal = 14;
constexpr int kEstablishmentTotal = 15;
constexpr int kCompanyTotal = 16;
constexpr int kSeparator = 17;

// Where pages break.
enum class TnQuebra { qbNenhuma = 0, qbEmpresa = 1, qbEstab = 2 };

// The employer-union contribution of each establishment to each of its employer unions on the issue date, with the
// contribution and capital totals of each union, establishment and company.
class TrptEmployerUnionContribution final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.1.8.0]"; }

  void ImprimirInterno() override {
    AbrirConsulta(StrToDateDef(Trim(RepParam("pDataEmissao")), TDateTime{}));
    if (curQuery_.IsEmpty()) return;

    const int total = curQuery_.RecordCount();
    // Kept in a member because ImprimirEstab reads it too, so it must be set before the loop
    // starts. A blank or non-numeric option becomes 0, no page breaks.
    quebra_ = static_cast<TnQuebra>(StrToIntDef(Trim(RepParam("pQuebra")), 0));
    int done = 0;
    int company = 0;
    int establishment = 0;
    int union_code = 0;
    curQuery_.First();
    while (!curQuery_.Eof()) {
      bool changed = company != tCodigoEmpresa_.AsInteger();
      // With a page for each establishment the company heading is left to ImprimirEstab; printing
      // it here as well would show it twice at the start of a company.
      if (changed && (quebra_ == TnQuebra::qbNenhuma || quebra_ == TnQuebra::qbEmpresa)) ImprimirEmpresa();
      changed = changed || establishment != tCodigoEstab_.AsInteger();
      if (changed) ImprimirEstab();
      changed = changed || union_code != tCodigoSind_.AsInteger();
      if (changed) PrintUnionHeading(*this, curQuery_, kUnionHeader);

      // Only contribution rows carry amounts into the sums; adding an activity row's capital too
      // would count it more than once.
      if (tTipo_.AsBoolean()) {
        ImprimirContribuicao();
        const double debit = tValorDebito_.AsFloat();
        const double capital = tCapitalSocial_.AsFloat();
        // Each debit goes into all three levels at once, so no total is built from another. Debits
        // of 100 and 50 to two unions of one establishment give union totals of 100 and 50 and an
        // establishment total of 150.
        totalEmpresa_ += debit;
        totalEstab_ += debit;
        totalSind_ += debit;
        capitalSind_ += capital;
        capitalEstab_ += capital;
        capitalEmpresa_ += capital;
      } else {
        ImprimirAtividade();
      }
      ++done;
      // The listing is short and prints whole: a cancel does not stop it.
      RepShowProgress(done, total);

      company = tCodigoEmpresa_.AsInteger();
      establishment = tCodigoEstab_.AsInteger();
      union_code = tCodigoSind_.AsInteger();
      curQuery_.Next();
      // Called after Next with the keys of the printed row, so that they can be compared with the
      // coming row, which the fields now show.
      FecharGrupos(company, establishment, union_code);

      if (!curQuery_.Eof()) {
        const bool new_company = company != tCodigoEmpresa_.AsInteger();
        const bool new_establishment = new_company || establishment != tCodigoEstab_.AsInteger();
        // The page ends after FecharGrupos has run, so the totals stay on the page of the group
        // they close. A new company counts as a new establishment, even when the establishment
        // codes are equal.
        if ((quebra_ == TnQuebra::qbEmpresa && new_company) || (quebra_ == TnQuebra::qbEstab && new_establishment))
          SetCSLIsPageEnd(true);
      }
    }
  }

 private:
  // Binds the fields to the dataset just opened; the loop and the print methods depend on this
  // having run.
  void AbrirConsulta(TDateTime issue_date) {
    curQuery_ = EmployerUnionLinks(*this, "CalculoContribPatronal", "EE.CODIGOESTAB", issue_date);
    tTipo_ = curQuery_["Tipo"];
    tCodigoEmpresa_ = curQuery_["CodigoEmpresa"];
    tCodigoEstab_ = curQuery_["CodigoEstab"];
    tNomeEstab_ = curQuery_["NomeEstab"];
    tCodigoSind_ = curQuery_["CodigoSind"];
    tNomeEmpresa_ = curQuery_["NomeEmpresa"];
    tApelidoEstab_ = curQuery_["ApelidoEstab"];
    tCapitalSocial_ = curQuery_["CapitalSocial"];
    tCodigoTabPat_ = curQuery_["CodigoTabelaPatronal"];
    tCodigoAtivFederal_ = curQuery_["CodigoAtivFederal"];
    tDescrAtivFederal_ = curQuery_["DescrAtivFederal"];
    tNomeTabPat_ = curQuery_["DescrTabelaPatronal"];
    tAliquota_ = curQuery_["Aliquota"];
    tParcelaAdic_ = curQuery_["ParcelaAdic"];
    tValorDebito_ = curQuery_["ValorDebito"];
  }

  // Totals close at the next activity line, which starts every union of an establishment, or at the end; the values
  // read at the end are those of the last row.
  void FecharGrupos(int company, int establishment, int union_code) {
    const bool at_end = curQuery_.Eof();
    if (!at_end && tTipo_.AsBoolean()) return;
    // The end of the rows counts as a change of company, and each outer change forces the inner
    // ones, so the last row closes all three levels.
    const bool new_company = at_end || company != tCodigoEmpresa_.AsInteger();
    const bool new_establishment = new_company || establishment != tCodigoEstab_.AsInteger();
    const bool new_union = new_establishment || union_code != tCodigoSind_.AsInteger();
    // Totals print from the inner level outwards. When only the establishment changes, the union
    // and establishment totals print, then the separator, and the company's sums go on growing.
    if (new_union) TotalizarSindicato();
    if (new_establishment) TotalizarEstab();
    if (new_company) TotalizarEmpresa();
    if (new_union) RepPrintSection(kSeparator);
  }

  void ImprimirEmpresa() {
    Param("CodigoEmpresa").SetAsString(tCodigoEmpresa_.AsString());
    Param("NomeEmpresa").SetAsString(tNomeEmpresa_.AsString());
    RepPrintSection(kCompanyHeader);
  }

  void ImprimirEstab() {
    // Every establishment on a page of its own starts with its company.
    if (quebra_ == TnQuebra::qbEstab) ImprimirEmpresa();
    Param("CodigoEstab").SetAsString(tCodigoEstab_.AsString());
    Param("NomeEstab").SetAsString(tNomeEstab_.AsString());
    Param("ApelidoEstab").SetAsString(tApelidoEstab_.AsString());
    // The capital shown in the heading is that of the current row, the first of the
    // establishment's group.
    Param("CapitalSocial").SetAsString(FormatUnionValue(tCapitalSocial_.AsFloat()));
    RepPrintSection(kEstablishmentHeader);
  }

  // Shares the CapitalSocial and table parameters with ImprimirContribuicao, so both methods set
  // them afresh for each row.
  void ImprimirAtividade() {
    Param("CodigoTabPat").SetAsString(tCodigoTabPat_.AsString());
    Param("NomeTabPat").SetAsString(tNomeTabPat_.AsString());
    Param("CodigoAtivFederal").SetAsString(tCodigoAtivFederal_.AsString());
    Param("DescrAtivFederal").SetAsString(tDescrAtivFederal_.AsString());
    Param("CapitalSocial").SetAsString(FormatUnionValue(tCapitalSocial_.AsFloat()));
    RepPrintSection(kActivityLine);
  }

  void ImprimirContribuicao() {
    Param("CodigoTabPat").SetAsString(tCodigoTabPat_.AsString());
    Param("NomeTabPat").SetAsString(tNomeTabPat_.AsString());
    Param("Aliquota").SetAsString(FormatUnionValue(tAliquota_.AsFloat()));
    Param("ParcelaAdic").SetAsString(FormatUnionValue(tParcelaAdic_.AsFloat()));
    Param("CapitalSocial").SetAsString(FormatUnionValue(tCapitalSocial_.AsFloat()));
    Param("ValorContrib").SetAsString(FormatUnionValue(tValorDebito_.AsFloat()));
    RepPrintSection(kContributionLine);
  }

  // The sums are cleared only after the section has printed, ready for the next union; the
  // establishment and company sums are left alone.
  void TotalizarSindicato() {
    RepPrintSection(kUnionRule);
    Param("TotalSind").SetAsString(FormatUnionValue(totalSind_));
    Param("CapitalSind").SetAsString(FormatUnionValue(capitalSind_));
    RepPrintSection(kUnionTotal);
    totalSind_ = 0;
    capitalSind_ = 0;
  }

  void TotalizarEstab() {
    Param("TotalEstab").SetAsString(FormatUnionValue(totalEstab_));
    Param("CapitalEstab").SetAsString(FormatUnionValue(capitalEstab_));
    RepPrintSection(kEstablishmentTotal);
    totalEstab_ = 0;
    capitalEstab_ = 0;
  }

  // Prints a separator of its own before the total, besides the one FecharGrupos prints after the
  // closed groups.
  void TotalizarEmpresa() {
    RepPrintSection(kSeparator);
    Param("TotalEmpresa").SetAsString(FormatUnionValue(totalEmpresa_));
    Param("CapitalEmpresa").SetAsString(FormatUnionValue(capitalEmpresa_));
    RepPrintSection(kCompanyTotal);
    totalEmpresa_ = 0;
    capitalEmpresa_ = 0;
  }

  TDataSet curQuery_;
  TField tTipo_, tCodigoEmpresa_, tCodigoEstab_, tNomeEstab_, tCodigoSind_, tNomeEmpresa_, tApelidoEstab_,
      tCapitalSocial_, tCodigoTabPat_, tCodigoAtivFederal_, tDescrAtivFederal_, tNomeTabPat_, tAliquota_, tParcelaAdic_,
      tValorDebito_;
  TnQuebra quebra_ = TnQuebra::qbNenhuma;
  // These hold the amounts since the last total of their level. A walk that reaches the end leaves
  // all six at zero, because FecharGrupos then closes every level.
  double totalSind_ = 0;
  double totalEstab_ = 0;
  double totalEmpresa_ = 0;
  double capitalSind_ = 0;
  double capitalEstab_ = 0;
  double capitalEmpresa_ = 0;
};

}  // namespace

REGISTER_REPORT(TrptEmployerUnionContribution)

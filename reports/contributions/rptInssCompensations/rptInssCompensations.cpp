/*
 * Prints the compensation credits with their uses beneath, and a balance after each establishment.
 * The uses are read once, before the loop, and each credit then finds its own by company and code.
 * A credit adds to total_ what its last use leaves, or its original value when it has no use.
 * Totals print when the company or establishment differs from the previous credit's, so the
 * credits must arrive grouped that way: nothing here sorts them.
 */
#include "host/host.h"

namespace {

constexpr int kCompensationHeader = 8;
constexpr int kDetailLine = 9;
constexpr int kEstablishmentHeader = 10;
constexpr int kCompensationFooter = 11;

constexpr int kNormalPayroll = 1;
constexpr int kSalaryDifferences = 10;
constexpr int kWhollyCompensated = 1;

// The uses of every credit, in the order in which the last one gives what remains.
constexpr std::string_view kDetailsSql =
    "select CODIGOEMPRESA ,CODIGOESTAB ,CODIGOINSSComp ,COMPETCOMP ,TIPOGPS ,VALORCOMP ,SALDOCOMPCORRIG ,SALDOCORRIG "
    "from INSSCOMPDET %s order by CODIGOEMPRESA asc ,CODIGOINSSComp asc ,CODIGOESTAB asc ,CompetComp asc ,TIPOGPS "
    "desc ";

std::string CompensacaoRealizada(int code) {
  switch (code) {
    case 0: return "Não";
    case 1: return "Sim";
    case 2: return "Sefip";
    case 3: return "Sefip C/Lim.";
    case 4: return "Prod Rural PJ.";
    default: return "";
  }
}

// Every type other than 1 and 10 takes the last label.
std::string TipoGPS(int type) {
  if (type == kNormalPayroll) return "Folha Normal";
  if (type == kSalaryDifferences) return "Folha Complementar - Diferença de Salário";
  return "13º Salário";
}

std::string Valor(double value) { return FormatFloat("#,##0.00", value); }

// The INSS credits of each establishment with their uses in the guides, and what remains of them.
class TrptInssCompensations final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    TDataSet& credits = DataSet();
    if (credits.IsEmpty()) return;
    const int total = credits.RecordCount();
    const TField company_field = credits["CodigoEmpresa"];
    const TField establishment_field = credits["CodigoEstab"];
    const TField code_field = credits["CODIGOINSSComp"];
    const TField done_field = credits["CompensRealiz"];
    AbrirDetalhes();

    int done = 0;
    // Zero means that no credit has been read yet, which keeps a total and a page end from coming
    // before the first one.
    int company = 0;
    int establishment = 0;
    credits.First();
    while (!credits.Eof()) {
      const int row_company = company_field.AsInteger();
      const int row_establishment = establishment_field.AsInteger();
      bool page_ended = false;
      if (row_company != company && company != 0) {
        ImprimirTotal();
        RepEndOfPage(true);
        page_ended = true;
      }
      // A new company opens an establishment header even when the number stays the same, as from
      // company 1, establishment 1 to company 2, establishment 1. Its total was already printed
      // above, hence the second test of page_ended.
      if (row_establishment != establishment || page_ended) {
        if (!page_ended && company != 0) ImprimirTotal();
        RepPrintSection(kEstablishmentHeader);
        total_ = 0;
      }
      SetValues("pCompRealizImpr", CompensacaoRealizada(done_field.AsInteger()));
      Report().RepPrintSection(kCompensationHeader);

      const int code = code_field.AsInteger();
      // Company and credit code are the first two columns of the order in kDetailsSql, so a
      // credit's uses are adjacent and the loop can stop at the first row of another credit.
      if (details_.FindKey({row_company, code})) {
        for (; !details_.Eof() && details_["CODIGOEMPRESA"].AsInteger() == row_company &&
               details_["CODIGOINSSComp"].AsInteger() == code;
             details_.Next()) {
          const double corrected = details_["SALDOCORRIG"].AsFloat();
          const double used = details_["SALDOCOMPCORRIG"].AsFloat();
          SetValues("R1", FormatDateTime("mm/yyyy", details_["COMPETCOMP"].AsDateTime()));
          SetValues("R2", TipoGPS(details_["TIPOGPS"].AsInteger()));
          SetValues("R3", Valor(details_["VALORCOMP"].AsFloat()));
          SetValues("R4", Valor(corrected));
          SetValues("R5", Valor(used));
          SetValues("R6", Valor(corrected - used));
          RepPrintSection(kDetailLine);
          // Overwritten, not summed: uses that leave 600 and then 200 add only 200 to the total.
          remaining_ = corrected - used;
        }
        // A credit marked as wholly compensated adds nothing, whatever its last use leaves.
        if (done_field.AsInteger() == kWhollyCompensated) remaining_ = 0;
        total_ += remaining_;
      } else {
        total_ += credits["valororig"].AsFloat();
      }
      RepPrintSection(kCompensationFooter);

      ++done;
      // The listing prints whole: a cancel does not stop it.
      RepShowProgress(done, total);
      company = row_company;
      establishment = row_establishment;
      credits.Next();
    }
    // No later credit follows to trigger the last establishment's total, so it prints here, if
    // above zero.
    if (total_ > 0) ImprimirTotal();
  }

 private:
  // With no company chosen, the where clause is left out and the uses of all companies are read.
  void AbrirDetalhes() {
    const std::string companies = Trim(Params().GetValues("pCodigoEmpresa"));
    std::string condition;
    if (!companies.empty())
      condition = FilterInterval("CODIGOEMPRESA", companies, ValueKind::Number, Conjunction::None);
    const std::string filter = condition.empty() ? "" : " where " + condition;
    details_ = ExecutarSQL(Format(std::string(kDetailsSql), filter));
  }

  // Borrows the section of the uses, so R1 to R4 are blanked or they would repeat the last use
  // printed.
  void ImprimirTotal() const {
    for (const char* name : {"R1", "R2", "R3", "R4"}) SetValues(name, "");
    SetValues("R5", "Total Saldo:");
    SetValues("R6", Valor(total_));
    RepPrintSection(kDetailLine);
  }

  TDataSet details_;
  double total_ = 0;
  // What remains of the last use read.
  double remaining_ = 0;
};

}  // namespace

REGISTER_REPORT(TrptInssCompensations)

/*
 * Queries the INSS, family allowance and IRRF brackets in force on the period's last day and
 * prints them in lines of five columns. The INSS rows arrive as one sorted set in which a change
 * of table or of kind starts new headings, so the loop depends on the order of the statement. The
 * IRRF rows are a single list, chosen by the type of calculation. Both share PrintHeadings and
 * PrintBracket.
 */
#include "reports/calculation-listings/rptPayrollCalculationListing/bracket_tables.h"

namespace {

constexpr int kContributionBrackets = 1;  // TipoFaixa; 2 is the family allowance.
constexpr int kRatesOnPay = 1;            // TipoAliquota
constexpr int kRatesOnProfitSharing = 2;

// All tables change on the same dates, so each statement takes the latest date of any of them.
constexpr std::string_view kInssBrackets = R"(
  select T.CodigoTabINSS, T.DescrTabINSS, 1 TipoFaixa, F.LimiteDe, F.LimiteAte, F.Aliquota, F.Deduzir,
    cast(0 as numeric(18, 2)) ValorSalFam
  from TabelaINSS T join FaixaINSS F on F.CodigoTabINSS = T.CodigoTabINSS
  where F.DataInicial = (select max(DataInicial) from FaixaINSS where DataInicial <= :pDataFinal)
  union
  select T.CodigoTabINSS, T.DescrTabINSS, 2, F.LimiteDe, F.LimiteAte, 0, 0, F.ValorSalFam
  from TabelaINSS T join FaixaSalFam F on F.CodigoTabINSS = T.CodigoTabINSS
  where F.DataInicial = (select max(DataInicial) from FaixaSalFam where DataInicial <= :pDataFinal)
  order by 1, 3, 4)";

constexpr std::string_view kIrrfBrackets = R"(
  select F.LimiteDe, F.LimiteAte, F.Aliquota, F.Deduzir
  from FaixaIRRF F
  where F.DataInicial = (select max(DataInicial) from FaixaIRRF where DataInicial <= :pDataFinal)
    and F.TipoAliquota = :pTipoAliq
  order by F.LimiteDe)";

void PrintHeadings(const Listing& listing, std::string_view title, std::string_view third, std::string_view fourth) {
  listing.PrintFields(kBracketLine, {title, "", "", "", ""}, 0);
  listing.PrintFields(kBracketLine, {"", "Limite Inferior", "Limite Superior", third, fourth}, 0);
}

// `fourth` may be a field of no column.
void PrintBracket(const Listing& listing, const TDataSet& row, const TField& third, const TField& fourth) {
  // A field of no column gives an empty cell instead of being read; the family allowance uses this
  // for its fourth value.
  const auto amount = [](const TField& field) { return field ? FormatAmount(field.AsFloat()) : ""; };
  listing.PrintFields(kBracketLine,
                      {"", amount(row["LimiteDe"]), amount(row["LimiteAte"]), amount(third), amount(fourth)}, 0);
}

}  // namespace

void ImprimirFaixasINSS(const Listing& listing) {
  TDataSet brackets = ExecutarSQL(kInssBrackets, {listing.period.last_day});
  if (!brackets.IsEmpty()) listing.ImprimirTitulo(" Faixas de INSS", Underline::kNo);
  int table = 0;
  int kind = 0;
  for (const auto& row : brackets.Rows()) {
    // The first row opens a table whatever its code is, even one equal to the initial 0.
    if (row.Bof() || row["CodigoTabINSS"].AsInteger() != table) {
      table = row["CodigoTabINSS"].AsInteger();
      // Forgetting the kind makes the new table print its headings again, also when its first kind
      // is the one the previous table ended with.
      kind = 0;
      listing.ImprimirSeparador();
      listing.ImprimirTitulo(" " + row["DescrTabINSS"].AsString(), Underline::kNo);
    }
    // Stores the row's kind and compares the former one with it: kinds 1, 1, 2 give true, false,
    // true.
    const bool starts_kind = std::exchange(kind, row["TipoFaixa"].AsInteger()) != row["TipoFaixa"].AsInteger();
    if (kind == kContributionBrackets) {
      if (starts_kind) PrintHeadings(listing, "Faixa INSS", "Alíquota", "Alíquota IRRF");
      PrintBracket(listing, row, row["Aliquota"], row["Deduzir"]);
    } else {
      if (starts_kind) PrintHeadings(listing, "Faixa Salário Família", "Valor Salário", "");
      PrintBracket(listing, row, row["ValorSalFam"], {});
    }
  }
  // The space is printed also when no bracket was found, unlike the titles.
  listing.ImprimirEspaco();
}

void ImprimirFaixasIRRF(const Listing& listing) {
  const bool profit_sharing = listing.period.type == kProfitSharingCalculation;
  TDataSet brackets =
      ExecutarSQL(kIrrfBrackets, {listing.period.last_day, profit_sharing ? kRatesOnProfitSharing : kRatesOnPay});
  if (!brackets.IsEmpty()) {
    listing.ImprimirTitulo(" Faixas de IRRF", Underline::kYes);
    PrintHeadings(listing, profit_sharing ? "Faixas de IRRF Participação nos Lucros e Resultados" : "Faixas de IRRF",
                  "Alíquota", "Valor a Deduzir");
  }
  for (const auto& row : brackets.Rows()) PrintBracket(listing, row, row["Aliquota"], row["Deduzir"]);
  listing.ImprimirEspaco();
}

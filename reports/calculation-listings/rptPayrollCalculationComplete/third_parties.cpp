/*
 * Lists what the current guide owes on payments outside the payroll: self-employed workers, other
 * companies and invoices. Each of the three public functions opens its rows for the guide's key,
 * and stops there if it finds none. It then goes through the rows once, printing a line for each
 * and adding up local sums, which it finally adds to every break level. Calling one of them twice
 * for the same guide would therefore count its figures twice. The rows must come grouped by worker
 * or company, because a new heading is printed whenever the code changes.
 */
#include "reports/calculation-listings/rptPayrollCalculationComplete/third_parties.h"

#include "host/payrollcalclib/revenue_inss.h"
#include "reports/common/gps_origin.h"

namespace {

// The same query in its two orders, by code and by name; the option by_code picks one.
struct Statements {
  const char* by_code;
  const char* by_name;
};

// By whether the guide is a service taker's, then by whether it is a unit's.
constexpr Statements kSelfEmployed[2][2] = {{{"Terceiro05", "Terceiro07"}, {"Terceiro11", "Terceiro12"}},
                                            {{"Terceiro06", "Terceiro08"}, {"Terceiro13", "Terceiro14"}}};
// Read as [taker][unit]: a taker's guide that is also a unit's, listed by code, opens
// "Recebimento15".
constexpr Statements kInvoices[2][2] = {{{"Recebimento11", "Recebimento07"}, {"Recebimento13", "Recebimento14"}},
                                        {{"Recebimento12", "Recebimento08"}, {"Recebimento15", "Recebimento16"}}};
// Needs no taker index, because a taker's guide uses kTakerPaymentsSql instead.
constexpr Statements kOwnPayments[2] = {{"OutraEmpPgto09", "OutraEmpPgto11"}, {"OutraEmpPgto20", "OutraEmpPgto21"}};

// A service taker's guide has the payments that name it, and those to the taker itself that name no guide. Slots: the
// unit's condition, the order.
constexpr char kTakerPaymentsSql[] = R"(
SELECT E.CODIGOOUTEMP, O.NOMEOUTEMP, E.SEQ, E.NUMERODCTO, SER.BASEGPS, SER.GPSVALOR, E.GPSORIGEM
FROM OUTRAEMPPGTO E
JOIN OUTRAEMPPGTOSERVICO SER ON SER.CODIGOEMPRESA = E.CODIGOEMPRESA AND SER.CODIGOOUTEMP = E.CODIGOOUTEMP
  AND SER.COMPET = E.COMPET AND SER.SEQ = E.SEQ
JOIN OUTRAEMPRESA O ON E.CODIGOOUTEMP = O.CODIGOOUTEMP
WHERE E.CODIGOEMPRESA = :PCODIGOEMPRESA AND E.CODIGOESTAB = :PCODIGOESTAB AND E.COMPET = :PCOMPET %s
  AND ((E.CODIGOOUTEMP = :PCODIGOOUTEMP AND E.CODIGOOUTEMPGPS IS NULL) OR (E.CODIGOOUTEMPGPS = :PCODIGOOUTEMP))
ORDER BY %s, 3)";

// Takes either a statement's name or SQL text. The same five parameters are passed in both cases,
// with 0 or an empty text where the guide has no taker or unit. The listing must already have a
// current guide.
TDataSet Open(const Listing& listing, std::string_view sql) {
  const GuideKey& key = listing.guide->key;
  return ExecutarSQL(sql, TParams{{"pCodigoEmpresa", key.company},
                                  {"pCodigoEstab", key.establishment},
                                  {"pCodigoOutEmp", key.taker.value_or(0)},
                                  {"pCompet", listing.competence},
                                  {"pClassifOrgan", key.unit.value_or("")}});
}

// Whether the guide has a unit chooses the pair, so the substitute for a missing unit is never
// what selects the statement.
TDataSet Open(const Listing& listing, const Statements (&by_unit)[2]) {
  const Statements& statements = by_unit[listing.guide->key.unit.has_value()];
  return Open(listing, listing.options.by_code ? statements.by_code : statements.by_name);
}

TDataSet AbrirPagamentosOutrasEmpresas(const Listing& listing) {
  const GuideKey& key = listing.guide->key;
  if (!key.taker) return Open(listing, kOwnPayments);
  // The order refers to the selected columns by position: 1 is the company's code and 3 the
  // payment's sequence. In the order by name the code comes second, which keeps two companies of
  // the same name from mixing their rows. The unit is filtered only when the guide has one.
  return Open(listing, Format(kTakerPaymentsSql, key.unit ? "AND E.CLASSIFORGAN = :PCLASSIFORGAN" : "",
                              listing.options.by_code ? "1" : "by_name(O.NOMEOUTEMP), 1"));
}

// The cells are views, often of strings made just for the call. Those strings live until the call
// ends, so the line is filled and printed before returning.
void PrintLine(const Listing& listing, std::initializer_list<std::string_view> cells) {
  listing.SetThirdPartyLine(cells);
  listing.PrintDetail(kThirdPartyLine);
}

void PrintTitle(const Listing& listing, std::string_view title) {
  if (listing.options.Analitico) listing.PrintTitle(title);
}

// Heads the rows of each other company; `current` is the company of the row before.
void PrintCompanyHeading(const Listing& listing, const TDataSet& row, int& current) {
  const int company = row["CodigoOutEmp"].AsInteger();
  // The current company is updated even when no heading is printed. Callers start at 0, so the
  // first row of a company with another code gets its heading.
  if (std::exchange(current, company) == company || !listing.options.Analitico) return;
  listing.ImprimirLinhaTitulo();
  listing.PrintHeading("Outra Empresa: " + FormatFloat("0000", company) + " " + row["NomeOutEmp"].AsString());
}

void PrintWorkerHeader(const Listing& listing, const TDataSet& row) {
  listing.report.SetValues("pNome", row["CodigoTerc"].AsString() + " " + row["NomeTerc"].AsString());
  listing.report.SetValues("pCargo", row["DescrCargo"].AsString());
  listing.report.SetValues("pCBO", row["CBO"].AsString());
  listing.report.SetValues("pTipoContr", row["DescrTipoContr"].AsString());
  listing.ImprimirLinhaTitulo();
  listing.PrintDetail(kSelfEmployedHeader);
  listing.ImprimirLinhaTitulo();
}

// The employer contributes on ordinary services, hauliers and MEI, not on rural produce or rent.
bool EmployerContributes(int origin) { return origin == 1 || origin == 3 || origin == 5 || origin == 9; }

// The employer's part is weighed by the company's option, as its part on employees is: a company that pays on its
// revenue owes the share of the GPS's rate that its revenue leaves.
SelfEmployedTotals AmountsOfPayment(const TDataSet& row, double employer_rate, TnPyxOCalculoINSSReceita& option) {
  const double base = row["BaseGPS"].AsFloat();
  // A base of 1000 at a rate of 20 gives 200, which the company's option then weighs. Origins
  // outside the list give 0 whatever the rate.
  const double employer =
      EmployerContributes(row["GPSOrigem"].AsInteger()) ? option.CalcPorOpcaoEmpresa(base * employer_rate / 100) : 0;
  // The order must follow SelfEmployedSum, whose names index this array. The employer's part is
  // rounded for each payment, so the total is the sum of the amounts as listed.
  return {row["ValorBruto"].AsFloat(), base,
          row["IRRetido"].AsFloat(),   row["ContribTerc"].AsFloat(),
          row["ValorINSS"].AsFloat(),  RoundValor(employer, 2)};
}

}  // namespace

void ImprimirAnaliticoAutonomos(Listing& listing) {
  const GuideKey& key = listing.guide->key;
  TDataSet rows = Open(listing, kSelfEmployed[key.taker.has_value()]);
  if (rows.IsEmpty()) return;
  PrintTitle(listing, "Analítico Autônomos");
  listing.ImprimirLinhaTitulo();
  PrintLine(listing, {"Seq", "Valor Bruto", "Base GPS", "Data", "Valor IRRF", "Contrib.Terc", "Origem GPS", "Perc.GPS",
                      "Valor INSS", "INSS Emp.", "Cod.GPS"});

  // The rate depends on the company and the month, not on the payment, so it is read once for the
  // whole guide, with the financial institutions' rate added.
  const double employer_rate = LerPercParteEmpresaGPS(key.company, listing.competence) + listing.financial_rate;
  TnPyxOCalculoINSSReceita option;
  option.CodigoEmpresa = key.company;
  option.SetCompet(listing.competence);
  // Comes after the company and the month are set, and before the first payment is worked out.
  option.Configurar();
  SelfEmployedTotals sums{};
  int worker = 0;
  for (auto& row : rows.Rows()) {
    // The header is printed when the worker changes, so several payments to one worker stay under
    // a single header.
    if (row["CodigoTerc"].AsInteger() != worker) PrintWorkerHeader(listing, row);
    worker = row["CodigoTerc"].AsInteger();
    const SelfEmployedTotals paid = AmountsOfPayment(row, employer_rate, option);
    PrintLine(listing,
              {row["Seq"].AsString(), FormatAmount(paid[kGross]), FormatAmount(paid[kGuideBase]),
               row["DataPgto"].AsString(), FormatAmount(paid[kWithheldTax]), FormatAmount(paid[kEntitiesShare]),
               row["GPSOrigem"].AsString(), row["PercGPS"].AsString(), FormatAmount(paid[kWorkerInss]),
               FormatAmount(paid[kEmployerInss]), row["CodigoImpostoGPS"].AsString()});
    AddEach(sums, paid);
  }

  // Done once after the loop, outside any test of the analytic option: the trailers need these
  // sums in both kinds of listing.
  for (LevelTotals& level : listing.totals.levels) AddEach(level.self_employed, sums);
  listing.ImprimirLinhaTitulo();
  // The empty cells stand under the date, origin and rate columns, which have no total, and keep
  // the sums under their own captions.
  PrintLine(listing, {"Total", FormatAmount(sums[kGross]), FormatAmount(sums[kGuideBase]), "",
                      FormatAmount(sums[kWithheldTax]), FormatAmount(sums[kEntitiesShare]), "", "",
                      FormatAmount(sums[kWorkerInss]), FormatAmount(sums[kEmployerInss])});
  listing.PrintDetail(kSeparator);
}

void ImprimirAnaliticoOutrasEmpresas(Listing& listing) {
  TDataSet rows = AbrirPagamentosOutrasEmpresas(listing);
  if (rows.IsEmpty()) return;
  PrintTitle(listing, "Analítico Pagamento Outras Empresas");

  double sum = 0;
  int company = 0;
  for (auto& row : rows.Rows()) {
    PrintCompanyHeading(listing, row, company);
    // The column captions appear once, on the first row and below its company's heading; later
    // companies get only their heading.
    if (row.RecNo() == 1) PrintLine(listing, {"Seq", "Nº Dcto", "Valor Bruto", "Valor GPS", "Origem GPS"});
    const double contribution = row["GPSValor"].AsFloat();
    PrintLine(listing, {row["Seq"].AsString(), row["NumeroDcto"].AsString(), FormatAmount(row["BaseGPS"].AsFloat()),
                        FormatAmount(contribution), GpsOriginName(row["GPSOrigem"].AsInteger())});
    // Only the contribution is added up. The base is shown line by line but has no total, here or
    // in the trailers.
    sum += contribution;
  }

  for (LevelTotals& level : listing.totals.levels) level.other_companies += sum;
  listing.ImprimirLinhaTitulo();
  PrintLine(listing, {"Total", "", "", FormatAmount(sum)});
}

void ImprimirAnaliticoNotas(Listing& listing) {
  TDataSet rows = Open(listing, kInvoices[listing.guide->key.taker.has_value()]);
  if (rows.IsEmpty()) return;
  PrintTitle(listing, "Analítico Notas Emitidas/Recebimento");

  InvoiceTotals sums;
  int company = 0;
  for (auto& row : rows.Rows()) {
    PrintCompanyHeading(listing, row, company);
    if (row.RecNo() == 1) PrintLine(listing, {"Seq", "Valor NF", "Retenção 11% GPS", "Data", "Nº Nota", "Origem GPS"});
    PrintLine(listing, {row["Seq"].AsString(), row["ValorRcto"].AsString(), row["RetencGPS"].AsString(), "",
                        row["NotaFiscal"].AsString(), row["GPSOrigem"].AsString()});
    // The amounts are read again as numbers for the sums, since the line above shows them as the
    // fields' own text.
    sums.billed += row["ValorRcto"].AsFloat();
    sums.withheld += row["RetencGPS"].AsFloat();
  }

  for (LevelTotals& level : listing.totals.levels) {
    level.invoices.billed += sums.billed;
    level.invoices.withheld += sums.withheld;
  }
  listing.ImprimirLinhaTitulo();
  PrintLine(listing, {"Total", FormatAmount(sums.billed), FormatAmount(sums.withheld)});
}

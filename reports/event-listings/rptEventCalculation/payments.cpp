/*
 * Reads a month's payments with one query for self-employed workers and one for other companies,
 * works out the employer's part of each payment and prints them as the mode asks. Both halves go
 * through the rows once to fill the report fields, print the line if payments are listed, and add
 * up. The sums go back to the caller in every mode, so the figures of a level do not depend on
 * what was printed. The report's R fields are shared with the caller and are overwritten even when
 * nothing is printed, so a caller fills its own fields after Print.
 */
#include "reports/event-listings/rptEventCalculation/payments.h"

#include "host/payrollbaselib/company_options.h"
#include "reports/event-listings/rptEventCalculation/employer_rate.h"

namespace {

// Section numbers of the report layout. kTitle and kBlankLine are declared again with the same
// values in rptEventCalculation.cpp, so a change of layout touches both.
constexpr int kTitle = 14;
constexpr int kOtherCompanyLine = 17;
constexpr int kBlankLine = 18;
constexpr int kSelfEmployedLine = 19;

// Slot: the selection of establishments and units.
constexpr char kSelfEmployedSql[] = R"(
select X.CodigoTerc, T.NomeTerc, C.DescrCargo, C.CBO, TC.DescrTipoContr, X.Seq,
  coalesce(VB.Valor, 0) as ValorBruto, coalesce(BG.Valor, 0) as BaseGPS, coalesce(CT.Valor, 0) as ContribTerc,
  coalesce((select S.Valor from TerceiroPgtoServico S
            where S.CodigoEmpresa = X.CodigoEmpresa and S.CodigoTerc = X.CodigoTerc and S.Compet = X.Compet
              and S.Seq = X.Seq and S.CodigoServico = 9051), 0) as IRRetido,
  X.DataPgto, X.GPSOrigem, X.PercGPS,
  (select total(S.Valor) from TerceiroPgtoServico S
   where S.CodigoEmpresa = X.CodigoEmpresa and S.CodigoTerc = X.CodigoTerc and S.Compet = X.Compet and S.Seq = X.Seq
     and iif(X.GPSOrigem = 2, S.CodigoServico in (9054, 9055, 9056),
             S.CodigoServico in (9050, 9064, 9065))) as ValorINSS,
  X.CodigoImpostoGPS, X.CodigoEmpresa, X.CodigoEstab, X.CodigoLocalCtb, X.ClassifOrgan
from Terceiro T
join TerceiroPgto X on X.CodigoTerc = T.CodigoTerc
left join OutraEmpEmp OEE on OEE.CodigoEmpresa = X.CodigoEmpresa and OEE.CodigoOutEmp = X.CodigoOutEmp
left join TipoContrato TC on TC.CodigoTipoContr = T.CodigoTipoContr
left join Cargo C on C.CodigoCargo = T.CodigoCargo
left join (
  select S.CodigoEmpresa, S.CodigoTerc, S.Compet, S.Seq, total(S.Valor) as Valor
  from TerceiroPgtoServico S
  where S.CodigoServico between 9000 and 9013
    or S.CodigoServico in (select CodigoServico from ServicoTerc where TipoEvento = 1 and CodigoServico >= 13000)
  group by S.CodigoEmpresa, S.CodigoTerc, S.Compet, S.Seq) VB
  on VB.CodigoEmpresa = X.CodigoEmpresa and VB.CodigoTerc = X.CodigoTerc and VB.Compet = X.Compet and VB.Seq = X.Seq
left join TerceiroPgtoServico BG on BG.CodigoEmpresa = X.CodigoEmpresa and BG.CodigoTerc = X.CodigoTerc
  and BG.Compet = X.Compet and BG.Seq = X.Seq and BG.CodigoServico = 9066
left join TerceiroPgtoServico CT on CT.CodigoEmpresa = X.CodigoEmpresa and CT.CodigoTerc = X.CodigoTerc
  and CT.Compet = X.Compet and CT.Seq = X.Seq and CT.CodigoServico = 9057
where X.CodigoEmpresa = :pCodigoEmpresa and X.Compet = :pCompet and (OEE.PossuiGPS = 0 or X.CodigoOutEmp is null) %s
  and (:pCodigoEstab is null or X.CodigoEstab = :pCodigoEstab)
order by X.CodigoTerc, X.Seq)";

// Slot: the same selection. A payment with several rows of figures is listed once for each.
constexpr char kOtherCompaniesSql[] = R"(
select X.CodigoOutEmp, O.NomeOutEmp, X.Seq, X.NumeroDcto, OEPS.BaseGPS, OEPS.GPSValor, X.GPSOrigem, X.CodigoEmpresa,
  X.CodigoEstab, X.CodigoLocalCtb, X.ClassifOrgan
from OutraEmpPgto X
join OutraEmpPgtoServico OEPS on OEPS.CodigoEmpresa = X.CodigoEmpresa and OEPS.CodigoOutEmp = X.CodigoOutEmp
  and OEPS.Compet = X.Compet and OEPS.Seq = X.Seq
left join OutraEmpEmp OEE on OEE.CodigoEmpresa = X.CodigoEmpresa and OEE.CodigoOutEmp = X.CodigoOutEmp
left join OutraEmpEmp OEE1 on OEE1.CodigoEmpresa = X.CodigoEmpresa and OEE1.CodigoOutEmp = X.CodigoOutEmpGPS
join OutraEmpresa O on O.CodigoOutEmp = X.CodigoOutEmp
where X.CodigoEmpresa = :pCodigoEmpresa and X.Compet = :pCompet
  and (OEE.PossuiGPS = 0 or X.CodigoOutEmpGPS is null or OEE1.PossuiGPS = 0) %s
  and (:pCodigoEstab is null or X.CodigoEstab = :pCodigoEstab)
order by X.CodigoOutEmp, X.Seq)";

// The text is for the printed line only; whether the employer pays is decided on the number, in
// EmployerPays. An origin outside 1 to 9 prints as a blank.
std::string SelfEmployedOrigin(int origin) {
  switch (origin) {
    case 1: return "Nenhuma";
    case 2: return "Produtor Rural";
    case 3: return "Transp.Autônomo - Cargas";
    case 4: return "Alugueis";
    case 5: return "MEI - Contribuinte Individual";
    case 6: return "Voluntário Copa do Mundo";
    case 7: return "Bolsa Médico-Residente";
    case 8: return "Multas e Vantagens (Indenizações)";
    case 9: return "Transp.Autônomo - Passageiros";
    default: return "";
  }
}

// A different numbering from that of the self-employed: 2 is a rural producer there and a work
// cooperative here. Origins 1 and 3 need no text, since Counted drops their rows before this is
// called.
std::string OtherCompanyOrigin(int origin) {
  switch (origin) {
    case 2: return "Coop. Trabalho";
    case 4: return "Produtor Rural";
    case 5: return "Entidade Desportiva";
    case 6: return "Contratante Avulso Não Portuario - Pelo Sindicato";
    default: return "";
  }
}

// The origins of a self-employed payment on whose base the employer pays its part.
bool EmployerPays(int origin) { return origin == 1 || origin == 3 || origin == 5 || origin == 9; }

// Payments to other companies without INSS of their own, and those whose INSS the service taker withholds, stay out.
bool Counted(int other_company_origin) { return other_company_origin != 1 && other_company_origin != 3; }

// Row and Total both group the thousands and keep two decimals, so 1234.5 comes out as 1.234,50
// where the comma is the decimal separator.
std::string Row(double amount) { return FormatFloat("#,##0.00", amount); }
std::string Total(double amount) { return FormatFloat("##,###,##0.00", amount); }

// Without an establishment the parameter is null, and the queries' test "is null or" then lets all
// the company's establishments through. One statement so serves both levels.
TParams UnitParams(const PaymentsUnit& unit) {
  return {{"pCodigoEmpresa", unit.company},
          {"pCompet", unit.month},
          {"pCodigoEstab", unit.establishment ? Variant(*unit.establishment) : Variant()}};
}

}  // namespace

// The filter is built once and goes into the slot of both queries, which is why both must keep X
// as the alias of their payments table. The report is held by reference and has to outlive this
// object.
PaymentSummaries::PaymentSummaries(const TkolBaseDll& report, std::string establishments, std::string units)
    : report_(report),
      filter_(FilterInterval("X.CodigoEstab", establishments) +
              FilterInterval("X.ClassifOrgan", units, ValueKind::Text)) {}

// Each half writes its own fields of the totals and leaves them at zero when it has no payments.
// Nothing is kept between calls: printing the same unit again, in another mode, runs the queries
// again and gives the same sums.
PaymentTotals PaymentSummaries::Print(const PaymentsUnit& unit, PaymentsMode mode) const {
  PaymentTotals totals;
  SelfEmployed(unit, mode, totals);
  OtherCompanies(unit, mode, totals);
  return totals;
}

// Asks for a new page unless two lines of the section fit.
void PaymentSummaries::PrintKept(int section) const {
  if (!report_.EngineCanPrintSection({{section, 2}})) report_.SetCSLIsPageEnd(true);
  report_.RepPrintSection(section);
}

// A title or a column heading asks for a new page unless it fits with `lines` lines under it: the first line of a
// table asks for two, so a heading that fits with fewer would be left alone at the foot of the page.
void PaymentSummaries::PrintKeptWith(int section, int line_section, int lines) const {
  if (!report_.EngineCanPrintSection({{section, 1}, {line_section, lines}})) report_.SetCSLIsPageEnd(true);
  report_.RepPrintSection(section);
}

// Without payments it returns before printing anything, so neither a title nor a blank line
// appears. Otherwise the sums of all the rows are made in the same pass as the lines, and the mode
// decides only what reaches the page.
void PaymentSummaries::SelfEmployed(const PaymentsUnit& unit, PaymentsMode mode, PaymentTotals& totals) const {
  TDataSet payments = ExecutarSQL(Format(kSelfEmployedSql, filter_), UnitParams(unit));
  if (payments.IsEmpty()) return;
  const bool listed = mode == PaymentsMode::kListed;
  EmployerRate rates(unit.company, unit.month);
  // The rate is fixed once, from the first row in the query's order, that of the lowest worker
  // code and its lowest sequence. It can only be read after the test for an empty result.
  rates.StartSelfEmployed(payments["CodigoEstab"].AsInteger(), payments["CodigoTerc"].AsInteger());
  if (mode != PaymentsMode::kTotalOnly) {
    report_.SetValues("R0", listed ? "Pagamentos a Autônomos" : "Resumo Pagamento a Autônomos");
    // Three lines are the headings and the two lines that the first payment asks for under them.
    PrintKeptWith(kTitle, kSelfEmployedLine, 3);
    // A column that the summary lacks is blanked rather than skipped, because the field may still
    // hold an earlier text: R0 has just carried the title.
    const auto heading = [&](const char* field, const char* text, bool in_summary) {
      report_.SetValues(field, listed || in_summary ? text : "");
    };
    heading("R0", "Terceiro", false);
    heading("R1", "Seq", false);
    heading("R2", "Valor Bruto", true);
    heading("R3", "Base GPS", true);
    heading("R4", "Data", false);
    heading("R5", "Valor IRRF", true);
    heading("R6", "Contrib. Terc", true);
    heading("R7", "Origem GPS", false);
    heading("R8", "Perc. GPS", false);
    heading("R9", "Valor INSS", true);
    heading("R10", "INSS Emp.", true);
    heading("R11", "Cód. GPS", false);
    // The headings are printed with the section of the payment lines, so this asks for 1 + 2 = 3
    // lines of the same section.
    PrintKeptWith(kSelfEmployedLine, kSelfEmployedLine, 2);
  }
  // These sums take every payment, whatever its origin, while totals.gps_base takes only those on
  // which the employer pays. With a base of 1,000 of origin 1 and one of 500 of origin 4, base
  // ends at 1,500 and gps_base at 1,000.
  double gross = 0, base = 0, income_tax = 0, contribution = 0, inss = 0, employer = 0;
  for (auto& payment : payments.Rows()) {
    const int origin = payment["GPSOrigem"].AsInteger();
    double employer_inss = 0;
    // Other origins keep an employer's INSS of 0 and still show in the list. Rounding goes payment
    // by payment: two bases of 333.33 at a rate of 20 give 66.67 each and a total of 133.34, where
    // rounding only the sum would give 133.33.
    if (EmployerPays(origin)) {
      totals.gps_base += payment["BaseGPS"].AsFloat();
      // In cents, as the guide shows it, so that every total is the sum of its lines.
      employer_inss =
          RoundValor(payment["BaseGPS"].AsFloat() *
                     rates.SelfEmployed(payment["CodigoEstab"].AsInteger(), payment["CodigoTerc"].AsInteger(),
                                        payment["DataPgto"].AsDateTime()) /
                     100);
    }
    // The fields are filled in every mode, and only the printing depends on the list.
    report_.SetValues("R0", payment["CodigoTerc"].AsString() + " - " + payment["NomeTerc"].AsString());
    report_.SetValues("R1", payment["Seq"].AsString());
    report_.SetValues("R2", Row(payment["ValorBruto"].AsFloat()));
    report_.SetValues("R3", Row(payment["BaseGPS"].AsFloat()));
    report_.SetValues("R4", FormatDateTime("dd/mm/yyyy", payment["DataPgto"].AsDateTime()));
    report_.SetValues("R5", Row(payment["IRRetido"].AsFloat()));
    report_.SetValues("R6", Row(payment["ContribTerc"].AsFloat()));
    report_.SetValues("R7", SelfEmployedOrigin(origin));
    report_.SetValues("R8", Row(payment["PercGPS"].AsFloat()));
    report_.SetValues("R9", Row(payment["ValorINSS"].AsFloat()));
    report_.SetValues("R10", Row(employer_inss));
    report_.SetValues("R11", payment["CodigoImpostoGPS"].AsString());
    if (listed) PrintKept(kSelfEmployedLine);
    gross += payment["ValorBruto"].AsFloat();
    base += payment["BaseGPS"].AsFloat();
    income_tax += payment["IRRetido"].AsFloat();
    contribution += payment["ContribTerc"].AsFloat();
    inss += payment["ValorINSS"].AsFloat();
    employer += employer_inss;
  }
  if (mode == PaymentsMode::kSummary) {
    // The fields still hold the last payment. The columns that have no total, such as the
    // sequence, the date and the origin, are blanked so that its details do not show on the total
    // line.
    for (const char* field : {"R1", "R4", "R7", "R8", "R11"}) report_.SetValues(field, "");
    report_.SetValues("R0", "Total");
    report_.SetValues("R2", Total(gross));
    report_.SetValues("R3", Total(base));
    report_.SetValues("R5", Total(income_tax));
    report_.SetValues("R6", Total(contribution));
    report_.SetValues("R9", Total(inss));
    report_.SetValues("R10", Total(employer));
    PrintKept(kSelfEmployedLine);
  }
  if (mode != PaymentsMode::kTotalOnly) report_.RepPrintSection(kBlankLine);
  // gps_base was added up row by row above; these three are assigned once, from sums that cover
  // all the rows.
  totals.employer_inss = employer;
  totals.other_entities = contribution;
  totals.self_employed_inss = inss;
}

// Works as SelfEmployed does, but some rows read by the query do not count. They are looked for
// before anything is printed, since the title goes out ahead of the loop that drops them.
void PaymentSummaries::OtherCompanies(const PaymentsUnit& unit, PaymentsMode mode, PaymentTotals& totals) const {
  TDataSet payments = ExecutarSQL(Format(kOtherCompaniesSql, filter_), UnitParams(unit));
  // A unit whose payments all stay out prints nothing, as one without payments.
  bool any = false;
  for (auto& payment : payments.Rows()) any = any || Counted(payment["GPSOrigem"].AsInteger());
  if (!any) return;
  const bool listed = mode == PaymentsMode::kListed;
  // StartSelfEmployed is not needed here, because OtherCompany does not use the base rate.
  EmployerRate rates(unit.company, unit.month);
  if (mode != PaymentsMode::kTotalOnly) {
    report_.SetValues("R0", listed ? "Pagamentos a Outras Empresas" : "Resumo Pagamento a Outras Empresas");
    PrintKeptWith(kTitle, kOtherCompanyLine, 3);
    report_.SetValues("R1", listed ? "Seq" : "");
    report_.SetValues("R2", listed ? "N° Docto" : "");
    report_.SetValues("R3", "Base Cálculo INSS");
    report_.SetValues("R4", "Valor GPS");
    report_.SetValues("R5", listed ? "Origem GPS" : "");
    report_.SetValues("R6", listed ? "Outra Empresa" : "");
    PrintKeptWith(kOtherCompanyLine, kOtherCompanyLine, 2);
  }
  double base = 0, value = 0;
  for (auto& payment : payments.Rows()) {
    const int origin = payment["GPSOrigem"].AsInteger();
    // The same test as in the search above, so a title is printed only where at least one line
    // counts.
    if (!Counted(origin)) continue;
    report_.SetValues("R1", payment["Seq"].AsString());
    report_.SetValues("R2", payment["NumeroDcto"].AsString());
    report_.SetValues("R3", Row(payment["BaseGPS"].AsFloat()));
    report_.SetValues("R4", Row(payment["GPSValor"].AsFloat()));
    report_.SetValues("R5", OtherCompanyOrigin(origin));
    report_.SetValues("R6", payment["CodigoOutEmp"].AsString() + "-" + payment["NomeOutEmp"].AsString());
    if (listed) PrintKept(kOtherCompanyLine);
    base += payment["BaseGPS"].AsFloat();
    value += payment["GPSValor"].AsFloat();
    // A work cooperative's INSS (origin 2) is owed in full whatever the company's size class. For
    // the others the rate decides: a stored value of 150 at a rate of 40 gives 60, while the same
    // value of origin 2 stays 150.
    const double rate = origin == 2 ? 100 : rates.OtherCompany(payment["CodigoOutEmp"].AsInteger());
    // Only the owed part goes to the level's totals. The printed column and its total show the
    // stored value in full, so the two differ whenever a rate is below 100.
    totals.other_companies_inss += RoundValor(  // in cents, as above
        payment["GPSValor"].AsFloat() * rate / 100);
  }
  if (mode == PaymentsMode::kSummary) {
    // As with the self-employed, these would otherwise repeat the last payment's sequence,
    // document and origin on the total line.
    for (const char* field : {"R1", "R2", "R5"}) report_.SetValues(field, "");
    report_.SetValues("R3", Row(base));
    report_.SetValues("R4", Row(value));
    report_.SetValues("R6", "Total");
    PrintKept(kOtherCompanyLine);
  }
  if (mode != PaymentsMode::kTotalOnly) report_.RepPrintSection(kBlankLine);
}

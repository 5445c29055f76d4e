// The INSS charges of the intermittent workers of the month, and each employee's estimate of the employer's part.
#include "host/payrollbaselib/company_options.h"
#include "host/payrollcalclib/revenue_inss.h"
#include "reports/event-listings/rptIntermittentEventCalculation/employer_parts.h"
#include "reports/event-listings/rptIntermittentEventCalculation/intermittent.h"

namespace intermittent {
namespace {

// Fills the category test in kCharges. As the query also groups by that category, it gives at most
// one row, which is why PrintChargesSummary reads charges_ without a loop.
constexpr int kIntermittentCategory = 111;
// EMPVT0 to EMPVT22. A field added to the summary must raise this count to be zeroed with the
// others.
constexpr int kSummaryFields = 23;

// The month's taxes of the intermittent contracts of the selection, summed.
constexpr const char* kCharges = R"(
select f.CategESocial as CategESocial, sum(ic.ValorINSS + ic.ValorINSS13) as Segurados,
  sum(ic.INSSParteEmp) as ParteEmpresa, sum(ic.INSSEntFinanc) as EntidadeFinanceira,
  sum(ic.INSSParteSAT + ic.AcresFAP) as ParteRatAcresFat, sum(ic.INSSDirAuton) as Diretor, sum(ic.AcresSAT) as AcresRat,
  sum(ic.INSSParteTerc) as ParteTerceiros, sum(ic.SalFamilia + ic.Deducao) as Deducao,
  sum(ic.BaseINSSEmp + ic.BaseINSS13Emp) as BaseInssInss13, sum(ic.IsencaoFilantropica) as IsencaoFilantropica,
  sum(ic.AcresFAP) as AcresFap, sum(ic.INSSParteSAT) as ParteRat
from ImpostoCalculo ic
join FuncContrato f on f.CodigoEmpresa = ic.CodigoEmpresa and f.CodigoFuncContr = ic.CodigoFuncContr
where ic.ComProcesso = 1 and f.CategESocial = %d %s
group by f.CategESocial order by f.CategESocial)";

// The company's GPS rates in force on the day.
constexpr const char* kGpsRates = R"(
select A.CodigoEmpresa, A.PercParteEmp, A.PercEntFinanc, A.PercParteSAT, A.PercParteTerc, A.PercDirAuton,
  A.PercIsencaoFilant, A.PercAcrescFAP, A.PercRATComProc, A.PercFAPComProc, A.PercTerComProc
from GPS A
where A.CodigoEmpresa = :pCodigoEmpresa and A.DataInicial = (
  select max(B.DataInicial) from GPS B where B.CodigoEmpresa = A.CodigoEmpresa and B.DataInicial <= :pData)
order by 1)";

// The employee's additional-pay rows up to the day.
constexpr const char* kAdditionalPay = R"(
select CodigoEmpresa, CodigoFuncContr, DataInicial, AgenteNocivo, PercInsalub, PercPericul, PercInNatura, PercTransf,
  PercEspec, JaExposto
from FuncAdicional
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and DataInicial <= :pData)";

// The extra rates of the latest competence before the day.
constexpr const char* kExtraRates = R"(
select Compet, Perc15Anos, Perc20Anos, Perc25Anos, Perc15AnosCoop, Perc20AnosCoop, Perc25AnosCoop, Perc15AnosTom,
  Perc20AnosTom, Perc25AnosTom
from AcrescimoSAT
where Compet = (select max(Compet) from AcrescimoSAT where Compet < :pData)
order by 1)";

// Reads the current row, the first one after a query opens. With no row the rate is 0, so the part
// it belongs to comes out as 0 and the print goes on.
double Rate(const TDataSet& rows, const char* column) { return rows.IsEmpty() ? 0 : rows[column].AsFloat(); }

}  // namespace

// Needs the company, period and contracts in options_, so the options must be read first. The
// conditions use the alias ic and land after the query's own where tests. The result stays in
// charges_ until PrintChargesSummary reads it.
void TrptIntermittentEventCalculation::OpenCharges() {
  const std::string filter = FilterInterval("ic.CodigoEmpresa", IntToStr(options_.company)) +
                             FilterInterval("ic.CodigoPerCalculo", IntToStr(options_.period)) +
                             FilterInterval("ic.CodigoFuncContr", options_.contracts);
  charges_ = ExecutarSQL(Format(kCharges, kIntermittentCategory, filter));
}

// The employer's contribution of the row's employee by the company's option: the calculator weighs the amounts, and
// the parts of the base add what the GPS rates, the exposure and the extra rates give.
double TrptIntermittentEventCalculation::EmployerEstimate() const {
  const TDataSet& row = DataSet();
  const int company = row["CodigoEmpresa"].AsInteger();
  // The payment date chooses the GPS, additional-pay and extra rates, while the calculator below
  // works by the competence asked for. The two can fall in different months.
  const TDateTime paid = row["DataPgto"].AsDateTime();
  // Takes the latest start on or before the payment: with rates starting on 1 January and 1 June,
  // a payment on 31 May uses January's and one on 1 June uses June's.
  const TDataSet gps = ExecutarSQL(kGpsRates, TParams{{"pCodigoEmpresa", company}, {"pData", paid}});
  const TDataSet additional = ExecutarSQL(
      kAdditionalPay,
      TParams{{"pCodigoEmpresa", company}, {"pCodigoFuncContr", row["CodigoFuncContr"].AsInteger()}, {"pData", paid}});
  // The comparison here is strict, unlike the GPS one: for a payment on 1 June, a competence dated
  // 1 June is passed over and the one before it is taken.
  const TDataSet extra_rates = ExecutarSQL(kExtraRates, TParams{{"pData", paid}});

  // The calculator gets all its inputs before Configurar, and the accumulated factor is asked for
  // only afterwards. A new input belongs above that call.
  TnPyxOCalculoINSSReceita calculator;
  calculator.CodigoEmpresa = company;
  calculator.SetCompet(options_.competence);
  calculator.PorteEmp = PegarPorteEmp(company, options_.competence);
  calculator.SetCompetOpcao(PegarDataOpcaoEmpresa(company, options_.competence));
  calculator.CodigoFuncContr = row["CodigoFuncContr"].AsInteger();
  calculator.DataDem = row["DataDem"].AsDateTime();
  calculator.CodigoEstab = row["CodigoEstab"].AsInteger();
  calculator.ClassifOrgan = row["ClassifOrgan"].AsString();
  calculator.SomenteMesesDoContrato = true;
  calculator.Configurar();
  const double factor = calculator.PegarFatorAcumulado();

  // The estimate weighs no amount of its own: both the calculator's part and the parts of the base are of 0.
  constexpr double kBase = 0;
  // The percentage is divided by 100 and the product cut to two decimals, not rounded as the parts
  // from EmployerParts are: 10.129 becomes 10.12 here, where rounding would give 10.13.
  double directors = TruncateValor(calculator.CalcPorOpcaoEmpresa(kBase) * (Rate(gps, "PercDirAuton") / 100), 2);
  double thirteenth =
      TruncateValor(calculator.CalcPorOpcaoEmpresaPropPorMes(0, kBase, factor, row["DataAdm"].AsDateTime(),
                                                             row["DataDem"].AsDateTime(), {}, true),
                    2);
  // Read back from the calculator, so the extra-rate test in EmployerParts uses the same size
  // class as the calculation above.
  const int size_class = calculator.PorteEmp;
  directors += EmployerParts(kBase, size_class, gps, additional, extra_rates);
  thirteenth += EmployerParts(kBase, size_class, gps, additional, extra_rates);
  // The exemption takes its percentage off the whole sum: at 20, 80 per cent of it remains.
  // Without a GPS row the exemption is 0 and the sum stays whole. The result is not rounded again
  // here.
  return (directors + thirteenth) * ((100 - Rate(gps, "PercIsencaoFilant")) / 100);
}

// The employer's parts of a base, by the rates in force for the row's employee.
double TrptIntermittentEventCalculation::EmployerParts(double base, int size_class, const TDataSet& gps,
                                                       const TDataSet& additional, const TDataSet& extra_rates) const {
  const TDataSet& row = DataSet();
  // The category and agent are kept in local strings because EmployerPartsOf holds only views of
  // them. The strings must outlive the call below, so don't pass the temporaries from AsString
  // directly.
  const std::string category = row["Categoria"].AsString();
  // An employee without additional-pay rows gets an empty agent, which matches none of the
  // exposure years and so brings no extra rate.
  const std::string agent = additional.IsEmpty() ? "" : additional["AgenteNocivo"].AsString();
  const EmployerRates rates{.financial_entities = Rate(gps, "PercEntFinanc"),
                            .accident = Rate(gps, "PercParteSAT"),
                            .accident_factor = Rate(gps, "PercAcrescFAP"),
                            .third_parties = Rate(gps, "PercParteTerc"),
                            .exposure_15 = Rate(extra_rates, "Perc15Anos"),
                            .exposure_20 = Rate(extra_rates, "Perc20Anos"),
                            .exposure_25 = Rate(extra_rates, "Perc25Anos")};
  // The namespace must be written out: inside the class, the plain name finds this method, which
  // hides the free function that does the sums.
  return intermittent::EmployerParts({.base = base,
                                      .size_class = size_class,
                                      .category = category,
                                      .paid = row["DataPgto"].AsDateTime(),
                                      .agent = agent},
                                     rates);
}

// Gathers three sources: charges_ from OpenCharges, employees_ from the employees' lines and
// company_events_ from PrintCompanyEvents. All of them must be complete before this runs, or their
// fields print as zero or as partial sums.
void TrptIntermittentEventCalculation::PrintChargesSummary() {
  // Every field starts as a zero amount, and the lines below overwrite them, some with counts or
  // text instead of amounts.
  for (int n = 0; n < kSummaryFields; ++n) SetValues("EMPVT" + IntToStr(n), FormatAmount(0));
  // A selection without calculated taxes leaves charges_ empty, and each column then counts as 0,
  // so the summary still prints.
  const auto sum = [this](const char* column) { return charges_.IsEmpty() ? 0.0 : charges_[column].AsFloat(); };
  const double insured = sum("Segurados");
  const double employer = sum("ParteEmpresa");
  const double financial = sum("EntidadeFinanceira");
  // This column already holds the accident rate's part plus the AcresFAP addition, so that
  // addition must not be added again in the sums below.
  const double accident = sum("ParteRatAcresFat");
  const double directors = sum("Diretor");
  const double extra = sum("AcresRat");
  const double third_parties = sum("ParteTerceiros");
  const double deduction = sum("Deducao");
  const double exemption = sum("IsencaoFilantropica");

  SetValues("EMPVT0", FormatAmount(employees_.salaries));
  SetValues("EMPVT1", FormatFloat("####", employees_.employees));
  SetValues("EMPVT2",
            FormatAmount(employer + accident + third_parties + company_events_.earnings + company_events_.others));
  // Pads the count to two digits: 3 dependants print as 03.
  SetValues("EMPVT3", FormatFloat("00", employees_.family_dependants));
  SetValues("EMPVT4", FormatAmount(employees_.tax_dependants));
  SetValues("EMPVT5", FormatAmount(employees_.tax_deduction));
  SetValues("EMPVT6", FormatAmount(insured));
  SetValues("EMPVT7", FormatAmount(employer));
  SetValues("EMPVT8", FormatAmount(financial));
  // Shows the sum and then its two pieces in brackets: pieces of 200 and 50 print as 250 followed
  // by 200 + 50.
  SetValues("EMPVT9", FormatAmount(accident) + " (" + FormatAmount(sum("ParteRat")) + " + " +
                          FormatAmount(sum("AcresFap")) + ")");
  SetValues("EMPVT10", FormatAmount(directors));
  SetValues("EMPVT11", FormatAmount(extra));
  SetValues("EMPVT12", FormatAmount(third_parties));
  SetValues("EMPVT13", FormatAmount(insured + employer + financial + accident + directors + extra + third_parties +
                                    deduction + exemption));
  SetValues("EMPVT14", FormatAmount(deduction));
  SetValues("EMPVT15", FormatAmount(exemption));
  SetValues("EMPVT16", FormatAmount(company_events_.earnings));
  SetValues("EMPVT17", FormatAmount(0));
  // Fields 18, 19, 21 and 22 repeat the amounts of 7, 10, 12 and 9, the last without its
  // breakdown. A change to one of a pair has to be made to the other too.
  SetValues("EMPVT18", FormatAmount(employer));
  SetValues("EMPVT19", FormatAmount(directors));
  SetValues("EMPVT20", FormatAmount(0));
  SetValues("EMPVT21", FormatAmount(third_parties));
  SetValues("EMPVT22", FormatAmount(accident));
  RepPrintSection(kChargesSummary);
}

}  // namespace intermittent

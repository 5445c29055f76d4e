// For the demo's latest month, the social-security reports give each company the INSS of its payroll's guides: the INSS
// statement and its summary, the GPS summary, the INSS by employee and month, the calculation listing's GPS summary,
// the charges by company and the INSS summary. They agree on what the guides owe, on what they collect once
// compensations are taken off, and on the part withheld from the insured, which is that of the employees and directors
// with what the self-employed workers paid. A figure is one entry of kChecks, with the reports whose printed amounts
// add up to it. So do they, with the calculation listings and the guides' receipt, for the 13th salary's final payment
// and its guides, with its FGTS and income tax in their reports (kThirteenthChecks), and for the union dues that the
// month's payroll deducts (kUnionChecks).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/baselib/sql.h"
#include "host/rtl/datetime.h"
#include "host/rtl/numbers.h"
#include "tests/support/databases.h"
#include "tests/support/recorded_print.h"

namespace {

using Values = std::vector<std::pair<std::string, std::string>>;
using standalone::SectionRecord;

// TipoGPS of a monthly payroll's guide, and of the 13th salary's.
constexpr char kPayrollGuide[] = "1";
constexpr char kThirteenthGuide[] = "2";

struct Month {
  int company = 0;
  TDateTime competence;
  int period = 0;  // the company's monthly payroll of the competence, or its 13th salary's final payment
};

std::int64_t Cents(const std::string& shown) { return Round(StrToFloatDef(shown, 0) * 100); }

// What a report prints of a figure: the sum of `fields` over the prints of `section` that `counts` accepts.
struct Source {
  const char* report;
  std::function<Values(const Month&)> options;
  int section;
  std::vector<const char*> fields;
  std::function<bool(const SectionRecord&, const Month&)> counts = [](const SectionRecord&, const Month&) {
    return true;
  };
  // Stored cents that the report leaves out of the figure and shows nowhere else, as SQL on :pEmpresa and :pCompet.
  const char* added_sql = nullptr;
};

struct Check {
  const char* figure;
  const char* stored_sql;  // on :pEmpresa and :pCompet
  std::vector<Source> sources;
};

Values CompanyAndMonth(const Month& month) {
  return {{"pCodigoEmpresa", IntToStr(month.company)}, {"pCompetInicial", DateToStr(month.competence)}};
}

Values CalculationListing(const Month& month) {
  return {{"pCodigoEmpresa", IntToStr(month.company)}, {"pCodigoPerCalculo", IntToStr(month.period)}};
}

// The month's GPS kind alone, every establishment of the company.
Values TaxesByCompany(const Month& month) {
  return {{"pCodigoEmpresa", IntToStr(month.company)},
          {"pCompet", DateToStr(month.competence)},
          {"pConsiderarTiposGPS", kPayrollGuide}};
}

// Both kinds of guide, as the screen offers them.
Values TaxesByCompanyOfAllGuides(const Month& month) {
  return {{"pCodigoEmpresa", IntToStr(month.company)}, {"pCompet", DateToStr(month.competence)}};
}

Values TaxesByCompanyWithTerminationGuides(const Month& month) {
  return {{"pCodigoEmpresa", IntToStr(month.company)},
          {"pCompet", DateToStr(month.competence)},
          {"pConsiderarFGTS_GRRF", "1"}};
}

Values InssStatementSummary(const Month& month) {
  return {{"pCodigoEmpresa", IntToStr(month.company)}, {"pCompetencia", DateToStr(month.competence)}};
}

// The payroll's guides alone.
Values InssStatement(const Month& month) {
  return {{"pCodigoEmpresa", IntToStr(month.company)},
          {"pDataInicial", DateToStr(month.competence)},
          {"pTipoGPSCombo", kPayrollGuide}};
}

// The guides' receipt of the guides of one kind (its pTipo) due in a month, `months` after the competence's.
Values GuidesDue(const Month& month, const char* kind, int months) {
  const TDateTime first_day = IncMonth(month.competence, months);
  return {{"pCodigoEmpresa", IntToStr(month.company)},
          {"pTipo", kind},
          {"pDataInicial", DateToStr(first_day)},
          {"pDataFinal", DateToStr(IncDay(IncMonth(first_day, 1), -1))}};
}

// A month's GPS and union dues are due in the next month, the 13th salary's GPS in December itself.
Values MonthsGpsReceipt(const Month& month) { return GuidesDue(month, "1", 1); }
Values ThirteenthGpsReceipt(const Month& month) { return GuidesDue(month, "1", 0); }
Values UnionDuesReceipt(const Month& month) { return GuidesDue(month, "4;5", 1); }

// The items of the guides' receipt whose description begins so and ends in the competence, as "GPS Normal - 11/2026".
std::function<bool(const SectionRecord&, const Month&)> ReceiptItem(std::string kind) {
  return [kind](const SectionRecord& section, const Month& month) {
    const std::string text = tests::Shown(section, "pDesc").value_or("");
    return text.starts_with(kind) && text.ends_with(" - " + FormatDateTime("mm/yyyy", month.competence));
  };
}

bool OfThirteenthGuide(const SectionRecord& section, const Month&) {
  return tests::Shown(section, "TipoGPS") == kThirteenthGuide;
}

bool OfPayrollGuide(const SectionRecord& section, const Month&) {
  return tests::Shown(section, "TipoGPS") == kPayrollGuide;
}

bool CompanyTotal(const SectionRecord& section, const Month&) {
  return tests::Shown(section, "R0").value_or("").starts_with("Total da Empresa");
}

const Check kChecks[] = {
    // What the guides owe, before what takers withheld and other compensations are taken off.
    {"INSS das guias da folha",
     "select total(ValorSegurado + ValorEmpresa + ValorTerceiro - ValorDeducao) from DebitoGPS "
     "where CodigoEmpresa = :pEmpresa and DataLctoCtr = :pCompet and TipoGPS = 1",
     {
         {"rptGpsSummary", CompanyAndMonth, 9, {"pLiquido"}, OfPayrollGuide},
         {"rptInssStatement", InssStatement, 18, {"G11"}},
     }},
    {"INSS a recolher nas guias da folha",
     "select total(ValorDebito) from DebitoGPS "
     "where CodigoEmpresa = :pEmpresa and DataLctoCtr = :pCompet and TipoGPS = 1",
     {
         {"rptPayrollCalculationListing", CalculationListing, 24, {"pyx(361)"}},
         {"rptInssStatement", InssStatement, 18, {"G14"}},
         {"rptTaxGuideReceipt", MonthsGpsReceipt, 13, {"pVal"}, ReceiptItem("GPS Normal")},
     }},
    {"INSS dos segurados nas guias da folha",
     "select total(ValorSegurado) from DebitoGPS "
     "where CodigoEmpresa = :pEmpresa and DataLctoCtr = :pCompet and TipoGPS = 1",
     {
         {"rptGpsSummary", CompanyAndMonth, 9, {"ValorSegurado"}, OfPayrollGuide},
         {"rptPayrollCalculationListing", CalculationListing, 24, {"pyx(350)"}},
         {"rptInssStatement", InssStatement, 18, {"G6"}},
     }},
    // The month's payrolls, the complementary ones that have guides of their own among them (a court ruling's), in
    // every guide of the competence but those of the 13th salary and of the suppliers' retention.
    {"INSS de todas as folhas do mês",
     "select total(ValorSegurado + ValorEmpresa + ValorTerceiro - ValorDeducao) from DebitoGPS "
     "where CodigoEmpresa = :pEmpresa and DataLctoCtr = :pCompet and TipoGPS not in (2, 6, 11)",
     {
         {"rptInssStatementSummary", InssStatementSummary, 18, {"R0"}},
     }},
    {"INSS a recolher de todas as folhas do mês",
     "select total(ValorDebito) from DebitoGPS "
     "where CodigoEmpresa = :pEmpresa and DataLctoCtr = :pCompet and TipoGPS not in (2, 6, 11)",
     {
         {"rptTaxesByCompany", TaxesByCompany, 8, {"pGPS"}},
         {"rptInssStatementSummary", InssStatementSummary, 18, {"R3"}},
         {"rptInssSummary", CompanyAndMonth, 8, {"pLiquido"}},
     }},
    // Those of the 13th salary too, whose advance bears a director's contribution that the payroll's guide collects.
    {"INSS a recolher de todas as guias do mês",
     "select total(ValorDebito) from DebitoGPS "
     "where CodigoEmpresa = :pEmpresa and DataLctoCtr = :pCompet and TipoGPS <> 11",
     {
         {"rptTaxesByCompany", TaxesByCompanyOfAllGuides, 8, {"pGPS"}},
     }},
    // The month's deposits, less those that termination guides collect, and the termination guides of the month: a
    // supplement's is of the month of the payroll that pays it.
    {"FGTS das guias do mês e das rescisões",
     "select (select total(ValorDebito) from DebitoFGTS where CodigoEmpresa = :pEmpresa and DataLctoCtr = :pCompet) "
     "+ (select total(R.ValorMesAnt + R.ValorMes + R.ValorInden + R.ValorMulta) from Rescisao R "
     "left join PeriodoCalculo P on P.CodigoEmpresa = R.CodigoEmpresa and P.CodigoPerCalculo = R.CodigoPerCalculo "
     "where R.CodigoEmpresa = :pEmpresa "
     "and iif(R.Complementar > 1, P.Compet, date(R.DataResc, 'start of month')) = :pCompet)",
     {
         {"rptTaxesByCompany", TaxesByCompanyWithTerminationGuides, 8, {"pFGTS"}},
     }},
    {"INSS dos segurados de todas as folhas do mês",
     "select total(ValorSegurado) from DebitoGPS "
     "where CodigoEmpresa = :pEmpresa and DataLctoCtr = :pCompet and TipoGPS not in (2, 6, 11)",
     {
         // The employees and directors, month and 13th salary; the self-employed workers are not employees.
         {"rptInssByEmployeeMonth",
          CompanyAndMonth,
          9,
          {"Y9", "Y11"},
          CompanyTotal,
          "select total(ContribTerc) from VTerceiroPgto where CodigoEmpresa = :pEmpresa and Compet = :pCompet"},
     }},
};

// The payroll's totals alone, and the listing by event's company total.
Values ListingTotals(const Month& month) {
  return {
      {"pCodigoEmpresa", IntToStr(month.company)}, {"pCodigoPerCalculo", IntToStr(month.period)}, {"pTipoRel", "2"}};
}

Values EventCalculation(const Month& month) {
  return {{"pCodigoEmpresa", IntToStr(month.company)},
          {"pCodigoPerCalculo", IntToStr(month.period)},
          {"pTipo", "1"},
          {"pQuebra", "0"}};
}

Values ContributionSalaries(const Month& month) {
  return {{"pCodigoEmpresa", IntToStr(month.company)},
          {"pCompetInicial", DateToStr(month.competence)},
          {"pCompetFinal", DateToStr(month.competence)}};
}

Values ThirteenthGuides(const Month& month) {
  return {{"pCodigoEmpresa", IntToStr(month.company)},
          {"pDataInicial", DateToStr(month.competence)},
          {"pTipoGPSCombo", kThirteenthGuide}};
}

// The listing's line of the INSS bases, whose second column is the 13th salary's.
bool InssBases(const SectionRecord& section, const Month&) { return tests::Shown(section, "etiBsTitulo") == "INSS"; }

const char kThirteenthRows[] =
    " from ImpostoCalculo I join PeriodoCalculo P using (CodigoEmpresa, CodigoPerCalculo)"
    " where I.CodigoEmpresa = :pEmpresa and P.Compet = :pCompet and P.CodigoTipoCalc = 21";

const std::string kThirteenthContribution = "select total(I.BaseINSS13Func)" + std::string(kThirteenthRows);
const std::string kThirteenthInss = "select total(I.ValorINSS13)" + std::string(kThirteenthRows);
const std::string kThirteenthFgtsBase = "select total(I.BaseFGTS13)" + std::string(kThirteenthRows);
const std::string kThirteenthFgts = "select total(I.ValorFGTS13)" + std::string(kThirteenthRows);

// The 13th salary's income-tax line, its tax or its base.
std::string ThirteenthIncomeTax(const char* column) {
  return std::string("select total(C.") + column +
         ") from CalculoEvento C join PeriodoCalculo P using (CodigoEmpresa, CodigoPerCalculo) "
         "join Evento E using (CodigoEvento) where C.CodigoEmpresa = :pEmpresa and P.Compet = :pCompet "
         "and P.CodigoTipoCalc = 21 and E.CodigoEstrut = '98.03.03'";
}
const std::string kThirteenthIrrf = ThirteenthIncomeTax("ValorEvento");
const std::string kThirteenthIrrfBase = ThirteenthIncomeTax("BaseEvento");

Values EmployeeCalculation(const Month& month) {
  return {{"pCodigoEmpresa", IntToStr(month.company)},
          {"pCodigoPerCalculo", IntToStr(month.period)},
          {"pTipo", "2"},
          {"pQuebra", "1"}};
}

// The charges by company of the 13th salary's GPS kind alone.
Values ThirteenthTaxesByCompany(const Month& month) {
  return {{"pCodigoEmpresa", IntToStr(month.company)},
          {"pCompet", DateToStr(month.competence)},
          {"pConsiderarTiposGPS", kThirteenthGuide}};
}

Values FgtsOfTheMonth(const Month& month) {
  return {{"pCodigoEmpresa", IntToStr(month.company)},
          {"pDataInicial", DateToStr(month.competence)},
          {"pDataFinal", DateToStr(month.competence)}};
}

// The income tax paid in the competence's month.
Values IncomeTaxPaid(const Month& month) {
  return {{"pCodigoEmpresa", IntToStr(month.company)},
          {"pDataInicial", DateToStr(month.competence)},
          {"pDataFinal", DateToStr(IncDay(IncMonth(month.competence, 1), -1))}};
}

bool ThirteenthIncomeTaxLine(const SectionRecord& section, const Month& month) {
  return tests::Shown(section, "pOrigemIRRF") == "13º Salário" &&
         tests::Shown(section, "Etiqueta10") == FormatDateTime("mm/yyyy", month.competence);
}

// The employee's contribution salary is held to the ceiling, where the employer's parts fall on the whole 13th.
const Check kThirteenthChecks[] = {
    {"Salário de contribuição do 13º salário",
     kThirteenthContribution.c_str(),
     {
         {"rptPayrollCalculationListing", ListingTotals, 16, {"etiBs13"}, InssBases},
         {"rptEventCalculation", EventCalculation, 15, {"R5"}},
         {"rptContributionSalaryList", ContributionSalaries, 9, {"pSalINSSContrib"}},
         {"rptInssStatement", ThirteenthGuides, 11, {"R12"}},
     }},
    {"INSS do 13º salário",
     kThirteenthInss.c_str(),
     {
         {"rptPayrollCalculationListing", ListingTotals, 22, {"pyx(173)+pyx(274)+pyx(461)"}},
         {"rptEventCalculation", EventCalculation, 15, {"R14"}},
         {"rptContributionSalaryList", ContributionSalaries, 9, {"pVlrContribRec"}},
         {"rptInssStatement", ThirteenthGuides, 18, {"G6"}},
         {"rptGpsSummary", CompanyAndMonth, 9, {"ValorSegurado"}, OfThirteenthGuide},
     }},
    {"INSS a recolher nas guias do 13º salário",
     "select total(ValorDebito) from DebitoGPS "
     "where CodigoEmpresa = :pEmpresa and DataLctoCtr = :pCompet and TipoGPS = 2",
     {
         {"rptPayrollCalculationListing", ListingTotals, 24, {"pyx(361)"}},
         {"rptInssStatement", ThirteenthGuides, 18, {"G14"}},
         {"rptGpsSummary", CompanyAndMonth, 9, {"pLiquido"}, OfThirteenthGuide},
         {"rptTaxGuideReceipt", ThirteenthGpsReceipt, 13, {"pVal"}, ReceiptItem("GPS 13º Salário")},
         {"rptTaxesByCompany", ThirteenthTaxesByCompany, 8, {"pGPS"}},
     }},
    {"Base do FGTS do 13º salário",
     kThirteenthFgtsBase.c_str(),
     {
         {"rptPayrollCalculationListing", ListingTotals, 25, {"pyx(185)"}},
         {"rptEventCalculation", EventCalculation, 15, {"R7"}},
         {"rptFgtsDueListing", FgtsOfTheMonth, 8, {"pBase13"}},
     }},
    {"FGTS do 13º salário",
     kThirteenthFgts.c_str(),
     {
         {"rptPayrollCalculationListing", ListingTotals, 25, {"pyx(186)"}},
         {"rptEventCalculation", EventCalculation, 15, {"R15"}},
         {"rptEmployeeEventCalculation", EmployeeCalculation, 15, {"R15"}},
         {"rptFgtsCollectionSummary", FgtsOfTheMonth, 11, {"pTotalGDep13"}},
         {"rptFgtsDueListing", FgtsOfTheMonth, 8, {"pNormDev13"}},
         {"rptTaxesByCompany", ThirteenthTaxesByCompany, 8, {"pFGTS"}},
     }},
    {"Base do IRRF do 13º salário",
     kThirteenthIrrfBase.c_str(),
     {
         {"rptPayrollCalculationListing", ListingTotals, 26, {"pyx(155)"}},
         {"rptEventCalculation", EventCalculation, 15, {"R10"}},
         {"rptEmployeeIrrfListing", IncomeTaxPaid, 8, {"pBaseIRRF"}, ThirteenthIncomeTaxLine},
     }},
    {"IRRF do 13º salário",
     kThirteenthIrrf.c_str(),
     {
         {"rptPayrollCalculationListing", ListingTotals, 26, {"pyx(194)"}},
         {"rptEmployeeEventCalculation", EmployeeCalculation, 15, {"R46"}},
         {"rptEmployeeIrrfListing", IncomeTaxPaid, 8, {"pValorIRRF"}, ThirteenthIncomeTaxLine},
         {"rptTaxesByCompany", ThirteenthTaxesByCompany, 8, {"pIRRF"}},
     }},
};

std::int64_t PrintedCents(const tests::RecordedPrint& print, const Source& source, const Month& month) {
  std::int64_t cents = 0;
  for (const SectionRecord& section : print.sections) {
    if (section.section != source.section || !source.counts(section, month)) continue;
    for (const char* field : source.fields) cents += Cents(tests::Shown(section, field).value_or(""));
  }
  return cents;
}

std::int64_t StoredCents(const char* sql, const Month& month) {
  const TParams keys{{"pEmpresa", month.company}, {"pCompet", month.competence}};
  return Round(ExecutarSQL(sql, keys).Fields(0).AsFloat() * 100);
}

// Holds each check's reports to its stored figure for the month, which must not be nothing.
template <std::size_t N>
void CheckFigures(const standalone::Connection& demo, const Check (&checks)[N], const Month& month) {
  for (const Check& check : checks) {
    const std::int64_t stored = StoredCents(check.stored_sql, month);
    EXPECT_GT(stored, 0) << check.figure << ", company " << month.company;
    for (const Source& source : check.sources) {
      SCOPED_TRACE(std::string(check.figure) + ": " + source.report + ", company " + IntToStr(month.company) + ", " +
                   DateToStr(month.competence));
      const tests::RecordedPrint print = tests::RecordPrint(demo, source.report, {.values = source.options(month)});
      EXPECT_EQ(print.error, "");
      const std::int64_t added = source.added_sql ? StoredCents(source.added_sql, month) : 0;
      EXPECT_EQ(PrintedCents(print, source, month) + added, stored);
    }
  }
}

TEST(Contributions, EveryReportGivesACompanyTheInssOfItsPayrollGuides) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet companies = ExecutarSQL(R"(
    select CodigoEmpresa, Compet, CodigoPerCalculo from PeriodoCalculo
    where CodigoTipoCalc = 1 and Compet in (select max(Compet) from PeriodoCalculo where CodigoTipoCalc = 1
      union select Compet from PeriodoCalculo where CodigoTipoCalc = 7 and CodigoSindDissidioEmp is not null)
    group by CodigoEmpresa, Compet)");
  ASSERT_GT(companies.RecordCount(), 1);

  for (auto& row : companies.Rows()) {
    CheckFigures(demo, kChecks,
                 {.company = row["CodigoEmpresa"].AsInteger(),
                  .competence = row["Compet"].AsDateTime(),
                  .period = row["CodigoPerCalculo"].AsInteger()});
  }
}

// Every company's 13th salary that its own guides collect (a household's is collected as a domestic worker's): its
// contribution salary, the INSS withheld from it and what its guides collect, its FGTS and its income tax.
TEST(Contributions, EveryReportGivesACompanyTheTaxesOfIts13thSalary) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet payrolls = ExecutarSQL(R"(
    select P.CodigoEmpresa, P.Compet, P.CodigoPerCalculo from PeriodoCalculo P
    where P.CodigoTipoCalc = 21 and exists (select 1 from DebitoGPS G where G.CodigoEmpresa = P.CodigoEmpresa
                                              and G.DataLctoCtr = P.Compet and G.TipoGPS = 2))");
  ASSERT_GT(payrolls.RecordCount(), 1);
  for (auto& row : payrolls.Rows()) {
    CheckFigures(demo, kThirteenthChecks,
                 {.company = row["CodigoEmpresa"].AsInteger(),
                  .competence = row["Compet"].AsDateTime(),
                  .period = row["CodigoPerCalculo"].AsInteger()});
  }
}

// The union dues that the month's payroll deducts, and the guides that collect them.
const Check kUnionChecks[] = {
    {"Mensalidade sindical descontada",
     "select total(C.ValorEvento) from CalculoEvento C join PeriodoCalculo P using (CodigoEmpresa, CodigoPerCalculo) "
     "join Evento E using (CodigoEvento) "
     "where C.CodigoEmpresa = :pEmpresa and P.Compet = :pCompet and P.CodigoTipoCalc = 1 "
     "and E.CodigoEstrut = '97.01.01'",
     {
         {"rptUnionContributionList", ContributionSalaries, 9, {"R1"}, CompanyTotal},
         {"rptGrcsList", ContributionSalaries, 9, {"R1"}, CompanyTotal},
         {"rptPayrollCalculationListing", ListingTotals, 27, {"pyx(377)"}},
         {"rptTaxesByCompany", TaxesByCompany, 8, {"pSIND"}},
     }},
    {"Guias da mensalidade sindical",
     "select total(ValorDebito) from DebitoSindical where CodigoEmpresa = :pEmpresa and DataLctoCtr = :pCompet",
     {
         {"rptPayrollCalculationListing", ListingTotals, 33, {"R7"}},
         {"rptTaxGuideReceipt", UnionDuesReceipt, 13, {"pVal"}, ReceiptItem("GRCS")},
     }},
};

// Every company whose latest monthly payroll deducts union dues.
TEST(Contributions, EveryReportGivesACompanyTheUnionDuesOfItsPayroll) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet payrolls = ExecutarSQL(R"(
    select P.CodigoEmpresa, P.Compet, P.CodigoPerCalculo from PeriodoCalculo P
    where P.CodigoTipoCalc = 1 and P.Compet = (select max(Compet) from PeriodoCalculo where CodigoTipoCalc = 1)
      and exists (select 1 from DebitoSindical S where S.CodigoEmpresa = P.CodigoEmpresa and S.DataLctoCtr = P.Compet))");
  ASSERT_GT(payrolls.RecordCount(), 1);
  for (auto& row : payrolls.Rows()) {
    CheckFigures(demo, kUnionChecks,
                 {.company = row["CodigoEmpresa"].AsInteger(),
                  .competence = row["Compet"].AsDateTime(),
                  .period = row["CodigoPerCalculo"].AsInteger()});
  }
}

// A court ruling's complementary payroll, such as a collective agreement's, is collected in a guide of its own in its
// month: the calculation listing of that payroll gives what the guide collects and the insured's part of it, and the
// GPS summary lists the guide with what it collects.
TEST(Contributions, ACourtRulingsPayrollIsCollectedInItsOwnGuide) {
  const standalone::Connection demo = tests::DemoDatabase();
  constexpr char kCourtRulingGuide[] = "9";
  TDataSet payrolls = ExecutarSQL(R"(
    select P.CodigoEmpresa, P.CodigoPerCalculo, P.Compet, total(G.ValorDebito) as Debito,
      total(G.ValorSegurado) as Segurado
    from PeriodoCalculo P
    join DebitoGPS G on G.CodigoEmpresa = P.CodigoEmpresa and G.DataLctoCtr = P.Compet and G.TipoGPS = 9
    where P.TipoDctoCompl = 3
    group by 1, 2, 3)");
  ASSERT_GT(payrolls.RecordCount(), 0);
  for (auto& row : payrolls.Rows()) {
    const Month month{.company = row["CodigoEmpresa"].AsInteger(),
                      .competence = row["Compet"].AsDateTime(),
                      .period = row["CodigoPerCalculo"].AsInteger()};
    SCOPED_TRACE("company " + IntToStr(month.company) + ", period " + IntToStr(month.period));
    const std::int64_t debit = Round(row["Debito"].AsFloat() * 100);
    EXPECT_GT(debit, 0);
    const tests::RecordedPrint listing =
        tests::RecordPrint(demo, "rptPayrollCalculationListing", {.values = CalculationListing(month)});
    EXPECT_EQ(listing.error, "");
    EXPECT_EQ(PrintedCents(listing, {"", CalculationListing, 24, {"pyx(361)"}}, month), debit);
    EXPECT_EQ(PrintedCents(listing, {"", CalculationListing, 24, {"pyx(350)"}}, month),
              Round(row["Segurado"].AsFloat() * 100));
    const tests::RecordedPrint summary = tests::RecordPrint(demo, "rptGpsSummary", {.values = CompanyAndMonth(month)});
    EXPECT_EQ(summary.error, "");
    const auto of_court_ruling = [&](const SectionRecord& section, const Month&) {
      return tests::Shown(section, "TipoGPS") == kCourtRulingGuide;
    };
    EXPECT_EQ(PrintedCents(summary, {"", CompanyAndMonth, 9, {"pLiquido"}, of_court_ruling}, month), debit);
  }
}

// The charges by company give each company the FGTS that the calculations of a month deposited: its monthly payroll
// and, in November and December, the 13th salary's advance and final payment, a household's as any company's.
TEST(Contributions, TheChargesByCompanyGiveTheFgtsOfEveryCalculationOfTheMonth) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet months = ExecutarSQL(R"(
    select P.CodigoEmpresa, P.Compet, total(C.ValorEvento) as FGTS
    from PeriodoCalculo P
    join CalculoEvento C using (CodigoEmpresa, CodigoPerCalculo)
    join Evento E using (CodigoEvento)
    where E.CodigoEstrut in ('98.01.01', '98.01.04')
      and P.Compet in (select Compet from PeriodoCalculo where CodigoTipoCalc in (20, 21))
    group by 1, 2)");
  ASSERT_GT(months.RecordCount(), 1);
  for (auto& row : months.Rows()) {
    const Month month{.company = row["CodigoEmpresa"].AsInteger(), .competence = row["Compet"].AsDateTime()};
    SCOPED_TRACE("company " + IntToStr(month.company) + ", " + DateToStr(month.competence));
    const tests::RecordedPrint print = tests::RecordPrint(demo, "rptTaxesByCompany",
                                                          {.values = {{"pCodigoEmpresa", IntToStr(month.company)},
                                                                      {"pCompet", DateToStr(month.competence)},
                                                                      {"pConsiderarFGTS_GRRF", "0"}}});
    EXPECT_EQ(print.error, "");
    EXPECT_EQ(PrintedCents(print, {"", TaxesByCompany, 8, {"pFGTS"}}, month), Round(row["FGTS"].AsFloat() * 100));
  }
}

}  // namespace

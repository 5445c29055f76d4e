// For the demo's latest month, an agreement's month and the 13th salary's final payment, every report gives a company
// the earnings, deductions and net pay that its events add up to (the complete listing lists a payroll by its guides,
// so a household's 13th salary, which a domestic worker's guide collects, is left out); so do they for a collective
// agreement's complementary payroll, which lists the back pay month by month. The listings by event and by employee
// give a company one employer's cost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/baselib/sql.h"
#include "host/rtl/numbers.h"
#include "tests/support/databases.h"
#include "tests/support/recorded_print.h"

namespace {

using Fields = std::vector<const char*>;

// Where a report shows the figures. Every print of the section is added up; a figure without fields is not checked.
struct Source {
  const char* report;
  std::vector<std::pair<std::string, std::string>> options;
  int section;
  Fields earnings;
  Fields deductions;
  Fields net;
  const char* after_heading = nullptr;  // Only the sections after the one whose pCabecalho starts so.
};

const Source kSources[] = {
    {"rptPayslip", {{"pConsidera", "2"}}, 11, {"R0"}, {"R1"}, {"RLiq"}},
    // Each employee's totals, which take every line although the listing shows five of each kind.
    {"rptPayslipListing", {}, 8, {"pTotalProventos"}, {"pTotalDescontos"}, {"pTotalLiquido"}},
    // The employees one by one, the company's own total, and the totals of a break that splits contracts.
    {"rptPayrollCalculationListing", {{"pTipoRel", "1"}}, 14, {"pyx(100)", "pyx(101)"}, {"pyx(102)"}, {"pyx(103)"}},
    {"rptPayrollCalculationListing", {{"pTipoRel", "2"}}, 14, {"pyx(100)", "pyx(101)"}, {"pyx(102)"}, {"pyx(103)"}},
    {"rptPayrollCalculationListing",
     {{"pTipoRel", "2"}, {"pQuebraImp", "4"}, {"pTotalizar", "CodigoOutEmp"}},
     14,
     {"pyx(100)", "pyx(101)"},
     {"pyx(102)"},
     {"pyx(103)"}},
    {"rptPayrollCalculationListing",
     {{"pTipoRel", "1"}, {"pQuebraImp", "5"}},
     14,
     {"pyx(100)", "pyx(101)"},
     {"pyx(102)"},
     {"pyx(103)"}},
    {"rptPayrollCalculationSummary", {}, 15, {"R0", "R1"}, {"R2"}, {"RLiquido"}},
    {"rptPayrollCalculationComplete", {}, 17, {"R17", "R18"}, {"R19"}, {"R20"}, "Total Geral da Empresa"},
    {"rptNetPayListing", {}, 9, {}, {}, {"pTValor"}},
    // The lines of the breaks that split contracts, by service taker and by accounting place.
    {"rptNetPayListing", {{"pQuebra", "5"}}, 8, {}, {}, {"pValor"}},
    {"rptNetPayListing", {{"pQuebra", "4"}}, 8, {}, {}, {"pValor"}},
    {"rptNetPayDifference", {}, 9, {"pProventosT", "pVantagensT"}, {"pDescontosT"}, {"pLiquidoT"}},
    // The company's totals of the listing by event, by company only.
    {"rptEventCalculation", {{"pTipo", "1"}, {"pQuebra", "0"}}, 15, {"R0", "R1"}, {"R2"}, {"R3"}},
    {"rptEventCalculationVacation", {{"pTipo", "1"}, {"pQuebra", "1"}}, 15, {"R0"}, {"R2"}, {"R3"}},
    {"rptEventCalculationModelOne", {{"pQuebra", "1"}}, 15, {"R0", "R1"}, {"R2"}, {"R3"}},
    // The listing per employee shows the net, its earnings only by the kinds of its base.
    {"rptEmployeeEventCalculation", {{"pTipo", "2"}, {"pQuebra", "1"}}, 15, {}, {}, {"R3"}},
};

std::int64_t PrintedCents(const tests::RecordedPrint& print, const Source& source, const Fields& fields) {
  std::int64_t cents = 0;
  bool counting = !source.after_heading;
  for (const standalone::SectionRecord& section : print.sections) {
    counting = counting || tests::Shown(section, "pCabecalho").value_or("").starts_with(source.after_heading);
    if (!counting || section.section != source.section) continue;
    for (const char* field : fields) cents += Round(StrToFloatDef(tests::Shown(section, field).value_or(""), 0) * 100);
  }
  return cents;
}

TEST(CompanyTotals, AreTheSameInEveryReport) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet companies = ExecutarSQL(R"(
    select CodigoEmpresa, CodigoPerCalculo, total(ValorEvento * (TipoEvento in (1, 2))) as Earnings,
      total(ValorEvento * (TipoEvento = 3)) as Deductions
    from PeriodoCalculo join CalculoEvento using (CodigoEmpresa, CodigoPerCalculo) join Evento using (CodigoEvento)
    where CodigoTipoCalc = 1 and Compet in (select max(Compet) from PeriodoCalculo where CodigoTipoCalc = 1
      union select Compet from PeriodoCalculo where CodigoTipoCalc = 7 and CodigoSindDissidioEmp is not null)
      or CodigoTipoCalc = 21 and CodigoEmpresa in (select CodigoEmpresa from DebitoGPS where TipoGPS = 2)
    group by CodigoEmpresa, CodigoPerCalculo)");
  ASSERT_GT(companies.RecordCount(), 8);

  for (auto& company : companies.Rows()) {
    const std::int64_t earnings = Round(company["Earnings"].AsFloat() * 100);
    const std::int64_t deductions = Round(company["Deductions"].AsFloat() * 100);
    for (const Source& source : kSources) {
      SCOPED_TRACE(source.report + (", company " + company["CodigoEmpresa"].AsString() + ", period " +
                                    company["CodigoPerCalculo"].AsString()));
      auto values = source.options;
      values.insert(values.begin(), {{"pCodigoEmpresa", company["CodigoEmpresa"].AsString()},
                                     {"pCodigoPerCalculo", company["CodigoPerCalculo"].AsString()}});
      const tests::RecordedPrint print = tests::RecordPrint(demo, source.report, {.values = values});
      EXPECT_EQ(print.error, "");
      for (const auto& [fields, stored] : {std::pair{source.earnings, earnings},
                                           {source.deductions, deductions},
                                           {source.net, earnings - deductions}}) {
        if (fields.empty()) continue;
        EXPECT_EQ(PrintedCents(print, source, fields), stored) << fields.front();
      }
    }
  }
}

// A collective agreement's complementary payroll pays the differences of each month and, to those who left, what the
// supplements of their terminations add: the listing shows them by month, the others as events.
TEST(CompanyTotals, OfAnAgreementsPayrollAreItsEvents) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet periods = ExecutarSQL(R"(
    select CodigoEmpresa, CodigoPerCalculo, total(ValorEvento * (TipoEvento in (1, 2))) as Earnings,
      total(ValorEvento * (TipoEvento = 3)) as Deductions
    from PeriodoCalculo join CalculoEvento using (CodigoEmpresa, CodigoPerCalculo) join Evento using (CodigoEvento)
    where CodigoTipoCalc = 7 and CodigoSindDissidioEmp is not null and CodigoEvento < 5000
    group by CodigoEmpresa, CodigoPerCalculo)");
  ASSERT_GT(periods.RecordCount(), 0);
  const Source sources[] = {
      {"rptPayslip", {{"pConsidera", "2"}}, 11, {"R0"}, {"R1"}, {"RLiq"}},
      {"rptPayslipListing", {}, 8, {"pTotalProventos"}, {"pTotalDescontos"}, {"pTotalLiquido"}},
      {"rptPayrollCalculationListing", {{"pTipoRel", "1"}}, 14, {"pyx(100)", "pyx(101)"}, {"pyx(102)"}, {"pyx(103)"}},
      {"rptPayrollCalculationSummary", {}, 15, {"R0", "R1"}, {"R2"}, {"RLiquido"}},
      {"rptNetPayListing", {}, 9, {}, {}, {"pTValor"}},
      {"rptEventCalculation", {{"pTipo", "1"}, {"pQuebra", "0"}}, 15, {"R0", "R1"}, {"R2"}, {"R3"}},
      {"rptEventCalculationModelOne", {{"pQuebra", "1"}}, 15, {"R0", "R1"}, {"R2"}, {"R3"}},
      {"rptEmployeeEventCalculation", {{"pTipo", "2"}, {"pQuebra", "1"}}, 15, {}, {}, {"R3"}},
  };
  for (auto& period : periods.Rows()) {
    const std::int64_t earnings = Round(period["Earnings"].AsFloat() * 100);
    const std::int64_t deductions = Round(period["Deductions"].AsFloat() * 100);
    for (const Source& source : sources) {
      SCOPED_TRACE(source.report + (", period " + period["CodigoPerCalculo"].AsString()));
      auto values = source.options;
      values.insert(values.begin(), {{"pCodigoEmpresa", period["CodigoEmpresa"].AsString()},
                                     {"pEmpresaAtiva", period["CodigoEmpresa"].AsString()},
                                     {"pCodigoPerCalculo", period["CodigoPerCalculo"].AsString()}});
      const tests::RecordedPrint print = tests::RecordPrint(demo, source.report, {.values = values});
      EXPECT_EQ(print.error, "");
      for (const auto& [fields, stored] : {std::pair{source.earnings, earnings},
                                           {source.deductions, deductions},
                                           {source.net, earnings - deductions}}) {
        if (fields.empty()) continue;
        EXPECT_EQ(PrintedCents(print, source, fields), stored) << fields.front();
      }
    }
  }
}

// The employer's cost of each company's latest monthly payroll is the same in the listings by event, with the vacation
// apart or not, as in the calculation by employee, which cost_allocation_test.cpp holds to the cost by allocation key;
// so is that of the 13th salary's final payment, whose months of a maternity leave the employer recovers from its guide
// (the school's two, 1.675,00), and that of a month whose termination pays the 13th of such months, which the month's
// guide recovers (the factory's September, 866,67).
TEST(CompanyTotals, TheEmployersCostIsTheSameInTheListingsByEventAndByEmployee) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet companies = ExecutarSQL(R"(
    select CodigoEmpresa, CodigoPerCalculo from PeriodoCalculo
    where CodigoTipoCalc = 1 and Compet = (select max(Compet) from PeriodoCalculo where CodigoTipoCalc = 1)
       or CodigoTipoCalc = 21
       or (CodigoEmpresa, CodigoPerCalculo) in (
            select R.CodigoEmpresa, R.CodigoPerCalculo
            from Rescisao R join RescisaoEvento E using (CodigoEmpresa, CodigoFuncContr, Complementar)
            join Evento V using (CodigoEvento) where V.CodigoEstrut glob '05.15.*'))");
  ASSERT_GT(companies.RecordCount(), 7);
  // Each source's one field, in the place of the earnings, is the company total's cost.
  const Source by_employee{"rptEmployeeEventCalculation", {{"pTipo", "2"}, {"pQuebra", "1"}}, 15, {"R59"}};
  const Source by_event[] = {
      {"rptEventCalculation", {{"pTipo", "1"}, {"pQuebra", "0"}}, 15, {"R20"}},
      {"rptEventCalculationVacation", {{"pTipo", "1"}, {"pQuebra", "1"}}, 15, {"R20"}},
  };
  const auto cost = [&](const Source& source, TDataSet& company) {
    SCOPED_TRACE(source.report + (", company " + company["CodigoEmpresa"].AsString() + ", period " +
                                  company["CodigoPerCalculo"].AsString()));
    auto values = source.options;
    values.insert(values.begin(), {{"pCodigoEmpresa", company["CodigoEmpresa"].AsString()},
                                   {"pCodigoPerCalculo", company["CodigoPerCalculo"].AsString()}});
    const tests::RecordedPrint print = tests::RecordPrint(demo, source.report, {.values = values});
    EXPECT_EQ(print.error, "");
    return PrintedCents(print, source, source.earnings);
  };
  for (auto& company : companies.Rows()) {
    const std::int64_t expected = cost(by_employee, company);
    EXPECT_GT(expected, 0);
    for (const Source& source : by_event) EXPECT_EQ(cost(source, company), expected) << source.report;
  }
}

// The calculation listing's INSS summary adds up the calculations, and its employer's part is that of the company's
// payroll guides: on employees and directors, with RAT, and on self-employed workers and other companies, each at the
// rate that the company's option leaves. The factory pays on its revenue. A director's 13th advance, paid in the month,
// is pay of the month: its listing's part joins the payroll's (the school director's 1.100,00 in November).
TEST(CompanyTotals, TheInssSummaryGivesTheEmployersPartOfTheGuides) {
  const standalone::Connection demo = tests::DemoDatabase();
  TDataSet companies = ExecutarSQL(R"(
    select P.CodigoEmpresa, P.CodigoPerCalculo,
      (select total(G.ValorEmpresa) from DebitoGPS G
       where G.CodigoEmpresa = P.CodigoEmpresa and G.DataLctoCtr = P.Compet and G.TipoGPS = 1) as Employer
    from PeriodoCalculo P
    where P.CodigoTipoCalc = 1 and P.Compet = (select max(Compet) from PeriodoCalculo where CodigoTipoCalc = 1))");
  ASSERT_GT(companies.RecordCount(), 2);
  const Source summary{"rptPayrollCalculationListing", {}, 22, {"EtqParteEmpInss", "pyx(175)", "pyx(176)", "pyx(177)"}};
  bool an_advance_bore_it = false;
  for (auto& company : companies.Rows()) {
    SCOPED_TRACE("company " + company["CodigoEmpresa"].AsString());
    std::int64_t printed = 0;
    std::vector<std::string> periods{company["CodigoPerCalculo"].AsString()};
    TDataSet advances = ExecutarSQL(
        "select A.CodigoPerCalculo from PeriodoCalculo A join PeriodoCalculo P using (CodigoEmpresa, Compet) "
        "where P.CodigoEmpresa = :0 and P.CodigoPerCalculo = :1 and A.CodigoTipoCalc = 20",
        {company["CodigoEmpresa"].AsInteger(), company["CodigoPerCalculo"].AsInteger()});
    for (auto& advance : advances.Rows()) periods.push_back(advance["CodigoPerCalculo"].AsString());
    for (const std::string& period : periods) {
      const tests::RecordedPrint print = tests::RecordPrint(
          demo, summary.report,
          {.values = {{"pCodigoEmpresa", company["CodigoEmpresa"].AsString()}, {"pCodigoPerCalculo", period}}});
      EXPECT_EQ(print.error, "");
      const std::int64_t cents = PrintedCents(print, summary, summary.earnings);
      if (period != periods.front() && cents > 0) an_advance_bore_it = true;
      printed += cents;
    }
    EXPECT_EQ(printed, Round(company["Employer"].AsFloat() * 100));
  }
  EXPECT_TRUE(an_advance_bore_it);
}

}  // namespace

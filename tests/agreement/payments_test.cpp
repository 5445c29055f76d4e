// For the demo's latest month, an agreement's month and the year's 13th salary, the payment reports give each company
// the figures of its payroll: the credits to bank accounts, the cheques and the cash pay add up to the net pay of its
// payslips, and the health-plan costs to what its payslips charged for health plans. A figure is one entry of kChecks,
// with the reports whose printed amounts add up to it.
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

// A company's payroll of a month that is compared: its monthly payroll, a collective agreement's complementary
// payroll, which pays back pay only, or the 13th salary's advance or final payroll.
struct Payroll {
  int company = 0;
  int period = 0;
  bool monthly = true;
  TDateTime competence;
  TDateTime payday;
};

// Where a report shows its part of a figure: every print of the section adds up the fields.
struct Source {
  const char* report;
  std::function<Values(const Payroll&)> options;
  int section;
  std::vector<const char*> fields;
};

// A figure as the stored calculation gives it (:pEmpresa the company, :pPeriodo its period), and the reports whose
// parts of it add up to it.
struct Check {
  const char* figure;
  const char* stored_sql;
  std::vector<Source> sources;
  bool monthly_only = false;  // a figure of the month's pay, which a complementary payroll does not repeat
};

// The month's plans of the company, those who left in it included.
Values HealthPlanCosts(const Payroll& payroll) {
  return Values{{"pCodigoEmpresa", IntToStr(payroll.company)},
                {"pCompet", DateToStr(payroll.competence)},
                {"pListarDemitidos", "1"}};
}

const Check kChecks[] = {
    {"Líquido da folha",
     "select total(ValorEvento) from CalculoEvento "
     "where CodigoEmpresa = :pEmpresa and CodigoPerCalculo = :pPeriodo and CodigoEvento = 5020",
     {
         // The payees paid into their accounts.
         {"rptBankCreditListing",
          [](const Payroll& payroll) {
            return Values{{"pCodigoEmpresa", IntToStr(payroll.company)},
                          {"pCodigoPerCalc", IntToStr(payroll.period)},
                          {"pGerarValor", "1"},
                          {"pQuebra", "0"}};
          },
          8,
          {"pVlrCredito"}},
         // Those paid by cheque, on the day of payment.
         {"rptChequeListing",
          [](const Payroll& payroll) {
            return Values{{"pCodigoEmpresa", IntToStr(payroll.company)},
                          {"pDataInicial", DateToStr(payroll.payday)},
                          {"pDataFinal", DateToStr(payroll.payday)}};
          },
          8,
          {"ValorCheque"}},
         // Those paid in cash.
         {"rptCashBanknoteBreakdown",
          [](const Payroll& payroll) {
            return Values{{"pCodigoEmpresa", IntToStr(payroll.company)},
                          {"pCodigoPerCalculo", IntToStr(payroll.period)}};
          },
          8,
          {"pValor"}},
     }},
    {"Planos de saúde da folha",
     "select total(C.ValorEvento) from CalculoEvento C join Evento E using (CodigoEvento) "
     "where C.CodigoEmpresa = :pEmpresa and C.CodigoPerCalculo = :pPeriodo and E.CodigoEstrut like '97.09.%'",
     {
         // The holders' charges of the month's plans, priced by age band, and then their dependants'.
         {"rptHealthPlanCosts", HealthPlanCosts, 8, {"RValor"}},
         {"rptHealthPlanCosts", HealthPlanCosts, 12, {"RValor"}},
     },
     true},
};

std::int64_t PrintedCents(const tests::RecordedPrint& print, const Source& source) {
  std::int64_t cents = 0;
  for (const SectionRecord& section : print.sections) {
    if (section.section != source.section) continue;
    for (const char* field : source.fields) {
      cents += Round(StrToFloatDef(tests::Shown(section, field).value_or(""), 0) * 100);
    }
  }
  return cents;
}

std::vector<Payroll> ComparedPayrolls() {
  std::vector<Payroll> payrolls;
  TDataSet rows = ExecutarSQL(
      "select CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataPgto from PeriodoCalculo "
      "where CodigoTipoCalc = 1 and Compet in (select max(Compet) from PeriodoCalculo where CodigoTipoCalc = 1 "
      "union select Compet from PeriodoCalculo where CodigoTipoCalc = 7 and CodigoSindDissidioEmp is not null) "
      "or CodigoTipoCalc = 7 and CodigoSindDissidioEmp is not null "
      "or CodigoTipoCalc in (20, 21) and Compet >= (select date(max(Compet), 'start of year') from PeriodoCalculo) "
      "order by Compet, CodigoEmpresa, CodigoTipoCalc");
  for (auto& row : rows.Rows()) {
    payrolls.push_back({.company = row["CodigoEmpresa"].AsInteger(),
                        .period = row["CodigoPerCalculo"].AsInteger(),
                        .monthly = row["CodigoTipoCalc"].AsInteger() == 1,
                        .competence = row["Compet"].AsDateTime(),
                        .payday = row["DataPgto"].AsDateTime()});
  }
  return payrolls;
}

TEST(Payments, ReportsGiveEachCompanyTheFiguresOfItsPayroll) {
  const standalone::Connection demo = tests::DemoDatabase();
  const std::vector<Payroll> payrolls = ComparedPayrolls();
  ASSERT_GT(payrolls.size(), 1u);
  for (const Check& check : kChecks) {
    std::vector<std::int64_t> every_company(check.sources.size(), 0);
    for (const Payroll& payroll : payrolls) {
      if (check.monthly_only && !payroll.monthly) continue;
      SCOPED_TRACE(std::string(check.figure) + " of company " + IntToStr(payroll.company) + ", period " +
                   IntToStr(payroll.period));
      const std::int64_t stored =
          Round(ExecutarSQL(check.stored_sql, TParams{{"pEmpresa", payroll.company}, {"pPeriodo", payroll.period}})
                    .Fields(0)
                    .AsFloat() *
                100);
      std::int64_t printed = 0;
      for (std::size_t i = 0; i < check.sources.size(); ++i) {
        const Source& source = check.sources[i];
        const tests::RecordedPrint print = tests::RecordPrint(demo, source.report, {.values = source.options(payroll)});
        EXPECT_EQ(print.error, "") << source.report;
        const std::int64_t part = PrintedCents(print, source);
        every_company[i] += part;
        printed += part;
      }
      EXPECT_EQ(printed, stored);
    }
    for (std::size_t i = 0; i < check.sources.size(); ++i) {
      EXPECT_GT(every_company[i], 0) << check.figure << ": " << check.sources[i].report << " shows none of the demo's";
    }
  }
}

}  // namespace

// For the demo's latest month, the health-plan costs that the plans and their age bands give each company are what its
// payslips charged for health plans.
#include <gtest/gtest.h>

#include "host/baselib/sql.h"
#include "host/rtl/numbers.h"
#include "tests/support/databases.h"
#include "tests/support/recorded_print.h"

namespace {

constexpr int kHolderLine = 8;
constexpr int kTotalLine = 11;
constexpr int kDependantLine = 12;

// Amounts are compared as whole cents, so a printed 12.34 counts as 1234. A field that is absent
// or doesn't parse as a number counts as 0 rather than failing here.
std::int64_t Cents(const standalone::SectionRecord& section, const char* field) {
  return Round(StrToFloatDef(tests::Shown(section, field).value_or(""), 0) * 100);
}

TEST(HealthPlanCosts, AreWhatThePayslipsChargedForHealthPlans) {
  const standalone::Connection demo = tests::DemoDatabase();
  // The latest month is taken over all companies, and the inner joins drop a company that has no
  // monthly payroll in it or no health-plan event.
  TDataSet companies = ExecutarSQL(R"(
    select P.CodigoEmpresa, P.Compet, total(C.ValorEvento) as Charged
    from PeriodoCalculo P
    join CalculoEvento C using (CodigoEmpresa, CodigoPerCalculo)
    join Evento E using (CodigoEvento)
    where P.CodigoTipoCalc = 1 and E.CodigoEstrut like '97.09.%'
      and P.Compet = (select max(Compet) from PeriodoCalculo where CodigoTipoCalc = 1)
    group by P.CodigoEmpresa)");
  ASSERT_GT(companies.RecordCount(), 1);

  for (auto& company : companies.Rows()) {
    SCOPED_TRACE("company " + company["CodigoEmpresa"].AsString());
    const tests::RecordedPrint print =
        tests::RecordPrint(demo, "rptHealthPlanCosts",
                           {.values = {{"pCodigoEmpresa", company["CodigoEmpresa"].AsString()},
                                       {"pCompet", company["Compet"].AsString()},
                                       {"pListarDemitidos", "1"}}});
    EXPECT_EQ(print.error, "");
    std::int64_t lines = 0;
    std::int64_t total = 0;
    for (const standalone::SectionRecord& section : print.sections) {
      if (section.section == kHolderLine || section.section == kDependantLine) lines += Cents(section, "RValor");
      // Only titles with this prefix count, so other prints of the section stay out of the sum. A
      // company total printed twice would double it and fail the comparison below.
      if (section.section == kTotalLine && tests::Shown(section, "RTitulo").value_or("").starts_with("Total Empresa")) {
        total += Cents(section, "RValor");
      }
    }
    // The SQL sum is floating point; rounding after scaling removes its tiny residue before the
    // exact comparison.
    const std::int64_t charged = Round(company["Charged"].AsFloat() * 100);
    // Without this, a report with no amounts would match a charge of 0.
    EXPECT_GT(charged, 0);
    EXPECT_EQ(lines, charged);
    EXPECT_EQ(total, charged);
  }
}

}  // namespace

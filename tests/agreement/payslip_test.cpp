// On the demo payroll, every payslip adds up: its lines to its totals, and earnings less deductions to its net pay; and
// the bases under them are those of the stored taxes.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "host/baselib/sql.h"
#include "host/rtl/datetime.h"
#include "host/rtl/numbers.h"
#include "tests/support/databases.h"
#include "tests/support/recorded_print.h"

namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

constexpr int kLine = 10;
constexpr int kTotals = 11;

std::int64_t Cents(const standalone::SectionRecord& section, const char* field) {
  return Round(StrToFloatDef(tests::Shown(section, field).value_or(""), 0) * 100);
}

// Checks each payslip of the print, and answers the sum of their net pay in cents.
std::int64_t CheckPayslips(const tests::RecordedPrint& print, bool two_columns) {
  EXPECT_EQ(print.error, "");
  EXPECT_TRUE(print.overwide_lines.empty());
  std::int64_t earnings = 0, deductions = 0, net_of_all = 0;
  int cell = 0;
  for (const standalone::SectionRecord& section : print.sections) {
    if (section.section == kLine && two_columns) {
      (cell++ % 2 == 0 ? earnings : deductions) += Cents(section, "R3");
    } else if (section.section == kLine) {
      earnings += Cents(section, "R1");
      deductions += Cents(section, "R2");
    } else if (section.section == kTotals && tests::Shown(section, "RLiq") != " ") {  // Blank on a continued sheet.
      SCOPED_TRACE("page " + std::to_string(section.page));
      EXPECT_EQ(Cents(section, "R0"), earnings);
      EXPECT_EQ(Cents(section, "R1"), deductions);
      EXPECT_EQ(Cents(section, "RLiq"), earnings - deductions);
      net_of_all += Cents(section, "RLiq");
      earnings = deductions = 0;
    }
  }
  return net_of_all;
}

TEST(Payslips, AddUpInOneColumnAndInTwo) {
  const standalone::Connection demo = tests::DemoDatabase();
  const double stored_net =
      PegarValorCampo("CalculoEvento join PeriodoCalculo using (CodigoEmpresa, CodigoPerCalculo)", "sum(ValorEvento)",
                      "CodigoEvento = 5020 and CodigoTipoCalc = 1 and Compet = "
                      "(select max(Compet) from PeriodoCalculo where CodigoTipoCalc = 1)")
          .AsFloat();
  ASSERT_GT(stored_net, 0);
  const Values options[] = {
      {},
      {{"pPlanoSaude", "4"}, {"pPensaoJudicial", "1"}, {"pDetalharMemoriaCalcINSS", "1"}, {"pMaxEvent", "4"}},
      {{"pProfessor", "1"}, {"pPlanoSaude", "3"}, {"pImprFerias", "0"}},
      {{"pProfessor", "2"}, {"pDemonstrarRefProfessor", "1"}},
      {{"pQuebraRateio", "1"}},
  };
  for (const bool two_columns : {false, true}) {
    for (Values values : options) {
      values.insert(values.end(), {{"pConsidera", "2"}, {"pSepProvDesc", two_columns ? "1" : "0"}});
      SCOPED_TRACE(testing::PrintToString(values));
      const tests::RecordedPrint print = tests::RecordPrint(demo, "rptPayslip", {.values = values});
      EXPECT_EQ(CheckPayslips(print, two_columns), Round(stored_net * 100));
    }
  }
}

// Each company's monthly payroll of the compared months and its 13th salary's advance and final payment, and what
// their stored taxes add up to, by the payslip field that shows it under each contract: the INSS contribution salary
// (of the 13th salary on its own payslips), the FGTS base and the FGTS deposited, month and 13th salary. A contract
// split over cost centres has a tax row for each.
TEST(Payslips, BasesAreThoseOfTheStoredTaxes) {
  const standalone::Connection demo = tests::DemoDatabase();
  constexpr int kBases = 13;
  std::vector<std::tuple<std::string, std::string, bool>> payrolls;  // company, period, whether of the 13th salary
  const auto add_payrolls = [&](const std::string& sql, const TParams& params, bool thirteenth) {
    TDataSet rows = ExecutarSQL("select CodigoEmpresa, CodigoPerCalculo from PeriodoCalculo where " + sql, params);
    for (auto& row : rows.Rows()) {
      payrolls.emplace_back(row["CodigoEmpresa"].AsString(), row["CodigoPerCalculo"].AsString(), thirteenth);
    }
  };
  for (const TDateTime month : tests::ComparedMonths()) {
    add_payrolls("CodigoTipoCalc = 1 and Compet = :pCompet", TParams{{"pCompet", month}}, false);
  }
  add_payrolls("CodigoTipoCalc in (20, 21)", {}, true);
  ASSERT_GT(payrolls.size(), 8);
  for (const auto& [company, period, thirteenth] : payrolls) {
    const tests::RecordedPrint print = tests::RecordPrint(
        demo, "rptPayslip",
        {.values = {{"pCodigoEmpresa", company}, {"pCodigoPerCalculo", period}, {"pConsidera", "2"}}});
    EXPECT_EQ(print.error, "");
    const std::pair<const char*, const char*> figures[] = {
        {"R11", thirteenth ? "BaseINSS13Func" : "BaseINSSFunc"},
        {"R12", "BaseFGTSNorm + BaseFGTS13"},
        {"R13", "ValorFGTSNorm + ValorFGTS13"},
    };
    for (const auto& [field, stored_sum] : figures) {
      SCOPED_TRACE(std::string(field) + " of company " + company + ", period " + period);
      // A payslip that goes on to a second sheet prints its bases on each: they count once, on its last.
      std::int64_t printed = 0;
      bool continued = false;
      for (const standalone::SectionRecord& section : print.sections) {
        if (section.section == kTotals) continued = tests::Shown(section, "RLiq") == " ";
        if (section.section == kBases && !continued) printed += Cents(section, field);
      }
      const double stored = PegarValorCampo("ImpostoCalculo", "total(" + std::string(stored_sum) + ")",
                                            "CodigoEmpresa = " + company + " and CodigoPerCalculo = " + period)
                                .AsFloat();
      EXPECT_EQ(printed, Round(stored * 100));
    }
  }
}

TEST(Payslips, OfIntermittentWorkAddUp) {
  const standalone::Connection demo = tests::DemoDatabase();
  EXPECT_GT(CheckPayslips(tests::RecordPrint(demo, "rptIntermittentPayslip"), false), 0);
  const Values details{{"pPlanoSaude", "4"}, {"pPensaoJudicial", "1"}, {"pDetalharMemoriaCalcINSS", "1"}};
  EXPECT_GT(CheckPayslips(tests::RecordPrint(demo, "rptIntermittentPayslip", {.values = details}), false), 0);
}

}  // namespace

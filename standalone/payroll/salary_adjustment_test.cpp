// What the simulation's cases cannot see on its page: several ranges, complements, advances and lesson rates.
#include "host/payrollpacklib/salary_adjustment.h"

#include <gtest/gtest.h>

#include "host/baselib/sql.h"
#include "tests/support/databases.h"

namespace {

// Each case starts from the same fixture data and parameters: two salary ranges, a date of 1 May
// 2024 and every option set to 1, so a case states only what it changes.
class SalaryAdjustment : public testing::Test {
 protected:
  SalaryAdjustment() {
    const auto ranges = CriarDM<TnPyxDMTabSalIntervalo>("TnPyxDMTabSalIntervalo");
    // The first two values bound the range and the other three are the percentages for salary,
    // complement and advance. A salary of 2000 gives 2200, a complement of 100 gives 120 and an
    // advance of 10 gives 15.
    ranges->Table().InsertRecord({0.01, 2000.0, 10.0, 20.0, 50.0});
    ranges->Table().InsertRecord({2000.01, 5000.0, 5.0, 0.0, 0.0});
    process_.Preparar(ranges);
    process_.Params().SetValues("Data", "01/05/2024");
    for (const char* name : {"CodigoMotivo", "TipoReajuste", "OndeAtu", "AtuSal", "AtuCompl", "AtuAntec"}) {
      process_.Params().SetValues(name, 1);
    }
  }

  // Only rows that start on the adjustment's date are joined, so a contract that got no new row
  // simply does not appear in the text.
  static std::string Written(const std::string& table, const std::string& columns) {
    return PegarValorCampo(table, "group_concat(" + columns + ", '; ')", "DataInicial = '2024-05-01'").AsString();
  }

  // Declared before the process so that the database exists by the time the process and the
  // constructor's body run.
  standalone::Connection database_ = tests::FixtureDatabase();
  TnPyxDPTabSalPerc process_;
};

TEST_F(SalaryAdjustment, EachSalaryTakesThePercentagesOfItsRange) {
  // The salary of 6000 lies above both ranges, so the third contract must be missing from the
  // result. For 3000 the raise is 5%, and the zero percentages leave its complement and advance at
  // 100 and 10.
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal) values (1, 2000), (2, 3000), (3, 6000);
    update FuncSalario set ComplSal = 100, AntecSal = 10)");
  process_.Executar();
  EXPECT_EQ(Written("FuncSalario", "ValorSal || ' ' || ComplSal || ' ' || AntecSal"),
            "2200.0 120.0 15.0; 3150.0 100.0 10.0");
}

TEST_F(SalaryAdjustment, ASecondRunOnOneDayBuildsOnTheFirstAlsoForLessonRates) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal, TipoSalario, FormaCalculo) values (1, 30, 3, 2);
    insert into FuncSalarioProf (CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula, DataInicial, ValorAula)
    values (1, 1, 1, '2020-01-06', 40))");
  process_.Executar();
  process_.Executar();
  // The second raise compounds: 30 becomes 33 and then 36.3. Both rows share the date and differ
  // by sequence, which the lesson rates follow, from 40 to 44 and 48.4.
  EXPECT_EQ(Written("FuncSalario", "Seq || ' ' || ValorSal"), "1 33.0; 2 36.3");
  EXPECT_EQ(Written("FuncSalarioProf", "SeqFuncSalario || ' ' || ValorAula"), "1 44.0; 2 48.4");
}

TEST_F(SalaryAdjustment, RefusesARaiseByAmount) {
  process_.Params().SetValues("TipoReajuste", static_cast<int>(TnTipoReajuste::kAmount));
  EXPECT_THROW(process_.Executar(), Exception);
}

}  // namespace

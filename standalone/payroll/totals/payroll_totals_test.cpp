// The figures themselves are tested through the calculation listing's cases.
#include "host/payrollcalclib/payroll_totals.h"

#include <gtest/gtest.h>

#include "host/rtl/errors.h"
#include "tests/support/databases.h"

namespace {

// Names no period, so it covers all of the month's periods of its type. Tests copy it to change a
// field.
const TotalsRequest kMarch{.company = 1, .competence = EncodeDate(2024, 3, 1), .calculation_type = 1};

TEST(PayrollTotals, RaiseRatherThanAnswerZeroForWhatTheyDoNotKnow) {
  const standalone::Connection database = tests::FixtureDatabase();
  TnPyxDPListarPyxTotal totals(kMarch);
  const TotalsFocus company{.node = &totals.Root()};
  EXPECT_EQ(totals.ProcessarRegra("pyx(150)", company).text, "0,00");
  // The unknown number stands both alone and inside a sum, because ProcessarRegra evaluates a lone
  // total and arithmetic in separate branches, and both must raise.
  for (const char* unknown :
       {"pyx(9999)", "1+pyx(9999)", "pyx(150;2)", "pyx(150;2;1)", "pyx(401)", "pyx(474;3)", "pyx(269;1)"}) {
    EXPECT_THROW(totals.ProcessarRegra(unknown, company), Exception) << unknown;
  }
  // The focus holds only a node, so totals that need some other part, such as an employee, must
  // raise and not give 0.
  for (const char* out_of_focus : {"pyx(2)", "pyx(100)", "pyx(262)", "pyx(350)"}) {
    EXPECT_THROW(totals.ProcessarRegra(out_of_focus, company), Exception) << out_of_focus;
  }
  TotalsRequest no_such_break = kMarch;
  no_such_break.tree = TotalsBreak{7};
  // The constructor itself must raise for a break outside the enumeration, before any total is
  // asked for.
  EXPECT_THROW(TnPyxDPListarPyxTotal{no_such_break}, Exception);
}

TEST(PayrollTotals, AddUpTheMonthsPeriodsOfOneTypeUnlessOneIsNamed) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(R"(
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet,
                                DataInicialFolha, DataFinalFolha)
    values (1, 104, 1, '2024-03-01', '2024-03-16', '2024-03-31'),
           (1, 105, 10, '2024-03-01', '2024-03-01', '2024-03-31');
    insert into Hire (CodigoFuncContr) values (1);
    insert into Pay (CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento)
    values (103, 1, 1, 100), (104, 1, 1, 20), (105, 1, 1, 3))");
  TotalsRequest request = kMarch;
  // Period 105 has another calculation type, so its 3 must never appear. With no period named, 100
  // from period 103 and 20 from period 104 give 120; naming 104 leaves 20.
  for (const auto& [period, earnings] : {std::pair<std::optional<int>, double>{std::nullopt, 120}, {104, 20}}) {
    request.period = period;
    TnPyxDPListarPyxTotal totals(request);
    // Pay in two periods still makes one employee, not two.
    EXPECT_EQ(totals.Root().employees.size(), 1u);
    EXPECT_EQ(totals.ProcessarRegra("pyx(150)", {.node = &totals.Root()}).value, earnings);
  }
}

// A termination's and a vacation's rows belong to no payroll period: null, or 0 where another program stored none so.
TEST(PayrollTotals, ChargesOfATerminationWithItsPeriodNullOrZero) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr) values (1);
    insert into Pay (CodigoFuncContr, CodigoEvento, ValorEvento) values (1, 1, 100);
    insert into Rescisao (CodigoEmpresa, CodigoFuncContr, Complementar, DataResc) values (1, 1, 0, '2024-03-20');
    insert into OutraEmpresa (CodigoOutEmp, NomeOutEmp) values (7, 'Vida');
    insert into PensaoJud (CodigoEmpresa, CodigoFuncContr, CodigoBenef, NomeBenef) values (1, 1, 1, 'Rui'), (1, 1, 2, 'Eva');
    insert into CalculoPensao (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoBenef, CodigoEstrut, Complementar,
                               ValorPensao)
    values (1, 1, null, 1, '97.02.03', 0, 180), (1, 1, 0, 2, '97.02.03', 0, 120);
    insert into CalculoFuncPlanoSaude (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, Complementar, TipoDespesa,
                                       CodigoOutEmp, Valor)
    values (1, 1, null, 0, 1, 7, 90), (1, 1, 0, 0, 1, 7, 60))");
  // Each kind of charge is stored once with a null period and once with 0. Losing either row would
  // show, as pensions need 180 + 120 and health plans 90 + 60.
  TnPyxDPListarPyxTotal totals(kMarch);
  ASSERT_EQ(totals.Root().employees.size(), 1u);
  const TotalsEmployee& employee = *totals.Root().employees.front();
  double pensions = 0;
  // Both statements return their amount as Valor, although the pension table calls its column
  // ValorPensao.
  for (auto& row : totals.PensionCharges(employee).Rows()) pensions += row["Valor"].AsFloat();
  double plans = 0;
  for (auto& row : totals.HealthPlanCharges(employee).Rows()) plans += row["Valor"].AsFloat();
  EXPECT_EQ(pensions, 300);
  EXPECT_EQ(plans, 150);
}

}  // namespace

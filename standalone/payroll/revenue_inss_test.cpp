/*
 * Checks the revenue-based INSS calculator and the lookup of GPS tables and rates against fixture
 * databases. The revenue tests share one script of options and revenue and build their calculators
 * through one helper, which leaves them ready to use. Their expected values follow from the few
 * amounts in that script, so a change to it moves results in several tests. The GPS test stores
 * its own tables, each with a different rate.
 */
#include "host/payrollcalclib/revenue_inss.h"

#include <gtest/gtest.h>

#include "host/payrollbaselib/company_options.h"
#include "host/payrollbaselib/gps_rates.h"
#include "host/rtl/errors.h"
#include "tests/support/databases.h"

namespace {

// Company 1 pays on the payroll until January 2024, on revenue by option from February and on the payroll again from
// June; its revenue of April is missing. Company 2 is in the simplified regime with Annex IV activities.
constexpr char kRevenue[] = R"(
  insert into CfgEmpresaPyxOpcao (CodigoEmpresa, DataOpcao, PorteEmp) values
    (1, '2023-01-01', 1), (1, '2024-02-01', 11), (1, '2024-06-01', 1), (2, '2023-01-01', 8);
  insert into ReceitaEmpresa (CodigoEmpresa, Compet, ReceitaBase, ReceitaTotal, ReceitaAnexoIV) values
    (1, '2024-02-01', 600, 1000, 0), (1, '2024-03-01', 300, 1000, 0), (1, '2024-05-01', 0, 800, 0),
    (2, '2024-02-01', 0, 2000, 500), (2, '2024-03-01', 0, 2000, 1500))";

// A size_class of 0 lets Configurar read the class from the stored options; any other value takes
// their place for the competence. It has to be set before Configurar runs.
TnPyxOCalculoINSSReceita Calculator(int company, TDateTime competence, int size_class = 0) {
  TnPyxOCalculoINSSReceita calculator;
  calculator.CodigoEmpresa = company;
  calculator.CodigoEstab = 1;
  calculator.PorteEmp = size_class;
  calculator.SetCompet(competence);
  calculator.Configurar();
  return calculator;
}

TEST(RevenueInss, TheMonthsFactorIsTheShareOfRevenueThatStillPaysOnThePayroll) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(kRevenue);
  // The 15th is deliberate input: the results must be those of March as a whole.
  TnPyxOCalculoINSSReceita march = Calculator(1, EncodeDate(2024, 3, 15));
  EXPECT_EQ(march.PorteEmp, 11);
  EXPECT_EQ(march.GetCompetOpcao(), EncodeDate(2024, 2, 1));
  EXPECT_EQ(march.ReceitaBase, 300);
  EXPECT_EQ(march.ReceitaTotal, 1000);
  // 300 of 1000 is taxed on revenue, so 1 - 0.3 of the payroll amount remains, and 1000 becomes
  // 700 below.
  EXPECT_DOUBLE_EQ(march.Fator, 0.7);
  EXPECT_DOUBLE_EQ(march.CalcPorOpcaoEmpresa(1000), 700);
  // January paid on the payroll: only February and March are accumulated, (600 + 300) of 2000.
  EXPECT_DOUBLE_EQ(march.PegarFatorAcumulado(), 0.55);
  EXPECT_EQ(march.ReceitaBaseAcum, 900);
  EXPECT_EQ(march.ReceitaTotalAcum, 2000);
  // Same month, different class: the argument decides, not the option stored for February.
  EXPECT_TRUE(march.Desonerada(0, 11, EncodeDate(2024, 2, 1)));
  EXPECT_FALSE(march.Desonerada(0, 1, EncodeDate(2024, 2, 1)));
  EXPECT_TRUE(march.CalcularPelaLei12715(EncodeDate(2024, 2, 1)));
  // January is after the law's date, but company 1 is still in class 1 then.
  EXPECT_FALSE(march.CalcularPelaLei12715(EncodeDate(2024, 1, 1)));
  // Company 1 is still in class 11 in March, so nothing is lost yet.
  EXPECT_FALSE(march.PerdeuDesoneracao());
  // Revenue of May is stored but is none of the base: that month is no revenue-based month.
  EXPECT_FALSE(Calculator(1, EncodeDate(2024, 5, 1)).Desonerada(0, 11, EncodeDate(2024, 5, 1)));
}

TEST(RevenueInss, AMonthWithoutRevenueIsAnErrorNamingTheCompanyAndTheMonth) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(kRevenue);
  try {
    // The exception already comes out of Configurar inside the helper, since class 11 is in force
    // in April.
    Calculator(1, EncodeDate(2024, 4, 1));
    // Reached only when nothing was thrown; otherwise the test would pass without checking the
    // message.
    FAIL() << "no error";
  } catch (const Exception& error) {
    EXPECT_STREQ(error.what(), "A empresa 1 não tem a receita bruta de 04/2024, sobre a qual calcula o INSS patronal.");
  }
  // A month that pays on the payroll needs no revenue.
  EXPECT_EQ(Calculator(1, EncodeDate(2024, 1, 1)).CalcPorOpcaoEmpresa(1000), 1000);
}

TEST(RevenueInss, TheOptionDecidesTheEmployersShare) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(kRevenue);
  // All these classes use company 1's March revenue, 300 of 1000, so 10 and 11 must agree on 700.
  // Class 8 is left to company 2, which has Annex IV revenue.
  const struct {
    int size_class;
    double share;
  } cases[] = {{1, 1000}, {2, 0}, {3, 0}, {6, 0}, {9, 0}, {10, 700}, {11, 700}};
  for (const auto& c : cases) {
    // Each case gets a fresh calculator, because a PorteEmp already set is not looked up again.
    EXPECT_DOUBLE_EQ(Calculator(1, EncodeDate(2024, 3, 1), c.size_class).CalcPorOpcaoEmpresa(1000), c.share)
        << c.size_class;
  }
  // Annex IV: 1500 of 2000 in March.
  TnPyxOCalculoINSSReceita annex = Calculator(2, EncodeDate(2024, 3, 1));
  EXPECT_DOUBLE_EQ(annex.CalcPorOpcaoEmpresa(1000), 750);
  EXPECT_TRUE(annex.TemAtividadeConcomitantes(EncodeDate(2024, 3, 1)));
  // Two months are added before dividing: 500 + 1500 of 2000 + 2000 is 50 per cent.
  EXPECT_DOUBLE_EQ(annex.PegarPercAnexoIV(EncodeDate(2024, 2, 1), EncodeDate(2024, 3, 31)), 50);
  EXPECT_EQ(annex.ReceitaAnexoIV, 2000);
  EXPECT_EQ(annex.ReceitaTotalAnexoIV, 4000);
  // The first day of the last month with revenue, not the end date passed in.
  EXPECT_EQ(annex.DataAnexoIV, EncodeDate(2024, 3, 1));
  // February alone: 500 of 2000. The free function builds and configures its own calculator.
  EXPECT_DOUBLE_EQ(PegarPercentAnexoIV(2, EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 29)), 25);
  // Class 11 is refused before its revenue is looked at.
  EXPECT_FALSE(Calculator(1, EncodeDate(2024, 3, 1)).TemAtividadeConcomitantes(EncodeDate(2024, 3, 1)));
}

TEST(RevenueInss, LosingTheOptionInTheYearIsSeen) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(kRevenue);
  // In June the class is 1 again, and class 11 was held from February to May.
  EXPECT_TRUE(Calculator(1, EncodeDate(2024, 6, 1)).PerdeuDesoneracao());
  // In January only the option of 2023 is in reach; the one of February lies after the month's
  // end.
  EXPECT_FALSE(Calculator(1, EncodeDate(2024, 1, 1)).PerdeuDesoneracao());
  database.ExecuteScript(
      "insert into CfgEmpresaPyxOpcao (CodigoEmpresa, DataOpcao, PorteEmp) values (2, '2024-04-01', 2),"
      " (2, '2024-05-01', 1)");
  EXPECT_TRUE(Calculator(2, EncodeDate(2024, 5, 1)).DesenquatramentoSimples());
  // Class 2 still belongs to the simplified regime, so the move from 8 to 2 in April is no exit.
  EXPECT_FALSE(Calculator(2, EncodeDate(2024, 4, 1)).DesenquatramentoSimples());
  // Any class of the simplified regime counts: leaving class 8 is leaving it, moving from 3 to 8 is not.
  database.ExecuteScript(
      "insert into CfgEmpresaPyxOpcao (CodigoEmpresa, DataOpcao, PorteEmp) values (3, '2024-02-01', 3),"
      " (3, '2024-03-01', 8), (3, '2024-07-01', 1)");
  // Company 3 is given no option before 2024, so its search starts on 1 January and finds class 3
  // from February.
  EXPECT_FALSE(Calculator(3, EncodeDate(2024, 3, 1)).DesenquatramentoSimples());
  EXPECT_TRUE(Calculator(3, EncodeDate(2024, 7, 1)).DesenquatramentoSimples());
}

TEST(RevenueInss, AThirteenthSalaryIsWeighedMonthByMonth) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(kRevenue);
  EXPECT_EQ(ConverterDoubleParaAvosNaCompet(321), (TAvosNaCompet{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // A fraction or a negative number cannot be a row of digits and gives an empty list, not twelve
  // zeros.
  EXPECT_TRUE(ConverterDoubleParaAvosNaCompet(1.5).empty());
  EXPECT_TRUE(ConverterDoubleParaAvosNaCompet(-1).empty());
  // December is the highest of twelve digits: 2 there and 321 at the low end.
  EXPECT_EQ(ConverterAvosNaCompetParaDouble({1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 2}), 200000000321);
  // A short list comes back filled up with zeros to twelve months.
  EXPECT_EQ(ConverterDoubleParaAvosNaCompet(ConverterAvosNaCompetParaDouble({0, 1, 1, 2})),
            (TAvosNaCompet{0, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
  TnPyxOCalculoINSSReceita march = Calculator(1, EncodeDate(2024, 3, 1));
  // 111 marks January, February and March with code 1.
  const TAvosNaCompet three = ConverterDoubleParaAvosNaCompet(111);
  // 1200 in 12 twelfths: January whole, February and March at the accumulated 0,55.
  EXPECT_DOUBLE_EQ(
      march.CalcPorOpcaoEmpresaPropPorMes(12, 1200, 0.55, EncodeDate(2020, 1, 1), TDateTime(), three, true), 210);
  // Hired in February: January does not count.
  EXPECT_DOUBLE_EQ(
      march.CalcPorOpcaoEmpresaPropPorMes(12, 1200, 0.55, EncodeDate(2024, 2, 10), TDateTime(), three, true), 110);
  EXPECT_DOUBLE_EQ(march.CalcPorOpcaoEmpresaPropPorMes(0, 0, 0.55, TDateTime(), TDateTime(), {}, true), 0);
  // February's factor is 1 - 600 / 1000 = 0.4, applied to the whole 100 and not to a twelfth of
  // it.
  EXPECT_DOUBLE_EQ(march.CalcularPropCompetencia(100, EncodeDate(2024, 2, 1), three), 40);
  // Fator now belongs to February, although the competence is March.
  EXPECT_DOUBLE_EQ(march.Fator, 0.4);
  // Only January has a code here, so February yields 0.
  EXPECT_DOUBLE_EQ(march.CalcularPropCompetencia(100, EncodeDate(2024, 2, 1), ConverterDoubleParaAvosNaCompet(1)), 0);
}

TEST(GpsRates, TheTableOfTheTakerUnitOrEstablishmentInForce) {
  standalone::Connection database = tests::FixtureDatabase();
  // Tables 1 to 4 have the rates 20 to 24, and table 1 has a second row from March 2024, so a
  // result shows both table and date.
  database.ExecuteScript(R"(
    insert into GPS (CodigoEmpresa, CodigoTabGPS, DataInicial, PercParteEmp, PercEntFinanc, PercIsencaoFilant) values
      (1, 1, '2023-01-01', 20, 2.5, 0), (1, 1, '2024-03-01', 21, 2.5, 40), (1, 2, '2023-01-01', 22, 0, 0),
      (1, 3, '2023-01-01', 23, 0, 0), (1, 4, '2023-01-01', 24, 0, 0);
    insert into OutraEmpresa (CodigoOutEmp, NomeOutEmp) values (7, 'Tomadora'), (8, 'Outra');
    insert into OutraEmpEmp (CodigoEmpresa, CodigoOutEmp, PossuiGPS, CodigoTabGPS) values (1, 7, 1, 4), (1, 8, 0, 4);
    update CfgEstabPyx set CodigoTabGPS = 2 where CodigoEmpresa = 1 and CodigoEstab = 2;
    update Organograma set CodigoTabGPS = 3 where CodigoEmpresa = 1 and ClassifOrgan = '1.01';
    update Organograma set Central = 2, ClassifOrganCentr = '1.01' where CodigoEmpresa = 1 and ClassifOrgan = '1.02')");
  // The taker's own table 4 goes before table 3 of unit 1.01.
  EXPECT_EQ(PegarTabelaGPS(1, 1, 7, "1.01"), 4);
  EXPECT_EQ(PegarTabelaGPS(1, 1, 8, ""), 1);  // its payroll falls in our guide
  EXPECT_EQ(PegarTabelaGPS(1, 2, 0, ""), 2);
  // The unit's table goes before table 2 of the establishment.
  EXPECT_EQ(PegarTabelaGPS(1, 2, 0, "1.01"), 3);
  EXPECT_EQ(PegarTabelaGPS(1, 1, 0, "1.02"), 3);  // paid in the guide of its central unit
  EXPECT_EQ(PegarTabelaGPS(1, 1, 0, "2.01"), 1);
  // The last day of February still has the rate of 2023; the next day has 21.
  EXPECT_EQ(PegarPercParteEmpresa(1, 1, EncodeDate(2024, 2, 29), 0, 1, "", false), 20);
  // With the last argument true PercEntFinanc is added: 21 + 2.5.
  EXPECT_EQ(PegarPercParteEmpresa(1, 1, EncodeDate(2024, 3, 1), 0, 1, "", true), 23.5);
  // Class 2 has no employer's share, whatever the table says.
  EXPECT_EQ(PegarPercParteEmpresa(1, 1, EncodeDate(2024, 3, 1), 0, 2, "", false), 0);
  EXPECT_EQ(TDadosGPS(1, EncodeDate(2024, 3, 31)).percentual, 40);
  // The date lies before the first DataInicial, so found stays false.
  EXPECT_FALSE(TDadosGPS(1, EncodeDate(2022, 3, 31)).found);
  EXPECT_EQ(PegarDataOpcaoEmpresa(1, EncodeDate(2024, 3, 1)), TDateTime());
}

}  // namespace

// The monthly provisions, each case worked by hand: a salary of 2.400,00 a month, hired on 06/01/2020, the employer's
// INSS at 20 % + RAT 3 % x FAP 1 + 5,8 % of other entities = 28,8 %, FGTS at 8 %.
#include "standalone/payroll/calculation/provisions.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

#include "host/baselib/sql.h"
#include "host/rtl/errors.h"
#include "host/rtl/numbers.h"
#include "tests/support/databases.h"

namespace {

constexpr const char* kContract = R"(
  insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento) values
    (100, 'Adiantamento 13º', 1, '04.01.01.01', 0, 6), (101, '13º Salário', 1, '04.02.01.01', 0, 6),
    (102, 'Médias sobre 13º Salário', 1, '04.02.07.01', 26, 6);
  insert into GPS (CodigoEmpresa, DataInicial, PercParteEmp, PercParteSAT, PercAcrescFAP, PercParteTerc)
  values (1, '2020-01-01', 20, 3, 1, 5.8);
  insert into Hire (CodigoFuncContr, NomeFunc, ValorSal) values (7, 'Ana', 2400);
  insert into PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal) values
    (1, 7, '2023-01-06', '2024-01-05'), (1, 7, '2024-01-06', '2025-01-05');
)";

class Provisions : public testing::Test {
 protected:
  Provisions() { database_.ExecuteScript(kContract); }

  static double Of(const std::string& table, const std::string& column, const std::string& where) {
    return RoundValor(PegarValorCampo(table, "total(" + column + ")", where).AsFloat());
  }
  static double Thirteenth(const std::string& column, const char* month) {
    return Of("Provisao13", column, std::string("CodigoFuncContr = 7 and Compet = '") + month + "'");
  }
  static double Vacation(const std::string& column, const char* year, const char* month) {
    return Of("ProvisaoFerias", column,
              std::string("CodigoFuncContr = 7 and DataInicial = '") + year + "' and Compet = '" + month + "'");
  }

  standalone::Connection database_ = tests::FixtureDatabase();
};

// March: 3 twelfths of 200,00, the month's one and the two before, which a first month takes as an adjustment. April's
// raise to 3.000,00 revalues the three earlier twelfths by 50,00 each.
TEST_F(Provisions, ThirteenthEarnsATwelfthAMonthAndRevaluesTheEarlierOnes) {
  standalone::payroll::CalcularProvisoes(1, EncodeDate(2024, 3, 1));
  EXPECT_EQ(Thirteenth("Avos", "2024-03-01"), 3);
  EXPECT_EQ(Thirteenth("ProvisaoMes", "2024-03-01"), 200.00);
  EXPECT_EQ(Thirteenth("Ajuste", "2024-03-01"), 400.00);
  EXPECT_EQ(Thirteenth("Saldo", "2024-03-01"), 600.00);
  EXPECT_EQ(Thirteenth("INSS", "2024-03-01"), 57.60);         // 200,00 x 28,8 %
  EXPECT_EQ(Thirteenth("AjusteINSS", "2024-03-01"), 115.20);  // 172,80 - 57,60
  EXPECT_EQ(Thirteenth("SaldoFGTS", "2024-03-01"), 48.00);

  ExecutarSQLDireto(
      "insert into FuncSalario (CodigoEmpresa, CodigoFuncContr, DataInicial, DataEfeito, TipoSalario, ValorSal) "
      "values (1, 7, '2024-04-01', '2024-04-01', 1, 3000)");
  standalone::payroll::CalcularProvisoes(1, EncodeDate(2024, 4, 1));
  EXPECT_EQ(Thirteenth("ProvisaoMes", "2024-04-01"), 250.00);
  EXPECT_EQ(Thirteenth("Ajuste", "2024-04-01"), 150.00);  // 1.000,00 - 600,00 - 250,00
  EXPECT_EQ(Thirteenth("Saldo", "2024-04-01"), 1000.00);
  EXPECT_EQ(Thirteenth("AjusteINSS", "2024-04-01"), 43.20);  // 288,00 - 172,80 - 72,00
  EXPECT_EQ(Thirteenth("SalBase", "2024-04-01"), 3000.00);

  // Worked again, a month replaces its rows.
  standalone::payroll::CalcularProvisoes(1, EncodeDate(2024, 4, 1));
  EXPECT_EQ(PegarValorCampo("Provisao13", "count(*)", "Compet = '2024-04-01'").AsInteger(), 1);
}

// December's final payment of 2.450,00 settles the year: 50,00 more than the 12 twelfths provided for.
// The company's contracts are read at once: each keeps its own salary and absences. Bia's February, 20 days absent,
// earns no twelfth, so March holds 2 twelfths of 100,00.
TEST_F(Provisions, EachContractOfTheCompanyKeepsItsOwnSalaryAndAbsences) {
  database_.ExecuteScript(
      "insert into Hire (CodigoFuncContr, NomeFunc, ValorSal) values (8, 'Bia', 1200); "
      "insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit) "
      "values (1, 8, '2024-02-01', '2024-02-20', 99)");
  standalone::payroll::CalcularProvisoes(1, EncodeDate(2024, 3, 1));
  EXPECT_EQ(Thirteenth("Avos", "2024-03-01"), 3);
  EXPECT_EQ(Thirteenth("Saldo", "2024-03-01"), 600.00);
  const auto bia = [](const char* column) { return Of("Provisao13", column, "CodigoFuncContr = 8"); };
  EXPECT_EQ(bia("Avos"), 2);
  EXPECT_EQ(bia("ProvisaoMes"), 100.00);
  EXPECT_EQ(bia("Saldo"), 200.00);
}

TEST_F(Provisions, FinalPaymentSettlesTheYearAndShowsTheDifference) {
  database_.ExecuteScript(R"(
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values (1, 121, 21, '2024-12-01', '2024-12-01', '2024-12-31',
                                '2024-12-18');
    insert into Pay (CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento) values (121, 7, 101, 2450);
  )");
  standalone::payroll::CalcularProvisoes(1, EncodeDate(2024, 12, 1));
  EXPECT_EQ(Thirteenth("Pago", "2024-12-01"), 2450.00);
  EXPECT_EQ(Thirteenth("DiferPgto", "2024-12-01"), 50.00);
  EXPECT_EQ(Thirteenth("Saldo", "2024-12-01"), 0.00);
  EXPECT_EQ(Thirteenth("PagoINSS", "2024-12-01"), 705.60);
  EXPECT_EQ(Thirteenth("DiferPgtoINSS", "2024-12-01"), 14.40);  // 705,60 - 691,20
  EXPECT_EQ(Thirteenth("SaldoINSS", "2024-12-01"), 0.00);
}

// The running year: 3 twelfths by 31/03 (the third from 06/03, 26 days), 7,5 days of the 30 = 600,00 and its third
// 200,00; March added 2,5 days. The year before is due whole: 30 days, 2.400,00 and 800,00, none of it new.
TEST_F(Provisions, VacationProvidesEachAccrualYearWithItsThird) {
  standalone::payroll::CalcularProvisoes(1, EncodeDate(2024, 3, 1));
  EXPECT_EQ(Vacation("Avos", "2024-01-06", "2024-03-01"), 3);
  EXPECT_EQ(Vacation("ProvisaoMes", "2024-01-06", "2024-03-01"), 200.00);
  EXPECT_EQ(Vacation("Mes1Terc", "2024-01-06", "2024-03-01"), 66.67);
  EXPECT_EQ(Vacation("Saldo", "2024-01-06", "2024-03-01"), 600.00);
  EXPECT_EQ(Vacation("Saldo1Terc", "2024-01-06", "2024-03-01"), 200.00);
  EXPECT_EQ(Vacation("Ajuste1Terc", "2024-01-06", "2024-03-01"), 133.33);
  EXPECT_EQ(Vacation("INSS", "2024-01-06", "2024-03-01"), 76.80);  // 266,67 x 28,8 %
  EXPECT_EQ(Vacation("SaldoFGTS", "2024-01-06", "2024-03-01"), 64.00);
  EXPECT_EQ(Vacation("ProvisaoMes", "2023-01-06", "2024-03-01"), 0.00);
  EXPECT_EQ(Vacation("Saldo", "2023-01-06", "2024-03-01"), 2400.00);
  EXPECT_EQ(Vacation("Saldo1Terc", "2023-01-06", "2024-03-01"), 800.00);
}

// The year from 06/01/2023 is still owed when its concession period ends on 05/01/2025: from January it is owed in
// double, 4.800,00 and 1.600,00, which the month takes as an adjustment of 2.400,00 and 800,00.
TEST_F(Provisions, VacationOwedPastItsConcessionIsProvidedInDouble) {
  standalone::payroll::CalcularProvisoes(1, EncodeDate(2024, 12, 1));
  EXPECT_EQ(Vacation("Saldo", "2023-01-06", "2024-12-01"), 2400.00);
  EXPECT_EQ(Vacation("Saldo1Terc", "2023-01-06", "2024-12-01"), 800.00);
  standalone::payroll::CalcularProvisoes(1, EncodeDate(2025, 1, 1));
  EXPECT_EQ(Vacation("Saldo", "2023-01-06", "2025-01-01"), 4800.00);
  EXPECT_EQ(Vacation("Saldo1Terc", "2023-01-06", "2025-01-01"), 1600.00);
  EXPECT_EQ(Vacation("Ajuste", "2023-01-06", "2025-01-01"), 2400.00);
  EXPECT_EQ(Vacation("Ajuste1Terc", "2023-01-06", "2025-01-01"), 800.00);
  EXPECT_EQ(Vacation("AjusteFGTS", "2023-01-06", "2025-01-01"), 256.00);  // 3.200,00 x 8 %
  EXPECT_EQ(Vacation("DiasDireito", "2023-01-06", "2025-01-01"), 30);
}

// The year before is taken whole in March, paid on 28/02 by a receipt that leaves its third of 800,00 to a second one,
// paid on 31/03: February counts both, with the days, and the year is settled at what was provided for.
TEST_F(Provisions, ThirdPaidApartCountsWithItsVacation) {
  database_.ExecuteScript(R"(
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento) values
      (70, 'Férias', 1, '03.02.01.01', 0, 2), (72, '1/3 de Férias', 1, '03.02.50.01', 0, 0);
    insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias,
                              DataFinalFerias, DiasFerias, PagaUmTerco, DataPgto) values
      (1, 7, '2023-01-06', '2024-03-01', 1, '2024-03-30', 30, 0, '2024-02-28'),
      (1, 7, '2023-01-06', '2024-03-01', 2, '2024-03-30', 30, 1, '2024-03-31');
    insert into FeriasEvento (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias,
                              CodigoEvento, ValorEvento) values
      (1, 7, '2023-01-06', '2024-03-01', 1, 70, 2400), (1, 7, '2023-01-06', '2024-03-01', 2, 72, 800);
    update PeriodoAquis set DiasJaPagos = 30 where CodigoFuncContr = 7 and DataInicial = '2023-01-06';
  )");
  standalone::payroll::CalcularProvisoes(1, EncodeDate(2024, 2, 1));
  EXPECT_EQ(Vacation("FeriasPagas", "2023-01-06", "2024-02-01"), 2400.00);
  EXPECT_EQ(Vacation("FeriasPagas1Terc", "2023-01-06", "2024-02-01"), 800.00);
  EXPECT_EQ(Vacation("DiferPgto", "2023-01-06", "2024-02-01"), 0.00);
  EXPECT_EQ(Vacation("Saldo + Saldo1Terc", "2023-01-06", "2024-02-01"), 0.00);
  EXPECT_EQ(Vacation("FeriasPagasINSS", "2023-01-06", "2024-02-01"), 921.60);  // 3.200,00 x 28,8 %
}

// Dismissed on 31/03/2024, the year before past its concession: the termination pays it doubled (4.800,00 and 1.600,00)
// and 3,5 twelfths of the running year (700,00 and 233,33). Each year takes its own lines: the doubling is the older
// year's difference, the notice's half twelfth the running year's.
TEST_F(Provisions, TerminationPaysEachAccrualYearItsOwnVacation) {
  database_.ExecuteScript(R"(
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento) values
      (80, 'Férias vencidas', 1, '05.10.01.01', 0, 2), (81, 'Férias vencidas em dobro', 1, '05.10.02.01', 0, 2),
      (82, '1/3 de férias vencidas', 1, '05.10.50.01', 0, 0),
      (83, '1/3 de férias vencidas em dobro', 1, '05.10.50.02', 0, 0),
      (84, 'Férias proporcionais', 1, '05.13.01.01', 0, 0), (85, '1/3 de férias proporcionais', 1, '05.13.50.01', 0, 0);
    update FuncContrato set DataDem = '2024-03-31' where CodigoFuncContr = 7;
    insert into Rescisao (CodigoEmpresa, CodigoFuncContr, DataResc, DataPgtoResc) values
      (1, 7, '2024-03-31', '2024-04-10');
    insert into RescisaoEvento (CodigoEmpresa, CodigoFuncContr, CodigoEvento, ValorEvento) values
      (1, 7, 80, 2400), (1, 7, 81, 2400), (1, 7, 82, 800), (1, 7, 83, 800), (1, 7, 84, 700), (1, 7, 85, 233.33);
  )");
  standalone::payroll::CalcularProvisoes(1, EncodeDate(2024, 3, 1));
  EXPECT_EQ(Vacation("FeriasPagas", "2023-01-06", "2024-03-01"), 4800.00);
  EXPECT_EQ(Vacation("FeriasPagas1Terc", "2023-01-06", "2024-03-01"), 1600.00);
  EXPECT_EQ(Vacation("DiferPgto", "2023-01-06", "2024-03-01"), 3200.00);  // 6.400,00 - 3.200,00
  EXPECT_EQ(Vacation("FeriasPagas", "2024-01-06", "2024-03-01"), 700.00);
  EXPECT_EQ(Vacation("FeriasPagas1Terc", "2024-01-06", "2024-03-01"), 233.33);
  EXPECT_EQ(Vacation("DiferPgto", "2024-01-06", "2024-03-01"), 133.33);  // 933,33 - 800,00
  EXPECT_EQ(Of("ProvisaoFerias", "Saldo + Saldo1Terc + SaldoINSS + SaldoFGTS", "Compet = '2024-03-01'"), 0.00);
}

// Dismissed on 31/12/2024 with 39 days of notice in lieu, which complete the year of 06/01/2024 on 05/01/2025: the
// termination pays both years due, 4.800,00 and 1.600,00, and a twelfth of the next, 200,00 and 66,67. The older year
// takes its balance, 2.400,00 and 800,00, and the year that the notice completed the rest, with the twelfth that no
// year held yet.
TEST_F(Provisions, AYearThatTheNoticeCompletesIsPaidAsDue) {
  database_.ExecuteScript(R"(
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento) values
      (80, 'Férias vencidas', 1, '05.10.01.01', 0, 2), (82, '1/3 de férias vencidas', 1, '05.10.50.01', 0, 0),
      (84, 'Férias proporcionais', 1, '05.13.01.01', 0, 0), (85, '1/3 de férias proporcionais', 1, '05.13.50.01', 0, 0),
      (87, 'Aviso prévio indenizado', 1, '05.02.01.01', 0, 2);
    update FuncContrato set DataDem = '2024-12-31' where CodigoFuncContr = 7;
    insert into Rescisao (CodigoEmpresa, CodigoFuncContr, DataResc, DataPgtoResc) values
      (1, 7, '2024-12-31', '2025-01-09');
    insert into RescisaoEvento (CodigoEmpresa, CodigoFuncContr, CodigoEvento, ValorEvento, ReferEvento) values
      (1, 7, 80, 4800, 60), (1, 7, 82, 1600, 0), (1, 7, 84, 200, 1), (1, 7, 85, 66.67, 0), (1, 7, 87, 3120, 39);
  )");
  standalone::payroll::CalcularProvisoes(1, EncodeDate(2024, 12, 1));
  EXPECT_EQ(Vacation("FeriasPagas", "2023-01-06", "2024-12-01"), 2400.00);
  EXPECT_EQ(Vacation("FeriasPagas1Terc", "2023-01-06", "2024-12-01"), 800.00);
  EXPECT_EQ(Vacation("FeriasPagas", "2024-01-06", "2024-12-01"), 2600.00);
  EXPECT_EQ(Vacation("FeriasPagas1Terc", "2024-01-06", "2024-12-01"), 866.67);
}

// Dismissed on 31/12/2024 with a notice in lieu that ends on 05/01/2025, the last day of the year of 06/01/2024: 5 days
// from the next day, or 6 counted from the termination's own day. It completes the year, so the termination pays both
// years due, and each takes its balance.
TEST_F(Provisions, AYearThatTheNoticeCompletesOnItsLastDayIsPaidAsDue) {
  database_.ExecuteScript(R"(
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento) values
      (80, 'Férias vencidas', 1, '05.10.01.01', 0, 2), (82, '1/3 de férias vencidas', 1, '05.10.50.01', 0, 0),
      (87, 'Aviso prévio indenizado', 1, '05.02.01.01', 0, 2);
    update FuncContrato set DataDem = '2024-12-31' where CodigoFuncContr = 7;
    insert into Rescisao (CodigoEmpresa, CodigoFuncContr, DataResc, DataPgtoResc, AvisoPrevio, InicioContagem) values
      (1, 7, '2024-12-31', '2025-01-09', 2, 2);
    insert into RescisaoEvento (CodigoEmpresa, CodigoFuncContr, CodigoEvento, ValorEvento, ReferEvento) values
      (1, 7, 80, 4800, 60), (1, 7, 82, 1600, 0), (1, 7, 87, 480, 6);
  )");
  for (const auto& [counts_from, days] : {std::pair{2, 5}, std::pair{1, 6}}) {
    SCOPED_TRACE(counts_from);
    ExecutarSQLDireto("update Rescisao set InicioContagem = " + std::to_string(counts_from));
    ExecutarSQLDireto("update RescisaoEvento set ReferEvento = " + std::to_string(days) + " where CodigoEvento = 87");
    standalone::payroll::CalcularProvisoes(1, EncodeDate(2024, 12, 1));
    EXPECT_EQ(Vacation("FeriasPagas", "2023-01-06", "2024-12-01"), 2400.00);
    EXPECT_EQ(Vacation("FeriasPagas1Terc", "2023-01-06", "2024-12-01"), 800.00);
    EXPECT_EQ(Vacation("FeriasPagas", "2024-01-06", "2024-12-01"), 2400.00);
    EXPECT_EQ(Vacation("FeriasPagas1Terc", "2024-01-06", "2024-12-01"), 800.00);
  }
}

// Two years due at the dismissal on 31/03/2024: the older one, whose concession ended on 05/01/2024, is paid doubled,
// and the newer one once. Each takes its own share of the lines: 4.800,00 and 1.600,00 the older, 2.400,00 and 800,00
// the newer, whatever their order.
TEST_F(Provisions, TerminationPaysTheDoublingToTheYearPastItsConcession) {
  database_.ExecuteScript(R"(
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento) values
      (80, 'Férias vencidas', 1, '05.10.01.01', 0, 2), (81, 'Férias vencidas em dobro', 1, '05.10.02.01', 0, 2),
      (82, '1/3 de férias vencidas', 1, '05.10.50.01', 0, 0),
      (83, '1/3 de férias vencidas em dobro', 1, '05.10.50.02', 0, 0),
      (84, 'Férias proporcionais', 1, '05.13.01.01', 0, 0), (85, '1/3 de férias proporcionais', 1, '05.13.50.01', 0, 0);
    insert into PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal) values
      (1, 7, '2022-01-06', '2023-01-05');
    update FuncContrato set DataDem = '2024-03-31' where CodigoFuncContr = 7;
    insert into Rescisao (CodigoEmpresa, CodigoFuncContr, DataResc, DataPgtoResc) values
      (1, 7, '2024-03-31', '2024-04-10');
    insert into RescisaoEvento (CodigoEmpresa, CodigoFuncContr, CodigoEvento, ValorEvento) values
      (1, 7, 80, 4800), (1, 7, 81, 2400), (1, 7, 82, 1600), (1, 7, 83, 800), (1, 7, 84, 700), (1, 7, 85, 233.33);
  )");
  standalone::payroll::CalcularProvisoes(1, EncodeDate(2024, 3, 1));
  EXPECT_EQ(Vacation("FeriasPagas", "2022-01-06", "2024-03-01"), 4800.00);
  EXPECT_EQ(Vacation("FeriasPagas1Terc", "2022-01-06", "2024-03-01"), 1600.00);
  EXPECT_EQ(Vacation("FeriasPagas", "2023-01-06", "2024-03-01"), 2400.00);
  EXPECT_EQ(Vacation("FeriasPagas1Terc", "2023-01-06", "2024-03-01"), 800.00);
  EXPECT_EQ(Vacation("DiferPgto", "2023-01-06", "2024-03-01"), 0.00);
  EXPECT_EQ(Vacation("FeriasPagas", "2024-01-06", "2024-03-01"), 700.00);
}

// A service taker's 60 % and another's 40 %: each part is rounded at its ends, so the parts add up.
TEST_F(Provisions, AllocatedPartsFollowTheServiceTakersShares) {
  database_.ExecuteScript(R"(
    insert into FuncOutraEmp (CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, DataInicial, PercRateio) values
      (1, 7, 101, '2020-01-06', 60), (1, 7, 102, '2020-01-06', 40);
    update FuncLocal set CodigoCentroCusto = 3 where CodigoFuncContr = 7;
  )");
  standalone::payroll::CalcularProvisoes(1, EncodeDate(2024, 3, 1));
  TDataSet parts = ExecutarSQL(
      "select CodigoOutEmp, CodigoCentroCusto, ProvisaoMes, INSS from Provisao13Rateio where CodigoFuncContr = 7 "
      "order by Seq");
  ASSERT_EQ(parts.RecordCount(), 2);
  EXPECT_EQ(parts["CodigoOutEmp"].AsInteger(), 101);
  EXPECT_EQ(parts["CodigoCentroCusto"].AsInteger(), 3);
  EXPECT_EQ(parts["ProvisaoMes"].AsFloat(), 120.00);
  EXPECT_EQ(parts["INSS"].AsFloat(), 34.56);  // 57,60 x 60 %
  parts.Next();
  EXPECT_EQ(parts["ProvisaoMes"].AsFloat(), 80.00);
  EXPECT_EQ(parts["INSS"].AsFloat(), 23.04);
  EXPECT_EQ(Of("ProvisaoFeriasRateio", "ProvisaoMes", "CodigoOutEmp = 102 and DataInicial = '2024-01-06'"), 80.00);
}

// Cost centres sharing 70 % and 20 % of the pay take 7/9 and 2/9 of the provisions, which stay whole.
TEST_F(Provisions, AllocatedPartsFollowTheCostCentresInProportion) {
  database_.ExecuteScript(R"(
    insert into FuncCentroCusto (CodigoEmpresa, CodigoFuncContr, CodigoCentroCusto, DataInicial, PercRateio) values
      (1, 7, 4, '2020-01-06', 70), (1, 7, 5, '2020-01-06', 20);
  )");
  standalone::payroll::CalcularProvisoes(1, EncodeDate(2024, 3, 1));
  TDataSet parts = ExecutarSQL(
      "select CodigoOutEmp, CodigoCentroCusto, ProvisaoMes, INSS from Provisao13Rateio where CodigoFuncContr = 7 "
      "order by Seq");
  ASSERT_EQ(parts.RecordCount(), 2);
  EXPECT_TRUE(parts["CodigoOutEmp"].IsNull());
  EXPECT_EQ(parts["CodigoCentroCusto"].AsInteger(), 4);
  EXPECT_EQ(parts["ProvisaoMes"].AsFloat(), 155.56);  // 200,00 x 7/9
  EXPECT_EQ(parts["INSS"].AsFloat(), 44.80);          // 57,60 x 7/9
  parts.Next();
  EXPECT_EQ(parts["CodigoCentroCusto"].AsInteger(), 5);
  EXPECT_EQ(parts["ProvisaoMes"].AsFloat(), 44.44);
  EXPECT_EQ(parts["INSS"].AsFloat(), 12.80);
}

// A company that pays on revenue provides the employer's 20 % at the month's factor, 1 - 300.000 / 400.000 = 0,25, as
// its payroll bears it: 5 % + RAT 3 % + 5,8 % = 13,8 %. A month without its revenue has no factor to assume.
TEST_F(Provisions, RevenueFactorWeighsTheEmployersShareOfTheCharge) {
  database_.ExecuteScript(R"(
    insert into CfgEmpresaPyxOpcao (CodigoEmpresa, DataOpcao, PorteEmp) values (1, '2024-01-01', 11);
    insert into ReceitaEmpresa (CodigoEmpresa, Compet, ReceitaBase, ReceitaTotal) values (1, '2024-03-01', 300000, 400000);
  )");
  standalone::payroll::CalcularProvisoes(1, EncodeDate(2024, 3, 1));
  EXPECT_EQ(Thirteenth("INSS", "2024-03-01"), 27.60);        // 200,00 x 13,8 %
  EXPECT_EQ(Thirteenth("AjusteINSS", "2024-03-01"), 55.20);  // 600,00 x 13,8 % - 27,60
  try {
    standalone::payroll::CalcularProvisoes(1, EncodeDate(2024, 4, 1));
    FAIL() << "no error";
  } catch (const Exception& error) {
    EXPECT_STREQ(error.what(), "A empresa 1 não tem a receita bruta de 04/2024, sobre a qual calcula o INSS patronal.");
  }
}

// Every row of the provision tables in key order, each real with all its digits.
std::string ProvisionRows(sqlite3* database) {
  std::string rows;
  for (const char* table : {"Provisao13", "ProvisaoFerias", "Provisao13Rateio", "ProvisaoFeriasRateio"}) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, (std::string("select * from ") + table).c_str(), -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      rows += table;
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        char real[32];
        std::snprintf(real, sizeof real, "|%.17g", sqlite3_column_double(statement, column));
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        rows += sqlite3_column_type(statement, column) == SQLITE_FLOAT ? real : "|" + std::string(text ? text : "-");
      }
      rows += "\n";
    }
    sqlite3_finalize(statement);
  }
  return rows;
}

// The demo's months take the balances of the month before from its calculation: the same rows as when each month
// reads those stored.
TEST(DemoProvisions, AreThoseOfEachMonthCalculatedFromTheStoredBalances) {
  standalone::Connection demo = tests::DemoDatabase();
  const std::string expected = ProvisionRows(demo.Handle());
  ASSERT_GT(expected.size(), 100000u);
  demo.ExecuteScript(
      "delete from Provisao13; delete from ProvisaoFerias; delete from Provisao13Rateio; "
      "delete from ProvisaoFeriasRateio");
  TDataSet months = ExecutarSQL(
      "select distinct CodigoEmpresa, Compet from PeriodoCalculo where CodigoTipoCalc in (1, 21) "
      "and Compet >= (select date(min(Compet), 'start of year') from PeriodoCalculo where CodigoTipoCalc = 21) "
      "order by 2, 1");
  for (auto& month : months.Rows()) {
    standalone::payroll::CalcularProvisoes(month["CodigoEmpresa"].AsInteger(), month["Compet"].AsDateTime());
  }
  EXPECT_TRUE(ProvisionRows(demo.Handle()) == expected);
}

}  // namespace

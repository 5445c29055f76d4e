// The calculations of vacations, terminations and the 13th salary, each case worked by hand from the labour-law rules
// and the tax tables of its year. Amounts are rounded to the cent on each line; a third is its lines' sum / 3.
#include "host/payrollcalclib/payroll_calculation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "host/baselib/handles.h"
#include "host/baselib/sql.h"
#include "host/payrollcalclib/averages.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "standalone/payroll/calculation/calculations.h"
#include "tests/support/databases.h"
#include "tests/support/scripted_report.h"

namespace {

// The events that the calculations write, by their structures; and the tax tables of 2024 to 2026.
constexpr const char* kCatalogue = R"(
  insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento) values
    (50, 'Comissões', 1, '01.01.13.01', 0, 3),
    (70, 'Férias', 1, '03.02.01.01', 0, 2), (71, 'Média de Horas nas Férias', 1, '03.02.11.01', 23, 1),
    (72, '1/3 de Férias', 1, '03.02.50.01', 0, 3), (73, 'Média de Valores nas Férias', 1, '03.02.07.01', 24, 6),
    (74, 'Férias em Dobro', 1, '03.02.02.01', 0, 2), (75, '1/3 de Férias em Dobro', 1, '03.02.50.02', 0, 3),
    (76, 'Abono Pecuniário', 1, '03.03.01.01', 0, 2), (77, 'Média de Horas no Abono', 1, '03.03.11.01', 23, 1),
    (78, 'Média de Valores no Abono', 1, '03.03.07.01', 24, 6), (79, '1/3 do Abono', 1, '03.03.50.01', 0, 3),
    (80, '13º Salário Proporcional', 1, '05.12.01.01', 0, 6), (81, '13º sobre Aviso', 1, '05.12.02.01', 0, 6),
    (82, 'Férias Proporcionais', 1, '05.13.01.01', 0, 6), (83, 'Médias sobre 13º', 1, '05.12.07.01', 25, 6),
    (84, '1/3 de Férias Proporcionais', 1, '05.13.50.01', 0, 3),
    (85, 'Médias sobre Férias Proporcionais', 1, '05.13.07.01', 89, 6),
    (86, 'Saldo de Salário', 1, '05.01.01.01', 0, 2), (87, 'Aviso Prévio Indenizado', 1, '05.02.01.01', 0, 2),
    (88, 'Médias sobre Aviso', 1, '05.02.07.01', 48, 2), (90, 'Férias Vencidas', 1, '05.10.01.01', 0, 2),
    (91, 'Médias sobre Férias Vencidas', 1, '05.10.07.01', 92, 2),
    (92, '1/3 de Férias Vencidas', 1, '05.10.50.01', 0, 3),
    (93, 'Férias Vencidas em Dobro', 1, '05.10.02.01', 0, 2),
    (94, '1/3 de Férias Vencidas em Dobro', 1, '05.10.50.02', 0, 3),
    (96, 'Indenização art. 479', 1, '05.20.01.01', 0, 2), (100, 'Adiantamento 13º', 1, '04.01.01.01', 0, 6),
    (101, '13º Salário', 1, '04.02.01.01', 0, 6), (102, 'Médias sobre 13º Salário', 1, '04.02.07.01', 26, 6),
    (212, 'Adiantamento de 13º', 3, '97.03.02', 0, 3), (214, 'Desconto art. 480', 3, '97.05.01', 0, 2),
    (216, 'Aviso não Cumprido', 3, '97.05.02', 0, 2), (251, 'Pensão sobre 13º', 3, '97.02.03', 0, 3),
    (253, 'Pensão sobre Férias da Rescisão', 3, '97.02.05', 0, 3),
    (254, 'Pensão sobre Indenizações da Rescisão', 3, '97.02.06', 0, 3), (902, 'INSS sobre Férias', 3, '98.02.03', 0, 5),
    (904, 'INSS sobre 13º', 3, '98.02.04', 0, 5), (912, 'IRRF sobre Férias', 3, '98.03.02', 0, 5),
    (914, 'IRRF sobre 13º', 3, '98.03.03', 0, 5), (924, 'FGTS sobre 13º', 4, '98.01.04', 82, 5),
    (926, 'Multa do FGTS', 4, '98.01.10', 0, 5);
  update Evento set IncideMedia = 1, ValorCalculo = 50 where CodigoEvento = 30;
  update Evento set IncideMedia = 1 where CodigoEvento = 50;
  insert into TabelaINSS (CodigoTabINSS, DescrTabINSS) values (1, 'Empregados');
  update TipoContrato set CodigoTabINSS = 1 where CodigoTipoContr = 1;
  insert into FaixaINSS (CodigoTabINSS, DataInicial, LimiteDe, LimiteAte, Aliquota) values
    (1, '2025-01-01', 0, 1518.00, 7.5), (1, '2025-01-01', 1518.01, 2793.88, 9),
    (1, '2025-01-01', 2793.89, 4190.83, 12), (1, '2025-01-01', 4190.84, 8157.41, 14),
    (1, '2026-01-01', 0, 1621.00, 7.5), (1, '2026-01-01', 1621.01, 2902.84, 9),
    (1, '2026-01-01', 2902.85, 4354.27, 12), (1, '2026-01-01', 4354.28, 8475.55, 14);
  insert into TabelaIRRF (DataInicial, DeducaoDependente) values
    ('2024-02-01', 189.59), ('2025-05-01', 189.59), ('2026-01-01', 189.59);
  insert into DescontoIRRF (DataInicial, DescontoSimplificado, ReducaoIntegralAte, ReducaoMaxima, ReducaoAte,
                            ReducaoParcela, ReducaoFator) values
    ('2024-02-01', 564.80, 0, 0, 0, 0, 0), ('2025-05-01', 607.20, 0, 0, 0, 0, 0),
    ('2026-01-01', 607.20, 5000, 312.89, 7350, 978.62, 0.133145);
  insert into FaixaIRRF (DataInicial, TipoAliquota, LimiteDe, LimiteAte, Aliquota, Deduzir) values
    ('2024-02-01', 1, 0, 2259.20, 0, 0), ('2024-02-01', 1, 2259.21, 2826.65, 7.5, 169.44),
    ('2024-02-01', 1, 2826.66, 3751.05, 15, 381.44), ('2024-02-01', 1, 3751.06, 4664.68, 22.5, 662.77),
    ('2024-02-01', 1, 4664.69, 9999999, 27.5, 896.00),
    ('2025-05-01', 1, 0, 2428.80, 0, 0), ('2025-05-01', 1, 2428.81, 2826.65, 7.5, 182.16),
    ('2025-05-01', 1, 2826.66, 3751.05, 15, 394.16), ('2025-05-01', 1, 3751.06, 4664.68, 22.5, 675.49),
    ('2025-05-01', 1, 4664.69, 9999999, 27.5, 908.73);
  insert into CausaRescisao (CodigoCausa, DescrCausa, TipoCausa) values
    (1, 'Sem justa causa', 1), (2, 'Pedido de demissão', 2), (3, 'Justa causa', 3), (4, 'Fim do prazo', 4),
    (5, 'Art. 479', 5), (6, 'Art. 480', 6), (7, 'Acordo', 7);
  -- Monthly payrolls from January 2025 to December 2026, for averages.
  with recursive Month(N, Compet) as (select 0, '2025-01-01' union all
                                      select N + 1, date(Compet, '+1 month') from Month where N < 23)
  insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                              DataFinalFolha, DataPgto)
  select 1, 1000 + N, 1, Compet, Compet, date(Compet, '+1 month', '-1 day'), date(Compet, '+1 month', '+4 days')
  from Month;
)";

class Calculation : public testing::Test {
 protected:
  Calculation() { database_.ExecuteScript(kCatalogue); }

  void Run(char kind, TDateTime first = {}) {
    calculation_.SetTipoCalculo(kind);
    calculation_.SetDataInicial(first);
    calculation_.SetEmpresas("1");
    calculation_.SetFuncionarios("7");
    calculation_.ExecutarCalculo();
  }

  // "event value/reference" of each stored row, by event.
  static std::map<int, std::string> Stored(const std::string& table, const std::string& where = "1 = 1") {
    std::map<int, std::string> rows;
    TDataSet stored = ExecutarSQL("select CodigoEvento, ValorEvento, ReferEvento from " + table + " where " + where);
    for (auto& row : stored.Rows()) {
      std::string text = FormatAmount(row["ValorEvento"].AsFloat());
      if (row["ReferEvento"].AsFloat() != 0) text += "/" + FloatToStr(row["ReferEvento"].AsFloat());
      rows[row["CodigoEvento"].AsInteger()] = text;
    }
    return rows;
  }

  standalone::Connection database_ = tests::FixtureDatabase();
  TCalculoFolha calculation_;
};

// --- Terminations

class TerminationOf3000 : public Calculation {
 protected:
  TerminationOf3000() {
    database_.ExecuteScript(R"(
      insert into Hire (CodigoFuncContr, ValorSal, DataAdm) values (7, 3000, '2022-03-01');
      insert into PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal, SitPeriodo, DiasJaPagos) values
        (1, 7, '2022-03-01', '2023-02-28', 2, 30), (1, 7, '2023-03-01', '2024-02-29', 2, 30),
        (1, 7, '2024-03-01', '2025-02-28', 1, 0), (1, 7, '2025-03-01', '2026-02-28', 1, 0))");
  }

  void Terminate(int cause, int notice, const std::string& date = "2025-06-10", int fgts_balance = 8468) {
    database_.ExecuteScript(Format(
        "update FuncContrato set DataDem = '%s'; insert into Rescisao (CodigoEmpresa, CodigoFuncContr, DataResc, "
        "DataPgtoResc, CodigoCausa, AvisoPrevio, SaldoFGTS) values (1, 7, '%s', '2025-06-17', %d, %d, %d)",
        date.c_str(), date.c_str(), cause, notice, fgts_balance));
    Run(kCalculoRescisao);
  }
};

// The worked termination: 3.000,00 a month from 01/03/2022, dismissed without just cause on 10/06/2025, notice
// indemnified, paid 17/06/2025, no dependants, FGTS deposits of 8.468,00 before it.
TEST_F(TerminationOf3000, WithoutJustCauseWithIndemnifiedNotice) {
  Terminate(1, 2);
  EXPECT_EQ(Stored("RescisaoEvento"),
            (std::map<int, std::string>{
                {86, "1.000,00/10"},                       // 10 days of 100,00
                {87, "3.900,00/39"},                       // 30 + 3 x 3 years, to 19/07
                {80, "1.250,00/5"},                        // January to May; June has 10 days
                {81, "500,00/2"},                          // June whole and 19 days of July, by the notice
                {90, "3.000,00/30"},                       // 01/03/2024 to 28/02/2025, in concession
                {92, "1.000,00"},     {82, "1.250,00/5"},  // 01/03/2025 to 19/07/2025: 4 months, 19 days
                {84, "416,67"},       {900, "75,00/7,5"},  // 7,5 % of 1.000,00
                {904, "134,73/9"},                         // 113,85 + 9 % x (1.750,00 - 1.518,00) = 20,88
                {910, "0,00"},                             // 1.000,00 - 607,20 is below the first bracket
                {914, "0,00"},                             // 1.750,00 - 134,73 likewise
                {920, "392,00/8"},                         // 8 % x (1.000,00 + 3.900,00)
                {924, "140,00/8"},                         // 8 % x 1.750,00
                {926, "3.600,00/40"},                      // 40 % x (8.468,00 + 392,00 + 140,00)
                {5020, "12.106,94"},  {5021, "12.316,67"}, {5022, "0,00"}, {5023, "209,73"},
            }));
}

// The worked termination's 13th, where the catalogue has the event of its twelfths: January to May worked, June and
// July by the notice, coded 1 and 2 a digit each, January last.
TEST_F(TerminationOf3000, ItsThirteenthStoresTheMonthsOfItsTwelfths) {
  database_.ExecuteScript(
      "insert into Evento (CodigoEvento, DescrEvento, TipoEvento, ReferEvento) values (5043, 'Avos', 7, 6)");
  Terminate(1, 2);
  TDataSet twelfths =
      ExecutarSQL("select ValorEvento, ReferEvento, BaseEvento from RescisaoEvento where CodigoEvento = 5043");
  EXPECT_EQ(twelfths["ValorEvento"].AsFloat(), 0);
  EXPECT_EQ(twelfths["ReferEvento"].AsFloat(), 7);
  EXPECT_EQ(twelfths["BaseEvento"].AsFloat(), 2211111);
}

// Each accrual year due that the termination pays is kept as its vacation receipt (type 3), the day after the
// termination, with what its lines paid of it: the year 01/03/2024 to 28/02/2025 its 30 days, 3.000,00; the year
// before, left untaken past its concession on 28/02/2025, its 3.000,00 and the double of art. 137, another 3.000,00.
// The lines' own sums stay those of the termination, 6.000,00 and 3.000,00; calculated again, the receipts are
// those of the new calculation alone.
TEST_F(TerminationOf3000, KeepsEachAccrualYearDueAsItsVacationReceipt) {
  ExecutarSQLDireto("update PeriodoAquis set DiasJaPagos = 0, SitPeriodo = 1 where DataInicial = '2023-03-01'");
  Terminate(1, 2);
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento in (90, 93)"),
            (std::map<int, std::string>{{90, "6.000,00/60"}, {93, "3.000,00/30"}}));
  const auto receipts = [] {
    std::vector<std::string> rows;
    TDataSet stored = ExecutarSQL(
        "select R.DataInicial, R.DataInicialFerias, R.DiasFerias, R.TipoRecibo, E.CodigoEvento, E.ValorEvento "
        "from ReciboFerias R join FeriasEvento E using (CodigoEmpresa, CodigoFuncContr, DataInicial, "
        "DataInicialFerias, SeqReciboFerias) order by 1, 5");
    for (auto& row : stored.Rows()) {
      rows.push_back(DateToStr(row["DataInicial"].AsDateTime()) + " " +
                     DateToStr(row["DataInicialFerias"].AsDateTime()) + " " + row["DiasFerias"].AsString() + " " +
                     row["TipoRecibo"].AsString() + " " + row["CodigoEvento"].AsString() + " " +
                     FormatAmount(row["ValorEvento"].AsFloat()));
    }
    return rows;
  };
  const std::vector<std::string> expected = {"01/03/2023 11/06/2025 30 3 90 3.000,00",
                                             "01/03/2023 11/06/2025 30 3 93 3.000,00",
                                             "01/03/2024 11/06/2025 30 3 90 3.000,00"};
  EXPECT_EQ(receipts(), expected);
  Run(kCalculoRescisao);
  EXPECT_EQ(receipts(), expected);
}

// The worked dismissal after an advance of the 13th of 1.000,00 paid in February, whose FGTS was deposited then: the
// termination deducts the advance and deposits FGTS on the rest of its 13th only, 8 % x (1.750,00 - 1.000,00); INSS
// and income tax stay on the whole 13th.
TEST_F(TerminationOf3000, AnAdvanceOfThe13thBearsNoSecondFgts) {
  database_.ExecuteScript(R"(
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values
      (1, 2020, 20, '2025-02-01', '2025-02-01', '2025-02-28', '2025-02-28');
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) values (1, 2020, 7);
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento) values
      (1, 2020, 7, 100, 1000))");
  Terminate(1, 2);
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento in (212, 904, 924, 926, 5020)"),
            (std::map<int, std::string>{
                {212, "1.000,00"},
                {904, "134,73/9"},
                {924, "60,00/8"},
                {926, "3.568,00/40"},  // 40 % x (8.468,00 + 392,00 + 60,00)
                {5020, "11.106,94"},
            }));
  EXPECT_EQ(PegarValorCampo("RescisaoEvento", "BaseEvento", "CodigoEvento = 924").AsFloat(), 750);
}

// An advance of 1.000,00 paid on 05/06, in the month of the dismissal, with its FGTS of 80,00, and deposits of 240,00 a
// month from January to May stored: the termination deducts the advance and bears FGTS on the rest of its 13th,
// 8 % x 750,00, so its fine takes the advance's deposit from the balance. Fine: 40 % x (1.280,00 + 392,00 + 60,00).
TEST_F(TerminationOf3000, TheFineTakesTheDepositOfAnAdvancePaidInTheMonthOfTheTermination) {
  database_.ExecuteScript(R"(
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values
      (1, 2020, 20, '2025-06-01', '2025-06-01', '2025-06-30', '2025-06-05');
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
    select 1, CodigoPerCalculo, 7 from PeriodoCalculo
    where CodigoPerCalculo = 2020 or CodigoTipoCalc = 1 and Compet between '2025-01-01' and '2025-05-01';
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento)
    select 1, CodigoPerCalculo, 7, 920, 240 from PeriodoCalculo
    where CodigoTipoCalc = 1 and Compet between '2025-01-01' and '2025-05-01';
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento) values
      (1, 2020, 7, 100, 1000), (1, 2020, 7, 924, 80))");
  Terminate(1, 2, "2025-06-10", 0);
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento in (212, 924, 926)"),
            (std::map<int, std::string>{{212, "1.000,00"}, {924, "60,00/8"}, {926, "692,80/40"}}));
  EXPECT_DOUBLE_EQ(PegarValorCampo("Rescisao", "SaldoFGTS", "1 = 1").AsFloat(), 1280);
}

// Dismissed on 28/02/2025, the last day of the accrual year of 01/03/2024: the year is complete and due, 30 days and
// its third, under just cause as without it, and no year runs in proportion.
TEST_F(TerminationOf3000, AYearThatEndsOnTheTerminationDayIsDue) {
  for (const int cause : {1, 3}) {
    SCOPED_TRACE(cause);
    database_.ExecuteScript("delete from RescisaoEvento; delete from Rescisao");
    Terminate(cause, 0, "2025-02-28");
    EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento in (82, 84, 90, 92)"),
              (std::map<int, std::string>{{90, "3.000,00/30"}, {92, "1.000,00"}}));
  }
}

// Dismissed on 20/02/2025 after two full years, 36 days of notice in lieu run to 28/03/2025: they complete the accrual
// year of 01/03/2024, which is due (30 days, in concession), and give the year that begins on 01/03/2025 its first
// twelfth, 28 days of it: 3.000,00 / 12 = 250,00 and its third.
// With overtime in January, the averages query answers both years, the one due and the one begun.
TEST_F(TerminationOf3000, ANoticeInLieuThatPassesTheAnniversaryCompletesTheYearAndBeginsTheNext) {
  database_.ExecuteScript(R"(
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
    select 1, CodigoPerCalculo, 7 from PeriodoCalculo where Compet = '2025-01-01';
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ReferEvento, ValorEvento)
    select 1, CodigoPerCalculo, 7, 30, 600, 204.55 from PeriodoCalculo where Compet = '2025-01-01')");
  Terminate(1, 2, "2025-02-20");
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento in (82, 87, 90)"),
            (std::map<int, std::string>{{87, "3.600,00/36"}, {90, "3.000,00/30"}, {82, "250,00/1"}}));
  TpyxOConsultaMedia query;
  query.TipoCalculo = 60;
  query.Complementar = 1;
  query.DataFinal = EncodeDate(2025, 2, 20);
  query.Empresas = "1";
  query.Funcionarios = "7";
  query.Executar();
  const TResultadosMedia results = query.TakeResultados();
  EXPECT_TRUE(results->contains(91));
  EXPECT_TRUE(results->contains(85));
}

// The year's 13th was paid whole by its final payment on 19/12/2025 (3.000,00, 12/12, after an advance of
// 1.500,00), whose FGTS of 120,00 falls due on 20/01: a dismissal on 29/12/2025, paid 07/01/2026, pays no 13th of the
// year again nor deducts its advance. Its 39 days of notice run from 30/12 to 06/02/2026 and earn January's twelfth of
// the 2026 13th, 3.000,00 / 12 = 250,00, with its INSS (7,5 %) and FGTS; the fine takes the final payment's deposit:
// 40 % x (120,00 + 8 % x (2.900,00 + 3.900,00) + 20,00).
TEST_F(TerminationOf3000, AfterTheFinalPaymentOfThe13thItPaysNo13thAgain) {
  database_.ExecuteScript(R"(
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values
      (1, 2020, 20, '2025-11-01', '2025-11-01', '2025-11-30', '2025-11-28'),
      (1, 2021, 21, '2025-12-01', '2025-12-01', '2025-12-31', '2025-12-19');
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) values (1, 2020, 7), (1, 2021, 7);
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento) values
      (1, 2020, 7, 100, 1500), (1, 2021, 7, 101, 3000), (1, 2021, 7, 212, 1500), (1, 2021, 7, 924, 120);
    update FuncContrato set DataDem = '2025-12-29';
    insert into Rescisao (CodigoEmpresa, CodigoFuncContr, DataResc, DataPgtoResc, CodigoCausa, AvisoPrevio, SaldoFGTS)
    values (1, 7, '2025-12-29', '2026-01-07', 1, 2, 0))");
  Run(kCalculoRescisao);
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento in (80, 81, 83, 86, 87, 212, 904, 914, 924, 926)"),
            (std::map<int, std::string>{{81, "250,00/1"},
                                        {86, "2.900,00/29"},
                                        {87, "3.900,00/39"},
                                        {904, "18,75/7,5"},
                                        {914, "0,00"},
                                        {924, "20,00/8"},
                                        {926, "273,60/40"}}));
  EXPECT_FALSE(calculation_.Avisos().IsEmpty());
}

// The same dismissal with two lines typed into it: commissions of 500,00, and 10 overtime hours at 50 % of
// 3.000,00 / 220 an hour = 204,55. Both bear INSS, income tax and FGTS with the balance.
TEST_F(TerminationOf3000, LinesTypedIntoItJoinTheBalanceAndItsTaxes) {
  database_.ExecuteScript(R"(
    update Evento set IncideINSS = 1, IncideIRRF = 1, IncideFGTS = 1 where CodigoEvento in (30, 50);
    insert into RescisaoMovim (CodigoEmpresa, CodigoFuncContr, Complementar, CodigoEvento, ReferEvento, ValorEvento)
    values (1, 7, 1, 50, null, 500), (1, 7, 1, 30, 600, null))");
  Terminate(1, 2);
  // INSS on 1.704,55: 113,85 + 9 % x 186,55 = 130,6395. IRRF: 1.704,55 - 607,20 is below the first bracket.
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento in (30, 50, 900, 910, 920, 926, 5020, 5021, 5023)"),
            (std::map<int, std::string>{
                {30, "204,55/600"},
                {50, "500,00"},
                {900, "130,64/9"},
                {910, "0,00"},
                {920, "448,36/8"},     // 8 % x (1.704,55 + 3.900,00)
                {926, "3.622,54/40"},  // 40 % x (8.468,00 + 448,36 + 140,00)
                {5020, "12.755,85"},
                {5021, "13.021,22"},
                {5023, "265,37"},
            }));
}

// The same dismissal, had May's salary (3.000,00, INSS 253,41, no income tax) been paid on 06/06/2025: June's income
// tax takes both, 4.000,00 - 607,20 (more than 75,00 + 253,41) = 3.392,80 at 15 % - 394,16, all withheld now.
TEST_F(TerminationOf3000, IncomeTaxTakesTheOtherPayOfTheMonthOfPayment) {
  database_.ExecuteScript(R"(
    update Evento set IncideIRRF = 1 where CodigoEvento = 1;
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, DataPgtoFolha)
    select 1, CodigoPerCalculo, 7, '2025-06-06' from PeriodoCalculo where Compet = '2025-05-01';
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento)
    select 1, CodigoPerCalculo, 7, Event, Value from PeriodoCalculo, (select 1 as Event, 3000 as Value
                                                                      union all select 900, 253.41
                                                                      union all select 910, 0)
    where Compet = '2025-05-01')");
  Terminate(1, 2);
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento in (910, 5020, 5023)"),
            (std::map<int, std::string>{{910, "114,76/15"}, {5020, "11.992,18"}, {5023, "324,49"}}));
}

// The same, May's payroll having deducted alimony of 100,00 by an order that ended with May. The alimony is a legal
// deduction of June, weighed with INSS against the simplified discount, not income taken away: 75,00 + 253,41 +
// 100,00 = 428,41 is less than 607,20, so the base is 4.000,00 - 607,20 = 3.392,80 and the tax 114,76 as above.
TEST_F(TerminationOf3000, AlimonyOfAnEarlierMonthPaidWithItIsALegalDeduction) {
  database_.ExecuteScript(R"(
    update Evento set IncideIRRF = 1 where CodigoEvento = 1;
    update Evento set IncideIRRF = -1 where CodigoEvento = 250;
    insert into PensaoJud (CodigoEmpresa, CodigoFuncContr, CodigoBenef, NomeBenef, TipoPgto, PercValor, DataFinal)
    values (1, 7, 1, 'Beatriz', 2, 100, '2025-05-31');
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, DataPgtoFolha)
    select 1, CodigoPerCalculo, 7, '2025-06-06' from PeriodoCalculo where Compet = '2025-05-01';
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento)
    select 1, CodigoPerCalculo, 7, Event, Value from PeriodoCalculo, (select 1 as Event, 3000 as Value
                                                                      union all select 250, 100
                                                                      union all select 900, 253.41
                                                                      union all select 910, 0)
    where Compet = '2025-05-01')");
  Terminate(1, 2);
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento in (250, 910)"), (std::map<int, std::string>{{910, "114,76/15"}}));
  EXPECT_DOUBLE_EQ(PegarValorCampo("RescisaoEvento", "BaseEvento", "CodigoEvento = 910").AsFloat(), 3392.80);
}

// The same dismissal at 2.750,00 a month, with the accrual year of 01/03/2023 also not taken. Both years due print on
// one line, 2 x 2.750,00 = 5.500,00 for 60 days, whose third is 5.500,00 / 3 = 1.833,33 (not twice 916,67); the
// older year's double has its own, 2.750,00 / 3 = 916,67.
TEST_F(TerminationOf3000, TwoYearsDueShareTheThirdOfTheirLine) {
  database_.ExecuteScript(R"(
    update FuncSalario set ValorSal = 2750;
    update PeriodoAquis set SitPeriodo = 1, DiasJaPagos = 0 where DataInicial = '2023-03-01')");
  Terminate(1, 2);
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento in (90, 92, 93, 94)"),
            (std::map<int, std::string>{{90, "5.500,00/60"}, {92, "1.833,33"}, {93, "2.750,00/30"}, {94, "916,67"}}));
}

// The same dismissal with commissions of 600,00 in each of the 12 months before June 2025, and the accrual year of
// 01/03/2023 also not taken: its concession ended on 28/02/2025, so it is paid in double.
TEST_F(TerminationOf3000, AveragesOfCommissionsAndAYearPastItsConcession) {
  database_.ExecuteScript(R"(
    update PeriodoAquis set SitPeriodo = 1, DiasJaPagos = 0 where DataInicial = '2023-03-01';
    with recursive Month(N, Compet) as (select 0, '2024-06-01' union all
                                        select N + 1, date(Compet, '+1 month') from Month where N < 6)
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto)
    select 1, 990 + N, 1, Compet, Compet, date(Compet, '+1 month', '-1 day'), date(Compet, '+1 month', '+4 days')
    from Month;
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
    select 1, CodigoPerCalculo, 7 from PeriodoCalculo where Compet between '2024-06-01' and '2025-05-01';
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento)
    select 1, CodigoPerCalculo, 7, 50, 600 from PeriodoCalculo where Compet between '2024-06-01' and '2025-05-01')");
  Terminate(1, 2);
  // Every average is 600,00 a month: the notice's of 06/2024 to 05/2025, the 13th's of January to May, and the
  // vacations' of the 12 months before the termination.
  EXPECT_EQ(Stored("RescisaoEvento"),
            (std::map<int, std::string>{
                {86, "1.000,00/10"},  {87, "3.900,00/39"}, {88, "780,00/39"},  // 600,00 / 30 x 39
                {80, "1.250,00/5"},   {81, "500,00/2"},    {83, "350,00/7"},   // 600,00 / 12 x 7
                {90, "6.000,00/60"},                                           // two years of 30 days
                {91, "1.200,00/60"},  {92, "2.400,00"},                        // (3.000,00 + 600,00) / 3, twice
                {93, "3.600,00/30"},                                           // the older year again, pay and average
                {94, "1.200,00"},     {82, "1.250,00/5"},  {85, "250,00/5"},   // 600,00 / 30 x 12,5 days
                {84, "500,00"},                                                // (1.250,00 + 250,00) / 3
                {900, "75,00/7,5"},   {904, "166,23/9"},  // 113,85 + 9 % x (2.100,00 - 1.518,00) = 52,38
                {910, "0,00"},        {914, "0,00"},      // 2.100,00 - 166,23 is below the first bracket
                {920, "454,40/8"},                        // 8 % x (1.000,00 + 3.900,00 + 780,00)
                {924, "168,00/8"},                        // 8 % x 2.100,00
                {926, "3.636,16/40"},                     // 40 % x (8.468,00 + 454,40 + 168,00)
                {5020, "23.938,77"},  {5021, "24.180,00"}, {5022, "0,00"},    {5023, "241,23"},
            }));
}

// Dismissed on 06/06/2025: the 39 days run to 15/07, and July is a twelfth; counted from the notice's own day, as the
// termination row may ask, they end on 14/07, and it is not.
TEST_F(TerminationOf3000, TheNoticeMayCountFromItsOwnDay) {
  database_.ExecuteScript(
      "update FuncContrato set DataDem = '2025-06-06'; insert into Rescisao (CodigoEmpresa, CodigoFuncContr, "
      "DataResc, DataPgtoResc, CodigoCausa, AvisoPrevio, InicioContagem) values (1, 7, '2025-06-06', '2025-06-13', "
      "1, 2, 1)");
  Run(kCalculoRescisao);
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento in (80, 81, 82)"),
            (std::map<int, std::string>{{80, "1.250,00/5"}, {81, "250,00/1"}, {82, "1.000,00/4"}}));
  ExecutarSQLDireto("update Rescisao set InicioContagem = 0");
  Run(kCalculoRescisao);
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento in (80, 81, 82)"),
            (std::map<int, std::string>{{80, "1.250,00/5"}, {81, "500,00/2"}, {82, "1.250,00/5"}}));
}

// A notice worked for 30 days from its own day, 08/05 to 06/06/2025, and the 9 days paid that follow it, to 15/06:
// June is a twelfth, and so is the fourth month of vacation from 01/03. The days paid are kept on the row.
TEST_F(TerminationOf3000, TheDaysPaidOfAWorkedNoticeFollowItsLastDay) {
  database_.ExecuteScript(
      "update FuncContrato set DataDem = '2025-06-06'; insert into Rescisao (CodigoEmpresa, CodigoFuncContr, "
      "DataResc, DataPgtoResc, CodigoCausa, AvisoPrevio, DataAvPrevio, DiasAvisoTrab, InicioContagem) values (1, 7, "
      "'2025-06-06', '2025-06-13', 1, 1, '2025-05-08', 30, 1)");
  Run(kCalculoRescisao);
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento in (87, 80, 81, 82)"),
            (std::map<int, std::string>{{87, "900,00/9"}, {80, "1.250,00/5"}, {81, "250,00/1"}, {82, "1.000,00/4"}}));
  EXPECT_EQ(ExecutarSQL("select DiasAvInden from Rescisao")["DiasAvInden"].AsInteger(), 9);
}

// A dismissal on the last day of June: June stands in the last 12 months of the notice's averages and in the 13th's.
// Commissions of 600,00 a month from July 2024, and 1.200,00 in June 2025.
TEST_F(TerminationOf3000, AWholeMonthOfTerminationStandsInTheAverages) {
  database_.ExecuteScript(R"(
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto)
    select 1, 990 + value, 1, date('2024-06-01', '+' || value || ' months'), date('2024-06-01', '+' || value ||
           ' months'), date('2024-06-01', '+' || (value + 1) || ' months', '-1 day'), null
    from (select 1 as value union all select 2 union all select 3 union all select 4 union all select 5
          union all select 6);
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
    select 1, CodigoPerCalculo, 7 from PeriodoCalculo where Compet between '2024-07-01' and '2025-06-01';
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento)
    select 1, CodigoPerCalculo, 7, 50, iif(Compet = '2025-06-01', 1200, 600) from PeriodoCalculo
    where Compet between '2024-07-01' and '2025-06-01')");
  Terminate(1, 2, "2025-06-30");
  // Notice: 7.800,00 / 12 = 650,00 / 30 x 39 days. 13th: January to June, 4.200,00 / 6 = 700,00 / 12 x 7 twelfths,
  // the notice running to 08/08.
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento in (88, 83)"),
            (std::map<int, std::string>{{88, "845,00/39"}, {83, "408,33/7"}}));
}

// The worked dismissal with its FGTS balance and notice days left at 0: the balance is the FGTS that the stored
// payrolls deposited before June, 240,00 in each of January to May 2025 (June's is this termination's own), and both
// are stored on the termination, which the statements print.
TEST_F(TerminationOf3000, TheFineTakesTheStoredDepositsAndTheRowKeepsWhatWasUsed) {
  database_.ExecuteScript(R"(
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
    select 1, CodigoPerCalculo, 7 from PeriodoCalculo where Compet between '2025-01-01' and '2025-06-01';
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento)
    select 1, CodigoPerCalculo, 7, 920, iif(Compet = '2025-06-01', 999, 240) from PeriodoCalculo
    where Compet between '2025-01-01' and '2025-06-01')");
  Terminate(1, 2, "2025-06-10", 0);
  // 40 % x (1.200,00 + 392,00 + 140,00)
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento = 926"), (std::map<int, std::string>{{926, "692,80/40"}}));
  TDataSet row = ExecutarSQL("select DiasAvInden, SaldoFGTS from Rescisao");
  EXPECT_EQ(row["DiasAvInden"].AsInteger(), 39);
  EXPECT_DOUBLE_EQ(row["SaldoFGTS"].AsFloat(), 1200);
  // Calculated again, it reads what it stored and pays the same.
  Run(kCalculoRescisao);
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento in (87, 926)"),
            (std::map<int, std::string>{{87, "3.900,00/39"}, {926, "692,80/40"}}));
  EXPECT_TRUE(calculation_.Avisos().IsEmpty());
  // Under an agreement the line pays half the notice, 19,5 days, and the row keeps the half's 19 whole days, which
  // the forms print and project the end by; calculated again, the half gets its half day back. Days typed that are
  // not that half are the half agreed.
  ExecutarSQLDireto("update Rescisao set CodigoCausa = 7, DiasAvInden = 0");
  for (const auto& [typed, line, kept] :
       {std::tuple{0, "1.950,00/19,5", 19}, std::tuple{19, "1.950,00/19,5", 19}, std::tuple{15, "1.500,00/15", 15}}) {
    SCOPED_TRACE(typed);
    ExecutarSQLDireto("update Rescisao set DiasAvInden = :0", {typed});
    Run(kCalculoRescisao);
    EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento = 87"), (std::map<int, std::string>{{87, line}}));
    EXPECT_EQ(PegarValorCampo("Rescisao", "DiasAvInden", "1 = 1").AsInteger(), kept);
  }
}

// The balance before the termination is the worker's account on 10/06/2025, with its JAM: the balance taken over,
// 5.000,00 on 25/03/2025, holds the deposits of January and February (due on 20/02 and 20/03); March's of 240,00
// reaches the account on 20/04, April's on 20/05. On 10/05 the account is credited 0,25 % of the balance of 10/04,
// 5.000,00 = 12,50; on 10/06 0,30 % of that of 10/05, 5.252,50 = 15,76; so it holds 5.508,26 on the termination.
// May's deposit, due on 20/06, comes in without JAM: 5.748,26. Fine: 40 % x (5.748,26 + 392,00 + 140,00).
TEST_F(TerminationOf3000, TheFineTakesTheAccountWithItsJamFromTheBalanceTakenOver) {
  database_.ExecuteScript(R"(
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
    select 1, CodigoPerCalculo, 7 from PeriodoCalculo where Compet between '2025-01-01' and '2025-06-01';
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento)
    select 1, CodigoPerCalculo, 7, 920, iif(Compet = '2025-06-01', 999, 240) from PeriodoCalculo
    where Compet between '2025-01-01' and '2025-06-01';
    insert into SaldoInicialFGTS (CodigoEmpresa, CodigoFuncContr, DataSaldo, ValorSaldo) values (1, 7, '2025-03-25', 5000);
    insert into MoedaFGTS (TipoMoeda, DataInicial, DescrMoeda) values (6, '1994-07-01', 'Real');
    insert into TaxaJAM (TipoMoeda, Compet, TaxaJAM) values (6, '2025-05-01', 0.25), (6, '2025-06-01', 0.30))");
  Terminate(1, 2, "2025-06-10", 0);
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento = 926"), (std::map<int, std::string>{{926, "2.512,10/40"}}));
  EXPECT_DOUBLE_EQ(PegarValorCampo("Rescisao", "SaldoFGTS", "1 = 1").AsFloat(), 5748.26);
}

// The worked dismissal, paid in the month that also pays May's salary (as in the case above), with two court orders,
// 20 % of the pay and 300,00 a month, and a health plan of 100,00 for the holder and 60,00 for a dependant.
// Alimony: 20 % x 12.316,67 = 2.463,33, of which 20 % x 1.750,00 = 350,00 of the 13th stand on the 13th's own line,
// 20 % x (3.000,00 + 1.000,00 + 1.250,00 + 416,67) = 1.133,33 of the vacations due and proportional on the line of
// the vacations that a termination pays, 20 % x 3.900,00 = 780,00 of the notice on the line of the other indemnities,
// and 20 % x 1.000,00 = 200,00 of the balance with the 300,00 on the month's. Income tax deducts the month's line: in
// June's, 500,00 with INSS 328,41 is 828,41, more than the simplified 607,20, so 4.000,00 - 828,41 = 3.171,59 at 15 %
// - 394,16 = 81,58; on the 13th, 1.750,00 - 134,73 - 20 % x 1.750,00 = 1.265,27, free. A catalogue without the event
// of the other indemnities keeps their share on the month's line, 1.280,00, and the tax the same.
TEST_F(TerminationOf3000, AlimonyAndTheHealthPlanAreDeductedAndAlimonyLowersTheIncomeTax) {
  database_.ExecuteScript(R"(
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, ReferEvento) values
      (241, 'Plano de Saúde', 3, '97.09.02', 3);
    update Evento set IncideIRRF = 1 where CodigoEvento = 1;
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, DataPgtoFolha)
    select 1, CodigoPerCalculo, 7, '2025-06-06' from PeriodoCalculo where Compet = '2025-05-01';
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento)
    select 1, CodigoPerCalculo, 7, Event, Value from PeriodoCalculo, (select 1 as Event, 3000 as Value
                                                                      union all select 900, 253.41
                                                                      union all select 910, 0)
    where Compet = '2025-05-01';
    insert into PensaoJud (CodigoEmpresa, CodigoFuncContr, CodigoBenef, NomeBenef, TipoPgto, PercValor) values
      (1, 7, 1, 'Beatriz', 1, 20), (1, 7, 2, 'Caio', 2, 300);
    insert into FuncPlanoSaude (CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, DataInicial, Valor) values
      (1, 7, 201, '2022-03-01', 100);
    insert into FuncPlanoSaudeDepend (CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, DataInicial, CodigoDepend, Valor)
    values (1, 7, 201, '2022-03-01', 1, 60))");
  Terminate(1, 2);
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento in (241, 250, 251, 253, 254, 910, 914, 5020, 5023)"),
            (std::map<int, std::string>{{241, "160,00/30"},  // the month's charge
                                        {250, "500,00"},
                                        {251, "350,00"},
                                        {253, "1.133,33"},
                                        {254, "780,00"},
                                        {910, "81,58/15"},
                                        {914, "0,00"},
                                        {5020, "9.102,03"},  // 12.316,67 - 3.214,64
                                        {5023, "3.214,64"}}));
  EXPECT_DOUBLE_EQ(PegarValorCampo("RescisaoEvento", "BaseEvento", "CodigoEvento = 914").AsFloat(), 1265.27);
  const auto shares = [] {
    return ExecutarSQL(
               "select group_concat(CodigoBenef || ':' || CodigoEstrut || ':' || ValorPensao, ' ') from "
               "(select * from CalculoPensao where Complementar = 1 order by CodigoBenef, CodigoEstrut)")
        .Fields(0)
        .AsString();
  };
  EXPECT_EQ(shares(), "1:97.02.01:200.0 1:97.02.03:350.0 1:97.02.05:1133.33 1:97.02.06:780.0 2:97.02.01:300.0");
  database_.ExecuteScript(
      "delete from RescisaoEvento where CodigoEvento = 254; delete from Evento where CodigoEvento = 254");
  Run(kCalculoRescisao);
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento in (250, 910)"),
            (std::map<int, std::string>{{250, "1.280,00"}, {910, "81,58/15"}}));
  EXPECT_EQ(shares(), "1:97.02.01:980.0 1:97.02.03:350.0 1:97.02.05:1133.33 2:97.02.01:300.0");
  TDataSet charges = ExecutarSQL(
      "select group_concat(coalesce(CodigoDepend, 0) || ':' || Valor, ' ') as Plan from (select * from "
      "CalculoFuncPlanoSaude where Complementar = 1 and CodigoPerCalculo is null order by CodigoDepend)");
  EXPECT_EQ(charges["Plan"].AsString(), "0:100.0 1:60.0");
}

// The worked dismissal of an employee on maternity leave from 10/02 to 20/04/2025: February, March and April hold
// 15 days or more of it. They are twelfths of the 13th as any month, paid on their own line, 3/12 = 750,00, beside
// January and May, 2/12 = 500,00; the 13th is the worked example's 1.750,00 with its taxes.
TEST_F(TerminationOf3000, MonthsOfMaternityLeaveArePaidOnTheirOwnLineOfThe13th) {
  database_.ExecuteScript(R"(
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, ReferEvento) values
      (95, '13º da Licença-Maternidade', 1, '05.15.01.01', 6);
    insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit) values
      (1, 7, '2025-02-10', '2025-04-20', 6))");
  Terminate(1, 2);
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento in (80, 81, 95, 904, 924, 5020)"),
            (std::map<int, std::string>{{80, "500,00/2"},
                                        {81, "500,00/2"},
                                        {95, "750,00/3"},
                                        {904, "134,73/9"},
                                        {924, "140,00/8"},
                                        {5020, "12.106,94"}}));
}

// With commissions of 600,00 in January and May, the 13th's average is 1.200,00 over the five months of January to
// May, 240,00 a month, and 240,00 / 12 x 7 = 140,00 in all: the leave's three months take 60,00 of it on a line of
// their own, which the employer recovers with their salary, and the other four 80,00. Its INSS is that of the whole
// 13th, 1.890,00: 113,85 + 9 % x 372,00 = 147,33.
TEST_F(TerminationOf3000, MonthsOfMaternityLeaveTakeTheirShareOfThe13thsAverages) {
  database_.ExecuteScript(R"(
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento) values
      (95, '13º da Licença-Maternidade', 1, '05.15.01.01', 0, 6),
      (105, 'Médias s/ 13º da Licença-Maternidade', 1, '05.15.07.01', 25, 6);
    insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit) values
      (1, 7, '2025-02-10', '2025-04-20', 6);
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
    select 1, CodigoPerCalculo, 7 from PeriodoCalculo where Compet between '2025-01-01' and '2025-05-01';
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento)
    select 1, CodigoPerCalculo, 7, 50, 600 from PeriodoCalculo where Compet in ('2025-01-01', '2025-05-01'))");
  Terminate(1, 2);
  EXPECT_EQ(
      Stored("RescisaoEvento", "CodigoEvento in (80, 81, 83, 95, 105, 904)"),
      (std::map<int, std::string>{
          {80, "500,00/2"}, {81, "500,00/2"}, {83, "80,00/4"}, {95, "750,00/3"}, {105, "60,00/3"}, {904, "147,33/9"}}));
}

// A day of absence typed into the same dismissal in minutes, 7:20: its event has no percentage of its own, so the hour
// is deducted whole, 440 / 60 x 3.000,00 / 220 = 100,00, and the balance's INSS and FGTS fall with it: 7,5 % of 900,00
// and 8 % x (900,00 + 3.900,00).
TEST_F(TerminationOf3000, AnAbsenceTypedInMinutesIsDeductedAtTheWholeHour) {
  database_.ExecuteScript(R"(
    update Evento set IncideINSS = -1, IncideIRRF = -1, IncideFGTS = -1 where CodigoEvento = 200;
    insert into RescisaoMovim (CodigoEmpresa, CodigoFuncContr, Complementar, CodigoEvento, ReferEvento, ValorEvento)
    values (1, 7, 1, 200, 440, null))");
  Terminate(1, 2);
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento in (200, 900, 920)"),
            (std::map<int, std::string>{{200, "100,00/440"}, {900, "67,50/7,5"}, {920, "384,00/8"}}));
}

// A resignation of 10/06/2025 whose 30 days of notice were worked for 18: the employee pays the 12 days not worked,
// 12 x 100,00, or the days that the row says were not worked; the rest is the worked notice's (7.081,25 net). A notice
// that the employer waived (3) deducts nothing, whatever the row says of its days.
TEST_F(TerminationOf3000, AResignationWithTheNoticePartlyWorkedDeductsTheDaysNotWorked) {
  const struct {
    int notice;
    int unworked_days;
    std::map<int, std::string> stored;
  } cases[] = {{4, 0, {{216, "1.200,00/12"}, {5020, "5.881,25"}}},
               {4, 5, {{216, "500,00/5"}, {5020, "6.581,25"}}},
               {3, 5, {{5020, "7.081,25"}}}};
  for (const auto& tried : cases) {
    SCOPED_TRACE(Format("notice %d, %d days not worked", tried.notice, tried.unworked_days));
    database_.ExecuteScript(Format(
        "delete from Rescisao; delete from RescisaoEvento; update FuncContrato set DataDem = '2025-06-10'; "
        "insert into Rescisao (CodigoEmpresa, CodigoFuncContr, DataResc, DataPgtoResc, CodigoCausa, AvisoPrevio, "
        "DiasAvisoTrab, DiasAvReavido, SaldoFGTS) values (1, 7, '2025-06-10', '2025-06-17', 2, %d, 18, %d, 8468)",
        tried.notice, tried.unworked_days));
    Run(kCalculoRescisao);
    EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento in (87, 216, 5020)"), tried.stored);
  }
}

// A termination on 30/06/2025 after a vacation of 20 days in June, 02/06 to 21/06, taken of the year 01/03/2024 to
// 28/02/2025 and calculated by its receipt (2.000,00 + third 666,67, INSS 217,23 on 2.666,67).
class TerminationAfterAVacation : public TerminationOf3000 {
 protected:
  TerminationAfterAVacation() {
    database_.ExecuteScript(R"(
      update PeriodoAquis set DiasJaPagos = 20 where DataInicial = '2024-03-01';
      insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, DataFinalFerias,
                                DiasFerias, DataPgto) values (1, 7, '2024-03-01', '2025-06-02', '2025-06-21', 20,
                                '2025-05-29'))");
    Run(kCalculoFerias, EncodeDate(2025, 6, 2));
  }
};

// The receipt paid 20 of June's days: the balance is the other 10, 1.000,00, not 30 days and 3.000,00. FGTS 8 % x
// (1.000,00 + 3.900,00 of the notice) = 392,00, not 552,00; 13th 7/12 to 08/08 = 1.750,00, its FGTS 140,00; the fine
// 40 % x (8.468,00 + 392,00 + 140,00) = 3.600,00, 64,00 less than on 30 days.
TEST_F(TerminationAfterAVacation, TheBalanceLeavesOutTheDaysOfRestThatTheReceiptPaid) {
  Terminate(1, 2, "2025-06-30");
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento in (86, 920, 926)"),
            (std::map<int, std::string>{{86, "1.000,00/10"}, {920, "392,00/8"}, {926, "3.600,00/40"}}));
}

// June 2025 is one competence: the balance of 1.000,00 and the vacation's 2.666,67 make 3.666,67, INSS 113,85 +
// 114,83 + 12 % x 872,79 = 333,41 on the table; the receipt withheld 217,23, so the termination owes 116,18 (75,00 on
// its balance alone). Its line's base is what it adds to the contribution salary. At 8.000,00 a month the vacation,
// 5.333,33 + 1.777,78 = 7.111,11, withholds 113,85 + 114,83 + 167,63 + 14 % x 2.920,28 = 805,15; the balance of
// 2.666,67 brings June past the ceiling of 8.157,41, and the termination owes what the ceiling leaves: 951,63 - 805,15
// = 146,48, on a base of 1.046,30 (two applications apart would take 805,15 + 217,23, past the ceiling).
TEST_F(TerminationAfterAVacation, ItsInssIsThatOfTheWholeCompetenceLessWhatTheReceiptWithheld) {
  Terminate(1, 2, "2025-06-30");
  EXPECT_EQ(Stored("FeriasEvento", "CodigoEvento = 902"), (std::map<int, std::string>{{902, "217,23/9"}}));
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento = 900"), (std::map<int, std::string>{{900, "116,18/12"}}));
  EXPECT_EQ(ExecutarSQL("select BaseEvento from RescisaoEvento where CodigoEvento = 900").Fields(0).AsFloat(), 1000);

  database_.ExecuteScript("update FuncSalario set ValorSal = 8000; delete from Rescisao");
  Run(kCalculoFerias, EncodeDate(2025, 6, 2));
  Terminate(1, 2, "2025-06-30");
  EXPECT_EQ(Stored("FeriasEvento", "CodigoEvento = 902"), (std::map<int, std::string>{{902, "805,15/14"}}));
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento = 900"), (std::map<int, std::string>{{900, "146,48/14"}}));
  EXPECT_NEAR(ExecutarSQL("select BaseEvento from RescisaoEvento where CodigoEvento = 900").Fields(0).AsFloat(),
              1046.30, 1e-9);
}

// The receipt paid in three instalments, each with its share of the receipt's lines, or with its third paid apart on a
// receipt of its own: June's vacation INSS is still the 217,23 withheld on 2.666,67, and the termination owes 116,18.
TEST_F(TerminationAfterAVacation, ItsInssCountsAVacationsInstalmentsOnceAndItsThirdApart) {
  database_.ExecuteScript(R"(
    insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias,
                              DataFinalFerias, DiasFerias, DataPgto)
    select CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, Seq.value, DataFinalFerias, DiasFerias,
           DataPgto from ReciboFerias, json_each('[2, 3, 4]') as Seq;
    insert into FeriasEvento (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias,
                              CodigoEvento, ValorEvento, ReferEvento, BaseEvento)
    select F.CodigoEmpresa, F.CodigoFuncContr, F.DataInicial, F.DataInicialFerias, R.SeqReciboFerias, F.CodigoEvento,
           round(F.ValorEvento / 3, 2), F.ReferEvento, F.BaseEvento
    from FeriasEvento F join ReciboFerias R using (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias)
    where F.SeqReciboFerias = 1 and R.SeqReciboFerias > 1)");
  Terminate(1, 2, "2025-06-30");
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento = 900"), (std::map<int, std::string>{{900, "116,18/12"}}));

  // The third apart: the first receipt withholds 7,5 % x 1.518,00 + 9 % x 482,00 = 157,23 on the days' 2.000,00, the
  // third's receipt the 60,00 that its 666,67 adds.
  database_.ExecuteScript(R"(
    delete from Rescisao;
    delete from FeriasEvento where SeqReciboFerias > 1;
    delete from ReciboFerias where SeqReciboFerias > 2;
    update ReciboFerias set PagaUmTerco = iif(SeqReciboFerias = 1, 0, 1))");
  Run(kCalculoFerias, EncodeDate(2025, 6, 2));
  calculation_.SetSeqReciboFerias(2);
  Run(kCalculoFerias, EncodeDate(2025, 6, 2));
  EXPECT_EQ(Stored("FeriasEvento", "CodigoEvento = 902 and SeqReciboFerias = 1"),
            (std::map<int, std::string>{{902, "157,23/9"}}));
  EXPECT_EQ(Stored("FeriasEvento", "CodigoEvento = 902 and SeqReciboFerias = 2"),
            (std::map<int, std::string>{{902, "60,00/9"}}));
  calculation_.SetSeqReciboFerias(1);
  Terminate(1, 2, "2025-06-30");
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento = 900"), (std::map<int, std::string>{{900, "116,18/12"}}));
}

// June's payroll paid the vacation with 500,00 of overtime: its base of 3.166,67 holds the vacation, its INSS of
// 273,41 less the receipt's 217,23 is 56,18. With the balance the month is 4.166,67, INSS 113,85 + 114,83 + 12 % x
// 1.372,79 = 393,41, so the termination owes 393,41 - 56,18 - 217,23 = 120,00 on its 1.000,00; counting the
// vacation's base a second time would take 492,85.
TEST_F(TerminationAfterAVacation, APayrollOfTheMonthThatCarriesTheVacationCountsItsBaseOnce) {
  database_.ExecuteScript(R"(
    update Evento set IncideINSS = 1 where CodigoEvento in (30, 70, 72);
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) values (1, 1005, 7);
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento,
                               BaseEvento) values
      (1, 1005, 7, 30, 500, 0), (1, 1005, 7, 70, 2000, 0), (1, 1005, 7, 72, 666.67, 0),
      (1, 1005, 7, 900, 56.18, 3166.67))");
  Terminate(1, 2, "2025-06-30");
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento = 900"), (std::map<int, std::string>{{900, "120,00/12"}}));
  EXPECT_EQ(ExecutarSQL("select BaseEvento from RescisaoEvento where CodigoEvento = 900").Fields(0).AsFloat(), 1000);
}

// The days of June up to the termination on 30/06/2025 that are paid as salary: a sickness leave from 01/06 is the
// employer's for its first 15 days and the social security's after; a maternity leave is maternity pay; the days sold
// of a vacation are days of work; a month with no day left pays no balance.
TEST_F(TerminationOf3000, TheBalanceIsOfTheDaysPaidAsSalary) {
  database_.ExecuteScript(
      "insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, ReferEvento) values "
      "(95, '13º da Licença-Maternidade', 1, '05.15.01.01', 6)");
  const struct {
    const char* name;
    const char* sql;
    std::map<int, std::string> stored;
  } cases[] = {
      {"a sickness leave from 01/06",
       "insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, "
       "DataTermino, CodigoSit, DiasLicMedica) values (1, 7, '2025-06-01', null, 3, 15)",
       {{86, "1.500,00/15"}}},
      {"a work accident from 01/06",
       "insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, "
       "DataTermino, CodigoSit, DiasLicMedica) values (1, 7, '2025-06-01', '2025-06-25', 4, 15)",
       {{86, "2.000,00/20"}}},
      {"a maternity leave from 11/06",
       "insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, "
       "DataTermino, CodigoSit) values (1, 7, '2025-06-11', '2025-10-08', 6)",
       {{86, "1.000,00/10"}}},
      {"10 days of rest and 10 sold",
       "insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, "
       "DataInicialFerias, DataFinalFerias, DiasFerias, DiasAbono, DataAbono) values (1, 7, '2024-03-01', "
       "'2025-06-02', '2025-06-21', 10, 10, '2025-06-12')",
       {{86, "2.000,00/20"}}},
      {"a maternity leave of the whole month",
       "insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, "
       "DataTermino, CodigoSit) values (1, 7, '2025-05-01', '2025-08-28', 6)",
       {}},
  };
  for (const auto& tried : cases) {
    SCOPED_TRACE(tried.name);
    database_.ExecuteScript(
        std::string(
            "delete from Afastamento; delete from FeriasEvento; delete from ReciboFerias; delete from Rescisao; ") +
        tried.sql);
    Terminate(1, 2, "2025-06-30");
    EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento = 86"), tried.stored);
  }
}

struct CauseCase {
  const char* name;
  int cause;
  int notice;
  const char* date;
  std::map<int, std::string> expected;
};

class EachCause : public TerminationOf3000, public testing::WithParamInterface<CauseCase> {};

TEST_P(EachCause, PaysWhatItsCauseGives) {
  const CauseCase& c = GetParam();
  const bool fixed_term = c.cause >= 4 && c.cause <= 6;
  if (fixed_term) {
    // A fixed-term contract of 90 days from 01/03/2025, with no accrual year stored.
    database_.ExecuteScript(
        "delete from PeriodoAquis; update FuncContrato set DataAdm = '2025-03-01', DataFimContr = '2025-05-29'; "
        "update FuncSalario set DataInicial = '2025-03-01'");
  }
  Terminate(c.cause, c.notice, c.date, fixed_term ? 0 : 8468);
  std::map<int, std::string> stored = Stored("RescisaoEvento");
  for (int zero : {910, 914, 5022}) stored.erase(zero);  // no tax below the first bracket; no advantages
  EXPECT_EQ(stored, c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Causes, EachCause,
    testing::Values(
        // Resignation, notice worked: no notice pay, June's 10 days are no twelfth; 01/03 to 10/06 is 3/12.
        CauseCase{"resignation",
                  2,
                  1,
                  "2025-06-10",
                  {{86, "1.000,00/10"},
                   {80, "1.250,00/5"},
                   {90, "3.000,00/30"},
                   {92, "1.000,00"},
                   {82, "750,00/3"},
                   {84, "250,00"},
                   {900, "75,00/7,5"},
                   {904, "93,75/7,5"},  // 7,5 % of 1.250,00
                   {920, "80,00/8"},
                   {924, "100,00/8"},
                   {5020, "7.081,25"},  // 7.250,00 - 168,75
                   {5021, "7.250,00"},
                   {5023, "168,75"}}},
        // Resignation without the notice worked: 30 days of 100,00 are deducted, and no tax base falls.
        CauseCase{"resignation, notice not worked",
                  2,
                  2,
                  "2025-06-10",
                  {{86, "1.000,00/10"},
                   {80, "1.250,00/5"},
                   {90, "3.000,00/30"},
                   {92, "1.000,00"},
                   {82, "750,00/3"},
                   {84, "250,00"},
                   {216, "3.000,00/30"},
                   {900, "75,00/7,5"},
                   {904, "93,75/7,5"},
                   {920, "80,00/8"},
                   {924, "100,00/8"},
                   {5020, "4.081,25"},
                   {5021, "7.250,00"},
                   {5023, "3.168,75"}}},
        // Just cause: the balance and the vacation due, nothing in proportion.
        CauseCase{"just cause",
                  3,
                  0,
                  "2025-06-10",
                  {{86, "1.000,00/10"},
                   {90, "3.000,00/30"},
                   {92, "1.000,00"},
                   {900, "75,00/7,5"},
                   {920, "80,00/8"},
                   {5020, "4.925,00"},
                   {5021, "5.000,00"},
                   {5023, "75,00"}}},
        // Agreement: half of 39 days paid (1.950,00), 19 whole days projected to 29/06, so June is a twelfth and
        // 01/03 to 29/06 (3 months, 29 days) gives 4/12 of vacation; FGTS fine 20 %.
        CauseCase{"agreement",
                  7,
                  2,
                  "2025-06-10",
                  {{86, "1.000,00/10"},
                   {87, "1.950,00/19,5"},
                   {80, "1.250,00/5"},
                   {81, "250,00/1"},
                   {90, "3.000,00/30"},
                   {92, "1.000,00"},
                   {82, "1.000,00/4"},
                   {84, "333,33"},
                   {900, "75,00/7,5"},
                   {904, "112,50/7,5"},  // 7,5 % of 1.500,00
                   {920, "236,00/8"},    // 8 % x 2.950,00
                   {924, "120,00/8"},
                   {926, "1.764,80/20"},  // 20 % x (8.468,00 + 236,00 + 120,00)
                   {5020, "9.595,83"},
                   {5021, "9.783,33"},
                   {5023, "187,50"}}},
        // Dismissal with the notice worked, 30 days to 10/06: the 9 days that three years add are paid and run to
        // 19/06, so June is a twelfth and 01/03 to 19/06 (3 months, 19 days) gives 4/12 of vacation.
        CauseCase{"without just cause, notice worked",
                  1,
                  1,
                  "2025-06-10",
                  {{86, "1.000,00/10"},
                   {87, "900,00/9"},
                   {80, "1.250,00/5"},
                   {81, "250,00/1"},
                   {90, "3.000,00/30"},
                   {92, "1.000,00"},
                   {82, "1.000,00/4"},
                   {84, "333,33"},
                   {900, "75,00/7,5"},
                   {904, "112,50/7,5"},  // 7,5 % of 1.500,00
                   {920, "152,00/8"},    // 8 % x 1.900,00
                   {924, "120,00/8"},
                   {926, "3.496,00/40"},  // 40 % x (8.468,00 + 152,00 + 120,00)
                   {5020, "8.545,83"},
                   {5021, "8.733,33"},
                   {5023, "187,50"}}},
        // End of a 90-day term on 29/05/2025: 29 days of May; March to May are 3 twelfths of each.
        CauseCase{"end of fixed term",
                  4,
                  0,
                  "2025-05-29",
                  {{86, "2.900,00/29"},
                   {80, "750,00/3"},
                   {82, "750,00/3"},
                   {84, "250,00"},
                   {900, "241,41/12"},  // 113,85 + 114,8292 + 12 % x (2.900,00 - 2.793,88) = 12,7344
                   {904, "56,25/7,5"},
                   {920, "232,00/8"},
                   {924, "60,00/8"},
                   {5020, "4.352,34"},  // 4.650,00 - 297,66
                   {5021, "4.650,00"},
                   {5023, "297,66"}}},
        // The employer ends it on 30/04: April is a whole month; 29 days were left, half paid (art. 479).
        CauseCase{"early end by the employer",
                  5,
                  0,
                  "2025-04-30",
                  {{86, "3.000,00/30"},
                   {80, "500,00/2"},
                   {82, "500,00/2"},
                   {84, "166,67"},
                   {96, "1.450,00/29"},  // 29 x 100,00 / 2
                   {900, "253,41/12"},   // 113,85 + 114,8292 + 12 % x 206,12 = 24,7344
                   {904, "37,50/7,5"},
                   {920, "240,00/8"},
                   {924, "40,00/8"},
                   {926, "112,00/40"},  // 40 % x (0 + 240,00 + 40,00): no balance stored before
                   {5020, "5.325,76"},
                   {5021, "5.616,67"},
                   {5023, "290,91"}}},
        // The employee ends it: the same half is deducted (art. 480), and there is no fine.
        CauseCase{"early end by the employee",
                  6,
                  0,
                  "2025-04-30",
                  {{86, "3.000,00/30"},
                   {80, "500,00/2"},
                   {82, "500,00/2"},
                   {84, "166,67"},
                   {214, "1.450,00/29"},
                   {900, "253,41/12"},
                   {904, "37,50/7,5"},
                   {920, "240,00/8"},
                   {924, "40,00/8"},
                   {5020, "2.425,76"},
                   {5021, "4.166,67"},
                   {5023, "1.740,91"}}}),
    [](const testing::TestParamInfo<CauseCase>& info) {
      return "cause" + std::to_string(info.param.cause) + "notice" + std::to_string(info.param.notice);
    });

// The employee ends a 90-day contract on 10/03/2025 with 80 days left: half of them is 4.000,00, but the employee's
// debts take at most a month's pay.
TEST_F(TerminationOf3000, TheEmployeesDebtsTakeAtMostAMonthsPay) {
  database_.ExecuteScript(
      "delete from PeriodoAquis; update FuncContrato set DataAdm = '2025-03-01', DataFimContr = '2025-05-29'; "
      "update FuncSalario set DataInicial = '2025-03-01'");
  Terminate(6, 0, "2025-03-10", 0);
  EXPECT_EQ(Stored("RescisaoEvento", "CodigoEvento = 214"), (std::map<int, std::string>{{214, "3.000,00/80"}}));
  EXPECT_FALSE(calculation_.Avisos().IsEmpty());
}

TEST_F(TerminationOf3000, ADateBeforeTheHireIsRefusedAndNothingIsStored) {
  EXPECT_THROW(
      {
        try {
          Terminate(1, 2, "2022-02-10");
        } catch (const Exception& error) {
          EXPECT_STREQ(error.what(),
                       "Não foi possível calcular o empregado 7 - Empregado 7, da empresa 1: a data da rescisão, "
                       "10/02/2022, é anterior à admissão, 01/03/2022.");
          throw;
        }
      },
      Exception);
  EXPECT_TRUE(Stored("RescisaoEvento").empty());
}

// --- The complementary termination of a collective agreement

// The worked termination, stored as calculated at 3.000,00; then the union's convention of 2025 raises pay by 10 %
// from 01/05/2025, and a supplement pays on 10/07/2025 what it adds. May's payroll paid 3.000,00 with INSS of 253,41;
// April's, before the base date, gains nothing.
class AgreementOf3000 : public TerminationOf3000 {
 protected:
  AgreementOf3000() {
    database_.ExecuteScript(R"(
      update Evento set IncideINSS = 1, IncideIRRF = 1, IncideFGTS = 1 where CodigoEvento = 1;
      insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
      select 1, CodigoPerCalculo, 7 from PeriodoCalculo where Compet in ('2025-04-01', '2025-05-01');
      insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento,
                                 BaseEvento)
      select 1, CodigoPerCalculo, 7, Event, Value, Base
      from PeriodoCalculo, (select 1 as Event, 3000 as Value, 0 as Base union all select 900, 253.41, 3000)
      where Compet in ('2025-04-01', '2025-05-01');
      insert into SindDissidio (CodigoSindDissidio, CodigoSind, DescrSindDissidio, TipoInstrumento, DataBase,
                                PercReajuste) values (1, 1, 'Convenção 2025', 3, '2025-05-01', 10);
      insert into SindDissidioEmpresa (CodigoEmpresa, CodigoSindDissidioEmp) values (1, 1))");
  }

  void Supplement(const std::string& payment = "2025-07-10") {
    database_.ExecuteScript(
        "insert into Rescisao (CodigoEmpresa, CodigoFuncContr, Complementar, DataResc, DataPgtoResc, CodigoCausa, "
        "AvisoPrevio, CodigoSindDissidioEmp) values (1, 7, 2, '2025-06-10', '" +
        payment + "', 1, 2, 1)");
    calculation_.SetComplementar(2);
    Run(kCalculoRescisao);
  }

  // "event value/reference" of the differences of each month.
  static std::map<std::string, std::map<int, std::string>> Differences() {
    std::map<std::string, std::map<int, std::string>> months;
    TDataSet periods = ExecutarSQL(
        "select distinct P.Compet, P.CodigoPerCalculo from SindDissidioCalculoParcDet D join PeriodoCalculo P "
        "using (CodigoEmpresa, CodigoPerCalculo) where P.CodigoTipoCalc = 5 and P.CodigoSindDissidioEmp = 1");
    for (auto& period : periods.Rows()) {
      months[FormatDateTime("mm/yyyy", period["Compet"].AsDateTime())] =
          Stored("SindDissidioCalculoParcDet", "CodigoPerCalculo = " + period["CodigoPerCalculo"].AsString());
    }
    return months;
  }
};

// At 3.300,00 each item of the termination gains 10 %: balance 1.100,00, notice 4.290,00, 13th 1.375,00 + 550,00,
// vacations due 3.300,00 + 1.100,00, in proportion 1.375,00 + 458,33. INSS: on the balance 7,5 % x 1.100,00 = 82,50
// less 75,00; on the 13th 113,85 + 9 % x (1.925,00 - 1.518,00) = 150,48 less 134,73. May: 10 % of 3.000,00, INSS on
// 3.300,00 = 289,41 less 253,41, FGTS 8 % x 300,00. Income tax of July: 300,00 + 100,00 is below 607,20; of the 13th,
// 1.925,00 - 150,48 = 1.774,52 is below the first bracket. The fine: 40 % x (24,00 + 39,20 + 14,00).
TEST_F(AgreementOf3000, PaysTheRaiseOnEachMonthAndItemLessItsTaxes) {
  Terminate(1, 2);
  Supplement();
  EXPECT_EQ(Stored("RescisaoEvento", "Complementar = 2"), (std::map<int, std::string>{
                                                              {86, "100,00/10"},
                                                              {87, "390,00/39"},
                                                              {80, "125,00/5"},
                                                              {81, "50,00/2"},
                                                              {90, "300,00/30"},
                                                              {92, "100,00"},
                                                              {82, "125,00/5"},
                                                              {84, "41,66"},
                                                              {900, "7,50/7,5"},
                                                              {904, "15,75/9"},
                                                              {914, "0,00"},
                                                              {920, "39,20/8"},  // 8 % x 490,00
                                                              {924, "14,00/8"},
                                                              {926, "30,88/40"},
                                                              {5021, "1.531,66"},
                                                              {5022, "0,00"},
                                                              {5023, "59,25"},
                                                              {5020, "1.472,41"},  // with May's 300,00 and 36,00
                                                          }));
  EXPECT_EQ(Differences(), (std::map<std::string, std::map<int, std::string>>{
                               {"05/2025", {{1, "300,00"}, {900, "36,00/12"}, {920, "24,00/8"}}}}));
  // The complementary payroll of July, under the agreement's grouping period, pays it all but the fine.
  EXPECT_EQ(Stored("CalculoEvento",
                   "CodigoPerCalculo = (select CodigoPerCalculo from PeriodoCalculo where "
                   "CodigoTipoCalc = 7 and Compet = '2025-07-01' and CodigoSindDissidioEmp = 1 and "
                   "CodigoPerCalculoAgrupador in (select CodigoPerCalculo from PeriodoCalculo "
                   "where CodigoTipoCalc = 9)) and CodigoEvento in (1, 900, 920, 926, 5020, 5002)"),
            (std::map<int, std::string>{
                {1, "300,00"}, {900, "43,50/12"}, {920, "63,20/8"}, {5002, "3.300,00/13200"}, {5020, "1.472,41"}}));
  // Calculated again, it stores the same once.
  Run(kCalculoRescisao);
  EXPECT_EQ(Stored("RescisaoEvento", "Complementar = 2 and CodigoEvento = 5020"),
            (std::map<int, std::string>{{5020, "1.472,41"}}));
  EXPECT_EQ(PegarQtdRegistro("SindDissidioCalculoParcDet", ""), 3);
  // May's taxes under its period of differences, once, as the return of the agreement's differences declares them.
  TDataSet taxes = ExecutarSQL(
      "select I.CodigoEstab, I.BaseINSSEmp, I.ValorINSS, I.BaseFGTSNorm, I.ValorFGTSNorm, P.Compet from ImpostoCalculo "
      "I "
      "join PeriodoCalculo P using (CodigoEmpresa, CodigoPerCalculo) where P.CodigoTipoCalc = 5");
  ASSERT_EQ(taxes.RecordCount(), 1);
  EXPECT_EQ(FormatDateTime("mm/yyyy", taxes["Compet"].AsDateTime()), "05/2025");
  EXPECT_EQ(taxes["CodigoEstab"].AsInteger(), 1);
  EXPECT_EQ(FormatAmount(taxes["BaseINSSEmp"].AsFloat()) + " " + FormatAmount(taxes["ValorINSS"].AsFloat()) + " " +
                FormatAmount(taxes["BaseFGTSNorm"].AsFloat()) + " " + FormatAmount(taxes["ValorFGTSNorm"].AsFloat()),
            "300,00 36,00 300,00 24,00");
  EXPECT_TRUE(calculation_.Avisos().IsEmpty());
}

// The supplement keeps the salary that it was worked on, 3.300,00, which its pages print; the termination keeps none,
// its salary being the contract's. Its 13th is taxed on the whole, 1.925,00 - 150,48 = 1.774,52, below the first
// bracket, but its line's base is what it adds to the termination's 1.750,00 - 134,73 = 1.615,27: 159,25, the 175,00
// that it pays less its INSS of 15,75, so that the two bases add up to the 13th's once.
TEST_F(AgreementOf3000, KeepsTheRaisedSalaryAndAddsItsOwnPartOfThe13thsTaxBase) {
  Terminate(1, 2);
  Supplement();
  TDataSet salaries = ExecutarSQL("select ValorSalResc from Rescisao order by Complementar");
  ASSERT_EQ(salaries.RecordCount(), 2);
  EXPECT_TRUE(salaries["ValorSalResc"].IsNull());
  salaries.Next();
  EXPECT_DOUBLE_EQ(salaries["ValorSalResc"].AsFloat(), 3300);
  TDataSet bases = ExecutarSQL(
      "select Complementar, BaseEvento, ValorEvento from RescisaoEvento where CodigoEvento = 914 order by 1");
  ASSERT_EQ(bases.RecordCount(), 2);
  EXPECT_DOUBLE_EQ(bases["BaseEvento"].AsFloat(), 1615.27);
  bases.Next();
  EXPECT_DOUBLE_EQ(bases["BaseEvento"].AsFloat(), 159.25);
  EXPECT_DOUBLE_EQ(bases["ValorEvento"].AsFloat(), 0);
}

// At 5.000,00 the termination's 13th, 2.083,33 + 833,33 = 2.916,66, bears INSS of 113,85 + 114,83 + 12 % x 122,78 =
// 243,41 and tax of 7,5 % x 2.673,25 - 182,16 = 18,33. Raised to 5.500,00 it is 2.291,67 + 916,67 = 3.208,34, whose
// INSS adds 12 % x 291,68 = 35,00; the whole base 3.208,34 - 278,41 = 2.929,93 pays 15 % - 394,16 = 45,33, less the
// 18,33 withheld: 27,00, on the supplement's own base of 291,68 - 35,00 = 256,68.
TEST_F(AgreementOf3000, Its13thIsTaxedOnTheWholeLessWhatWasWithheld) {
  database_.ExecuteScript("update FuncSalario set ValorSal = 5000");
  Terminate(1, 2);
  Supplement();
  TDataSet taxes = ExecutarSQL(
      "select Complementar, ValorEvento, ReferEvento, BaseEvento from RescisaoEvento where CodigoEvento = 914 "
      "order by 1");
  ASSERT_EQ(taxes.RecordCount(), 2);
  EXPECT_DOUBLE_EQ(taxes["ValorEvento"].AsFloat(), 18.33);
  EXPECT_DOUBLE_EQ(taxes["BaseEvento"].AsFloat(), 2673.25);
  taxes.Next();
  EXPECT_DOUBLE_EQ(taxes["ValorEvento"].AsFloat(), 27);
  EXPECT_DOUBLE_EQ(taxes["ReferEvento"].AsFloat(), 15);
  EXPECT_DOUBLE_EQ(taxes["BaseEvento"].AsFloat(), 256.68);
}

// At 20.000,00 the termination's 13th, 8.333,33 + 3.333,33 = 11.666,66, passes the ceiling: INSS 951,63, on the
// contribution salary of 8.157,41, and tax of 27,5 % x 10.715,03 - 908,73 = 2.037,90. Raised to 22.000,00 it is
// 9.166,67 + 3.666,67 = 12.833,34, which adds no INSS; the whole base 11.881,71 pays 2.358,74, less the 2.037,90
// withheld: 320,84, on the 1.166,68 that it adds. Taken from the INSS line, the 13th would stop at the ceiling.
TEST_F(AgreementOf3000, Its13thAboveTheCeilingIsTaxedOnTheWhole) {
  database_.ExecuteScript("update FuncSalario set ValorSal = 20000");
  Terminate(1, 2);
  Supplement();
  EXPECT_EQ(Stored("RescisaoEvento", "Complementar = 1 and CodigoEvento in (904, 914)"),
            (std::map<int, std::string>{{904, "951,63/14"}, {914, "2.037,90/27,5"}}));
  EXPECT_EQ(Stored("RescisaoEvento", "Complementar = 2 and CodigoEvento in (904, 914)"),
            (std::map<int, std::string>{{914, "320,84/27,5"}}));
  EXPECT_DOUBLE_EQ(PegarValorCampo("RescisaoEvento", "BaseEvento", "Complementar = 2 and CodigoEvento = 914").AsFloat(),
                   1166.68);
}

// At 8.000,00 with an order of 20 % of the pay, the termination's 13th, 3.333,33 + 1.333,33 = 4.666,66, bears INSS
// of 462,93 and alimony of 933,33: tax on 3.270,40 at 15 % - 394,16 = 96,40. Raised to 8.800,00 the items gain:
// balance 266,66, notice 1.040,00, 13th 333,34 + 133,34, vacations due 800,00 + 266,66, in proportion 333,34 + 111,11;
// and May 300,00. The order takes 20 % of all of it, 3.584,45: 716,89, of which 93,34 of the 13th's 466,68 and 302,22
// of the vacations' 1.511,11, and of the rest, 321,33, 113,33 of the 566,66 that the month's tax takes (May and the
// balance) on the month's line and 208,00 of the notice's 1.040,00 on the line of the other indemnities. The month's
// tax deducts the 113,33 (and is nothing, below the simplified discount). The 13th's raise adds INSS of 65,33, and the
// whole base, 5.133,34 - 528,26 - 1.026,67 = 3.578,41, pays 142,60: 46,20 more, on a base of 308,01. Without the
// supplement's alimony the whole would pay 60,20 more.
TEST_F(AgreementOf3000, TakesTheAlimonyOfTheRaiseAndTaxesThe13thLessIt) {
  database_.ExecuteScript(R"(
    update FuncSalario set ValorSal = 8000;
    insert into PensaoJud (CodigoEmpresa, CodigoFuncContr, CodigoBenef, NomeBenef, TipoPgto, PercValor) values
      (1, 7, 1, 'Beatriz', 1, 20), (1, 7, 2, 'Caio', 2, 250))");
  Terminate(1, 2);
  Supplement();
  EXPECT_EQ(Stored("RescisaoEvento", "Complementar = 1 and CodigoEvento in (251, 904, 914)"),
            (std::map<int, std::string>{{251, "933,33"}, {904, "462,93/14"}, {914, "96,40/15"}}));
  // A fixed amount is a month's, which the termination paid.
  EXPECT_EQ(
      Stored("RescisaoEvento", "Complementar = 2 and CodigoEvento in (250, 251, 253, 254, 904, 914)"),
      (std::map<int, std::string>{
          {250, "113,33"}, {251, "93,34"}, {253, "302,22"}, {254, "208,00"}, {904, "65,33/14"}, {914, "46,20/15"}}));
  EXPECT_DOUBLE_EQ(PegarValorCampo("RescisaoEvento", "BaseEvento", "Complementar = 2 and CodigoEvento = 914").AsFloat(),
                   308.01);
  EXPECT_EQ(ExecutarSQL("select group_concat(CodigoBenef || ':' || CodigoEstrut || ':' || ValorPensao, ' ') as Shares "
                        "from (select * from CalculoPensao where Complementar = 2 order by CodigoBenef, CodigoEstrut)")
                .Fields(0)
                .AsString(),
            "1:97.02.01:113.33 1:97.02.03:93.34 1:97.02.05:302.22 1:97.02.06:208.0");
}

// With nine dependants, 1.706,31, the termination's 13th takes off for them only the 1.615,27 that its INSS leaves
// of 1.750,00, and pays no tax. Raised to 1.925,00 - 150,48 = 1.774,52, the whole takes all of it: the supplement's
// base is 68,21, and its complementary payroll stores the 91,04 more that the dependants took (5044), so that its 13th
// less its INSS and that line, 175,00 - 15,75 - 91,04, is that base, as the income statements declare it.
TEST_F(AgreementOf3000, StoresWhatIts13thTookMoreForDependants) {
  database_.ExecuteScript(R"(
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, ReferEvento) values
      (5044, 'Dedução de Dependentes do 13º Salário', 7, 6);
    insert into DependPerIR (CodigoEmpresa, CodigoFuncContr, CodigoDepend, DataInicial)
    select 1, 7, value, '2020-01-06' from json_each('[1, 2, 3, 4, 5, 6, 7, 8, 9]'))");
  Terminate(1, 2);
  Supplement();
  EXPECT_EQ(Stored("RescisaoEvento", "Complementar = 2 and CodigoEvento in (914, 5044)"),
            (std::map<int, std::string>{{914, "0,00"}}));
  EXPECT_DOUBLE_EQ(PegarValorCampo("RescisaoEvento", "BaseEvento", "Complementar = 2 and CodigoEvento = 914").AsFloat(),
                   68.21);
  EXPECT_EQ(Stored("CalculoEvento", "CodigoEvento in (904, 914, 5044)"),
            (std::map<int, std::string>{{904, "15,75/9"}, {914, "0,00"}, {5044, "91,04/9"}}));
}

// Paid in June with the termination, the supplement is taxed alone, and the message list says so.
TEST_F(AgreementOf3000, PaidInTheTerminationsMonthItSaysThatItsTaxStandsAlone) {
  Terminate(1, 2);
  Supplement("2025-06-27");
  EXPECT_FALSE(calculation_.Avisos().IsEmpty());
  EXPECT_EQ(Stored("RescisaoEvento", "Complementar = 2 and CodigoEvento = 5020"),
            (std::map<int, std::string>{{5020, "1.472,41"}}));
}

// At 8.000,00 May's INSS base of 8.800,00 passes the ceiling of 8.157,41: 951,63 less 929,60.
TEST_F(AgreementOf3000, TheINSSOfAMonthStopsAtTheCeiling) {
  database_.ExecuteScript(
      "update FuncSalario set ValorSal = 8000; update CalculoEvento set ValorEvento = 8000 where CodigoEvento = 1; "
      "update CalculoEvento set ValorEvento = 929.60, BaseEvento = 8000 where CodigoEvento = 900");
  Terminate(1, 2);
  Supplement();
  EXPECT_EQ(Differences(), (std::map<std::string, std::map<int, std::string>>{
                               {"05/2025", {{1, "800,00"}, {900, "22,03/14"}, {920, "64,00/8"}}}}));
}

// May's payroll also paid 20 days of vacation: 2.000,00, an average of values of 100,00 and the third of both, 700,00.
// The raise adds 200,00 to the days and a third of that, 66,67, but nothing to the average. INSS on 5.800,00 was
// 621,60; on 6.366,67 it is 113,85 + 114,83 + 167,63 + 14 % x 2.175,84 = 700,93. FGTS 8 % x 566,67.
TEST_F(AgreementOf3000, TheVacationOfAMonthGainsOnItsDaysAndTheirThird) {
  database_.ExecuteScript(R"(
    update Evento set IncideINSS = 1, IncideIRRF = 1, IncideFGTS = 1 where CodigoEvento in (70, 72, 73);
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento)
    select 1, CodigoPerCalculo, 7, Event, Value from PeriodoCalculo,
      (select 70 as Event, 2000 as Value union all select 72, 700 union all select 73, 100)
    where Compet = '2025-05-01';
    update CalculoEvento set ValorEvento = 621.60, BaseEvento = 5800 where CodigoEvento = 900
      and CodigoPerCalculo = (select CodigoPerCalculo from PeriodoCalculo where Compet = '2025-05-01'))");
  Terminate(1, 2);
  Supplement();
  EXPECT_EQ(Differences(),
            (std::map<std::string, std::map<int, std::string>>{
                {"05/2025", {{1, "300,00"}, {70, "200,00"}, {72, "66,67"}, {900, "79,33/14"}, {920, "45,33/8"}}}}));
}

// Ten hours of overtime at 50 % a month from June 2024 to May 2025. The termination valued them at 3.000,00 / 220 x
// 1,5 = 20,45 an hour (204,55 a month); its supplement, at the raised 3.300,00 / 220 x 1,5 = 22,50 (225,00), and its
// notice average is 225,00 / 30 x 39 = 292,50 less the 265,92 stored. The averages query answers each at its own rate.
TEST_F(AgreementOf3000, ItsAveragesOfHoursAreValuedAtTheRaisedRate) {
  database_.ExecuteScript(R"(
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto)
    select 1, 990 + value, 1, date('2024-06-01', '+' || value || ' months'), date('2024-06-01', '+' || value ||
           ' months'), date('2024-06-01', '+' || (value + 1) || ' months', '-1 day'), null
    from (select 0 as value union all select 1 union all select 2 union all select 3 union all select 4
          union all select 5 union all select 6);
    insert or ignore into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
    select 1, CodigoPerCalculo, 7 from PeriodoCalculo where Compet between '2024-06-01' and '2025-05-01';
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ReferEvento,
                               ValorEvento)
    select 1, CodigoPerCalculo, 7, 30, 600, 204.55 from PeriodoCalculo
    where Compet between '2024-06-01' and '2025-05-01')");
  Terminate(1, 2);
  Supplement();
  EXPECT_EQ(Stored("RescisaoEvento", "Complementar = 2 and CodigoEvento = 88"),
            (std::map<int, std::string>{{88, "26,58/39"}}));
  const struct {
    int complementary;
    double hour, average;
  } cases[] = {{1, 20.45, 204.55}, {2, 22.50, 225.00}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.complementary);
    TpyxOConsultaMedia query;
    query.TipoCalculo = c.complementary == 1 ? 60 : 61;
    query.Complementar = c.complementary;
    query.DataFinal = EncodeDate(2025, 6, 10);
    query.Empresas = "1";
    query.Funcionarios = "7";
    query.Executar();
    const TResultadosMedia results = query.TakeResultados();
    ASSERT_TRUE(results->contains(88));
    const TnMediaCalculo& option = *results->at(88)->front();
    EXPECT_EQ(option.EventoOrigem, 30);
    EXPECT_DOUBLE_EQ(option.ValorHora, c.hour);
    EXPECT_DOUBLE_EQ(option.ValorEventoMedia, c.average);
  }
}

TEST_F(AgreementOf3000, WhatItCannotCalculateIsNamedAndNothingIsStored) {
  const struct {
    const char* change;
    const char* error;
  } cases[] = {
      {"update SindDissidio set DataBase = '2025-07-01'",
       "a data-base do dissídio, 01/07/2025, é posterior à rescisão, 10/06/2025."},
      {"update SindDissidio set CodigoSind = 2", "o dissídio 1 é do sindicato 2, e o empregado é do sindicato 1."},
      {"delete from SindDissidioEmpresa", "a empresa não aplicou o dissídio 1 (SindDissidioEmpresa)."},
      {"update SindDissidio set PercReajuste = 0", "falta a data-base ou o percentual de reajuste do dissídio 1."},
      {"delete from RescisaoEvento", "a rescisão não foi calculada antes do seu complemento."},
  };
  Terminate(1, 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    const TSimulationTransaction undo;
    database_.ExecuteScript(c.change);
    try {
      Supplement();
      ADD_FAILURE() << "calculated";
    } catch (const Exception& error) {
      EXPECT_EQ(std::string(error.what()),
                std::string("Não foi possível calcular o empregado 7 - Empregado 7, da empresa 1: ") + c.error);
    }
    EXPECT_TRUE(Stored("RescisaoEvento", "Complementar = 2").empty());
    EXPECT_EQ(PegarQtdRegistro("PeriodoCalculo", "CodigoTipoCalc in (5, 7, 9)"), 0);
  }
}

// A termination's averages start 12 months back, or at the hire.
TEST(TerminationAverages, StartTwelveMonthsBackOrAtTheHire) {
  bool since_hire = true;
  EXPECT_EQ(CalcularDataInicialRescisao(1, 7, EncodeDate(2025, 6, 10), EncodeDate(2022, 3, 1), since_hire),
            EncodeDate(2024, 6, 1));
  EXPECT_FALSE(since_hire);
  EXPECT_EQ(CalcularDataInicialRescisao(1, 7, EncodeDate(2025, 6, 30), EncodeDate(2022, 3, 1), since_hire),
            EncodeDate(2024, 7, 1));  // June is whole, and the window ends with it
  EXPECT_EQ(CalcularDataInicialRescisao(1, 7, EncodeDate(2025, 6, 10), EncodeDate(2025, 3, 1), since_hire),
            EncodeDate(2025, 3, 1));
  EXPECT_TRUE(since_hire);
}

// Notice days: 30 and 3 a full year, at most 90; the union's table (or that of union 9999) gives more, never less.
TEST(NoticeDays, LegalDefaultAndUnionTables) {
  const standalone::Connection database = tests::FixtureDatabase();
  standalone::payroll::Contract contract{.union_code = 1};
  EXPECT_EQ(standalone::payroll::NoticeDays(contract, 9), 57);
  EXPECT_EQ(standalone::payroll::NoticeDays(contract, 20), 90);
  EXPECT_EQ(standalone::payroll::NoticeDays(contract, 25), 90);
  ExecutarSQLDireto("insert into SindAviso (CodigoSind, TipoAviso, AnosTrab, Dias) values (9999, 1, 0, 33)");
  EXPECT_EQ(standalone::payroll::NoticeDays(contract, 0), 33);
  EXPECT_EQ(standalone::payroll::NoticeDays(contract, 25), 90);  // the law's 90 over the union's 33
  ExecutarSQLDireto(
      "insert into SindAviso (CodigoSind, TipoAviso, AnosTrab, Dias) values (1, 1, 0, 45), (1, 1, 5, 60), "
      "(1, 1, 10, 60), (1, 2, 0, 100)");
  EXPECT_EQ(standalone::payroll::NoticeDays(contract, 4), 45);   // the law's 42
  EXPECT_EQ(standalone::payroll::NoticeDays(contract, 7), 60);   // the law's 51
  EXPECT_EQ(standalone::payroll::NoticeDays(contract, 12), 66);  // the union's 60 is below the law's 30 + 36
}

// --- Vacations

class Vacation : public Calculation {
 protected:
  void Receipt(const std::string& accrual_start, const std::string& first, const std::string& last, int days,
               int allowance, const std::string& allowance_day, const std::string& payment) {
    database_.ExecuteScript(Format(
        "insert or ignore into PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal) values "
        "(1, 7, '%s', date('%s', '+1 year', '-1 day')); "
        "insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, DataFinalFerias, "
        "DiasFerias, DiasAbono, DataAbono, DataPgto) values (1, 7, '%s', '%s', '%s', %d, %d, nullif('%s', ''), '%s')",
        accrual_start.c_str(), accrual_start.c_str(), accrual_start.c_str(), first.c_str(), last.c_str(), days,
        allowance, allowance_day.c_str(), payment.c_str()));
  }
};

// The worked vacation: 5.500,00 for 220 hours (25,00 an hour), 18 overtime hours at 50 % in each month of the
// accrual year 01/03/2025 to 28/02/2026; 10 days sold, rest 04/08 to 23/08/2026, paid 31/07/2026.
TEST_F(Vacation, WithCashAllowanceAndAnAverageOfHours) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal) values (7, 5500);
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
    select 1, CodigoPerCalculo, 7 from PeriodoCalculo where CodigoEmpresa = 1 and CodigoPerCalculo >= 1000;
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento,
                               ReferEvento)
    select 1, CodigoPerCalculo, 7, 30, 675, 1080 from PeriodoCalculo
    where CodigoEmpresa = 1 and Compet between '2025-03-01' and '2026-02-01')");
  Receipt("2025-03-01", "2026-08-04", "2026-09-02", 20, 10, "2026-08-24", "2026-07-31");
  Run(kCalculoFerias);
  // Average: 216 h / 12 = 18 h x 37,50 = 675,00 a month. IRRF: 5.488,89 - 607,20 (more than 569,96) = 4.881,69,
  // 27,5 % - 908,73 = 433,73, less 978,62 - 0,133145 x 5.488,89 = 247,80.
  EXPECT_EQ(Stored("FeriasEvento"), (std::map<int, std::string>{
                                        {70, "3.666,67/20"},  // 5.500,00 / 30 x 20
                                        {71, "450,00/720"},   // 675,00 / 30 x 20: 12 hours
                                        {72, "1.372,22"},     // 4.116,67 / 3
                                        {76, "1.833,33/10"},
                                        {77, "225,00/360"},
                                        {79, "686,11"},            // 2.058,33 / 3
                                        {902, "569,96/14"},        // 121,575 + 115,3656 + 174,1716 + 158,8468
                                        {912, "185,93/27,5"},      // 433,73 - 247,80
                                        {5002, "5.500,00/13200"},  // the month's salary, for 220 hours
                                        {5020, "7.477,44"},
                                        {5021, "8.233,33"},
                                        {5022, "0,00"},
                                        {5023, "755,89"},
                                    }));
  // The averages query shows the same average, under its event and under the contract's key.
  TpyxOConsultaMedia query;
  query.TipoCalculo = 50;
  query.DataInicial = EncodeDate(2026, 8, 4);
  query.Empresas = "1";
  query.Funcionarios = "7";
  query.Executar();
  const TResultadosMedia results = query.TakeResultados();
  TKeyMediaComparer key;
  key.SetCodigoEmpresa(1);
  key.SetCodigoFuncContr(7);
  key.SetCodigoEvento(71);
  ASSERT_TRUE(results->contains(71));
  EXPECT_EQ(results->at(71), results->at(key.GetHashCode(key.RetornaRecordChave())));
  const TnMediaCalculo& option = *results->at(71)->front();
  EXPECT_EQ(option.EventoOrigem, 30);
  EXPECT_EQ(option.Divisor, 12);
  EXPECT_EQ(option.Competencias.size(), 12u);
  EXPECT_DOUBLE_EQ(option.ValorEventoMedia, 675);
  EXPECT_DOUBLE_EQ(option.ValorHora, 37.5);
  EXPECT_EQ(option.Competencias.front()->TextoOriginal("False", true), "18:00");
  EXPECT_EQ(option.GetTipoMediaHoraExtFMT(), "Horas");
}

TEST_F(Vacation, ADependantLowersTheIncomeTax) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal) values (7, 5500);
    insert into DependPerIR (CodigoEmpresa, CodigoFuncContr, CodigoDepend, DataInicial) values (1, 7, 1, '2020-01-06');
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
    select 1, CodigoPerCalculo, 7 from PeriodoCalculo where CodigoEmpresa = 1 and CodigoPerCalculo >= 1000;
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento,
                               ReferEvento)
    select 1, CodigoPerCalculo, 7, 30, 675, 1080 from PeriodoCalculo
    where CodigoEmpresa = 1 and Compet between '2025-03-01' and '2026-02-01')");
  Receipt("2025-03-01", "2026-08-04", "2026-09-02", 20, 10, "2026-08-24", "2026-07-31");
  Run(kCalculoFerias);
  // 5.488,89 - (569,96 + 189,59) = 4.729,34: 27,5 % - 908,73 = 391,84, less 247,80.
  EXPECT_EQ(Stored("FeriasEvento", "CodigoEvento = 912"), (std::map<int, std::string>{{912, "144,04/27,5"}}));
}

// 5.500,00 for 220 hours (25,00 an hour). Night work of 30 hours in six months of the accrual year 01/03/2025 to
// 28/02/2026, paid as its 20 % only; commissions of 1.200,00 in eight of the 12 months before the rest. Thirty days in
// August 2026, paid 30/07/2026.
TEST_F(Vacation, AveragesOfNightHoursAndOfCommissionsCountTheMonthsWithout) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal) values (7, 5500);
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento, ValorCalculo,
                        IncideMedia) values (34, 'Adicional Noturno', 1, '01.01.05.01', 0, 1, 20, 1);
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
    select 1, CodigoPerCalculo, 7 from PeriodoCalculo where CodigoEmpresa = 1 and CodigoPerCalculo >= 1000;
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento,
                               ReferEvento)
    select 1, CodigoPerCalculo, 7, 34, 150, 1800 from PeriodoCalculo
    where Compet in ('2025-03-01', '2025-05-01', '2025-07-01', '2025-09-01', '2025-11-01', '2026-01-01')
    union all
    select 1, CodigoPerCalculo, 7, 50, 1200, 0 from PeriodoCalculo
    where Compet between '2025-08-01' and '2026-07-01'
      and Compet not in ('2025-10-01', '2025-12-01', '2026-02-01', '2026-04-01'))");
  Receipt("2025-03-01", "2026-08-01", "2026-08-30", 30, 0, "", "2026-07-30");
  Run(kCalculoFerias);
  // Night work: 180 hours / 12 = 15 hours a month x 25,00 x 20 % = 75,00. Commissions: 9.600,00 / 12 = 800,00.
  // INSS on 8.500,00 stops at the ceiling. IRRF: 8.500,00 - 988,09 = 7.511,91 at 27,5 % - 908,73; no reduction above
  // 7.350,00.
  EXPECT_EQ(Stored("FeriasEvento"), (std::map<int, std::string>{
                                        {70, "5.500,00/30"},
                                        {71, "75,00/900"},  // 15 hours
                                        {73, "800,00"},
                                        {72, "2.125,00"},  // 6.375,00 / 3
                                        {902, "988,09/14"},
                                        {912, "1.157,05/27,5"},
                                        {5002, "5.500,00/13200"},
                                        {5020, "6.354,86"},
                                        {5021, "8.500,00"},
                                        {5022, "0,00"},
                                        {5023, "2.145,14"},
                                    }));
  // Its base is the contribution salary, as the monthly payroll's INSS line stores it: 8.500,00 up to the ceiling.
  EXPECT_DOUBLE_EQ(PegarValorCampo("FeriasEvento", "BaseEvento", "CodigoEvento = 902").AsFloat(), 8475.55);
}

// Hired on 01/03/2020; the company's monthly payrolls are those of March 2024 and from January 2025 on: the months
// without one are none of the averages'. 5.500,00 for 220 hours; overtime of 12 hours at 50 % in January and February
// 2025, commissions of 700,00 in each of January to July 2025. Thirty days from 01/08/2025 of the accrual year
// 01/03/2024 to 28/02/2025, paid 30/07/2025.
TEST_F(Vacation, MonthsBeforeTheFirstPayrollAreNoMonthsOfItsAverages) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal, DataAdm) values (7, 5500, '2020-03-01');
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
    select 1, CodigoPerCalculo, 7 from PeriodoCalculo where CodigoEmpresa = 1 and CodigoPerCalculo >= 1000;
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento,
                               ReferEvento)
    select 1, CodigoPerCalculo, 7, 30, 450, 720 from PeriodoCalculo where Compet between '2025-01-01' and '2025-02-01'
    union all
    select 1, CodigoPerCalculo, 7, 50, 700, 0 from PeriodoCalculo where Compet between '2025-01-01' and '2025-07-01')");
  Receipt("2024-03-01", "2025-08-01", "2025-08-30", 30, 0, "", "2025-07-30");
  Run(kCalculoFerias);
  // Hours: 24 h / 3 months (March 2024 paid none) = 8 h x 37,50 = 300,00, not 24 h / 12 = 75,00. Commissions of the
  // 12 months before August 2025: 4.900,00 / 7 = 700,00, not / 12 = 408,33.
  EXPECT_EQ(Stored("FeriasEvento", "CodigoEvento in (71, 73)"),
            (std::map<int, std::string>{{71, "300,00/480"}, {73, "700,00"}}));
  // The query shows every month of the windows and divides by those with a payroll.
  TpyxOConsultaMedia query;
  query.TipoCalculo = 50;
  query.DataInicial = EncodeDate(2025, 8, 1);
  query.Empresas = "1";
  query.Funcionarios = "7";
  query.Executar();
  const TResultadosMedia results = query.TakeResultados();
  for (const auto& [event, divisor] : {std::pair{71, 3}, std::pair{73, 7}}) {
    ASSERT_TRUE(results->contains(event)) << event;
    const TnMediaCalculo& option = *results->at(event)->front();
    EXPECT_EQ(option.Divisor, divisor) << event;
    EXPECT_EQ(option.Competencias.size(), 12u) << event;
    int used = 0;
    for (const auto& month : option.Competencias) used += month->Utilizada ? 1 : 0;
    EXPECT_EQ(used, divisor) << event;
  }
}

// An accrual year from 06/01/2025 to 05/01/2026 touches 13 months; January 2026, with 5 of its days, is no month of
// it. Overtime of 12 hours in each month of 2025 averages 12 hours x 37,50 (5.500,00 for 220 hours, at 50 %).
TEST_F(Vacation, AMonthWithFewDaysOfTheAccrualYearIsNoMonthOfItsAverage) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal) values (7, 5500);
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
    select 1, CodigoPerCalculo, 7 from PeriodoCalculo where CodigoEmpresa = 1 and CodigoPerCalculo >= 1000;
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento,
                               ReferEvento)
    select 1, CodigoPerCalculo, 7, 30, 450, 720 from PeriodoCalculo where Compet between '2025-01-01' and '2025-12-01')");
  Receipt("2025-01-06", "2026-07-01", "2026-07-30", 30, 0, "", "2026-06-29");
  Run(kCalculoFerias);
  EXPECT_EQ(Stored("FeriasEvento", "CodigoEvento = 71"), (std::map<int, std::string>{{71, "450,00/720"}}));
}

// 3.000,00 a month; accrual year 01/03/2023 to 29/02/2024, so the concession ends on 28/02/2025. Twenty days from
// 19/02/2025: ten in February, ten in March after the concession, paid in double. Paid 17/02/2025, under the tables
// of February 2024.
TEST_F(Vacation, DaysAfterTheConcessionAreDoubledAndEachMonthHasItsOwnInss) {
  database_.ExecuteScript("insert into Hire (CodigoFuncContr, ValorSal, DataAdm) values (7, 3000, '2022-03-01')");
  Receipt("2023-03-01", "2025-02-19", "2025-03-10", 20, 0, "", "2025-02-17");
  Run(kCalculoFerias);
  // IRRF: 2.000,00 + 666,67 + 1.000,00 + 333,33 = 4.000,00 - 564,80 (more than 200,00) = 3.435,20 at 15 % - 381,44.
  EXPECT_EQ(Stored("FeriasEvento"), (std::map<int, std::string>{
                                        {70, "2.000,00/20"},  // 1.000,00 in each month
                                        {72, "666,67"},       // 2.000,00 / 3: 333,33 in February, 333,34 in March
                                        {74, "1.000,00/10"},  // the ten days after the concession, again
                                        {75, "333,33"},
                                        {902, "200,00/7,5"},  // 7,5 % of 1.333,33 in February, and of 1.333,34 in March
                                        {912, "133,84/15"},
                                        {5002, "3.000,00/13200"},
                                        {5020, "3.666,16"},
                                        {5021, "4.000,00"},
                                        {5022, "0,00"},
                                        {5023, "333,84"},
                                    }));
}

// A third paid apart (PagaUmTerco 0): the vacation's receipt pays the days of rest without it, with their INSS and
// income tax alone, and the third's own receipt (sequence 2) pays it with what it adds to the INSS of the month of
// rest, never beyond the ceiling, and with the income tax of the month it is paid in: its own calculation, or, paid in
// the vacation's month, the tax of both less what the vacation withheld. 2025 tables; the accrual year of 01/03/2024,
// rest in August 2025, the vacation paid on 31/07/2025.
struct ThirdApartCase {
  const char* name;
  int salary;
  const char* first_day;
  const char* last_day;
  int days;
  const char* third_paid;
  std::map<int, std::string> vacation;
  std::map<int, std::string> third;
};

void PrintTo(const ThirdApartCase& shape, std::ostream* out) { *out << shape.name; }

class ThirdApart : public Vacation, public testing::WithParamInterface<ThirdApartCase> {};

TEST_P(ThirdApart, TheVacationPaysTheRestAndTheThirdsReceiptWhatTheThirdAdds) {
  const ThirdApartCase& shape = GetParam();
  database_.ExecuteScript(
      Format("insert into Hire (CodigoFuncContr, ValorSal, DataAdm) values (7, %d, '2022-03-01')", shape.salary));
  Receipt("2024-03-01", shape.first_day, shape.last_day, shape.days, 0, "", "2025-07-31");
  database_.ExecuteScript(Format(
      "update ReciboFerias set PagaUmTerco = 0; "
      "insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias, "
      "DataFinalFerias, DiasFerias, PagaUmTerco, DataPgto) select CodigoEmpresa, CodigoFuncContr, DataInicial, "
      "DataInicialFerias, 2, DataFinalFerias, DiasFerias, 1, '%s' from ReciboFerias",
      shape.third_paid));
  Run(kCalculoFerias);
  calculation_.SetSeqReciboFerias(2);
  Run(kCalculoFerias);
  const std::string shown = "CodigoEvento not in (5002, 5021, 5022, 5023) and SeqReciboFerias = ";
  EXPECT_EQ(Stored("FeriasEvento", shown + "1"), shape.vacation);
  EXPECT_EQ(Stored("FeriasEvento", shown + "2"), shape.third);
}

// 6.000,00 for 20 days from 04/08: 4.000,00 and its third 1.333,33. INSS on 4.000,00: 113,85 + 9 % x 1.275,88 + 12 %
// x 1.206,12 = 373,4136; on 5.333,33, with the third: 113,85 + 114,8292 + 12 % x 1.396,95 + 14 % x 1.142,50 = 556,2632,
// so 182,85 more. Income tax of the vacation: 4.000,00 - 607,20 (more than 373,41) = 3.392,80 at 15 % - 394,16 =
// 114,76. Of the third alone, 1.333,33 - 607,20 is under the first bracket; with the vacation's, 5.333,33 - 607,20
// (more than 556,26) = 4.726,13 at 27,5 % - 908,73 = 390,96, less 114,76. 12.000,00 for 30 days from 01/08 is at the
// ceiling, 951,63, with its third of 4.000,00 or without: the third adds no INSS line, and its own tax is 4.000,00 -
// 607,20 at 15 % - 394,16; that of the vacation 12.000,00 - 951,63 = 11.048,37 at 27,5 % - 908,73.
INSTANTIATE_TEST_SUITE_P(
    Vacation, ThirdApart,
    testing::Values(ThirdApartCase{"ThirdPaidTheNextMonth",
                                   6000,
                                   "2025-08-04",
                                   "2025-08-23",
                                   20,
                                   "2025-08-29",
                                   {{70, "4.000,00/20"}, {902, "373,41/12"}, {912, "114,76/15"}, {5020, "3.511,83"}},
                                   {{72, "1.333,33"}, {902, "182,85/14"}, {912, "0,00"}, {5020, "1.150,48"}}},
                    ThirdApartCase{"ThirdPaidInTheVacationsMonth",
                                   6000,
                                   "2025-08-04",
                                   "2025-08-23",
                                   20,
                                   "2025-07-31",
                                   {{70, "4.000,00/20"}, {902, "373,41/12"}, {912, "114,76/15"}, {5020, "3.511,83"}},
                                   {{72, "1.333,33"}, {902, "182,85/14"}, {912, "276,20/27,5"}, {5020, "874,28"}}},
                    ThirdApartCase{
                        "AtTheCeiling",
                        12000,
                        "2025-08-01",
                        "2025-08-30",
                        30,
                        "2025-09-30",
                        {{70, "12.000,00/30"}, {902, "951,63/14"}, {912, "2.129,57/27,5"}, {5020, "8.918,80"}},
                        {{72, "4.000,00"}, {912, "114,76/15"}, {5020, "3.885,24"}}}),
    [](const testing::TestParamInfo<ThirdApartCase>& info) { return std::string(info.param.name); });

// 20,00 an hour on a schedule of 220 hours: 4.400,00 a month. Thirty days in July 2026, paid 29/06/2026.
TEST_F(Vacation, AnHourlyContractIsPaidItsMonthOfHours) {
  database_.ExecuteScript("insert into Hire (CodigoFuncContr, ValorSal, TipoSalario) values (7, 20, 5)");
  Receipt("2025-01-06", "2026-07-01", "2026-07-30", 30, 0, "", "2026-06-29");
  Run(kCalculoFerias);
  // INSS on 5.866,67: 121,575 + 115,3656 + 174,1716 + 14 % x 1.512,40 = 211,736. IRRF: 5.866,67 - 622,85 = 5.243,82,
  // 27,5 % - 908,73 = 533,32, less 978,62 - 0,133145 x 5.866,67 = 197,50.
  EXPECT_EQ(Stored("FeriasEvento"), (std::map<int, std::string>{
                                        {70, "4.400,00/30"},
                                        {72, "1.466,67"},
                                        {902, "622,85/14"},
                                        {912, "335,82/27,5"},
                                        {5002, "4.400,00/13200"},  // 220 hours at 20,00
                                        {5020, "4.908,00"},
                                        {5021, "5.866,67"},
                                        {5022, "0,00"},
                                        {5023, "958,67"},
                                    }));
}

// Calculated again once its third was paid apart and its pay split in instalments, receipts that repeat its 30 days,
// the vacation still fits its year; another vacation of the year takes its own days from it.
TEST_F(Vacation, OnlyTheFirstReceiptOfAVacationTakesItsDays) {
  database_.ExecuteScript("insert into Hire (CodigoFuncContr, ValorSal, TipoSalario) values (7, 20, 5)");
  Receipt("2025-01-06", "2026-07-01", "2026-07-30", 30, 0, "", "2026-06-29");
  database_.ExecuteScript(
      "insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias, "
      "DataFinalFerias, DiasFerias, DataPgto) select CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, "
      "Seq.value, DataFinalFerias, DiasFerias, DataPgto from ReciboFerias, json_each('[2, 3]') as Seq");
  Run(kCalculoFerias);
  EXPECT_EQ(Stored("FeriasEvento", "CodigoEvento = 70"), (std::map<int, std::string>{{70, "4.400,00/30"}}));
  Receipt("2025-01-06", "2026-03-02", "2026-03-06", 5, 0, "", "2026-02-26");
  EXPECT_THROW(Run(kCalculoFerias), Exception);
}

// The same vacation carries the health plan of its month, 350,00 for the holder and 120,00 for a dependant: one
// deduction of 470,00, which lowers no tax base (INSS 622,85 and IRRF 335,82 as above): 5.866,67 - 1.428,67.
TEST_F(Vacation, TheHealthPlanHandedToTheReceiptIsDeductedOutsideItsTaxes) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal, TipoSalario) values (7, 20, 5);
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento)
    values (242, 'Plano de Saúde sobre Férias', 3, '97.09.05', 0, 3);
    insert into CalculoFuncPlanoSaude (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoOutEmp, CodigoDepend,
                                       Valor, DataInicial, DataInicialFerias, SeqReciboFerias) values
      (1, 7, null, 1, null, 350, '2025-01-06', '2026-07-01', 1), (1, 7, null, 1, 1, 120, '2025-01-06', '2026-07-01', 1),
      (1, 7, 1018, 1, null, 350, null, null, null))");
  Receipt("2025-01-06", "2026-07-01", "2026-07-30", 30, 0, "", "2026-06-29");
  Run(kCalculoFerias);
  EXPECT_EQ(Stored("FeriasEvento", "CodigoEvento in (242, 902, 912, 5020, 5023)"),
            (std::map<int, std::string>{
                {242, "470,00"}, {902, "622,85/14"}, {912, "335,82/27,5"}, {5020, "4.438,00"}, {5023, "1.428,67"}}));
}

// The same vacation with commissions of 300,00 typed for its receipt, which bear INSS and income tax with it.
TEST_F(Vacation, LinesTypedForTheReceiptJoinItsTaxes) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal, TipoSalario) values (7, 20, 5);
    update Evento set IncideINSS = 1, IncideIRRF = 1 where CodigoEvento = 50)");
  Receipt("2025-01-06", "2026-07-01", "2026-07-30", 30, 0, "", "2026-06-29");
  database_.ExecuteScript(
      "insert into FeriasMovim (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, CodigoEvento, "
      "ValorEvento) values (1, 7, '2025-01-06', '2026-07-01', 50, 300)");
  Run(kCalculoFerias);
  // INSS on 6.166,67: 121,575 + 115,3656 + 174,1716 + 14 % x 1.812,40 = 253,736. IRRF: 6.166,67 - 664,85 = 5.501,82,
  // 27,5 % - 908,73 = 604,27, less 978,62 - 0,133145 x 6.166,67 = 157,56.
  EXPECT_EQ(Stored("FeriasEvento", "CodigoEvento in (50, 902, 912, 5020)"), (std::map<int, std::string>{
                                                                                {50, "300,00"},
                                                                                {902, "664,85/14"},
                                                                                {912, "446,71/27,5"},
                                                                                {5020, "5.055,11"},
                                                                            }));
}

// Court-ordered alimony of 15 % of the pay is a legal deduction of the income tax, weighed with INSS and dependants
// against the simplified discount. 3.000,00 a month, thirty days in December 2025, paid 28/11/2025 (no reduction).
TEST_F(Vacation, AlimonyIsALegalDeductionWeighedAgainstTheSimplifiedDiscount) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal, DataAdm) values (7, 3000, '2022-01-06');
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento)
    values (252, 'Pensão Judicial sobre Férias', 3, '97.02.02', 0, 3);
    insert into PensaoJud (CodigoEmpresa, CodigoFuncContr, CodigoBenef, TipoPgto, PercValor) values (1, 7, 1, 1, 15))");
  Receipt("2024-01-06", "2025-12-01", "2025-12-30", 30, 0, "", "2025-11-28");
  Run(kCalculoFerias);
  // INSS on 4.000,00: 113,85 + 114,8292 + 12 % x 1.206,12 = 373,4136. Alimony 600,00; 373,41 + 600,00 = 973,41 is more
  // than 607,20: 4.000,00 - 973,41 = 3.026,59 at 15 % - 394,16 = 59,83.
  EXPECT_EQ(Stored("FeriasEvento", "CodigoEvento in (252, 902, 912, 5020)"), (std::map<int, std::string>{
                                                                                 {252, "600,00"},
                                                                                 {902, "373,41/12"},
                                                                                 {912, "59,83/15"},
                                                                                 {5020, "2.966,76"},
                                                                             }));
}

// The days sold bear no income tax, so the tax deducts only the alimony of the days of rest. 6.000,00 a month, 20 days
// of rest in December 2025 and 10 sold, paid 28/11/2025 (no reduction): rest 4.000,00 + 1.333,33, sold 2.000,00 +
// 666,67; the order takes 15 % of all 8.000,00, 1.200,00. INSS on 5.333,33: 113,85 + 114,8292 + 167,634 + 14 % x
// 1.142,50 = 556,26. The tax deducts 15 % x 5.333,33 = 800,00: 5.333,33 - 1.356,26 = 3.977,07 at 22,5 % - 675,49 =
// 219,35 (with the whole 1.200,00, 3.577,07 at 15 % would pay 142,40).
TEST_F(Vacation, ItsIncomeTaxDeductsNoAlimonyOfTheDaysSold) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal, DataAdm) values (7, 6000, '2022-01-06');
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento)
    values (252, 'Pensão Judicial sobre Férias', 3, '97.02.02', 0, 3);
    insert into PensaoJud (CodigoEmpresa, CodigoFuncContr, CodigoBenef, TipoPgto, PercValor) values (1, 7, 1, 1, 15))");
  Receipt("2024-01-06", "2025-12-01", "2025-12-30", 20, 10, "2025-12-21", "2025-11-28");
  Run(kCalculoFerias);
  EXPECT_EQ(Stored("FeriasEvento", "CodigoEvento in (252, 902, 912, 5020)"), (std::map<int, std::string>{
                                                                                 {252, "1.200,00"},
                                                                                 {902, "556,26/14"},
                                                                                 {912, "219,35/22,5"},
                                                                                 {5020, "6.024,39"},
                                                                             }));
}

// Each beneficiary's share of the vacation's alimony is stored with the receipt's day of payment, for the alimony
// receipts and the beneficiaries' credits: 15 % and 10 % of 4.000,00; the fixed amount of the third order stays
// monthly. Calculated again, the receipt keeps one row of each.
TEST_F(Vacation, StoresEachBeneficiarysAlimonyWithTheReceipt) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal, DataAdm) values (7, 3000, '2022-01-06');
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento)
    values (252, 'Pensão Judicial sobre Férias', 3, '97.02.02', 0, 3);
    insert into PensaoJud (CodigoEmpresa, CodigoFuncContr, CodigoBenef, TipoPgto, PercValor) values
      (1, 7, 1, 1, 15), (1, 7, 2, 1, 10), (1, 7, 3, 2, 250))");
  Receipt("2024-01-06", "2025-12-01", "2025-12-30", 30, 0, "", "2025-11-28");
  const char* shares =
      "select group_concat(CodigoBenef || ':' || ValorPensao || ':' || CodigoEstrut || ':' || DataPgto || ':' || "
      "DataInicialFerias || ':' || SeqReciboFerias, ' ') from (select * from CalculoPensao "
      "where CodigoPerCalculo is null order by CodigoBenef)";
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    Run(kCalculoFerias);
    EXPECT_EQ(ExecutarSQL(shares).Fields(0).AsString(),
              "1:600.0:97.02.02:2025-11-28:2025-12-01:1 2:400.0:97.02.02:2025-11-28:2025-12-01:1");
  }
  EXPECT_EQ(Stored("FeriasEvento", "CodigoEvento = 252"), (std::map<int, std::string>{{252, "1.000,00"}}));
}

// The 2026 reduction is worked out on the income before the alimony. 20,00 an hour for 220 hours, thirty days in July
// 2026, paid 29/06/2026, alimony of 15 %.
TEST_F(Vacation, TheReductionIsOnTheIncomeBeforeTheAlimony) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal, TipoSalario) values (7, 20, 5);
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento)
    values (252, 'Pensão Judicial sobre Férias', 3, '97.02.02', 0, 3);
    insert into PensaoJud (CodigoEmpresa, CodigoFuncContr, CodigoBenef, TipoPgto, PercValor) values (1, 7, 1, 1, 15))");
  Receipt("2025-01-06", "2026-07-01", "2026-07-30", 30, 0, "", "2026-06-29");
  Run(kCalculoFerias);
  // 5.866,67 - (622,85 + 880,00) = 4.363,82 at 22,5 % - 675,49 = 306,37; R = 5.866,67, not 4.986,67 after the
  // alimony (which would take the whole tax): 978,62 - 0,133145 x 5.866,67 = 197,50.
  EXPECT_EQ(Stored("FeriasEvento", "CodigoEvento in (252, 902, 912, 5020)"), (std::map<int, std::string>{
                                                                                 {252, "880,00"},
                                                                                 {902, "622,85/14"},
                                                                                 {912, "108,87/22,5"},
                                                                                 {5020, "4.254,95"},
                                                                             }));
}

// A teacher of two lesson types: 10 hours a week at 40,00 and 5 at 50,00, paid 4,5 weeks and 0,75 of rest a month:
// 3.150 minutes = 2.100,00 and 1.575 minutes = 1.312,50. Thirty days in July 2026.
TEST_F(Vacation, ATeacherIsPaidByLessonType) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal, TipoSalario, FormaCalculo) values (7, 0, 3, 2);
    insert into FuncContratoProf (CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula, DataInicial, QtdeHoraDiurna)
    values (1, 7, 1, '2020-01-06', 600), (1, 7, 2, '2020-01-06', 300);
    insert into FuncSalarioProf (CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula, DataInicial, ValorAula)
    values (1, 7, 1, '2020-01-06', 40), (1, 7, 2, '2020-01-06', 50))");
  Receipt("2025-01-06", "2026-07-01", "2026-07-30", 30, 0, "", "2026-06-29");
  Run(kCalculoFerias);
  // INSS on 4.550,00: 121,575 + 115,3656 + 174,1716 + 14 % x 195,73 = 438,51. IRRF: 4.550,00 - 607,20 = 3.942,80,
  // 22,5 % - 675,49 = 211,64, all reduced since the income is under 5.000,00.
  EXPECT_EQ(Stored("FeriasEvento"), (std::map<int, std::string>{
                                        {70, "3.412,50/30"},
                                        {72, "1.137,50"},
                                        {902, "438,51/14"},
                                        {912, "0,00/22,5"},
                                        {5002, "3.412,50/13200"},
                                        {5020, "4.111,49"},
                                        {5021, "4.550,00"},
                                        {5022, "0,00"},
                                        {5023, "438,51"},
                                    }));
  // Each type's days are its own pay; every other line goes by the types' pay, 2.100,00 and 1.312,50 of 3.412,50
  // (8/13 and 5/13), rounded at both ends: the third 700,00 and 437,50; INSS 438,51 x 8/13 = 269,85 and 168,66.
  EXPECT_EQ(Stored("CalculoProf", "CodigoProfTipoAula = 1"), (std::map<int, std::string>{
                                                                 {70, "2.100,00/30"},
                                                                 {72, "700,00"},
                                                                 {902, "269,85/14"},
                                                                 {912, "0,00/22,5"},
                                                                 {5020, "2.530,15"},
                                                                 {5021, "2.800,00"},
                                                                 {5022, "0,00"},
                                                                 {5023, "269,85"},
                                                             }));
  EXPECT_EQ(Stored("CalculoProf", "CodigoProfTipoAula = 2"), (std::map<int, std::string>{
                                                                 {70, "1.312,50/30"},
                                                                 {72, "437,50"},
                                                                 {902, "168,66/14"},
                                                                 {912, "0,00/22,5"},
                                                                 {5020, "1.581,34"},
                                                                 {5021, "1.750,00"},
                                                                 {5022, "0,00"},
                                                                 {5023, "168,66"},
                                                             }));
}

// The same lessons with a fixed salary of 1.000,00 beside them: the fixed part of the days' pay goes to the types as
// the other lines do, 615,38 and 384,62, so that each type's parts still add up to the receipt's lines and totals.
TEST_F(Vacation, ATeachersFixedSalaryIsSplitByTheLessonsPay) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal, TipoSalario, FormaCalculo) values (7, 1000, 1, 3);
    insert into FuncContratoProf (CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula, DataInicial, QtdeHoraDiurna)
    values (1, 7, 1, '2020-01-06', 600), (1, 7, 2, '2020-01-06', 300);
    insert into FuncSalarioProf (CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula, DataInicial, ValorAula)
    values (1, 7, 1, '2020-01-06', 40), (1, 7, 2, '2020-01-06', 50))");
  Receipt("2025-01-06", "2026-07-01", "2026-07-30", 30, 0, "", "2026-06-29");
  Run(kCalculoFerias);
  // 4.412,50 and its third 1.470,83 (905,13 and 565,70). INSS on 5.883,33: 121,575 + 115,3656 + 174,1716 + 14 % x
  // 1.529,06 = 625,18, which gives 384,73 and 240,45.
  EXPECT_EQ(Stored("FeriasEvento", "CodigoEvento in (70, 72, 902)"),
            (std::map<int, std::string>{{70, "4.412,50/30"}, {72, "1.470,83"}, {902, "625,18/14"}}));
  EXPECT_EQ(Stored("CalculoProf", "CodigoProfTipoAula = 1 and CodigoEvento in (70, 72, 902)"),
            (std::map<int, std::string>{{70, "2.715,38/30"}, {72, "905,13"}, {902, "384,73/14"}}));
  EXPECT_EQ(Stored("CalculoProf", "CodigoProfTipoAula = 2 and CodigoEvento in (70, 72, 902)"),
            (std::map<int, std::string>{{70, "1.697,12/30"}, {72, "565,70"}, {902, "240,45/14"}}));
  const TDataSet apart = ExecutarSQL(
      "select F.CodigoEvento from FeriasEvento F left join (select CodigoEvento, round(sum(ValorEvento), 2) as Parts "
      "from CalculoProf group by CodigoEvento) P using (CodigoEvento) "
      "where F.CodigoEvento <> 5002 and (P.Parts is null or abs(P.Parts - F.ValorEvento) > 0.001)");
  EXPECT_TRUE(apart.IsEmpty()) << "event " << apart["CodigoEvento"].AsString() << " is not the sum of its parts";
}

// Whatever the lesson types, each event's parts and each total's add up to the receipt's to the cent: one type takes
// the whole receipt; three types of awkward pay share lines that round unevenly, a typed deduction and a line typed
// below zero.
struct LessonShape {
  const char* lessons;  // (type, minutes a week, rate)
  int types;
};

class TeacherVacation : public Vacation, public testing::WithParamInterface<LessonShape> {};

TEST_P(TeacherVacation, ItsLessonTypesAddUpToTheReceipt) {
  database_.ExecuteScript(std::string(R"(
    insert into Hire (CodigoFuncContr, ValorSal, TipoSalario, FormaCalculo) values (7, 0, 3, 2);
    create temp table Lesson (Type, Minutes, Rate);
    insert into Lesson values )") +
                          GetParam().lessons + R"(;
    insert into FuncContratoProf (CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula, DataInicial, QtdeHoraDiurna)
    select 1, 7, Type, '2020-01-06', Minutes from Lesson;
    insert into FuncSalarioProf (CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula, DataInicial, ValorAula)
    select 1, 7, Type, '2020-01-06', Rate from Lesson)");
  Receipt("2025-01-06", "2026-07-01", "2026-07-30", 30, 0, "", "2026-06-29");
  database_.ExecuteScript(
      "insert into FeriasMovim (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, CodigoEvento, "
      "ValorEvento) values (1, 7, '2025-01-06', '2026-07-01', 50, -100.01), "
      "(1, 7, '2025-01-06', '2026-07-01', 210, 33.33)");
  Run(kCalculoFerias);
  EXPECT_EQ(ExecutarSQL("select count(distinct CodigoProfTipoAula) as Types from CalculoProf")["Types"].AsInteger(),
            GetParam().types);
  const TDataSet apart = ExecutarSQL(
      "select F.CodigoEvento, F.ValorEvento, P.Parts from FeriasEvento F left join (select CodigoEvento, "
      "round(sum(ValorEvento), 2) as Parts from CalculoProf group by CodigoEvento) P using (CodigoEvento) "
      "where F.CodigoEvento <> 5002 and (P.Parts is null or abs(P.Parts - F.ValorEvento) > 0.001)");
  EXPECT_TRUE(apart.IsEmpty()) << "event " << apart["CodigoEvento"].AsString() << ": "
                               << apart["ValorEvento"].AsString() << ", parts " << apart["Parts"].AsString();
  EXPECT_TRUE(ExecutarSQL("select 1 from CalculoProf where CodigoEvento not in (select CodigoEvento from FeriasEvento)")
                  .IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Vacation, TeacherVacation,
                         testing::Values(LessonShape{"(1, 600, 40)", 1},
                                         LessonShape{"(1, 610, 37.37), (2, 290, 41.13), (3, 155, 52.29)", 3}));

TEST_F(Vacation, BadInputNamesTheEmployeeAndStoresNothing) {
  const auto error_of = [this]() -> std::string {
    try {
      Run(kCalculoFerias);
    } catch (const Exception& error) {
      return error.what();
    }
    return "";
  };
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal) values (7, 3000);
    insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit)
    values (1, 7, '2025-04-07', '2025-04-13', 99))");
  // Seven unjustified days leave 24 days.
  Receipt("2025-01-06", "2026-07-01", "2026-07-30", 30, 0, "", "2026-06-29");
  EXPECT_EQ(error_of(),
            "Não foi possível calcular o empregado 7 - Empregado 7, da empresa 1: as férias de 30 dias passam do "
            "direito que resta do período aquisitivo de 06/01/2025, 24 dias.");
  database_.ExecuteScript("update ReciboFerias set DiasFerias = 24; delete from FaixaINSS");
  EXPECT_EQ(error_of(),
            "Não foi possível calcular o empregado 7 - Empregado 7, da empresa 1: não há tabela de INSS em vigor em "
            "07/2026.");
  // Sick pay for more than six months, after the 15 days that the employer pays, loses the year (art. 133).
  database_.ExecuteScript(
      "insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit, DiasLicMedica) "
      "values (1, 7, '2025-02-01', '2025-08-15', 3, 15)");
  EXPECT_EQ(error_of(),
            "Não foi possível calcular o empregado 7 - Empregado 7, da empresa 1: o período aquisitivo de 06/01/2025 "
            "perdeu o direito a férias pelos afastamentos (art. 133 da CLT).");
  database_.ExecuteScript("update Afastamento set DataTermino = '2025-08-14' where CodigoSit = 3");  // 180 days
  EXPECT_EQ(error_of(),
            "Não foi possível calcular o empregado 7 - Empregado 7, da empresa 1: não há tabela de INSS em vigor em "
            "07/2026.");
  database_.ExecuteScript("delete from PeriodoAquis");
  EXPECT_EQ(error_of(),
            "Não foi possível calcular o empregado 7 - Empregado 7, da empresa 1: não há período aquisitivo que "
            "comece em 06/01/2025.");
  database_.ExecuteScript("delete from FuncSalario");
  EXPECT_EQ(error_of(),
            "Não foi possível calcular o empregado 7 - Empregado 7, da empresa 1: não há salário em vigor em "
            "01/07/2026.");
  EXPECT_TRUE(Stored("FeriasEvento").empty());
}

// --- The 13th salary

// 2.000,00 a month and commissions of 300,00 in every month of 2026 but March: a value average of 3.000,00 / 11.
TEST_F(Calculation, ThirteenthAfterItsAdvance) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal) values (7, 2000);
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
    select 1, CodigoPerCalculo, 7 from PeriodoCalculo where CodigoEmpresa = 1 and CodigoPerCalculo >= 1000;
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento)
    select 1, CodigoPerCalculo, 7, 50, 300 from PeriodoCalculo
    where CodigoEmpresa = 1 and Compet between '2026-01-01' and '2026-11-01' and Compet <> '2026-03-01';
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values
      (1, 2020, 20, '2026-11-01', '2026-11-01', '2026-11-30', '2026-11-20'),
      (1, 2021, 21, '2026-12-01', '2026-12-01', '2026-12-31', '2026-12-18'))");
  calculation_.SetCompetencia(EncodeDate(2026, 11, 1));
  Run(kCalculoAdiantamento13);
  // Half of October's salary, with no tax but FGTS.
  EXPECT_EQ(Stored("CalculoEvento", "CodigoPerCalculo = 2020 and CodigoEvento < 5002"),
            (std::map<int, std::string>{{100, "1.000,00/11"}, {924, "80,00/8"}}));
  calculation_.SetCompetencia(EncodeDate(2026, 12, 1));
  Run(kCalculo13Salario);
  // INSS on 2.272,73: 121,575 + 9 % x 651,73 = 180,2307. IRRF: 2.272,73 - 180,23 is below the first bracket.
  EXPECT_EQ(Stored("CalculoEvento", "CodigoPerCalculo = 2021"), (std::map<int, std::string>{
                                                                    {101, "2.000,00/12"},
                                                                    {102, "272,73/12"},
                                                                    {212, "1.000,00"},
                                                                    {904, "180,23/9"},
                                                                    {914, "0,00"},
                                                                    {924, "101,82/8"},  // 8 % x 1.272,73
                                                                    {5002, "2.000,00/13200"},
                                                                    {5020, "1.092,50"},
                                                                    {5021, "2.272,73"},
                                                                    {5022, "0,00"},
                                                                    {5023, "1.180,23"},
                                                                }));
  EXPECT_EQ(calculation_.CurFunc().RecordCount(), 1);
  EXPECT_EQ(calculation_.CurFunc()["Avos13"].AsFloat(), 12);
  EXPECT_EQ(calculation_.CurEvMed().RecordCount(), 11);  // January to November
}

// A 13th of 9.000,00 passes the ceiling: its INSS stops there, 988,09, and the line's base is the contribution salary,
// 8.475,55, as a month's and a vacation's INSS lines store it, so that the payslip, the listings and the INSS
// statements show one base.
TEST_F(Calculation, TheThirteenthsInssBaseIsTheContributionSalary) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal) values (7, 9000);
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values
      (1, 2021, 21, '2026-12-01', '2026-12-01', '2026-12-31', '2026-12-18'))");
  calculation_.SetCompetencia(EncodeDate(2026, 12, 1));
  Run(kCalculo13Salario);
  EXPECT_EQ(Stored("CalculoEvento", "CodigoPerCalculo = 2021 and CodigoEvento in (101, 904, 5021)"),
            (std::map<int, std::string>{{101, "9.000,00/12"}, {904, "988,09/14"}, {5021, "9.000,00"}}));
  EXPECT_DOUBLE_EQ(
      PegarValorCampo("CalculoEvento", "BaseEvento", "CodigoPerCalculo = 2021 and CodigoEvento = 904").AsFloat(),
      8475.55);
}

// A maternity leave from 20/08 to 17/12/2026 holds 15 days or more of September to December. Those months are twelfths
// of the 13th as any other, paid on their own line, 4/12 of 2.525,00 = 841,67, which the employer recovers from its
// guide, beside the other months' 8/12, 1.683,33; the taxes are those of the whole 2.525,00: INSS 121,575 + 9 % x
// 904,00 = 202,935.
TEST_F(Calculation, TheMonthsOfAMaternityLeaveArePaidOnTheirOwnLineOfThe13th) {
  database_.ExecuteScript(R"(
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, ReferEvento) values
      (103, '13º da Licença-Maternidade', 1, '04.05.01.01', 6);
    insert into Hire (CodigoFuncContr, ValorSal) values (7, 2525);
    insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit) values
      (1, 7, '2026-08-20', '2026-12-17', 6);
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values
      (1, 2021, 21, '2026-12-01', '2026-12-01', '2026-12-31', '2026-12-18'))");
  calculation_.SetCompetencia(EncodeDate(2026, 12, 1));
  Run(kCalculo13Salario);
  EXPECT_EQ(Stored("CalculoEvento", "CodigoPerCalculo = 2021 and CodigoEvento in (101, 103, 904, 924, 5021)"),
            (std::map<int, std::string>{
                {101, "1.683,33/8"}, {103, "841,67/4"}, {904, "202,94/9"}, {924, "202,00/8"}, {5021, "2.525,00"}}));
}

// A director contributes as an individual, 11 % of all the month's pay up to the ceiling of 8.475,55: the 13th shares
// December's ceiling with the pay that December's payroll stored. 6.000,00 a month: 660,00 of December, then 11 % x
// 8.475,55 = 932,31 less 660,00 = 272,31 on the 2.475,55 left; 9.000,00 a month fills the ceiling, 932,31, and leaves
// nothing, so no line. Without December's payroll the 13th bears it alone, 660,00; an employee's 13th stays apart from
// the month: 121,575 + 115,3656 + 174,1716 + 14 % x 1.645,73 = 641,51.
TEST_F(Calculation, ADirectorsThirteenthSharesTheMonthsCeiling) {
  struct Case {
    int contract;
    int contract_type;
    double salary;
    double month_base, month_inss;  // stored for December; 0: no December payroll
    const char* inss;               // null: no line
    double base;
  };
  const Case cases[] = {{11, 8, 6000, 6000, 660.00, "272,31/11", 2475.55},
                        {12, 8, 9000, 8475.55, 932.31, nullptr, 0},
                        {13, 8, 6000, 0, 0, "660,00/11", 6000},
                        {14, 1, 6000, 6000, 641.51, "641,51/14", 6000}};
  database_.ExecuteScript(R"(
    insert into TabelaINSS (CodigoTabINSS, DescrTabINSS) values (2, 'Diretores');
    insert into FaixaINSS (CodigoTabINSS, DataInicial, LimiteDe, LimiteAte, Aliquota) values
      (2, '2026-01-01', 0, 8475.55, 11);
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values
      (1, 2021, 21, '2026-12-01', '2026-12-01', '2026-12-31', '2026-12-18'))");

  for (const Case& test : cases) {
    database_.ExecuteScript(Format("insert into Hire (CodigoFuncContr, ValorSal, CodigoTipoContr) values (%d, %s, %d);",
                                   test.contract, std::to_string(test.salary), test.contract_type));
    if (test.month_base == 0) continue;
    database_.ExecuteScript(Format(
        "insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) values (1, 1023, %d);"
        "insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento, "
        "BaseEvento) values (1, 1023, %d, 900, %s, %s)",
        test.contract, test.contract, std::to_string(test.month_inss), std::to_string(test.month_base)));
  }
  calculation_.SetCompetencia(EncodeDate(2026, 12, 1));
  calculation_.SetTipoCalculo(kCalculo13Salario);
  calculation_.SetEmpresas("1");
  calculation_.ExecutarCalculo();
  for (const Case& test : cases) {
    const std::string line =
        Format("CodigoPerCalculo = 2021 and CodigoFuncContr = %d and CodigoEvento = 904", test.contract);
    const std::map<int, std::string> expected =
        test.inss == nullptr ? std::map<int, std::string>{} : std::map<int, std::string>{{904, test.inss}};
    EXPECT_EQ(Stored("CalculoEvento", line), expected) << test.contract;
    EXPECT_DOUBLE_EQ(PegarValorCampo("CalculoEvento", "BaseEvento", line).AsFloat(), test.base) << test.contract;
  }
}

// A director's 13th advance is pay of November, the month that paid it: on 6.000,00 a month, the advance of 3.000,00
// bears 11 % x 8.475,55 = 932,31 less November's 660,00, 272,31 on the 2.475,55 left; December's final payment adds
// the other 3.000,00 to its own 6.000,00 and bears 272,31 again, where it was taken of the whole 13th and the advance
// bore nothing (272,31 in all). The 13th's income tax deducts both: 6.000,00 - 544,62 = 5.455,38 at 27,5 % - 908,73.
TEST_F(Calculation, ADirectorsThirteenthAdvanceSharesTheCeilingOfItsMonth) {
  database_.ExecuteScript(R"(
    insert into TabelaINSS (CodigoTabINSS, DescrTabINSS) values (2, 'Diretores');
    insert into FaixaINSS (CodigoTabINSS, DataInicial, LimiteDe, LimiteAte, Aliquota) values
      (2, '2026-01-01', 0, 8475.55, 11);
    insert into Hire (CodigoFuncContr, ValorSal, CodigoTipoContr) values (7, 6000, 8);
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) values (1, 1022, 7), (1, 1023, 7);
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento, BaseEvento)
    values (1, 1022, 7, 900, 660, 6000), (1, 1023, 7, 900, 660, 6000);
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values
      (1, 2020, 20, '2026-11-01', '2026-11-01', '2026-11-30', '2026-11-30'),
      (1, 2021, 21, '2026-12-01', '2026-12-01', '2026-12-31', '2026-12-18'))");
  calculation_.SetCompetencia(EncodeDate(2026, 11, 1));
  Run(kCalculoAdiantamento13);
  calculation_.SetCompetencia(EncodeDate(2026, 12, 1));
  Run(kCalculo13Salario);
  EXPECT_EQ(Stored("CalculoEvento", "CodigoPerCalculo = 2020 and CodigoEvento in (100, 904)"),
            (std::map<int, std::string>{{100, "3.000,00/11"}, {904, "272,31/11"}}));
  EXPECT_EQ(Stored("CalculoEvento", "CodigoPerCalculo = 2021 and CodigoEvento in (101, 212, 904)"),
            (std::map<int, std::string>{{101, "6.000,00/12"}, {212, "3.000,00"}, {904, "272,31/11"}}));
  EXPECT_DOUBLE_EQ(
      PegarValorCampo("CalculoEvento", "BaseEvento", "CodigoEvento = 904 and CodigoPerCalculo = 2020").AsFloat(),
      2475.55);
  EXPECT_DOUBLE_EQ(PegarValorCampo("CalculoEvento", "BaseEvento", "CodigoEvento = 914").AsFloat(), 5455.38);
}

// The averages of variable pay follow the months that they are paid with: with commissions of 300,00 from January to
// August, the average is 2.400,00 / 11 months of January to November = 218,1818, of which 4/12, 72,73, are those of the
// months of the leave, which the guide recovers with their salary, and the other 8/12 145,45.
TEST_F(Calculation, TheMonthsOfAMaternityLeaveTakeTheirShareOfThe13thsAverages) {
  database_.ExecuteScript(R"(
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento) values
      (103, '13º da Licença-Maternidade', 1, '04.05.01.01', 0, 6),
      (104, 'Médias s/ 13º da Licença-Maternidade', 1, '04.05.07.01', 26, 6);
    insert into Hire (CodigoFuncContr, ValorSal) values (7, 2525);
    insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit) values
      (1, 7, '2026-08-20', '2026-12-17', 6);
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
    select 1, CodigoPerCalculo, 7 from PeriodoCalculo where CodigoEmpresa = 1 and CodigoPerCalculo >= 1000;
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento)
    select 1, CodigoPerCalculo, 7, 50, 300 from PeriodoCalculo
    where CodigoEmpresa = 1 and Compet between '2026-01-01' and '2026-08-01';
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values
      (1, 2021, 21, '2026-12-01', '2026-12-01', '2026-12-31', '2026-12-18'))");
  calculation_.SetCompetencia(EncodeDate(2026, 12, 1));
  Run(kCalculo13Salario);
  EXPECT_EQ(Stored("CalculoEvento", "CodigoPerCalculo = 2021 and CodigoEvento in (101, 102, 103, 104, 5021)"),
            (std::map<int, std::string>{
                {101, "1.683,33/8"}, {102, "145,45/8"}, {103, "841,67/4"}, {104, "72,73/4"}, {5021, "2.743,18"}}));
  // The inquiry shows the months behind each of the two average lines, January to November for each.
  EXPECT_EQ(calculation_.CurEvMed().RecordCount(), 22);
}

// The advance of one hired in the year is half of the twelfths earned by November at the salary in force: hired on
// 09/11 at 2.900,00, one twelfth, 241,67 / 2; hired on 02/03 at 2.400,00 and raised to 3.000,00 from November, nine
// twelfths, 2.250,00 / 2; hired on 18/03 at 2.400,00, whose 14 days of March are no twelfth, eight, 1.600,00 / 2. One
// hired in an earlier year gets half of October's 2.000,00.
TEST_F(Calculation, TheAdvanceOfAHireOfTheYearIsHalfOfTheTwelfthsEarned) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal, DataAdm) values (7, 2900, '2026-11-09'), (8, 2400, '2026-03-02'),
      (9, 2000, '2025-07-01'), (10, 2400, '2026-03-18');
    insert into FuncSalario (CodigoEmpresa, CodigoFuncContr, DataInicial, ValorSal, TipoSalario)
    values (1, 8, '2026-11-01', 3000, 1);
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values
      (1, 2020, 20, '2026-11-01', '2026-11-01', '2026-11-30', '2026-11-30'))");
  calculation_.SetCompetencia(EncodeDate(2026, 11, 1));
  calculation_.SetTipoCalculo(kCalculoAdiantamento13);
  calculation_.SetEmpresas("1");
  calculation_.SetFuncionarios("7..10");
  calculation_.ExecutarCalculo();
  EXPECT_EQ(Stored("CalculoEvento", "CodigoPerCalculo = 2020 and CodigoEvento = 100 and CodigoFuncContr = 7"),
            (std::map<int, std::string>{{100, "120,84/1"}}));
  EXPECT_EQ(Stored("CalculoEvento", "CodigoPerCalculo = 2020 and CodigoEvento = 100 and CodigoFuncContr = 8"),
            (std::map<int, std::string>{{100, "1.125,00/9"}}));
  EXPECT_EQ(Stored("CalculoEvento", "CodigoPerCalculo = 2020 and CodigoEvento = 100 and CodigoFuncContr = 9"),
            (std::map<int, std::string>{{100, "1.000,00/11"}}));
  EXPECT_EQ(Stored("CalculoEvento", "CodigoPerCalculo = 2020 and CodigoEvento = 100 and CodigoFuncContr = 10"),
            (std::map<int, std::string>{{100, "800,00/8"}}));
}

// One hired on 02/03/2026 at 2.400,00 asks the advance with ten days of rest from 06/07: as the 13th salary's own, it
// is half of the five twelfths earned by July, 2.400,00 / 12 x 5 / 2, not half of June's salary.
TEST_F(Vacation, TheAdvanceWithTheVacationOfAHireOfTheYearIsHalfOfTheTwelfthsEarned) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal, DataAdm) values (7, 2400, '2026-03-02');
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento) values
      (89, 'Adiantamento de 13º nas Férias', 1, '05.11.01.01', 0, 6))");
  Receipt("2026-03-02", "2026-07-06", "2026-07-15", 10, 0, "", "2026-07-03");
  database_.ExecuteScript("update ReciboFerias set PagaAdto13 = 1");
  Run(kCalculoFerias);
  EXPECT_EQ(Stored("FeriasEvento", "CodigoEvento = 89"), (std::map<int, std::string>{{89, "500,00"}}));
}

// Court-ordered alimony and the 13th salary of 8.000,00, whose advance of 4.000,00 was paid in November. An order of a
// share of the pay takes it of the whole 13th on the final payment, on the 13th's own alimony line (97.02.03, not the
// month's), and income tax deducts it; a fixed amount, or an order that ended before the payment, takes nothing. INSS
// on 8.000,00: 121,575 + 9 % x 1.281,84 + 12 % x 1.451,43 + 14 % x 3.645,73 = 921,5144. No reduction of the tax above
// 7.350,00.
struct ThirteenthAlimonyCase {
  const char* name;
  const char* orders;  // PensaoJud's (CodigoBenef, TipoPgto, PercValor, DataFinal)
  std::map<int, std::string> expected;
  double tax_base;
  const char* shares;  // CalculoPensao of the final payment, beneficiary:value
};

class ThirteenthAlimony : public Calculation, public testing::WithParamInterface<ThirteenthAlimonyCase> {};

TEST_P(ThirteenthAlimony, ASharedOrderTakesItsShareOfTheFinalPayment) {
  database_.ExecuteScript(std::string(R"(
    insert into Hire (CodigoFuncContr, ValorSal) values (7, 8000);
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values
      (1, 2020, 20, '2026-11-01', '2026-11-01', '2026-11-30', '2026-11-20'),
      (1, 2021, 21, '2026-12-01', '2026-12-01', '2026-12-31', '2026-12-18');
    insert into PensaoJud (CodigoEmpresa, CodigoFuncContr, CodigoBenef, TipoPgto, PercValor, DataFinal)
    select 1, 7, column1, column2, column3, column4 from (values )") +
                          GetParam().orders + ")");
  calculation_.SetCompetencia(EncodeDate(2026, 11, 1));
  Run(kCalculoAdiantamento13);
  calculation_.SetCompetencia(EncodeDate(2026, 12, 1));
  Run(kCalculo13Salario);
  // The advance, as a month's salary advance, bears none.
  EXPECT_EQ(Stored("CalculoEvento", "CodigoPerCalculo = 2020 and CodigoEvento < 5002"),
            (std::map<int, std::string>{{100, "4.000,00/11"}, {924, "320,00/8"}}));
  EXPECT_EQ(
      Stored("CalculoEvento", "CodigoPerCalculo = 2021 and CodigoEvento in (212, 250, 251, 904, 914, 5020, 5023)"),
      GetParam().expected);
  EXPECT_DOUBLE_EQ(
      PegarValorCampo("CalculoEvento", "BaseEvento", "CodigoPerCalculo = 2021 and CodigoEvento = 914").AsFloat(),
      GetParam().tax_base);
  const TDataSet shares = ExecutarSQL(
      "select group_concat(CodigoBenef || ':' || CodigoEstrut || ':' || ValorPensao || ':' || DataPgto, ' ') "
      "as Alimony from (select * from CalculoPensao where CodigoPerCalculo in (2020, 2021) order by CodigoBenef)");
  EXPECT_EQ(shares["Alimony"].AsString(), GetParam().shares);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ThirteenthAlimony,
    testing::Values(
        // 15 % of 8.000,00 = 1.200,00. IRRF on 8.000,00 - 921,51 - 1.200,00 = 5.878,49 at 27,5 % - 908,73 = 707,85;
        // net 8.000,00 - 921,51 - 707,85 - 1.200,00 - 4.000,00.
        ThirteenthAlimonyCase{"a_share",
                              "(1, 1, 15, null)",
                              {{212, "4.000,00"},
                               {251, "1.200,00"},
                               {904, "921,51/14"},
                               {914, "707,85/27,5"},
                               {5020, "1.170,64"},
                               {5023, "6.829,36"}},
                              5878.49,
                              "1:97.02.03:1200.0:2026-12-18"},
        // IRRF on 8.000,00 - 921,51 = 7.078,49 at 27,5 % - 908,73 = 1.037,85.
        ThirteenthAlimonyCase{
            "a_fixed_amount_only",
            "(2, 2, 250, null)",
            {{212, "4.000,00"}, {904, "921,51/14"}, {914, "1.037,85/27,5"}, {5020, "2.040,64"}, {5023, "5.959,36"}},
            7078.49,
            ""},
        // Two shares, 10 % and 5 %, take 800,00 and 400,00; the fixed amount beside them nothing.
        ThirteenthAlimonyCase{"shares_and_a_fixed_amount",
                              "(1, 1, 10, null), (2, 2, 250, null), (3, 1, 5, '2026-12-18')",
                              {{212, "4.000,00"},
                               {251, "1.200,00"},
                               {904, "921,51/14"},
                               {914, "707,85/27,5"},
                               {5020, "1.170,64"},
                               {5023, "6.829,36"}},
                              5878.49,
                              "1:97.02.03:800.0:2026-12-18 3:97.02.03:400.0:2026-12-18"},
        ThirteenthAlimonyCase{
            "a_share_ended_before_the_payment",
            "(1, 1, 15, '2026-12-17')",
            {{212, "4.000,00"}, {904, "921,51/14"}, {914, "1.037,85/27,5"}, {5020, "2.040,64"}, {5023, "5.959,36"}},
            7078.49,
            ""}),
    [](const testing::TestParamInfo<ThirteenthAlimonyCase>& info) { return info.param.name; });

// 2.000,00 a month; the advance of the 13th is asked with a vacation paid in February, so November pays none and
// December deducts the one paid then.
TEST_F(Vacation, AnAdvanceOfTheThirteenthPaidWithTheVacationIsPaidOnce) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal) values (7, 2000);
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento) values
      (89, 'Adiantamento de 13º nas Férias', 1, '05.11.01.01', 0, 6);
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values
      (1, 2020, 20, '2026-11-01', '2026-11-01', '2026-11-30', '2026-11-20'),
      (1, 2021, 21, '2026-12-01', '2026-12-01', '2026-12-31', '2026-12-18'))");
  Receipt("2025-01-06", "2026-03-02", "2026-03-31", 30, 0, "", "2026-02-27");
  database_.ExecuteScript("update ReciboFerias set PagaAdto13 = 1");
  Run(kCalculoFerias);
  // Half of February's 2.000,00, with the vacation and outside its taxes.
  EXPECT_EQ(Stored("FeriasEvento", "CodigoEvento = 89"), (std::map<int, std::string>{{89, "1.000,00"}}));
  Run(kCalculoFerias);  // calculated again, the receipt's own advance does not count as paid before it
  EXPECT_EQ(Stored("FeriasEvento", "CodigoEvento = 89"), (std::map<int, std::string>{{89, "1.000,00"}}));

  calculation_.SetCompetencia(EncodeDate(2026, 11, 1));
  Run(kCalculoAdiantamento13);
  EXPECT_TRUE(Stored("CalculoEvento", "CodigoPerCalculo = 2020").empty());
  calculation_.SetCompetencia(EncodeDate(2026, 12, 1));
  Run(kCalculo13Salario);
  // INSS on 2.000,00: 121,575 + 9 % x 379,00 = 155,685. IRRF: 2.000,00 - 155,69 is below the first bracket.
  // FGTS on what December adds: 8 % x (2.000,00 - 1.000,00).
  EXPECT_EQ(Stored("CalculoEvento", "CodigoPerCalculo = 2021 and CodigoEvento <> 5002"), (std::map<int, std::string>{
                                                                                             {101, "2.000,00/12"},
                                                                                             {212, "1.000,00"},
                                                                                             {904, "155,69/9"},
                                                                                             {914, "0,00"},
                                                                                             {924, "80,00/8"},
                                                                                             {5020, "844,31"},
                                                                                             {5021, "2.000,00"},
                                                                                             {5022, "0,00"},
                                                                                             {5023, "1.155,69"},
                                                                                         }));
}

// 2.400,00 a month, and 20 unjustified days away in March 2026: March has 11 days of work, so the 13th is 11/12.
TEST_F(Calculation, UnjustifiedAbsencesCanCostATwelfthOfTheThirteenth) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal) values (7, 2400);
    insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit)
    values (1, 7, '2026-03-02', '2026-03-21', 99);
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values
      (1, 2021, 21, '2026-12-01', '2026-12-01', '2026-12-31', '2026-12-18'))");
  calculation_.SetCompetencia(EncodeDate(2026, 12, 1));
  Run(kCalculo13Salario);
  EXPECT_EQ(Stored("CalculoEvento", "CodigoPerCalculo = 2021 and CodigoEvento = 101"),
            (std::map<int, std::string>{{101, "2.200,00/11"}}));
  ExecutarSQLDireto("update Afastamento set DataTermino = '2026-03-17'");  // 16 days left: March counts
  Run(kCalculo13Salario);
  EXPECT_EQ(Stored("CalculoEvento", "CodigoPerCalculo = 2021 and CodigoEvento = 101"),
            (std::map<int, std::string>{{101, "2.400,00/12"}}));
}

// 2.400,00 a month. A sickness leave from 26/10/2026 that still runs, the employer paying its first 15 days to 09/11:
// November has 9 days of work and December none, so the employer's 13th is 10/12 and the social security pays the
// rest. An accident leave from 09/03 to 10/04 lowers no twelfth.
TEST_F(Calculation, TheSocialSecuritysDaysOfASicknessLeaveEarnNoTwelfthOfTheThirteenth) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal) values (7, 2400);
    insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit, DiasLicMedica) values
      (1, 7, '2026-03-09', '2026-04-10', 4, 15), (1, 7, '2026-10-26', null, 3, 15);
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values
      (1, 2021, 21, '2026-12-01', '2026-12-01', '2026-12-31', '2026-12-18'))");
  calculation_.SetCompetencia(EncodeDate(2026, 12, 1));
  Run(kCalculo13Salario);
  EXPECT_EQ(Stored("CalculoEvento", "CodigoPerCalculo = 2021 and CodigoEvento = 101"),
            (std::map<int, std::string>{{101, "2.000,00/10"}}));
  // Back at work on 14/11, the social security having paid 10/11 to 13/11: November keeps 26 days of work.
  ExecutarSQLDireto("update Afastamento set DataTermino = '2026-11-13' where CodigoSit = 3");
  Run(kCalculo13Salario);
  EXPECT_EQ(Stored("CalculoEvento", "CodigoPerCalculo = 2021 and CodigoEvento = 101"),
            (std::map<int, std::string>{{101, "2.400,00/12"}}));
  // Had the leave from 26/10 been a work accident, still running, its absences would not lower the 13th.
  ExecutarSQLDireto("update Afastamento set CodigoSit = 4, DataTermino = null where CodigoSit = 3");
  Run(kCalculo13Salario);
  EXPECT_EQ(Stored("CalculoEvento", "CodigoPerCalculo = 2021 and CodigoEvento = 101"),
            (std::map<int, std::string>{{101, "2.400,00/12"}}));
}

// 2.400,00 a month. An unpaid leave from 10/06 to 20/07/2026 suspends the contract: June keeps 9 days of work and July
// 11, so neither earns a twelfth.
TEST_F(Calculation, AnUnpaidLeaveEarnsNoTwelfthOfTheThirteenth) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal) values (7, 2400);
    insert into Situacao (CodigoSit, TipoSit, DescrSit) values (8, 8, 'Licença não Remunerada');
    insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit) values
      (1, 7, '2026-06-10', '2026-07-20', 8);
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values
      (1, 2021, 21, '2026-12-01', '2026-12-01', '2026-12-31', '2026-12-18'))");
  calculation_.SetCompetencia(EncodeDate(2026, 12, 1));
  Run(kCalculo13Salario);
  EXPECT_EQ(Stored("CalculoEvento", "CodigoPerCalculo = 2021 and CodigoEvento = 101"),
            (std::map<int, std::string>{{101, "2.000,00/10"}}));
}

// Where the catalogue has the internal event 5043, a 13th salary stores on it its twelfths and, a digit each, their
// months, January in the last digit: a sickness leave from 26/10/2026 leaves January to October, and the months of a
// work accident stay.
TEST_F(Calculation, AThirteenthStoresTheMonthsOfItsTwelfths) {
  database_.ExecuteScript(R"(
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, ReferEvento) values (5043, 'Avos de 13º Salário', 7, 6);
    insert into Hire (CodigoFuncContr, ValorSal) values (7, 2400);
    insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit, DiasLicMedica) values
      (1, 7, '2026-03-09', '2026-04-10', 4, 15), (1, 7, '2026-10-26', null, 3, 15);
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values
      (1, 2021, 21, '2026-12-01', '2026-12-01', '2026-12-31', '2026-12-18'))");
  calculation_.SetCompetencia(EncodeDate(2026, 12, 1));
  const auto months = [] {
    return ExecutarSQL("select ReferEvento, BaseEvento from CalculoEvento where CodigoEvento = 5043");
  };
  Run(kCalculo13Salario);
  EXPECT_EQ(months()["ReferEvento"].AsFloat(), 10);
  EXPECT_EQ(months()["BaseEvento"].AsFloat(), 1111111111);
  // Hired on 10/05: May has 22 days of work.
  database_.ExecuteScript("update FuncContrato set DataAdm = '2026-05-10'; delete from Afastamento");
  Run(kCalculo13Salario);
  EXPECT_EQ(months()["ReferEvento"].AsFloat(), 8);
  EXPECT_EQ(months()["BaseEvento"].AsFloat(), 111111110000);
}

// The 13th salary's income tax takes off 189,59 for each dependant after INSS and alimony, and stores what it took on
// 5044, so that the 13th less its INSS, alimony and that line is its tax base, as the income statements declare it.
// 8.000,00 with two dependants and an order of 15 %: 8.000,00 - 921,51 - 1.200,00 - 379,18 = 5.499,31, at 27,5 % -
// 908,73 = 603,58. 1.000,00 with five: INSS 75,00 leaves 925,00 of the 947,95 that they would take, and no tax line.
TEST_F(Calculation, TheThirteenthsIncomeTaxStoresWhatItTookForDependants) {
  database_.ExecuteScript(R"(
    insert into Evento (CodigoEvento, DescrEvento, TipoEvento, ReferEvento) values
      (5044, 'Dedução de Dependentes do 13º Salário', 7, 6);
    insert into Hire (CodigoFuncContr, ValorSal) values (7, 8000), (8, 1000);
    insert into DependPerIR (CodigoEmpresa, CodigoFuncContr, CodigoDepend, DataInicial)
    select 1, column1, column2, '2020-01-06' from (values (7, 1), (7, 2), (8, 1), (8, 2), (8, 3), (8, 4), (8, 5));
    insert into PensaoJud (CodigoEmpresa, CodigoFuncContr, CodigoBenef, TipoPgto, PercValor) values (1, 7, 1, 1, 15);
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values
      (1, 2021, 21, '2026-12-01', '2026-12-01', '2026-12-31', '2026-12-18'))");
  calculation_.SetCompetencia(EncodeDate(2026, 12, 1));
  calculation_.SetTipoCalculo(kCalculo13Salario);
  calculation_.SetEmpresas("1");
  calculation_.SetFuncionarios("7..8");
  calculation_.ExecutarCalculo();
  const auto tax_base = [](int contract) {
    return PegarValorCampo("CalculoEvento", "BaseEvento",
                           "CodigoFuncContr = " + IntToStr(contract) + " and CodigoEvento = 914")
        .AsFloat();
  };
  EXPECT_EQ(
      Stored("CalculoEvento", "CodigoFuncContr = 7 and CodigoEvento in (251, 904, 914, 5044)"),
      (std::map<int, std::string>{{251, "1.200,00"}, {904, "921,51/14"}, {914, "603,58/27,5"}, {5044, "379,18/2"}}));
  EXPECT_DOUBLE_EQ(tax_base(7), 5499.31);
  EXPECT_EQ(Stored("CalculoEvento", "CodigoFuncContr = 8 and CodigoEvento in (904, 914, 5044)"),
            (std::map<int, std::string>{{904, "75,00/7,5"}, {5044, "925,00/5"}}));
}

// The 13th's averages are those of the months worked: with commissions of 300,00 from January to October and 90,00 in
// November, whose 9 days of work earn no twelfth, the average is 3.000,00 / 10, not 3.090,00 / 11; 300,00 x 10/12.
TEST_F(Calculation, TheThirteenthsAveragesLeaveOutTheMonthsThatEarnNoTwelfth) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal) values (7, 2400);
    insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit, DiasLicMedica)
    values (1, 7, '2026-10-26', null, 3, 15);
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
    select 1, CodigoPerCalculo, 7 from PeriodoCalculo where CodigoEmpresa = 1 and CodigoPerCalculo >= 1000;
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento)
    select 1, CodigoPerCalculo, 7, 50, iif(Compet = '2026-11-01', 90, 300) from PeriodoCalculo
    where CodigoEmpresa = 1 and Compet between '2026-01-01' and '2026-11-01';
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values
      (1, 2021, 21, '2026-12-01', '2026-12-01', '2026-12-31', '2026-12-18'))");
  calculation_.SetCompetencia(EncodeDate(2026, 12, 1));
  Run(kCalculo13Salario);
  EXPECT_EQ(Stored("CalculoEvento", "CodigoPerCalculo = 2021 and CodigoEvento in (101, 102)"),
            (std::map<int, std::string>{{101, "2.000,00/10"}, {102, "250,00/10"}}));
}

// An inquiry of the 13th salary's events: before it prints, the host calculates the selection and hands the report
// the calculation's datasets; the calculation is taken back afterwards. 2.000,00 a month and commissions of 300,00 in
// every month of 2026 but March, as above, with no advance: INSS 180,23 on 2.272,73 and no income tax.
TEST_F(Calculation, AnInquiryPrintsWhatTheHostCalculatedAndStoresNothing) {
  database_.ExecuteScript(R"(
    insert into Hire (CodigoFuncContr, ValorSal) values (7, 2000);
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
    select 1, CodigoPerCalculo, 7 from PeriodoCalculo where CodigoEmpresa = 1 and CodigoPerCalculo >= 1000;
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento)
    select 1, CodigoPerCalculo, 7, 50, 300 from PeriodoCalculo
    where CodigoEmpresa = 1 and Compet between '2026-01-01' and '2026-11-01' and Compet <> '2026-03-01';
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha,
                                DataFinalFolha, DataPgto) values
      (1, 2021, 21, '2026-12-01', '2026-12-01', '2026-12-31', '2026-12-18'))");
  const std::string definition = R"(
    calculation = "thirteenth"
    [parameters.pCodigoEmpresa]
    label = "Empresas"
    type = "selection"
    [parameters.pCompet]
    label = "Competência"
    type = "date"
    [parameters.pCurFunc]
    label = "Empregados calculados"
    type = "integer"
    hidden = true
    [parameters.pCurEventos]
    label = "Eventos calculados"
    type = "integer"
    hidden = true
    [parameters.pCurEvMed]
    label = "Médias"
    type = "integer"
    hidden = true)";
  std::string seen;
  const auto read = [&](TkolBaseDll& report) {
    const auto dataset = [&](const char* name) {
      TDataSet* rows = THandle::Find<TDataSet>(report.Param(name).GetAsInteger());
      if (rows == nullptr) throw Exception(std::string("no dataset in ") + name);
      return rows;
    };
    for (auto& row : dataset("pCurFunc")->Rows()) {
      seen += row["NomeFunc"].AsString() + " " + FloatToStr(row["Avos13"].AsFloat()) + "/12 " +
              FormatAmount(row["Liquido"].AsFloat()) + ";";
    }
    for (auto& row : dataset("pCurEventos")->Rows()) {
      seen += " " + row["CodigoEvento"].AsString() + " " + FormatAmount(row["ValorEvento"].AsFloat());
    }
    seen += "; " + std::to_string(dataset("pCurEvMed")->RecordCount()) + " months";
    seen += ", " + std::to_string(PegarQtdRegistro("CalculoEvento", "CodigoPerCalculo = 2021")) + " rows";
  };
  const tests::ScriptedPrint print =
      tests::PrintScript(definition, {.print = read}, {.values = {{"pCodigoEmpresa", "1"}, {"pCompet", "12/2026"}}});
  EXPECT_EQ(print.error, "");
  EXPECT_EQ(seen,
            "Empregado 7 12/12 2.092,50; 101 2.000,00 102 272,73 904 180,23 914 0,00 924 181,82; 11 months, 10 rows");
  EXPECT_TRUE(Stored("CalculoEvento", "CodigoPerCalculo = 2021").empty());
}

// A simulated vacation asks for the monthly payroll of its month again; this host keeps the stored one and says so.
TEST_F(Calculation, AMonthlyPayrollIsNotCalculatedAgain) {
  database_.ExecuteScript("insert into Hire (CodigoFuncContr, ValorSal) values (7, 2000)");
  const std::unique_ptr<TCalculoFolha> monthly = TCalculoFolha::MontarCalculoNormal(1, 7, 1, EncodeDate(2026, 8, 15));
  monthly->ExecutarCalculo();
  EXPECT_FALSE(monthly->Avisos().IsEmpty());
  EXPECT_TRUE(Stored("CalculoEvento").empty());
}

}  // namespace

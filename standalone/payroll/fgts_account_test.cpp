#include "host/payrollbaselib/fgts_account.h"

#include <gtest/gtest.h>

#include <string>

#include "host/baselib/sql.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "standalone/payroll/calculation/demo_calculation.h"
#include "tests/support/databases.h"

namespace {

// Hired on 15/01/2024. December's deposit is of a competence before the hire; February's monthly deposit is still
// open; April's JAM rate is 0,30 % and May's was never stored. The guide of a termination deposits a fine of 40,00;
// the deposits of its month and of its notice are the payroll's debits.
constexpr char kAccount[] = R"(
  insert into Hire (CodigoEmpresa, CodigoFuncContr, DataAdm) values (1, 1, '2024-01-15');
  insert into MoedaFGTS (TipoMoeda, DataInicial, DescrMoeda) values (5, '1993-08-01', 'Cruzeiro Real'),
    (6, '1994-07-01', 'Real');
  insert into TaxaJAM (TipoMoeda, Compet, TaxaJAM) values (6, '2024-03-01', 0.25), (6, '2024-04-01', 0.30);
  insert into DebitoFGTS (CodigoEmpresa, ChaveDebitoFGTS, DataLctoCtr, DataVencimento) values
    (1, 1, '2024-01-01', '2024-02-20'), (1, 2, '2024-02-01', '2024-03-20'), (1, 3, '2023-12-01', '2024-01-20');
  insert into DebitoFGTSFunc (CodigoEmpresa, ChaveDebitoFGTS, CodigoFuncContr, TipoFGTS, ValorDevido, ValorCredito)
  values (1, 1, 1, 1, 100, 100), (1, 2, 1, 1, 200, 0), (1, 2, 1, 2, 50, 50), (1, 3, 1, 1, 80, 80);
  insert into SaqueFGTS (CodigoEmpresa, CodigoFuncContr, DataSaque, CodigoSaque, ValorSaque) values
    (1, 1, '2024-04-05', '07', 30);
  insert into Rescisao (CodigoEmpresa, CodigoFuncContr, DataResc, DataPgtoResc, ValorMes, ValorInden, ValorMulta)
  values (1, 1, '2024-04-15', '2024-04-20', 999, 25, 40))";

// "20/02/2024 D 100,00 0 100,00 6;" for each movement.
std::string Listed(const std::vector<TFGTSMovimento>& account) {
  std::string text;
  for (const TFGTSMovimento& movement : account) {
    text += DateToStr(movement.Data) + " " + static_cast<char>(movement.Tipo) + " " + FormatAmount(movement.Valor) +
            " " + FloatToStr(movement.TaxaJAM) + " " + FormatAmount(movement.Saldo) + " " +
            std::to_string(movement.TipoMoeda) + ";";
  }
  return text;
}

TEST(FgtsAccount, CreditsJamOnThePrevious10thLessWithdrawalsAndKeepsToTheCollectedChoice) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(kAccount);
  TpyxOFGTSFunc generator;
  const TDateTime hired = EncodeDate(2024, 1, 15);
  const TDateTime end_of_may = EncodeDate(2024, 5, 31);

  // 10/04: (100,00 of 10/03 - 30,00 drawn) x 0,30 % = 0,21. 10/05: no rate, so nothing on 360,21.
  EXPECT_EQ(Listed(generator.GerarFGTS(1, 1, kFGTSTodos, hired, TDateTime(), end_of_may)),
            "20/02/2024 D 100,00 0 100,00 6;20/03/2024 D 200,00 0 300,00 6;20/03/2024 D 50,00 0 350,00 6;"
            "05/04/2024 Q 30,00 0 320,00 6;10/04/2024 J 0,21 0,3 320,21 6;20/04/2024 D 40,00 0 360,21 6;"
            "10/05/2024 J 0,00 0 360,21 6;");
  EXPECT_EQ(Listed(generator.GerarFGTS(1, 1, kFGTSDevidos, hired, TDateTime(), end_of_may)),
            Listed(generator.GerarFGTS(1, 1, kFGTSTodos, hired, TDateTime(), end_of_may)));
  EXPECT_EQ(Listed(generator.GerarFGTS(1, 1, kFGTSRecolhidos, hired, TDateTime(), EncodeDate(2024, 4, 10))),
            "20/02/2024 D 100,00 0 100,00 6;20/03/2024 D 50,00 0 150,00 6;05/04/2024 Q 30,00 0 120,00 6;"
            "10/04/2024 J 0,21 0,3 120,21 6;");
  // Nothing was due yet on the day of the hire.
  EXPECT_EQ(Listed(generator.GerarFGTS(1, 1, kFGTSTodos, hired, TDateTime(), hired)), "");
}

TEST(FgtsAccount, StartsAtTheOptionAndFromABalanceTakenOver) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(kAccount);
  TpyxOFGTSFunc generator;
  const TDateTime hired = EncodeDate(2024, 1, 15);
  const TDateTime end_of_april = EncodeDate(2024, 4, 30);

  // An option of February leaves January's deposit out; the withdrawal of April comes after it.
  EXPECT_EQ(Listed(generator.GerarFGTS(1, 1, kFGTSTodos, hired, EncodeDate(2024, 2, 1), end_of_april)),
            "20/03/2024 D 200,00 0 200,00 6;20/03/2024 D 50,00 0 250,00 6;05/04/2024 Q 30,00 0 220,00 6;"
            "20/04/2024 D 40,00 0 260,00 6;");

  // The balance of 01/03 holds February's deposit of 20/02 and the withdrawal of 25/02; 10/04: (1.000,00 - 30,00) x
  // 0,30 % = 2,91.
  database.ExecuteScript(
      "insert into SaldoInicialFGTS (CodigoEmpresa, CodigoFuncContr, DataSaldo, ValorSaldo) "
      "values (1, 1, '2024-03-01', 1000);"
      "insert into SaqueFGTS (CodigoEmpresa, CodigoFuncContr, DataSaque, CodigoSaque, ValorSaque) "
      "values (1, 1, '2024-02-25', '07', 500)");
  EXPECT_EQ(Listed(generator.GerarFGTS(1, 1, kFGTSTodos, hired, TDateTime(), end_of_april)),
            "01/03/2024 S 1.000,00 0 1.000,00 6;20/03/2024 D 200,00 0 1.200,00 6;20/03/2024 D 50,00 0 1.250,00 6;"
            "05/04/2024 Q 30,00 0 1.220,00 6;10/04/2024 J 2,91 0,3 1.222,91 6;20/04/2024 D 40,00 0 1.262,91 6;");
}

// The guide of the termination of 15/04, collected on 20/04, takes the deposits of April and those of March, which
// were due only on 19/04: they reach the account with its fine, and May's JAM of 0,10 % takes them.
TEST(FgtsAccount, DatesTheDepositsThatATerminationsGuideCollectsOnItsDay) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(kAccount);
  database.ExecuteScript(R"(
    insert into TaxaJAM (TipoMoeda, Compet, TaxaJAM) values (6, '2024-05-01', 0.10);
    insert into DebitoFGTS (CodigoEmpresa, ChaveDebitoFGTS, DataLctoCtr, DataVencimento) values
      (1, 4, '2024-03-01', '2024-04-19'), (1, 5, '2024-04-01', '2024-05-20');
    insert into DebitoFGTSFunc (CodigoEmpresa, ChaveDebitoFGTS, CodigoFuncContr, TipoFGTS, ValorDevido, ValorCredito)
    values (1, 4, 1, 1, 120, 120), (1, 5, 1, 1, 60, 60), (1, 5, 1, 2, 15, 15))");
  TpyxOFGTSFunc generator;
  // 10/05: 320,21 x 0,10 % = 0,32.
  EXPECT_EQ(
      Listed(generator.GerarFGTS(1, 1, kFGTSTodos, EncodeDate(2024, 1, 15), TDateTime(), EncodeDate(2024, 5, 31))),
      "20/02/2024 D 100,00 0 100,00 6;20/03/2024 D 200,00 0 300,00 6;20/03/2024 D 50,00 0 350,00 6;"
      "05/04/2024 Q 30,00 0 320,00 6;10/04/2024 J 0,21 0,3 320,21 6;20/04/2024 D 120,00 0 440,21 6;"
      "20/04/2024 D 60,00 0 500,21 6;20/04/2024 D 15,00 0 515,21 6;20/04/2024 D 40,00 0 555,21 6;"
      "10/05/2024 J 0,32 0,1 555,53 6;");
}

// A debit's deposit is collected when every share of it is: one without a credit, null or 0, is open.
TEST(FgtsAccount, CountsADepositAsCollectedWhenEachShareIs) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(kAccount);
  database.ExecuteScript(
      "insert into DebitoFGTSFunc (CodigoEmpresa, ChaveDebitoFGTS, CodigoFuncContr, TipoFGTS, Seq, ValorDevido, "
      "ValorCredito) values (1, 1, 1, 1, 2, 10, null)");
  TpyxOFGTSFunc generator;
  EXPECT_EQ(
      Listed(generator.GerarFGTS(1, 1, kFGTSRecolhidos, EncodeDate(2024, 1, 15), TDateTime(), EncodeDate(2024, 3, 31))),
      "20/03/2024 D 50,00 0 50,00 6;");
}

// The account worked out may lack what the bank held: a withdrawal above it is kept, and the balance runs on from
// below zero, earning no JAM there.
TEST(FgtsAccount, KeepsAWithdrawalAboveTheBalance) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(kAccount);
  database.ExecuteScript("update SaqueFGTS set ValorSaque = 5000");
  TpyxOFGTSFunc generator;
  EXPECT_EQ(
      Listed(generator.GerarFGTS(1, 1, kFGTSTodos, EncodeDate(2024, 1, 15), TDateTime(), EncodeDate(2024, 4, 30))),
      "20/02/2024 D 100,00 0 100,00 6;20/03/2024 D 200,00 0 300,00 6;20/03/2024 D 50,00 0 350,00 6;"
      "05/04/2024 Q 5.000,00 0 -4.650,00 6;20/04/2024 D 40,00 0 -4.610,00 6;");
}

// A leaver draws what the bank holds on the day after the guide: the collected deposits with their JAM, 100,00 + 50,00
// - 30,00 drawn + 0,21 of 10/04 + the guide's 40,00 = 160,21, or 80 % of it under an agreement = 128,168 -> 128,17.
// A resignation releases nothing.
TEST(FgtsAccount, TheDemoLeaverDrawsTheBalanceThatTheCauseReleases) {
  struct Case {
    int cause_kind;
    const char* drawn;
  };
  for (const Case& test : {Case{1, "160,21"}, Case{7, "128,17"}, Case{2, ""}}) {
    standalone::Connection database = tests::FixtureDatabase();
    database.ExecuteScript(kAccount);
    database.ExecuteScript(
        Format("insert into CausaRescisao (CodigoCausa, DescrCausa, TipoCausa, CodigoSaque) values (90, 'Causa', %d, "
               "1); update Rescisao set CodigoCausa = 90",
               test.cause_kind));
    standalone::payroll::StoreDemoFgtsWithdrawals();
    TDataSet drawn = ExecutarSQL("select ValorSaque from SaqueFGTS where DataSaque = '2024-04-21'");
    EXPECT_EQ(drawn.IsEmpty() ? "" : FormatAmount(drawn["ValorSaque"].AsFloat()), test.drawn) << test.cause_kind;
    if (test.cause_kind != 1) continue;
    // Whole, it empties the account, which earns nothing more.
    TpyxOFGTSFunc generator;
    const std::vector<TFGTSMovimento> account =
        generator.GerarFGTS(1, 1, kFGTSRecolhidos, EncodeDate(2024, 1, 15), TDateTime(), EncodeDate(2024, 12, 31));
    EXPECT_EQ(account.back().Tipo, u'Q');
    EXPECT_EQ(FormatAmount(account.back().Saldo), "0,00");
  }
}

}  // namespace

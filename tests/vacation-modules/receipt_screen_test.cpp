// The receipt's states as its screen shows them, and the small questions about the current receipt.
#include <gtest/gtest.h>

#include "host/baselib/sql.h"
#include "host/rtl/text.h"
#include "reports/vacation-simulation/rptVacationSimulation/vacation_receipt.h"
#include "tests/support/databases.h"
#include "tests/support/scripted_report.h"

namespace {

class ReceiptScreen : public testing::Test {
 protected:
  ReceiptScreen() {
    database_.ExecuteScript(R"(
      insert into Hire (CodigoFuncContr, NomeFunc) values (1, 'Ana');
      insert into PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal) values
        (1, 1, '2023-01-06', '2024-01-05'))");
    receipt_.nClientDataSet.Open();
    receipt_.nClientDataSet.Append();
    Set("CODIGOEMPRESA", 1);
    Set("CODIGOFUNCCONTR", 1);
    Set("DATAINICIAL", EncodeDate(2023, 1, 6));
    Set("DATAINICIALFERIAS", EncodeDate(2024, 3, 4));
  }

  void Set(const char* field, const Variant& value) { receipt_.nClientDataSet.SetField(field, value); }

  standalone::Connection database_ = tests::FixtureDatabase();
  TdmVacationReceipt receipt_;
};

TEST_F(ReceiptScreen, AReceiptReportPrintsTheReceiptsThatStartOnItsFirstDay) {
  EXPECT_EQ(Join(receipt_.PegarParamRelatorios("rrVacationReceiptGraphic"), "|"),
            "pDataInicialFerias|04/03/2024|pDataFinalFerias|04/03/2024|pCodigoEmpresa|1|pCodigoFuncContr|1");
}

TEST_F(ReceiptScreen, TheSpecialPeriodIncludesItsFirstAndLastDays) {
  const auto special = [&](int month, int day) {
    Set("DATAINICIALFERIAS", EncodeDate(2021, month, day));
    return receipt_.EhInicioPeriodoEspecial();
  };
  EXPECT_FALSE(special(4, 26));
  EXPECT_TRUE(special(4, 27));
  EXPECT_TRUE(special(8, 24));
  EXPECT_FALSE(special(8, 25));
}

TEST_F(ReceiptScreen, AnAccrualPeriodThatTheContractLacksIsCleared) {
  receipt_.ConfigurarCampo("DATAINICIAL");
  EXPECT_EQ(receipt_.Campo("DATAINICIAL").AsString(), "06/01/2023");
  EXPECT_EQ(receipt_.FProgFerias, "2");
  Set("DATAINICIAL", EncodeDate(2022, 1, 6));
  receipt_.ConfigurarCampo("DATAINICIAL");
  EXPECT_TRUE(receipt_.Campo("DATAINICIAL").IsNull());
}

TEST_F(ReceiptScreen, TheScreenSaysHowTheReceiptCameAbout) {
  ExecutarSQLDireto(
      "insert into ProgFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, SeqReciboFerias, InicProgFerias) values "
      "(1, 1, '2023-01-06', 1, '2024-03-04')");
  receipt_.AtualizarSituacaoProgramacao();
  EXPECT_EQ(receipt_.FProgFerias, "3") << "planned, and no receipt yet";
  ExecutarSQLDireto(
      "insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, DataFinalFerias, "
      "DiasFerias) values (1, 1, '2023-01-06', '2024-03-04', '2024-04-02', 30)");
  receipt_.AtualizarSituacaoProgramacao();
  EXPECT_EQ(receipt_.FProgFerias, "1");
  Set("TIPORECIBO", 2);
  receipt_.AtualizarSituacaoProgramacao();
  EXPECT_EQ(receipt_.FProgFerias, "4");
}

TEST_F(ReceiptScreen, AVacationFallsIntoTheMonthlyPayrollOfItsDaysOrOfItsInstalmentsPayment) {
  ExecutarSQLDireto("insert into Pay (CodigoFuncContr, CodigoEvento, ValorEvento) values (1, 1, 2200)");
  Set("DATAFINALFERIAS", EncodeDate(2024, 4, 2));
  // March 2024, period 103, is the company's latest monthly payroll, and nothing has closed it.
  EXPECT_EQ(receipt_.ClassificarPeriodoCalculo(), 1);
  Set("DATAINICIALFERIAS", EncodeDate(2024, 5, 6));
  Set("DATAFINALFERIAS", EncodeDate(2024, 6, 4));
  EXPECT_EQ(receipt_.ClassificarPeriodoCalculo(), 0);
  // A later instalment goes by its payment date alone.
  Set("SEQRECIBOFERIAS", 2);
  Set("DATAPGTO", EncodeDate(2024, 3, 20));
  EXPECT_EQ(receipt_.ClassificarPeriodoCalculo(), 1);
  // While planned vacations are calculated, the contract waits for its monthly payroll.
  receipt_.FCalculandoProgramadas = true;
  receipt_.PrepararCalculoNormal();
  EXPECT_EQ(receipt_.FFuncCalcularProgFerias, ";1");
  EXPECT_EQ(receipt_.FCalculoNormal, nullptr);
}

// Leaving the start on a screen fills the payment date two days before the rest, on a working day, and only then sets
// its state: a new receipt's date stays to be typed. It is locked while later instalments follow, and on the first
// receipt of a split vacation, which keeps none.
TEST_F(ReceiptScreen, LeavingTheStartFillsThePaymentDateThatStaysToBeTyped) {
  const auto typed = [&] {
    const TnFieldDefinition& date = *receipt_.nClientDataSet.Definicao("DATAPGTO");
    EXPECT_EQ(date.Enabled(), date.Required());
    return date.Enabled();
  };
  receipt_.SetTemForm(true);
  Set("DATAINICIALFERIAS", EncodeDate(2024, 3, 5));
  receipt_.nClientDataSet.SairCampo("DATAINICIALFERIAS");
  EXPECT_EQ(receipt_.Campo("DATAPGTO").AsString(), "02/03/2024") << "Sunday the 3rd is rest; Saturday mornings work";
  EXPECT_TRUE(typed());

  ExecutarSQLDireto(
      "insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias, "
      "PercentualReciboFerias, DataFinalFerias, DiasFerias) values (1, 1, '2023-01-06', '2024-03-05', 2, 50, "
      "'2024-03-19', 15)");
  receipt_.nClientDataSet.SairCampo("DATAINICIALFERIAS");
  EXPECT_FALSE(typed()) << "a later instalment follows";

  ExecutarSQLDireto("delete from ReciboFerias where SeqReciboFerias = 2");
  Set("DATAPGTO", Variant());
  receipt_.ConfigurarCampo("DATAINICIALFERIAS");
  EXPECT_FALSE(typed()) << "the first receipt of a split vacation keeps no payment date";
  Set("SEQRECIBOFERIAS", 2);
  receipt_.ConfigurarCampo("DATAINICIALFERIAS");
  EXPECT_TRUE(typed());
}

// The first receipt of a vacation split into payments keeps no payment date: leaving its start unchanged on the screen
// fills none in and leaves it locked; moving the start works the values out again.
TEST_F(ReceiptScreen, LeavingAnUnchangedStartKeepsTheEmptyPaymentDateOfASplitVacation) {
  ExecutarSQLDireto(
      "insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias, "
      "PercentualReciboFerias, DataFinalFerias, DiasFerias, DataPgto) values "
      "(1, 1, '2023-01-06', '2024-03-05', 1, 50, '2024-03-19', 15, null), "
      "(1, 1, '2023-01-06', '2024-03-05', 2, 50, '2024-03-19', 15, '2024-04-02')");
  TdmVacationReceipt screen;
  screen.SetTemForm(true);
  screen.nClientDataSet.Open();
  ASSERT_TRUE(screen.nClientDataSet.Locate("SEQRECIBOFERIAS", {1}));
  screen.nClientDataSet.Edit();
  screen.nClientDataSet.SairCampo("DATAINICIALFERIAS");
  EXPECT_TRUE(screen.Campo("DATAPGTO").IsNull());
  EXPECT_FALSE(screen.nClientDataSet.Definicao("DATAPGTO")->Enabled());

  screen.nClientDataSet.SetField("DATAINICIALFERIAS", EncodeDate(2024, 3, 12));
  screen.nClientDataSet.SairCampo("DATAINICIALFERIAS");
  EXPECT_EQ(screen.Campo("DATAPGTO").AsString(), "09/03/2024") << "Sunday the 10th is rest; Saturday mornings work";
  screen.nClientDataSet.Cancel();
}

// In the web client the fields carry the expressions that fill and enable them as the user types; the payment date's
// only while the receipt may be changed. Elsewhere they carry none.
TEST_F(ReceiptScreen, TheWebClientGetsTheExpressionsOfTheFields) {
  const auto expression = [&](const char* field, const char* name) {
    return receipt_.nClientDataSet.Definicao(field)->Attribute(name);
  };
  const auto configure_in_the_cloud = [&] {
    standalone::PrintJob job;
    job.environment = {{"EhCloud", "1"}};
    const tests::ScriptedPrint print = tests::PrintScript("", {[&](TkolBaseDll&) { receipt_.AntesConfigurar(); }}, job);
    EXPECT_EQ(print.error, "");
  };
  receipt_.AntesConfigurar();
  EXPECT_EQ(expression("DATAINICIALFERIAS", "ExpressaoValor"), "");
  EXPECT_NE(receipt_.nClientDataSet.Definicao("DiasDescon"), nullptr);

  receipt_.SetSomenteLeitura(true);
  configure_in_the_cloud();
  EXPECT_EQ(expression("DATAPGTO", "ExpressaoValor"), "") << "read-only";
  receipt_.SetSomenteLeitura(false);
  configure_in_the_cloud();
  EXPECT_EQ(expression("DATAINICIAL", "ExpressaoValor"),
            "EXTERNO(\"VERIFICAPERIODOAQUISITIVO\",         [CODIGOEMPRESA, CODIGOFUNCCONTR, "
            "\"false\",\"false\",\"false\" ])");
  EXPECT_EQ(expression("DATAPGTO", "ExpressaoValor"),
            "EXTERNO(\"PEGARPROXIMADATAESCALA\",[CODIGOEMPRESA,CODIGOFUNCCONTR,DATAINICIALFERIAS,-1])");
  EXPECT_EQ(expression("DATAPGTO", "ExpressaoHabilitado"), "IGUAL(TIPORECIBO,1)");
  EXPECT_EQ(expression("DATAPGTO", "AlteraCloud"), "1");
  EXPECT_EQ(expression("NUMEROPARCELA", "Condicao1"), "AND([IGUAL(TIPORECIBO,1),IGUAL(DESCONTPARCELA,1)])");
  EXPECT_EQ(expression("COMPETINICIAL", "Condicao2"), "IGUAL(DESCONTPARCELA,0)");
  EXPECT_EQ(expression("COMPETINICIAL", "AlteraCloud"), "") << "the web client does not change it";
}

// On a screen, the kind of cash allowance is chosen only while whole days are sold on a normal receipt.
TEST_F(ReceiptScreen, TheAllowanceKindIsChosenOnlyWhileWholeDaysAreSold) {
  const auto enabled = [&](const char* field) { return receipt_.nClientDataSet.Definicao(field)->Enabled(); };
  receipt_.SetTemForm(true);
  Set("DIASABONO", 10);
  EXPECT_TRUE(enabled("CONCESSAOABONO"));
  Set("CONCESSAOABONO", 1);
  Set("DIASABONO", 0);
  EXPECT_FALSE(enabled("CONCESSAOABONO"));
  EXPECT_EQ(receipt_.Campo("CONCESSAOABONO").AsInteger(), 2) << "no allowance";
  Set("DIASABONO", 2.5);
  EXPECT_FALSE(enabled("CONCESSAOABONO"));
}

}  // namespace

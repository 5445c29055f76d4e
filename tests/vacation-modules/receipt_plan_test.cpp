// A receipt taken from the vacation plan, and what the web client asks while a receipt is typed.
#include <gtest/gtest.h>

#include <string>

#include "host/baselib/sql.h"
#include "reports/vacation-simulation/rptVacationSimulation/vacation_receipt.h"
#include "tests/support/databases.h"

namespace {

// Ana, hired on 06/01/2020, has planned 30 days from Monday 04/03/2024 of the accrual year from 06/01/2023, with one
// date to disregard, 15/03/2024.
class ReceiptPlan : public testing::Test {
 protected:
  ReceiptPlan() {
    database_.ExecuteScript(R"(
      insert into Hire (CodigoFuncContr, NomeFunc) values (1, 'Ana');
      insert into PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal) values
        (1, 1, '2023-01-06', '2024-01-05');
      insert into ProgFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, SeqReciboFerias, InicProgFerias,
        FimProgFerias, DiasFerias, DataPgto) values (1, 1, '2023-01-06', 1, '2024-03-04', '2024-04-02', 30, '2024-03-01');
      insert into ProgFeriasDiasDescon (CodigoEmpresa, CodigoFuncContr, DataInicial, InicProgFerias, SeqReciboFerias,
        Data) values (1, 1, '2023-01-06', '2024-03-04', 1, '2024-03-15'))");
    receipt_.nClientDataSet.Open();
    receipt_.nClientDataSet.Append();
    receipt_.nClientDataSet.SetField("CODIGOEMPRESA", 1);
    receipt_.nClientDataSet.SetField("CODIGOFUNCCONTR", 1);
    receipt_.nClientDataSet.SetField("DATAINICIAL", EncodeDate(2023, 1, 6));
  }

  std::string Import(bool changing = false) {
    TDataSet plan = ExecutarSQL("select * from ProgFerias");
    try {
      receipt_.ImportaDadosProgFerias(plan, changing);
    } catch (const std::exception& error) {
      return error.what();
    }
    return "";
  }

  std::string Field(const char* name) const { return receipt_.Campo(name).AsString(); }

  standalone::Connection database_ = tests::FixtureDatabase();
  TdmVacationReceipt receipt_;
};

TEST_F(ReceiptPlan, APlanBecomesTheReceiptWithItsDatesToDisregard) {
  ASSERT_EQ(Import(), "");
  EXPECT_EQ(Field("DATAINICIALFERIAS"), "04/03/2024");
  EXPECT_EQ(Field("DIASFERIAS"), "30");
  EXPECT_EQ(Field("DATAPGTO"), "01/03/2024");
  // The disregarded day pushes the plan's end on by one.
  EXPECT_EQ(Field("DATAFINALFERIAS"), "03/04/2024");
  EXPECT_EQ(Field("DATARETORNOFERIAS"), "04/04/2024");
  ASSERT_EQ(receipt_.FDatasDesconsiderar.size(), 1U);
  EXPECT_EQ(DateToStr(receipt_.FDatasDesconsiderar.front()), "15/03/2024");
  EXPECT_EQ(Field("ORIGEMDADO"), "1");
  EXPECT_TRUE(receipt_.FCalculandoProgramadas);
  EXPECT_FALSE(receipt_.FPodeImportarDatasDesconsiderar);
}

TEST_F(ReceiptPlan, APlanCopiedIntoAReceiptBeingChangedLeavesItsKey) {
  ExecutarSQLDireto("update ProgFerias set SeqReciboFerias = 2");
  ASSERT_EQ(Import(/*changing=*/true), "");
  EXPECT_EQ(Field("SEQRECIBOFERIAS"), "1");
  EXPECT_EQ(Field("DATAINICIALFERIAS"), "04/03/2024");
}

TEST_F(ReceiptPlan, APlannedDateOutsideTheVacationOrAnAbsenceWithinItRefusesThePlan) {
  // The window is the vacation lengthened by its one date: 04/03/2024 to 03/04/2024.
  ExecutarSQLDireto("update ProgFeriasDiasDescon set Data = '2024-04-04'");
  EXPECT_EQ(Import(), "Data a Desconsiderar 04/04/2024 Fora do Período de Férias!");
  ExecutarSQLDireto("update ProgFeriasDiasDescon set Data = '2024-04-03'");
  EXPECT_EQ(Import(), "");
  ExecutarSQLDireto(
      "insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit) values "
      "(1, 1, '2024-03-20', '2024-03-22', 3)");
  EXPECT_EQ(Import(), "Funcionário não está Trabalhando, favor verificar os Afastamentos!");
}

TEST_F(ReceiptPlan, APlanWhoseStartHasAReceiptIsNotOffered) {
  ExecutarSQLDireto(
      "insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, DataFinalFerias, "
      "DiasFerias) values (1, 1, '2023-01-06', '2024-03-04', '2024-04-02', 30)");
  receipt_.OferecerProgramacaoFerias();
  EXPECT_EQ(Field("DATAINICIALFERIAS"), "");
}

TEST_F(ReceiptPlan, TheWebClientGetsTheEndWithTheStoredDatesAndTheDaysStillOwed) {
  ExecutarSQLDireto(
      "insert into ReciboFeriasDiasDescon (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, "
      "SeqReciboFerias, Data) values (1, 1, '2023-01-06', '2024-03-04', 1, '2024-03-15')");
  const auto end = [&](double rest, double sold) {
    return receipt_.BuscarDataFinalFeriasCloudAjax(1, 1, 1, EncodeDate(2023, 1, 6), EncodeDate(2024, 3, 4), rest, sold)
        .ToJSON();
  };
  EXPECT_EQ(end(30, 0), R"({"DATAFINALFERIAS":"2024-04-03"})");
  // 20,5 days of rest count 20 and 21,5 count 22 (halves to even); 10,9 days sold count 10.
  EXPECT_EQ(end(20.5, 10.9), R"({"DATAFINALFERIAS":"2024-04-03"})");
  EXPECT_EQ(end(21.5, 0), R"({"DATAFINALFERIAS":"2024-03-26"})");

  // Ten days paid of a right of 30; another company's contract of the same code has paid 25.
  ExecutarSQLDireto("update PeriodoAquis set DiasJaPagos = 10");
  database_.ExecuteScript(R"(
    insert into Hire (CodigoEmpresa, CodigoFuncContr, NomeFunc) values (2, 1, 'Bia');
    insert into PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal, DiasJaPagos) values
      (2, 1, '2022-01-06', '2023-01-05', 25))");
  const std::optional<double> owed =
      receipt_.BuscarDiasFeriasCloudAjax(1, 1, EncodeDate(2023, 1, 6), EncodeDate(2024, 1, 5));
  ASSERT_TRUE(owed.has_value());
  EXPECT_EQ(*owed, 20);
  // Asked for the other company, whatever company the application has in hand, Bia owes 30 - 25.
  EXPECT_EQ(receipt_.BuscarDiasFeriasCloudAjax(2, 1, EncodeDate(2022, 1, 6), EncodeDate(2023, 1, 5)), 5.0);
  ExecutarSQLDireto("update PeriodoAquis set SitPeriodo = 2 where CodigoEmpresa = 1");
  EXPECT_FALSE(receipt_.BuscarDiasFeriasCloudAjax(1, 1, EncodeDate(2023, 1, 6), EncodeDate(2024, 1, 5)).has_value());
}

// What the screen's search of the vacation plan does with the plan chosen.
TEST_F(ReceiptPlan, TheChosenPlanFillsTheReceiptOfItOrANewOne) {
  const TDataSet plan = ExecutarSQL("select * from ProgFerias");
  TnClientDataSet& rows = receipt_.nClientDataSet;
  // The receipt being typed is of another vacation: it is given up, and a receipt of the plan is made.
  receipt_.ImportarProgramacaoFerias(plan);
  EXPECT_FALSE(rows.Editing());
  EXPECT_EQ(rows.RecordCount(), 1);
  EXPECT_EQ(Field("DATAINICIALFERIAS"), "04/03/2024");
  EXPECT_EQ(Field("DATAFINALFERIAS"), "03/04/2024");
  // While it is changed, it takes the plan again in its place.
  rows.Edit();
  rows.SetField("DIASFERIAS", 20);
  receipt_.ImportarProgramacaoFerias(plan);
  EXPECT_FALSE(rows.Editing());
  EXPECT_EQ(Field("DIASFERIAS"), "30");
  // Browsing, the plan finds its receipt.
  rows.Append();
  rows.Cancel();
  receipt_.ImportarProgramacaoFerias(plan);
  EXPECT_EQ(rows.RecordCount(), 1);
  EXPECT_EQ(Field("DATAINICIALFERIAS"), "04/03/2024");
}

}  // namespace

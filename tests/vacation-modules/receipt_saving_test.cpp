// The vacation-receipt module as a receipt screen drives it: the rows that follow a receipt when it is saved, changed
// and deleted.
#include <gtest/gtest.h>

#include <string>

#include "host/baselib/sql.h"
#include "reports/vacation-simulation/rptVacationSimulation/vacation_receipt.h"
#include "tests/support/databases.h"

namespace {

// Ana, hired on 06/01/2020, with the accrual years from 06/01/2023 and from 06/01/2024.
constexpr const char* kEmployee = R"(
  insert into Hire (CodigoFuncContr, NomeFunc) values (1, 'Ana');
  insert into PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal) values
    (1, 1, '2023-01-06', '2024-01-05'), (1, 1, '2024-01-06', '2025-01-05'))";

// Runs `work` on a receipt module over the fixture with Ana and `sql`.
void WithModule(const std::string& sql, const std::function<void(TdmVacationReceipt& module)>& work) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(kEmployee);
  database.ExecuteScript(sql);
  TdmVacationReceipt module;
  module.nClientDataSet.Open();
  work(module);
}

// Thirty days of rest from Monday 04/03/2024, and two prize days after them, typed as on the receipt's screen.
void AddReceipt(TnClientDataSet& receipt) {
  receipt.Append();
  receipt.SetField("CODIGOEMPRESA", 1);
  receipt.SetField("CODIGOFUNCCONTR", 1);
  receipt.SetField("DATAINICIAL", EncodeDate(2023, 1, 6));
  receipt.SetField("DATAINICIALFERIAS", EncodeDate(2024, 3, 4));
  receipt.SetField("DATAPGTO", EncodeDate(2024, 3, 1));
  receipt.SetField("DIASFERIAS", 30);
  receipt.SairCampo("DIASFERIAS");
  receipt.SetField("DIASPREMIO", 2);
  receipt.Post();
  ASSERT_EQ(receipt.ApplyUpdates(0), 0) << receipt.UltimoErroApply();
}

std::string Period(const char* start) {
  TDataSet row = ExecutarSQL(
      "select SitPeriodo, DataFinal, DiasJaPagos, DiasAbono, DataLimPgto from PeriodoAquis "
      "where CodigoEmpresa = 1 and CodigoFuncContr = 1 and DataInicial = :0",
      {std::string(start)});
  if (row.IsEmpty()) return "none";
  return row["SitPeriodo"].AsString() + " " + row["DataFinal"].AsString() + " " + row["DiasJaPagos"].AsString() + "+" +
         row["DiasAbono"].AsString() + " " + row["DataLimPgto"].AsString();
}

std::string Absences() {
  std::string seen;
  TDataSet rows = ExecutarSQL("select CodigoSit, DataAfast, DataTermino from Afastamento order by DataAfast");
  for (auto& row : rows.Rows()) {
    seen +=
        row["CodigoSit"].AsString() + ": " + row["DataAfast"].AsString() + "-" + row["DataTermino"].AsString() + ";";
  }
  return seen;
}

TEST(ReceiptSaving, ClosesThePeriodWithTheReceiptAndOpensItAgainWhenTheReceiptGoes) {
  WithModule("", [](TdmVacationReceipt& module) {
    TnClientDataSet& receipt = module.nClientDataSet;
    AddReceipt(receipt);
    // Thirty days take the whole right: the period closes, and its deadline is the concession period's last day.
    EXPECT_EQ(Period("2023-01-06"), "2 05/01/2024 30+0 05/01/2025");
    // The rest ends on 02/04/2024; the prize days follow it.
    EXPECT_EQ(receipt["DATAFINALFERIAS"].AsString(), "02/04/2024");
    EXPECT_EQ(Absences(), "16: 03/04/2024-04/04/2024;");
    EXPECT_EQ(Period("2024-01-06"), "1 05/01/2025 0+0 ");

    receipt.Delete();
    ASSERT_EQ(receipt.ApplyUpdates(0), 0) << receipt.UltimoErroApply();
    // Open again and owing 30 days: they must start by 07/12/2024 to end within the concession period.
    EXPECT_EQ(Period("2023-01-06"), "1 05/01/2024 0+0 07/12/2024");
    EXPECT_EQ(Absences(), "");
    EXPECT_EQ(Period("2024-01-06"), "1 05/01/2025 0+0 ");
  });
}

TEST(ReceiptSaving, AChangedReceiptMovesItsPrizeDaysAndDatesToDisregard) {
  WithModule("", [](TdmVacationReceipt& module) {
    TnClientDataSet& receipt = module.nClientDataSet;
    AddReceipt(receipt);
    receipt.Edit();
    receipt.SetField("DIASFERIAS", 20);
    receipt.SairCampo("DIASFERIAS");
    receipt.SetField("DIASPREMIO", 3);
    receipt.Post();
    ASSERT_EQ(receipt.ApplyUpdates(0), 0) << receipt.UltimoErroApply();
    // Twenty days from 04/03/2024 end on 23/03/2024; the period stays open with 10 days owed.
    EXPECT_EQ(receipt["DATAFINALFERIAS"].AsString(), "23/03/2024");
    EXPECT_EQ(Absences(), "16: 24/03/2024-26/03/2024;");
    EXPECT_EQ(Period("2023-01-06"), "1 05/01/2024 20+0 27/12/2024");
  });
}

TEST(ReceiptSaving, DeletingAReceiptTakesItsAdvancesAndGivesALaterPeriodThatBeganTooSoonBack) {
  // The receipt's period was cut short at 31/12/2023 and the next began on 01/01/2024, with no receipt of its own.
  WithModule(
      R"(
    update PeriodoAquis set DataFinal = '2023-12-31' where DataInicial = '2023-01-06';
    delete from PeriodoAquis where DataInicial = '2024-01-06';
    insert into PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal) values
      (1, 1, '2024-01-01', '2024-12-31'))",
      [](TdmVacationReceipt& module) {
        TnClientDataSet& receipt = module.nClientDataSet;
        AddReceipt(receipt);
        ExecutarSQLDireto(
            "insert into Vale (CodigoEmpresa, CodigoFuncContr, DataVale, ValorBruto, DataInicial, "
            "DataInicialFerias, SeqReciboFerias) values (1, 1, '2024-02-20', 500, '2023-01-06', '2024-03-04', 1)");
        receipt.Delete();
        ASSERT_EQ(receipt.ApplyUpdates(0), 0) << receipt.UltimoErroApply();
        EXPECT_EQ(Period("2023-01-06"), "1 05/01/2024 0+0 07/12/2024");
        EXPECT_EQ(Period("2024-01-01"), "none");
        EXPECT_EQ(PegarQtdRegistro("Vale", ""), 0);
      });
}

TEST(ReceiptSaving, DeletingAReceiptLeavesItsPeriodAsLongAsItsUnpaidLeaveMadeIt) {
  // Twenty days of unpaid leave in May 2023 pushed the year from 06/01/2023 out to 25/01/2024; the next began after.
  WithModule(
      R"(
    insert into Situacao (CodigoSit, TipoSit, DescrSit) values (8, 8, 'Licença sem Remuneração');
    insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit) values
      (1, 1, '2023-05-01', '2023-05-20', 8);
    update PeriodoAquis set DataFinal = '2024-01-25' where DataInicial = '2023-01-06';
    delete from PeriodoAquis where DataInicial = '2024-01-06';
    insert into PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal) values
      (1, 1, '2024-01-26', '2025-01-25'))",
      [](TdmVacationReceipt& module) {
        TnClientDataSet& receipt = module.nClientDataSet;
        AddReceipt(receipt);
        receipt.Delete();
        ASSERT_EQ(receipt.ApplyUpdates(0), 0) << receipt.UltimoErroApply();
        // Not a plain year to 05/01/2024: the concession period ends on 25/01/2025, and the 30 days owed must start
        // by 27/12/2024.
        EXPECT_EQ(Period("2023-01-06"), "1 25/01/2024 0+0 27/12/2024");
        EXPECT_EQ(Period("2024-01-26"), "1 25/01/2025 0+0 ");
      });
}

// A receipt deleted as a termination takes it along leaves the accrual periods to the termination: neither is its own
// period opened again nor are the contract's periods corrected, which would add those missing up to today.
TEST(ReceiptSaving, DeletingAReceiptForATerminationLeavesTheAccrualPeriodsAlone) {
  WithModule("", [](TdmVacationReceipt& module) {
    const auto periods = [] {
      std::string seen;
      TDataSet rows = ExecutarSQL(
          "select DataInicial, DataFinal, SitPeriodo, DiasJaPagos from PeriodoAquis where CodigoFuncContr = 1 "
          "order by DataInicial");
      for (auto& row : rows.Rows()) {
        seen += row["DataInicial"].AsString() + "-" + row["DataFinal"].AsString() + " " + row["SitPeriodo"].AsString() +
                " " + row["DiasJaPagos"].AsString() + ";";
      }
      return seen;
    };
    TnClientDataSet& receipt = module.nClientDataSet;
    AddReceipt(receipt);
    const std::string before = periods();
    receipt.Delete();
    module.gFeriasRescisao = "True";
    ASSERT_EQ(receipt.ApplyUpdates(0), 0) << receipt.UltimoErroApply();
    EXPECT_EQ(periods(), before);
  });
}

TEST(ReceiptSaving, PrizeDaysWithoutDaysOfRestStartWithTheVacationAndGoWithIt) {
  WithModule("", [](TdmVacationReceipt& module) {
    TnClientDataSet& receipt = module.nClientDataSet;
    receipt.Append();
    receipt.SetField("CODIGOEMPRESA", 1);
    receipt.SetField("CODIGOFUNCCONTR", 1);
    receipt.SetField("DATAINICIAL", EncodeDate(2023, 1, 6));
    receipt.SetField("DATAINICIALFERIAS", EncodeDate(2024, 3, 4));
    receipt.SetField("DATAPGTO", EncodeDate(2024, 3, 1));
    receipt.SetField("DIASABONO", 10);
    receipt.SairCampo("DIASABONO");
    receipt.SetField("DIASPREMIO", 2);
    receipt.Post();
    ASSERT_EQ(receipt.ApplyUpdates(0), 0) << receipt.UltimoErroApply();
    // With no days of rest the ten days sold come first, and the prize days start where the rest would, after them.
    EXPECT_EQ(receipt["DATAABONO"].AsString(), "04/03/2024");
    EXPECT_EQ(Absences(), "16: 14/03/2024-15/03/2024;");
    receipt.Delete();
    ASSERT_EQ(receipt.ApplyUpdates(0), 0) << receipt.UltimoErroApply();
    EXPECT_EQ(Absences(), "");
  });
}

TEST(ReceiptSaving, AReceiptChangedWithoutItsGridOfDatesKeepsItsStoredDates) {
  // Thirty days from 04/03/2024 with 15/03/2024 disregarded, saved before; the module that changes it shows no grid.
  WithModule(
      R"(
    insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias,
      DataFinalFerias, DataRetornoFerias, DiasFerias, DataPgto) values
      (1, 1, '2023-01-06', '2024-03-04', 1, '2024-04-03', '2024-04-04', 30, '2024-03-01');
    insert into ReciboFeriasDiasDescon (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias,
      SeqReciboFerias, Data) values (1, 1, '2023-01-06', '2024-03-04', 1, '2024-03-15'))",
      [](TdmVacationReceipt& module) {
        TnClientDataSet& receipt = module.nClientDataSet;
        receipt.Edit();
        receipt.SetField("DATAPGTO", EncodeDate(2024, 2, 29));
        receipt.Post();
        ASSERT_EQ(receipt.ApplyUpdates(0), 0) << receipt.UltimoErroApply();
        // The end still counts the disregarded day, and the day is stored again.
        EXPECT_EQ(receipt["DATAFINALFERIAS"].AsString(), "03/04/2024");
        EXPECT_EQ(PegarValorCampo("ReciboFeriasDiasDescon", "Data", "").AsString(), "15/03/2024");
      });
}

// The movement rows of the third, as "event:days;".
std::string ThirdMovements() {
  std::string seen;
  TDataSet rows = ExecutarSQL("select CodigoEvento, ReferEvento from FeriasMovim order by CodigoEvento");
  for (auto& row : rows.Rows()) seen += row["CodigoEvento"].AsString() + ":" + row["ReferEvento"].AsString() + ";";
  return seen;
}

constexpr const char* kThirdEvents = R"(
  insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento) values
    (72, '1/3 de Férias', 1, '03.02.50.01', 0, 3), (75, '1/3 de Abono Pecuniário', 1, '03.03.50.01', 0, 3))";

void SetThird(TnClientDataSet& receipt, const char* paid_with_rest, int rest_days, int sold_days) {
  receipt.Edit();
  receipt.SetField("PAGAUMTERCO", paid_with_rest);
  receipt.SetField("DIASFERIAS", rest_days);
  receipt.SetField("DIASABONO", sold_days);
}

TEST(ReceiptSaving, AThirdPaidApartIsLeftAsMovementOfTheDaysOfRestAndSold) {
  WithModule(kThirdEvents, [](TdmVacationReceipt& module) {
    TnClientDataSet& receipt = module.nClientDataSet;
    AddReceipt(receipt);
    struct Case {
      const char* paid_with_rest;
      int rest_days, sold_days;
      const char* movements;
    };
    // One after the other on the same receipt: each writes its rows and takes away those that no longer apply.
    for (const Case& c : {Case{"0", 20, 10, "72:20;75:10;"}, Case{"0", 30, 0, "72:30;"}, Case{"0", 0, 10, "75:10;"},
                          Case{"1", 20, 10, ""}}) {
      SetThird(receipt, c.paid_with_rest, c.rest_days, c.sold_days);
      module.GravarUmTerco();
      EXPECT_EQ(ThirdMovements(), c.movements) << c.paid_with_rest << " " << c.rest_days << "+" << c.sold_days;
    }
  });
}

TEST(ReceiptSaving, AThirdThatCannotBeWrittenTakesBackOnlyItsOwnRows) {
  // The catalogue has the third of the days sold but not that of the days of rest.
  WithModule(kThirdEvents, [](TdmVacationReceipt& module) {
    TnClientDataSet& receipt = module.nClientDataSet;
    AddReceipt(receipt);
    ExecutarSQLDireto("delete from Evento where CodigoEvento = 72");
    TTransaction outer;
    ExecutarSQLDireto(
        "insert into Vale (CodigoEmpresa, CodigoFuncContr, DataVale, ValorBruto) values (1, 1, '2024-02-20', 500)");
    SetThird(receipt, "0", 20, 10);
    try {
      module.GravarUmTerco();
      ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
      EXPECT_STREQ(error.what(), "Não há evento de estrutura 03.02.50.01 (1/3 de férias) no cadastro de eventos.");
    }
    // The third of the days sold, built before the failure, is not written; what came before stays to be committed.
    EXPECT_EQ(ThirdMovements(), "");
    outer.Commit();
    EXPECT_EQ(PegarQtdRegistro("Vale", ""), 1);
    // Once the catalogue has the event, the same receipt writes both.
    ExecutarSQLDireto(
        "insert into Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut) values (72, "
        "'1/3 de Férias', 1, '03.02.50.01')");
    module.GravarUmTerco();
    EXPECT_EQ(ThirdMovements(), "72:20;75:10;");
  });
}

TEST(ReceiptSaving, DeletingAReceiptTakesTheOtherInstalmentsWithWhatTheyStored) {
  // Ana's vacation of 04/03/2024 in three payments, and a third of it paid apart on the receipt of sequence 4.
  WithModule(
      R"(
    insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias,
      DataFinalFerias, DiasFerias, PercentualReciboFerias) values
      (1, 1, '2023-01-06', '2024-03-04', 1, '2024-04-02', 30, null),
      (1, 1, '2023-01-06', '2024-03-04', 2, '2024-04-02', 30, 50),
      (1, 1, '2023-01-06', '2024-03-04', 3, '2024-04-02', 30, 50),
      (1, 1, '2023-01-06', '2024-03-04', 4, '2024-04-02', 30, null);
    insert into IRRFFolha (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias) values
      (1, 1, '2023-01-06', '2024-03-04', 1), (1, 1, '2023-01-06', '2024-03-04', 2),
      (1, 1, '2023-01-06', '2024-03-04', 3);
    insert into FeriasEvento (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias,
      CodigoEvento) values (1, 1, '2023-01-06', '2024-03-04', 2, 1), (1, 1, '2023-01-06', '2024-03-04', 3, 1);
    insert into Vale (CodigoEmpresa, CodigoFuncContr, DataVale, DataInicial, DataInicialFerias, SeqReciboFerias)
      values (1, 1, '2024-02-20', '2023-01-06', '2024-03-04', 3);
    insert into DebitoFolha (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias,
      CodigoEvento) values (1, 1, '2023-01-06', '2024-03-04', 1, 210), (1, 1, '2023-01-06', '2024-03-04', 2, 210))",
      [](TdmVacationReceipt& module) {
        const auto sequences = [](const char* table) {
          return PegarValorCampo(table, "group_concat(SeqReciboFerias, ',')", "").AsString();
        };
        ASSERT_TRUE(module.nClientDataSet.Locate("SEQRECIBOFERIAS", {2}));
        module.ExcluirPagamentosParcelados();
        // The instalment itself goes with the framework's deletion; the third paid apart is no instalment.
        EXPECT_EQ(sequences("ReciboFerias"), "1,2,4");
        EXPECT_EQ(sequences("IRRFFolha"), "1,2");
        EXPECT_EQ(sequences("FeriasEvento"), "2");
        EXPECT_EQ(PegarQtdRegistro("Vale", ""), 0);
        // The debits of every later payment go, as the calculation makes them again.
        EXPECT_EQ(sequences("DebitoFolha"), "1");
        // The first receipt takes every later one along, the third paid apart too.
        ASSERT_TRUE(module.nClientDataSet.Locate("SEQRECIBOFERIAS", {1}));
        module.ExcluirPagamentosParcelados();
        EXPECT_EQ(sequences("ReciboFerias"), "1");
        EXPECT_EQ(sequences("FeriasEvento"), "");
      });
}

}  // namespace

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

}  // namespace

#include "host/payrollpacklib/accrual_correction.h"

#include <gtest/gtest.h>

#include <string>

#include "host/baselib/sql.h"
#include "tests/support/databases.h"

namespace {

// Ana, whose contract ends on 31/12/2025, so that the periods added do not depend on the day of the test; and the
// situations of unpaid and paid leave.
constexpr char kContract[] = R"(
  insert into Hire (CodigoFuncContr, NomeFunc, DataAdm, DataDem) values (1, 'Ana', '2022-03-01', '2025-12-31');
  insert into Situacao (CodigoSit, TipoSit, DescrSit) values
    (8, 8, 'Licença sem Remuneração'), (9, 9, 'Licença Remunerada'))";

// Each period as "start-end situation;".
std::string Periods() {
  std::string seen;
  TDataSet rows = ExecutarSQL(
      "select DataInicial, DataFinal, SitPeriodo from PeriodoAquis where CodigoFuncContr = 1 order by DataInicial");
  for (auto& row : rows.Rows()) {
    seen +=
        row["DataInicial"].AsString() + "-" + row["DataFinal"].AsString() + " " + row["SitPeriodo"].AsString() + ";";
  }
  return seen;
}

void Correct() {
  const auto correction = CriarDM<TnDMPrismParam>("TnPyxDPCorrecaoPerAquisSuspensao", "Correcao_Ferias");
  correction->Params().Param("pCodigoEmpresa").SetAsInteger(1);
  correction->Params().Param("pCodigoFuncContr").SetAsInteger(1);
  correction->Executar();
}

TEST(AccrualCorrection, PutsThePeriodsWhereTheirLeavesPlaceThem) {
  const struct {
    const char* name;
    const char* rows;
    const char* periods;
  } cases[] = {
      {"thirty days of unpaid leave push the year with a receipt out by thirty days; thirty of paid leave lose "
       "nothing; the next period, already there, stands; the one after is added",
       R"(insert into PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal) values
            (1, 1, '2023-03-01', '2024-02-29'), (1, 1, '2024-03-31', '2025-03-30');
          insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias)
            values (1, 1, '2023-03-01', '2024-04-01');
          insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit) values
            (1, 1, '2023-06-01', '2023-06-30', 8), (1, 1, '2023-09-01', '2023-09-30', 9))",
       "01/03/2023-30/03/2024 1;31/03/2024-30/03/2025 1;31/03/2025-30/03/2026 1;"},
      {"229 days of sick pay after the employer's fifteen lose the year at the return, 01/12/2023, where the next "
       "periods start again up to the contract's end",
       R"(insert into PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal) values
            (1, 1, '2023-03-01', '2024-02-29');
          insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias)
            values (1, 1, '2023-03-01', '2024-04-01');
          insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit, DiasLicMedica)
            values (1, 1, '2023-04-01', '2023-11-30', 3, 15))",
       "01/03/2023-30/11/2023 1;01/12/2023-30/11/2024 1;01/12/2024-30/11/2025 1;01/12/2025-30/11/2026 1;"},
      {"41 days of paid leave lose a period without a receipt, which ends with the leave; the taken year before "
       "stands and the next follows from the return",
       R"(insert into PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal, SitPeriodo) values
            (1, 1, '2023-03-01', '2024-02-29', 2), (1, 1, '2024-03-01', '2025-02-28', 1),
            (1, 1, '2025-03-01', '2026-02-28', 1);
          insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit) values
            (1, 1, '2024-05-01', '2024-06-10', 9))",
       "01/03/2023-29/02/2024 2;01/03/2024-10/06/2024 5;11/06/2024-10/06/2025 1;11/06/2025-10/06/2026 1;"},
      {"sick pay that runs on past six months loses the year, which keeps its end, and nothing follows it yet",
       R"(insert into PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal) values
            (1, 1, '2024-03-01', '2025-02-28'), (1, 1, '2025-03-01', '2026-02-28');
          insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit, DiasLicMedica)
            values (1, 1, '2024-04-01', null, 3, 15))",
       "01/03/2024-28/02/2025 5;01/03/2025-28/02/2026 1;"},
      {"a period without a receipt that would start where a later one starts gives way to it",
       R"(insert into PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal) values
            (1, 1, '2023-03-01', '2024-02-29'), (1, 1, '2023-06-01', '2024-05-31'), (1, 1, '2024-03-01', '2025-02-28');
          insert into ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias)
            values (1, 1, '2023-03-01', '2024-04-01'))",
       "01/03/2023-29/02/2024 1;01/03/2024-28/02/2025 1;01/03/2025-28/02/2026 1;"},
  };
  for (const auto& [name, rows, periods] : cases) {
    SCOPED_TRACE(name);
    standalone::Connection database = tests::FixtureDatabase();
    database.ExecuteScript(kContract);
    database.ExecuteScript(rows);
    Correct();
    EXPECT_EQ(Periods(), periods);
  }
}

// Sick pay that runs on loses the year once the days gone by pass six months, not for the days that it may still last.
TEST(AccrualCorrection, LosesAPeriodForTheDaysOfSickPayUpToToday) {
  const struct {
    const char* name;
    int days_since_the_period_began;
    int days_since_the_leave_began;
    int situation;
  } cases[] = {
      {"35 days of sick pay so far, though the year's end is 300 days after the leave's start", 60, 50, 1},
      {"235 days of sick pay so far", 260, 250, 5},
  };
  for (const auto& [name, period_began, leave_began, situation] : cases) {
    SCOPED_TRACE(name);
    standalone::Connection database = tests::FixtureDatabase();
    const std::string period_start = "date('now', '-" + std::to_string(period_began) + " days')";
    database.ExecuteScript(
        "insert into Hire (CodigoFuncContr, NomeFunc, DataAdm) values (1, 'Ana', " + period_start +
        ");"
        "insert into PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal) values "
        "(1, 1, " +
        period_start + ", date(" + period_start +
        ", '+1 year', '-1 day'));"
        "insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit, "
        "DiasLicMedica) values (1, 1, date('now', '-" +
        std::to_string(leave_began) + " days'), null, 3, 15)");
    Correct();
    TDataSet row = ExecutarSQL("select SitPeriodo from PeriodoAquis where CodigoFuncContr = 1");
    EXPECT_EQ(row.RecordCount(), 1) << "nothing follows a period that a leave running on holds";
    EXPECT_EQ(row["SitPeriodo"].AsInteger(), situation);
  }
}

TEST(AccrualCorrection, MovesAPeriodsVacationPlanWithItsStart) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(kContract);
  // 41 days of paid leave lose the year from 01/03/2024 on 10/06/2024: the next one, planned for January, starts on
  // 11/06/2024 and keeps its plan and the plan's date to disregard.
  database.ExecuteScript(R"(
    insert into PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal) values
      (1, 1, '2024-03-01', '2025-02-28'), (1, 1, '2025-03-01', '2026-02-28');
    insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit) values
      (1, 1, '2024-05-01', '2024-06-10', 9);
    insert into ProgFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, SeqReciboFerias, InicProgFerias, DiasFerias)
      values (1, 1, '2025-03-01', 1, '2026-01-05', 30);
    insert into ProgFeriasDiasDescon (CodigoEmpresa, CodigoFuncContr, DataInicial, InicProgFerias, SeqReciboFerias,
      Data) values (1, 1, '2025-03-01', '2026-01-05', 1, '2026-01-06'))");
  Correct();
  for (const char* table : {"ProgFerias", "ProgFeriasDiasDescon"}) {
    SCOPED_TRACE(table);
    TDataSet plan = ExecutarSQL(std::string("select DataInicial from ") + table);
    EXPECT_EQ(plan["DataInicial"].AsString(), "11/06/2024");
  }
}

TEST(AccrualCorrection, GivesAMovedPeriodItsDeadline) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(kContract);
  // A year from 01/03/2024 pushed out to 10/03/2025 by ten days of unpaid leave, 20 of its 30 days taken: the
  // concession period ends on 10/03/2026, and the 10 days left must start by 01/03/2026.
  database.ExecuteScript(R"(
    insert into PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal, DiasJaPagos) values
      (1, 1, '2024-03-01', '2025-02-28', 20);
    insert into Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit) values
      (1, 1, '2024-08-01', '2024-08-10', 8))");
  Correct();
  TDataSet row = ExecutarSQL("select DataFinal, DataLimPgto from PeriodoAquis where DataInicial = '2024-03-01'");
  EXPECT_EQ(row["DataFinal"].AsString() + " " + row["DataLimPgto"].AsString(), "10/03/2025 01/03/2026");
}

}  // namespace

#include "standalone/database/demo.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "host/rtl/errors.h"
#include "standalone/files.h"
#include "standalone/folders.h"
#include "tests/support/databases.h"

namespace {

int AppendRow(void* text, int columns, char** values, char**) {
  std::string& rows = *static_cast<std::string*>(text);
  for (int column = 0; column < columns; ++column) rows += std::string(values[column] ? values[column] : "null") + "|";
  rows += "\n";
  return SQLITE_OK;
}

// Each query of consistency.sql lists the rows that break one rule of the payroll.
TEST(Demo, ItsFiguresAgreeAtEverySize) {
  const std::string rules = standalone::ReadFile(tests::TestsFolder() / "demo" / "consistency.sql");
  for (const int employees : {1, standalone::kDefaultDemoEmployees, 250, 1000}) {
    SCOPED_TRACE(employees);
    standalone::Connection demo = tests::NewDatabase();
    standalone::FillDemo(demo, employees);
    std::string offending;
    ASSERT_EQ(sqlite3_exec(demo.Handle(), rules.c_str(), AppendRow, &offending, nullptr), SQLITE_OK)
        << sqlite3_errmsg(demo.Handle());
    EXPECT_EQ(offending, "");
  }
}

// A leaver's last payslip that kept another income tax than the termination's is caught.
TEST(Demo, ItsChecksHoldAPayslipToItsTermination) {
  const std::string rules = standalone::ReadFile(tests::TestsFolder() / "demo" / "consistency.sql");
  standalone::Connection demo = tests::NewDatabase();
  standalone::FillDemo(demo, standalone::kDefaultDemoEmployees);
  demo.ExecuteScript(
      "update CalculoEvento set ValorEvento = ValorEvento + 1 "
      "where CodigoEvento = 910 and (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) = "
      "(select CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr from Rescisao order by 1, 3 limit 1)");
  std::string offending;
  ASSERT_EQ(sqlite3_exec(demo.Handle(), rules.c_str(), AppendRow, &offending, nullptr), SQLITE_OK)
      << sqlite3_errmsg(demo.Handle());
  EXPECT_NE(offending.find("a termination's line on the payslip of its month is not the termination's"),
            std::string::npos)
      << offending;
}

// A teacher's third moved to a receipt of its own, as the demo pays a third apart, without its lesson-type parts is
// caught on both receipts.
TEST(Demo, ItsChecksHoldATeachersReceiptToItsLessonTypes) {
  const std::string rules = standalone::ReadFile(tests::TestsFolder() / "demo" / "consistency.sql");
  standalone::Connection demo = tests::NewDatabase();
  standalone::FillDemo(demo, standalone::kDefaultDemoEmployees);
  demo.ExecuteScript(
      "update FeriasEvento set SeqReciboFerias = 2 "
      "where CodigoEvento = 72 and (CodigoEmpresa, CodigoFuncContr, DataInicialFerias) = "
      "(select CodigoEmpresa, CodigoFuncContr, DataInicialFerias from CalculoProf "
      " where CodigoPerCalculo is null and DataInicialFerias is not null order by 1, 2, 3 limit 1)");
  std::string offending;
  ASSERT_EQ(sqlite3_exec(demo.Handle(), rules.c_str(), AppendRow, &offending, nullptr), SQLITE_OK)
      << sqlite3_errmsg(demo.Handle());
  const std::string rule = "a teacher's vacation receipt is not the sum of its lesson types|";
  EXPECT_NE(offending.find(rule + "2|1|2026-03-03|1|72|0.0|1187.02|"), std::string::npos) << offending;
  EXPECT_NE(offending.find(rule + "2|1|2026-03-03|2|72|1187.02|0.0|"), std::string::npos) << offending;
}

// A cent more of the weekly rest on commissions (52), or of the rest that an absence takes (202), is caught.
TEST(Demo, ItsChecksHoldTheWeeklyRestToItsPay) {
  const std::string rules = standalone::ReadFile(tests::TestsFolder() / "demo" / "consistency.sql");
  standalone::Connection demo = tests::NewDatabase();
  standalone::FillDemo(demo, standalone::kDefaultDemoEmployees);
  for (const char* event : {"52", "202"}) {
    demo.ExecuteScript(std::string("update CalculoEvento set ValorEvento = ValorEvento + 0.01 where CodigoEvento = ") +
                       event +
                       " and (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) = (select CodigoEmpresa, "
                       "CodigoPerCalculo, CodigoFuncContr from CalculoEvento where CodigoEvento = " +
                       event + " order by 1, 2, 3 limit 1)");
  }
  std::string offending;
  ASSERT_EQ(sqlite3_exec(demo.Handle(), rules.c_str(), AppendRow, &offending, nullptr), SQLITE_OK)
      << sqlite3_errmsg(demo.Handle());
  EXPECT_NE(offending.find("variable pay does not bear its weekly rest|"), std::string::npos) << offending;
  EXPECT_NE(offending.find("an absence does not take its weekly rest|"), std::string::npos) << offending;
}

// The days at work follow a schedule's cycle from the Monday of the week in which the contract took it, as the time
// clock counts them: a 12 x 36 cycle of a day of work and a day off falls on other weekdays from one week to the next.
// Ana took it on Wednesday 04/02/2026, so its first day was Monday 02/02, and she works every other day from it: in
// March on the 2nd, 4th, ... 30th, 15 days, but the holiday on the 4th: 14. Bia took it on Wednesday 11/02, its first
// day Monday 09/02, three weeks and a day off from Ana's: she works on the 1st, 3rd, ... 31st, 16 days. Each day
// counts by the schedule in force on it: Caio works Monday to Saturday up to 15/03, 12 days but the holiday, 11, and
// takes the 12 x 36 on Monday 16/03, working the 16th, 18th, ... 30th, 8 more: 19, where the month's last schedule
// alone gave 14. The holiday is Curitiba's: Dani, who works Monday to Saturday at the establishment in Florianópolis,
// works on it, 26 days.
TEST(Demo, ItsDaysAtWorkFollowTheScheduleCycleThatTheContractTook) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(R"(
    insert into Escala (CodigoEscala, DescrEscala) values (4, 'Plantão 12 x 36');
    insert into Horario (CodigoHorario, DescrHorario, TipoHorario) values (7, 'Plantão', 1), (6, 'Folga', 2);
    insert into EscalaDetalhe (CodigoEscala, Seq, DiaSemana, CodigoHorario) values (4, 1, null, 7), (4, 2, null, 6);
    insert into Hire (CodigoFuncContr, NomeFunc, CodigoEscala, DataAdm) values
      (1, 'Ana', 4, '2026-02-04'), (2, 'Bia', 4, '2026-02-11'), (3, 'Caio', 1, '2026-02-02');
    insert into Hire (CodigoFuncContr, NomeFunc, CodigoEscala, DataAdm, CodigoEstab) values (4, 'Dani', 1, '2026-02-02', 2);
    update Estab set SiglaEstado = 'SC' where CodigoEmpresa = 1 and CodigoEstab = 2;
    insert into FuncEscala (CodigoEmpresa, CodigoFuncContr, DataInicial, CodigoEscala) values (1, 3, '2026-03-16', 4);
    insert into Feriado (Data, SiglaEstado, CodigoMunic, DescrFeriado) values ('2026-03-04', 'PR', 1, 'Feriado municipal');
    create temp table DemoHoliday as select distinct CodigoEmpresa, CodigoEstab, Data from VFeriadoEstab;
    create temp table DemoMonth (Compet date, LastDay date);
    insert into DemoMonth values ('2026-03-01', '2026-03-31');
    create temp table DemoEmployee (N integer primary key, DataAdm date, DataDem date);
    insert into DemoEmployee values (1, '2026-02-04', null), (2, '2026-02-11', null), (3, '2026-02-02', null),
      (4, '2026-02-02', null);
    create temp table DemoPayslip (Payslip integer primary key, N integer, CodigoEmpresa integer,
      CodigoFuncContr integer, CodigoEstab integer, Compet date, LastDay date, Days integer, Kind text, Traits text);
    insert into DemoPayslip values (1, 1, 1, 1, 1, '2026-03-01', '2026-03-31', 30, 'monthly', ''),
      (2, 2, 1, 2, 1, '2026-03-01', '2026-03-31', 30, 'monthly', ''),
      (3, 3, 1, 3, 1, '2026-03-01', '2026-03-31', 30, 'monthly', ''),
      (4, 4, 1, 4, 2, '2026-03-01', '2026-03-31', 30, 'monthly', ''))");
  database.ExecuteScript(standalone::ReadFile(standalone::DatabaseFolder() / "demo" / "45-days-at-work.sql"));
  std::string days;
  ASSERT_EQ(sqlite3_exec(database.Handle(), "select Payslip, Days from DemoWorkDays order by Payslip", AppendRow, &days,
                         nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(database.Handle());
  EXPECT_EQ(days, "1|14|\n2|16|\n3|19|\n4|26|\n");
}

// The days on the time clock, whose punches the demo makes, and the hours worked before a work accident follow the
// schedule's cycle as the days at work do. Ana took a 12 x 36 cycle on Wednesday 07/10/2026, so its first day was
// Monday 05/10: in November she works on the 2nd, 4th, ... 30th, where each weekday taken for a day of the cycle put
// her at work on its Mondays alone. Caio took it on Wednesday 04/11, from Monday 02/11: Thursday 12/11 is a day of work
// from 07:00, and his accident at 10:35 comes 215 minutes into it, which no weekday of the cycle told.
TEST(Demo, ItsClockDaysAndAccidentFollowTheScheduleCycleThatTheContractTook) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(R"(
    insert into Escala (CodigoEscala, DescrEscala) values (4, 'Plantão 12 x 36');
    insert into Horario (CodigoHorario, DescrHorario, TipoHorario) values (7, 'Plantão', 1), (6, 'Folga', 2);
    insert into HorarioDetalhe (CodigoHorario, Seq, HoraEntrada, HoraSaida, NumeroHoras) values (7, 1, 420, 1140, 720);
    insert into EscalaDetalhe (CodigoEscala, Seq, DiaSemana, CodigoHorario) values (4, 1, null, 7), (4, 2, null, 6);
    insert into Hire (CodigoFuncContr, NomeFunc, CodigoEscala, DataAdm) values
      (1, 'Ana', 4, '2026-10-07'), (5, 'Caio', 4, '2026-11-04');
    create temp table DemoEmployee (N integer primary key, CodigoEmpresa integer, CodigoFuncContr integer,
      CodigoEstab integer, Kind text, Traits text, DataAdm date, DataDem date);
    insert into DemoEmployee values (1, 1, 1, 1, 'monthly', '', '2026-10-07', null),
      (2, 1, 5, 1, 'monthly', '', '2026-11-04', null);
    create temp table DemoHoliday (CodigoEmpresa integer, CodigoEstab integer, Data date))");
  for (const char* script : {"34-time-clock.sql", "38-work-accidents.sql"}) {
    database.ExecuteScript(standalone::ReadFile(standalone::DatabaseFolder() / "demo" / script));
  }
  std::string found;
  ASSERT_EQ(sqlite3_exec(database.Handle(),
                         "select group_concat(Dia, ' ') from (select Dia from DemoClockDay "
                         "join Horario H using (CodigoHorario) where H.TipoHorario = 1 and CodigoFuncContr = 1 "
                         "order by Data); "
                         "select HoraAteAcidTrab from AcidTrab where CodigoFuncContr = 5",
                         AppendRow, &found, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(database.Handle());
  EXPECT_EQ(found, "2 4 6 8 10 12 14 16 18 20 22 24 26 28 30|\n215|\n");
}

// The rows that a query answers, each value with its type and every digit of a real, sorted.
std::vector<std::string> SortedRows(sqlite3* database, const std::string& query, const std::string& label) {
  std::vector<std::string> rows;
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(database, query.c_str(), -1, &statement, nullptr), SQLITE_OK) << query;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    std::string row = label;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      char real[32];
      switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: row += "|null"; break;
        case SQLITE_INTEGER: row += "|i" + std::to_string(sqlite3_column_int64(statement, column)); break;
        case SQLITE_FLOAT:
          std::snprintf(real, sizeof real, "|r%.17g", sqlite3_column_double(statement, column));
          row += real;
          break;
        default: row += "|t" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
      }
    }
    rows.push_back(row);
  }
  sqlite3_finalize(statement);
  std::sort(rows.begin(), rows.end());
  return rows;
}

std::vector<std::string> Catalogue(sqlite3* database) {
  return SortedRows(database, "select type, name, tbl_name, sql from sqlite_schema where sql is not null", "");
}

std::vector<std::string> EveryTable(sqlite3* database) {
  std::vector<std::string> rows;
  const char tables[] = "select name from sqlite_schema where type = 'table' and name not like 'sqlite%'";
  for (std::string table : SortedRows(database, tables, "")) {
    table.erase(0, 2);  // "|t"
    const std::vector<std::string> table_rows = SortedRows(database, "select * from \"" + table + "\"", table);
    rows.insert(rows.end(), table_rows.begin(), table_rows.end());
  }
  return rows;
}

// The demo writes its rows before the schema's triggers stand, and makes them at the end: a row that a trigger would
// refuse would be missing from the demo made with the triggers standing throughout, or that demo would fail.
TEST(Demo, ItsRowsAndCatalogueAreThoseOfADemoMadeUnderItsGuards) {
  standalone::Connection guarded = tests::NewDatabase();
  standalone::FillDemo(guarded, standalone::kDefaultDemoEmployees, standalone::DemoGuards::kThroughout);
  standalone::Connection bulk = tests::NewDatabase();
  standalone::FillDemo(bulk, standalone::kDefaultDemoEmployees);
  const std::vector<std::string> expected = EveryTable(guarded.Handle());
  EXPECT_GT(expected.size(), 10000u);
  EXPECT_TRUE(EveryTable(bulk.Handle()) == expected) << "the demos differ";
  const std::vector<std::string> catalogue = Catalogue(tests::EmptyDatabase().Handle());
  EXPECT_TRUE(std::ranges::any_of(
      catalogue, [](const std::string& row) { return row.starts_with("|ttrigger|tCalculoEvento_INSERT_types|"); }));
  EXPECT_EQ(Catalogue(bulk.Handle()), catalogue);
}

// Every table's rows with the row id of each, where its table has them: what a direct run of the scripts gives, order
// of insertion included.
std::vector<std::string> EveryTableWithRowIds(sqlite3* database) {
  std::vector<std::string> rows;
  const char tables[] =
      "select name, wr from pragma_table_list where schema = 'main' and type = 'table' "
      "and name not like 'sqlite%'";
  for (std::string table : SortedRows(database, tables, "")) {
    const bool row_ids = table.ends_with("|i0");
    table = table.substr(2, table.rfind('|') - 2);  // "|tName|iN"
    const std::string query = std::string("select ") + (row_ids ? "rowid, " : "") + "* from \"" + table + "\"";
    const std::vector<std::string> table_rows = SortedRows(database, query, table);
    rows.insert(rows.end(), table_rows.begin(), table_rows.end());
  }
  return rows;
}

// The scripts set aside run beside the others, on copies of the database, and the provisions in a thread of their own:
// each reads what a run in name order gives it, and its rows go in with the row ids that such a run gives them.
TEST(Demo, ItsRowsAreThoseOfARunInOrder) {
  for (const int employees : {standalone::kDefaultDemoEmployees, 1000}) {
    SCOPED_TRACE(employees);
    standalone::Connection in_order = tests::NewDatabase();
    standalone::FillDemo(in_order, employees, standalone::DemoGuards::kAtTheEnd, standalone::DemoSteps::kInOrder);
    standalone::Connection beside = tests::NewDatabase();
    standalone::FillDemo(beside, employees);
    const std::vector<std::string> expected = EveryTableWithRowIds(in_order.Handle());
    const std::vector<std::string> found = EveryTableWithRowIds(beside.Handle());
    EXPECT_GT(expected.size(), 10000u);
    std::vector<std::string> missing, more;
    std::ranges::set_difference(expected, found, std::back_inserter(missing));
    std::ranges::set_difference(found, expected, std::back_inserter(more));
    missing.resize(std::min<std::size_t>(missing.size(), 5));
    more.resize(std::min<std::size_t>(more.size(), 5));
    EXPECT_TRUE(missing.empty() && more.empty()) << "missing, first ones: " << testing::PrintToString(missing)
                                                 << "\nmore, first ones: " << testing::PrintToString(more);
  }
}

// The scripts that run on a copy of the database fill temporary tables that stand in for the real ones: whatever of
// theirs would change the real tables fails, so that no row of theirs is lost when their rows are copied in.
TEST(Demo, ItsScriptsOnACopyMayChangeTheirTemporaryTablesOnly) {
  standalone::Connection copy = tests::EmptyDatabase();
  copy.ExecuteScript(
      "create temp table FuncEventoFixo as select * from main.FuncEventoFixo; "
      "create temp table Scratch (Code integer)");
  standalone::AllowTemporaryWritesOnly(copy.Handle());
  const struct {
    const char* statement;
    bool refused;
  } cases[] = {
      {"insert into FuncEventoFixo (CodigoEmpresa) values (1)", false},
      {"insert into FuncEventoFixo select * from main.FuncEventoFixo", false},
      {"update Scratch set Code = 2", false},
      {"create temp table More (Code integer)", false},
      {"drop table Scratch", false},
      {"insert into main.FuncEventoFixo (CodigoEmpresa) values (1)", true},
      {"insert into DebitoFederal (CodigoEmpresa) values (1)", true},
      {"update Empresa set NomeEmpresa = 'x'", true},
      {"delete from main.FuncEventoFixo", true},
      {"create table Other (Code integer)", true},
      {"create index OtherIndex on Empresa (NomeEmpresa)", true},
      {"create view OtherView as select 1", true},
      {"drop table main.FuncEventoFixo", true},
      {"alter table Empresa add column Other integer", true},
      {"alter table main.FuncEventoFixo rename to Renamed", true},
  };
  for (const auto& tried : cases) {
    SCOPED_TRACE(tried.statement);
    const int result = sqlite3_exec(copy.Handle(), tried.statement, nullptr, nullptr, nullptr);
    EXPECT_EQ(result, tried.refused ? SQLITE_AUTH : SQLITE_OK) << sqlite3_errmsg(copy.Handle());
  }
  EXPECT_EQ(sqlite3_exec(copy.Handle(), "select 1 from main.FuncEventoFixo", nullptr, nullptr, nullptr), SQLITE_OK);
  try {
    copy.ExecuteScript("insert into DebitoFederal (CodigoEmpresa) values (1)");
    ADD_FAILURE() << "the write was not refused";
  } catch (const EDatabaseError& error) {
    EXPECT_NE(std::string(error.what()).find("não lhe é permitido alterar"), std::string::npos) << error.what();
  }
}

// A refusal that names `named`, or none where it is null.
void ExpectRefusal(const std::string& refusal, const char* named) {
  if (named == nullptr) {
    EXPECT_EQ(refusal, "");
  } else {
    EXPECT_NE(refusal.find(named), std::string::npos) << refusal;
  }
}

// A script set aside runs on a copy of the database that lacks what the scripts set aside before it on other copies
// store, which a run in name order would let it read: the tables that they fill or add rows to, the columns that they
// update, a table whose rows they replace. Reading any of these fails, naming the script that stores it; what scripts
// of its own group, before it on the same copy, store it may read, as what scripts after it store.
TEST(Demo, ItsScriptsOnACopyReadNothingThatScriptsOnOtherCopiesStore) {
  standalone::Connection copy = tests::EmptyDatabase();
  copy.ExecuteScript("create temp table Rescisao as select * from main.Rescisao");
  const struct {
    const char* script;
    const char* statement;
    const char* refusal;  // the script named, or null where it runs
  } cases[] = {
      {"99-yearly-rais-return.sql", "select count(*) from Vale", "99-wage-advance-vouchers.sql"},
      {"99-yearly-rais-return.sql", "select max(CodigoEmpresa) from ValeParcela", "99-wage-advance-vouchers.sql"},
      {"99-yearly-rais-return.sql", "select 1 where exists (select 1 from DebitoFederal)",
       "99-yearly-income-tax-debts.sql"},
      {"99-yearly-rais-return.sql", "select count(*) from CalculoRateio", "95-allocation-shares.sql"},
      {"99-yearly-rais-return.sql", "select sum(JAMMes) from main.Rescisao", "99-worker-fgts-accounts.sql"},
      {"99-yearly-rais-return.sql", "select count(*) from Cheque", "99-vacation-and-thirteenth-cheques.sql"},
      {"99-yearly-rais-return.sql", "select count(*) from main.Rescisao", nullptr},
      {"99-yearly-rais-return.sql", "select max(DataResc) from main.Rescisao", nullptr},
      {"95-allocation-shares.sql", "select count(*) from FuncEventoFixo", "89-registered-events.sql"},
      {"99-wage-advance-vouchers.sql", "select count(*) from BatidaPonto", nullptr},
      {"61-time-clock-punches.sql", "select count(*) from DebitoFederal", nullptr},
      {"99-worker-fgts-accounts.sql", "update Rescisao set ValorMes = 1", nullptr},
      {"99-worker-fgts-accounts.sql", "update Rescisao set DataResc = null", "DataResc"},
  };
  for (const auto& tried : cases) {
    SCOPED_TRACE(std::string(tried.script) + ": " + tried.statement);
    ExpectRefusal(standalone::RefusalOnItsCopy(copy.Handle(), tried.script, tried.statement), tried.refusal);
  }
}

// The provisions and a calculated step ahead of its place read a copy of the database made while scripts set aside
// had not yet stored their rows: what those scripts store they may not read there, though the rest of a table whose
// columns a script updates they may. A script whose rows are in by then stores nothing that the copy lacks.
TEST(Demo, ItsCopiesReadNothingThatTheScriptsAwaitedStore) {
  standalone::Connection demo = tests::EmptyDatabase();
  standalone::PendingRows pending(demo.Handle());
  pending.Await("95-allocation-shares.sql", {"CalculoRateio"});
  pending.Await("99-wage-advance-vouchers.sql", {"Vale", "ValeParcela"});
  pending.Await("99-worker-fgts-accounts.sql",
                {"DebitoFGTS", "DebitoFGTSFunc", "SaqueFGTS", "CfgEstabPyx", "Rescisao"});
  pending.In("ValeParcela");
  pending.In("Vale");
  standalone::Connection copy = tests::EmptyDatabase();
  const struct {
    const char* statement;
    const char* refusal;  // the script named, or null where it runs
  } cases[] = {
      {"select count(*) from CalculoRateio", "95-allocation-shares.sql"},
      {"select sum(JAMMes) from Rescisao", "99-worker-fgts-accounts.sql"},
      {"select 1 where exists (select 1 from SaqueFGTS)", "99-worker-fgts-accounts.sql"},
      {"select max(DataResc), count(*) from Rescisao", nullptr},
      {"select count(*) from Vale", nullptr},
      {"select count(*) from BatidaPonto", nullptr},
  };
  for (const auto& tried : cases) {
    SCOPED_TRACE(tried.statement);
    ExpectRefusal(standalone::RefusalOnACopy(copy.Handle(), pending, tried.statement), tried.refusal);
  }
}

// Until the rows of a script set aside are in, the tables that it fills stand empty on the connection that makes the
// demo, so a later script that read them would get no rows: whatever reads or writes them there, through a view too,
// or only asks whether they hold rows, fails and names the table and the script.
TEST(Demo, ItsLaterScriptsMayNotUseATableWhoseRowsAreSetAside) {
  standalone::Connection demo = tests::EmptyDatabase();
  standalone::PendingRows pending(demo.Handle());
  pending.Await("95-allocation-shares.sql", {"CalculoRateio"});
  const struct {
    const char* statement;
    bool refused;
  } cases[] = {
      {"select count(*) from CalculoRateio where CodigoEvento = 1", true},
      {"select 1 from Empresa where exists (select 1 from main.calculorateio)", true},
      {"select count(*) from VRateioComGuia", true},
      {"delete from CalculoRateio", true},
      {"select count(*) from CalculoRateio", true},
      {"select 1 from Empresa where not exists (select 1 from CalculoRateio)", true},
      {"select count(*) from CalculoEvento", false},
  };
  for (const auto& tried : cases) {
    SCOPED_TRACE(tried.statement);
    const int result = sqlite3_exec(demo.Handle(), tried.statement, nullptr, nullptr, nullptr);
    EXPECT_EQ(result, tried.refused ? SQLITE_AUTH : SQLITE_OK) << sqlite3_errmsg(demo.Handle());
  }
  try {
    demo.ExecuteScript("select Valor from CalculoRateio");
    ADD_FAILURE() << "the read was not refused";
  } catch (const EDatabaseError& error) {
    const std::string explained = pending.Explain(error.what());
    EXPECT_NE(explained.find("CalculoRateio"), std::string::npos) << explained;
    EXPECT_NE(explained.find("95-allocation-shares.sql"), std::string::npos) << explained;
  }
  EXPECT_EQ(pending.Explain("another failure"), "another failure");
  pending.In("CalculoRateio");
  EXPECT_EQ(sqlite3_exec(demo.Handle(), "select count(*) from VRateioComGuia", nullptr, nullptr, nullptr), SQLITE_OK);
}

// A calculated step that ran ahead of its place read a copy of the database as it stood before the scripts between:
// what they change of that is found at its place, row by row for a table and column by column for an update, and the
// build's connection notes their changes as they are prepared.
TEST(Demo, ItsStepsAheadFindWhatTheScriptsBetweenChangedOfWhatTheyRead) {
  const standalone::ColumnsRead read = {{"FuncContrato", "DataAdm"}, {"FuncContrato", "DataDem"}, {"Empresa", ""}};
  const std::vector<std::pair<std::string, std::string>> unread = {{"97-unions.sql", "FuncContrato"}};
  const struct {
    standalone::PendingRows::Change change;
    bool found;
  } cases[] = {
      {{"95-a.sql", "FuncContrato", ""}, true},         // a row added or taken
      {{"95-a.sql", "FuncContrato", "DataDem"}, true},  // a column read, updated
      {{"95-a.sql", "FuncContrato", "NomeFunc"}, false},
      {{"95-a.sql", "Empresa", ""}, true},  // a count of its rows reads no column
      {{"95-a.sql", "Empresa", "NomeEmpresa"}, false},
      {{"95-a.sql", "Estab", ""}, false},
      {{"97-unions.sql", "FuncContrato", ""}, false},  // rows that the step reads none of
      {{"97-unions.sql", "FuncContrato", "DataAdm"}, true},
  };
  for (const auto& tried : cases) {
    SCOPED_TRACE(tried.change.table + "." + tried.change.column + " by " + tried.change.script);
    EXPECT_EQ(standalone::ChangeOfWhatWasRead({tried.change}, read, unread).has_value(), tried.found);
  }

  standalone::Connection demo = tests::EmptyDatabase();
  standalone::PendingRows pending(demo.Handle());
  demo.ExecuteScript("update Empresa set NomeEmpresa = 'x'");
  pending.NoteChangesAs("95-a.sql");
  demo.ExecuteScript(
      "create temp table Scratch (Code integer); insert into Scratch values (1); select * from Estab; "
      "update Empresa set NomeEmpresa = 'y', CodigoEmpresa = CodigoEmpresa; delete from Estab");
  pending.NoteChangesAs("");
  demo.ExecuteScript("delete from FuncContrato");
  std::vector<std::string> noted;
  for (const auto& change : pending.TakeNoted())
    noted.push_back(change.script + " " + change.table + "." + change.column);
  std::ranges::sort(noted);
  EXPECT_EQ(noted, (std::vector<std::string>{"95-a.sql Empresa.CodigoEmpresa", "95-a.sql Empresa.NomeEmpresa",
                                             "95-a.sql Estab."}));
  EXPECT_TRUE(pending.TakeNoted().empty());
}

}  // namespace

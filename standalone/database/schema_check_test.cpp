/*
 * Checks that a database is refused on opening once its schema differs from what create-db makes,
 * and that the guards stored in it refuse bad rows by themselves. The suite makes one database,
 * and Changed copies it and alters the copy through plain SQLite, so that the schema check does
 * not run while the damage is done. Refusal then opens the file through Connection and hands back
 * the error text for the tests to compare. The tests of guards run their statements on a plain
 * SQLite handle instead. NormalizedSql is tested apart from any database.
 */
#include "standalone/database/schema_check.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "host/rtl/errors.h"
#include "standalone/database/connection.h"
#include "standalone/database/demo.h"
#include "standalone/folders.h"

namespace {

namespace fs = std::filesystem;
using standalone::Connection;

// An empty database as create-db makes it, and a copy of it for each case.
class SchemaCheck : public testing::Test {
 protected:
  // Runs once for the whole suite, because the tests alter copies and leave the made file as it
  // is.
  static void SetUpTestSuite() {
    fs::create_directories(Folder());
    standalone::CreateDatabaseFile(Made(), 0);
  }
  static void TearDownTestSuite() { fs::remove_all(Folder()); }

  // The process number keeps two test runs at the same time from overwriting or removing each
  // other's files.
  static fs::path Folder() { return fs::path(testing::TempDir()) / ("schema-check-" + std::to_string(getpid())); }
  static fs::path Made() { return Folder() / "made.db"; }

  // A copy of the made database, changed by `sql` as another tool would change it.
  static fs::path Changed(const std::string& sql) {
    // Every call writes the same file, so a result must be done with before the next call: the
    // copy starts again from the made database and the changes of two calls never add up.
    const fs::path file = Folder() / "changed.db";
    fs::copy_file(Made(), file, fs::copy_options::overwrite_existing);
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    char* error = nullptr;
    // Runs the statements in order and stops at the first that fails, so a mistake in a test's SQL
    // shows here and not as a puzzling refusal later.
    sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error);
    // The text is streamed when the comparison fails, so a null `error` is never printed.
    EXPECT_EQ(error, nullptr) << error;
    sqlite3_free(error);
    sqlite3_close(database);
    return file;
  }

  // The reason why opening `file` was refused, or "" when it was not.
  static std::string Refusal(const fs::path& file) {
    try {
      // Another type of exception is not caught here and fails the test, so "" means that the file
      // really opened.
      Connection::Open(file);
      return "";
    } catch (const EDatabaseError& error) {
      return error.what();
    }
  }
};

TEST_F(SchemaCheck, AcceptsWhatCreateDbMakesWithRowsAndObjectsOfTheUsersOwn) {
  // The untouched file comes first: if it were refused, the refusals in the other tests would
  // prove nothing.
  EXPECT_EQ(Refusal(Made()), "");
  // The index and the view are the user's own but use Empresa, a table of the schema, so additions
  // around an expected table must pass as well as separate tables.
  EXPECT_EQ(Refusal(Changed(R"(
    insert into Empresa (CodigoEmpresa, NomeEmpresa) values (1, 'Alfa');
    create table MinhasNotas (Codigo INTEGER PRIMARY KEY, Texto TEXT);
    create index EmpresaPorNome on Empresa (NomeEmpresa);
    create view MinhaVisao as select * from Empresa;)")),
            "");
}

// Working the expected catalogue out takes longer than a small print; the next process reads it from the build folder.
TEST_F(SchemaCheck, KeepsWhatItExpectsForTheNextOpen) {
  // Opening a database first makes the kept file exist even when this test runs alone or before
  // the others.
  ASSERT_EQ(Refusal(Made()), "");
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(standalone::BuildFolder() / "schema")) {
    if (entry.path().extension() == ".bin" && entry.file_size() > 0) ++kept;
  }
  // Exactly one: a file left beside it for another version of the schema would fail the test, just
  // as a missing one does.
  EXPECT_EQ(kept, 1);
}

// Each case gives a change, the words that must name the object at fault and a further piece of
// the message. Where the first piece says enough, the further one is "create-db", which the remedy
// contains anyway.
TEST_F(SchemaCheck, RefusesAChangedSchemaInOneLineThatNamesTheTableAndTheRemedy) {
  struct Case {
    const char* change;
    const char* table;
    const char* fault;
  };
  // The made database is empty, so the doubling and the update of dates touch no row: the refusal
  // must come from the catalogue alone. In the first case "create table as select" copies columns
  // and rows but no primary key, and the old way of renaming leaves the views naming FuncLocal and
  // not Velha.
  const Case cases[] = {
      // Rows that another tool doubled.
      {"pragma legacy_alter_table = 1; alter table FuncLocal rename to Velha;"
       "create table FuncLocal as select * from Velha union all select * from Velha; drop table Velha",
       "a tabela FuncLocal sem chave primária", "linhas podem se repetir"},
      // Dates as the clerk types them, once the guards are gone.
      {"drop trigger FuncContrato_UPDATE_types; update FuncContrato set DataAdm = '24/08/2015'",
       "a tabela FuncContrato sem as verificações", "create-db"},
      {"alter table FuncSalario add column Nota TEXT", "a tabela FuncSalario com colunas, tipos ou chave diferentes",
       "create-db"},
      {"drop table CfgEmpresaPyxOpcao", "não tem a tabela CfgEmpresaPyxOpcao", "create-db"},
      {"drop index FuncContratoPorPessoa", "a tabela FuncContrato sem o índice FuncContratoPorPessoa", "create-db"},
      {"drop view VFuncionarioNaData; create view VFuncionarioNaData as select * from FuncContrato",
       "a visão VFuncionarioNaData diferente", "create-db"},
  };
  for (const Case& c : cases) {
    const std::string refusal = Refusal(Changed(c.change));
    // A line break anywhere would spoil the message, which has to fit in one line.
    EXPECT_TRUE(refusal.starts_with("O banco de dados ") && refusal.find('\n') == std::string::npos) << refusal;
    EXPECT_NE(refusal.find(c.table), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(c.fault), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("Faça um banco novo com create-db e copie para ele as linhas"), std::string::npos)
        << refusal;
  }
}

// Uses a plain SQLite handle to show that the limit is kept in the database itself, whatever
// program writes to it.
TEST_F(SchemaCheck, TheGuardsOfAMadeDatabaseRefuseAnOverlongName) {
  sqlite3* database = nullptr;
  sqlite3_open(Changed("").c_str(), &database);
  // In SQLite's printf the precision of %c repeats the character, so this makes a name of 100000
  // letters without writing it out.
  const char* insert = "insert into FuncPessoa (CodigoFuncPessoa, NomeFunc) values (1, printf('%.*c', 100000, 'a'))";
  // The handle has no extended result codes switched on, so an error raised by a trigger comes
  // back as plain SQLITE_CONSTRAINT.
  EXPECT_EQ(sqlite3_exec(database, insert, nullptr, nullptr, nullptr), SQLITE_CONSTRAINT);
  EXPECT_STREQ(sqlite3_errmsg(database), "FuncPessoa.NomeFunc: escreva no máximo 50 caracteres");
  sqlite3_close(database);
}

// The reports join each line to these, and would leave out a line that had lost one of them.
TEST_F(SchemaCheck, ACalculatedLineKeepsItsEventPeriodContractAndPerson) {
  sqlite3* database = nullptr;
  // Parents go in before the rows that need them, or the guards would refuse this set-up. Event 1
  // has a calculated line, event 3 a vacation line and event 2 none; period 14, contract 8 and
  // persons 71 and 72 are likewise left without dependants, for the statements accepted at the
  // end.
  sqlite3_open(Changed(R"(
    insert into Evento (CodigoEvento, DescrEvento) values (1, 'Horas Normais'), (2, 'Sem uso'), (3, 'Férias');
    insert into PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo) values (1, 13), (1, 14);
    insert into FuncPessoa (CodigoFuncPessoa) values (70), (71), (72);
    insert into FuncContrato (CodigoEmpresa, CodigoFuncContr, CodigoFuncPessoa) values (1, 7, 70), (1, 8, 70);
    insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) values (1, 13, 7);
    insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento) values (1, 13, 7, 1);
    insert into FeriasEvento (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias,
                              CodigoEvento) values (1, 7, '2023-01-01', '2024-01-02', 1, 3);)")
                   .c_str(),
               &database);
  // Each statement breaks one link, from the side of the parent or of the child. Contract 8 exists
  // but has no row in FuncPerCalculo for period 13, so moving a line to it must fail although the
  // contract is there. The insert with contract 9 uses period 14, which exists, so that the
  // contract alone is at fault.
  const std::pair<const char*, const char*> refused[] = {
      {"delete from Evento where CodigoEvento % 2 = 1", "Evento: o evento tem linhas calculadas em CalculoEvento"},
      {"update Evento set CodigoEvento = 4 where CodigoEvento = 1", "Evento: o evento tem linhas calculadas"},
      {"delete from PeriodoCalculo", "PeriodoCalculo: o período tem cálculos em FuncPerCalculo"},
      {"delete from FuncContrato where CodigoFuncContr = 7", "FuncContrato: o contrato tem cálculos"},
      {"delete from FuncPerCalculo", "FuncPerCalculo: o cálculo tem linhas em CalculoEvento"},
      {"insert into CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento) values (1, 13, 7, "
       "9)",
       "CalculoEvento.CodigoEvento: o evento não está em Evento"},
      {"update CalculoEvento set CodigoFuncContr = 8", "CalculoEvento.CodigoFuncContr: o contrato não tem cálculo"},
      {"insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) values (1, 15, 7)",
       "FuncPerCalculo.CodigoPerCalculo: o período não está em PeriodoCalculo"},
      {"insert into FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) values (1, 14, 9)",
       "FuncPerCalculo.CodigoFuncContr: o contrato não está em FuncContrato"},
      {"delete from FuncPessoa where CodigoFuncPessoa = 70", "FuncPessoa: a pessoa tem contratos em FuncContrato"},
      {"update FuncPessoa set CodigoFuncPessoa = 73 where CodigoFuncPessoa = 70", "FuncPessoa: a pessoa tem contratos"},
      // A vacation's lines, as those of every other calculation.
      {"delete from Evento where CodigoEvento = 3", "Evento: o evento tem linhas calculadas em FeriasEvento"},
      {"update FeriasEvento set CodigoEvento = 9", "FeriasEvento.CodigoEvento: o evento não está em Evento"},
      {"insert into FeriasEvento (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias, "
       "CodigoEvento) values (1, 7, '2023-01-01', '2024-01-02', 2, 9)",
       "FeriasEvento.CodigoEvento: o evento não está em Evento"},
      {"insert into FuncContrato (CodigoEmpresa, CodigoFuncContr) values (1, 9)",
       "FuncContrato.CodigoFuncPessoa: a pessoa não está em FuncPessoa"},
      {"update FuncContrato set CodigoFuncPessoa = 73 where CodigoFuncContr = 8",
       "FuncContrato.CodigoFuncPessoa: a pessoa não está em FuncPessoa"},
  };
  // All cases share one database and count on each refusal leaving its rows unchanged; a statement
  // that slipped through would upset the cases after it.
  for (const auto& [statement, message] : refused) {
    EXPECT_EQ(sqlite3_exec(database, statement, nullptr, nullptr, nullptr), SQLITE_CONSTRAINT) << statement;
    // The error text belongs to the last call on the handle, so it is read before the next
    // statement runs. The table may give just the beginning of a message.
    EXPECT_TRUE(std::string_view(sqlite3_errmsg(database)).starts_with(message)) << sqlite3_errmsg(database);
  }
  // What no line or contract needs may go, and a tool that writes back every column of an event changes no key.
  const char* accepted =
      "update Evento set CodigoEvento = CodigoEvento, DescrEvento = 'Horas' where CodigoEvento = 1;"
      "delete from Evento where CodigoEvento = 2; delete from PeriodoCalculo where CodigoPerCalculo = 14;"
      "update FuncContrato set CodigoFuncPessoa = 71 where CodigoFuncContr = 8; delete from FuncPessoa where "
      "CodigoFuncPessoa = 72;"
      "delete from CalculoEvento; delete from FeriasEvento; delete from FuncPerCalculo; delete from Evento; delete "
      "from PeriodoCalculo;"
      "delete from FuncContrato; delete from FuncPessoa";
  // One SQLITE_OK covers the whole list, since sqlite3_exec stops at the first failure. The
  // closing deletes go from child to parent: lines, calculations, events and periods, contracts,
  // persons. Another order would meet the guards tested above.
  EXPECT_EQ(sqlite3_exec(database, accepted, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  sqlite3_close(database);
}

TEST(NormalizedSql, IgnoresCaseCommentsAndBlanksButNotQuotedText) {
  // Blanks beside brackets and commas vanish, so "VARCHAR( 5 )" equals "varchar(5)", while 'Sim'
  // keeps its capital.
  EXPECT_EQ(
      standalone::NormalizedSql("CREATE TABLE T (\n  A INTEGER,  -- a code\n  B /* x */ VARCHAR( 5 ) DEFAULT 'Sim'\n)"),
      standalone::NormalizedSql("create table t(a integer,b varchar(5) default 'Sim')"));
  // Quotes and square brackets around a name go too, and its case with them: "T" and [A] become t
  // and a.
  EXPECT_EQ(standalone::NormalizedSql("create table \"T\" ([A] int)"),
            standalone::NormalizedSql("create table t (a int)"));
  EXPECT_NE(standalone::NormalizedSql("default 'Sim'"), standalone::NormalizedSql("default 'sim'"));
  // A blank that parts two words must survive in some form, or different statements would compare
  // as equal.
  EXPECT_NE(standalone::NormalizedSql("a integer"), standalone::NormalizedSql("ainteger"));
  // Comment signs within quotes are ordinary text; dropping them would make two different defaults
  // look the same.
  EXPECT_NE(standalone::NormalizedSql("default '-- not a comment'"), standalone::NormalizedSql("default ''"));
  // Another tool's statement may end anywhere.
  EXPECT_EQ(standalone::NormalizedSql("x '--"), "x'--");
  // A name whose bracket is never closed runs to the end of the text.
  EXPECT_EQ(standalone::NormalizedSql("[A"), "a");
  // Joined so that one comparison proves both empty: a lone quote and a comment that never ends.
  EXPECT_EQ(standalone::NormalizedSql("\"") + standalone::NormalizedSql("/*"), "");
}

}  // namespace

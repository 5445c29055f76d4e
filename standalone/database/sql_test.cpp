/*
 * Exercises the SQL layer against real SQLite databases: dialect translation, parameter binding,
 * column types, data sets, transactions, snapshots, column guards and error messages. Most tests
 * use a fixture that fills a small in-memory database. The query functions take no connection; the
 * newest one serves them, unless a thread has been given a database of its own. Expected values
 * therefore depend on the fixture's rows and on the order in which connections and transactions
 * are created and destroyed.
 */
#include "host/baselib/sql.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <thread>

#include "host/corelib/selection.h"
#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "standalone/database/connection.h"
#include "standalone/database/database.h"
#include "standalone/database/type_guards.h"
#include "standalone/values/clock.h"

namespace {

using standalone::Connection;

// Passes when the action throws an EDatabaseError whose message contains the part and has no line
// break. An exception of another type is not caught here and fails the test by itself.
template <typename Action>
void ExpectRaises(Action action, std::string_view part) {
  try {
    action();
    ADD_FAILURE() << "no error with " << part;
  } catch (const EDatabaseError& error) {
    const std::string_view message = error.what();
    EXPECT_TRUE(message.find(part) != message.npos && message.find('\n') == message.npos) << message;
  }
}

// Joins the names in the data set's current order, within its range and filter, as in "Ana;Bia".
// No rows give an empty string.
std::string Names(const TDataSet& rows) { return MontarInclusao(GetFieldRecordValues(rows, "Nome")); }
// Queries the database anew, so it shows what is stored and not the edits that a data set holds in
// memory.
std::string StoredNames() { return Names(ExecutarSQL("select Nome from Func order by Empresa, Codigo")); }

// Gives each test a fresh database with three employees. Codigo comes first in the inserted values
// but Empresa first in the key: (2, 1, 'Bia') is code 2 of company 1, and is read by the key {1,
// 2}.
class Sql : public testing::Test {
 protected:
  Sql() {
    connection_.ExecuteScript(R"(
      create table Func (Codigo INTEGER, Empresa INTEGER, Nome VARCHAR(10), Salario NUMERIC(14,2), Admissao DATE,
                         primary key (Empresa, Codigo));
      insert into Func values (1, 1, 'Ana', 2000, '2024-01-31'), (2, 1, 'Bia', 1000, null), (1, 2, 'Caio', 3000, '2020-02-29');
      create table GrupoEmpresa (CodigoGrupoProc INTEGER, CodigoEmpresaProc INTEGER,
                                 primary key (CodigoGrupoProc, CodigoEmpresaProc));
      insert into GrupoEmpresa values (1, 10), (1, 2);)");
  }
  // The clock outlives the fixture, so the date that Dialect sets must be taken back before
  // another test runs.
  ~Sql() override { standalone::SetClock(std::nullopt); }

  // Initialised before the constructor's body, which already runs a script on it.
  Connection connection_ = Connection::InMemory();
};

TEST_F(Sql, Dialect) {
  // The added 0.9 is a time late in the day, which CURRENT_DATE has to drop.
  standalone::SetClock(EncodeDate(2023, 5, 6) + 0.9);
  // The expressions are evaluated on Ana's row, with Salario 2000 and Admissao 2024-01-31. A month
  // added clips to 29 February, halves round away from zero (-2.5 gives -3), and 2000 / 3200 keeps
  // its fraction, 0.625. LIKE minds case, so 'a%' does not match Ana. Parameters, braces and casts
  // inside a quoted text stay as they are.
  const std::pair<const char*, Variant> cases[] = {
      {"{TIMESTAMPADD(MONTH, 1, Admissao)}", EncodeDate(2024, 2, 29)},
      {"{TIMESTAMPADD('DAY', - {EXTRACT(DAY, Admissao)} + 1, (Admissao))}", EncodeDate(2024, 1, 1)},
      {"dateadd(-(1 + 1) year to Admissao)", EncodeDate(2022, 1, 31)},
      {"ADD_MONTHS(Admissao, -2)", EncodeDate(2023, 11, 30)},
      {"{TIMESTAMPADD(DAY, 1, null)}", {}},
      {"extract(year from Admissao) = '2024'", 1},
      {"cast(2024 || '-' || 3 || '-01' as date)", EncodeDate(2024, 3, 1)},
      {"CAST(2.675 AS NUMERIC(16, 2))", 2.68},
      {"cast(-2.5 as numeric(15))", -3},
      {"cast(Salario as numeric(9,2)) / 3200", 0.625},
      {"upper('conceição') || lower('É')", "CONCEIÇÃOé"},
      {"Nome like 'a%'", 0},
      {"CURRENT_DATE", EncodeDate(2023, 5, 6)},
      {"':x {cast(' /* :y */ -- it's\n", ":x {cast("},
      {"case when 1 then max(Admissao) end", EncodeDate(2024, 1, 31)},
  };
  for (const auto& [expression, expected] : cases) {
    const Variant value = PegarValorCampo("Func", expression, "Nome = :nome", {"Ana"});
    EXPECT_EQ(value, expected) << expression << " gave " << value.AsString();
    // A date has to come back as a date and not as its text, and a number must not turn into a
    // date.
    EXPECT_EQ(value.Type() == VarType::Date, expected.Type() == VarType::Date) << expression;
  }
}

// A positional value belongs to a parameter's first appearance, whatever its letter case: :PDIAS
// reuses the value of :pDias, so three values serve four places. Surplus values and unknown names
// are ignored.
TEST_F(Sql, BindsByFirstAppearanceOrByName) {
  const char* sql = "select dateadd(:pDias day to :pData) D, :pDataFinal F, :PDIAS N";
  const TDateTime day = EncodeDate(2024, 3, 1);
  for (const TDataSet& row :
       {ExecutarSQL(sql, {2, day, EndOfTheMonth(day), "surplus"}),
        ExecutarSQL(sql, TParams{{"x", 0}, {"pdatafinal", day + 30}, {"pData", day}, {"pDias", 2}})}) {
    // 1 March plus 2 days, the end of March and the count 2, joined without separators. The last
    // moment of the month and day + 30 must both read as 31/03/2024.
    EXPECT_EQ(row["D"].AsString() + row["F"].AsString() + row["N"].AsString(), "03/03/202431/03/20242");
  }
  // Two values leave the third parameter without one, and the error names it.
  ExpectRaises([&] { ExecutarSQL(sql, {2, day}); }, ":pDataFinal");
}

// The condition "where 0" yields no rows, so names and types have to come from the statement and
// the table declarations. A repeated name gets a suffix even if its case differs: G.nome becomes
// Nome_1. The star must carry the types of the inner select outwards.
TEST_F(Sql, ColumnsHaveNamesAndTypesEvenWithoutRows) {
  const TDataSet rows = ExecutarSQL(R"(
    select F.Nome, G.nome, F.Salario, cast(null as varchar(3)) Sigla, ({TIMESTAMPADD(DAY, 1, F.Admissao)}) as Dia, T.*
    from Func F, Func G, (select cast(0 as numeric(9,4)) Taxa, A.Codigo, B.Codigo from Func A, Func B) T where 0)");
  const TFieldDef expected[] = {
      {"Nome", FieldType::Text, 10},  {"Nome_1", FieldType::Text, 10},  {"Salario", FieldType::Decimal, 2},
      {"Sigla", FieldType::Text, 3},  {"Dia", FieldType::Date},         {"Taxa", FieldType::Decimal, 4},
      {"Codigo", FieldType::Integer}, {"Codigo_1", FieldType::Integer},
  };
  int index = 0;
  for (const auto& [name, type, size] : expected) {
    const TField field = rows.Fields(index++);
    EXPECT_EQ(std::tuple(field.FieldName(), field.DataType(), field.Size()), std::tuple(name, type, size));
  }
}

// SQLite keeps a whole amount such as 2000 as an integer even in a NUMERIC column. The column's
// type must not follow from such values, or a fraction written later would be cut.
TEST_F(Sql, WholeAmountsDoNotMakeAColumnLoseCents) {
  TDataSet total = ExecutarSQL("select sum(Salario) Total from Func");
  total.Edit();
  // The total itself is 6000, without a fraction, yet the field must hold 0.25.
  total["Total"].SetValue(0.25);
  total.Post();
  EXPECT_EQ(total["Total"].AsFloat(), 0.25);
  // The first half of the union is an integer column, but 0.5 sorts first and must arrive whole.
  EXPECT_EQ(ExecutarSQL("select Codigo from Func union select 0.5 order by 1")["Codigo"].AsFloat(), 0.5);
  EXPECT_EQ(PegarValorCampo("Func", "Salario", "").Type(), VarType::Float);
}

// Without an index set, a range applies to the key taken from the statement. That may be its ORDER
// BY, given by position or by name, or the columns in a leading key comment.
TEST_F(Sql, WithoutAnIndexTheKeyIsTheStatements) {
  const struct {
    const char* sql;
    VariantArray low;
    VariantArray high;
    const char* names;
  } cases[] = {
      {"select Nome, Empresa from Func order by 2, 1", {1}, {1}, "Ana;Bia"},
      {"select Nome, F.Empresa E from Func F order by F.Empresa, Nome desc", {1}, {1}, "Bia;Ana"},
      {"select Nome, Codigo from Func F order by Salario, F.Codigo", {1}, {2}, "Bia;Ana;Caio"},
      {"select * from Func F order by F.Salario desc", {2500}, {0}, "Ana;Bia"},
      {"select Codigo, Nome from (select * from Func order by Nome limit 9)", {1}, {1}, "Ana;Caio"},
      {"-- key: Empresa\nselect * from Func order by Nome", {2}, {2}, "Caio"},
  };
  for (const auto& c : cases) {
    TDataSet rows = ExecutarSQL(c.sql);
    // In the descending case the range runs from 2500 down to 0, which leaves out Caio's 3000.
    // Where Salario orders the rows but is not selected, the range falls on Codigo, and 1 to 2
    // takes in all three rows.
    rows.SetRange(c.low, c.high);
    EXPECT_EQ(Names(rows), c.names) << c.sql;
  }
}

// ExecutarSQLContratos runs a statement written for one contract over many at once. Narrowed to
// one company and contract, its rows must equal, in the same order, those of the statement run for
// that contract alone.
TEST_F(Sql, AStatementOfOneContractReadsEachContractsRowsAtOnce) {
  connection_.ExecuteScript(R"(
    create table Hist (CodigoEmpresa INTEGER, CodigoFuncContr INTEGER, Seq INTEGER, Valor INTEGER, Tipo INTEGER,
                       primary key (CodigoEmpresa, CodigoFuncContr, Seq));
    insert into Hist values (1, 1, 1, 10, 1), (1, 1, 2, 20, 2), (1, 2, 1, 30, 1), (2, 1, 1, 40, 2), (2, 1, 2, 50, 2),
                            (2, 1, 3, 60, 1);)");
  const auto values = [](TDataSet& rows) {
    std::string text;
    for (auto& row : rows.Rows()) text += row["Valor"].AsString() + ";";
    return text;
  };
  // The three statements differ in what has to survive the change: a descending order, p-prefixed
  // parameters beside a further condition, and a correlated subquery with grouping.
  const char* statements[] = {
      "select H.Valor from Hist H where H.CodigoEmpresa = :CodigoEmpresa and H.CodigoFuncContr = :CodigoFuncContr "
      "order by H.Seq desc",
      "select Valor from Hist where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr "
      "and Valor < :teto",
      "select H.Tipo, sum(H.Valor) as Valor from Hist H where H.CodigoEmpresa = :CodigoEmpresa and "
      "H.CodigoFuncContr = :CodigoFuncContr and H.Seq = (select max(Seq) from Hist where CodigoEmpresa = "
      "H.CodigoEmpresa and CodigoFuncContr = H.CodigoFuncContr) group by H.Tipo order by 1 desc",
  };
  for (const char* sql : statements) {
    TDataSet all = ExecutarSQLContratos(sql, "", "", TParams{{"teto", 55}});
    // Company 2 has no contract 2, so that pair checks that both ways give no rows.
    for (const auto& [company, contract] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}}) {
      // Both spellings of the parameters are given because the statements differ in them; the
      // names that a statement lacks are ignored.
      TDataSet one = ExecutarSQL(sql, TParams{{"CodigoEmpresa", company},
                                              {"CodigoFuncContr", contract},
                                              {"pCodigoEmpresa", company},
                                              {"pCodigoFuncContr", contract},
                                              {"teto", 55}});
      // The rows are keyed by company and contract first, though none of the statements selects
      // either.
      all.SetRange({company, contract});
      EXPECT_EQ(values(all), values(one)) << sql << " of " << company << "/" << contract;
    }
  }
  TDataSet selected = ExecutarSQLContratos(statements[0], "2", "1..3");
  // Contracts 1 to 3 of company 2 hold only contract 1, whose Seq runs from 3 down to 1.
  EXPECT_EQ(values(selected), "60;50;40;");
  EXPECT_EQ(selected["LoteCodigoEmpresa"].AsInteger(), 2);

  // Each of these would give other rows when read for many contracts: there is no condition on the
  // contract, a limit would count over all of them, or the parameters stand inside a subquery that
  // cannot be split by contract.
  for (const char* sql : {"select Valor from Hist where CodigoEmpresa = :CodigoEmpresa",
                          "select Valor from Hist H where H.CodigoEmpresa = :CodigoEmpresa and H.CodigoFuncContr = "
                          ":CodigoFuncContr limit 1",
                          "select * from (select Valor from Hist H where H.CodigoEmpresa = :CodigoEmpresa and "
                          "H.CodigoFuncContr = :CodigoFuncContr)",
                          "select Valor from Hist H where H.CodigoEmpresa = :CodigoEmpresa and H.CodigoFuncContr = "
                          ":CodigoFuncContr and H.Seq < (select count(*) from Hist where CodigoFuncContr = "
                          ":CodigoFuncContr)"}) {
    ExpectRaises([&] { ExecutarSQLContratos(sql, "", ""); }, "não se lê para vários contratos");
  }
}

// Follows one data set through a refresh and a reopening. Index, filter and field handles stay
// with it, while the range and the unsaved deletion go with the old rows.
TEST_F(Sql, ANewRunKeepsFieldsIndexAndFilterButNotRangeOrEdits) {
  TDataSet rows = ExecutarSQL("select * from Func where Empresa <= :empresa", {1});
  const TField name = rows["Nome"];
  rows.SetIndexFieldNames("Salario");
  rows.SetFilter("Codigo = 1");
  rows.SetFiltered(true);
  rows.SetRange({2000});
  // Range and filter leave Ana alone in view, so hers is the row deleted, in memory only.
  rows.Delete();
  // The clone drops filter and range but shares the rows as they are now, without Ana. The refresh
  // below must not reach it.
  const TDataSet clone = CloneCDS(rows, CloneView::Reset);
  RefreshSQL(rows, {2});
  // Company 2 is now included and the filter Codigo = 1 still holds. Had the range of 2000 stayed,
  // Caio with 3000 would be missing.
  EXPECT_EQ(Names(rows), "Ana;Caio");
  EXPECT_EQ(Names(clone), "Bia");

  // The handler adds its condition at the moment of opening, so it applies to the text set after
  // Close. Its parameter :e takes the 2 of the last run, although the name is new.
  rows.SetBeforeOpen([](TDataSet& query) { query.SetCommandText(query.CommandText() + " where Empresa = :e"); });
  rows.Close();
  EXPECT_THROW(name.AsString(), EDatabaseError);
  // The new text still selects Salario and Codigo, which the kept index and filter need.
  rows.SetCommandText("select Nome, Salario, Codigo from Func");
  rows.Open();
  EXPECT_EQ(name.AsString(), "Caio");
}

// Deleting Ana leaves Bia current, so the edit turns Bia into Zeca. Inserting Davi keeps that edit
// though no Post is called, and the new row goes to the end and not into the statement's order.
TEST_F(Sql, EditsStayInMemoryAndCanBeUndone) {
  TDataSet rows = ExecutarSQL("select Nome from Func order by 1");
  rows.Delete();
  rows.Edit();
  rows["Nome"].SetValue("Zeca");
  rows.InsertRecord({"Davi"});
  EXPECT_EQ(Names(rows), "Zeca;Caio;Davi");
  EXPECT_EQ(StoredNames(), "Ana;Bia;Caio");
  // Undoes the deletion, the edit and the insertion together.
  rows.CancelUpdates();
  EXPECT_EQ(Names(rows), "Ana;Bia;Caio");
}

TEST_F(Sql, LookUps) {
  EXPECT_TRUE(PegarValorCampo("Func F", "F.Nome", "F.Empresa = 9").IsNull());
  EXPECT_FALSE(PegarTemRegistro("Func", "Empresa = :e", {9}));
  EXPECT_EQ(PegarQtdRegistro("Func", "Empresa = '1'"), 2);
  // Three answers run together: the selection "1..3" as given, "2;10" for the companies of group 1
  // in ascending order, and "-1" for the last call.
  EXPECT_EQ(EmpresasGrupoCalculo(0, "1..3") + EmpresasGrupoCalculo(1, "7") + EmpresasGrupoCalculo(2, ""), "1..32;10-1");

  TTableRecord employee("Func");
  // Key values follow the primary key, Empresa before Codigo, hence Bia and not the row with
  // Codigo 1.
  EXPECT_TRUE(employee.Read({1, 2}));
  EXPECT_EQ(employee["Nome"].AsString(), "Bia");
  EXPECT_FALSE(employee.Read({2, 2}));
  // A failed read must clear the fields, or Bia's name would pass for that of the missing row.
  EXPECT_TRUE(employee["Nome"].IsNull());
  ExpectRaises([&] { employee.Read({1}); }, "Func");
}

// Levels nest: an inner commit hands its changes to the level around it, and a level destroyed
// without a commit is rolled back.
TEST_F(Sql, AnOuterRollbackDiscardsInnerCommits) {
  {
    TTransaction outer;
    TTransaction inner;
    // The count is that of the rows changed, Ana and Bia.
    EXPECT_EQ(ExecutarSQLDireto("update Func F set F.Nome = lower(F.Nome), F.Salario = :v where F.Empresa = 1", {0}),
              2);
    inner.Commit();
    {
      const TTransaction abandoned;
      ExecutarSQLDireto("delete from Func F where F.Empresa = 2");
    }
    // The inner update still shows, while the deletion of Caio went with the abandoned level.
    EXPECT_EQ(StoredNames(), "ana;bia;Caio");
  }
  EXPECT_EQ(StoredNames(), "Ana;Bia;Caio");

  TTransaction committed;
  ExecutarSQLDireto("delete from Func where Empresa = 2");
  // Ends the open level with a real commit, so Caio is gone for good and the object "committed" no
  // longer has a level to end.
  CommitAll();
  TTransaction leftOpen;
  ExecutarSQLDireto("delete from Func");
  // Must do nothing: were it to roll back whatever is open now, it would undo the work of
  // leftOpen.
  committed.RollBack();
  EXPECT_EQ(StoredNames(), "");
  Connection::RollBackOpenLevels();
  EXPECT_EQ(StoredNames(), "Ana;Bia");

  TAutoExecBlockCommand block;
  block.Add("delete from Func");
  block.Add("delete from Nada");
  // The second command names a table that does not exist, and its failure must also undo the
  // first.
  EXPECT_THROW(block.Execute(), EDatabaseError);
  EXPECT_EQ(StoredNames(), "Ana;Bia");
}

// A simulation first commits the levels already open and then undoes everything done within it,
// even what inner code commits.
TEST_F(Sql, ASimulationCommitsWhatWasOpenAndKeepsNothingOfItsOwn) {
  TTransaction earlier;
  ExecutarSQLDireto("delete from Func where Empresa = 2");
  {
    const TSimulationTransaction simulation;
    ExecutarSQLDireto("update Func set Nome = upper(Nome)");
    {
      TTransaction inner;
      ExecutarSQLDireto("delete from Func where Codigo = 2");
      inner.Commit();
    }
    // Inside a simulation this must not reach the database for good: the names return to "Ana;Bia"
    // once the simulation ends.
    CommitAll();
    EXPECT_EQ(StoredNames(), "ANA");
    {
      const TSimulationTransaction nested;  // as when a simulation prints a report that simulates
      ExecutarSQLDireto("delete from Func");
      CommitAll();
    }
    // The nested simulation undoes its own deletion but leaves the changes of the outer one in
    // place.
    EXPECT_EQ(StoredNames(), "ANA");
  }
  EXPECT_EQ(StoredNames(), "Ana;Bia");
  // Too late to bring Caio back, as the start of the simulation has committed that deletion.
  earlier.RollBack();
  EXPECT_EQ(StoredNames(), "Ana;Bia");
}

// Another program's view of the file.
class OtherProgram {
 public:
  // Opens without the create flag, so the file must already exist.
  explicit OtherProgram(const std::string& file) {
    sqlite3_open_v2(file.c_str(), &handle_, SQLITE_OPEN_READWRITE, nullptr);
  }
  ~OtherProgram() { sqlite3_close_v2(handle_); }
  // Returns SQLite's result code. No busy timeout is set, so a lock held elsewhere gives
  // SQLITE_BUSY at once.
  int Write(const char* sql) { return sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr); }

 private:
  sqlite3* handle_ = nullptr;
};

// Uses a file because two separate connections have to compete for its locks. While a snapshot is
// open the rows read stay fixed, but a write of the same program must still be committed at once
// and must not keep others out.
TEST(ReadSnapshot, APrintReadsOneStateAndItsWritesCommitAsWithoutIt) {
  const std::string file = testing::TempDir() + Format("snapshot-%d.db", getpid());
  // Clears what an earlier run with the same process number may have left.
  std::filesystem::remove(file);
  {
    Connection connection = Connection::CreateFile(file);
    connection.ExecuteScript("create table T (X integer primary key); insert into T values (1)");
    OtherProgram other(file);
    const auto count = [] { return ExecutarSQL("select count(*) as N from T")["N"].AsInteger(); };

    Connection::BeginReadSnapshot();
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(other.Write("insert into T values (10)"), SQLITE_BUSY) << "the rows read stay as they were";
    EXPECT_EQ(ExecutarSQLDireto("insert into T values (2)"), 1);
    EXPECT_EQ(other.Write("delete from T where X = 2"), SQLITE_OK) << "a write is committed at once";

    Connection::BeginReadSnapshot();
    EXPECT_EQ(count(), 1);
    {
      TTransaction level;
      ExecutarSQLDireto("insert into T values (3)");
      level.Commit();
    }
    EXPECT_EQ(other.Write("delete from T where X = 3"), SQLITE_OK);
    // Row 3 was added here and removed by the other program, so row 1 is alone again.
    EXPECT_EQ(count(), 1);
    Connection::EndReadSnapshot();
    EXPECT_EQ(other.Write("insert into T values (4)"), SQLITE_OK);

    Connection::BeginReadSnapshot();
    {
      // A simulation within a snapshot must still be undone, which leaves rows 1 and 4.
      const TSimulationTransaction simulation;
      ExecutarSQLDireto("delete from T");
    }
    Connection::EndReadSnapshot();
    EXPECT_EQ(count(), 2);
  }
  std::filesystem::remove(file);
}

// The key (1, 1) is Ana's, so "or rollback" makes SQLite end the whole transaction and not just
// the statement. A later write would then commit by itself, outside any level; it is refused
// instead, and so is a new level.
TEST_F(Sql, NothingIsWrittenInATransactionThatAFailureHasRolledBack) {
  {
    const TTransaction simulation;
    // A full disk and an interrupt end the transaction in the same way.
    EXPECT_THROW(ExecutarSQLDireto("insert or rollback into Func (Empresa, Codigo) values (1, 1)"), EDatabaseError);
    ExpectRaises([] { ExecutarSQLDireto("delete from Func"); }, "desfeita");
    ExpectRaises([] { TTransaction inner; }, "desfeita");
  }
  EXPECT_EQ(StoredNames(), "Ana;Bia;Caio");
}

TEST_F(Sql, GuardedColumnsRefuseWhatSqlWouldMisread) {
  connection_.ExecuteScript("create table Linha (A INTEGER NOT NULL, B INTEGER, V REAL, primary key (A, B))");
  // Called after Linha is created, so that its columns are guarded along with those of the
  // fixture.
  standalone::GuardColumnTypes(connection_);
  // A DATE column takes an existing day in ISO form and nothing else: a time part, an empty text,
  // 31 February and a bare number are all refused.
  for (const char* date : {"'31/03/2024'", "''", "'2024-02-31'", "'2024-03-01 00:00:00'", "20240301"}) {
    ExpectRaises([&] { ExecutarSQLDireto(Format("update Func set Admissao = %s", date)); }, "Func.Admissao");
  }
  // The size limit lies between 999999999999999, which is stored further down, and 1e15.
  for (const char* number : {"'1.234,50'", "'nan'", "x'00'", "1e15", "-1e300", "1e999", "9223372036854775807"}) {
    ExpectRaises([&] { ExecutarSQLDireto(Format("update Func set Salario = %s", number)); }, "Func.Salario");
  }
  ExpectRaises([] { ExecutarSQLDireto("insert into Func values ('', 1, 'Eva', 0, null)"); }, "Func.Codigo");
  // Characters count, not bytes.
  ExpectRaises([] { ExecutarSQLDireto("update Func set Nome = 'Conceição P'"); }, "no máximo 10 caracteres");
  // A very long value must still give an error that names the column.
  ExpectRaises([] { ExecutarSQLDireto("update Func set Nome = printf('%.*c', 100000, 'a')"); }, "Func.Nome");
  // Text that reads as a number is accepted, as '3' and '1234.50' show, and so are nulls outside
  // the key.
  ExecutarSQLDireto("insert into Func values ('3', 1, 'Conceição', '1234.50', '2024-02-29'), (4, 1, null, null, null)");
  ExecutarSQLDireto("insert into Func values (5, 1, 'Eva', 999999999999999, null), (6, 1, 'Gil', -0.01, null)");

  // A null in a key does not let its row be stored twice.
  ExecutarSQLDireto("insert into Linha values (1, null, 10), (1, 2, 10), (2, null, 10)");
  ExpectRaises([] { ExecutarSQLDireto("insert into Linha values (1, null, 20)"); },
               "Linha: já há uma linha com a chave");
  // The change would turn (2, null) into a second (1, null), so updates are checked like
  // insertions.
  ExpectRaises([] { ExecutarSQLDireto("update Linha set A = 1 where A = 2"); }, "Linha");
  // Three rows of 10: none of the refused writes left anything behind.
  EXPECT_EQ(ExecutarSQL("select sum(V) Total from Linha")["Total"].AsInteger(), 30);
}

// Guarding fails as a whole, naming the table, instead of passing over it.
TEST_F(Sql, ATableWithoutAPrimaryKeyIsNotGuarded) {
  connection_.ExecuteScript("create table Solta (A INTEGER)");
  ExpectRaises([&] { standalone::GuardColumnTypes(connection_); }, "A tabela Solta não tem chave primária");
}

// The second statement has no Codigo, by which the rows were indexed, yet the load succeeds and
// the field taken earlier reads the new rows.
TEST_F(Sql, AFieldOutlivesALoadOfAnotherStatement) {
  TDataSet rows = ExecutarSQL("select Codigo, Nome from Func");
  rows.SetIndexFieldNames("Codigo");
  const TField name = rows["Nome"];
  CarregarSQL(rows, "select 'Eva' Nome");
  ASSERT_TRUE(name.SameField(rows["Nome"]));
  EXPECT_EQ(name.AsString(), "Eva");
}

TEST_F(Sql, AFailureIsOneLineThatNamesTheThing) {
  // The first statement contains a line break, which must not reach the message. Known errors are
  // worded in Portuguese; the last case shows the fallback, with SQLite's code and own text.
  // Adding 1 to 9223372036854775807 passes the largest 64-bit integer.
  const std::pair<const char*, const char*> cases[] = {
      {"select *\nfrom Nada", "não há a tabela Nada"},
      {"select from", "erro de sintaxe perto de \"from\""},
      {"select cast(1", "a instrução está incompleta"},
      {"select extract(week from 1)", "EXTRACT"},
      {"select cast('ontem' as date)", "ontem"},
      {"select 1; delete from Func", "uma instrução"},
      {"delete from Func", "não é uma consulta"},
      {"../schema/Nada01", "'../schema/Nada01' não encontrada"},
      {"select sum(N) from (select 9223372036854775807 N union all select 1)", "um número inteiro passou do maior"},
      {"select json('{')", "erro do banco de dados (código 1): malformed JSON"},
  };
  for (const auto& c : cases) ExpectRaises([&] { ExecutarSQL(c.first); }, c.second);
  // Neither the deletion behind the semicolon nor the one passed as a query may have run.
  EXPECT_EQ(StoredNames(), "Ana;Bia;Caio");
}

// The copy takes over as soon as it exists, so the deletion touches the copy alone. Once it is
// destroyed, the fixture's connection serves again with its rows intact.
TEST_F(Sql, TheNewestConnectionServes) {
  {
    const Connection copy = Connection::InMemoryCopyOf(connection_);
    ExecutarSQLDireto("delete from Func where Empresa = 1");
    EXPECT_EQ(StoredNames(), "Caio");
  }
  EXPECT_EQ(StoredNames(), "Ana;Bia;Caio");
}

// The demo calculates in a thread of its own on another connection: its statements and its levels stay there, while
// the newest connection goes on serving every other thread.
TEST_F(Sql, AThreadGivenADatabaseRunsItsStatementsAndLevelsThere) {
  // Unlisted keeps this database from becoming the newest connection, which would otherwise serve
  // the main thread too.
  standalone::Database other(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, /*unlisted=*/true);
  other.ExecuteScript("create table Func (Empresa INTEGER, Codigo INTEGER, Nome TEXT, primary key (Empresa, Codigo))");
  std::string seen;
  std::thread([&] {
    const standalone::Database::ThisThreadUses use(other);
    TTransaction transaction;
    ExecutarSQLDireto("insert into Func values (3, 1, 'Duda')");
    transaction.Commit();
    // Read inside the thread, while the database is still assigned to it; join makes the result
    // visible outside.
    seen = StoredNames();
  }).join();
  EXPECT_EQ(seen, "Duda");
  // Autocommit is on only when no transaction is open.
  EXPECT_EQ(sqlite3_get_autocommit(other.Handle()), 1) << "the level was left open";
  EXPECT_EQ(StoredNames(), "Ana;Bia;Caio");
}

// Every transaction of that thread ends again when it goes, after its commit: the level is sought on its own
// connection only, never on one that another thread is using meanwhile.
TEST_F(Sql, AThreadGivenADatabaseEndsNoLevelOfAnother) {
  standalone::Database other(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, /*unlisted=*/true);
  TTransaction transaction;
  ExecutarSQLDireto("delete from Func where Empresa = 1");
  // The number of the level just started by this thread, which the other thread then tries to end.
  const std::uint64_t level = standalone::Database::LevelsStarted();
  std::thread([&] {
    const standalone::Database::ThisThreadUses use(other);
    standalone::Database::EndLevel(level, standalone::Database::Outcome::RollBack);
  }).join();
  // Only Caio is seen while the deletion is still pending; a rollback from the other thread would
  // have brought Ana and Bia back.
  EXPECT_EQ(StoredNames(), "Caio") << "the other thread ended this thread's level";
  transaction.RollBack();
  EXPECT_EQ(StoredNames(), "Ana;Bia;Caio");
}

TEST(Connection, RefusesAMissingEmptyOrCorruptFile) {
  const std::string file = testing::TempDir() + Format("connection-%d.db", getpid());
  ExpectRaises([&] { Connection::Open(file); }, file);
  // The failed attempt must not leave an empty file behind, as SQLite would when allowed to create
  // one.
  EXPECT_FALSE(std::filesystem::exists(file));
  for (const char* contents : {"", "Isto não é um banco de dados, mas um texto qualquer."}) {
    // The temporary stream closes at the end of the statement, so the contents are on disk before
    // Open reads them. SQLite itself takes an empty file for a new database, hence the first case.
    std::ofstream(file) << contents;
    ExpectRaises([&] { Connection::Open(file); }, file);
  }
  ExpectRaises([&] { Connection::CreateFile(file); }, "já existe");
  std::filesystem::remove(file);
}

}  // namespace

namespace {

// The columns are not guarded here, so SQLite stores 'abc' and 'ontem' as text and the failure
// comes only when a field is read. The message traces the alias Pago back to Func.Salario and
// names the row by its key; a calculated column has just its field name.
TEST_F(Sql, AValueThatCannotBeReadIsNamedByItsTableColumnAndRow) {
  ExecutarSQLDireto("update Func set Salario = 'abc', Admissao = 'ontem' where Nome = 'Bia'");
  TDataSet rows = ExecutarSQL(
      "select F.Empresa, F.Codigo, F.Salario Pago, F.Admissao, 'x' || F.Codigo Calculado from Func F "
      "order by F.Empresa, F.Codigo");
  // Moves from Ana to Bia, the row with the unreadable values.
  rows.Next();
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { rows["Pago"].AsFloat(); }, "Valor de Func.Salario, na linha de Empresa 1, Codigo 2, ilegível: "},
      {[&] { rows["Admissao"].AsDateTime(); }, "Valor de Func.Admissao, na linha de Empresa 1, Codigo 2, ilegível: "},
      {[&] { rows["Calculado"].AsInteger(); }, "Campo 'Calculado': "},
  };
  for (const auto& [read, message] : cases) {
    try {
      read();
      ADD_FAILURE() << message;
    } catch (const EConvertError& error) {
      // Compares the beginning only, as the conversion's own message follows. ExpectRaises does
      // not serve here because it catches EDatabaseError.
      EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
    }
  }
}

}  // namespace

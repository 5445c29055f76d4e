#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "host/baselib/sql.h"
#include "standalone/database/connection.h"
#include "tests/support/scripted_report.h"

namespace {

namespace fs = std::filesystem;
using tests::PrintScript;
using Texts = std::vector<std::string>;

// Prints section 8 for each row of the main query.
const tests::Script kEachRow = {.print = [](TkolBaseDll& r) {
  for (r.DataSet().First(); !r.DataSet().Eof(); r.DataSet().Next()) r.RepPrintSection(8);
}};

constexpr char kEndless[] =
    "with recursive C(N) as (select 1 union all select N + 1 from C) select count(*) as N from C";

std::string TwoSteps(const std::string& first, const std::string& second, const std::string& section) {
  return "parameters.pN = { label = \"N\", type = \"integer\", default = 1 }\n"
         "steps = [{ sql = \"" +
         first + "\" }, { sql = \"" + second +
         "\" }]\n"
         "sections = { 8 = \"" +
         section + "\" }\n";
}

// A database in a file, since one in memory has no second connection. total_changes() tells the connection that runs
// a step: the file's own gave it three rows.
class StepsReadAtOnce : public testing::Test {
 protected:
  StepsReadAtOnce() {
    connection_.ExecuteScript(
        "create table T (N integer, Nome text); insert into T values (1, 'Ângela'), (2, 'beatriz'), (3, 'Bia')");
  }

  struct Folder {
    fs::path path = fs::temp_directory_path() / ("steps-test-" + std::to_string(getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
  } folder_;
  fs::path file_ = folder_.path / "steps.db";
  standalone::Connection connection_ = standalone::Connection::CreateFile(file_);
};

TEST_F(StepsReadAtOnce, TheFirstOnAConnectionOfItsOwnWithTheHostsFunctionsAndDialect) {
  const std::string definition = TwoSteps(
      "select total_changes() as Changes, N, upper(Nome) as Nome, add_months('2024-01-31', N) as Dia from T "
      "where Nome like 'B%' or N = :pN order by by_name(Nome)",
      "select total_changes() as Changes, count(*) as Total from T",
      "{Step_1.Changes} {Step_1.N} {Step_1.Nome} {Step_1.Dia|date} {Step_2.Changes} {Step_2.Total}");
  const auto printed = PrintScript(definition, kEachRow);
  EXPECT_EQ(printed.pages, Texts{"0 1 ÂNGELA 29/02/2024 3 3|0 3 BIA 30/04/2024 3 3"}) << printed.error;
}

// The rows of a transaction or a simulation are seen on its own connection only.
TEST_F(StepsReadAtOnce, BothOnTheCurrentConnectionWithinATransactionOrASimulation) {
  const std::string definition = TwoSteps(
      "select Nome from T where N = 4", "select count(*) as Total from T where N = 4", "{Step_1.Nome} {Step_2.Total}");
  for (const bool simulation : {false, true}) {
    const tests::Script script = {.print = kEachRow.print, .create = [&](TkolBaseDll&, std::vector<THook>& hooks) {
                                    std::shared_ptr<void> level;
                                    if (simulation) {
                                      level = std::make_shared<TSimulationTransaction>();
                                    } else {
                                      level = std::make_shared<TTransaction>();
                                    }
                                    ExecutarSQLDireto("insert into T values (4, 'Bruno')");
                                    hooks.emplace_back([level] {});
                                  }};
    const auto printed = PrintScript(definition, script);
    EXPECT_EQ(printed.pages, Texts{"Bruno 1"}) << printed.error << simulation;
  }
}

// Run one after the other, the first step's failure would come first. Neither endless query is left running.
TEST_F(StepsReadAtOnce, AFailureOfEitherStopsTheOther) {
  const std::string missing = "select N from Missing";
  const std::string unreadable_date = "select add_months(Nome, 1) as N from T";
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {kEndless, missing, "Step_2: Erro na instrução SQL"},
      {kEndless, unreadable_date, "Step_2: Erro na instrução SQL"},
      {missing, kEndless, "Step_1: Erro na instrução SQL"},
      {unreadable_date, kEndless, "Step_1: Erro na instrução SQL"},
      {missing, unreadable_date, "Step_1: Erro na instrução SQL \"select N from Missing\": não há a tabela Missing"},
  };
  for (const auto& [first, second, error] : cases) {
    const auto printed = PrintScript(TwoSteps(first, second, "{Step_1.N}"), kEachRow);
    EXPECT_NE(printed.error.find(error), std::string::npos) << printed.error;
  }
}

std::atomic<int> checks_left = 0;

TEST_F(StepsReadAtOnce, AnInterruptionStopsBoth) {
  checks_left = 20;
  connection_.InterruptWhen([] { return --checks_left < 0; });
  const auto printed = PrintScript(TwoSteps(kEndless, kEndless, "{Step_1.N}"), kEachRow);
  EXPECT_NE(printed.error.find("a consulta foi interrompida"), std::string::npos) << printed.error;
}

// A plug-in may have the main query of one step read in parts, each but the first on a connection of its own, whose
// rows follow each other as those of the whole query.
TEST_F(StepsReadAtOnce, TheMainQueryInTheParts) {
  constexpr char kWhole[] = "select total_changes() as Changes, N, Nome from T order by N";
  const std::string definition = "steps = [{ sql = \"" + std::string(kWhole) +
                                 "\" }]\nsections = { 8 = \"{Step_1.Changes} {Step_1.N} {Step_1.Nome}\" }\n";
  const std::vector<std::string> parts = {"select total_changes() as Changes, N, Nome from T where N < 2 order by N",
                                          "select total_changes() as Changes, N, Nome from T where N >= 2 order by N"};
  std::string split;
  const tests::Script script = {
      .print = kEachRow.print, .create = [&](TkolBaseDll& r, std::vector<THook>& hooks) {
        hooks.push_back(r.Report().OnSplitMainQuery.Hook([&](const std::string& sql, std::vector<std::string>& into) {
          split = sql;
          into = parts;
        }));
      }};
  const auto printed = PrintScript(definition, script);
  EXPECT_EQ(printed.pages, Texts{"3 1 Ângela|0 2 beatriz|0 3 Bia"}) << printed.error;
  EXPECT_EQ(split, kWhole);
  EXPECT_EQ(PrintScript(definition, kEachRow).pages, Texts{"3 1 Ângela|3 2 beatriz|3 3 Bia"});
}

// With a write-ahead log another connection commits while the print reads, and the print goes on seeing the file as
// it was before, in every step.
TEST_F(StepsReadAtOnce, SeeOneStateOfTheFileThatAWriterChangesMeanwhile) {
  connection_.ExecuteScript("pragma journal_mode = wal");
  bool written = false;
  const tests::Script script = {
      .print = kEachRow.print, .create = [&](TkolBaseDll&, std::vector<THook>&) {
        ExecutarSQL("select count(*) from T");
        if (std::exchange(written, true)) return;
        sqlite3* writer = nullptr;
        sqlite3_open_v2(file_.c_str(), &writer, SQLITE_OPEN_READWRITE, nullptr);
        EXPECT_EQ(sqlite3_exec(writer, "insert into T values (4, 'Bruno')", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(writer);
      }};
  const std::string count = "select count(*) as Total from T";
  const auto printed = PrintScript(TwoSteps(count, count, "{Step_1.Total} {Step_2.Total}"), script);
  EXPECT_EQ(printed.pages, Texts{"3 3"}) << printed.error;
  EXPECT_EQ(PrintScript(TwoSteps(count, count, "{Step_1.Total} {Step_2.Total}"), kEachRow).pages, Texts{"4 4"});
}

}  // namespace

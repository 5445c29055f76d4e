// Runs the program as a user would, in a scratch folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "host/rtl/errors.h"
#include "host/rtl/text.h"
#include "standalone/database/connection.h"
#include "standalone/files.h"
#include "standalone/folders.h"

namespace {

namespace fs = std::filesystem;
using standalone::ReadFile;

class CommandLine : public testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string out;
    std::string err;
  };

  CommandLine() { fs::create_directories(work_); }
  ~CommandLine() override { fs::remove_all(scratch_); }

  // `before` is what the shell reads ahead of the program's name.
  Outcome Run(const std::string& arguments, const std::string& before = "") const {
    const fs::path program = standalone::BuildFolder() / "bin" / "payroll-reports";
    const std::string command =
        "cd '" + work_.string() + "' && { " + before + " '" + program.string() + "' " + arguments + "; }";
    const int status = std::system((command + " >../out 2>../err").c_str());
    return {WEXITSTATUS(status), ReadFile(scratch_ / "out"), ReadFile(scratch_ / "err")};
  }

  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(work_)) names.insert(entry.path().filename());
    return names;
  }

  const fs::path scratch_ = fs::temp_directory_path() / ("payroll-reports-test-" + std::to_string(getpid()));
  const fs::path work_ = scratch_ / "work";
};

TEST_F(CommandLine, PrintsTheDemoInEachFormat) {
  const Outcome text = Run("print rptEmployeeList --today 2026-12-05");
  EXPECT_EQ(text.status, 0);
  EXPECT_GT(Pos("Total da Empresa: ", text.out), 0);
  EXPECT_GT(Pos("05/12/2026", text.out), 0);
  EXPECT_GT(Pos("demonstração", text.err), 0);

  EXPECT_GT(Pos("\"section\":8", Run("print rptEmployeeList --format trace").out), 0);

  EXPECT_EQ(Run("print rptEmployeeList -o list.pdf").status, 0);
  EXPECT_TRUE(ReadFile(work_ / "list.pdf").starts_with("%PDF"));
  EXPECT_EQ(Files(), std::set<std::string>{"list.pdf"});
}

TEST_F(CommandLine, SaysWhenNothingMatches) {
  ASSERT_EQ(Run("create-db empty.db").status, 0);
  const Outcome outcome = Run("print rptEmployeeList --db empty.db");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_GT(Pos("Nada a imprimir", outcome.err), 0);
}

TEST_F(CommandLine, DescribesParameters) {
  const Outcome outcome = Run("describe rptEmployeeList");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_GT(Pos("pQuebra", outcome.out), 0);
}

TEST_F(CommandLine, BadInputGivesOneLineAndTouchesNoFile) {
  ASSERT_EQ(Run("create-db payroll.db --demo 5").status, 0);
  std::ofstream(work_ / "corrupt.db") << std::string(5000, 'x');
  std::ofstream(work_ / "kept.txt") << "earlier print";
  const std::string database = ReadFile(work_ / "payroll.db");
  const std::set<std::string> files = Files();

  const std::string print = "print rptEmployeeList --db payroll.db ";
  const struct {
    std::string arguments;
    int status;
    std::string named;
    std::string before;
  } kCases[] = {
      {"print rptEmploeeList", 2, "rptEmployeeList"},
      {"print ../plugins/rptEmployeeList", 2, "../plugins/rptEmployeeList"},
      {print + "--set pQebra=1 -o kept.txt", 2, "pQuebra"},
      {print + "--set pQuebra", 2, "pQuebra"},
      {print + "--set pDataFim=31/02/2024 -o new.pdf", 2, "pDataFim"},
      {print + "--set 'pCodigoEmpresa=1) or (1=1'", 2, "pCodigoEmpresa (Empresas): Seleção inválida: "},
      {print + "--set 'pCodigoEmpresa=1\nx'", 2, "pCodigoEmpresa"},
      {print + "--set gCodigoEmpresaAtiva=abc", 2, "gCodigoEmpresaAtiva"},
      {print + "--today tomorrow", 2, "--today"},
      {print + "--format html", 2, "--format"},
      {print + "-o payroll.db", 2, "payroll.db"},
      {print + "-o nowhere/list.txt", 1, "nowhere/list.txt"},
      {print + "-o /dev/full", 1, "/dev/full"},
      {"print rptEmployeeList --db missing.db -o new.txt", 1, "missing.db"},
      {"print rptEmployeeList --db corrupt.db", 1, "corrupt.db"},
      {print + "-o kept.txt", 1, "kept.txt", "ulimit -f 1;"},
      {"describe rptEmployeeList >/dev/full", 1, "saída"},
      {"create-db new.db", 1, "new.db", "ulimit -f 1;"},
      {"create-db payroll.db", 1, "payroll.db"},
      {"create-db new.db --demo -3", 2, "--demo"},
  };
  for (const auto& bad : kCases) {
    SCOPED_TRACE(bad.arguments);
    const Outcome outcome = Run(bad.arguments, bad.before);
    EXPECT_EQ(outcome.status, bad.status);
    EXPECT_GT(Pos(bad.named, outcome.err), 0) << outcome.err;
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
    EXPECT_EQ(Files(), files);
  }
  EXPECT_EQ(ReadFile(work_ / "kept.txt"), "earlier print");
  EXPECT_TRUE(ReadFile(work_ / "payroll.db") == database);
}

TEST_F(CommandLine, AFileThatIsPrintedAgainStaysPrivate) {
  std::ofstream(work_ / "list.txt") << "earlier print";
  const fs::perms owner_only = fs::perms::owner_read | fs::perms::owner_write;
  fs::permissions(work_ / "list.txt", owner_only);
  EXPECT_EQ(Run("print rptEmployeeList -o list.txt").status, 0);
  EXPECT_EQ(fs::status(work_ / "list.txt").permissions(), owner_only);
}

TEST_F(CommandLine, ACreatedDatabaseRefusesADateThatSqlWouldMisread) {
  ASSERT_EQ(Run("create-db payroll.db --demo 1").status, 0);
  auto connection = standalone::Connection::Open(work_ / "payroll.db");
  EXPECT_THROW(connection.ExecuteScript("update FuncContrato set DataDem = ''"), EDatabaseError);
}

TEST_F(CommandLine, ASignalEndsEvenAnEndlessQueryAndLeavesNoFile) {
  ASSERT_EQ(Run("create-db endless.db --demo 1").status, 0);
  // A trigger of the user's own leaves the schema trusted, and makes the simulation's first raise endless.
  standalone::Connection::Open(work_ / "endless.db").ExecuteScript(R"(
    create trigger Endless after insert on FuncSalario begin
      select count(*) from (with recursive Endless (N) as (select 1 union all select N + 1 from Endless) select N from Endless);
    end)");
  const std::string database = ReadFile(work_ / "endless.db");
  const std::string print = "print rptSalaryAdjustmentSimulation --db endless.db -o list.txt";
  const std::tuple<std::string, std::string, int> kCases[] = {
      {print, "INT", 130}, {print, "HUP", 129}, {"create-db large.db --demo 100000", "INT", 130}};
  for (const auto& [arguments, signal, status] : kCases) {
    const std::string send = "timeout --foreground --preserve-status -k 30 -s " + signal + " 1 env --default-signal";
    EXPECT_EQ(Run(arguments, send).status, status) << signal << " to " << arguments;
    // A raise that the signal cut short may leave its journal, which the next connection undoes.
    standalone::Connection::Open(work_ / "endless.db");
    std::set<std::string> files = Files();
    files.erase("endless.db-journal");
    EXPECT_EQ(files, std::set<std::string>{"endless.db"}) << signal << " to " << arguments;
    EXPECT_TRUE(ReadFile(work_ / "endless.db") == database) << signal << " to " << arguments;
  }
}

TEST_F(CommandLine, ASimulationWhoseReaderHasGoneIsRolledBackInSilence) {
  ASSERT_EQ(Run("create-db payroll.db --demo 600").status, 0);
  const Outcome outcome =
      Run("print rptSalaryAdjustmentSimulation --db payroll.db | head -c 1", "env --default-signal");
  EXPECT_EQ(outcome.out.size(), 1u);
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(Files(), std::set<std::string>{"payroll.db"});
}

}  // namespace

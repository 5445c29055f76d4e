// Runs the program as a user would, in a scratch folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "host/rtl/text.h"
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

  Outcome Run(const std::string& arguments) const {
    const fs::path program = standalone::BuildFolder() / "bin" / "payroll-reports";
    const std::string command = "cd '" + work_.string() + "' && '" + program.string() + "' " + arguments;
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
  } kCases[] = {
      {"print rptEmploeeList", 2, "rptEmployeeList"},
      {"print ../plugins/rptEmployeeList", 2, "../plugins/rptEmployeeList"},
      {print + "--set pQebra=1 -o kept.txt", 2, "pQuebra"},
      {print + "--set pQuebra", 2, "pQuebra"},
      {print + "--set pDataFim=31/02/2024 -o new.pdf", 2, "pDataFim"},
      {print + "--set 'pCodigoEmpresa=1) or (1=1'", 2, "pCodigoEmpresa"},
      {print + "--today tomorrow", 2, "--today"},
      {print + "--format html", 2, "--format"},
      {print + "-o payroll.db", 2, "payroll.db"},
      {print + "-o nowhere/list.txt", 1, "nowhere/list.txt"},
      {print + "-o /dev/full", 1, "/dev/full"},
      {"print rptEmployeeList --db missing.db -o new.txt", 1, "missing.db"},
      {"print rptEmployeeList --db corrupt.db", 1, "corrupt.db"},
      {"create-db payroll.db", 1, "payroll.db"},
      {"create-db new.db --demo -3", 2, "--demo"},
  };
  for (const auto& bad : kCases) {
    SCOPED_TRACE(bad.arguments);
    const Outcome outcome = Run(bad.arguments);
    EXPECT_EQ(outcome.status, bad.status);
    EXPECT_GT(Pos(bad.named, outcome.err), 0) << outcome.err;
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
    EXPECT_EQ(Files(), files);
  }
  EXPECT_EQ(ReadFile(work_ / "kept.txt"), "earlier print");
  EXPECT_TRUE(ReadFile(work_ / "payroll.db") == database);
}

}  // namespace

// Runs the program as a user would, in a scratch folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <set>
#include <thread>

#include "host/rtl/errors.h"
#include "host/rtl/text.h"
#include "standalone/database/connection.h"
#include "standalone/files.h"
#include "standalone/folders.h"

namespace {

namespace fs = std::filesystem;
using standalone::ReadFile;

// Fixture that gives a test an empty folder of its own and runs the program there through the
// shell. What the program prints is caught one level up, beside that folder, so Files() lists
// nothing but what the test and the program left in it.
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
    // `before` may be a shell command that ends in a semicolon, such as "umask 022;", or a program
    // that starts the next one, such as "timeout -s KILL 0.5".
    return Shell(before + " " + Program() + " " + arguments);
  }

  Outcome Shell(const std::string& script) const {
    // The braces make the redirections cover the whole script, pipes and background jobs included,
    // and these are opened after the cd, so ".." is scratch_. The closing brace needs the
    // semicolon before it.
    const std::string command = "cd '" + work_.string() + "' && { " + script + "; }";
    const int status = std::system((command + " >../out 2>../err").c_str());
    return {WEXITSTATUS(status), ReadFile(scratch_ / "out"), ReadFile(scratch_ / "err")};
  }

  static std::string Program() { return "'" + (standalone::BuildFolder() / "bin" / "payroll-reports").string() + "'"; }

  // What runs the program as a user who may not write the files of others, if there is one: root may write any file.
  std::optional<std::string> Unprivileged() const {
    // Three answers: an empty prefix when the tests already run as an ordinary user, the setpriv
    // prefix when they run as root, and nothing when that prefix cannot start the program.
    if (getuid() != 0) return "";
    // Dropping the supplementary groups matters as much as the ids: with root's groups kept, a
    // group permission could still let the process in.
    const std::string nobody = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    // A trial run, since setpriv may be missing or the user may be barred from the folder that
    // holds the program.
    if (Run("--help", nobody).status != 0) return std::nullopt;
    return nobody;
  }

  std::set<std::string> Files() const {
    // Hidden names are listed too, so a ".partial" file or a journal left behind shows up in the
    // comparisons; subfolders are named but not entered.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(work_)) names.insert(entry.path().filename());
    return names;
  }

  // The process id keeps apart test processes that run at the same time. work_ is built from
  // scratch_, so it has to be declared after it.
  const fs::path scratch_ = fs::temp_directory_path() / ("payroll-reports-test-" + std::to_string(getpid()));
  const fs::path work_ = scratch_ / "work";
};

TEST_F(CommandLine, PrintsTheDemoInEachFormat) {
  // --today fixes the date, given year first and expected on the page as day/month/year. Without
  // --db the demo is printed, which a message on the error stream says, apart from the page.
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
  // Status 2 goes with arguments that are refused, 1 with a file that cannot be read or written.
  // `named` has to appear in the message, and `before`, empty if left out, sets a condition for
  // one run: "ulimit -f 1;" caps the size of a written file, so the write breaks off part way.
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
      {print + "--set 'pCodigoEmpresa=1\x1b]0;x\x07'", 2, "\"1\\x1b]0;x\""},
      {print + "--set gCodigoEmpresaAtiva=abc", 2, "gCodigoEmpresaAtiva"},
      {print + "--today tomorrow", 2, "--today"},
      {print + "--format html", 2, "--format"},
      {print + "-o payroll.db", 2, "payroll.db"},
      {print + "-o nowhere/list.txt", 1, "nowhere/list.txt"},
      {print + "-o /dev/full", 1, "/dev/full"},
      {"print rptSefipFile --db payroll.db -o /dev/full", 1,
       "A pasta do arquivo SEFIP.RE não pode ser gravada: as páginas vão para /dev/full, que não é um arquivo numa "
       "pasta"},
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
    // One line means that the first line break is the last character. An empty message would slip
    // through, with npos on both sides, but the check of `named` has failed by then.
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
    // A parameter's escape character must come back spelled out, as the case with \x1b expects,
    // since a raw one would command the user's terminal.
    EXPECT_EQ(outcome.err.find('\x1b'), std::string::npos) << outcome.err;
    EXPECT_EQ(Files(), files);
  }
  EXPECT_EQ(ReadFile(work_ / "kept.txt"), "earlier print");
  EXPECT_TRUE(ReadFile(work_ / "payroll.db") == database);
  // With the pages sent to /dev/full, the folder beside them is /dev, where the SEFIP file must
  // not land.
  EXPECT_FALSE(fs::exists("/dev/SEFIP.RE"));
}

// A file that a report writes beside its pages, such as the SEFIP return, goes into the print's folder: the current
// one without -o. One that another user left there, open to all, is replaced by the user's own with a new file's mode.
TEST_F(CommandLine, TheSefipReturnGoesIntoThePrintsFolderAsTheUsersOwnFile) {
  ASSERT_EQ(Run("create-db payroll.db --demo 5").status, 0);
  fs::create_directory(work_ / "out");
  // Giving a file to another user takes root. For an ordinary user the planted files are his own,
  // so owner and mode are compared under root alone.
  const bool root = getuid() == 0;
  constexpr uid_t kNobody = 65534;
  for (const fs::path& planted : {work_ / "SEFIP.RE", work_ / "out" / "SEFIP.RE"}) {
    std::ofstream(planted) << "planted";
    if (root) {
      ASSERT_EQ(chown(planted.c_str(), kNobody, kNobody), 0);
    }
    // All bits less the three for execution are 0666; set explicitly, because the umask may have
    // taken some away at creation.
    fs::permissions(planted,
                    fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
  }
  for (const std::string print : {"", " -o out/list.txt"}) {
    SCOPED_TRACE(print);
    // The umask settles what a new file's mode is: 0666 without 022 is the 0644 expected below,
    // whatever the umask of the tests.
    const Outcome outcome = Run("print rptSefipFile --db payroll.db" + print, "umask 022;");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const fs::path written = work_ / (print.empty() ? "" : "out") / "SEFIP.RE";
    EXPECT_TRUE(ReadFile(written).starts_with("00")) << "the return replaced the planted file";
    struct stat status {};
    ASSERT_EQ(stat(written.c_str(), &status), 0);
    if (root) {
      EXPECT_EQ(status.st_uid, 0u);
      EXPECT_EQ(status.st_mode & 07777, 0644u);
    }
  }
}

// The catalogue is sound, so the file opens; the contracts' first page is not, so the report's first query fails.
TEST_F(CommandLine, AFileDamagedBeyondItsCatalogueIsNamedWithoutTheStatementThatFoundIt) {
  ASSERT_EQ(Run("create-db payroll.db --demo 5").status, 0);
  sqlite3* database = nullptr;
  sqlite3_open((work_ / "payroll.db").c_str(), &database);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database,
                     "select rootpage, (select page_size from pragma_page_size) from sqlite_schema "
                     "where name = 'FuncContrato'",
                     -1, &statement, nullptr);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  const int page = sqlite3_column_int(statement, 0);
  const int page_size = sqlite3_column_int(statement, 1);
  sqlite3_finalize(statement);
  sqlite3_close(database);
  {
    // Opened for reading as well, because output alone would empty the file. The block closes it,
    // and so writes the bytes out, before the program runs.
    std::fstream file(work_ / "payroll.db", std::ios::in | std::ios::out | std::ios::binary);
    // SQLite counts pages from 1: page 5 of 4096 bytes, for instance, starts at 4 x 4096 = 16384.
    file.seekp(static_cast<std::streamoff>(page - 1) * page_size);
    file << std::string(page_size, 'x');
  }
  const Outcome outcome = Run("print rptEmployeeList --db payroll.db");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err, "Erro no banco de dados " + (work_ / "payroll.db").string() +
                             ": o arquivo do banco de dados está danificado.\n");
}

TEST_F(CommandLine, AFileThatIsPrintedAgainKeepsItsMode) {
  using enum fs::perms;
  // Modes 0600, 0444 and 0700: an ordinary one, one without the owner's write permission and one
  // with a bit that a new file would not get.
  for (const fs::perms mode : {owner_read | owner_write, owner_read | group_read | others_read, owner_all}) {
    std::ofstream(work_ / "list.txt") << "earlier print";
    fs::permissions(work_ / "list.txt", mode);
    // The conditional takes the whole "or" as its test: root gets 0 with all three modes, another
    // user gets 1 for the read-only one. Printed or refused, the file must keep its mode and stay
    // alone in the folder.
    EXPECT_EQ(Run("print rptEmployeeList -o list.txt").status, getuid() == 0 || (mode & owner_write) != none ? 0 : 1);
    EXPECT_EQ(fs::status(work_ / "list.txt").permissions(), mode);
    EXPECT_EQ(Files(), std::set<std::string>{"list.txt"});
  }
}

TEST_F(CommandLine, AFileThatTheUserMayNotWriteIsRefusedAsAShellWould) {
  const std::optional<std::string> user = Unprivileged();
  if (!user) GTEST_SKIP() << "root may write any file, and the user nobody may not run the program where it is built";
  ASSERT_EQ(Run("create-db payroll.db --demo 5").status, 0);
  std::ofstream(work_ / "kept.txt") << "earlier print";
  fs::permissions(work_ / "kept.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::create_directory(work_ / "closed");
  fs::permissions(work_ / "closed", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(work_, fs::perms::all);  // the user may make files here, but not change those of others
  const std::set<std::string> files = Files();
  for (const std::string target : {"kept.txt", "closed/new.txt"}) {
    SCOPED_TRACE(target);
    // Checks the set-up first: if the shell could write the target, the refusal expected of the
    // program would prove nothing.
    ASSERT_NE(Shell(*user + " sh -c ': >" + target + "' 2>/dev/null").status, 0) << "a shell may write it";
    const Outcome outcome = Run("print rptEmployeeList --db payroll.db -o " + target, *user);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "Não foi possível gravar o arquivo " + target + ": permissão negada.\n");
    EXPECT_EQ(Files(), files);
    EXPECT_FALSE(fs::exists(work_ / "closed/new.txt"));
  }
  EXPECT_EQ(ReadFile(work_ / "kept.txt"), "earlier print");
}

// Whatever the moment of the kill, the target is the earlier print or the whole new one, and there is nothing beside.
TEST_F(CommandLine, AKillAtAnyMomentLeavesTheTargetWholeAndNothingBeside) {
  ASSERT_EQ(Run("create-db payroll.db --demo 1000").status, 0);
  const std::string print = "print rptPayslip --db payroll.db -o slips.pdf";
  ASSERT_EQ(Run(print).status, 0);
  const auto whole = [&] {
    const std::string pdf = ReadFile(work_ / "slips.pdf");
    return pdf.starts_with("%PDF") && pdf.ends_with("%%EOF\n");
  };
  ASSERT_TRUE(whole());
  int replaced = 0;
  for (const std::string seconds : {"0.02", "0.1", "0.2", "0.3", "0.45", "0.6", "2"}) {
    for (const bool earlier : {true, false}) {
      SCOPED_TRACE("killed after " + seconds + " s");
      if (earlier) std::ofstream(work_ / "slips.pdf") << "earlier print";
      if (!earlier) fs::remove(work_ / "slips.pdf");
      Run(print, "timeout -s KILL " + seconds);
      const std::set<std::string> untouched =
          earlier ? std::set<std::string>{"payroll.db", "slips.pdf"} : std::set<std::string>{"payroll.db"};
      // Two states are allowed. Here the kill came before the replacement and the folder is as it
      // was; anything else has to be the whole new PDF with no other file beside it.
      if (Files() == untouched && (!earlier || ReadFile(work_ / "slips.pdf") == "earlier print")) continue;
      EXPECT_EQ(Files(), (std::set<std::string>{"payroll.db", "slips.pdf"}));
      EXPECT_TRUE(whole());
      ++replaced;
    }
  }
  EXPECT_GT(replaced, 0) << "no kill came late enough";
  // Seven delays, with and without an earlier print, make 14 runs. Both bounds together show that
  // kills fell on either side of the replacement.
  EXPECT_LT(replaced, 14) << "no kill came early enough";
}

// A file that a program opens by name is written under a hidden one, and its lock tells whether its writer lives.
TEST_F(CommandLine, AHiddenFileLeftByAKillGoesAtTheNextWriteOfItsTarget) {
  // The kill has to hit the writing: a finished creation would give status 0 and leave payroll.db
  // instead of the hidden file.
  ASSERT_NE(Run("create-db payroll.db --demo 2000", "timeout -s KILL 0.5").status, 0);
  ASSERT_EQ(Files().size(), 1u);
  const std::string left = *Files().begin();
  EXPECT_TRUE(left.starts_with(".payroll.db.") && left.ends_with(".partial")) << left;
  // The kernel may release a killed writer's lock a moment after its parent has reaped it: the file is abandoned once
  // nobody holds the lock, which this waits for.
  const int killed = open((work_ / left).c_str(), O_RDONLY);
  ASSERT_GE(killed, 0);
  // Waits until the lock is free. Closing the descriptor then gives it up again, without which the
  // next run would take the file for one still being written.
  ASSERT_EQ(flock(killed, LOCK_EX), 0);
  close(killed);

  std::ofstream(work_ / ".list.txt.alive0.partial") << "still being written";
  const int alive = open((work_ / ".list.txt.alive0.partial").c_str(), O_RDONLY);
  // Stands for a living writer: the lock belongs to this open descriptor and lasts until
  // close(alive), which therefore comes after both runs.
  ASSERT_EQ(flock(alive, LOCK_EX), 0);
  std::ofstream(work_ / ".list.txt.dead00.partial") << "abandoned";
  EXPECT_EQ(Run("create-db payroll.db --demo 1").status, 0);
  EXPECT_EQ(Run("print rptEmployeeList --db payroll.db -o list.txt").status, 0);
  close(alive);
  EXPECT_EQ(Files(), (std::set<std::string>{"payroll.db", "list.txt", ".list.txt.alive0.partial"}));
}

TEST_F(CommandLine, ACreatedDatabaseRefusesADateThatSqlWouldMisread) {
  ASSERT_EQ(Run("create-db payroll.db --demo 1").status, 0);
  auto connection = standalone::Connection::Open(work_ / "payroll.db");
  EXPECT_THROW(connection.ExecuteScript("update FuncContrato set DataDem = ''"), EDatabaseError);
}

// A payroll office's own database, filled by SQL as docs/database.md says: with the law's rows of create-db, its three
// employees' documents print with no message. Bruno earns 4.000,00 from 02/05/2023. A vacation of 30 days from
// 01/12/2026: 4.000,00 and a third of 1.333,33; INSS of 2026 on 5.333,33, 121,575 + 115,3656 + 174,1716 + 137,0684 =
// 548,18; income tax 5.333,33 - 607,20 = 4.726,13 x 27,5 % - 908,73 = 390,96, less the reduction 978,62 - 0,133145 x
// 5.333,33 = 268,51: 122,45; net 4.662,70. Dismissed without just cause on 31/12/2026 with the notice paid, 39 days
// for three years: balance 4.000,00, notice 5.200,00, 13th 12/12 4.000,00 and 1/12 of the notice 333,33, vacation due
// 4.000,00 + 1.333,33, in proportion 9/12 3.000,00 + 1.000,00: 22.866,66; INSS 368,60 on the balance and 408,60 on
// the 13th of 4.333,33; net 22.089,46.
TEST_F(CommandLine, AnOfficesOwnDatabasePrintsItsEmployeesDocuments) {
  ASSERT_EQ(Run("create-db payroll.db").status, 0);
  standalone::Connection::Open(work_ / "payroll.db")
      .ExecuteScript(ReadFile(standalone::BuildFolder() / "share" / "tests" / "command-line" / "new-office.sql"));
  // Turns runs of blanks and line breaks into one blank and drops those at the start, so "  INSS
  // 14,00", a line break and "548,18" become "INSS 14,00 548,18", and a piece can span columns and
  // lines whatever their widths.
  const auto squeezed = [](const std::string& text) {
    std::string one_blank;
    for (const char c : text) {
      const bool blank = c == ' ' || c == '\n';
      if (!blank || (!one_blank.empty() && one_blank.back() != ' ')) one_blank += blank ? ' ' : c;
    }
    return one_blank;
  };
  const std::string print = "print --db payroll.db --today 2026-11-20 ";
  // The amounts follow from the calculation above. The vacation subtotal, for one, is 4.000,00 +
  // 1.333,33 due and 3.000,00 + 1.000,00 in proportion: 9.333,33.
  const struct {
    std::string arguments;
    std::vector<std::string> shown;
  } kPrints[] = {
      {"rptEmployeeList", {"1 Ana Souza", "2 Bruno Lima", "3 Carla Reis", "Funcionários: 3 12.000,00"}},
      {"rptRegistrationForm", {"Nome Ana Souza", "Mãe Maria Souza", "Salário R$ 4.000,00 Mensal"}},
      {"rptVacationSimulation --set pCodigoFuncContr=2 --set pDataInicialFerias=01/12/2026",
       {"Período aquisitivo: 02/05/2025 a 01/05/2026", "INSS sobre Férias │ 14,00 │ │ 548,18",
        "IRRF sobre Férias │ 27,50 │ │ 122,45", "Valor Líquido 4.662,70"}},
      {"rptTerminationSimulation --set pCodigoFuncContr=2 --set pData=31/12/2026 --set pDataAvisoPrevio=31/12/2026 "
       "--set pSaldoFGTS=5000",
       {"11 - Aviso Prévio", "Aviso Prévio Indenizado 39,00 5.200,00", "14 - Férias", "Subtotal 9.333,33",
        "Valor Líquido 22.089,46", "Remuneração de 30 dias 4.000,00"}},
      {"rptTerminationSimulation --set pCodigoFuncContr=2 --set pData=31/12/2026 --set pDataAvisoPrevio=31/12/2026 "
       "--set pSaldoFGTS=5000 --set pImprimirLayoutTRCT=1",
       {"69 Aviso Prévio Indenizado - 39 dias 5.200,00", "TOTAL BRUTO 22.866,66",
        "112.2 Previdência Social - S/13º 408,60", "VALOR LÍQUIDO 22.089,46"}},
  };
  for (const auto& [arguments, shown] : kPrints) {
    SCOPED_TRACE(arguments);
    const Outcome outcome = Run(print + arguments);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    const std::string page = squeezed(outcome.out);
    for (const std::string& piece : shown) EXPECT_GT(Pos(piece, page), 0) << piece << '\n' << outcome.out;
  }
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
  // The statuses are 128 plus the signal's number: INT 2, TERM 15, HUP 1. The last case does
  // without the trigger and relies on a hundred thousand employees to outlast the second before
  // the signal.
  const std::tuple<std::string, std::string, int> kCases[] = {
      {print, "INT", 130}, {print, "TERM", 143}, {print, "HUP", 129}, {"create-db large.db --demo 100000", "INT", 130}};
  for (const auto& [arguments, signal, status] : kCases) {
    // timeout sends the signal after one second, and KILL after 30 more if the program hangs,
    // whose 137 would fail the test. --preserve-status returns the program's own status instead of
    // 124, and env resets signals that the tests' caller may have left ignored.
    const std::string send = "timeout --foreground --preserve-status -k 30 -s " + signal + " 1 env --default-signal";
    EXPECT_EQ(Run(arguments, send).status, status) << signal << " to " << arguments;
    // Rolled back by the program itself: no journal is left for the next connection to undo.
    EXPECT_EQ(Files(), std::set<std::string>{"endless.db"}) << signal << " to " << arguments;
    EXPECT_TRUE(ReadFile(work_ / "endless.db") == database) << signal << " to " << arguments;
  }
}

// The vacation simulation is stopped in its calculation, after the module saved the receipt.
TEST_F(CommandLine, AVacationSimulationStoppedByASignalLeavesTheDatabaseAsItWas) {
  ASSERT_EQ(Run("create-db endless.db --demo 5").status, 0);
  standalone::Connection::Open(work_ / "endless.db").ExecuteScript(R"(
    create trigger Endless after insert on FeriasEvento begin
      select count(*) from (with recursive Endless (N) as (select 1 union all select N + 1 from Endless) select N from Endless);
    end)");
  const std::string database = ReadFile(work_ / "endless.db");
  for (const auto& [signal, status] : {std::pair{"TERM", 143}, std::pair{"INT", 130}}) {
    const std::string send =
        std::string("timeout --foreground --preserve-status -k 30 -s ") + signal + " 1 env --default-signal";
    EXPECT_EQ(Run("print rptVacationSimulation --db endless.db -o receipts.txt", send).status, status) << signal;
    EXPECT_EQ(Files(), std::set<std::string>{"endless.db"}) << signal;
    EXPECT_TRUE(ReadFile(work_ / "endless.db") == database) << signal;
  }
}

TEST_F(CommandLine, ASimulationWhoseReaderHasGoneIsRolledBackInSilence) {
  ASSERT_EQ(Run("create-db payroll.db --demo 600").status, 0);
  // head takes one byte and closes the pipe while the program still has output to write. The
  // status is not checked, because a pipeline returns that of its last command, here head.
  const Outcome outcome =
      Run("print rptSalaryAdjustmentSimulation --db payroll.db | head -c 1", "env --default-signal");
  EXPECT_EQ(outcome.out.size(), 1u);
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(Files(), std::set<std::string>{"payroll.db"});
}

TEST_F(CommandLine, ASimulationNeedsADatabaseThatItMayWrite) {
  const std::optional<std::string> user = Unprivileged();
  if (!user) GTEST_SKIP() << "root may write any file, and the user nobody may not run the program where it is built";
  ASSERT_EQ(Run("create-db payroll.db --demo 5").status, 0);
  fs::permissions(work_ / "payroll.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const Outcome simulation = Run("print rptSalaryAdjustmentSimulation --db payroll.db", *user);
  EXPECT_EQ(simulation.status, 1);
  EXPECT_EQ(simulation.err, "A simulação grava no banco de dados e depois desfaz o que gravou, mas " +
                                fs::canonical(work_ / "payroll.db").string() + " só pode ser lido.\n");
  EXPECT_EQ(Run("print rptEmployeeList --db payroll.db", *user).status, 0);
}

// A simulation whose calculation cannot be done shows why and may print on, but the print has failed.
TEST_F(CommandLine, ACalculationThatFailsEndsThePrintWithStatusOne) {
  ASSERT_EQ(Run("create-db payroll.db --demo 5").status, 0);
  standalone::Connection::Open(work_ / "payroll.db").ExecuteScript("delete from FaixaINSS");
  // Given the date 31/10/2026, the message has to name the month 10/2026. The vacation print gets
  // no date, so there the month is left out of the comparison.
  const Outcome termination =
      Run("print rptTerminationSimulation --db payroll.db --set pCodigoEmpresa=1 --set pCodigoFuncContr=1 "
          "--set pData=31/10/2026 --set pCodigoCausa=2 --set pAvisoPrevio=2");
  EXPECT_EQ(termination.status, 1);
  EXPECT_GT(Pos("não há tabela de INSS em vigor em 10/2026", termination.err), 0);
  const Outcome vacation = Run("print rptVacationSimulation --db payroll.db --set pCodigoEmpresa=1");
  EXPECT_EQ(vacation.status, 1);
  EXPECT_GT(Pos("não há tabela de INSS em vigor", vacation.err), 0);
}

// While another connection writes, both simulations wait; then one runs after the other, each on the stored salaries.
TEST_F(CommandLine, TwoSimulationsOfOneDatabaseRunOneAfterTheOther) {
  ASSERT_EQ(Run("create-db payroll.db --demo 200").status, 0);
  const std::string before = ReadFile(work_ / "payroll.db");
  const std::string simulate = Program() + " print rptSalaryAdjustmentSimulation --db payroll.db --set pPercSalario=10";
  Outcome both;
  {
    auto writer = standalone::Connection::Open(work_ / "payroll.db");
    // Takes the write lock at once without changing anything, so both simulations find the
    // database busy when they start.
    writer.ExecuteScript("begin immediate");
    // Shell returns when both simulations have ended, and they wait for the rollback below; called
    // on this thread, it would keep that rollback from being reached.
    std::thread start([&] {
      // The first runs in the background, the second in front. The second's status is kept before
      // wait overwrites $? with the first's, so "0 0" lists them in order.
      both = Shell(simulate + " >first.txt 2>first.err & " + simulate +
                   " >second.txt 2>second.err; second=$?; wait $!; echo $? $second");
    });
    // Time for both to start and say that they wait; one that started later would find the writer
    // gone.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    writer.ExecuteScript("rollback");
    start.join();
  }
  EXPECT_EQ(both.out, "0 0\n");
  const std::string first = ReadFile(work_ / "first.txt");
  EXPECT_GT(Pos("Simulação de Alteração de Salários", first), 0);
  // Had the second read salaries already raised by the first's 10 %, its page would differ:
  // 4.000,00 would start at 4.400,00.
  EXPECT_EQ(ReadFile(work_ / "second.txt"), first);
  for (const char* err : {"first.err", "second.err"}) {
    // Equality also rules out a second copy of the message, although one of the two may have to
    // wait twice, for the writer and then for the other simulation.
    EXPECT_EQ(ReadFile(work_ / err), "Aguardando o fim de outra gravação no banco de dados...\n");
  }
  EXPECT_TRUE(ReadFile(work_ / "payroll.db") == before);
}

}  // namespace

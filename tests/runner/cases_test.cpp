// The runner must fail the cases that ought to fail, or every report's cases prove nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "host/rtl/text.h"
#include "tests/runner/test.h"
#include "tests/support/databases.h"

namespace {

namespace fs = std::filesystem;

// What the runner says of a case of rptEmployeeList with one employee, Ana.
std::string FaultsOf(const std::string& test_case, const tests::Databases& databases) {
  // The process id in the folder's name keeps test processes that run at the same time from
  // writing each other's file.
  const standalone::ReportEntry report{
      .name = "rptEmployeeList", .folder = fs::temp_directory_path() / ("payroll-cases-" + std::to_string(getpid()))};
  fs::create_directories(report.folder);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before CaseTests is called. The keys of `test_case` follow the `name` line and so belong to
  // the `[[case]]` table, while `sql` and `set` stand above it.
  std::ofstream(report.folder / "cases.toml") << R"toml(
    sql = "insert into Hire (CodigoEmpresa, CodigoFuncContr, NomeFunc, ValorSal) values (1, 1, 'Ana', 1200)"
    set = { pDataFim = "31/03/2024" }
    [[case]]
    name = "case"
    )toml" << test_case;
  tests::Faults faults;
  try {
    tests::CaseTests(report, databases).at(0).run(faults);
  } catch (const Exception& error) {
    faults.emplace_back(error.what());
  }
  fs::remove_all(report.folder);
  return Join(faults, "\n");
}

TEST(Runner, FailsACaseThatIsWrongOrChecksNothing) {
  const tests::Databases databases{tests::EmptyDatabase(), tests::FixtureDatabase(), tests::EmptyDatabase()};
  // The control comes first and stops the test: if a right case gave faults, the faults below
  // would prove nothing.
  ASSERT_EQ(FaultsOf("expect = [{ section = 8, NomeFunc = 'Ana' }]", databases), "");
  // Each pair holds the keys of a case and a part of the fault they must give. In the second,
  // Ana's one section uses up the first entry, so the other is left over and "was not printed".
  const std::pair<std::string, std::string> cases[] = {
      {"expect = [{ section = 8, NomeFunc = 'Bia' }]", "expected \"Bia\""},
      {"expect = [{ section = 8 }, { section = 8 }]", "was not printed"},
      {"includes = [{ section = 8, Nome = 'Ana' }]", "not printed"},
      {"error = 'Ana'", "no error"},
      {"expects = []", "unknown key"},
      {"", "expects nothing"},
      {"includes = []", "checks nothing"},
      {"counts = {}", "checks nothing"},
      {"editors = { pQuebra = {} }", "checks nothing"},
      {"text = ['']", "checks nothing"},
      {"lines = ['Ana']", "is not printed"},
      {"no_text = ['Bia']\nscreen_only = true", "nothing is printed"},
      {"text = ['Ana']\ncancel_at = 99", "cancel_at"},
      {"text = ['Ana']\nrefuse = { section = 99, times = 1 }", "refuse"},
      {"error = 'Campo'\nsteps = { 1 = 'update Empresa set NomeEmpresa = 1 returning 1' }", "changed the database"},
  };
  for (const auto& [test_case, fault] : cases) {
    const std::string faults = FaultsOf(test_case, databases);
    // A case that wrongly passes gives an empty text, where Pos finds nothing, so it fails here
    // too.
    EXPECT_GT(Pos(fault, faults), 0) << test_case << "\ngave: " << faults;
  }
}

}  // namespace

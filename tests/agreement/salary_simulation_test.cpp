// The salary-adjustment simulation really writes raised salaries. However its print ends, the file must not keep them.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "host/baselib/client_data_module.h"
#include "host/baselib/sql.h"
#include "host/rtl/errors.h"
#include "tests/agreement/simulation_file.h"
#include "tests/support/recorded_print.h"

namespace {

using standalone::Connection;

// A row count is enough to tell that the raises are in: WhileSimulated takes it once as a baseline
// and calls back only when a later count is higher.
int SalaryCount() { return PegarQtdRegistro("FuncSalario", ""); }

class SalarySimulation : public tests::SimulationFile {
 protected:
  SalarySimulation() : SimulationFile("salary-simulation") {}

  // Prints from the file, and calls `meanwhile` at each progress report made while the raises are in the database.
  tests::RecordedPrint Simulate(const std::function<void()>& meanwhile) const {
    const Connection connection = Connection::Open(file_);
    // Needs the open connection and must come before the print, since it counts the stored rows at
    // once. With a baseline of 10, a report at 10 rows stays silent and one at 13 calls
    // `meanwhile`.
    const std::function<void()> simulated = WhileSimulated(connection, SalaryCount, meanwhile);
    standalone::PrintJob job;
    job.on_progress = [&](long, long) {
      simulated();
      return false;
    };
    return tests::RecordPrint(connection, "rptSalaryAdjustmentSimulation", job);
  }
};

TEST_F(SalarySimulation, KeepsNothingAfterANormalEnd) {
  bool raised = false;
  EXPECT_EQ(Simulate([&] { raised = true; }).error, "");
  // Without this the test could pass on a print that never wrote a raise.
  EXPECT_TRUE(raised);
  EXPECT_TRUE(FileIsAsBefore());
}

// Salary screens opened while the raises were in the database show the stored rows again once the print is over.
TEST_F(SalarySimulation, HasTheSalaryModulesReadTheStoredRowsAgain) {
  const struct {
    const char* module;
    const char* table;
  } kModules[] = {{"TnPyxDMFuncSalario", "FuncSalario"},
                  {"TnPyxDCFuncSalario", "FuncSalario"},
                  {"TnPyxDMFuncSalarioProf", "FuncSalarioProf"},
                  {"TnPyxDCFuncSalarioProf", "FuncSalarioProf"}};
  // One count per module, not per table, so that index i means the same in `stored`, `screens` and
  // `while_raised`.
  std::vector<int> stored;
  {
    const Connection connection = Connection::Open(file_);
    for (const auto& [module, table] : kModules) stored.push_back(PegarQtdRegistro(table, ""));
  }
  // Declared outside the callback so that the screens outlive the print and can be counted again
  // after it.
  std::vector<TCreated<TnDMClientDataSet>> screens;
  std::vector<int> while_raised;
  EXPECT_EQ(Simulate([&] {
              // The callback runs at several progress reports; only the first opens the screens.
              if (!screens.empty()) return;
              for (const auto& [module, table] : kModules) {
                screens.push_back(CriarDM<TnDMClientDataSet>(module, "Tela"));
                screens.back()->nClientDataSet.Open();
                while_raised.push_back(screens.back()->nClientDataSet.RecordCount());
              }
            }).error,
            "");
  // Also fails if the callback never ran, and keeps the indexing below within kModules.
  ASSERT_EQ(screens.size(), std::size(kModules));
  for (std::size_t i = 0; i < screens.size(); ++i) {
    EXPECT_GT(while_raised[i], stored[i]) << kModules[i].module;
    EXPECT_EQ(screens[i]->nClientDataSet.RecordCount(), stored[i]) << kModules[i].module;
  }
}

TEST_F(SalarySimulation, KeepsNothingAfterAFailure) {
  // The exception leaves through the progress hook, in the middle of the print with the raises
  // present.
  const tests::RecordedPrint print = Simulate([] { throw Exception("Sem papel."); });
  EXPECT_EQ(print.error, "Sem papel.");
  EXPECT_FALSE(print.changed_database);
  EXPECT_TRUE(FileIsAsBefore());
}

TEST_F(SalarySimulation, KeepsNothingAfterBeingKilled) {
  // The signal hits only the forked child, after WhileSimulated has flushed the raised pages to
  // the file.
  ExpectKillLeavesNothing([this] { Simulate([] { raise(SIGKILL); }); },
                          "the raises never reached the file, so there was nothing to recover from");
}

}  // namespace

// The termination simulation really records each termination, calculates it and prints its statement. However its
// print ends, the file must not keep the termination, its typed lines or its calculated events.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>

#include "host/baselib/sql.h"
#include "host/rtl/errors.h"
#include "tests/agreement/simulation_file.h"
#include "tests/support/recorded_print.h"

namespace {

using standalone::Connection;

int TerminationCount() { return PegarQtdRegistro("Rescisao", ""); }

class TerminationSimulation : public tests::SimulationFile {
 protected:
  TerminationSimulation() : SimulationFile("termination-simulation") {}

  // Prints from the file, and calls `meanwhile` before each section printed while a simulated termination is in the
  // database, that is while its statement prints.
  tests::RecordedPrint Simulate(const std::function<void()>& meanwhile) const {
    const Connection connection = Connection::Open(file_);
    const std::function<void()> simulated = WhileSimulated(connection, TerminationCount, meanwhile);
    standalone::PrintJob job;
    job.values = {{"pCodigoEvento1", "1"}, {"pValorEvento1", "10"}};
    job.is_interrupted = [&] {
      simulated();
      return false;
    };
    return tests::RecordPrint(connection, "rptTerminationSimulation", job);
  }
};

TEST_F(TerminationSimulation, KeepsNothingAfterANormalEnd) {
  bool recorded = false;
  const tests::RecordedPrint print = Simulate([&] { recorded = true; });
  EXPECT_EQ(print.error, "");
  EXPECT_TRUE(recorded);
  EXPECT_GT(print.result.body_sections, 0);
  EXPECT_TRUE(FileIsAsBefore());
}

// The statement lists a failure of its print among its messages, as it does any failure of its walk.
TEST_F(TerminationSimulation, KeepsNothingAfterAFailure) {
  const tests::RecordedPrint print = Simulate([] { throw Exception("Sem papel."); });
  const bool listed = std::ranges::any_of(print.result.messages, [](const standalone::PrintMessage& message) {
    return message.text.find("Sem papel.") != std::string::npos;
  });
  EXPECT_TRUE(listed || print.error.find("Sem papel.") != std::string::npos) << print.error;
  EXPECT_FALSE(print.changed_database);
  EXPECT_TRUE(FileIsAsBefore());
}

TEST_F(TerminationSimulation, KeepsNothingAfterBeingKilled) {
  ExpectKillLeavesNothing([this] { Simulate([] { raise(SIGKILL); }); },
                          "the termination never reached the file, so there was nothing to recover from");
}

}  // namespace

// The vacation simulation really writes receipts, their dates and their calculated events. However its print ends,
// the file must not keep them.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>

#include "host/baselib/sql.h"
#include "host/rtl/errors.h"
#include "tests/agreement/simulation_file.h"
#include "tests/support/recorded_print.h"

namespace {

using standalone::Connection;

int ReceiptCount() { return PegarQtdRegistro("ReciboFerias", ""); }

class VacationSimulation : public tests::SimulationFile {
 protected:
  VacationSimulation() : SimulationFile("vacation-simulation") {}

  // Prints from the file, and calls `meanwhile` at each progress report made while a simulated receipt is stored.
  tests::RecordedPrint Simulate(const std::function<void()>& meanwhile) const {
    const Connection connection = Connection::Open(file_);
    const std::function<void()> simulated = WhileSimulated(connection, ReceiptCount, meanwhile);
    standalone::PrintJob job;
    job.on_progress = [&](long, long) {
      simulated();
      return false;
    };
    return tests::RecordPrint(connection, "rptVacationSimulation", job);
  }
};

TEST_F(VacationSimulation, KeepsNothingAfterANormalEnd) {
  int stored = 0;
  const tests::RecordedPrint print = Simulate([&] { ++stored; });
  EXPECT_EQ(print.error, "");
  EXPECT_GT(stored, 0);
  EXPECT_TRUE(FileIsAsBefore());
}

TEST_F(VacationSimulation, KeepsNothingAfterAFailure) {
  const tests::RecordedPrint print = Simulate([] { throw Exception("Sem papel."); });
  EXPECT_EQ(print.error, "Sem papel.");
  EXPECT_FALSE(print.changed_database);
  EXPECT_TRUE(FileIsAsBefore());
}

TEST_F(VacationSimulation, KeepsNothingAfterBeingKilled) {
  ExpectKillLeavesNothing([this] { Simulate([] { raise(SIGKILL); }); },
                          "the receipts never reached the file, so there was nothing to recover from");
}

}  // namespace

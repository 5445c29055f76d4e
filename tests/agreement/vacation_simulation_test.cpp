// The vacation simulation really writes receipts, their dates and their calculated events. However its print ends,
// the file must not keep them.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "host/baselib/sql.h"
#include "host/rtl/errors.h"
#include "standalone/database/demo.h"
#include "standalone/files.h"
#include "tests/support/recorded_print.h"

namespace {

namespace fs = std::filesystem;
using standalone::Connection;

int ReceiptCount() { return PegarQtdRegistro("ReciboFerias", ""); }

class VacationSimulation : public testing::Test {
 protected:
  VacationSimulation() {
    fs::create_directory(folder_);
    fs::copy_file(standalone::DefaultDemoFile(), file_);
    before_ = standalone::ReadFile(file_);
  }
  ~VacationSimulation() override { fs::remove_all(folder_); }

  // Prints from the file, and calls `meanwhile` at each progress report made while a simulated receipt is stored.
  tests::RecordedPrint Simulate(const std::function<void()>& meanwhile) const {
    const Connection connection = Connection::Open(file_);
    const int receipts = ReceiptCount();
    standalone::PrintJob job;
    job.on_progress = [&](long, long) {
      // Sends the uncommitted pages to the file, as a payroll too large for the cache would.
      sqlite3_db_cacheflush(connection.Handle());
      if (ReceiptCount() > receipts) meanwhile();
      return false;
    };
    return tests::RecordPrint(connection, "rptVacationSimulation", job);
  }

  bool FileIsAsBefore() const { return standalone::ReadFile(file_) == before_; }

  const fs::path folder_ = fs::path(testing::TempDir()) / ("vacation-simulation-" + std::to_string(getpid()));
  const fs::path file_ = folder_ / "payroll.db";
  std::string before_;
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
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    Simulate([] { raise(SIGKILL); });
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  ASSERT_FALSE(FileIsAsBefore()) << "the receipts never reached the file, so there was nothing to recover from";

  // Whoever opens the file next undoes them from the journal.
  Connection::Open(file_);
  EXPECT_TRUE(FileIsAsBefore());
}

}  // namespace

// The termination simulation really records each termination, calculates it and prints its statement. However its
// print ends, the file must not keep the termination, its typed lines or its calculated events.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

int TerminationCount() { return PegarQtdRegistro("Rescisao", ""); }

class TerminationSimulation : public testing::Test {
 protected:
  TerminationSimulation() {
    fs::create_directory(folder_);
    fs::copy_file(standalone::DefaultDemoFile(), file_);
    before_ = standalone::ReadFile(file_);
  }
  ~TerminationSimulation() override { fs::remove_all(folder_); }

  // Prints from the file, and calls `meanwhile` before each section printed while a simulated termination is in the
  // database, that is while its statement prints.
  tests::RecordedPrint Simulate(const std::function<void()>& meanwhile) const {
    const Connection connection = Connection::Open(file_);
    const int terminations = TerminationCount();
    standalone::PrintJob job;
    job.values = {{"pCodigoEvento1", "1"}, {"pValorEvento1", "10"}};
    job.is_interrupted = [&] {
      // Sends the uncommitted pages to the file, as a payroll too large for the cache would.
      sqlite3_db_cacheflush(connection.Handle());
      if (TerminationCount() > terminations) meanwhile();
      return false;
    };
    return tests::RecordPrint(connection, "rptTerminationSimulation", job);
  }

  bool FileIsAsBefore() const { return standalone::ReadFile(file_) == before_; }

  const fs::path folder_ = fs::path(testing::TempDir()) / ("termination-simulation-" + std::to_string(getpid()));
  const fs::path file_ = folder_ / "payroll.db";
  std::string before_;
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
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    Simulate([] { raise(SIGKILL); });
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  ASSERT_FALSE(FileIsAsBefore()) << "the termination never reached the file, so there was nothing to recover from";

  // Whoever opens the file next undoes it from the journal.
  Connection::Open(file_);
  EXPECT_TRUE(FileIsAsBefore());
}

}  // namespace

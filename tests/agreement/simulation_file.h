// What the tests of the simulations share: a copy of the demo database that a simulation really writes to, and the
// checks that however its print ends, the file keeps nothing of it.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "standalone/database/connection.h"
#include "standalone/database/demo.h"
#include "standalone/files.h"

namespace tests {

class SimulationFile : public testing::Test {
 protected:
  // `name` names the folder of the copy.
  explicit SimulationFile(const std::string& name)
      : folder_(std::filesystem::path(testing::TempDir()) / (name + "-" + std::to_string(getpid()))),
        file_(folder_ / "payroll.db") {
    std::filesystem::create_directory(folder_);
    std::filesystem::copy_file(standalone::DefaultDemoFile(), file_);
    before_ = standalone::ReadFile(file_);
  }
  ~SimulationFile() override { std::filesystem::remove_all(folder_); }

  // For a print's progress: sends the uncommitted pages to the file, as a payroll too large for the cache would, and
  // calls `meanwhile` whenever `count` is above what it was when the hook was made, that is while the simulation's
  // rows are in the database.
  static std::function<void()> WhileSimulated(const standalone::Connection& connection,
                                              const std::function<int()>& count,
                                              const std::function<void()>& meanwhile) {
    const int before = count();
    return [&connection, count, meanwhile, before] {
      sqlite3_db_cacheflush(connection.Handle());
      if (count() > before) meanwhile();
    };
  }

  bool FileIsAsBefore() const { return standalone::ReadFile(file_) == before_; }

  // Runs `simulate` in a child process that it kills with SIGKILL while its rows are in the file: the file must have
  // changed, `unchanged` says otherwise, and whoever opens it next undoes the change from the journal.
  void ExpectKillLeavesNothing(const std::function<void()>& simulate, const char* unchanged) const {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      simulate();
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_FALSE(FileIsAsBefore()) << unchanged;
    standalone::Connection::Open(file_);
    EXPECT_TRUE(FileIsAsBefore());
  }

  const std::filesystem::path folder_;
  const std::filesystem::path file_;

 private:
  std::string before_;
};

}  // namespace tests

// TReadAhead: the tasks run on connections of their own, which read the current connection's state of the file.
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "host/baselib/sql.h"
#include "standalone/database/concurrent_query.h"
#include "standalone/database/database.h"

#pragma weak sqlite3_snapshot_free

using standalone::Database;

namespace {

// With one, the registration forms of 10,000 employees waited up to 30 ms for their histories after the main query;
// with two, they are read before it ends.
constexpr std::size_t kThreads = 2;

}  // namespace

class TReadAhead::Work {
 public:
  Work(Database& current, sqlite3_snapshot* snapshot, const std::vector<Task>& tasks)
      : current_(current),
        snapshot_(snapshot),
        tasks_(tasks),
        interrupted_(current.Interruption()),
        changes_(current.Changes()),
        levels_(Database::LevelsStarted()),
        outcomes_(tasks.size()) {
    try {
      for (std::size_t thread = 0; thread < std::min(kThreads, tasks.size()); ++thread) {
        threads_.emplace_back([this, reader = current.TakeReader()]() mutable { Serve(reader); });
      }
    } catch (...) {
      // A thread that could not start: those that did are stopped, and the tasks run on the current connection.
      Stop();
      throw;
    }
  }
  Work(const Work&) = delete;
  Work& operator=(const Work&) = delete;

  ~Work() { Stop(); }

  // Waits for the task. None where it did not run, failed or might have read otherwise than the current connection
  // would now: it then runs there.
  std::optional<TDataSet> Rows(std::size_t task) {
    std::unique_lock lock(mutex_);
    Outcome& outcome = outcomes_.at(task);
    finished_.wait(lock, [&] { return outcome.finished; });
    if (!outcome.rows || !SameState()) return std::nullopt;
    return std::exchange(outcome.rows, std::nullopt);
  }

 private:
  struct Outcome {
    bool finished = false;
    std::optional<TDataSet> rows;
  };

  // The current connection still reads the state that the tasks read, in which nothing has been written since.
  bool SameState() const {
    return Database::AnyAlive() && &Database::Current() == &current_ && current_.ReadsSnapshot() &&
           current_.Changes() == changes_ && Database::LevelsStarted() == levels_;
  }

  // Each thread takes the next task until none is left, and closes its connection itself, which takes a while.
  void Serve(Database::ReaderAhead& opening) {
    std::unique_ptr<Database> reader;
    try {
      reader = opening.get();
    } catch (const std::exception&) {
    }
    const bool reading = reader && !cancelled_ && standalone::BeginReadingIn(*reader, snapshot_);
    if (reading) sqlite3_progress_handler(reader->Handle(), Database::kStepsBetweenChecks, StopsNow, this);
    for (std::size_t task = next_++; task < tasks_.size(); task = next_++) {
      std::optional<TDataSet> rows;
      if (reading && !cancelled_) {
        try {
          const Database::ThisThreadUses use(*reader);
          rows = tasks_[task]();
        } catch (...) {
          // The current connection meets the failure again, which is then its own.
          rows.reset();
        }
      }
      {
        const std::lock_guard lock(mutex_);
        outcomes_[task] = {.finished = true, .rows = std::move(rows)};
      }
      finished_.notify_all();
    }
    if (reading) {
      // It has only read, so this ends its transaction without touching the file.
      sqlite3_exec(reader->Handle(), "rollback", nullptr, nullptr, nullptr);
      sqlite3_progress_handler(reader->Handle(), 0, nullptr, nullptr);
    }
  }

  void Stop() {
    cancelled_ = true;
    for (std::thread& thread : threads_) thread.join();
    if (snapshot_) sqlite3_snapshot_free(snapshot_);
  }

  static int StopsNow(void* work) {
    const auto& self = *static_cast<const Work*>(work);
    return self.cancelled_ || (self.interrupted_ && self.interrupted_());
  }

  Database& current_;
  sqlite3_snapshot* const snapshot_;  // in WAL mode, the current connection's
  const std::vector<Task>& tasks_;
  const Database::InterruptCheck interrupted_;
  const std::int64_t changes_;
  const std::uint64_t levels_;
  std::atomic<std::size_t> next_ = 0;
  std::atomic<bool> cancelled_ = false;
  std::mutex mutex_;
  std::condition_variable finished_;
  std::vector<Outcome> outcomes_;
  std::vector<std::thread> threads_;  // last, so that they start on a whole object
};

TReadAhead::TReadAhead(std::vector<Task> tasks) : tasks_(std::move(tasks)) {
  if (tasks_.empty() || !Database::AnyAlive()) return;
  Database& current = Database::Current();
  sqlite3_snapshot* snapshot = nullptr;
  if (!standalone::CanReadApart(current, snapshot)) return;
  try {
    work_ = std::make_unique<Work>(current, snapshot, tasks_);
  } catch (const std::system_error&) {
    // A thread could not start: each task runs when it is taken.
  }
}

TReadAhead::~TReadAhead() = default;

TDataSet TReadAhead::Take(std::size_t task) {
  if (work_) {
    if (std::optional<TDataSet> rows = work_->Rows(task)) return std::move(*rows);
  }
  return tasks_.at(task)();
}

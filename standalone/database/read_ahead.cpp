// TReadAhead: the tasks run on connections of their own, which read the current connection's state of the file.
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "host/baselib/sql.h"
#include "standalone/database/concurrent_query.h"
#include "standalone/database/database.h"

#pragma weak sqlite3_snapshot_free

using standalone::Database;

namespace {

// The threads that a read ahead starts with. The readers of a query in parts join them as their parts end
// (LendReader).
constexpr std::size_t kThreads = 2;

// The reads ahead that still run, the latest last, each with what takes a reader from another thread. Their lender
// holds the mutex while it lends, and a read ahead leaves the list before it ends.
struct Borrowers {
  std::mutex mutex;
  std::vector<std::pair<const void*, std::function<bool(std::unique_ptr<Database>&, const Database&)>>> list;
};

Borrowers& ReadsAhead() {
  static Borrowers borrowers;
  return borrowers;
}

std::unique_ptr<Database> Opened(Database::ReaderAhead& opening) {
  try {
    return opening.get();
  } catch (const std::exception&) {
    return nullptr;
  }
}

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
        threads_.emplace_back([this, opening = current.TakeReader()]() mutable { Serve(Opened(opening)); });
      }
      const std::lock_guard lock(ReadsAhead().mutex);
      ReadsAhead().list.emplace_back(
          this, [this](std::unique_ptr<Database>& reader, const Database& of) { return Borrow(reader, of); });
    } catch (...) {
      // A thread that could not start: those that did are stopped, and the tasks run on the current connection.
      Stop();
      throw;
    }
  }
  Work(const Work&) = delete;
  Work& operator=(const Work&) = delete;

  ~Work() {
    {
      const std::lock_guard lock(ReadsAhead().mutex);
      std::erase_if(ReadsAhead().list, [this](const auto& borrower) { return borrower.first == this; });
    }
    Stop();
  }

  // Waits for the task. None where no thread has begun it, which none then does, or where it failed or might have
  // read otherwise than the current connection would now: it then runs there.
  std::optional<TDataSet> Rows(std::size_t task) {
    std::unique_lock lock(mutex_);
    Outcome& outcome = outcomes_.at(task);
    if (!std::exchange(outcome.begun, true)) {
      outcome.finished = true;  // with no rows, so that it runs here again if it is taken again
      return std::nullopt;
    }
    finished_.wait(lock, [&] { return outcome.finished; });
    if (!outcome.rows || !SameState()) return std::nullopt;
    return std::exchange(outcome.rows, std::nullopt);
  }

 private:
  struct Outcome {
    bool begun = false;  // by a thread, or taken before
    bool finished = false;
    std::optional<TDataSet> rows;
  };

  // The current connection still reads the state that the tasks read, in which nothing has been written since.
  bool SameState() const {
    return Database::AnyAlive() && &Database::Current() == &current_ && current_.ReadsSnapshot() &&
           current_.Changes() == changes_ && Database::LevelsStarted() == levels_;
  }

  // Takes another thread's reader of the current connection's file for a thread of its own while tasks are left that
  // no thread has begun. The lender holds the list's mutex, which the destructor takes before it joins the threads.
  bool Borrow(std::unique_ptr<Database>& reader, const Database& of) {
    if (cancelled_ || &of != &current_) return false;
    {
      const std::lock_guard lock(mutex_);
      if (!SkipBegun()) return false;
    }
    try {
      threads_.emplace_back([this, lent = std::move(reader)]() mutable { Serve(std::move(lent)); });
    } catch (const std::system_error&) {
      // Its thread could not start, and the reader closes here: the tasks go on in the threads that run.
    }
    return true;
  }

  // Each thread takes the next task until none is left, and closes its connection itself, which takes a while. One
  // whose connection did not open, or cannot read the file's state, takes none: the others, or Rows, run them.
  void Serve(std::unique_ptr<Database> reader) {
    if (!reader || cancelled_ || !standalone::BeginReadingIn(*reader, snapshot_)) return;
    sqlite3_progress_handler(reader->Handle(), Database::kStepsBetweenChecks, StopsNow, this);
    for (std::optional<std::size_t> task = Claim(); task; task = Claim()) {
      std::optional<TDataSet> rows;
      if (!cancelled_) {
        try {
          const Database::ThisThreadUses use(*reader);
          rows = tasks_[*task]();
        } catch (...) {
          // The current connection meets the failure again, which is then its own.
          rows.reset();
        }
      }
      {
        const std::lock_guard lock(mutex_);
        outcomes_[*task].finished = true;
        outcomes_[*task].rows = std::move(rows);
      }
      finished_.notify_all();
    }
    // It has only read, so this ends its transaction without touching the file.
    sqlite3_exec(reader->Handle(), "rollback", nullptr, nullptr, nullptr);
    sqlite3_progress_handler(reader->Handle(), 0, nullptr, nullptr);
  }

  void Stop() {
    cancelled_ = true;
    for (std::thread& thread : threads_) thread.join();
    if (snapshot_) sqlite3_snapshot_free(snapshot_);
  }

  // Whether a task is left that nothing has begun, at next_. Under the mutex.
  bool SkipBegun() {
    while (next_ < outcomes_.size() && outcomes_[next_].begun) ++next_;
    return next_ < outcomes_.size();
  }

  // The next task that nothing has begun, begun.
  std::optional<std::size_t> Claim() {
    const std::lock_guard lock(mutex_);
    if (!SkipBegun()) return std::nullopt;
    outcomes_[next_].begun = true;
    return next_++;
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
  std::size_t next_ = 0;  // no task before it is left to begin; under the mutex
  std::atomic<bool> cancelled_ = false;
  std::mutex mutex_;
  std::condition_variable finished_;
  std::vector<Outcome> outcomes_;
  std::vector<std::thread> threads_;  // last, so that they start on a whole object
};

namespace standalone {

bool LendReader(std::unique_ptr<Database>& reader, const Database& current) {
  if (!reader) return false;
  const std::lock_guard lock(ReadsAhead().mutex);
  for (auto borrower = ReadsAhead().list.rbegin(); borrower != ReadsAhead().list.rend(); ++borrower) {
    if (borrower->second(reader, current)) return true;
  }
  return false;
}

}  // namespace standalone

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

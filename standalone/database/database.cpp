#include "standalone/database/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "standalone/database/sql_functions.h"

namespace standalone {
namespace {

constexpr std::size_t kCachedStatements = 256;
// A simulation waits for another to end, however long that takes; it says so once it has waited this long.
constexpr auto kWaitBeforeNotice = std::chrono::seconds(1);
constexpr auto kWaitStep = std::chrono::milliseconds(20);

void (*wait_notice)() = nullptr;

// Mapped pages and the cache both count towards a print's memory, and a sort holds as much again as the cache before
// it spills to a file. Three times this cache made no payslip or calculation listing of 10,000 employees faster.
constexpr char kPragmas[] = "pragma case_sensitive_like = on; pragma mmap_size = 33554432; pragma cache_size = -8192;";

// Never destroyed, so that a connection in static storage can still leave it.
std::vector<Database*>& LiveDatabases() {
  static auto* databases = new std::vector<Database*>;
  return *databases;
}

// Counting SQLite's memory takes a lock at every allocation, on which two connections that read at once would wait. It
// can only be turned off before SQLite starts, at the first connection.
void CountNoMemory() { static const int configured [[maybe_unused]] = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); }

}  // namespace

Database::Database(const std::string& file, int flags, bool unlisted, int busy_milliseconds)
    : handle_(nullptr, sqlite3_close_v2), listed_(!unlisted) {
  CountNoMemory();
  sqlite3* handle = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  handle_.reset(handle);
  if (result != SQLITE_OK) throw EDatabaseError(ErrorCodeInWords(result));
  sqlite3_busy_timeout(handle, busy_milliseconds);
  RegisterSqlFunctions(handle);
  ExecuteScript(kPragmas);
  const char* name = sqlite3_db_filename(handle, "main");
  file_name_ = name && *name ? name : ":memory:";
  if (listed_) LiveDatabases().push_back(this);
}

// Closing frees the whole schema, so each reader that is left is closed in a thread of its own beside this connection.
Database::~Database() {
  if (listed_) std::erase(LiveDatabases(), this);
  try {
    if (second_reader_ahead_.valid()) second_reader_ = second_reader_ahead_.get();
  } catch (const std::exception&) {
  }
  std::vector<std::thread> closing;
  // Where a thread cannot start, the reader that it would have closed is closed here, as its work is dropped.
  const auto close_apart = [&closing](auto close) {
    try {
      closing.emplace_back(std::move(close));
    } catch (const std::exception&) {
    }
  };
  if (second_reader_) close_apart([reader = std::move(second_reader_)] {});
  for (ReaderAhead& opening : spare_readers_) {
    close_apart([opening = std::move(opening)]() mutable {
      try {
        opening.get();
      } catch (const std::exception&) {
      }
    });
  }
  statementsByText_.clear();
  statements_.clear();
  handle_.reset();
  for (std::thread& thread : closing) thread.join();
}

namespace {
thread_local Database* this_thread = nullptr;
}  // namespace

Database::ThisThreadUses::ThisThreadUses(Database& database) : before_(std::exchange(this_thread, &database)) {}
Database::ThisThreadUses::~ThisThreadUses() { this_thread = before_; }

Database& Database::Current() {
  if (this_thread != nullptr) return *this_thread;
  if (LiveDatabases().empty()) throw EDatabaseError("Não há conexão com o banco de dados.");
  return *LiveDatabases().back();
}

bool Database::AnyAlive() { return !LiveDatabases().empty(); }

void Database::ExecuteScript(const std::string& sql) {
  if (sqlite3_exec(Handle(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw EDatabaseError("Erro no banco de dados: " + ErrorInWords(Handle()));
  }
}

Statement& Database::Prepared(std::string_view sqlOrName) {
  RequireLevelsIntact();
  if (const auto cached = statementsByText_.find(sqlOrName); cached != statementsByText_.end()) {
    statements_.splice(statements_.begin(), statements_, cached->second);
    return statements_.front().statement;
  }
  statements_.push_front({std::string(sqlOrName), Statement(Handle(), sqlOrName)});
  statementsByText_[statements_.front().text] = statements_.begin();
  if (statements_.size() > kCachedStatements) {
    statementsByText_.erase(statements_.back().text);
    statements_.pop_back();
  }
  return statements_.front().statement;
}

namespace {
std::atomic<std::uint64_t> lastLevel = 0;
}  // namespace

std::int64_t Database::Changes() const { return sqlite3_total_changes64(Handle()); }
std::uint64_t Database::LevelsStarted() { return lastLevel; }

// A savepoint outside a transaction begins one, and releasing it commits.
std::uint64_t Database::StartLevel() {
  EndSnapshot();
  RequireLevelsIntact();
  if (levels_.empty()) levelsBeganTransaction_ = sqlite3_get_autocommit(Handle());
  ExecuteScript(Format("savepoint level_%d", levels_.size()));
  const std::uint64_t level = ++lastLevel;
  levels_.push_back(level);
  return level;
}

// A thread given a database of its own started its levels there, and never looks at the connections of other threads,
// which they use meanwhile: a level that it ended already (a transaction's end after its commit) is not sought there.
void Database::EndLevel(std::uint64_t level, Outcome outcome) {
  if (this_thread != nullptr) {
    const auto open = std::ranges::find(this_thread->levels_, level);
    if (open != this_thread->levels_.end()) this_thread->EndLevelsFrom(open - this_thread->levels_.begin(), outcome);
    return;
  }
  for (Database* database : LiveDatabases()) {
    const auto open = std::ranges::find(database->levels_, level);
    if (open != database->levels_.end()) database->EndLevelsFrom(open - database->levels_.begin(), outcome);
  }
}

void Database::EndAllLevels(Outcome outcome) {
  if (!levels_.empty()) EndLevelsFrom(0, outcome);
}

void Database::NoticeWaitsWith(void (*notice)()) { wait_notice = notice; }

void Database::InterruptWhen(InterruptCheck interrupted) {
  interrupted_ = interrupted;
  int (*check)(void*) = [](void* ask) -> int { return reinterpret_cast<InterruptCheck>(ask)(); };
  sqlite3_progress_handler(Handle(), interrupted ? kStepsBetweenChecks : 0, interrupted ? check : nullptr,
                           reinterpret_cast<void*>(interrupted));
}

std::string Database::FileName() const { return file_name_; }

// Taking the write lock first, rather than upgrading a read, lets SQLite wait for the lock instead of failing at once.
void Database::BeginWriting() {
  struct Wait {
    bool (*interrupted)();
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    bool noticed = false;
  } wait{interrupted_};
  const auto keep_waiting = [](void* data, int) -> int {
    auto& wait = *static_cast<Wait*>(data);
    if (wait.interrupted && wait.interrupted()) return 0;
    if (!wait.noticed && std::chrono::steady_clock::now() - wait.start >= kWaitBeforeNotice && wait_notice) {
      wait.noticed = true;
      wait_notice();
    }
    std::this_thread::sleep_for(kWaitStep);
    return 1;
  };
  sqlite3_busy_handler(Handle(), keep_waiting, &wait);
  const int result = sqlite3_exec(Handle(), "begin immediate", nullptr, nullptr, nullptr);
  sqlite3_busy_timeout(Handle(), kBusyMilliseconds);
  if (result != SQLITE_OK) {
    throw EDatabaseError("O banco de dados " + FileName() + " está ocupado e não pôde ser reservado para a simulação.");
  }
}

// Rewriting a stored value as it stands shows, before anything is simulated, whether the file and its journal can be
// written.
void Database::RequireWritable(bool began) {
  const std::string read_only =
      "A simulação grava no banco de dados e depois desfaz o que gravou, mas " + FileName() + " só pode ser lido.";
  if (sqlite3_db_readonly(Handle(), "main") == 1) throw EDatabaseError(read_only);
  int version = 0;
  const auto keep = [](void* version, int, char** values, char**) {
    *static_cast<int*>(version) = std::atoi(values[0]);
    return 0;
  };
  const std::string rewrite = "pragma main.user_version = ";
  if (sqlite3_exec(Handle(), "pragma main.user_version", keep, &version, nullptr) != SQLITE_OK ||
      sqlite3_exec(Handle(), (rewrite + std::to_string(version)).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    const int failure = sqlite3_errcode(Handle());
    if (began) sqlite3_exec(Handle(), "rollback", nullptr, nullptr, nullptr);
    if (failure == SQLITE_READONLY || failure == SQLITE_CANTOPEN || failure == SQLITE_PERM) {
      throw EDatabaseError(read_only);
    }
    throw EDatabaseError("O banco de dados " + FileName() + " não pôde ser gravado para a simulação.");
  }
}

// Within another simulation, which already has the database for writing and takes everything back, it is one more
// level that no commit ends.
std::uint64_t Database::StartSimulation() {
  EndSnapshot();
  if (!simulations_.empty()) {
    const std::uint64_t level = StartLevel();
    simulations_.push_back(levels_.size() - 1);
    return level;
  }
  EndAllLevels(Outcome::Commit);
  const bool begins = sqlite3_get_autocommit(Handle());
  if (begins && sqlite3_db_readonly(Handle(), "main") != 1) BeginWriting();
  RequireWritable(begins);
  const std::uint64_t level = StartLevel();
  levelsBeganTransaction_ = begins;
  simulations_.push_back(0);
  return level;
}

std::unique_ptr<Database> Database::OpenReader(const std::string& file) {
  // It never waits for the file, its pragmas' reading of the schema included: a writer that holds it back is waiting
  // for the connection beside it to end.
  auto reader = std::make_unique<Database>(file, SQLITE_OPEN_READONLY, /*unlisted=*/true, /*busy_milliseconds=*/0);
  // Most of the time of opening goes into reading the schema, which happens on the first statement.
  sqlite3_exec(reader->Handle(), "select 1 from sqlite_schema limit 1", nullptr, nullptr, nullptr);
  return reader;
}

Database::ReaderAhead Database::OpenReaderAhead(const std::string& file) {
  return std::async(std::launch::async, OpenReader, file);
}

Database::ReaderAhead Database::TakeReader() {
  if (spare_readers_.empty()) return OpenReaderAhead(FileName());
  ReaderAhead reader = std::move(spare_readers_.back());
  spare_readers_.pop_back();
  return reader;
}

Database* Database::SecondReader() {
  try {
    if (second_reader_ahead_.valid()) second_reader_ = second_reader_ahead_.get();
    if (!second_reader_) second_reader_ = OpenReader(FileName());
  } catch (const std::exception&) {
    return nullptr;
  }
  return second_reader_.get();
}

void Database::BeginSnapshot() {
  if (snapshot_ || !levels_.empty() || !sqlite3_get_autocommit(Handle())) return;
  ExecuteScript("begin deferred");
  snapshot_ = true;
}

// A transaction that has only read commits without touching the file. SQLite may already have ended it after a
// failure of the file.
void Database::EndSnapshot() {
  if (!snapshot_) return;
  snapshot_ = false;
  if (sqlite3_get_autocommit(Handle())) return;
  if (sqlite3_exec(Handle(), "commit", nullptr, nullptr, nullptr) != SQLITE_OK) {
    sqlite3_exec(Handle(), "rollback", nullptr, nullptr, nullptr);
  }
}

void Database::EndSnapshotOf(sqlite3* handle) {
  for (Database* database : LiveDatabases()) {
    if (database->Handle() == handle) database->EndSnapshot();
  }
}

// Once SQLite has rolled the open levels back by itself, whatever a simulation went on to write would stay for good.
void Database::RequireLevelsIntact() const {
  if (!levels_.empty() && sqlite3_get_autocommit(Handle())) {
    throw EDatabaseError("A transação foi desfeita por um erro anterior do banco de dados.");
  }
}

void Database::EndLevelsFrom(std::size_t depth, Outcome outcome) {
  // Some failures, a full disk among them, make SQLite roll everything back by itself. A commit then raises.
  const bool alreadyRolledBack = sqlite3_get_autocommit(Handle());
  if (outcome == Outcome::Commit && !simulations_.empty() && depth <= simulations_.back()) {
    const std::size_t kept = simulations_.back() + 1;  // commits only the levels inside the innermost simulation
    if (levels_.size() > kept) ExecuteScript(Format("release level_%d", kept));
    levels_.resize(kept);
    return;
  }
  if (outcome == Outcome::Commit) {
    ExecuteScript(Format("release level_%d", depth));
    if (depth == 0 && levelsBeganTransaction_ && !sqlite3_get_autocommit(Handle())) ExecuteScript("commit");
  } else if (!alreadyRolledBack) {
    // Releasing the savepoint that began the transaction would be a commit, which writes to the file even when empty.
    const bool wholeTransaction = depth == 0 && levelsBeganTransaction_;
    ExecuteScript(wholeTransaction ? "rollback" : Format("rollback to level_%0:d; release level_%0:d", depth));
  }
  levels_.resize(depth);
  while (!simulations_.empty() && simulations_.back() >= depth) simulations_.pop_back();
}

}  // namespace standalone

#include "standalone/database/database.h"

#include <sqlite3.h>

#include <algorithm>

#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "standalone/database/sql_functions.h"

namespace standalone {
namespace {

constexpr std::size_t kCachedStatements = 256;
constexpr int kBusyMilliseconds = 5000;

// Mapped pages and the cache, which is also the room for sorting, both count towards a print's memory.
constexpr char kPragmas[] = "pragma case_sensitive_like = on; pragma mmap_size = 33554432; pragma cache_size = -24576;";

// Never destroyed, so that a connection in static storage can still leave it.
std::vector<Database*>& LiveDatabases() {
  static auto* databases = new std::vector<Database*>;
  return *databases;
}

}  // namespace

Database::Database(const std::string& file, int flags) : handle_(nullptr, sqlite3_close_v2) {
  sqlite3* handle = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  handle_.reset(handle);
  if (result != SQLITE_OK) throw EDatabaseError(ErrorCodeInWords(result));
  sqlite3_busy_timeout(handle, kBusyMilliseconds);
  RegisterSqlFunctions(handle);
  ExecuteScript(kPragmas);
  LiveDatabases().push_back(this);
}

Database::~Database() { std::erase(LiveDatabases(), this); }

Database& Database::Current() {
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

// A savepoint outside a transaction begins one, and releasing it commits.
std::uint64_t Database::StartLevel() {
  static std::uint64_t lastLevel = 0;
  RequireLevelsIntact();
  if (levels_.empty()) levelsBeganTransaction_ = sqlite3_get_autocommit(Handle());
  ExecuteScript(Format("savepoint level_%d", levels_.size()));
  levels_.push_back(++lastLevel);
  return lastLevel;
}

void Database::EndLevel(std::uint64_t level, Outcome outcome) {
  for (Database* database : LiveDatabases()) {
    const auto open = std::ranges::find(database->levels_, level);
    if (open != database->levels_.end()) database->EndLevelsFrom(open - database->levels_.begin(), outcome);
  }
}

void Database::EndAllLevels(Outcome outcome) {
  if (!levels_.empty()) EndLevelsFrom(0, outcome);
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
  if (outcome == Outcome::Commit) {
    ExecuteScript(Format("release level_%d", depth));
  } else if (!alreadyRolledBack) {
    // Releasing the savepoint that began the transaction would be a commit, which writes to the file even when empty.
    const bool wholeTransaction = depth == 0 && levelsBeganTransaction_;
    ExecuteScript(wholeTransaction ? "rollback" : Format("rollback to level_%0:d; release level_%0:d", depth));
  }
  levels_.resize(depth);
}

}  // namespace standalone

#include "standalone/database/concurrent_query.h"

#include <sqlite3.h>

#include <optional>
#include <system_error>

#include "host/rtl/text.h"
#include "standalone/database/database.h"
#include "standalone/database/statement.h"
#include "standalone/dataset/table.h"

// The snapshot calls are missing from builds of SQLite without them, and the query then keeps to one connection in
// WAL mode.
#pragma weak sqlite3_snapshot_get
#pragma weak sqlite3_snapshot_open
#pragma weak sqlite3_snapshot_free

namespace standalone {
namespace {

constexpr char kFirstRead[] = "select 1 from sqlite_schema limit 1";

bool Succeeds(sqlite3* handle, const char* sql) {
  return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool InWalMode(sqlite3* handle) {
  bool wal = false;
  const auto read = [](void* wal, int, char** values, char**) {
    *static_cast<bool*>(wal) = values[0] && SameText(values[0], "wal");
    return 0;
  };
  sqlite3_exec(handle, "pragma main.journal_mode", read, &wal, nullptr);
  return wal;
}

// A table, view or trigger of the connection's own temporary schema, which no other connection has: an unqualified name
// finds it before a table of the file.
bool HasTemporaryObjects(sqlite3* handle) {
  bool found = false;
  const auto note = [](void* found, int, char**, char**) {
    *static_cast<bool*>(found) = true;
    return 0;
  };
  return sqlite3_exec(handle, "select 1 from temp.sqlite_schema limit 1", note, &found, nullptr) != SQLITE_OK || found;
}

bool CanShareSnapshots() { return sqlite3_snapshot_get && sqlite3_snapshot_open && sqlite3_snapshot_free; }

}  // namespace

bool CanReadApart(Database& current, sqlite3_snapshot*& snapshot) {
  snapshot = nullptr;
  sqlite3* handle = current.Handle();
  const char* file = sqlite3_db_filename(handle, "main");
  if (!current.ReadsSnapshot() || !file || !*file || HasTemporaryObjects(handle)) return false;
  // The read transaction holds the file's state from its first read on: without a journal, no writer can commit while
  // it lasts, so that a second reader that shares the file's lock sees that same state.
  if (sqlite3_txn_state(handle, "main") == SQLITE_TXN_NONE && !Succeeds(handle, kFirstRead)) return false;
  if (sqlite3_txn_state(handle, "main") != SQLITE_TXN_READ) return false;
  // With a write-ahead log writers go on committing, and only the snapshot says which of their pages to read.
  if (InWalMode(handle) &&
      (!CanShareSnapshots() || sqlite3_snapshot_get(handle, "main", &snapshot) != SQLITE_OK || !snapshot)) {
    snapshot = nullptr;
    return false;
  }
  return true;
}

// A snapshot opens only on a connection that has read the file before.
bool BeginReadingIn(Database& reader, sqlite3_snapshot* snapshot) {
  sqlite3* handle = reader.Handle();
  if (snapshot && !Succeeds(handle, kFirstRead)) return false;
  if (!Succeeds(handle, "begin deferred")) return false;
  if ((!snapshot || sqlite3_snapshot_open(handle, "main", snapshot) == SQLITE_OK) && Succeeds(handle, kFirstRead) &&
      sqlite3_txn_state(handle, "main") == SQLITE_TXN_READ) {
    return true;
  }
  Succeeds(handle, "rollback");
  return false;
}

namespace {

// What the threads of a query in parts share.
struct Parts {
  std::atomic<bool> failed = false;
  Database::InterruptCheck interrupted;

  static int StopsNow(void* parts) {
    const auto& self = *static_cast<const Parts*>(parts);
    return self.failed || (self.interrupted && self.interrupted());
  }
};

// Reads a part of a query on a connection of its own, into a table of the whole query's columns: its values are
// converted and its texts pooled there, so that the current connection's thread only adds its rows to the whole.
// False where it did not read the part.
bool ReadPart(Database& current, Database::ReaderAhead& opening, sqlite3_snapshot* snapshot, const std::string& sql,
              const TParams& bound, Parts& parts, TableBuilder& rows) {
  try {
    std::unique_ptr<Database> reader = opening.get();
    if (parts.failed || !BeginReadingIn(*reader, snapshot)) return false;
    sqlite3_progress_handler(reader->Handle(), Database::kStepsBetweenChecks, Parts::StopsNow, &parts);
    Statement& statement = reader->Prepared(sql);
    const bool reads = statement.ReadsOnly();
    if (reads) statement.AddRows(bound, rows);
    Succeeds(reader->Handle(), "rollback");
    sqlite3_progress_handler(reader->Handle(), 0, nullptr, nullptr);
    LendReader(reader, current);
    return reads;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::shared_ptr<Table> QueryInParts(const std::string& whole, const std::vector<std::string>& parts,
                                    const TParams& bound) {
  if (parts.size() < 2 || !Database::AnyAlive()) return nullptr;
  Database& current = Database::Current();
  sqlite3_snapshot* snapshot = nullptr;
  if (!CanReadApart(current, snapshot)) return nullptr;
  Parts shared{.interrupted = current.Interruption()};
  // A table for each part, of the whole query's columns.
  std::vector<TableBuilder> rows;
  try {
    for (std::size_t part = 0; part < parts.size(); ++part) rows.push_back(current.Prepared(whole).StartTable());
  } catch (const std::exception&) {
    if (snapshot) sqlite3_snapshot_free(snapshot);
    return nullptr;
  }
  std::vector<std::thread> threads;
  try {
    for (std::size_t part = 1; part < parts.size(); ++part) {
      threads.emplace_back([&, part, reader = current.TakeReader()]() mutable {
        if (!ReadPart(current, reader, snapshot, parts[part], bound, shared, rows[part])) shared.failed = true;
      });
    }
  } catch (const std::system_error&) {
    // A part whose thread could not start: those that did stop, and the caller runs the whole query.
    shared.failed = true;
    for (std::thread& thread : threads) thread.join();
    if (snapshot) sqlite3_snapshot_free(snapshot);
    return nullptr;
  }
  // The first part goes into the table as it is read here, and each other once read.
  TableBuilder& table = rows[0];
  try {
    Statement& own = current.Prepared(parts[0]);
    if (own.ReadsOnly()) {
      own.AddRows(bound, table);
    } else {
      shared.failed = true;
    }
  } catch (const std::exception&) {
    shared.failed = true;
  }
  for (std::size_t part = 1; part < parts.size(); ++part) {
    threads[part - 1].join();
    if (shared.failed) continue;
    try {
      table.Append(rows[part]);
    } catch (const std::exception&) {
      shared.failed = true;
    }
  }
  if (snapshot) sqlite3_snapshot_free(snapshot);
  if (shared.failed) return nullptr;
  try {
    return current.Prepared(whole).FinishTable(table);
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::unique_ptr<ConcurrentQuery> ConcurrentQuery::Start(std::string sql, TParams bound) {
  if (!Database::AnyAlive()) return nullptr;
  Database& current = Database::Current();
  sqlite3_snapshot* snapshot = nullptr;
  if (!CanReadApart(current, snapshot)) return nullptr;
  return std::unique_ptr<ConcurrentQuery>(new ConcurrentQuery(current, std::move(sql), std::move(bound), snapshot));
}

ConcurrentQuery::ConcurrentQuery(Database& current, std::string sql, TParams bound, sqlite3_snapshot* snapshot)
    : current_(current),
      sql_(std::move(sql)),
      bound_(std::move(bound)),
      snapshot_(snapshot),
      interrupted_(current.Interruption()),
      thread_([this] { Run(); }) {
  // Whatever the current connection runs meanwhile stops once this query has failed.
  sqlite3_progress_handler(current.Handle(), Database::kStepsBetweenChecks, CurrentStopsNow, this);
}

ConcurrentQuery::~ConcurrentQuery() {
  Cancel();
  current_.InterruptWhen(interrupted_);
  if (snapshot_) sqlite3_snapshot_free(snapshot_);
}

std::shared_ptr<Table> ConcurrentQuery::Rows() {
  if (thread_.joinable()) thread_.join();
  if (error_) std::rethrow_exception(error_);
  return ran_ ? rows_ : nullptr;
}

bool ConcurrentQuery::Cancel() {
  cancelled_ = true;
  if (thread_.joinable()) thread_.join();
  return error_ && failed_by_itself_;
}

void ConcurrentQuery::Run() {
  Database* reader = current_.SecondReader();
  if (!reader) return;
  sqlite3* handle = reader->Handle();
  sqlite3_progress_handler(handle, Database::kStepsBetweenChecks, StopsNow, this);
  if (!cancelled_ && BeginReadingIn(*reader, snapshot_)) {
    try {
      Statement& statement = reader->Prepared(sql_);
      if (statement.ReadsOnly()) {
        rows_ = statement.Query(bound_);
        ran_ = true;
      }
    } catch (...) {
      error_ = std::current_exception();
      failed_by_itself_ = !cancelled_;
      failed_ = true;
    }
    // It has only read, so this ends its transaction without touching the file.
    Succeeds(handle, "rollback");
  }
  sqlite3_progress_handler(handle, 0, nullptr, nullptr);
}

int ConcurrentQuery::StopsNow(void* query) {
  const auto& self = *static_cast<const ConcurrentQuery*>(query);
  return self.cancelled_ || (self.interrupted_ && self.interrupted_());
}

int ConcurrentQuery::CurrentStopsNow(void* query) {
  const auto& self = *static_cast<const ConcurrentQuery*>(query);
  return self.failed_ || (self.interrupted_ && self.interrupted_());
}

}  // namespace standalone

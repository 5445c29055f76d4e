// A query that runs in a thread of its own, on a second connection to the current database's file, while the current
// connection runs others. Both read one state of the file, so that the print sees what it would see running them one
// after the other.
#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/baselib/sql.h"

struct sqlite3_snapshot;

namespace standalone {

class Database;
class Table;

// Whether another connection to the current database's file may read, meanwhile, what the current connection would
// read: not outside the print's read transaction (a write, a level or a simulation has ended it, and their rows are
// seen on their own connection only), where the current connection has temporary tables or views of its own, which
// might stand for tables of the file, on a database in memory, or in WAL mode where SQLite cannot hand its snapshot to
// another connection. In WAL mode `snapshot` is then the current connection's, to free; null otherwise.
bool CanReadApart(Database& current, sqlite3_snapshot*& snapshot);
// Begins a read transaction of `reader` in the state that `snapshot` gives, or without one in the state that the
// current connection's lock holds. False where the file cannot be read at once (a writer is waiting for it).
bool BeginReadingIn(Database& reader, sqlite3_snapshot* snapshot);

class ConcurrentQuery {
 public:
  // Starts `sql`, in the host's dialect, with `bound`. Answers null where it must run on the current connection, as
  // CanReadApart says.
  static std::unique_ptr<ConcurrentQuery> Start(std::string sql, TParams bound);
  ConcurrentQuery(const ConcurrentQuery&) = delete;
  ConcurrentQuery& operator=(const ConcurrentQuery&) = delete;
  // Stops the query, if it still runs, and waits for it.
  ~ConcurrentQuery();

  // Waits for the rows and raises what the query raised. Once it has failed, what the current connection runs stops
  // too, until this object ends. Null when the query did not run, because it writes or because the file could not
  // be read at once (a writer is waiting for it): the caller then runs it on the current connection.
  std::shared_ptr<Table> Rows();
  // Stops the query and waits for it. Answers whether it had failed by itself, so that Rows raises that failure.
  bool Cancel();

 private:
  ConcurrentQuery(Database& current, std::string sql, TParams bound, sqlite3_snapshot* snapshot);

  void Run();
  // Progress handlers, of its own connection and of the current one.
  static int StopsNow(void* query);
  static int CurrentStopsNow(void* query);

  Database& current_;
  const std::string sql_;
  const TParams bound_;
  sqlite3_snapshot* const snapshot_;  // in WAL mode, the current connection's
  bool (*const interrupted_)();
  std::atomic<bool> cancelled_ = false;
  std::atomic<bool> failed_ = false;

  // What the thread leaves, read once it has ended.
  bool ran_ = false;
  std::shared_ptr<Table> rows_;
  std::exception_ptr error_;
  bool failed_by_itself_ = false;

  std::thread thread_;  // last, so that it starts on a whole object
};

// The rows of `whole` read as those of `parts`, one after the other, which give them in the same order: the first on
// the current connection and each other at once on a connection of its own, in the state of the file that the current
// one reads. Null where they cannot be read apart (CanReadApart), or where a part failed or writes: the caller then
// runs `whole`, and meets its failure itself.
std::shared_ptr<Table> QueryInParts(const std::string& whole, const std::vector<std::string>& parts,
                                    const TParams& bound);

// Gives a reader of `current`'s file, which a thread is done with, to the latest read ahead (TReadAhead) of `current`
// that has tasks which no thread has begun, for a thread of its own that takes them too; the readers of a query in
// parts go on so once their parts are read. False where none takes it: the caller still has it. Where the thread cannot
// start, the reader is closed.
bool LendReader(std::unique_ptr<Database>& reader, const Database& current);

// Loads `table`, the answer of `sql` to `bound`, into `rows` as CarregarSQL would have, so that a refresh queries
// again. `rows` has no BeforeOpen handler.
void LoadQueriedRows(TDataSet& rows, std::string_view sql, const TParams& bound, std::shared_ptr<Table> table);

}  // namespace standalone

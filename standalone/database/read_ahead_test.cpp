#include <dlfcn.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <future>
#include <semaphore>
#include <thread>
#include <vector>

#include "host/baselib/sql.h"
#include "host/rtl/errors.h"
#include "standalone/database/concurrent_query.h"
#include "standalone/database/connection.h"
#include "standalone/database/database.h"
#include "standalone/dataset/table.h"

// The sanitizers start threads through a pthread_create of their own, so their builds neither replace it nor run the
// test that needs this.
#if !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
namespace {

// Where not negative, how many more threads may start before starting one fails, as when the process has reached its
// limit.
std::atomic<int> threads_that_start = -1;

}  // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument) {
  using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
  static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
  int left = threads_that_start.load();
  while (left >= 0) {
    if (left == 0) return EAGAIN;
    if (threads_that_start.compare_exchange_weak(left, left - 1)) break;
  }
  return create(thread, attributes, start, argument);
}
#define CAN_REFUSE_THREADS 1
#endif

namespace {

namespace fs = std::filesystem;

constexpr char kEndless[] =
    "with recursive C(N) as (select 1 union all select N + 1 from C) select count(*) as N from C";
// total_changes() tells the connection that ran the task: this one wrote the file's three rows.
constexpr char kCount[] = "select total_changes() as Changes, count(*) as Total from T";

std::string CountOf(const TDataSet& rows) { return rows["Changes"].AsString() + " " + rows["Total"].AsString(); }

TReadAhead::Task Query(const char* sql) {
  return [sql] { return ExecutarSQL(sql); };
}

std::string FailureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "no failure";
}

// A database in a file, since one in memory has no other connection, read as a print reads it.
class ReadAhead : public testing::Test {
 protected:
  ReadAhead() {
    connection_.ExecuteScript("create table T (N integer); insert into T values (1), (2), (3)");
    Connection::BeginReadSnapshot();
  }
  ~ReadAhead() override { Connection::EndReadSnapshot(); }

  using Connection = standalone::Connection;
  struct Folder {
    fs::path path = fs::temp_directory_path() / ("read-ahead-test-" + std::to_string(getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
  } folder_;
  fs::path file_ = folder_.path / "ahead.db";
  Connection connection_ = Connection::CreateFile(file_);
};

// Tasks that wait, once begun, until they are let go, and tell that they have begun.
class Held {
 public:
  Held() = default;
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

  TReadAhead::Task Task(const char* sql) {
    return [this, sql] {
      begun_.release();
      // Not for ever, so that a fault fails the test rather than holds it.
      const auto until = std::chrono::steady_clock::now() + 4 * kLongest;
      while (!released_ && std::chrono::steady_clock::now() < until) std::this_thread::yield();
      return ExecutarSQL(sql);
    };
  }
  // A task that tells that it has begun, and does not wait.
  TReadAhead::Task Told(const char* sql) {
    return [this, sql] {
      begun_.release();
      return ExecutarSQL(sql);
    };
  }
  // Whether `count` more tasks begin within a while, by default a quarter of what a task is held at most.
  bool Begin(int count, std::chrono::milliseconds within = kLongest) {
    for (int task = 0; task < count; ++task) {
      if (!begun_.try_acquire_for(within)) return false;
    }
    return true;
  }
  void Release() { released_ = true; }

 private:
  static constexpr std::chrono::seconds kLongest{5};
  std::counting_semaphore<> begun_{0};
  std::atomic<bool> released_ = false;
};

TEST_F(ReadAhead, TasksRunOnConnectionsOfTheirOwn) {
  Held held;
  TReadAhead reads({held.Told(kCount), held.Told(kCount), held.Told(kCount)});
  ASSERT_TRUE(held.Begin(3));
  for (std::size_t task = 0; task < 3; ++task) EXPECT_EQ(CountOf(reads.Take(task)), "0 3") << task;
  // Taken again, a task runs here.
  EXPECT_EQ(CountOf(reads.Take(0)), "3 3");
}

// A thread whose connection could not open leaves the tasks to the others.
TEST_F(ReadAhead, AThreadWithoutAConnectionLeavesTheTasksToTheOthers) {
  std::promise<std::unique_ptr<standalone::Database>> unopened;
  unopened.set_exception(std::make_exception_ptr(EDatabaseError("database is locked")));
  std::vector<standalone::Database::ReaderAhead> readers;
  readers.push_back(standalone::Database::OpenReaderAhead(file_));
  readers.push_back(unopened.get_future());  // taken first
  standalone::Database::Current().AdoptSpareReaders(std::move(readers));
  Held held;
  TReadAhead reads({held.Told(kCount), held.Told(kCount), held.Told(kCount)});
  ASSERT_TRUE(held.Begin(3));
  for (std::size_t task = 0; task < 3; ++task) EXPECT_EQ(CountOf(reads.Take(task)), "0 3") << task;
}

// A task that no thread has begun when it is taken, its threads being busy, runs here, and then on no other
// connection; a query in parts hands its connections to the reads, which then take the tasks that are left.
TEST_F(ReadAhead, ATaskThatNoThreadHasBegunRunsHereOrOnTheConnectionsOfAQueryInParts) {
  Held held;
  constexpr int kHeld = 4;  // more than the threads that a read ahead starts with
  std::vector<TReadAhead::Task> tasks;
  for (int task = 0; task < kHeld; ++task) tasks.push_back(held.Task(kCount));
  tasks.push_back(Query(kCount));
  tasks.push_back(held.Told(kCount));
  TReadAhead reads(std::move(tasks));
  // Before the reads end, whatever fails.
  const struct LetGo {
    Held& held;
    ~LetGo() { held.Release(); }
  } let_go{held};
  EXPECT_EQ(CountOf(reads.Take(kHeld)), "3 3");
  EXPECT_EQ(CountOf(reads.Take(kHeld)), "3 3");  // taken again, it runs here again
  ASSERT_TRUE(standalone::QueryInParts(
      "select N from T order by N",
      {"select N from T where N < 2 order by N", "select N from T where N >= 2 and N < 3 order by N",
       "select N from T where N >= 3 order by N"},
      {}));
  // Every held task begins before any is let go: two on the threads of the reads, two on the connections of the
  // query's parts, which then take the last task.
  ASSERT_TRUE(held.Begin(kHeld));
  held.Release();
  ASSERT_TRUE(held.Begin(1));
  EXPECT_EQ(CountOf(reads.Take(kHeld + 1)), "0 3");
  for (int task = 0; task < kHeld; ++task) EXPECT_EQ(CountOf(reads.Take(task)), "0 3") << task;
}

// The connections of a query in parts on another file take none of the tasks.
TEST_F(ReadAhead, TheConnectionsOfAQueryInPartsOnAnotherFileTakeNoTask) {
  Held held;
  TReadAhead reads({held.Task(kCount), held.Task(kCount), held.Task(kCount)});
  const struct LetGo {
    Held& held;
    ~LetGo() { held.Release(); }
  } let_go{held};
  ASSERT_TRUE(held.Begin(2));
  {
    Connection other = Connection::CreateFile(folder_.path / "other.db");
    other.ExecuteScript("create table T (N integer); insert into T values (1), (2), (3), (4), (5)");
    Connection::BeginReadSnapshot();
    ASSERT_TRUE(standalone::QueryInParts(
        "select N from T order by N",
        {"select N from T where N < 3 order by N", "select N from T where N >= 3 order by N"}, {}));
    Connection::EndReadSnapshot();
  }
  EXPECT_FALSE(held.Begin(1, std::chrono::milliseconds(200)));
  held.Release();
  EXPECT_EQ(CountOf(reads.Take(2)), "3 3");
}

// With a write-ahead log another program commits meanwhile, and the tasks still see what this connection sees, on
// connections of their own where SQLite can hand its snapshot over.
TEST_F(ReadAhead, TasksSeeTheStateThatThisConnectionReads) {
  Connection::EndReadSnapshot();
  connection_.ExecuteScript("pragma journal_mode = wal");
  Connection::BeginReadSnapshot();
  EXPECT_EQ(ExecutarSQL(kCount)["Total"].AsInteger(), 3);
  TReadAhead reads({Query(kCount), Query(kCount)});
  sqlite3* writer = nullptr;
  sqlite3_open_v2(file_.c_str(), &writer, SQLITE_OPEN_READWRITE, nullptr);
  EXPECT_EQ(sqlite3_exec(writer, "insert into T values (4)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(writer);
  for (std::size_t task = 0; task < 2; ++task) EXPECT_EQ(reads.Take(task)["Total"].AsInteger(), 3) << task;
}

// Once this connection has written or begun a level, or outside its read transaction, what a task read apart could
// differ from what this connection reads: it runs again here.
TEST_F(ReadAhead, ATaskRunsHereWhereItsRowsCouldDiffer) {
  {
    TReadAhead reads({Query(kCount)});
    ExecutarSQLDireto("insert into T values (4)");
    EXPECT_EQ(CountOf(reads.Take(0)), "4 4");
  }
  {
    TTransaction level;
    TReadAhead reads({Query(kCount)});
    EXPECT_EQ(CountOf(reads.Take(0)), "4 4");
  }
  Connection::EndReadSnapshot();
  TReadAhead reads({Query(kCount)});
  EXPECT_EQ(CountOf(reads.Take(0)), "4 4");
}

// A database in memory has no other connection: its reads, tasks and parts alike, run on it.
TEST_F(ReadAhead, OnADatabaseInMemoryTheReadsAreThisConnections) {
  Connection memory = Connection::InMemory();
  memory.ExecuteScript("create table T (N integer); insert into T values (1), (2)");
  Connection::BeginReadSnapshot();
  TReadAhead reads({Query(kCount), Query(kCount)});
  for (std::size_t task = 0; task < 2; ++task) EXPECT_EQ(CountOf(reads.Take(task)), "2 2") << task;
  EXPECT_FALSE(standalone::QueryInParts(
      "select N from T order by N",
      {"select N from T where N < 2 order by N", "select N from T where N >= 2 order by N"}, {}));
  Connection::EndReadSnapshot();
}

// A temporary table of this connection, which no other connection has, may stand for a table of the file of the same
// name: what reads it runs here, a task and a query in parts alike.
TEST_F(ReadAhead, WhatATemporaryTableOfThisConnectionMayAnswerRunsHere) {
  Connection::EndReadSnapshot();
  connection_.ExecuteScript("create temp table T (N integer); insert into temp.T values (7)");
  Connection::BeginReadSnapshot();
  TReadAhead reads({Query("select count(*) as Total from T")});
  EXPECT_EQ(reads.Take(0)["Total"].AsInteger(), 1);
  EXPECT_FALSE(standalone::QueryInParts(
      "select N from T order by N",
      {"select N from T where N < 2 order by N", "select N from T where N >= 2 order by N"}, {}));
}

// A failure is met here again, so that it is what this connection would have raised; a task that is never taken
// raises nothing, and one that runs on is stopped when the reads end.
TEST_F(ReadAhead, AFailureIsThisConnectionsOwnAndAnUntakenTaskStops) {
  const std::string missing = FailureOf([] { ExecutarSQL("select N from Missing"); });
  ASSERT_NE(missing.find("Missing"), std::string::npos) << missing;
  {
    TReadAhead reads({Query("select N from Missing"), Query(kEndless), Query("select N from Missing")});
    EXPECT_EQ(FailureOf([&] { reads.Take(0); }), missing);
  }
  EXPECT_EQ(CountOf(ExecutarSQL(kCount)), "3 3");
}

// While another program waits to commit, the file gives no new reader its state: the tasks and the parts run here,
// with this connection's rows, and none waits for the file.
TEST_F(ReadAhead, WhileAWriterWaitsForTheFileTheReadsAreThisConnections) {
  EXPECT_EQ(CountOf(ExecutarSQL(kCount)), "3 3");
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file_.c_str(), &writer, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(writer, "begin immediate; insert into T values (4)", nullptr, nullptr, nullptr), SQLITE_OK);
  // Its commit finds this connection reading, and keeps the file from new readers until it ends.
  ASSERT_EQ(sqlite3_exec(writer, "commit", nullptr, nullptr, nullptr), SQLITE_BUSY);
  const auto start = std::chrono::steady_clock::now();
  {
    TReadAhead reads({Query(kCount), Query(kCount), Query(kCount)});
    for (std::size_t task = 0; task < 3; ++task) EXPECT_EQ(CountOf(reads.Take(task)), "3 3") << task;
    EXPECT_FALSE(standalone::QueryInParts(
        "select N from T order by N",
        {"select N from T where N < 2 order by N", "select N from T where N >= 2 order by N"}, {}));
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start,
            std::chrono::milliseconds(standalone::Database::kBusyMilliseconds / 2));
  sqlite3_exec(writer, "rollback", nullptr, nullptr, nullptr);
  sqlite3_close(writer);
}

std::atomic<int> checks_left = 0;

TEST_F(ReadAhead, AnInterruptionStopsATask) {
  checks_left = 20;
  connection_.InterruptWhen([] { return --checks_left < 0; });
  TReadAhead reads({Query(kEndless)});
  EXPECT_NE(FailureOf([&] { reads.Take(0); }).find("a consulta foi interrompida"), std::string::npos);
}

// Each row as text, with its columns' names and types, but for the column that tells the connection.
std::vector<std::string> Described(const standalone::Table& table, int connection_column) {
  std::vector<std::string> rows;
  std::string columns;
  for (const TFieldDef& column : table.Columns()) {
    columns +=
        column.name + ":" + std::to_string(static_cast<int>(column.type)) + ":" + std::to_string(column.size) + " ";
  }
  rows.push_back(columns);
  for (standalone::RowId row = 0; row < table.RowLimit(); ++row) {
    std::string text;
    for (int column = 0; column < static_cast<int>(table.Columns().size()); ++column) {
      if (column != connection_column) text += table.ToVariant(column, table.Row(row)[column]).AsString() + "|";
    }
    rows.push_back(text);
  }
  return rows;
}

constexpr char kWhole[] = "select K, Nome, Dia, Valor, X, total_changes() as Changes from U order by K";
std::vector<std::string> PartsOfWhole() {
  return {"select K, Nome, Dia, Valor, X, total_changes() as Changes from U where K < 3 order by K",
          "select K, Nome, Dia, Valor, X, total_changes() as Changes from U where K >= 3 and K < 5 order by K",
          "select K, Nome, Dia, Valor, X, total_changes() as Changes from U where K >= 5 order by K"};
}

// The parts' rows make one table, whose columns take their types from the rows of all parts, as the whole query's do:
// X holds whole numbers in the first parts, one too large to store in its cell, and a text in the last. A text of
// several parts is found in each.
TEST_F(ReadAhead, AQueryInPartsGivesTheTableOfTheWhole) {
  Connection::EndReadSnapshot();
  connection_.ExecuteScript(
      "create table U (K integer primary key, Nome varchar(10), Dia date, Valor real, X);"
      "insert into U values (1, 'Ana', '2024-01-31', 1.5, 1), (2, null, null, null, 2), (3, 'Bia', '2024-02-29', 2, 3),"
      "(4, 'Ana', '2024-03-01', -3.25, 1125899906842624), (5, 'Duda', '2024-12-31', 0, 'cinco'),"
      "(6, 'Bia', null, 7, 6)");
  Connection::BeginReadSnapshot();
  const auto whole = standalone::Database::Current().Prepared(kWhole).Query(TParams{});
  const auto parts = standalone::QueryInParts(kWhole, PartsOfWhole(), {});
  ASSERT_TRUE(parts);
  const int changes = parts->RequireColumn("Changes");
  EXPECT_EQ(Described(*parts, changes), Described(*whole, changes));
  TDataSet rows;
  standalone::LoadQueriedRows(rows, kWhole, {}, parts);
  rows.SetIndexFieldNames("Nome;K");
  for (const char* name : {"Ana", "Bia"}) {
    rows.SetRange({name});
    EXPECT_EQ(rows.RecordCount(), 2) << name;
  }
  // The first part is read on this connection, the others each on a connection of its own.
  EXPECT_NE(parts->ToVariant(changes, parts->Row(0)[changes]).AsInteger(), 0);
  EXPECT_EQ(parts->ToVariant(changes, parts->Row(5)[changes]).AsInteger(), 0);
}

// Where a part fails or the parts' rows could differ from this connection's, the caller runs the whole query.
TEST_F(ReadAhead, AQueryInPartsGivesNoTableWhereTheWholeIsToRun) {
  Connection::EndReadSnapshot();
  connection_.ExecuteScript("create table U (K integer primary key, Nome text, Dia date, Valor real, X)");
  Connection::BeginReadSnapshot();
  std::vector<std::string> failing = PartsOfWhole();
  failing[1] = "select K from Missing";
  EXPECT_FALSE(standalone::QueryInParts(kWhole, failing, {}));
  failing = PartsOfWhole();
  failing[0] = "select K from Missing";
  EXPECT_FALSE(standalone::QueryInParts(kWhole, failing, {}));
  EXPECT_FALSE(standalone::QueryInParts(kWhole, {kWhole}, {}));
  TTransaction level;
  EXPECT_FALSE(standalone::QueryInParts(kWhole, PartsOfWhole(), {}));
}

#ifdef CAN_REFUSE_THREADS
// Where a thread cannot start, those that did are stopped and waited for, and the reads are this connection's: the
// tasks run when they are taken, and the caller runs the whole query.
TEST_F(ReadAhead, WhereAThreadCannotStartTheReadsAreThisConnections) {
  Connection::EndReadSnapshot();
  connection_.ExecuteScript(
      "create table U (K integer primary key, Nome text, Dia date, Valor real, X);"
      "insert into U values (1, 'Ana', null, 1, 1), (4, 'Bia', null, 2, 2), (6, 'Caio', null, 3, 3)");
  Connection::BeginReadSnapshot();
  for (int started = 0; started <= 4; ++started) {
    SCOPED_TRACE(started);
    threads_that_start = started;
    {
      TReadAhead reads({Query(kCount), Query(kEndless), Query(kCount)});
      EXPECT_EQ(reads.Take(0)["Total"].AsInteger(), 3);
      EXPECT_EQ(reads.Take(2)["Total"].AsInteger(), 3);
    }
    threads_that_start = started;
    const auto parts = standalone::QueryInParts(kWhole, PartsOfWhole(), {});
    threads_that_start = -1;
    if (parts) {
      EXPECT_EQ(parts->RowLimit(), 3u);
    }
  }
  // A connection of a query in parts whose thread for the tasks left cannot start closes: the parts are read, and the
  // tasks that no thread has begun run when they are taken.
  {
    Held held;
    TReadAhead reads({held.Task(kCount), held.Task(kCount), held.Told(kCount)});
    const struct LetGo {
      Held& held;
      ~LetGo() { held.Release(); }
    } let_go{held};
    ASSERT_TRUE(held.Begin(2));
    threads_that_start = 2;  // the opening of the second part's connection, and its thread
    const auto parts = standalone::QueryInParts(
        kWhole,
        {"select K, Nome, Dia, Valor, X, total_changes() as Changes from U where K < 5 order by K",
         "select K, Nome, Dia, Valor, X, total_changes() as Changes from U where K >= 5 order by K"},
        {});
    threads_that_start = -1;
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->RowLimit(), 3u);
    EXPECT_FALSE(held.Begin(1, std::chrono::milliseconds(200))) << "no thread took the task left";
    EXPECT_EQ(reads.Take(2)["Total"].AsInteger(), 3);
    held.Release();
    for (std::size_t task = 0; task < 2; ++task) EXPECT_EQ(CountOf(reads.Take(task)), "0 3") << task;
  }
  // A connection closes the readers that it leaves unused in threads of their own, or itself.
  for (int started = 0; started <= 2; ++started) {
    SCOPED_TRACE(started);
    auto other = std::make_unique<standalone::Database>(file_.c_str(), SQLITE_OPEN_READWRITE, /*unlisted=*/true);
    std::vector<standalone::Database::ReaderAhead> readers;
    for (int reader = 0; reader < 3; ++reader) readers.push_back(standalone::Database::OpenReaderAhead(file_));
    other->AdoptSpareReaders(std::move(readers));
    threads_that_start = started;
    other.reset();
    threads_that_start = -1;
  }
}
#endif

}  // namespace

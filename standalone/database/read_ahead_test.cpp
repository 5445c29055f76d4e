#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "host/baselib/sql.h"
#include "host/rtl/errors.h"
#include "standalone/database/connection.h"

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

TEST_F(ReadAhead, TasksRunOnConnectionsOfTheirOwn) {
  TReadAhead reads({Query(kCount), Query(kCount), Query(kCount)});
  for (std::size_t task = 0; task < 3; ++task) EXPECT_EQ(CountOf(reads.Take(task)), "0 3") << task;
  // Taken again, a task runs here.
  EXPECT_EQ(CountOf(reads.Take(0)), "3 3");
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

std::atomic<int> checks_left = 0;

TEST_F(ReadAhead, AnInterruptionStopsATask) {
  checks_left = 20;
  connection_.InterruptWhen([] { return --checks_left < 0; });
  TReadAhead reads({Query(kEndless)});
  EXPECT_NE(FailureOf([&] { reads.Take(0); }).find("a consulta foi interrompida"), std::string::npos);
}

}  // namespace

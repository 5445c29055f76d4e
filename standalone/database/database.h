// What a Connection owns: the SQLite handle, its prepared statements and its transaction levels.
#pragma once

#include <future>
#include <list>
#include <memory>
#include <unordered_map>

#include "standalone/database/statement.h"

namespace standalone {

class Database {
 public:
  // How long a connection waits for a file that another connection keeps from it, unless it is opened to wait less.
  static constexpr int kBusyMilliseconds = 5000;
  // `flags` are those of sqlite3_open_v2. The new database is the current one while it lives, unless it is `unlisted`:
  // such a one serves only whoever opened it, as a second reader does another thread. From its first statement on,
  // it waits up to `busy_milliseconds` for the file.
  Database(const std::string& file, int flags, bool unlisted = false, int busy_milliseconds = kBusyMilliseconds);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  // The newest that is alive, or the one that this thread was given; raises when there is none.
  static Database& Current();
  // While it lives, what this thread runs through the SQL helpers runs on `database`, which no other thread uses
  // meanwhile: the demo calculates its provisions in a thread of its own, on a copy of the database.
  class ThisThreadUses {
   public:
    explicit ThisThreadUses(Database& database);
    ThisThreadUses(const ThisThreadUses&) = delete;
    ThisThreadUses& operator=(const ThisThreadUses&) = delete;
    ~ThisThreadUses();

   private:
    Database* before_;
  };
  static bool AnyAlive();

  sqlite3* Handle() const { return handle_.get(); }
  void ExecuteScript(const std::string& sql);

  // Valid until the next call.
  Statement& Prepared(std::string_view sqlOrName);

  // A level's number is unique among all databases. Ending one that is not open does nothing.
  enum class Outcome { Commit, RollBack };
  std::uint64_t StartLevel();
  // What this connection has written, and the levels that any has started: while neither changes, a print that only
  // reads sees the same rows.
  std::int64_t Changes() const;
  static std::uint64_t LevelsStarted();
  static void EndLevel(std::uint64_t level, Outcome outcome);
  void EndAllLevels(Outcome outcome);
  // Commits every level, then begins a simulation's transaction, which no commit ends, and answers its level. Within
  // another simulation it only adds a level that no commit ends.
  std::uint64_t StartSimulation();

  // A print that only reads takes the file's lock once and sees one state of it: a read transaction, begun outside
  // any other. The first write, level or simulation ends it first, so that each commits as it would without it.
  void BeginSnapshot();
  void EndSnapshot();
  // Ends the snapshot of the database whose handle this is, if it has one.
  static void EndSnapshotOf(sqlite3* handle);
  // Whether it reads in that snapshot, outside any level or simulation, so that the file shows all that it sees.
  bool ReadsSnapshot() const { return snapshot_ && levels_.empty() && simulations_.empty(); }
  // A second connection to the same file, which only reads, for a query of another thread (concurrent_query.h). Null
  // when it cannot be opened. It is opened the first time, unless it was opened ahead, and lives as long as this one.
  Database* SecondReader();
  // A connection to `file` that only reads and never waits for it, its schema read, for a thread of its own.
  static std::unique_ptr<Database> OpenReader(const std::string& file);
  // Begins opening a second reader of `file` in a thread of its own, since that takes as long as reading the schema, to
  // be adopted by the connection to the same file that opens meanwhile.
  using ReaderAhead = std::future<std::unique_ptr<Database>>;
  static ReaderAhead OpenReaderAhead(const std::string& file);
  void AdoptSecondReader(ReaderAhead reader) { second_reader_ahead_ = std::move(reader); }
  // Readers opened ahead for the tasks of other threads (TReadAhead, QueryInParts), each taken once. Once they are
  // taken, TakeReader begins opening another.
  void AdoptSpareReaders(std::vector<ReaderAhead> readers) { spare_readers_ = std::move(readers); }
  ReaderAhead TakeReader();

  // What a statement that takes a while, and a wait for another connection's writing, consult: whether to give up.
  using InterruptCheck = bool (*)();
  void InterruptWhen(InterruptCheck interrupted);
  InterruptCheck Interruption() const { return interrupted_; }
  // How many steps of SQLite's machine a statement takes between two checks.
  static constexpr int kStepsBetweenChecks = 10'000;
  // Whom to tell that a simulation waits for another connection's writing.
  static void NoticeWaitsWith(void (*notice)());

  struct Settings {
    int kind = 2;
    bool controlled = true;
  };
  Settings& CurrentSettings() { return settings_; }

 private:
  struct CachedStatement {
    std::string text;
    Statement statement;
  };

  void RequireLevelsIntact() const;
  void BeginWriting();
  void RequireWritable(bool began);
  std::string FileName() const;
  void EndLevelsFrom(std::size_t depth, Outcome outcome);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
  std::list<CachedStatement> statements_;  // The most recently used first.
  std::unordered_map<std::string_view, std::list<CachedStatement>::iterator> statementsByText_;
  std::vector<std::uint64_t> levels_;  // The outermost first.
  bool levelsBeganTransaction_ = false;
  std::vector<std::size_t> simulations_;  // the depths of the simulations' levels, the outermost first
  bool snapshot_ = false;                 // a read transaction of BeginSnapshot is open
  InterruptCheck interrupted_ = nullptr;
  Settings settings_;
  bool listed_;
  std::string file_name_;  // ":memory:" for a database in memory; a thread that reads beside this one may ask it
  std::unique_ptr<Database> second_reader_;
  ReaderAhead second_reader_ahead_;  // destroyed first, once its thread has ended
  std::vector<ReaderAhead> spare_readers_;
};

}  // namespace standalone

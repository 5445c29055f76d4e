// What a Connection owns: the SQLite handle, its prepared statements and its transaction levels.
#pragma once

#include <list>
#include <unordered_map>

#include "standalone/database/statement.h"

namespace standalone {

class Database {
 public:
  // `flags` are those of sqlite3_open_v2.
  Database(const std::string& file, int flags);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  // The newest that is alive; raises when there is none.
  static Database& Current();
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

  // What a wait for another connection's writing consults: whether to give up, and whom to tell that it waits.
  void InterruptWhen(bool (*interrupted)()) { interrupted_ = interrupted; }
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
  bool (*interrupted_)() = nullptr;
  Settings settings_;
};

}  // namespace standalone

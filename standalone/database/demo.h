// The fictional payroll that the scripts of the demo folder make. The same size always gives the same rows.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "standalone/database/connection.h"

namespace standalone {

inline constexpr int kDefaultDemoEmployees = 60;
// The size whose totals every column of a total must hold.
inline constexpr int kLargeDemoEmployees = 10000;

// How the demo meets the triggers of the schema, which guard the rows that anyone writes (type_guards.h and the
// schema's reference triggers): set aside while it writes its rows and made again at the end, which takes a quarter
// off its build, or standing throughout. A test holds the two ways to the same rows.
enum class DemoGuards { kAtTheEnd, kThroughout };

// How the demo runs the scripts that it can set aside and the provisions: beside the other scripts, on copies of the
// database in threads of their own, or each at its place in name order on the build's connection, the provisions after
// the 13th salary. A test holds the two ways to the same rows, row ids included.
enum class DemoSteps { kBesideEachOther, kInOrder };

// Told how many of the demo's scripts have run, of how many.
using DemoProgress = std::function<void(long done, long total)>;

// Fills a database that has the schema and the law's rows and no other, and leaves its catalogue as it was.
void FillDemo(Connection& connection, int employees, DemoGuards guards = DemoGuards::kAtTheEnd,
              DemoSteps steps = DemoSteps::kBesideEachOther, const DemoProgress& progress = {});

// Until the authorizer of `handle` is set again, a statement that would change a table, index, trigger or view of its
// main database is refused when it is prepared, and its temporary ones may change: the scripts that the demo runs on a
// copy of the database write their rows to temporary tables.
void AllowTemporaryWritesOnly(sqlite3* handle);

// Runs `sql` on `handle` as a statement of the script set aside named `script` on its copy of the database, and
// answers why it was refused, or nothing where it ran; the authorizer of `handle` is cleared after. On its copy a
// script reads nothing that a script set aside before it on another copy stores, which the copy holds as it was.
std::string RefusalOnItsCopy(sqlite3* handle, const std::string& script, const std::string& sql);

// While the rows of a script set aside are not yet in the tables that it fills, those tables stand empty, or hold
// only the rows of earlier scripts, on the connection that makes the demo: a statement on `handle` that reads or
// writes one of them, a count of its rows too, is refused when it is prepared. While a calculated step runs ahead of
// its place, the guard also notes what the scripts between change. Only one such guard may stand on a connection at a
// time, and it replaces any other authorizer until it is gone.
class PendingRows {
 public:
  explicit PendingRows(sqlite3* handle);
  ~PendingRows();
  PendingRows(const PendingRows&) = delete;
  PendingRows& operator=(const PendingRows&) = delete;

  // `script` has been set aside: its tables are pending until they are in.
  void Await(const std::string& script, const std::vector<std::string>& tables);
  // The rows of `table` are in.
  void In(const std::string& table);
  // What a failed statement raised, with the table and script of the refusal in its place if the guard refused it.
  std::string Explain(const std::string& failure);
  // The scripts whose rows are pending, each once.
  std::vector<std::string> Scripts() const;

  // A change that a script made to a table of the main database, as its statements were prepared: for an update, the
  // column that it sets; else none.
  struct Change {
    std::string script;
    std::string table;
    std::string column;
  };
  // From now on the changes of the statements on the connection are noted as `script`'s; with none, they are not.
  void NoteChangesAs(const std::string& script);
  void Note(Change change) { noted_.push_back(std::move(change)); }
  std::vector<Change> TakeNoted() { return std::exchange(noted_, {}); }

 private:
  static int Authorize(void* guard, int action, const char* table, const char* column, const char* database,
                       const char* trigger);
  sqlite3* handle_;
  std::vector<std::pair<std::string, std::string>> pending_;  // table, script
  std::string refused_;
  std::string noting_;  // the script whose changes are noted
  std::vector<Change> noted_;
};

// Runs `sql` on `handle` as a statement on a copy of the database made while `pending` awaited the rows of its
// scripts set aside, as the provisions' copy and that of a calculated step ahead of its place are, and answers why it
// was refused, or nothing where it ran; the authorizer of `handle` is cleared after. On such a copy nothing reads what
// those scripts store (the tables that they fill or add rows to, the columns that they update, a table whose rows they
// replace), which the copy holds as it was.
std::string RefusalOnACopy(sqlite3* handle, const PendingRows& pending, const std::string& sql);

// What a calculated step that ran ahead of its place read, each table with each column, or with none for a read of
// no column, against what the scripts between changed: the first change that may alter what it read, a row added to
// or taken from a table that it read or a column that it read updated, unless `unread` names the script and table.
using ColumnsRead = std::set<std::pair<std::string, std::string>>;
std::optional<PendingRows::Change> ChangeOfWhatWasRead(const std::vector<PendingRows::Change>& changes,
                                                       const ColumnsRead& read,
                                                       const std::vector<std::pair<std::string, std::string>>& unread);

// Makes a database file with the schema and, unless `employees` is 0, a demo payroll. The file appears whole or not at
// all, and one that exists is never replaced.
void CreateDatabaseFile(const std::filesystem::path& file, int employees, const DemoProgress& progress = {});

// The demo database of the default size. It is kept in the build folder, and made again when its scripts change.
std::filesystem::path DefaultDemoFile();
// The same, of the large size, in a folder of its own.
std::filesystem::path LargeDemoFile();

}  // namespace standalone

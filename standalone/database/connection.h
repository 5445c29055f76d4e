// The SQLite connection behind host/baselib/sql.h.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

struct sqlite3;

namespace standalone {

class Database;

// An open database. The SQL helpers use the newest connection that is alive. Every failure raises EDatabaseError with
// one line that names the file or statement and keeps SQLite's own message.
class Connection {
 public:
  // Never creates the file, and refuses one that is not a database, has no tables or holds a schema other than the
  // one that create-db makes (schema_check.h). With `second_reader`, it also opens meanwhile the second connection on
  // which a print reads its first query step while this one reads the others (concurrent_query.h), and as many more
  // readers as `spare_readers` for the reads of other threads (Database::TakeReader). While another program holds the
  // file, its statements wait up to `busy_milliseconds` (by default Database::kBusyMilliseconds).
  static Connection Open(const std::filesystem::path& file, bool second_reader = false, int spare_readers = 0,
                         int busy_milliseconds = -1);
  // Refuses a file that already has contents.
  static Connection CreateFile(const std::filesystem::path& file);
  static Connection InMemory();
  static Connection InMemoryCopyOf(const Connection& other);

  Connection(Connection&&) noexcept;
  Connection& operator=(Connection&&) noexcept;
  ~Connection();

  // Runs several statements of plain SQLite, untranslated.
  void ExecuteScript(std::string_view sql);

  // Discards the transaction levels that a print has left open on the newest connection, if there is one.
  static void RollBackOpenLevels();
  // A print reads the newest connection in one read transaction, which its first write, level or simulation ends
  // (database.h). Both do nothing without a connection.
  static void BeginReadSnapshot();
  static void EndReadSnapshot();
  // From now on a statement that takes a while fails as soon as `interrupted` answers true.
  // It also stops a simulation's wait for another connection's writing.
  void InterruptWhen(bool (*interrupted)());
  // `notice` is called once when a simulation has waited a while for another connection's writing.
  static void NoticeWaitsWith(void (*notice)());

  // Sets what PegarTipoCon answers.
  void SetKind(int kind);

  sqlite3* Handle() const;

 private:
  explicit Connection(std::unique_ptr<Database> database);

  std::unique_ptr<Database> database_;
};

// Runs the scripts of the schema folder, in name order.
void CreateSchema(Connection& connection);

// The folder of the rows that the law sets, which every new database holds, the demo's too.
std::filesystem::path LawRowsFolder();
// Stores them, by the scripts of that folder in name order, in a database with the schema and its guards.
void StoreLawRows(Connection& connection);

}  // namespace standalone

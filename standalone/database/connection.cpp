/*
 * Opens, creates, copies and fills SQLite databases, each owned by the Connection that is handed
 * back. Open and CreateFile share OpenFile, and a check that fails on the way throws before any
 * Connection exists, which closes what was opened. The static level and snapshot calls act on
 * Database::Current(), the other members on the object's own database. CreateSchema and
 * StoreLawRows feed script files to ExecuteScript, the schema first because the rows need its
 * tables.
 */
#include "standalone/database/connection.h"

#include <malloc.h>
#include <sqlite3.h>

#include <set>

#include "host/rtl/errors.h"
#include "standalone/database/database.h"
#include "standalone/database/schema_check.h"
#include "standalone/database/statement.h"
#include "standalone/database/statement_catalog.h"
#include "standalone/files.h"
#include "standalone/folders.h"

namespace standalone {
namespace {

namespace fs = std::filesystem;

constexpr int kCreate = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
// How much further than asked the heaps grow, when several connections read the schema at once.
constexpr int kHeapStep = 16 << 20;

// By its absolute path, so that no name is taken for ":memory:" or a URI.
std::unique_ptr<Database> OpenFile(const fs::path& file, int flags,
                                   int busy_milliseconds = Database::kBusyMilliseconds) {
  try {
    auto database = std::make_unique<Database>(fs::absolute(file).string(), flags, false, busy_milliseconds);
    // SQLite reads nothing of a file when it opens it. This first query makes a file that is no
    // database fail here, where the message still names it.
    database->ExecuteScript("select 1 from sqlite_schema limit 1");
    return database;
  } catch (const std::runtime_error& error) {
    throw EDatabaseError("Não foi possível abrir o banco de dados " + file.string() + ". " + error.what());
  }
}

}  // namespace

Connection::Connection(std::unique_ptr<Database> database) : database_(std::move(database)) {}
// Defaulted here and not in the header, where Database is only declared: destroying the unique_ptr
// needs the whole type.
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;
Connection::~Connection() = default;

Connection Connection::Open(const fs::path& file, bool second_reader, int spare_readers, int busy_milliseconds) {
  // With an error code, a path that cannot be examined answers false instead of throwing a
  // filesystem error, and ends in the same message.
  std::error_code unreadable;
  if (!fs::is_regular_file(file, unreadable)) throw EDatabaseError("Banco de dados não encontrado: " + file.string());
  // Each connection builds some megabytes of schema as it opens. Grown a little at a time, the heaps of the threads
  // that open them at once would queue for the process's memory map at each step; so they grow by large steps, of
  // which only what is used takes memory.
  if (second_reader || spare_readers > 0) mallopt(M_TOP_PAD, kHeapStep);
  ReadTrustedSchemaAhead();
  Database::ReaderAhead reader;
  // Started before this thread opens its own connection, so that the openings overlap.
  if (second_reader) reader = Database::OpenReaderAhead(fs::absolute(file).string());
  std::vector<Database::ReaderAhead> spare;
  for (int opened = 0; opened < spare_readers; ++opened) {
    spare.push_back(Database::OpenReaderAhead(fs::absolute(file).string()));
  }
  // Without SQLITE_OPEN_CREATE, a file that disappears after the check above is an error and not a
  // new empty database.
  auto database =
      OpenFile(file, SQLITE_OPEN_READWRITE, busy_milliseconds < 0 ? Database::kBusyMilliseconds : busy_milliseconds);
  database->AdoptSecondReader(std::move(reader));
  database->AdoptSpareReaders(std::move(spare));
  // SQLite takes a file of zero bytes for a valid, empty database, so opening it succeeds and only
  // this query tells.
  if (database->Prepared("select 1 from sqlite_schema where type = 'table'").Query({}, 1)->RowLimit() == 0) {
    throw EDatabaseError("O banco de dados " + file.string() + " não tem tabelas.");
  }
  RequireTrustedSchema(database->Handle(), file.string());
  return Connection(std::move(database));
}

Connection Connection::CreateFile(const fs::path& file) {
  std::error_code absent;
  // For an absent file file_size answers the largest uintmax_t, which is above 0, so the error
  // code must be tested too, and after the call that sets it. An absent file and one of 0 bytes
  // pass; one of 10 bytes is refused.
  if (fs::file_size(file, absent) > 0 && !absent) throw EDatabaseError("O arquivo " + file.string() + " já existe.");
  return Connection(OpenFile(file, kCreate));
}

// Goes round OpenFile, whose absolute path would make this the name of a file on disk.
Connection Connection::InMemory() { return Connection(std::make_unique<Database>(":memory:", kCreate)); }

Connection Connection::InMemoryCopyOf(const Connection& other) {
  Connection copy = InMemory();
  sqlite3_backup* backup = sqlite3_backup_init(copy.Handle(), "main", other.Handle(), "main");
  // A step of -1 copies all pages in one call, so SQLITE_DONE is the only success and a busy
  // source is a failure. When the backup cannot start, its error is left on the destination
  // connection.
  const int result = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy.Handle());
  sqlite3_backup_finish(backup);
  if (result != SQLITE_DONE) {
    throw EDatabaseError("Não foi possível copiar o banco de dados: " + ErrorCodeInWords(result));
  }
  return copy;
}

void Connection::ExecuteScript(std::string_view sql) {
  // A snapshot is an open transaction: a `begin` in the script would fail inside it.
  database_->EndSnapshot();
  database_->ExecuteScript(std::string(sql));
}
void Connection::RollBackOpenLevels() {
  if (Database::AnyAlive()) Database::Current().EndAllLevels(Database::Outcome::RollBack);
}
void Connection::BeginReadSnapshot() {
  if (Database::AnyAlive()) Database::Current().BeginSnapshot();
}
void Connection::EndReadSnapshot() {
  if (Database::AnyAlive()) Database::Current().EndSnapshot();
}

void Connection::InterruptWhen(bool (*interrupted)()) { database_->InterruptWhen(interrupted); }

void Connection::NoticeWaitsWith(void (*notice)()) { Database::NoticeWaitsWith(notice); }

void Connection::SetKind(int kind) { database_->CurrentSettings().kind = kind; }
sqlite3* Connection::Handle() const { return database_->Handle(); }

void CreateSchema(Connection& connection) {
  const fs::path folder = DatabaseFolder() / "schema";
  // Directory order is unspecified, and the set sorts it. Paths compare as text, so 10.sql runs
  // before 2.sql.
  std::set<fs::path> scripts;
  std::error_code noFolder;
  for (const auto& entry : fs::directory_iterator(folder, noFolder)) {
    if (entry.path().extension() == ".sql") scripts.insert(entry.path());
  }
  if (scripts.empty()) throw EDatabaseError("Não há esquema de banco de dados em " + folder.string() + ".");

  // Makes the scripts all or nothing. None may hold its own `begin`, which fails inside a
  // savepoint, or `commit`, which would end it early.
  connection.ExecuteScript("savepoint schema");
  for (const fs::path& script : scripts) {
    try {
      connection.ExecuteScript(ReadSqlFile(script));
    } catch (const EDatabaseError& error) {
      // `rollback to` undoes the changes but keeps the savepoint open, hence the release. The
      // result is ignored so that the script's own error is the one reported.
      sqlite3_exec(connection.Handle(), "rollback to schema; release schema", nullptr, nullptr, nullptr);
      throw EDatabaseError(script.string() + ": " + error.what());
    }
  }
  connection.ExecuteScript("release schema");
}

fs::path LawRowsFolder() { return DatabaseFolder() / "law"; }

// No savepoint is opened here, unlike in CreateSchema: what earlier scripts have committed stays
// when a later one fails.
void StoreLawRows(Connection& connection) {
  for (const fs::path& script : SqlScriptsIn(LawRowsFolder())) {
    try {
      connection.ExecuteScript(ReadSqlFile(script));
    } catch (const EDatabaseError& error) {
      throw EDatabaseError(script.filename().string() + ": " + error.what());
    }
  }
}

}  // namespace standalone

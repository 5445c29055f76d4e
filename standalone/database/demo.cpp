#include "standalone/database/demo.h"

#include <dlfcn.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "host/baselib/sql.h"
#include "host/rtl/errors.h"
#include "standalone/database/database.h"
#include "standalone/database/type_guards.h"
#include "standalone/files.h"
#include "standalone/folders.h"
#include "standalone/payroll/calculation/demo_calculation.h"
#include "standalone/payroll/calculation/provisions.h"

namespace standalone {
namespace {

// Answers false when the file exists by the time that it is ready.
bool WriteDatabase(const std::filesystem::path& file, int employees) {
  PendingFile pending(file, PendingFile::Access::kByName);
  try {
    Connection connection = Connection::CreateFile(pending.Path());
    // An unfinished file is thrown away, so it needs no journal on disk. Pages of 16 KiB make the demo a twentieth
    // faster to write than those of 4 KiB, with the same rows; the page size must be set before the first table.
    connection.ExecuteScript(
        "pragma page_size = 16384; pragma journal_mode = memory; pragma synchronous = off; pragma secure_delete = off");
    CreateSchema(connection);
    GuardColumnTypes(connection);
    if (employees > 0) FillDemo(connection, employees);
  } catch (const EDatabaseError& error) {
    throw EDatabaseError("Não foi possível criar o banco de dados " + file.string() + ". " + error.what());
  }
  return pending.CreateTarget();
}

// When this library was built: the demo's receipts, terminations and 13th salaries come from its calculation.
std::string HostBuild() {
  Dl_info library{};
  if (dladdr(reinterpret_cast<const void*>(&FillDemo), &library) == 0 || library.dli_fname == nullptr) return "";
  std::error_code error;
  const auto built = std::filesystem::last_write_time(library.dli_fname, error);
  return error ? "" : std::to_string(built.time_since_epoch().count());
}

std::string ScriptsFingerprint() {
  std::string scripts = HostBuild();
  for (const char* folder : {"schema", "demo"}) {
    for (const auto& script : SqlScriptsIn(DatabaseFolder() / folder)) scripts += ReadFile(script);
  }
  return std::to_string(std::hash<std::string>{}(scripts));
}

void RemoveOutdatedDemos(const std::filesystem::path& current) {
  for (const auto& entry : std::filesystem::directory_iterator(current.parent_path())) {
    if (entry.path().extension() == ".db" && entry.path() != current) std::filesystem::remove(entry.path());
  }
}

// What the host calculates itself, after the script of that name has made its input.
struct CalculatedStep {
  const char* after_script;
  void (*calculate)();
};
constexpr CalculatedStep kCalculatedSteps[] = {
    {"51-vacation-and-termination-input.sql", payroll::CalculateDemoVacationsAndTerminations},
    {"85-totals.sql", payroll::CalculateDemoTerminations},
    {"88-agreement-supplement.sql", payroll::CalculateDemoAgreementSupplements},
    {"99-thirteenth-salary.sql", payroll::CalculateDemoThirteenth},
};

// Refuses what would change the database: the scripts write temporary tables only. Altering a table is refused by
// the rewrite of the catalogue that follows it.
int TemporaryWritesOnly(void* /*context*/, int action, const char* /*table*/, const char* /*column*/,
                        const char* database, const char* /*trigger*/) {
  const bool in_main = database != nullptr && std::strcmp(database, "main") == 0;
  switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_ALTER_TABLE: return in_main ? SQLITE_DENY : SQLITE_OK;
    default: return SQLITE_OK;
  }
}

// Scripts set aside to the end, which read what the others stored, the temporary tables of those before them included,
// and add rows only to tables that nothing else reads or writes; what else they leave, temporary tables too, no other
// script reads. They run on copies of the database, a thread for each group of them, while the host calculates each
// month's provisions, which neither reads nor writes what they do; their rows are copied in after. A statement of
// theirs that would change any other table of the database fails.
struct ScriptAside {
  const char* script;
  std::vector<std::string> tables;  // that it fills, empty until then
  int group;                        // run in name order after those of its group, on their copy
};
const ScriptAside kScriptsAside[] = {
    {"61-time-clock-punches.sql", {"BatidaPonto"}, 2},
    {"89-registered-events.sql", {"FuncEventoFixo", "FuncEventoVariavel"}, 1},
    {"91-inss-steps.sql", {"MemoriaCalculo"}, 2},
    {"95-allocation-shares.sql", {"CalculoRateio"}, 3},
    {"97-contribution-booklets.sql", {"CarneContribFunc", "CarneContribTerc"}, 2},
    {"99-yearly-income-tax-debts.sql", {"DebitoFederal"}, 1},
    {"99-yearly-rais-return.sql", {"RaisReg1", "RaisReg2"}, 0},
};

// The schemas under which the rows of the scripts set aside are attached until the build commits.
constexpr char kAsideRows[] = "aside_rows_";

const ScriptAside* AsideScript(const std::filesystem::path& script) {
  for (const ScriptAside& aside : kScriptsAside) {
    if (script.filename() == aside.script) return &aside;
  }
  return nullptr;
}

// With DEMO_TIMES set, each script and calculated step prints what it took to standard error.
class StepTimer {
 public:
  explicit StepTimer(Connection& connection)
      : enabled_(std::getenv("DEMO_TIMES") != nullptr),
        database_(connection.Handle()),
        start_(Clock::now()),
        changes_(sqlite3_total_changes64(database_)) {
    TraceSlowStatements(database_);
  }
  ~StepTimer() {
    if (enabled_) sqlite3_trace_v2(database_, 0, nullptr, nullptr);
  }
  StepTimer(const StepTimer&) = delete;
  StepTimer& operator=(const StepTimer&) = delete;
  // With the rows that the step wrote: inserted, updated or deleted, triggers' and temporary tables' too.
  void Lap(const std::string& step) {
    if (!enabled_) return;
    const Clock::time_point now = Clock::now();
    const sqlite3_int64 changes = sqlite3_total_changes64(database_);
    std::fprintf(stderr, "%8.3f s %9lld rows  %s\n", std::chrono::duration<double>(now - start_).count(),
                 static_cast<long long>(changes - changes_), step.c_str());
    start_ = now;
    changes_ = changes;
  }
  // What a step of another connection took.
  void Note(const std::string& step, double seconds, sqlite3_int64 changes) const {
    if (enabled_)
      std::fprintf(stderr, "%8.3f s %9lld rows  %s\n", seconds, static_cast<long long>(changes), step.c_str());
  }
  bool Enabled() const { return enabled_; }
  void TraceSlowStatements(sqlite3* database) const {
    if (enabled_) sqlite3_trace_v2(database, SQLITE_TRACE_PROFILE, &PrintSlowStatement, nullptr);
  }

 private:
  // Statements that take a quarter of a second or more, by their first words.
  static int PrintSlowStatement(unsigned /*event*/, void* /*context*/, void* statement, void* nanoseconds) {
    constexpr double kSlowSeconds = 0.25;
    constexpr int kShownCharacters = 160;
    const double seconds = static_cast<double>(*static_cast<sqlite3_int64*>(nanoseconds)) / 1e9;
    if (seconds < kSlowSeconds) return 0;
    std::string text = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
    for (char& character : text) character = character == '\n' ? ' ' : character;
    std::fprintf(stderr, "%8.3f s %14s%s\n", seconds, "", text.substr(0, kShownCharacters).c_str());
    return 0;
  }
  using Clock = std::chrono::steady_clock;
  bool enabled_;
  sqlite3* database_;
  Clock::time_point start_;
  sqlite3_int64 changes_;
};

void RunCalculatedSteps(const std::filesystem::path& script, StepTimer& timer) {
  int index = 0;
  for (const CalculatedStep& step : kCalculatedSteps) {
    ++index;
    if (script.filename() != step.after_script) continue;
    step.calculate();
    timer.Lap("calculated step " + std::to_string(index) + " after " + step.after_script);
  }
}

// The triggers of the schema, taken out while the demo writes its rows and made again by their own statements at the
// end, so that the catalogue is as before. Every trigger of the schema only refuses a row, and a test makes the demo
// with them standing throughout and finds the same rows.
class TriggersSetAside {
 public:
  explicit TriggersSetAside(Connection& connection) : connection_(connection) {
    TDataSet triggers = ExecutarSQL("select name, sql from main.sqlite_schema where type = 'trigger' order by rowid");
    std::string drop;
    for (const TDataSet& trigger : triggers.Rows()) {
      statements_.push_back(trigger["sql"].AsString());
      drop += "drop trigger main.\"" + trigger["name"].AsString() + "\";";
    }
    connection_.ExecuteScript(drop);
  }
  TriggersSetAside(const TriggersSetAside&) = delete;
  TriggersSetAside& operator=(const TriggersSetAside&) = delete;
  void Restore() {
    std::string create;
    for (const std::string& statement : statements_) create += statement + ";";
    connection_.ExecuteScript(create);
  }

 private:
  Connection& connection_;
  std::vector<std::string> statements_;
};

// The database as the connection has it, rows not yet committed included, which the threads of the last stage read,
// each on a connection of its own, and the temporary tables of the scripts before them. It is freed once they have all
// ended.
class Snapshot {
 public:
  explicit Snapshot(Connection& connection)
      : main_(connection.Handle(), "main"), temporary_(connection.Handle(), "temp") {}

  // A connection of its own that reads it, for the thread that calls this. What it writes goes to temporary tables of
  // its own; with `earlier_scripts`, the temporary tables of the scripts before stand in a database attached as
  // "earlier", which a name that is neither temporary nor of the database finds.
  std::unique_ptr<Database> Reader(bool earlier_scripts) const {
    auto reader = std::make_unique<Database>(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, /*unlisted=*/true);
    main_.Into(*reader, "main");
    if (earlier_scripts) {
      reader->ExecuteScript("attach ':memory:' as earlier");
      temporary_.Into(*reader, "earlier");
    }
    return reader;
  }

 private:
  class Copy {
   public:
    Copy(sqlite3* handle, const char* schema) : data_(sqlite3_serialize(handle, schema, &size_, 0)) {
      if (data_ == nullptr) throw EDatabaseError("Não foi possível copiar o banco de dados.");
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;
    ~Copy() { sqlite3_free(data_); }
    void Into(Database& reader, const char* schema) const {
      const int result = sqlite3_deserialize(reader.Handle(), schema, data_, size_, size_, SQLITE_DESERIALIZE_READONLY);
      if (result != SQLITE_OK)
        throw EDatabaseError("Não foi possível ler a cópia do banco de dados: " + ErrorCodeInWords(result));
    }

   private:
    sqlite3_int64 size_ = 0;
    unsigned char* data_;
  };
  Copy main_;
  Copy temporary_;
};

// Statements handed from the thread that calculates the provisions to the connection that writes them, in order. The
// calculation waits while a few are waiting to be written.
class StatementQueue {
 public:
  void Push(const std::string& sql, const VariantArray& values) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waiting_.size() < kMostWaiting || cancelled_; });
    if (cancelled_) throw EDatabaseError("As provisões não foram gravadas.");
    waiting_.push_back({sql, values});
    changed_.notify_all();
  }
  // Answers false once the calculation has ended and every statement was taken, raising what made it fail.
  bool Pop(std::pair<std::string, VariantArray>& statement) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !waiting_.empty() || ended_; });
    if (waiting_.empty()) {
      if (error_) std::rethrow_exception(error_);
      return false;
    }
    statement = std::move(waiting_.front());
    waiting_.pop_front();
    changed_.notify_all();
    return true;
  }
  void End(std::exception_ptr error) {
    const std::lock_guard lock(mutex_);
    ended_ = true;
    error_ = std::move(error);
    changed_.notify_all();
  }
  // The writing failed: the calculation stops at its next statement.
  void Cancel() {
    const std::lock_guard lock(mutex_);
    cancelled_ = true;
    changed_.notify_all();
  }

 private:
  static constexpr std::size_t kMostWaiting = 64;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::pair<std::string, VariantArray>> waiting_;
  bool ended_ = false;
  bool cancelled_ = false;
  std::exception_ptr error_;
};

// The last stage: the provisions of each month, calculated in a thread of their own on a copy of the database while
// this connection writes them, and the scripts set aside, each group on a copy of its own; their rows are copied in
// once the provisions are written.
class LastStage {
 public:
  LastStage(Connection& connection, const std::vector<std::filesystem::path>& scripts, StepTimer& timer)
      : connection_(connection), timer_(timer) {
    std::map<int, std::vector<std::filesystem::path>> groups;
    for (const auto& script : scripts) {
      for (const std::string& table : AsideScript(script)->tables) {
        if (HasRows(table)) throw EDatabaseError(script.filename().string() + ": " + table + " não está vazia.");
      }
      groups[AsideScript(script)->group].push_back(script);
    }
    snapshot_.emplace(connection);
    timer.Lap("copy of the database for the last stage");
    for (auto& [group, its_scripts] : groups) {
      runs_.push_back(std::async(std::launch::async, [this, its_scripts] { return Run(its_scripts); }));
    }
    // Started last: nothing else stops it while no one writes its rows.
    provisions_ = std::async(std::launch::async, [this] { CalculateProvisions(); });
  }
  LastStage(const LastStage&) = delete;
  LastStage& operator=(const LastStage&) = delete;
  // A failure leaves the threads to end first.
  ~LastStage() {
    queue_.Cancel();
    if (provisions_.valid()) provisions_.wait();
    for (auto& run : runs_) {
      if (run.valid()) run.wait();
    }
  }

  void Finish() {
    std::pair<std::string, VariantArray> statement;
    while (queue_.Pop(statement)) ExecutarSQLDireto(statement.first, statement.second);
    provisions_.get();
    timer_.Lap("calculated provisions");
    // Each group's rows as soon as it is done, the groups filling tables of their own.
    for (std::size_t left = runs_.size(); left > 0; --left) {
      auto done_first = std::ranges::find_if(runs_, [](const std::future<Done>& run) { return run.valid(); });
      for (auto run = done_first; run != runs_.end(); ++run) {
        if (run->valid() && run->wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
          done_first = run;
          break;
        }
      }
      Done done = done_first->get();
      for (const Done::Step& step : done.steps) {
        timer_.Note(step.script + ", beside the provisions", step.seconds, step.rows);
      }
      const std::string rows = AttachRows(*done.copy);
      for (const auto& script : done.scripts) {
        for (const std::string& table : AsideScript(script)->tables) {
          connection_.ExecuteScript("insert into main.\"" + table + "\" select * from " + rows + ".\"" + table + "\"");
        }
      }
    }
    timer_.Lap("rows of the scripts set aside");
  }

 private:
  struct Done {
    std::unique_ptr<Database> copy;
    std::vector<std::filesystem::path> scripts;
    struct Step {
      std::string script;
      double seconds;
      sqlite3_int64 rows;
    };
    std::vector<Step> steps;
  };

  // The provisions of each month, once its payments are all stored.
  void CalculateProvisions() {
    try {
      const std::unique_ptr<Database> reader = snapshot_->Reader(/*earlier_scripts=*/false);
      const Database::ThisThreadUses use(*reader);
      payroll::CalculateDemoProvisions(
          [this](const std::string& sql, const VariantArray& values) { queue_.Push(sql, values); });
      queue_.End(nullptr);
    } catch (...) {
      queue_.End(std::current_exception());
    }
  }

  // The tables that the scripts fill stand in temporary tables of the same name, declaration and indexes, which the
  // names in their statements find first. With the same indexes a query reads them as it would the real ones, and
  // their rows go into the real ones as stored.
  Done Run(const std::vector<std::filesystem::path>& scripts) {
    Done done{snapshot_->Reader(/*earlier_scripts=*/true), scripts, {}};
    sqlite3* handle = done.copy->Handle();
    timer_.TraceSlowStatements(handle);
    for (const auto& script : scripts) {
      for (const std::string& table : AsideScript(script)->tables) {
        const std::vector<std::string> declarations = Declarations(handle, table);
        constexpr std::string_view kCreate = "CREATE TABLE ";
        if (declarations.empty() || !declarations.front().starts_with(kCreate))
          throw EDatabaseError("Falta a tabela " + table + ".");
        done.copy->ExecuteScript("CREATE TEMP TABLE " + declarations.front().substr(kCreate.size()));
        for (auto index = declarations.begin() + 1; index != declarations.end(); ++index) {
          const std::size_t name = index->find("INDEX ");
          if (name == std::string::npos) throw EDatabaseError("Índice sem nome na tabela " + table + ".");
          done.copy->ExecuteScript(index->substr(0, name) + "INDEX temp." + index->substr(name + 6));
        }
      }
    }
    AllowTemporaryWritesOnly(handle);
    for (const auto& script : scripts) {
      const auto start = std::chrono::steady_clock::now();
      const sqlite3_int64 changes = sqlite3_total_changes64(handle);
      try {
        done.copy->ExecuteScript("begin");
        done.copy->ExecuteScript(ReadFile(script));
        done.copy->ExecuteScript("commit");
      } catch (const EDatabaseError& error) {
        throw EDatabaseError(script.filename().string() + ": " + error.what());
      }
      done.steps.push_back({script.filename().string(),
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                            sqlite3_total_changes64(handle) - changes});
    }
    sqlite3_set_authorizer(handle, nullptr, nullptr);
    return done;
  }

  // The statement that declares a table of the database, and then those of its own indexes.
  static std::vector<std::string> Declarations(sqlite3* handle, const std::string& table) {
    sqlite3_stmt* declared = nullptr;
    sqlite3_prepare_v2(handle,
                       "select sql from main.sqlite_schema where tbl_name = ? and type in ('table', 'index') "
                       "and sql is not null order by type = 'index', rowid",
                       -1, &declared, nullptr);
    sqlite3_bind_text(declared, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    std::vector<std::string> declarations;
    while (sqlite3_step(declared) == SQLITE_ROW)
      declarations.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(declared, 0)));
    sqlite3_finalize(declared);
    return declarations;
  }

  bool HasRows(const std::string& table) {
    return !ExecutarSQL("select 1 from main.\"" + table + "\" limit 1").IsEmpty();
  }

  // The temporary tables of a group's copy, attached to the build's connection under a name of their own, from which
  // a table's rows go in as a whole, as stored there, in the order written. They stay attached until the build
  // commits.
  std::string AttachRows(Database& copy) {
    const std::string name = kAsideRows + std::to_string(++attached_);
    connection_.ExecuteScript("attach ':memory:' as " + name);
    sqlite3_int64 size = 0;
    unsigned char* data = sqlite3_serialize(copy.Handle(), "temp", &size, 0);
    if (data == nullptr) throw EDatabaseError("Não foi possível copiar as tabelas temporárias.");
    const int result = sqlite3_deserialize(connection_.Handle(), name.c_str(), data, size, size,
                                           SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    if (result != SQLITE_OK)
      throw EDatabaseError("Não foi possível ler as tabelas temporárias: " + ErrorCodeInWords(result));
    return name;
  }

  Connection& connection_;
  StepTimer& timer_;
  std::optional<Snapshot> snapshot_;
  StatementQueue queue_;
  std::future<void> provisions_;
  std::vector<std::future<Done>> runs_;
  int attached_ = 0;
};

}  // namespace

void AllowTemporaryWritesOnly(sqlite3* handle) { sqlite3_set_authorizer(handle, &TemporaryWritesOnly, nullptr); }

void FillDemo(Connection& connection, int employees, DemoGuards guards) {
  connection.ExecuteScript("begin; create temp table DemoSize (Employees integer); insert into DemoSize values (" +
                           std::to_string(employees) + ")");
  StepTimer timer(connection);
  std::optional<TriggersSetAside> set_aside;
  if (guards == DemoGuards::kAtTheEnd) set_aside.emplace(connection);
  std::vector<std::filesystem::path> aside;
  for (const auto& script : SqlScriptsIn(DatabaseFolder() / "demo")) {
    if (AsideScript(script) != nullptr) {
      aside.push_back(script);
      continue;
    }
    try {
      connection.ExecuteScript(ReadFile(script));
      timer.Lap(script.filename().string());
      RunCalculatedSteps(script, timer);
    } catch (const EDatabaseError& error) {
      throw EDatabaseError(script.filename().string() + ": " + error.what());
    }
  }
  LastStage(connection, aside, timer).Finish();
  if (set_aside) {
    set_aside->Restore();
    timer.Lap("triggers");
  }
  connection.ExecuteScript("commit");
  TDataSet attached =
      ExecutarSQL("select name from pragma_database_list where name glob :0", {std::string(kAsideRows) + "*"});
  for (auto& rows : attached.Rows()) connection.ExecuteScript("detach " + rows["name"].AsString());
  timer.Lap("commit");
}

void CreateDatabaseFile(const std::filesystem::path& file, int employees) {
  if (std::filesystem::exists(std::filesystem::symlink_status(file)) || !WriteDatabase(file, employees)) {
    throw Exception("O arquivo " + file.string() + " já existe.");
  }
}

std::filesystem::path DefaultDemoFile() {
  const std::filesystem::path file = BuildFolder() / "demo" / (ScriptsFingerprint() + ".db");
  if (!std::filesystem::exists(file)) {
    std::filesystem::create_directories(file.parent_path());
    RemoveOutdatedDemos(file);
    WriteDatabase(file, kDefaultDemoEmployees);
  }
  return file;
}

}  // namespace standalone

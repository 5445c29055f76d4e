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
#include <set>
#include <string>
#include <utility>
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
bool WriteDatabase(const std::filesystem::path& file, int employees, const DemoProgress& progress = {}) {
  PendingFile pending(file, PendingFile::Access::kByName);
  try {
    Connection connection = Connection::CreateFile(pending.Path());
    // An unfinished file is thrown away, so it needs no journal on disk. Pages of 16 KiB make the demo a twentieth
    // faster to write than those of 4 KiB, with the same rows; the page size must be set before the first table.
    connection.ExecuteScript(
        "pragma page_size = 16384; pragma journal_mode = memory; pragma synchronous = off; pragma secure_delete = off");
    CreateSchema(connection);
    GuardColumnTypes(connection);
    StoreLawRows(connection);
    if (employees > 0) FillDemo(connection, employees, DemoGuards::kAtTheEnd, DemoSteps::kBesideEachOther, progress);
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
  for (const auto& folder : {DatabaseFolder() / "schema", LawRowsFolder(), DatabaseFolder() / "demo"}) {
    for (const auto& script : SqlScriptsIn(folder)) scripts += ReadFile(script);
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

// The script after which the provisions of each month have their input, all payments stored, when run in order.
constexpr char kProvisionsAfter[] = "99-thirteenth-salary.sql";
// The step's name in its failures.
constexpr char kProvisionsStep[] = "provisões";

// Calculated steps that run ahead of their place, in a thread of their own: from the end of an earlier script on, on a
// copy of the database as it stands then, beside the scripts between; the script that the step follows runs first on
// the copy. Such a step only adds rows, to the tables that it names, and they go in at its place, after that script
// has run there too, each table's in the order written. At its place, whatever the scripts between changed of what it
// read fails the build, naming the script and the table: a row added to or taken from a table that it read, or a
// column that it read, updated; the tables of the scripts set aside between count as changed. No other calculated step
// may lie between, since the host's calculation keeps its tax tables for one calculation at a time.
struct StepAhead {
  const char* after_script;         // that of its calculated step
  const char* from;                 // the script after which it starts
  std::vector<std::string> tables;  // to which it adds rows
  // Tables to which a script between adds rows of which the step reads none: script, table.
  std::vector<std::pair<std::string, std::string>> unread = {};
};
const StepAhead kStepsAhead[] = {
    // The agreement's periods and their kinds, 5 and 9, which the 13th salary does not read: it reads those of the
    // monthly payroll and of its own two kinds.
    {"99-thirteenth-salary.sql",
     "94-employers-share.sql",
     {"FuncPerCalculo", "CalculoEvento", "CalculoPensao"},
     {{"97-unions.sql", "PeriodoCalculo"}, {"97-unions.sql", "TipoCalculo"}}},
};

const StepAhead* StepAheadFrom(const std::filesystem::path& script) {
  for (const StepAhead& step : kStepsAhead) {
    if (script.filename() == step.from) return &step;
  }
  return nullptr;
}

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

// Scripts set aside, which read what the others stored, the temporary tables of those before them included, and add
// rows only to tables that no later script reads or writes, or update named columns of such a table; what else they
// leave, temporary tables too, no other script reads. They run on copies of the database, a thread for each group of
// them: most of them to the end, while the host calculates each month's provisions, which neither reads nor writes what
// they do, and some at their place, beside the scripts that follow. Their rows are copied in as each group ends. A
// statement of theirs that would change any other table of the database fails.
constexpr int kAtItsPlace = -1;
struct ScriptAside {
  const char* script;
  std::vector<std::string> tables;  // that it fills, empty until then
  // Run in name order after those of its group, on their copy of the database at the end; kAtItsPlace: alone, on a
  // copy of the database as it stands when its turn comes.
  int group;
  // Tables to which it adds rows after those of earlier scripts, which its statements read as main.Name. Their rows go
  // in one by one, after the others; those of a table that it fills alone go in as stored.
  std::vector<std::string> added_to = {};
  // Tables of which it updates the rows of earlier scripts, in these columns only, and which no later script reads or
  // writes but a script of its own group: each stands in a temporary table that holds their rows, and the columns go
  // into the real one by its key. A script of another group after it may read no such column. With no columns it may
  // add, take and change any of the table's rows, which then replace the real ones: a table keyed without row ids,
  // which a script of another group after it may not read at all.
  struct Updated {
    std::string table;
    std::vector<std::string> columns;
  };
  std::vector<Updated> updated = {};

  std::vector<std::string> StandIns() const {
    std::vector<std::string> all = tables;
    all.insert(all.end(), added_to.begin(), added_to.end());
    return all;
  }
};
const ScriptAside kScriptsAside[] = {
    {"61-time-clock-punches.sql", {"BatidaPonto"}, 2},
    {"89-registered-events.sql", {"FuncEventoFixo", "FuncEventoVariavel"}, 1},
    {"91-inss-steps.sql", {"MemoriaCalculo"}, 2},
    {"92-benefit-vouchers.sql", {"BeneficioQtde", "BeneficioQtdeDet"}, 2},
    {"95-allocation-shares.sql", {"CalculoRateio"}, kAtItsPlace},
    {"97-contribution-booklets.sql", {"CarneContribFunc", "CarneContribTerc"}, 2},
    {"99-wage-advance-vouchers.sql", {}, 2, {"Vale", "ValeParcela"}},
    {"99-vacation-and-thirteenth-cheques.sql", {}, 3, {}, {{"Cheque", {}}}},
    {"99-worker-fgts-accounts.sql",
     {"DebitoFGTS", "DebitoFGTSFunc", "SaqueFGTS"},
     3,
     {},
     {{"CfgEstabPyx", {"CentralFGTS", "CodigoEstCentrFGTS", "CodigoBancoFGTS", "NumeroAgenciaFGTS"}},
      {"Rescisao",
       {"ValorMesAnt", "ValorMes", "ValorInden", "ValorMulta", "DataCalcAtrasoGRFC", "JAMMesAnt", "JAMMes", "JAMInden",
        "JAMMulta"}}}},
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

// The tables whose rows a script set aside has not yet stored: all that stand in on its copy.
std::vector<std::string> PendingTablesOf(const ScriptAside& aside) {
  std::vector<std::string> tables = aside.StandIns();
  for (const ScriptAside::Updated& updated : aside.updated) tables.push_back(updated.table);
  return tables;
}

// Scripts set aside that run one after the other on one copy of the database: those of a group that runs to the end.
bool ShareACopy(const ScriptAside& one, const ScriptAside& other) {
  return one.group == other.group && one.group != kAtItsPlace;
}

// What a copy of the database lacks of the scripts set aside that had not stored their rows when it was made: the
// tables that they fill or add rows to, the columns that they update, every column of a table whose rows they
// replace. A read of any of these on the copy is refused, naming the script, since it would find them empty or as they
// were; reads of the copy's temporary tables are its own.
struct UnstoredRows {
  std::map<std::pair<std::string, std::string>, std::string> unseen;  // table and column, and the script that stores it
  std::string refused;                                                // why the last refusal was made
  static constexpr char kAnyColumn[] = "*";

  void Add(const ScriptAside& other) {
    for (const std::string& table : other.StandIns()) unseen.emplace(std::pair(table, kAnyColumn), other.script);
    for (const ScriptAside::Updated& updated : other.updated) {
      if (updated.columns.empty()) unseen.emplace(std::pair(updated.table, kAnyColumn), other.script);
      for (const std::string& column : updated.columns) unseen.emplace(std::pair(updated.table, column), other.script);
    }
  }
  // Those of the scripts whose rows `pending` awaits.
  static UnstoredRows Of(const PendingRows& pending) {
    UnstoredRows rows;
    for (const std::string& script : pending.Scripts()) {
      const ScriptAside* aside = AsideScript(script);
      if (aside == nullptr) throw EDatabaseError(script + " não é um script à parte.");
      rows.Add(*aside);
    }
    return rows;
  }

  bool Refuses(int action, const char* table, const char* column, const char* database) {
    if (action != SQLITE_READ || table == nullptr || (database != nullptr && std::strcmp(database, "temp") == 0))
      return false;
    const std::string read = column == nullptr ? "" : column;
    auto stored = unseen.find({table, read});
    if (stored == unseen.end()) stored = unseen.find({table, kAnyColumn});
    if (stored == unseen.end()) return false;
    refused = std::string("lê ") + table + (read.empty() ? "" : "." + read) + ", que " + stored->second +
              " grava à parte, sobre outra cópia do banco de dados";
    return true;
  }
  // The authorizer of a copy that only reads, such as the provisions' copy.
  static int Authorize(void* context, int action, const char* table, const char* column, const char* database,
                       const char* /*trigger*/) {
    return static_cast<UnstoredRows*>(context)->Refuses(action, table, column, database) ? SQLITE_DENY : SQLITE_OK;
  }
  // What a failed statement raised, with the reason of the refusal in its place if it was refused here.
  std::string Explain(const std::string& failure) { return refused.empty() ? failure : std::exchange(refused, {}); }
};

// What the scripts of a group may do on their copy besides writing temporary tables: update only the columns that
// they name of the tables whose earlier rows they update, add or take no row there, and read nothing that a script set
// aside before them on another copy stores, which their copy holds as it was.
struct CopyRules {
  const ScriptAside* script = nullptr;  // the one running
  UnstoredRows unstored;
  std::string refused;  // why the last refusal of a change was made

  static CopyRules For(const ScriptAside& running) {
    CopyRules rules{&running, {}, {}};
    for (const ScriptAside& other : kScriptsAside) {
      if (!ShareACopy(other, running) && std::strcmp(other.script, running.script) < 0) rules.unstored.Add(other);
    }
    return rules;
  }
  // What a failed statement raised, with the reason of the refusal in its place if it was refused here.
  std::string Explain(const std::string& failure) {
    if (!refused.empty()) return std::exchange(refused, {});
    return unstored.Explain(failure);
  }

  static int Authorize(void* context, int action, const char* table, const char* column, const char* database,
                       const char* trigger) {
    const int plain = TemporaryWritesOnly(nullptr, action, table, column, database, trigger);
    if (plain != SQLITE_OK || table == nullptr) return plain;
    auto& self = *static_cast<CopyRules*>(context);
    if (self.unstored.Refuses(action, table, column, database)) return SQLITE_DENY;
    const bool in_temp = database != nullptr && std::strcmp(database, "temp") == 0;
    if (!in_temp || (action != SQLITE_INSERT && action != SQLITE_UPDATE && action != SQLITE_DELETE)) return SQLITE_OK;
    for (const ScriptAside::Updated& updated : self.script->updated) {
      if (sqlite3_stricmp(updated.table.c_str(), table) != 0) continue;
      if (updated.columns.empty()) return SQLITE_OK;
      const bool named = action == SQLITE_UPDATE && column != nullptr &&
                         std::ranges::any_of(updated.columns, [&](const std::string& name) {
                           return sqlite3_stricmp(name.c_str(), column) == 0;
                         });
      if (!named) {
        self.refused = std::string("altera ") + table + (column == nullptr ? "" : std::string(".") + column) +
                       ", que não está entre as colunas que pode alterar";
      }
      return named ? SQLITE_OK : SQLITE_DENY;
    }
    return SQLITE_OK;
  }
};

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

std::string CalculatedStepName(const char* after_script) {
  int index = 0;
  for (const CalculatedStep& step : kCalculatedSteps) {
    ++index;
    if (std::strcmp(step.after_script, after_script) == 0)
      return "calculated step " + std::to_string(index) + " after " + step.after_script;
  }
  throw EDatabaseError(std::string("Não há passo calculado depois de ") + after_script + ".");
}

// The calculated steps after `script`, but `ahead`, which ran ahead of its place; `ahead_running` names the step
// running ahead meanwhile, or is null.
void RunCalculatedSteps(const std::filesystem::path& script, const StepAhead* ahead, const StepAhead* ahead_running,
                        StepTimer& timer) {
  for (const CalculatedStep& step : kCalculatedSteps) {
    if (script.filename() != step.after_script ||
        (ahead != nullptr && std::strcmp(ahead->after_script, step.after_script) == 0))
      continue;
    if (ahead_running != nullptr) {
      throw EDatabaseError(CalculatedStepName(step.after_script) + " corre enquanto " +
                           CalculatedStepName(ahead_running->after_script) + " corre adiante do seu lugar.");
    }
    step.calculate();
    timer.Lap(CalculatedStepName(step.after_script));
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
// calculation waits while many are waiting to be written: enough for the connection to copy in the rows of the scripts
// set aside meanwhile, as their groups end, without holding the calculation up.
class StatementQueue {
 public:
  void Push(const std::string& sql, const VariantArray& values) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waiting_.size() < kMostWaiting || cancelled_; });
    if (cancelled_) throw EDatabaseError("As provisões não foram gravadas.");
    waiting_.push_back({sql, values});
    changed_.notify_all();
  }
  enum class Popped { kStatement, kNone, kEnded };
  // Waits up to `patience` for a statement. Ended once the calculation has ended and every statement was taken,
  // raising what made it fail.
  Popped Pop(std::pair<std::string, VariantArray>& statement, std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, patience, [&] { return !waiting_.empty() || ended_; })) return Popped::kNone;
    if (waiting_.empty()) {
      if (error_) std::rethrow_exception(error_);
      return Popped::kEnded;
    }
    statement = std::move(waiting_.front());
    waiting_.pop_front();
    changed_.notify_all();
    return Popped::kStatement;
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
  static constexpr std::size_t kMostWaiting = 4096;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::pair<std::string, VariantArray>> waiting_;
  bool ended_ = false;
  bool cancelled_ = false;
  std::exception_ptr error_;
};

// What a group of scripts set aside leaves once it has run: the image of its copy's temporary database, which holds
// the rows of the tables that they fill, and what each script took. The copy itself is freed.
struct AsideRows {
  struct Step {
    std::string script;
    double seconds;
    sqlite3_int64 rows;
  };
  std::vector<Step> steps;
  std::unique_ptr<unsigned char, decltype(&sqlite3_free)> image{nullptr, &sqlite3_free};
  sqlite3_int64 size = 0;
};

// The statement that declares a table of the database, and then those of its own indexes.
std::vector<std::string> Declarations(sqlite3* handle, const std::string& table) {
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

// Runs a group of scripts set aside, in name order, on a reader of the snapshot. The tables that they fill stand in
// temporary tables of the same name, declaration and indexes, which the names in their statements find first. With
// the same indexes a query reads them as it would the real ones, and their rows go into the real ones as stored.
AsideRows RunAside(const Snapshot& snapshot, const std::vector<std::filesystem::path>& scripts,
                   const StepTimer& timer) {
  const std::unique_ptr<Database> copy = snapshot.Reader(/*earlier_scripts=*/true);
  sqlite3* handle = copy->Handle();
  timer.TraceSlowStatements(handle);
  for (const auto& script : scripts) {
    for (const std::string& table : PendingTablesOf(*AsideScript(script))) {
      const std::vector<std::string> declarations = Declarations(handle, table);
      constexpr std::string_view kCreate = "CREATE TABLE ";
      if (declarations.empty() || !declarations.front().starts_with(kCreate))
        throw EDatabaseError("Falta a tabela " + table + ".");
      copy->ExecuteScript("CREATE TEMP TABLE " + declarations.front().substr(kCreate.size()));
      for (auto index = declarations.begin() + 1; index != declarations.end(); ++index) {
        constexpr std::string_view kIndex = "INDEX ";
        const std::size_t name = index->find(kIndex);
        if (name == std::string::npos) throw EDatabaseError("Índice sem nome na tabela " + table + ".");
        copy->ExecuteScript(index->substr(0, name) + "INDEX temp." + index->substr(name + kIndex.size()));
      }
    }
    for (const ScriptAside::Updated& updated : AsideScript(script)->updated)
      copy->ExecuteScript("insert into temp.\"" + updated.table + "\" select * from main.\"" + updated.table + "\"");
  }
  AsideRows rows;
  for (const auto& script : scripts) {
    const auto start = std::chrono::steady_clock::now();
    const sqlite3_int64 changes = sqlite3_total_changes64(handle);
    CopyRules rules = CopyRules::For(*AsideScript(script));
    sqlite3_set_authorizer(handle, &CopyRules::Authorize, &rules);
    try {
      copy->ExecuteScript("begin");
      copy->ExecuteScript(ReadFile(script));
      copy->ExecuteScript("commit");
    } catch (const EDatabaseError& error) {
      throw EDatabaseError(script.filename().string() + ": " + rules.Explain(error.what()));
    }
    rows.steps.push_back({script.filename().string(),
                          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                          sqlite3_total_changes64(handle) - changes});
  }
  sqlite3_set_authorizer(handle, nullptr, nullptr);
  rows.image.reset(sqlite3_serialize(handle, "temp", &rows.size, 0));
  if (!rows.image) throw EDatabaseError("Não foi possível copiar as tabelas temporárias.");
  return rows;
}

// What goes into the real table of `updated` from its stand-in in `schema`: the columns of each row, found by its key,
// or all of its rows.
std::string CopyUpdated(const ScriptAside::Updated& updated, const std::string& schema) {
  const std::string table = "\"" + updated.table + "\"";
  if (updated.columns.empty()) {
    TDataSet without_row_ids =
        ExecutarSQL("select wr from pragma_table_list where schema = 'main' and name = :0", {updated.table});
    if (without_row_ids.IsEmpty() || without_row_ids["wr"].AsInteger() != 1)
      throw EDatabaseError("A tabela " + updated.table + " tem identificadores de linha.");
    return "delete from main." + table + "; insert into main." + table + " select * from " + schema + "." + table;
  }
  TDataSet keys =
      ExecutarSQL("select name from pragma_table_info(:0, 'main') where pk > 0 order by pk", {updated.table});
  if (keys.IsEmpty()) throw EDatabaseError("A tabela " + updated.table + " não tem chave.");
  std::string set;
  for (const std::string& column : updated.columns)
    set += std::string(set.empty() ? "" : ", ") + "\"" + column + "\" = A.\"" + column + "\"";
  std::string where;
  for (auto& key : keys.Rows()) {
    const std::string column = key["name"].AsString();
    where += std::string(where.empty() ? "" : " and ") + "A.\"" + column + "\" = M.\"" + column + "\"";
  }
  return "update main.\"" + updated.table + "\" as M set " + set + " from " + schema + ".\"" + updated.table +
         "\" as A where " + where;
}

// The temporary tables of a copy, attached to the build's connection as `name`. They stay attached until the build
// commits.
std::string AttachImage(Connection& connection, AsideRows rows, const std::string& name) {
  connection.ExecuteScript("attach ':memory:' as " + name);
  const int result = sqlite3_deserialize(connection.Handle(), name.c_str(), rows.image.release(), rows.size, rows.size,
                                         SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
  if (result != SQLITE_OK)
    throw EDatabaseError("Não foi possível ler as tabelas temporárias: " + ErrorCodeInWords(result));
  return name;
}

// The tables that a script set aside fills hold no rows before its own; a guard keeps them so until its rows are in.
void RequireEmpty(const std::filesystem::path& script) {
  for (const std::string& table : AsideScript(script)->tables) {
    if (!ExecutarSQL("select 1 from main.\"" + table + "\" limit 1").IsEmpty())
      throw EDatabaseError(script.filename().string() + ": " + table + " não está vazia.");
  }
}

// A group of scripts set aside, running in a thread of its own on a copy of the database, which it frees when done.
struct AsideRun {
  AsideRun(const std::vector<std::filesystem::path>& its_scripts, std::shared_ptr<const Snapshot> snapshot,
           const StepTimer& timer)
      : scripts(its_scripts),
        rows(std::async(std::launch::async, [this, snapshot = std::move(snapshot), &timer]() mutable {
          AsideRows done = RunAside(*snapshot, scripts, timer);
          snapshot.reset();
          return done;
        })) {}
  AsideRun(const AsideRun&) = delete;
  AsideRun& operator=(const AsideRun&) = delete;
  ~AsideRun() {
    if (rows.valid()) rows.wait();
  }
  bool Done() const { return rows.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

  const std::vector<std::filesystem::path> scripts;
  std::future<AsideRows> rows;
};

// Scripts set aside that run at their place, each group on a copy of the database as it stands when the first of them
// comes, beside the scripts that follow.
using AsideRuns = std::vector<std::unique_ptr<AsideRun>>;

// The last stage: the provisions of each month, calculated in threads of their own on a copy of the database while
// this connection writes them, and the scripts set aside to the end, each group on a copy of its own. The rows of
// every group, those that ran at their place too, are copied in as soon as it is done, between the provisions'
// statements.
class LastStage {
 public:
  LastStage(Connection& connection, const std::vector<std::filesystem::path>& scripts, AsideRuns runs,
            PendingRows& pending, StepTimer& timer)
      : connection_(connection), pending_(pending), timer_(timer), runs_(std::move(runs)) {
    std::map<int, std::vector<std::filesystem::path>> groups;
    for (const auto& script : scripts) groups[AsideScript(script)->group].push_back(script);
    snapshot_ = std::make_shared<const Snapshot>(connection);
    unstored_ = UnstoredRows::Of(pending);
    timer.Lap("copy of the database for the last stage");
    for (auto& [group, its_scripts] : groups)
      runs_.push_back(std::make_unique<AsideRun>(its_scripts, snapshot_, timer));
    // Started last: nothing else stops them while no one writes their rows.
    for (std::set<int>& companies : ProvisionParts()) {
      auto& part = provisions_.emplace_back(std::make_unique<ProvisionPart>());
      part->done = std::async(std::launch::async, [this, &part = *part, companies = std::move(companies)] {
        CalculateProvisions(part.queue, companies);
      });
    }
  }
  LastStage(const LastStage&) = delete;
  LastStage& operator=(const LastStage&) = delete;
  // A failure leaves the threads to end first: all the parts are stopped before any is waited for.
  ~LastStage() {
    for (auto& part : provisions_) part->queue.Cancel();
    for (auto& part : provisions_) {
      if (part->done.valid()) part->done.wait();
    }
    runs_.clear();
  }

  void Finish() {
    constexpr std::chrono::milliseconds kPatience(5);
    std::pair<std::string, VariantArray> statement;
    // Each part's statements as they come: their tables are keyed without row ids, so the rows are those of a
    // calculation of all the companies in one.
    std::size_t ended = 0;
    const auto take = [&](ProvisionPart& part, std::chrono::milliseconds patience) {
      const StatementQueue::Popped popped = part.queue.Pop(statement, patience);
      if (popped == StatementQueue::Popped::kEnded) {
        part.ended = true;
        ++ended;
      } else if (popped == StatementQueue::Popped::kStatement) {
        try {
          ExecutarSQLDireto(statement.first, statement.second);
        } catch (const EDatabaseError& error) {
          throw EDatabaseError(std::string(kProvisionsStep) + ": " + pending_.Explain(error.what()));
        }
      }
      return popped == StatementQueue::Popped::kStatement;
    };
    while (ended < provisions_.size()) {
      CopyRowsOfDoneGroups();
      bool wrote = false;
      for (auto& part : provisions_) {
        if (!part->ended) wrote = take(*part, std::chrono::milliseconds(0)) || wrote;
      }
      if (wrote) continue;
      for (auto& part : provisions_) {
        if (part->ended) continue;
        take(*part, kPatience);
        break;
      }
    }
    for (auto& part : provisions_) part->done.get();
    timer_.Lap("calculated provisions, with the rows of the scripts set aside that were done");
    while (!runs_.empty()) {
      runs_.front()->rows.wait();
      CopyRowsOfDoneGroups();
    }
    timer_.Lap("rows of the scripts set aside");
  }

 private:
  // The provisions of a part of the companies, in a thread of its own, which hands its statements to the build's
  // connection. Whatever ends it, its thread is stopped and waited for, also where a later part failed to start.
  struct ProvisionPart {
    ProvisionPart() = default;
    ProvisionPart(const ProvisionPart&) = delete;
    ProvisionPart& operator=(const ProvisionPart&) = delete;
    ~ProvisionPart() {
      queue.Cancel();
      if (done.valid()) done.wait();
    }
    StatementQueue queue;
    std::future<void> done;
    bool ended = false;
  };
  static constexpr std::size_t kProvisionThreads = 2;

  // The companies of each thread of the provisions, of about as many contracts each: the largest first, each to the
  // part that has the fewest.
  static std::vector<std::set<int>> ProvisionParts() {
    std::vector<std::set<int>> parts(kProvisionThreads);
    std::vector<long long> contracts(kProvisionThreads, 0);
    TDataSet companies =
        ExecutarSQL("select CodigoEmpresa, count(*) as Contratos from FuncContrato group by 1 order by 2 desc, 1");
    for (auto& company : companies.Rows()) {
      const auto fewest = std::ranges::min_element(contracts) - contracts.begin();
      parts[fewest].insert(company["CodigoEmpresa"].AsInteger());
      contracts[fewest] += company["Contratos"].AsInteger();
    }
    std::erase_if(parts, [](const std::set<int>& part) { return part.empty(); });
    return parts;
  }

  // The provisions of each month, once its payments are all stored, of `companies`. Their copy holds none of the rows
  // of the scripts set aside, which a read of them would miss: it fails, as would any failure, naming the step.
  void CalculateProvisions(StatementQueue& queue, const std::set<int>& companies) const {
    UnstoredRows unstored = unstored_;
    try {
      const std::unique_ptr<Database> reader = snapshot_->Reader(/*earlier_scripts=*/false);
      sqlite3_set_authorizer(reader->Handle(), &UnstoredRows::Authorize, &unstored);
      const Database::ThisThreadUses use(*reader);
      payroll::CalculateDemoProvisions(
          [&queue](const std::string& sql, const VariantArray& values) { queue.Push(sql, values); }, companies);
      queue.End(nullptr);
    } catch (const EDatabaseError& error) {
      queue.End(std::make_exception_ptr(
          EDatabaseError(std::string(kProvisionsStep) + ": " + unstored.Explain(error.what()))));
    } catch (const Exception& error) {
      queue.End(std::make_exception_ptr(Exception(std::string(kProvisionsStep) + ": " + error.what())));
    } catch (...) {
      queue.End(std::current_exception());
    }
  }

  // The rows of each group that is done, groups filling tables of their own.
  void CopyRowsOfDoneGroups() {
    for (auto run = runs_.begin(); run != runs_.end();) {
      if (!(*run)->Done()) {
        ++run;
        continue;
      }
      AsideRows rows = (*run)->rows.get();
      for (const AsideRows::Step& step : rows.steps) timer_.Note(step.script + ", set aside", step.seconds, step.rows);
      const std::string schema = AttachRows(std::move(rows));
      for (const auto& script : (*run)->scripts) {
        for (const std::string& table : PendingTablesOf(*AsideScript(script))) pending_.In(table);
      }
      for (const auto& script : (*run)->scripts) {
        for (const std::string& table : AsideScript(script)->StandIns()) {
          connection_.ExecuteScript("insert into main.\"" + table + "\" select * from " + schema + ".\"" + table +
                                    "\"");
        }
        for (const ScriptAside::Updated& updated : AsideScript(script)->updated)
          connection_.ExecuteScript(CopyUpdated(updated, schema));
      }
      run = runs_.erase(run);
    }
  }

  // A group's temporary tables, attached to the build's connection under a name of their own, from which a table's
  // rows go in as a whole, as stored there, in the order written.
  std::string AttachRows(AsideRows rows) {
    return AttachImage(connection_, std::move(rows), kAsideRows + std::to_string(++attached_));
  }

  Connection& connection_;
  PendingRows& pending_;
  StepTimer& timer_;
  std::shared_ptr<const Snapshot> snapshot_;
  UnstoredRows unstored_;  // of every script set aside, whose rows the copy lacks
  std::vector<std::unique_ptr<ProvisionPart>> provisions_;
  AsideRuns runs_;
  int attached_ = 0;
};

// A calculated step ahead of its place, in a thread of its own, on a copy of the database that the thread writes and
// frees. The rows that the step adds to each of its tables also go, by a trigger, to a temporary table of the copy,
// named for it, whose image it leaves with what the step read. The copy lacks the rows of the scripts set aside that
// `pending` awaits when it is made, which neither the step nor its script may read there.
class AheadRun {
 public:
  AheadRun(const StepAhead& step, const std::filesystem::path& script, Connection& connection,
           const PendingRows& pending, const StepTimer& timer)
      : step_(step), script_(script), timer_(timer), unstored_(UnstoredRows::Of(pending)) {
    sqlite3_int64 size = 0;
    Image image(sqlite3_serialize(connection.Handle(), "main", &size, 0), &sqlite3_free);
    if (!image) throw EDatabaseError("Não foi possível copiar o banco de dados.");
    // The image is the thread's once it has started.
    done_ = std::async(std::launch::async, [this, image = image.get(), size] { Run(image, size); });
    image.release();
  }
  AheadRun(const AheadRun&) = delete;
  AheadRun& operator=(const AheadRun&) = delete;
  ~AheadRun() {
    if (done_.valid()) done_.wait();
  }

  const StepAhead& Step() const { return step_; }

  // At its place, once its script has run on the build's connection: checks that `changes`, those of the scripts
  // between, leave what it read as it was, and adds its rows.
  void Finish(Connection& connection, const std::vector<PendingRows::Change>& changes, StepTimer& timer) {
    done_.get();
    timer.Note(CalculatedStepName(step_.after_script) + ", ahead", seconds_, rows_added_);
    if (const auto change = ChangeOfWhatWasRead(changes, read_, step_.unread)) {
      throw EDatabaseError(
          change->script + " altera a tabela " + change->table + ", que " + CalculatedStepName(step_.after_script) +
          " lê: esse passo corre adiante do seu lugar, sobre uma cópia do banco de dados de depois de " + step_.from +
          ".");
    }
    const std::string schema =
        AttachImage(connection, std::move(rows_), std::string(kAsideRows) + "ahead_" + std::to_string(++attached_));
    for (const std::string& table : step_.tables) {
      connection.ExecuteScript("insert into main.\"" + table + "\" select * from " + schema + ".\"" + AddedTo(table) +
                               "\"");
    }
    timer.Lap("rows of " + CalculatedStepName(step_.after_script));
  }

 private:
  using Image = std::unique_ptr<unsigned char, decltype(&sqlite3_free)>;
  static std::string AddedTo(const std::string& table) { return "Added" + table; }

  // Reads are noted, but those of triggers, which only refuse a row or keep the rows that the step adds; the step
  // writes only its tables. Its script, before it, writes what it will.
  static int Authorize(void* context, int action, const char* table, const char* column, const char* database,
                       const char* trigger) {
    auto& self = *static_cast<AheadRun*>(context);
    if (table == nullptr) return SQLITE_OK;
    if (self.unstored_.Refuses(action, table, column, database)) return SQLITE_DENY;
    if (action == SQLITE_READ) {
      // A read of no column, as a count of its rows, comes with no schema: none of the copy's temporary tables bears
      // the name of a table of the database.
      if (trigger != nullptr || (database != nullptr && std::strcmp(database, "main") != 0)) return SQLITE_OK;
      self.read_.emplace(table, column == nullptr ? "" : column);
      return SQLITE_OK;
    }
    if (database == nullptr || std::strcmp(database, "main") != 0) return SQLITE_OK;
    if (action != SQLITE_INSERT && action != SQLITE_UPDATE && action != SQLITE_DELETE) return SQLITE_OK;
    const bool its_own = std::ranges::any_of(
        self.step_.tables, [&](const std::string& name) { return sqlite3_stricmp(name.c_str(), table) == 0; });
    return !self.calculating_ || its_own ? SQLITE_OK : SQLITE_DENY;
  }

  void Run(unsigned char* image, sqlite3_int64 size) {
    Image owned(image, &sqlite3_free);
    const auto start = std::chrono::steady_clock::now();
    auto copy = std::make_unique<Database>(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, /*unlisted=*/true);
    sqlite3* handle = copy->Handle();
    // Freed with the copy, or at once where it cannot be read.
    const int result = sqlite3_deserialize(handle, "main", owned.release(), size, size,
                                           SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
    if (result != SQLITE_OK)
      throw EDatabaseError("Não foi possível ler a cópia do banco de dados: " + ErrorCodeInWords(result));
    timer_.TraceSlowStatements(handle);
    const Database::ThisThreadUses use(*copy);
    std::string triggers;
    for (const std::string& table : step_.tables) {
      std::string columns;
      TDataSet names = ExecutarSQL("select name from pragma_table_info(:0, 'main')", {table});
      for (auto& row : names.Rows())
        columns += std::string(columns.empty() ? "" : ", ") + "new.\"" + row["name"].AsString() + "\"";
      const std::string added = AddedTo(table);
      copy->ExecuteScript("create temp table \"" + added + "\" as select * from main.\"" + table + "\" where 0");
      triggers += "create temp trigger \"" + added + "Insert\" after insert on main.\"" + table +
                  "\" begin insert into \"" + added + "\" values (" + columns + "); end;";
      for (const char* change : {"update", "delete"}) {
        triggers += std::string("create temp trigger \"") + added + change + "\" before " + change + " on main.\"" +
                    table + "\" begin select raise(abort, 'Um passo calculado adiante do seu lugar só acrescenta " +
                    "linhas à tabela " + table + ".'); end;";
      }
    }
    copy->ExecuteScript(triggers);
    sqlite3_set_authorizer(handle, &Authorize, this);
    try {
      copy->ExecuteScript("begin");
      copy->ExecuteScript(ReadFile(script_));
      copy->ExecuteScript("commit");
      calculating_ = true;
      for (const CalculatedStep& step : kCalculatedSteps) {
        if (std::strcmp(step.after_script, step_.after_script) == 0) step.calculate();
      }
    } catch (const EDatabaseError& error) {
      throw EDatabaseError(CalculatedStepName(step_.after_script) + ", adiante: " + unstored_.Explain(error.what()));
    }
    sqlite3_set_authorizer(handle, nullptr, nullptr);
    std::string drop;
    for (const std::string& table : step_.tables) {
      for (const char* change : {"Insert", "update", "delete"})
        drop += "drop trigger temp.\"" + AddedTo(table) + change + "\";";
      TDataSet count = ExecutarSQL("select count(*) as N from temp.\"" + AddedTo(table) + "\"");
      rows_added_ += count["N"].AsInteger();
    }
    copy->ExecuteScript(drop);
    rows_.image.reset(sqlite3_serialize(handle, "temp", &rows_.size, 0));
    if (!rows_.image) throw EDatabaseError("Não foi possível copiar as tabelas temporárias.");
    seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  const StepAhead& step_;
  const std::filesystem::path script_;
  const StepTimer& timer_;
  UnstoredRows unstored_;
  bool calculating_ = false;
  ColumnsRead read_;
  AsideRows rows_;
  sqlite3_int64 rows_added_ = 0;
  double seconds_ = 0;
  int attached_ = 0;
  std::future<void> done_;
};

}  // namespace

std::optional<PendingRows::Change> ChangeOfWhatWasRead(const std::vector<PendingRows::Change>& changes,
                                                       const ColumnsRead& read,
                                                       const std::vector<std::pair<std::string, std::string>>& unread) {
  for (const PendingRows::Change& change : changes) {
    const auto first = read.lower_bound({change.table, ""});
    if (first == read.end() || first->first != change.table) continue;
    if (!change.column.empty() && !read.contains({change.table, change.column})) continue;
    if (change.column.empty() && std::ranges::find(unread, std::pair(change.script, change.table)) != unread.end())
      continue;
    return change;
  }
  return std::nullopt;
}

PendingRows::PendingRows(sqlite3* handle) : handle_(handle) { sqlite3_set_authorizer(handle_, &Authorize, this); }

PendingRows::~PendingRows() { sqlite3_set_authorizer(handle_, nullptr, nullptr); }

void PendingRows::Await(const std::string& script, const std::vector<std::string>& tables) {
  for (const std::string& table : tables) pending_.emplace_back(table, script);
}

void PendingRows::In(const std::string& table) {
  std::erase_if(pending_, [&](const auto& entry) { return entry.first == table; });
}

std::string PendingRows::Explain(const std::string& failure) {
  if (refused_.empty()) return failure;
  return std::exchange(refused_, {});
}

std::vector<std::string> PendingRows::Scripts() const {
  std::vector<std::string> scripts;
  for (const auto& [table, script] : pending_) {
    if (std::ranges::find(scripts, script) == scripts.end()) scripts.push_back(script);
  }
  return scripts;
}

void PendingRows::NoteChangesAs(const std::string& script) { noting_ = script; }

// Called as each statement is prepared, for each table and column that it names: a few for each statement. A table
// that it names but reads no column of, as a count of its rows does, comes with an empty column and, unless the
// statement names its schema, no schema: such a read is of the main table, as the build's connection has no
// temporary table of that name.
int PendingRows::Authorize(void* guard, int action, const char* table, const char* column, const char* database,
                           const char* /*trigger*/) {
  auto& self = *static_cast<PendingRows*>(guard);
  const bool change = action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE;
  if (change && !self.noting_.empty() && table != nullptr && database != nullptr && std::strcmp(database, "main") == 0)
    self.noted_.push_back({self.noting_, table, action == SQLITE_UPDATE && column != nullptr ? column : ""});
  if (self.pending_.empty() || table == nullptr || (database != nullptr && std::strcmp(database, "main") != 0))
    return SQLITE_OK;
  if (action != SQLITE_READ && !change) return SQLITE_OK;
  for (const auto& [name, script] : self.pending_) {
    if (sqlite3_stricmp(name.c_str(), table) != 0) continue;
    self.refused_ = "a tabela " + name + " ainda não tem as linhas de " + script +
                    ", que corre à parte e as grava no fim: nenhum script ou passo depois dele a lê nem a altera";
    return SQLITE_DENY;
  }
  return SQLITE_OK;
}

std::string RefusalOnItsCopy(sqlite3* handle, const std::string& script, const std::string& sql) {
  const ScriptAside* aside = AsideScript(script);
  if (aside == nullptr) throw EDatabaseError(script + " não é um script à parte.");
  CopyRules rules = CopyRules::For(*aside);
  sqlite3_set_authorizer(handle, &CopyRules::Authorize, &rules);
  const int result = sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_set_authorizer(handle, nullptr, nullptr);
  if (result == SQLITE_OK) return "";
  return rules.Explain(sqlite3_errmsg(handle));
}

std::string RefusalOnACopy(sqlite3* handle, const PendingRows& pending, const std::string& sql) {
  UnstoredRows unstored = UnstoredRows::Of(pending);
  sqlite3_set_authorizer(handle, &UnstoredRows::Authorize, &unstored);
  const int result = sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_set_authorizer(handle, nullptr, nullptr);
  if (result == SQLITE_OK) return "";
  return unstored.Explain(sqlite3_errmsg(handle));
}

void AllowTemporaryWritesOnly(sqlite3* handle) { sqlite3_set_authorizer(handle, &TemporaryWritesOnly, nullptr); }

void FillDemo(Connection& connection, int employees, DemoGuards guards, DemoSteps steps, const DemoProgress& progress) {
  connection.ExecuteScript("begin; create temp table DemoSize (Employees integer); insert into DemoSize values (" +
                           std::to_string(employees) + ")");
  StepTimer timer(connection);
  std::optional<TriggersSetAside> set_aside;
  if (guards == DemoGuards::kAtTheEnd) set_aside.emplace(connection);
  std::vector<std::filesystem::path> aside;
  AsideRuns at_their_place;
  PendingRows pending(connection.Handle());
  std::unique_ptr<AheadRun> ahead;
  const std::vector<std::filesystem::path> scripts = SqlScriptsIn(DatabaseFolder() / "demo");
  // The scripts, and what follows them: the last stage and the FGTS withdrawals.
  const long steps_in_all = static_cast<long>(scripts.size()) + 1;
  long steps_done = 0;
  const auto show_progress = [&] {
    if (progress) progress(steps_done, steps_in_all);
  };
  for (const auto& script : scripts) {
    show_progress();
    ++steps_done;
    const std::string name = script.filename().string();
    const bool ahead_at_its_place = ahead && name == ahead->Step().after_script;
    const StepAhead* still_ahead = ahead && !ahead_at_its_place ? &ahead->Step() : nullptr;
    pending.NoteChangesAs(still_ahead != nullptr ? name : "");
    const ScriptAside* its_place = steps == DemoSteps::kBesideEachOther ? AsideScript(script) : nullptr;
    if (its_place != nullptr) {
      if (ahead) {
        for (const std::string& table : PendingTablesOf(*its_place)) pending.Note({name, table, ""});
      }
      RequireEmpty(script);
      pending.Await(script.filename().string(), PendingTablesOf(*its_place));
      if (its_place->group != kAtItsPlace) {
        aside.push_back(script);
        continue;
      }
      at_their_place.push_back(
          std::make_unique<AsideRun>(std::vector{script}, std::make_shared<const Snapshot>(connection), timer));
      timer.Lap("copy of the database for " + script.filename().string());
      continue;
    }
    try {
      connection.ExecuteScript(ReadFile(script));
      timer.Lap(name);
      const StepAhead* done_ahead = ahead_at_its_place ? &ahead->Step() : nullptr;
      if (done_ahead != nullptr) ahead->Finish(connection, pending.TakeNoted(), timer);
      RunCalculatedSteps(script, done_ahead, still_ahead, timer);
      if (done_ahead != nullptr) ahead.reset();
      if (steps == DemoSteps::kInOrder && script.filename() == kProvisionsAfter) {
        try {
          payroll::CalculateDemoProvisions();
        } catch (const EDatabaseError& error) {
          throw EDatabaseError(std::string(kProvisionsStep) + ": " + error.what());
        }
        timer.Lap("provisions");
      }
      const StepAhead* next = steps == DemoSteps::kBesideEachOther ? StepAheadFrom(script) : nullptr;
      if (next != nullptr && !ahead) {
        ahead = std::make_unique<AheadRun>(*next, DatabaseFolder() / "demo" / next->after_script, connection, pending,
                                           timer);
        timer.Lap("copy of the database for " + CalculatedStepName(next->after_script));
      }
    } catch (const EDatabaseError& error) {
      throw EDatabaseError(name + ": " + pending.Explain(error.what()));
    }
  }
  if (ahead) throw EDatabaseError(std::string("Falta o script ") + ahead->Step().after_script + ".");
  show_progress();
  if (steps == DemoSteps::kBesideEachOther)
    LastStage(connection, aside, std::move(at_their_place), pending, timer).Finish();
  // Last, when every deposit and guide of the year is stored.
  payroll::StoreDemoFgtsWithdrawals();
  timer.Lap("FGTS withdrawals");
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

void CreateDatabaseFile(const std::filesystem::path& file, int employees, const DemoProgress& progress) {
  if (std::filesystem::exists(std::filesystem::symlink_status(file)) || !WriteDatabase(file, employees, progress)) {
    throw Exception("O arquivo " + file.string() + " já existe.");
  }
}

namespace {

std::filesystem::path KeptDemoFile(const std::filesystem::path& folder, int employees) {
  const std::filesystem::path file = folder / (ScriptsFingerprint() + ".db");
  if (!std::filesystem::exists(file)) {
    std::filesystem::create_directories(file.parent_path());
    RemoveOutdatedDemos(file);
    WriteDatabase(file, employees);
  }
  return file;
}

}  // namespace

std::filesystem::path DefaultDemoFile() { return KeptDemoFile(BuildFolder() / "demo", kDefaultDemoEmployees); }

std::filesystem::path LargeDemoFile() { return KeptDemoFile(BuildFolder() / "demo" / "large", kLargeDemoEmployees); }

}  // namespace standalone

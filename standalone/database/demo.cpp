#include "standalone/database/demo.h"

#include <dlfcn.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/baselib/sql.h"
#include "host/rtl/errors.h"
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
    // An unfinished file is thrown away, so it needs no journal on disk.
    connection.ExecuteScript("pragma journal_mode = memory; pragma synchronous = off");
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
    // The provisions of each month, once its payments are all stored.
    {"99-thirteenth-salary.sql", payroll::CalculateDemoProvisions},
};

// With DEMO_TIMES set, each script and calculated step prints what it took to standard error.
class StepTimer {
 public:
  explicit StepTimer(Connection& connection)
      : enabled_(std::getenv("DEMO_TIMES") != nullptr),
        database_(connection.Handle()),
        start_(Clock::now()),
        changes_(sqlite3_total_changes64(database_)) {
    if (enabled_) sqlite3_trace_v2(database_, SQLITE_TRACE_PROFILE, &PrintSlowStatement, nullptr);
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

}  // namespace

void FillDemo(Connection& connection, int employees, DemoGuards guards) {
  connection.ExecuteScript("begin; create temp table DemoSize (Employees integer); insert into DemoSize values (" +
                           std::to_string(employees) + ")");
  StepTimer timer(connection);
  std::optional<TriggersSetAside> set_aside;
  if (guards == DemoGuards::kAtTheEnd) set_aside.emplace(connection);
  for (const auto& script : SqlScriptsIn(DatabaseFolder() / "demo")) {
    try {
      connection.ExecuteScript(ReadFile(script));
      timer.Lap(script.filename().string());
      RunCalculatedSteps(script, timer);
    } catch (const EDatabaseError& error) {
      throw EDatabaseError(script.filename().string() + ": " + error.what());
    }
  }
  if (set_aside) {
    set_aside->Restore();
    timer.Lap("triggers");
  }
  connection.ExecuteScript("commit");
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

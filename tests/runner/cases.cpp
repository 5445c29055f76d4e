/*
 * Makes a list of named tests from a report's cases.toml, one for each entry under `case`. Reading
 * the file and the names happens at once; the printing waits until a test is called. A test then
 * copies the fixture database, applies what the whole file sets and after it what the case sets,
 * prints, and compares the outcome. Differences are collected as faults, while a badly written
 * file raises an exception.
 */
#include <algorithm>
#include <memory>

#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "standalone/values/iso_date.h"
#include "tests/runner/expectations.h"

namespace tests {
namespace {

using standalone::Connection;
using standalone::PrintJob;

// A few days after the fixture's payroll of March 2024.
constexpr char kDefaultToday[] = "2024-04-05";

// A value that the case sets replaces the file's, and is typed in the case's turn.
void AddValues(const toml::node& node, PrintJob& job) {
  for (const auto& value : PairsOf(node)) {
    // Names are compared without regard to case. If the file sets A and B and the case sets a, the
    // job holds B and then a.
    std::erase_if(job.values, [&](const auto& earlier) { return SameText(earlier.first, value.first); });
    job.values.push_back(value);
  }
}

// What both the file and a case may give.
void ApplySetUp(const toml::table& table, Connection& connection, PrintJob& job) {
  if (const toml::node* sql = table.get("sql")) connection.ExecuteScript(TextOf(*sql));
  if (const toml::node* values = table.get("set")) AddValues(*values, job);
  if (const toml::node* today = table.get("today")) {
    job.today = standalone::ParseIsoDate(TextOf(*today));
    // The date is parsed straight into the job, so an unreadable one leaves it empty and is
    // refused at its own line.
    if (!job.today) RaiseAt(*today, "expected a date as \"yyyy-mm-dd\"");
  }
  if (const toml::node* environment = table.get("env")) {
    for (const auto& [name, value] : PairsOf(*environment)) job.environment[name] = value;
  }
}

// Sets `has_refused` when the engine declines the section of `refuse`.
void ApplyInjections(const toml::table& test_case, PrintJob& job, bool& has_refused) {
  if (const toml::node* forced = test_case.get("force")) job.forced_values = PairsOf(*forced);
  if (const toml::node* separators = test_case.get("separators")) job.separators = TextsOf(*separators);
  if (const toml::node* screen_only = test_case.get("screen_only")) job.screen_only = BooleanOf(*screen_only);
  if (const toml::node* steps = test_case.get("steps")) {
    // Steps are numbered from 1 in the file and from 0 in the job, so the key "1" sets the first
    // entry.
    for (const auto& [number, sql] : PairsOf(*steps)) job.step_sql[StrToInt(number) - 1] = sql;
  }
  if (const toml::node* cancel_at = test_case.get("cancel_at")) {
    // The count sits behind a shared pointer so that copies of the callback use the same one. With
    // `cancel_at` 3, the first two calls answer false and the third, like those after it, true.
    job.on_progress = [left = std::make_shared<int>(IntegerOf(*cancel_at))](long, long) { return --*left <= 0; };
  }
  if (const toml::node* refuse = test_case.get("refuse")) {
    const int refused = IntegerOf(Required(TableOf(*refuse), "section"));
    const auto left = std::make_shared<int>(IntegerOf(Required(TableOf(*refuse), "times")));
    // `has_refused` is held by reference, so the caller's variable must live until the print is
    // over.
    job.refuse_section = [refused, left, &has_refused](int section) {
      // Other sections leave the count alone, as the first test already decides. With `times` 2
      // the count goes to 1 and 0, which refuses twice, and then below 0, which lets the section
      // print.
      if (section != refused || --*left < 0) return false;
      return has_refused = true;
    };
  }
}

void RunCase(const std::string& report, const toml::table& file, const toml::table& test_case,
             const Databases& databases, Faults& faults) {
  // A new key for a case has to be added to this list or to the expectations, or the case is
  // refused.
  std::vector<std::string_view> keys = ExpectationKeys();
  keys.insert(keys.end(), {"name", "sql", "set", "today", "env", "force", "separators", "screen_only", "steps",
                           "cancel_at", "refuse"});
  RefuseOtherKeys(test_case, keys);

  // The case works on its own copy in memory, so its script cannot change what other cases find.
  Connection connection = Connection::InMemoryCopyOf(databases.fixture);
  PrintJob job{.today = standalone::ParseIsoDate(kDefaultToday)};
  ApplySetUp(file, connection, job);
  // The case comes after the file: its script can build on the file's rows, and its date and
  // values win.
  ApplySetUp(test_case, connection, job);
  bool has_refused = false;
  ApplyInjections(test_case, job, has_refused);
  CheckExpectations(test_case, RecordPrint(connection, report, job), faults);
  // A section that never came up would leave the case passing without having tested the refusal.
  if (job.refuse_section && !has_refused) faults.emplace_back("the section of `refuse` was never asked for");
}

std::shared_ptr<const toml::table> ReadCases(const std::filesystem::path& path) {
  try {
    return std::make_shared<toml::table>(toml::parse_file(path.string()));
  } catch (const toml::parse_error& error) {
    // A syntax error gets the same form of message as a wrong value.
    throw Exception("cases.toml:" + std::to_string(error.source().begin.line) + ": " + error.what());
  }
}

}  // namespace

std::vector<Test> CaseTests(const standalone::ReportEntry& report, const Databases& databases) {
  const auto file = ReadCases(report.folder / "cases.toml");
  RefuseOtherKeys(*file, {"case", "sql", "set", "today", "env"});

  std::vector<Test> tests;
  for (const toml::node& node : ArrayOf(Required(*file, "case"))) {
    const toml::table& test_case = TableOf(node);
    // The test keeps `file` by value because `test_case` is a reference into that tree. `report`
    // and `databases` are held by reference and must outlive the returned tests.
    tests.push_back({report.name + ": " + TextOf(Required(test_case, "name")),
                     [&report, file, &test_case, &databases](Faults& faults) {
                       RunCase(report.name, *file, test_case, databases, faults);
                     }});
  }
  // An empty list would otherwise count as success with nothing tested.
  if (tests.empty()) RaiseAt(*file, "there is no case");
  return tests;
}

}  // namespace tests

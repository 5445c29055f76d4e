#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <regex>

#include "host/rtl/text.h"
#include "tests/runner/test.h"

namespace tests {
namespace {

using standalone::Connection;
using standalone::ParameterInfo;
using standalone::PrintJob;
using standalone::ReportEntry;

constexpr const char* kBadValues[] = {"", "-1", "2147483647", "99999999999999999999", "abc", "1') or (1=1 --\"%s"};

// Texts that tell of a mistake in a report rather than in what the user typed.
constexpr const char* kInternalErrors[] = {
    "Erro na instrução SQL", "Aspas sem fechamento", "Filtro inválido", "conjunto de dados",
    "' não encontrad",       "\" não encontrado",    "não registrado",  ".toml"};

// A few days after the demo's latest payroll.
PrintJob DemoJob() { return {.today = EncodeDate(2026, 12, 5)}; }

// An error is clear when the project raised it on purpose, and it is neither the database's nor a definition's.
// A failed conversion is not: it does not say which parameter to correct.
bool IsClear(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const EDatabaseError&) {
    return false;
  } catch (const EConvertError&) {
    return false;
  } catch (const Exception& raised) {
    return !IsBlank(raised.what());
  } catch (const std::exception&) {
    return false;
  }
}

void CheckPrintOrClearError(const RecordedPrint& print, Faults& faults) {
  const std::string said = print.error + "; messages:" + ListMessages(print);
  const bool internal = std::ranges::any_of(kInternalErrors, [&](const char* text) { return Pos(text, said) > 0; });
  if (internal || (print.result.error && !IsClear(print.result.error))) faults.push_back("error: " + said);
  CheckSideEffects(print, faults);
}

std::vector<std::string> ExportedSymbols(const std::filesystem::path& library) {
  const std::string command = "nm -D --defined-only -j '" + Replace(library.string(), "'", "'\\''") + "'";
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::vector<std::string> symbols;
  for (char line[BUFSIZ]; pipe && std::fgets(line, sizeof line, pipe.get());) symbols.push_back(Trim(line));
  return symbols;
}

void CheckExports(const ReportEntry& report, const Connection&, Faults& faults) {
  const std::string exports = Join(ExportedSymbols(standalone::PluginFile(report)), " ");
  if (exports != "ClassDll Imprimir") faults.push_back("it exports: " + exports);
  const std::string version = standalone::ReportVersion(report);
  if (!std::regex_match(version, std::regex(R"(\[versao: \d+(\.\d+){3}\])")))
    faults.push_back("its version is " + version);
}

void CheckDemoPrint(const ReportEntry& report, const Connection& demo, Faults& faults) {
  const RecordedPrint print = RecordPrint(demo, report.name, DemoJob());
  if (print.result.error) return faults.push_back("error: " + print.error);
  if (print.result.reported_error) faults.push_back("error messages:" + ListMessages(print));
  if (print.result.body_sections == 0) faults.emplace_back("nothing was printed");
  if (!print.overwide_lines.empty()) faults.push_back("wider than the page:\n" + print.overwide_lines.front());
  for (const std::string& line : SplitLines(print.text)) {
    if (Pos("30/12/1899", line) > 0 || Pos("-0,00 ", line + " ") > 0) return faults.push_back("it prints:\n" + line);
  }
  CheckSideEffects(print, faults);
}

// Every report prints the one large demo file, and a simulation holds it while it writes and undoes its rows: a slow
// build (the sanitizers') may take longer than a user's print would wait, so these prints wait up to ten minutes.
constexpr int kLargeDemoWaitMilliseconds = 10 * 60 * 1000;

// A large company's totals, with the defaults: each within its column and the page.
void CheckLargeDemoWidths(const ReportEntry& report, const std::filesystem::path& large_demo, Faults& faults) {
  const Connection demo = Connection::Open(large_demo, false, 0, kLargeDemoWaitMilliseconds);
  const RecordedPrint print = RecordPrint(demo, report.name, DemoJob());
  if (print.result.error) return faults.push_back("error: " + print.error);
  if (!print.overwide_lines.empty()) faults.push_back("wider than the page:\n" + print.overwide_lines.front());
  if (!print.pushed_lines.empty()) faults.push_back("a figure wider than its column:\n" + print.pushed_lines.front());
}

void CheckEmptyDatabase(const ReportEntry& report, const Connection& empty, Faults& faults) {
  CheckPrintOrClearError(RecordPrint(empty, report.name, DemoJob()), faults);
}

void CheckCancelling(const ReportEntry& report, const Connection& demo, Faults& faults) {
  PrintJob job = DemoJob();
  job.on_progress = [](long, long) { return true; };
  const RecordedPrint print = RecordPrint(demo, report.name, job);
  if (print.result.error) faults.push_back("error: " + print.error);
  CheckSideEffects(print, faults);
}

// The texts of the first column of a query on the database.
std::vector<std::string> Texts(const Connection& database, const char* sql) {
  std::vector<std::string> texts;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(database.Handle(), sql, -1, &statement, nullptr) != SQLITE_OK) return texts;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    if (const unsigned char* text = sqlite3_column_text(statement, 0))
      texts.emplace_back(reinterpret_cast<const char*>(text));
  }
  sqlite3_finalize(statement);
  return texts;
}

// Whether a value or a column that the section shows holds one of the texts.
bool Shows(const standalone::SectionRecord& section, const std::vector<std::string>& texts) {
  const auto holds = [&](const auto& entry) {
    return std::ranges::any_of(texts, [&](const std::string& text) { return Pos(text, entry.second) > 0; });
  };
  return std::ranges::any_of(section.values, holds) || std::ranges::any_of(section.row, holds);
}

// The value of the choice of pQuebra that groups by company alone, if the report has one.
std::optional<std::string> CompanyBreak(const ReportEntry& report) {
  for (const ParameterInfo& parameter : standalone::DescribeReport(report).parameters) {
    if (!SameText(parameter.name, "pQuebra")) continue;
    for (const auto& choice : parameter.choices) {
      if (choice.label == "Empresa") return choice.value;
    }
  }
  return std::nullopt;
}

// A listing grouped by company names the company before it lists the first of its employees, in the page header or
// in a heading of its own.
void CheckFirstCompanyHeading(const ReportEntry& report, const std::string& by_company, const Connection& demo,
                              Faults& faults) {
  const std::vector<std::string> companies =
      Texts(demo, "select NomeEmpresa from Empresa where trim(NomeEmpresa) <> ''");
  const std::vector<std::string> employees =
      Texts(demo,
            "select NomeFunc from FuncPessoa where length(NomeFunc) > 5 union select NomeSocial from FuncPessoa "
            "where length(NomeSocial) > 5");
  PrintJob job = DemoJob();
  job.values = {{"pQuebra", by_company}};
  const RecordedPrint print = RecordPrint(demo, report.name, job);
  for (const standalone::SectionRecord& section : print.sections) {
    if (Shows(section, companies)) return;
    if (Shows(section, employees)) {
      return faults.push_back("grouped by company, it lists an employee before it names a company, in section " +
                              std::to_string(section.section) + " of page " + std::to_string(section.page));
    }
  }
}

std::vector<std::string> ValuesToTry(const ParameterInfo& parameter) {
  std::vector<std::string> values(std::begin(kBadValues), std::end(kBadValues));
  for (const auto& choice : parameter.choices) values.push_back(choice.value);
  if (parameter.type == "boolean") values.insert(values.end(), {"0", "1"});
  std::erase_if(values, [&](const std::string& value) { return !value.empty() && value == parameter.default_value; });
  return values;
}

void CheckParameter(const ReportEntry& report, const ParameterInfo& parameter, const Connection& demo, Faults& faults) {
  const auto check = [&](const PrintJob& job, const std::string& setting) {
    Faults found;
    CheckPrintOrClearError(RecordPrint(demo, report.name, job), found);
    for (const std::string& fault : found) faults.push_back(setting + ": " + fault);
  };
  for (const std::string& value : ValuesToTry(parameter)) {
    PrintJob job = DemoJob();
    job.values = {{parameter.name, value}};
    check(job, "set to \"" + value + "\"");
  }
  if (parameter.separator) {
    PrintJob job = DemoJob();
    job.separators = {parameter.name};
    check(job, "as a separator");
  }
}

}  // namespace

std::vector<Test> SweepTests(const ReportEntry& report, const Databases& databases) {
  std::vector<Test> tests;
  const auto add = [&](const std::string& name, const Connection& database, auto check) {
    tests.push_back({report.name + " (sweep): " + name, [&report, &database, check](Faults& faults) {
                       check(report, Connection::InMemoryCopyOf(database), faults);
                     }});
  };
  add("exports and version", databases.empty, CheckExports);
  add("the demo payroll", databases.demo, CheckDemoPrint);
  add("an empty database", databases.empty, CheckEmptyDatabase);
  add("cancelling at once", databases.demo, CheckCancelling);
  tests.push_back({report.name + " (sweep): the totals of 10,000 employees", [&report, &databases](Faults& faults) {
                     CheckLargeDemoWidths(report, databases.large_demo, faults);
                   }});
  if (const std::optional<std::string> by_company = CompanyBreak(report)) {
    add("the first company's heading", databases.demo,
        [value = *by_company](const ReportEntry& entry, const Connection& demo, Faults& faults) {
          CheckFirstCompanyHeading(entry, value, demo, faults);
        });
  }
  for (const ParameterInfo& parameter : standalone::DescribeReport(report).parameters) {
    add(parameter.name, databases.demo, [parameter](const ReportEntry& entry, const Connection& demo, Faults& faults) {
      CheckParameter(entry, parameter, demo, faults);
    });
  }
  return tests;
}

}  // namespace tests

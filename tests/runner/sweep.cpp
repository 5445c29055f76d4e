#include <algorithm>
#include <cstdio>
#include <memory>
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
  for (const ParameterInfo& parameter : standalone::DescribeReport(report).parameters) {
    add(parameter.name, databases.demo, [parameter](const ReportEntry& entry, const Connection& demo, Faults& faults) {
      CheckParameter(entry, parameter, demo, faults);
    });
  }
  return tests;
}

}  // namespace tests

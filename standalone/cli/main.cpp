/*
 * Parses the command line, runs the chosen subcommand and turns the outcome into the exit status.
 * Run binds the options to local variables, which the parser fills before the matching command
 * reads them. Errors travel as exceptions to main, which writes them to standard error and answers
 * 2 for wrong usage and 1 for other failures.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "host/rtl/text.h"
#include "standalone/cli/commands.h"
#include "standalone/cli/terminal.h"
#include "standalone/database/demo.h"
#include "standalone/engine/catalog.h"

namespace standalone {
namespace {

constexpr int kMostDemoEmployees = 1'000'000;

void AddPrintOptions(CLI::App& command, PrintOptions& options) {
  command.add_option("report", options.report, "The report, as `list` names it")->required();
  // An empty name is refused here because PrintCommand takes an empty database as the wish for the
  // demo.
  command.add_option("--db", options.database, "The payroll database; a demo when left out")
      ->type_name("FILE")
      ->check([](const std::string& file) { return file.empty() ? "the file name is empty" : ""; });
  // Each --set takes exactly one value; otherwise the list would also swallow the words after it,
  // such as the report's name in "print --set A=1 report".
  command.add_option("--set", options.values, "A parameter, as `describe` lists them")
      ->type_name("NAME=VALUE")
      ->allow_extra_args(false);
  command.add_option("--today", options.today, "The date of the print")->type_name("YYYY-MM-DD");
  command.add_option("--format", options.format, "text, unless the output file ends in .pdf")
      ->check(CLI::IsMember({"text", "pdf", "trace"}));
  command.add_option("-o", options.output, "Where to write; standard output when left out")->type_name("FILE");
}

int Run(int argc, char** argv) {
  CLI::App app("Prints Brazilian payroll reports.", "payroll-reports");
  // Zero subcommands pass the parser so that the end of Run can answer with the help text.
  app.require_subcommand(0, 1);

  const CLI::App* list = app.add_subcommand("list", "Name, version and title of each report");

  std::string described;
  CLI::App* describe = app.add_subcommand("describe", "The parameters of a report");
  describe->add_option("report", described, "The report, as `list` names it")->required();

  PrintOptions print_options;
  CLI::App* print = app.add_subcommand("print", "Print a report");
  AddPrintOptions(*print, print_options);

  std::string new_database;
  // Stays 0 without --demo; the range check starts at 1, so the option itself cannot give 0.
  int demo_employees = 0;
  CLI::App* create_db = app.add_subcommand("create-db", "Make an empty database, or a fictional payroll");
  create_db->add_option("file", new_database, "The file to make; it must not exist")->required();
  create_db->add_option("--demo", demo_employees, "Fill it with this many employees")
      ->check(CLI::Range(1, kMostDemoEmployees));

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // A request for help also arrives as an exception. Success derives from ParseError, so it has
    // to be caught first or help would end as a usage error.
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    // Raised anew so that main answers 2 instead of the parser library's own exit codes.
    throw UsageError(std::string(error.what()) + " (see --help)");
  }

  // A subcommand converts to true once it has been parsed.
  if (*list) return ListCommand();
  if (*describe) return DescribeCommand(described);
  if (*print) return PrintCommand(print_options);
  if (*create_db) {
    ProgressLine progress(false, "Criando o banco de dados");
    CreateDatabaseFile(new_database, demo_employees,
                       [&progress](long done, long total) { progress.Show(done, total); });
    return kSuccess;
  }
  std::cerr << app.help();
  return kBadUsage;
}

}  // namespace
}  // namespace standalone

int main(int argc, char** argv) {
  // Has to come before any input or output on the standard streams.
  std::ios::sync_with_stdio(false);
  standalone::CleanUpOnSignals();
  try {
    const int status = standalone::Run(argc, argv);
    // Buffered output may fail only when flushed, as on a full disk. Without this check, a
    // truncated listing would still end with status 0.
    if (status == standalone::kSuccess && !std::cout.flush()) throw Exception("Não foi possível gravar a saída.");
    return status;
  } catch (const standalone::UsageError& error) {
    // Joins a message of several lines into one: "a" and "b" on separate lines become "a b".
    std::cerr << standalone::ShownOnStandardError(Join(SplitLines(error.what()), " ")) << '\n';
    return standalone::kBadUsage;
  } catch (const std::exception& error) {
    std::cerr << standalone::ShownOnStandardError(error.what()) << '\n';
    return standalone::kFailure;
  }
}

// usage: report-tests [--verbose] JOBS rptName...   Runs the cases and the sweep of those reports; ./check calls it.
// With --verbose it names each test that passes, too.
#include <algorithm>
#include <iostream>
#include <iterator>
#include <string_view>

#include "standalone/database/demo.h"
#include "tests/runner/test.h"
#include "tests/support/databases.h"

namespace tests {
namespace {

// A report that cannot be found, or whose tests cannot be built, becomes one failing test, so the
// other reports still run.
std::vector<Test> TestsOf(const std::string& name, const Databases& databases) {
  try {
    const standalone::ReportEntry& report = standalone::FindReport(name);
    std::vector<Test> tests = CaseTests(report, databases);
    std::ranges::move(SweepTests(report, databases), std::back_inserter(tests));
    return tests;
  } catch (const std::exception& error) {
    // The text is copied into the test because `error` is gone by the time the test runs.
    return {{name, [text = std::string(error.what())](Faults& faults) { faults.push_back(text); }}};
  }
}

int Run(int jobs, const std::vector<std::string>& reports, bool verbose) {
  // The sweep's tests keep references to these databases, so they must live until RunTests
  // returns.
  const Databases databases{EmptyDatabase(), FixtureDatabase(), DemoDatabase(), standalone::LargeDemoFile()};
  std::vector<Test> tests;
  for (const std::string& name : reports) std::ranges::move(TestsOf(name, databases), std::back_inserter(tests));
  const int failed = RunTests(tests, jobs, verbose);
  std::cout << "reports: " << tests.size() - failed << " ok, " << failed << " not ok\n";
  return failed == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tests

int main(int argc, char** argv) {
  const bool verbose = argc > 1 && std::string_view(argv[1]) == "--verbose";
  // Shifting past the flag leaves JOBS at argv[1] and the reports from argv[2], with or without
  // it.
  if (verbose) --argc, ++argv;
  if (argc < 3) {
    std::cerr << "usage: report-tests [--verbose] JOBS rptName...\n";
    return 2;
  }
  try {
    // At least one job is needed: with none, RunTests would wait for a child before it had started
    // any.
    return tests::Run(std::max(1, std::stoi(argv[1])), {argv + 2, argv + argc}, verbose);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}

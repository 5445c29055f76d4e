// One test of a report, and the pool that runs each in a process of its own.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/recorded_print.h"

namespace tests {

// What a test found wrong, a line or a few each.
using Faults = std::vector<std::string>;

struct Test {
  std::string name;
  std::function<void(Faults&)> run;
};

// The databases that tests start from. A test runs in a forked process, so what it does to them is its own affair.
struct Databases {
  standalone::Connection empty;
  standalone::Connection fixture;
  standalone::Connection demo;
  // The demo of 10,000 employees, which a test opens itself: a copy of it would take too long.
  std::filesystem::path large_demo;
};

// Runs the tests, `jobs` at a time, and prints each one that finds a fault, crashes or hangs, and with `verbose` each
// one that passes. Answers how many failed.
int RunTests(const std::vector<Test>& tests, int jobs, bool verbose = false);

// The tests of the report's cases.toml.
std::vector<Test> CaseTests(const standalone::ReportEntry& report, const Databases& databases);

// The tests of what every plug-in promises.
std::vector<Test> SweepTests(const standalone::ReportEntry& report, const Databases& databases);

// No print may change the database, or write a field that its definition does not know.
void CheckSideEffects(const RecordedPrint& print, Faults& faults);

// The print's messages, for a fault's text.
std::string ListMessages(const RecordedPrint& print);

}  // namespace tests

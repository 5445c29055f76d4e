/*
 * Runs each test in a forked process, so that a crash or a hang in one cannot stop the others.
 * RunTests keeps up to `jobs` children going, RunInChild prints the faults of its own test, and
 * AwaitOne collects the exit status, the only thing that comes back to the parent.
 */
#include "tests/runner/test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>

#include "host/rtl/text.h"

namespace tests {
namespace {

constexpr unsigned kSecondsUntilHung = 300;
// Distinct from the status with which a sanitizer ends a process.
constexpr int kFoundFaults = 3;

void ShowFailure(const Test& test, const Faults& faults) {
  std::string text = "FAILED " + test.name + "\n";
  for (const std::string& fault : faults) text += "    " + Replace(fault, "\n", "\n      ") + "\n";
  std::cout << text << std::flush;
}

// Must not return, or the child would go on with the loop in RunTests and fork the remaining tests
// itself.
[[noreturn]] void RunInChild(const Test& test) {
  alarm(kSecondsUntilHung);
  Faults faults;
  try {
    test.run(faults);
  } catch (const std::exception& error) {
    faults.emplace_back(error.what());
  }
  if (!faults.empty()) ShowFailure(test, faults);
  std::exit(faults.empty() ? EXIT_SUCCESS : kFoundFaults);
}

// Waits for one of the running tests to end, and answers whether it passed.
bool AwaitOne(std::map<pid_t, const Test*>& running, bool verbose) {
  int status = 0;
  // The map holds pointers into the caller's tests, so the reference outlives the extracted entry.
  const Test& test = *running.extract(wait(&status)).mapped();
  if (WIFSIGNALED(status)) {
    // SIGALRM comes from the alarm set in RunInChild.
    ShowFailure(test, {WTERMSIG(status) == SIGALRM ? "it hangs" : strsignal(WTERMSIG(status))});
  } else if (WEXITSTATUS(status) != EXIT_SUCCESS && WEXITSTATUS(status) != kFoundFaults) {
    ShowFailure(test, {"it ended with status " + std::to_string(WEXITSTATUS(status))});
  }
  // Flushed because a fork copies unwritten output, which the child would print again.
  if (status == 0 && verbose) std::cout << "ok " << test.name << "\n" << std::flush;
  return status == 0;
}

}  // namespace

int RunTests(const std::vector<Test>& tests, int jobs, bool verbose) {
  int failed = 0;
  std::map<pid_t, const Test*> running;
  for (const Test& test : tests) {
    if (std::ssize(running) >= jobs && !AwaitOne(running, verbose)) ++failed;
    const pid_t child = fork();
    if (child < 0) throw Exception(std::string("fork: ") + std::strerror(errno));
    if (child == 0) RunInChild(test);
    running[child] = &test;
  }
  while (!running.empty()) failed += AwaitOne(running, verbose) ? 0 : 1;
  return failed;
}

void CheckSideEffects(const RecordedPrint& print, Faults& faults) {
  if (print.changed_database) faults.emplace_back("the print changed the database");
  if (!print.result.unshown_fields.empty()) {
    faults.push_back("written, but neither shown nor listed as unshown: " + Join(print.result.unshown_fields, ", "));
  }
}

std::string ListMessages(const RecordedPrint& print) {
  std::string list;
  for (const auto& message : print.result.messages) list += "\n[" + std::to_string(message.kind) + "] " + message.text;
  // Starts with a blank or a line break, so callers append it right after a colon.
  return list.empty() ? " none" : list;
}

}  // namespace tests

#include "standalone/cli/terminal.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <iostream>
#include <string>
#include <utility>

#include "standalone/files.h"

namespace standalone {
namespace {

constexpr std::chrono::milliseconds kUpdateInterval{300};
constexpr char kEraseLine[] = "\r\033[K";

// Written by the signal handlers and read by every thread of the print, those that read ahead included: atomics that
// need no lock may be both.
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);
std::atomic<int> interrupted = 0;  // the signal that asked the print to stop
std::atomic<bool> pipe_closed = false;

void EndBySignal(int number) {
  PendingFile::RemoveUnfinished();
  std::signal(number, SIG_DFL);
  std::raise(number);
}

void OnInterrupt(int number) {
  const int before = errno;  // of the call that the signal came in
  if (interrupted) EndBySignal(number);
  interrupted = number;
  errno = before;
}

// A signal that the caller chose to ignore, as nohup does, stays ignored.
void Handle(int number, void (*handler)(int)) {
  if (std::signal(number, handler) == SIG_IGN) std::signal(number, SIG_IGN);
}

}  // namespace

void CleanUpOnSignals() {
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) Handle(number, EndBySignal);
  std::signal(SIGXFSZ, SIG_IGN);  // A file that outgrows its limit is then a failed write.
}

void CatchInterrupts() {
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) Handle(number, OnInterrupt);
  Handle(SIGPIPE, [](int) { pipe_closed = true; });
}

bool Interrupted() { return interrupted != 0; }

void EndIfTerminated() {
  if (interrupted && interrupted != SIGINT) EndBySignal(interrupted);
}

void EndIfPipeClosed() {
  if (pipe_closed) EndBySignal(SIGPIPE);
}

ProgressLine::ProgressLine(bool pages_go_to_standard_output, std::string doing)
    : enabled_(isatty(STDERR_FILENO) && !(pages_go_to_standard_output && isatty(STDOUT_FILENO))),
      doing_(std::move(doing)),
      next_update_(std::chrono::steady_clock::now() + kUpdateInterval) {}

ProgressLine::~ProgressLine() {
  if (shown_) std::cerr << kEraseLine;
}

void ProgressLine::Show(long done, long total) {
  if (!enabled_ || total <= 0 || std::chrono::steady_clock::now() < next_update_) return;
  next_update_ = std::chrono::steady_clock::now() + kUpdateInterval;
  shown_ = true;
  std::cerr << kEraseLine << doing_ << ": " << std::clamp(done, 0L, total) * 100 / total << "% (Ctrl-C cancela)";
}

}  // namespace standalone

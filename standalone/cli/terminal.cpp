#include "standalone/cli/terminal.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <string>

namespace standalone {
namespace {

constexpr std::chrono::milliseconds kUpdateInterval{300};
constexpr char kEraseLine[] = "\r\033[K";

volatile std::sig_atomic_t interrupted = 0;
std::string file_to_remove;

void OnSignal(int number) {
  if (number == SIGINT && !interrupted) {
    interrupted = 1;
    return;
  }
  unlink(file_to_remove.c_str());
  std::signal(number, SIG_DFL);
  std::raise(number);
}

}  // namespace

void CatchInterrupts(const std::filesystem::path& unfinished_file) {
  file_to_remove = unfinished_file.string();
  for (const int number : {SIGINT, SIGTERM}) std::signal(number, OnSignal);
}

bool Interrupted() { return interrupted != 0; }

ProgressLine::ProgressLine(bool pages_go_to_standard_output)
    : enabled_(isatty(STDERR_FILENO) && !(pages_go_to_standard_output && isatty(STDOUT_FILENO))),
      next_update_(std::chrono::steady_clock::now() + kUpdateInterval) {}

ProgressLine::~ProgressLine() {
  if (shown_) std::cerr << kEraseLine;
}

void ProgressLine::Show(long done, long total) {
  if (!enabled_ || total <= 0 || std::chrono::steady_clock::now() < next_update_) return;
  next_update_ = std::chrono::steady_clock::now() + kUpdateInterval;
  shown_ = true;
  std::cerr << kEraseLine << "Imprimindo: " << std::clamp(done, 0L, total) * 100 / total << "% (Ctrl-C cancela)";
}

}  // namespace standalone

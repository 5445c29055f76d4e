// What the user sees and can do while a print runs: a progress line, and Ctrl-C.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace standalone {

// A signal that ends the program first removes the file being written.
void CleanUpOnSignals();

// From now on the first Ctrl-C, SIGTERM or SIGHUP only asks the print to stop, and a closed pipe is a failed write, so
// that the print can roll back what it has simulated. A second signal ends the program at once.
void CatchInterrupts();
bool Interrupted();
// Ends the program by the signal that stopped the print, unless that was Ctrl-C, as its sender expects.
void EndIfTerminated();
// Ends the program silently, as any command does whose reader has gone.
void EndIfPipeClosed();

// A message as standard error shows it, on its own lines: the host's line breaks become the terminal's, and the
// control characters that a stored row or a typed value may hold (ESC, CR, BS, DEL, C1 controls) and bytes that are
// no UTF-8 are written out as \x1b, \x0d, ..., so that none can move the cursor, change the title or ring the bell.
std::string ShownOnStandardError(std::string_view message);

// A percentage on standard error, when that is a terminal and the work takes a while, after what is being done
// ("Imprimindo"). It is erased at the end.
class ProgressLine {
 public:
  // Pages that go to the terminal show their own progress, and a progress line would run into them.
  explicit ProgressLine(bool pages_go_to_standard_output, std::string doing = "Imprimindo");
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;
  ~ProgressLine();

  void Show(long done, long total);

 private:
  bool enabled_;
  std::string doing_;
  bool shown_ = false;
  std::chrono::steady_clock::time_point next_update_;
};

}  // namespace standalone

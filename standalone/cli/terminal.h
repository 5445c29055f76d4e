// What the user sees and can do while a print runs: a progress line, and Ctrl-C.
#pragma once

#include <chrono>
#include <filesystem>

namespace standalone {

// The first Ctrl-C only asks the print to stop. A second one, or a request to terminate, ends the program at once and
// removes `unfinished_file`, which may be empty.
void CatchInterrupts(const std::filesystem::path& unfinished_file);
bool Interrupted();

// A percentage on standard error, when that is a terminal and the print takes a while. It is erased at the end.
class ProgressLine {
 public:
  // Pages that go to the terminal show their own progress, and a progress line would run into them.
  explicit ProgressLine(bool pages_go_to_standard_output);
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;
  ~ProgressLine();

  void Show(long done, long total);

 private:
  bool enabled_;
  bool shown_ = false;
  std::chrono::steady_clock::time_point next_update_;
};

}  // namespace standalone

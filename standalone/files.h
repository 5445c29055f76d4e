// Reading and writing whole files. Failures raise, naming the file.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace standalone {

std::string ReadFile(const std::filesystem::path& file);

// The *.sql files of a folder, in name order.
std::vector<std::filesystem::path> SqlScriptsIn(const std::filesystem::path& folder);

// The reason for a failed system call, in a few words: `errno` as the user should read it.
std::string SystemErrorText(int number);

// A file that takes its target's name only once it is complete, so that a failure, or a kill at any moment, leaves the
// target as it was and nothing beside it. It is written without a name in the target's folder, and linked there at the
// end. Where the file system cannot make a file without a name, or where a program must open it by name, it is written
// under a hidden name beside the target instead: that one is removed on failure and by the signals that end the
// program, and one that a kill left behind is removed the next time that the same target is written.
class PendingFile {
 public:
  enum class Access { kStream, kByName };

  // Refuses, as a shell's `>` would, a target that exists and may not be written.
  explicit PendingFile(std::filesystem::path target, Access access = Access::kStream);
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile();

  // Where to write, for Access::kStream. Check it before completing.
  std::ostream& Stream() { return stream_; }
  // The file's hidden name, for Access::kByName.
  const std::filesystem::path& Path() const { return hidden_; }

  // Gives the file the target's name. A file of the user's that it replaces passes its mode on, and its group where
  // the user may keep it; one of another user's does not: the new file is the user's, with a new file's mode.
  void ReplaceTarget();
  // Answers false, and changes nothing, when the target exists.
  bool CreateTarget();

  // Removes the hidden file being written, of which there is one at a time. For the handler of a signal that ends the
  // program.
  static void RemoveUnfinished();

 private:
  void OpenHidden();
  void PrepareToLink();
  void LinkHidden();

  std::filesystem::path target_;
  std::filesystem::path folder_;
  std::filesystem::path hidden_;  // empty while the file has no name
  std::optional<struct stat> replaced_;
  int descriptor_ = -1;
  std::unique_ptr<std::streambuf> buffer_;
  std::ostream stream_{nullptr};
};

}  // namespace standalone

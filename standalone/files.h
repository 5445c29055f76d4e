// Reading and writing whole files. Failures raise, naming the file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace standalone {

std::string ReadFile(const std::filesystem::path& file);

// The *.sql files of a folder, in name order.
std::vector<std::filesystem::path> SqlScriptsIn(const std::filesystem::path& folder);

// A file that is written under another name and takes its own only when it is complete. It is removed otherwise.
class PendingFile {
 public:
  explicit PendingFile(std::filesystem::path target);
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile();

  // Where to write: an empty file beside the target.
  const std::filesystem::path& Path() const { return temporary_; }

  void ReplaceTarget();
  // Answers false, and changes nothing, when the target exists.
  bool CreateTarget();

  // Removes the file being written, of which there is one at a time. For the handler of a signal that ends the program.
  static void RemoveUnfinished();

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
};

}  // namespace standalone

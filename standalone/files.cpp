#include "standalone/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "host/rtl/errors.h"

namespace standalone {
namespace {

// Read by a signal handler.
std::atomic<const char*> unfinished_file = nullptr;

[[noreturn]] void RaiseWriteError(const std::filesystem::path& file) {
  throw Exception("Não foi possível gravar o arquivo " + file.string() + ": " + std::strerror(errno) + ".");
}

}  // namespace

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw Exception("Não foi possível ler o arquivo " + file.string() + ".");
  return {std::istreambuf_iterator<char>(stream), {}};
}

std::vector<std::filesystem::path> SqlScriptsIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".sql") scripts.push_back(entry.path());
  }
  std::ranges::sort(scripts);
  return scripts;
}

PendingFile::PendingFile(std::filesystem::path target)
    : target_(std::move(target)), temporary_(target_.string() + "." + std::to_string(getpid()) + ".tmp") {
  constexpr mode_t kReadWrite = 0666;
  const int descriptor = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL, kReadWrite);
  if (descriptor < 0) RaiseWriteError(target_);
  unfinished_file = temporary_.c_str();
  // Payslips that only their owner could read must not become readable by being printed again.
  if (struct stat earlier; stat(target_.c_str(), &earlier) == 0)
    fchmod(descriptor, (earlier.st_mode & kReadWrite) | S_IWUSR);
  close(descriptor);
}

PendingFile::~PendingFile() {
  unlink(temporary_.c_str());
  unfinished_file = nullptr;
}

void PendingFile::RemoveUnfinished() {
  if (const char* file = unfinished_file) unlink(file);
}

void PendingFile::ReplaceTarget() {
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) RaiseWriteError(target_);
}

bool PendingFile::CreateTarget() {
  if (renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Some file systems cannot rename without replacing, but can link.
  if (errno == EINVAL && link(temporary_.c_str(), target_.c_str()) == 0) return true;
  if (errno != EEXIST) RaiseWriteError(target_);
  return false;
}

}  // namespace standalone

#include "standalone/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ext/stdio_filebuf.h>
#include <fstream>
#include <iterator>
#include <random>

#include "host/rtl/errors.h"

namespace standalone {
namespace {

namespace fs = std::filesystem;

constexpr char kHiddenSuffix[] = ".partial";
constexpr mode_t kReadWrite = 0666;
constexpr std::size_t kStreamBuffer = 1 << 16;
constexpr int kNameAttempts = 100;

// Read by a signal handler.
std::atomic<const char*> unfinished_file = nullptr;

[[noreturn]] void RaiseWriteError(const fs::path& file) {
  throw Exception("Não foi possível gravar o arquivo " + file.string() + ": " + SystemErrorText(errno) + ".");
}

// A file system or kernel that cannot make a file without a name says so in one of these ways.
bool CannotMakeUnnamed(int number) {
  return number == EOPNOTSUPP || number == EISDIR || number == EINVAL || number == ENOTSUP;
}

// An unnamed file is given a name through its descriptor's entry in /proc.
bool CanLinkDescriptors() { return access("/proc/self/fd", X_OK) == 0; }

std::string DescriptorPath(int descriptor) { return "/proc/self/fd/" + std::to_string(descriptor); }

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return kReadWrite & ~mask;
}

std::string HiddenPrefix(const fs::path& target) { return "." + target.filename().string() + "."; }

std::string RandomLetters() {
  static std::mt19937_64 generator{std::random_device{}()};
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string letters(6, ' ');
  for (char& letter : letters) letter = kLetters[generator() % (sizeof kLetters - 1)];
  return letters;
}

// A hidden file of the target whose writer is gone no longer holds its lock.
void RemoveAbandoned(const fs::path& folder, const fs::path& target) {
  const std::string prefix = HiddenPrefix(target);
  std::error_code unreadable;
  for (const auto& entry : fs::directory_iterator(folder, unreadable)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(kHiddenSuffix)) continue;
    const int descriptor = open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) continue;
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) unlink(entry.path().c_str());
    close(descriptor);
  }
}

}  // namespace

std::string SystemErrorText(int number) {
  switch (number) {
    case EACCES:
    case EPERM: return "permissão negada";
    case ENOENT: return "a pasta não existe";
    case ENOTDIR: return "uma parte do caminho não é uma pasta";
    case EISDIR: return "é uma pasta";
    case ENOSPC: return "não há espaço no disco";
    case EDQUOT: return "a cota de disco se esgotou";
    case EROFS: return "o disco só permite leitura";
    case EFBIG: return "o arquivo passou do tamanho permitido";
    case ENAMETOOLONG: return "o nome é longo demais";
    case ETXTBSY: return "o arquivo está em uso";
    case EIO: return "erro de leitura ou gravação no disco";
    default: return "erro " + std::to_string(number) + " do sistema";
  }
}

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

PendingFile::PendingFile(fs::path target, Access access)
    : target_(std::move(target)), folder_(target_.parent_path().empty() ? "." : target_.parent_path()) {
  if (struct stat existing; stat(target_.c_str(), &existing) == 0) {
    // Opening it for writing, without truncating, asks what a shell's `>` would.
    const int probe = open(target_.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (probe < 0) RaiseWriteError(target_);
    close(probe);
    replaced_ = existing;
  }
  RemoveAbandoned(folder_, target_);
  if (access == Access::kStream && CanLinkDescriptors()) {
    descriptor_ = open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kReadWrite);
    if (descriptor_ < 0 && !CannotMakeUnnamed(errno)) RaiseWriteError(target_);
  }
  if (descriptor_ < 0) OpenHidden();
  // Held until the file is closed: a later writer of the target leaves a locked hidden file alone.
  flock(descriptor_, LOCK_EX);
  if (access == Access::kStream) {
    const int duplicate = dup(descriptor_);
    if (duplicate < 0) RaiseWriteError(target_);
    buffer_ =
        std::make_unique<__gnu_cxx::stdio_filebuf<char>>(duplicate, std::ios::out | std::ios::binary, kStreamBuffer);
    stream_.rdbuf(buffer_.get());
  }
}

PendingFile::~PendingFile() {
  if (!hidden_.empty()) unlink(hidden_.c_str());
  unfinished_file = nullptr;
  stream_.rdbuf(nullptr);
  buffer_.reset();
  close(descriptor_);
}

void PendingFile::RemoveUnfinished() {
  if (const char* file = unfinished_file) unlink(file);
}

void PendingFile::OpenHidden() {
  std::string name = (folder_ / (HiddenPrefix(target_) + "XXXXXX" + kHiddenSuffix)).string();
  descriptor_ = mkostemps(name.data(), static_cast<int>(std::strlen(kHiddenSuffix)), O_CLOEXEC);
  if (descriptor_ < 0) RaiseWriteError(target_);
  hidden_ = name;
  unfinished_file = hidden_.c_str();
}

// The file must be whole on disk before it takes a name that a reader may open.
void PendingFile::PrepareToLink() {
  if (buffer_ && !stream_) throw Exception("Não foi possível gravar o arquivo " + target_.string() + ".");
  if (buffer_ && !stream_.flush()) RaiseWriteError(target_);
  // Only the user's own file passes its mode and group on. One that another user made, as one planted in a shared
  // folder may be, is replaced by the user's, with a new file's mode: it keeps neither that user nor what they let in.
  const bool own = replaced_ && replaced_->st_uid == geteuid();
  mode_t mode = own ? replaced_->st_mode & 07777 : NewFileMode();
  if (own && fchown(descriptor_, -1, replaced_->st_gid) != 0) {
    mode &= ~S_IRWXG;  // Those whom the group let in are not the user's own group.
  }
  if (fchmod(descriptor_, mode) != 0 || fsync(descriptor_) != 0) RaiseWriteError(target_);
}

// An unnamed file can only take a free name; it takes a hidden one before it replaces the target.
void PendingFile::LinkHidden() {
  for (int attempt = 0; hidden_.empty(); ++attempt) {
    const fs::path name = folder_ / (HiddenPrefix(target_) + RandomLetters() + kHiddenSuffix);
    if (linkat(AT_FDCWD, DescriptorPath(descriptor_).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      hidden_ = name;
      unfinished_file = hidden_.c_str();
    } else if (errno != EEXIST || attempt == kNameAttempts) {
      RaiseWriteError(target_);
    }
  }
}

void PendingFile::ReplaceTarget() {
  PrepareToLink();
  if (hidden_.empty()) {
    if (linkat(AT_FDCWD, DescriptorPath(descriptor_).c_str(), AT_FDCWD, target_.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      return;
    }
    if (errno != EEXIST) RaiseWriteError(target_);
    LinkHidden();
  }
  if (std::rename(hidden_.c_str(), target_.c_str()) != 0) RaiseWriteError(target_);
  unfinished_file = nullptr;
  hidden_.clear();
}

bool PendingFile::CreateTarget() {
  PrepareToLink();
  if (hidden_.empty()) {
    if (linkat(AT_FDCWD, DescriptorPath(descriptor_).c_str(), AT_FDCWD, target_.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      return true;
    }
  } else if (renameat2(AT_FDCWD, hidden_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) == 0) {
    unfinished_file = nullptr;
    hidden_.clear();
    return true;
  } else if (errno == EINVAL && link(hidden_.c_str(), target_.c_str()) == 0) {
    return true;  // Some file systems cannot rename without replacing, but can link.
  }
  if (errno != EEXIST) RaiseWriteError(target_);
  return false;
}

}  // namespace standalone

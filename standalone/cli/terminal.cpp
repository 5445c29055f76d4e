#include "standalone/cli/terminal.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <iostream>
#include <string>
#include <utility>

#include "host/rtl/text.h"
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

// The length of the UTF-8 sequence that starts `text`, 0 when it is none. Overlong forms and surrogates count as none.
std::size_t Utf8Length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char least = 0x80, most = 0xbf;  // the range of the second byte
  if (lead < 0x80) return 1;
  if (lead >= 0xc2 && lead <= 0xdf) length = 2;
  if (lead >= 0xe0 && lead <= 0xef) length = 3, least = lead == 0xe0 ? 0xa0 : 0x80, most = lead == 0xed ? 0x9f : 0xbf;
  if (lead >= 0xf0 && lead <= 0xf4) length = 4, least = lead == 0xf0 ? 0x90 : 0x80, most = lead == 0xf4 ? 0x8f : 0xbf;
  if (length == 0 || text.size() < length || byte(1) < least || byte(1) > most) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xbf) return 0;
  }
  return length;
}

void AppendEscaped(std::string& shown, std::string_view bytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    shown += {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xf]};
  }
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

std::string ShownOnStandardError(std::string_view message) {
  const std::string text = Replace(message, kLineBreak, "\n");
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = std::string_view(text).substr(i);
    const std::size_t length = Utf8Length(rest);
    const auto byte = static_cast<unsigned char>(rest[0]);
    const bool c1_control = length == 2 && byte == 0xc2 && static_cast<unsigned char>(rest[1]) < 0xa0;
    if (length == 0 || c1_control || byte == 0x7f || (byte < 0x20 && byte != '\n' && byte != '\t')) {
      AppendEscaped(shown, rest.substr(0, std::max<std::size_t>(length, 1)));
    } else {
      shown += rest.substr(0, length);
    }
    i += std::max<std::size_t>(length, 1);
  }
  return shown;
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

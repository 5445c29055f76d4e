#include "standalone/cli/terminal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

namespace {

// The threads that read ahead ask, between steps of their queries, whether Ctrl-C came: they see it as it comes, and
// the call that it came in keeps its error number. A test run started in the background inherits Ctrl-C ignored, which
// the program keeps ignoring, so the test asks for it to be caught; and a reader that never sees it gives up.
TEST(Terminal, AnInterruptIsSeenByTheThreadsThatReadAhead) {
  constexpr std::chrono::seconds kLongestWait{10};
  std::signal(SIGINT, SIG_DFL);
  standalone::CatchInterrupts();
  std::thread reader([deadline = std::chrono::steady_clock::now() + kLongestWait] {
    while (!standalone::Interrupted() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  });
  errno = EAGAIN;
  std::raise(SIGINT);
  EXPECT_EQ(errno, EAGAIN);
  reader.join();
  EXPECT_TRUE(standalone::Interrupted());
}

}  // namespace

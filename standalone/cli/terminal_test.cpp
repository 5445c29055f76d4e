#include "standalone/cli/terminal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <thread>

namespace {

// The threads that read ahead ask, between steps of their queries, whether Ctrl-C came: they see it as it comes, and
// the call that it came in keeps its error number.
TEST(Terminal, AnInterruptIsSeenByTheThreadsThatReadAhead) {
  standalone::CatchInterrupts();
  std::thread reader([] {
    while (!standalone::Interrupted()) std::this_thread::yield();
  });
  errno = EAGAIN;
  std::raise(SIGINT);
  EXPECT_EQ(errno, EAGAIN);
  reader.join();
  EXPECT_TRUE(standalone::Interrupted());
}

}  // namespace

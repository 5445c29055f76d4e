#include "standalone/cli/terminal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

namespace {

// What a stored row or a typed value may hold reaches the terminal as text, and a message keeps its lines and accents.
TEST(Terminal, AMessageShowsControlCharactersEscaped) {
  const std::pair<std::string, std::string> cases[] = {
      {"'1;\x1b]0;x\x07' não é um número", "'1;\\x1b]0;x\\x07' não é um número"},
      {"Linha 1\r\nLinha 2\tfim", "Linha 1\nLinha 2\tfim"},
      {"a\rb\bc\x7f", "a\\x0db\\x08c\\x7f"},
      {"CSI \xc2\x9b[2J, NEL \xc2\x85, nbsp \xc2\xa0", "CSI \\xc2\\x9b[2J, NEL \\xc2\\x85, nbsp \xc2\xa0"},
      {"Latin-1 \xe9, cut \xe2\x82", "Latin-1 \\xe9, cut \\xe2\\x82"},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(standalone::ShownOnStandardError(message), shown) << message;
}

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

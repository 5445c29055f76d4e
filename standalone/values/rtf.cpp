// The plain text of rich-text notes and clauses.

#include <algorithm>
#include <charconv>

#include "host/rtl/text.h"
#include "standalone/values/characters.h"

using namespace standalone;

namespace {

// What the codes 0x80 to 0x9F of the Western code page stand for; its other codes are Unicode's.
constexpr std::u16string_view kCodePagePunctuation = u"€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";

constexpr std::pair<std::string_view, std::string_view> kTextWords[] = {
    {"par", kLineBreak}, {"line", kLineBreak}, {"row", kLineBreak}, {"tab", "\t"},
    {"cell", "\t"},      {"bullet", "•"},      {"endash", "–"},     {"emdash", "—"},
    {"lquote", "‘"},     {"rquote", "’"},      {"ldblquote", "“"},  {"rdblquote", "”"}};

std::string ToUtf8(char16_t code) {
  // A continuation byte carries six bits of the code: 0xE1 becomes C3 A1.
  const auto tail = [code](int shift) { return static_cast<char>(0x80 | ((code >> shift) & 0x3F)); };
  if (code < 0x80) return {static_cast<char>(code)};
  if (code < 0x800) return {static_cast<char>(0xC0 | (code >> 6)), tail(0)};
  if (code >= 0xD800 && code <= 0xDFFF) return "?";  // Half of a pair that stands for a pictograph.
  return {static_cast<char>(0xE0 | (code >> 12)), tail(6), tail(0)};
}

// Walks the document once, consuming rest_ from the front. Braces push and pop the state of a
// group, a backslash starts a control word or symbol, and the rest is text. All output passes
// through Write, which decides whether it is kept.
class RtfReader {
 public:
  explicit RtfReader(std::string_view document) : rest_(document) {}

  std::string Read() {
    while (!rest_.empty()) {
      const std::string_view c = Take(1);
      if (c == "{") {
        // The copy lets an inner group inherit the state, and closing it brings the outer state
        // back.
        groups_.push_back(groups_.back());
      } else if (c == "}") {
        // The bottom group stays, however many braces close, because the other methods call back()
        // unchecked.
        if (groups_.size() > 1) groups_.pop_back();
      } else if (c == "\\") {
        ReadControl();
      } else if (c != "\r" && c != "\n") {
        Write(c);
      }
    }
    return TrimRight(text_);
  }

 private:
  struct Group {
    bool hidden = false;
    int substitutes = 1;  // The characters that follow each \u, for readers without Unicode.
  };

  // Gives less than asked for, or nothing, at the end, so a document cut short needs no checks
  // elsewhere.
  std::string_view Take(size_t count) {
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  void Write(std::string_view character) {
    // Skipping counts calls, so a substitute written as \'e1 counts once, like a plain character.
    if (toSkip_ > 0) {
      --toSkip_;
    } else if (!groups_.back().hidden) {
      text_ += character;
    }
  }

  void ReadControl() {
    const std::string_view word = TakeWhile(rest_, IsAsciiLetter);
    if (word.empty()) return ApplySymbol(Take(1));
    int argument = 0;
    // Without a number from_chars stops where it began, so nothing is taken and the argument stays
    // 0.
    Take(std::from_chars(rest_.data(), rest_.data() + rest_.size(), argument).ptr - rest_.data());
    // One blank belongs to the control word; a second one is text.
    TakeChar(rest_, ' ');
    ApplyWord(word, argument);
  }

  void ApplySymbol(std::string_view symbol) {
    if (symbol == "'") {
      const std::string_view hex = Take(2);
      // Stays in place when the two characters are not hexadecimal.
      unsigned char code = '?';
      std::from_chars(hex.data(), hex.data() + hex.size(), code, 16);
      Write(ToUtf8(code >= 0x80 && code < 0xA0 ? kCodePagePunctuation[code - 0x80] : code));
    } else if (symbol == "*") {
      groups_.back().hidden = true;
    } else if (symbol == "~") {
      Write(" ");
    } else if (symbol == "_") {
      Write("-");
    } else if (symbol == "\\" || symbol == "{" || symbol == "}") {
      Write(symbol);
    }
  }

  void ApplyWord(std::string_view word, int argument) {
    if (InStrArray(word, {"fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "footer"})) {
      groups_.back().hidden = true;
    } else if (word == "uc") {
      groups_.back().substitutes = argument;
    } else if (word == "u") {
      // RTF writes codes above 32767 as negative numbers, and the cast brings them back: -3913
      // becomes 61623.
      Write(ToUtf8(static_cast<char16_t>(argument)));
      // Set after the Write, which would otherwise swallow the character itself.
      toSkip_ = groups_.back().substitutes;
    }
    for (const auto& [name, text] : kTextWords) {
      if (word == name) Write(text);
    }
  }

  std::string_view rest_;
  std::vector<Group> groups_{Group()};
  int toSkip_ = 0;
  std::string text_;
};

}  // namespace

std::string RTFToTXT(std::string_view text) {
  return TrimmedLeft(text).starts_with("{\\rtf") ? RtfReader(TrimmedLeft(text)).Read() : std::string(text);
}

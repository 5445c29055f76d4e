// The words and signs of SQL, which filter conditions share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace standalone {

struct Token {
  enum class Kind { Word, QuotedName, Number, String, Placeholder, Symbol };

  Kind kind;
  std::string_view text;
  bool spaced;  // Whether a blank or a comment precedes it.

  // Whether it is that keyword, in any case, or that sign.
  bool Is(std::string_view word) const;
  bool IsName() const { return kind == Kind::Word || kind == Kind::QuotedName; }
  // The text without its quotes or colon.
  std::string Content() const;
};

// Leaves out comments. The tokens point into `text`. An unclosed quote raises EDatabaseError.
std::vector<Token> Tokenize(std::string_view text);

}  // namespace standalone

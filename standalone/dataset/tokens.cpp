/*
 * Cuts SQL text into tokens from left to right, always working on what remains of the text. Each
 * turn drops either a gap, which is a run of blanks or one comment, or a token whose kind its
 * first characters decide. The helpers measure lengths and copy nothing, so tokens are views into
 * the caller's text, which must outlive them.
 */
#include "standalone/dataset/tokens.h"

#include <algorithm>

#include "host/rtl/errors.h"
#include "host/rtl/text.h"

namespace standalone {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsWordCharacter(char c) {
  // Any byte from 0x80 up belongs to a word, so an accented letter does not split it, even one of
  // several bytes.
  const bool accented = static_cast<unsigned char>(c) >= 0x80;
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$' || accented;
}

template <typename Predicate>
std::size_t SkipWhile(std::string_view text, std::size_t at, Predicate belongs) {
  while (at < text.size() && belongs(text[at])) ++at;
  return at;
}

std::size_t LengthThrough(std::string_view text, std::string_view end) {
  const std::size_t at = text.find(end, 2);
  return at == text.npos ? text.size() : at + end.size();
}

// The length of the blanks or the comment that the text begins with.
std::size_t GapLength(std::string_view text) {
  if (text.starts_with("--")) return LengthThrough(text, "\n");
  if (text.starts_with("/*")) return LengthThrough(text, "*/");
  return SkipWhile(text, 0, [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

std::size_t QuotedLength(std::string_view text) {
  for (std::size_t at = text.find(text[0], 1); at != text.npos; at = text.find(text[0], at + 2)) {
    // A doubled quote is part of the content, and the search resumes after the pair: 'a''b' passes
    // the pair at 2 and ends at 5, a length of 6.
    if (at + 1 == text.size() || text[at + 1] != text[0]) return at + 1;
  }
  throw EDatabaseError("Aspas sem fechamento em: " + LeftStr(text.substr(0, text.find('\n')), 40));
}

std::size_t NumberLength(std::string_view text) {
  const std::size_t at = SkipWhile(text, 0, [](char c) { return IsDigit(c) || c == '.'; });
  if (at + 1 >= text.size() || (text[at] != 'e' && text[at] != 'E')) return at;
  const std::size_t exponent = at + (text[at + 1] == '-' || text[at + 1] == '+' ? 2 : 1);
  const std::size_t end = SkipWhile(text, exponent, IsDigit);
  // Without digits after it, the "e" is no exponent: "1e-3" is one number, but "2em" gives "2" and
  // leaves "em" as a word.
  return end > exponent ? end : at;
}

Token ReadToken(std::string_view text, bool spaced) {
  const auto token = [&](Token::Kind kind, std::size_t length) { return Token{kind, text.substr(0, length), spaced}; };
  const char first = text[0];
  const char second = text.size() > 1 ? text[1] : ' ';
  if (first == '\'') return token(Token::Kind::String, QuotedLength(text));
  if (first == '"') return token(Token::Kind::QuotedName, QuotedLength(text));
  // Numbers are tested before words because a digit is a word character too. A point begins a
  // number only before a digit, so ".5" is one token while "a.b" is three.
  if (IsDigit(first) || (first == '.' && IsDigit(second))) return token(Token::Kind::Number, NumberLength(text));
  if (IsWordCharacter(first)) return token(Token::Kind::Word, SkipWhile(text, 0, IsWordCharacter));
  if (first == ':' && IsWordCharacter(second)) {
    return token(Token::Kind::Placeholder, SkipWhile(text, 1, IsWordCharacter));
  }
  constexpr std::string_view kPairs[] = {"<=", ">=", "<>", "!=", "||"};
  return token(Token::Kind::Symbol, std::ranges::count(kPairs, text.substr(0, 2)) ? 2 : 1);
}

}  // namespace

bool Token::Is(std::string_view word) const { return text.size() == word.size() && SameText(text, word); }

std::string Token::Content() const {
  if (kind == Kind::Placeholder) return std::string(text.substr(1));
  if (kind != Kind::String && kind != Kind::QuotedName) return std::string(text);
  // The outer quotes go and each doubled one becomes single: 'it''s' gives it's.
  return Replace(text.substr(1, text.size() - 2), std::string(2, text[0]), text.substr(0, 1));
}

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  bool spaced = false;
  while (!text.empty()) {
    const std::size_t gap = GapLength(text);
    if (gap == 0) tokens.push_back(ReadToken(text, spaced));
    spaced = gap > 0;
    // A token is at least one character long, so each turn shortens the text and the loop ends.
    // tokens.back() is read only when this turn has added a token.
    text.remove_prefix(spaced ? gap : tokens.back().text.size());
  }
  return tokens;
}

}  // namespace standalone

/*
 * Text functions over UTF-8 in which positions and lengths count characters from 1, not bytes.
 * ByteLength and TakeCharacter turn character counts into byte ranges, and most functions work
 * through them or through Length. Case and accents are handled for ASCII and for the letters
 * U+00C0 to U+00FF only. Since changing the case never changes the number of bytes, offsets found
 * in a folded copy are valid in the original.
 */
#include "host/rtl/text.h"

#include <algorithm>

#include "host/rtl/errors.h"
#include "standalone/values/characters.h"
#include "standalone/values/parse.h"

using namespace standalone;

namespace {

// About a million. It bounds what a wrong width can make StringOfChar allocate.
constexpr int kLongestFill = 1 << 20;

// The accented letters, U+00C0 to U+00FF, are this byte and one more, in which one bit tells the case.
constexpr char kAccentLead = '\xC3';
constexpr char kLowerCaseBit = 0x20;

// The plain letter for each of them; a blank where there is none.
constexpr std::string_view kPlainLetters = "AAAAAA CEEEEIIII NOOOOO OUUUUY  aaaaaa ceeeeiiii nooooo ouuuuy y";

// The accents that some systems store after the plain letter, U+0300 to U+033F, start with this byte.
constexpr char kCombiningLead = '\xCC';

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx.
bool IsContinuation(char c) { return (c & 0xC0) == 0x80; }

// The number of bytes in the first `count` characters.
size_t ByteLength(std::string_view text, int count) {
  // A count below 1 gives 0, and one beyond the end gives the whole size. The inner loop takes at
  // least one byte, so even a stray continuation byte moves the scan on.
  size_t end = 0;
  for (; count > 0 && end < text.size(); --count) {
    do ++end;
    while (end < text.size() && IsContinuation(text[end]));
  }
  return end;
}

std::string_view From(std::string_view text, int position) {
  // The early return also keeps position - 1 from overflowing at INT_MIN.
  return position <= 1 ? text : text.substr(ByteLength(text, position - 1));
}

std::string_view TakeCharacter(std::string_view& text) {
  const std::string_view character = text.substr(0, ByteLength(text, 1));
  text.remove_prefix(character.size());
  return character;
}

// The letter without its accent, or 0 when the character is no accented letter.
char PlainLetter(std::string_view character) {
  if (character.size() != 2 || character[0] != kAccentLead) return 0;
  // The low six bits of the second byte are the place in the table: ç is C3 A7, place 0x27, where
  // "c" stands.
  const char plain = kPlainLetters[character[1] & 0x3F];
  return plain == ' ' ? 0 : plain;
}

// Expects ASCII letters to be converted already and touches only the byte after each lead byte: ç,
// C3 A7, becomes Ç, C3 87.
std::string ChangeAccentedCase(std::string text, bool upper) {
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i - 1] != kAccentLead) continue;
    const int place = text[i] & 0x1F;
    if (place == 0x17 || place == 0x1F) continue;  // × and ÷, ß and ÿ are not pairs.
    text[i] = static_cast<char>(upper ? text[i] & ~kLowerCaseBit : text[i] | kLowerCaseBit);
  }
  return text;
}

// Replaces the stretches of `text` at which `searched`, of the same size, holds `from`.
std::string ReplaceMatches(std::string_view text, std::string_view searched, std::string_view from,
                           std::string_view to) {
  std::string result;
  size_t done = 0;
  // An empty `from` would match at once without moving on, and the loop would not end. The search
  // resumes behind the match in the source, so inserted text is not searched again.
  for (size_t match; !from.empty() && (match = searched.find(from, done)) != searched.npos;
       done = match + from.size()) {
    result.append(text.substr(done, match - done)).append(to);
  }
  return result.append(text.substr(done));
}

// Raising a negative width to 0 first keeps the subtraction from overflowing. The result is
// negative when the text is already wider.
int MissingWidth(std::string_view text, int width) { return std::max(width, 0) - Length(text); }

// Puts each word on the current line while it fits. At width 7, "ação de" fills the line exactly,
// so "férias" moves to the next one and the blanks before it are dropped.
void AppendWrappedLine(std::string& result, std::string_view line, int width) {
  int column = 0;
  while (!line.empty()) {
    std::string_view gap = TakeWhile(line, [](char c) { return c == ' '; });
    const std::string_view word = TakeWhile(line, [](char c) { return c != ' '; });
    // At column 0 there is no break, so a word longer than the width stands whole on its own line
    // and leading blanks are kept.
    if (column > 0 && column + Length(gap) + Length(word) > width) {
      // Only trailing blanks are left, and they should not open an empty line.
      if (word.empty()) return;
      result += kLineBreak;
      column = 0;
      gap = "";
    }
    result.append(gap).append(word);
    column += Length(gap) + Length(word);
  }
}

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// Leaves the line break at the front of `text`; the caller must take it, or the next call gives an
// empty line.
std::string_view TakeLine(std::string_view& text) {
  return TakeWhile(text, [](char c) { return !IsLineBreak(c); });
}

}  // namespace

int Length(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, [](char c) { return !IsContinuation(c); }));
}

std::string Copy(std::string_view text, int start, int count) { return LeftStr(From(text, start), count); }
std::string Copy(std::string_view text, int start) { return std::string(From(text, start)); }
std::string LeftStr(std::string_view text, int count) { return std::string(text.substr(0, ByteLength(text, count))); }
// A count larger than the text makes the start fall below 1, which Copy takes as the beginning.
std::string RightStr(std::string_view text, int count) { return count < 1 ? "" : Copy(text, Length(text) - count + 1); }

int Pos(std::string_view part, std::string_view text) {
  const size_t found = part.empty() ? text.npos : text.find(part);
  // The byte offset becomes a character position: in "ação" the "o" is at byte 5, after three
  // characters, so the answer is 4. 0 means not found.
  return found == text.npos ? 0 : Length(text.substr(0, found)) + 1;
}

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }
std::string TrimLeft(std::string_view text) { return std::string(TrimmedLeft(text)); }
std::string TrimRight(std::string_view text) { return std::string(TrimmedRight(text)); }
bool IsBlank(std::string_view text) { return TrimmedLeft(text).empty(); }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return ReplaceMatches(text, text, from, to);
}

std::string ReplaceText(std::string_view text, std::string_view from, std::string_view to) {
  // Only ASCII case is ignored; an accented letter must match in its own case.
  return ReplaceMatches(text, UpperCase(text), UpperCase(from), to);
}

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = AsciiUpper(c);
  return result;
}

std::string LowerCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = AsciiLower(c);
  return result;
}

std::string AnsiUpperCase(std::string_view text) { return ChangeAccentedCase(UpperCase(text), true); }
std::string AnsiLowerCase(std::string_view text) { return ChangeAccentedCase(LowerCase(text), false); }

std::string Capitalize(std::string_view text) {
  std::string result;
  bool startsWord = true;
  while (!text.empty()) {
    const std::string_view character = TakeCharacter(text);
    result += startsWord ? AnsiUpperCase(character) : AnsiLowerCase(character);
    // Judged on the original character, after it was written, so it applies to the next one.
    startsWord = IsBlankOrControl(character.front());
  }
  return result;
}

std::string LimparAcentuacao(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const std::string_view character = TakeCharacter(text);
    if (const char plain = PlainLetter(character)) {
      result += plain;
    } else if (character.front() != kCombiningLead) {
      result += character;
    }
  }
  return result;
}

std::string NameOrder(std::string_view name) { return UpperCase(LimparAcentuacao(name)); }

int CompareNames(std::string_view a, std::string_view b) {
  const auto sign = [](int order) { return (order > 0) - (order < 0); };
  const auto is_ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
  // Over plain ASCII, which NameOrder leaves but for the case, the names compare as they stand; from the first other
  // character on, as NameOrder gives them.
  std::size_t i = 0;
  for (; i < a.size() && i < b.size() && is_ascii(a[i]) && is_ascii(b[i]); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) {
      // Compared as unsigned, like the bytes in string comparison.
      return static_cast<unsigned char>(AsciiUpper(a[i])) < static_cast<unsigned char>(AsciiUpper(b[i])) ? -1 : 1;
    }
  }
  // What came before is all ASCII, so the cut falls between characters.
  const int order = sign(NameOrder(a.substr(i)).compare(NameOrder(b.substr(i))));
  // Names that differ only in case or accents are ordered by their bytes, so 0 means identical and
  // a sort gives the same order each time.
  return order != 0 ? order : sign(a.compare(b));
}

int CompareText(std::string_view a, std::string_view b) {
  // Unsigned, so that accented letters come after the ASCII ones instead of before them.
  const auto folded = [](char c) { return static_cast<unsigned char>(AsciiUpper(c)); };
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (folded(a[i]) != folded(b[i])) return folded(a[i]) < folded(b[i]) ? -1 : 1;
  }
  return (a.size() > b.size()) - (a.size() < b.size());
}

bool SameText(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareText(a, b) == 0; }

bool InStrArray(std::string_view text, std::initializer_list<std::string_view> items) {
  return std::ranges::any_of(items, [text](std::string_view item) { return SameText(text, item); });
}

bool InStrArray(std::string_view text, const std::vector<std::string>& items) {
  return std::ranges::any_of(items, [text](std::string_view item) { return SameText(text, item); });
}

std::string StringOfChar(char character, int count) {
  // Checked before anything is allocated; a negative count gives an empty text.
  if (count > kLongestFill) throw EConvertError("Largura de texto grande demais: " + std::to_string(count) + ".");
  return std::string(std::max(count, 0), character);
}

std::string PreencherEsquerda(std::string_view text, int width, char fill) {
  // A text wider than `width` comes back whole, not cut.
  return StringOfChar(fill, MissingWidth(text, width)).append(text);
}

std::string PreencherDireita(std::string_view text, int width, char fill) {
  return std::string(text) + StringOfChar(fill, MissingWidth(text, width));
}

std::string InsereEspaco(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    result += TakeCharacter(text);
    if (!text.empty()) result += ' ';
  }
  return result;
}

std::vector<std::string> StrToStrArray(std::string_view text, std::string_view separator) {
  std::vector<std::string> items;
  // Empty text has no items, although "a;" has two, the second one empty.
  if (text.empty()) return items;
  // With an empty separator find would answer 0 forever, so the text is then one item.
  for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    items.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  items.emplace_back(text);
  return items;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    lines.emplace_back(TakeLine(text));
    // Taken in this order, "\r\n" is one break, and either character alone is one too. A break at
    // the end adds no empty line.
    TakeChar(text, '\r');
    TakeChar(text, '\n');
  }
  return lines;
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
  std::string result;
  for (const std::string& item : items) {
    // Compares addresses, not contents, so an empty or repeated item still gets its separator.
    if (&item != &items.front()) result += separator;
    result += item;
  }
  return result;
}

std::string PegarProximoToken(std::string_view text, int& position, std::string_view separator) {
  const std::string_view rest = From(text, position);
  if (rest.empty()) return "";
  const std::string_view token = separator.empty() ? rest : rest.substr(0, rest.find(separator));
  // Moves past the token and its separator, in characters: in "é1.02" position 1 becomes 4, then
  // 7. At the end the position stays, which is how an empty token differs from the end of the
  // text.
  position = std::max(position, 1) + Length(token) + Length(separator);
  return std::string(token);
}

bool BitLigado(std::string_view options, int option) {
  do {
    // Whole items are compared as numbers, so 2 is not found in "12", and an empty item matches no
    // option.
    if (ParseInteger(TakeWhile(options, [](char c) { return c != ';'; })) == option) return true;
  } while (TakeChar(options, ';'));
  return false;
}

std::string WordWrapString(std::string_view text, int width) {
  std::string result;
  while (!text.empty()) {
    AppendWrappedLine(result, TakeLine(text), width);
    // Breaks already in the text are copied as they are, and each starts the column count anew.
    result += TakeWhile(text, IsLineBreak);
  }
  return result;
}

std::string LimparStrToInteger(std::string_view text, std::string_view fallback) {
  std::string digits;
  std::ranges::copy_if(text, std::back_inserter(digits), IsAsciiDigit);
  // The fallback is used only when there is no digit at all; signs and separators are dropped and
  // leading zeros stay.
  return digits.empty() ? std::string(fallback) : digits;
}

std::string ExcluiSimb(std::string_view text, SymbolMode mode) {
  if (mode == SymbolMode::Number) return LimparStrToInteger(text);
  std::string result;
  while (!text.empty()) {
    const std::string_view character = TakeCharacter(text);
    const char first = character.front();
    // PlainLetter keeps the accented letters, whose first byte alone fails the ASCII tests.
    if (IsAsciiLetter(first) || IsAsciiDigit(first) || first == ' ' || PlainLetter(character)) result += character;
  }
  return result;
}

// Character tests and trimming that depend on no locale.
#pragma once

#include <string_view>

namespace standalone {

constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }
constexpr char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr std::string_view TrimmedLeft(std::string_view text) {
  while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
  return text;
}

constexpr std::string_view TrimmedRight(std::string_view text) {
  while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
  return text;
}

constexpr std::string_view Trimmed(std::string_view text) { return TrimmedLeft(TrimmedRight(text)); }

// Removes the character from the start of the text, if it is there.
constexpr bool TakeChar(std::string_view& text, char c) {
  if (!text.starts_with(c)) return false;
  text.remove_prefix(1);
  return true;
}

// Removes the characters that pass the test from the start of the text, and answers them.
template <typename Test>
constexpr std::string_view TakeWhile(std::string_view& text, Test test) {
  size_t count = 0;
  while (count < text.size() && test(text[count])) ++count;
  const std::string_view taken = text.substr(0, count);
  text.remove_prefix(count);
  return taken;
}

constexpr std::string_view TakeDigits(std::string_view& text) { return TakeWhile(text, IsAsciiDigit); }

}  // namespace standalone

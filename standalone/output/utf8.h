// Walking UTF-8 text one character at a time.
#pragma once

#include <cstddef>
#include <string_view>

namespace standalone {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// The character at `position`, which moves past it. A byte that starts no valid character is one replacement
// character.
inline char32_t NextCharacter(std::string_view text, std::size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position++]);
  if (lead < 0x80) return lead;
  const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (lead < 0xC2 || lead > 0xF4 || position + following > text.size()) return kReplacementCharacter;
  char32_t character = lead & (0x3F >> following);
  for (std::size_t i = 0; i < following; ++i) {
    const auto byte = static_cast<unsigned char>(text[position + i]);
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (byte & 0x3F);
  }
  constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < kLeast[following] || character > 0x10FFFF || surrogate) return kReplacementCharacter;
  position += following;
  return character;
}

// The position `count` characters after `position`, or the end of the text.
inline std::size_t SkipCharacters(std::string_view text, std::size_t position, int count) {
  for (; count > 0 && position < text.size(); --count) NextCharacter(text, position);
  return position;
}

}  // namespace standalone

// One weight of the PDF's monospaced font: the glyph of each character, looked up once, and the part of the font that
// the pages used, embedded at the end.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "standalone/output/pdf_writer.h"

namespace standalone {

class PdfFont {
 public:
  // The width of every character, as a fraction of the font's size.
  static constexpr double kAdvance = 1233.0 / 2048;

  // Finds the installed font of that weight, as fontconfig names it. Raises when there is none that a PDF can embed.
  explicit PdfFont(int weight);

  // A glyph as the pages' text names it: one byte in one of the font's parts, each a font of up to 256 glyphs, in the
  // order of their first use.
  struct Code {
    int part;
    char byte;
  };

  Code CodeOf(char32_t character) {
    std::uint32_t& known = character < latin_.size() ? latin_[character] : others_[character];
    if (known == 0) known = NewCode(character) + 1;
    return {static_cast<int>((known - 1) / kPartSize), static_cast<char>(kByteOrder[(known - 1) % kPartSize])};
  }

  // Writes each part p of the font as object `parts[p]`, with the glyphs that it was asked for.
  void Embed(PdfWriter& writer, const std::vector<int>& parts) const;

 private:
  static constexpr std::size_t kPartSize = 256;
  // The byte of each glyph of a part, in order: those that a PDF string escapes come last, so that the glyphs used
  // first, which are the common ones, take one byte each.
  static constexpr std::array<unsigned char, kPartSize> kByteOrder = [] {
    constexpr std::string_view kEscaped = "()\\\r\n";
    std::array<unsigned char, kPartSize> order{};
    std::size_t next = 0;
    for (const bool escaped : {false, true}) {
      for (std::size_t byte = 0; byte < kPartSize; ++byte) {
        if ((kEscaped.find(static_cast<char>(byte)) != std::string_view::npos) == escaped) order[next++] = byte;
      }
    }
    return order;
  }();

  struct Table {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
  };

  std::uint32_t NewCode(char32_t character);
  std::uint16_t LookUp(char32_t character) const;
  const Table& TableOf(std::string_view tag) const;
  std::string_view Bytes(const Table& table) const;
  std::string Subset() const;
  std::string EncodingOf(int part) const;
  std::string TextOf(int part) const;
  std::string Name() const;

  std::string file_;  // the whole font file
  std::string postscript_name_;
  std::unordered_map<std::string, Table> tables_;
  std::uint32_t cmap_ = 0;  // the offset of the table that maps characters to glyphs, in the file
  int glyph_count_ = 0;
  std::array<std::uint32_t, 256> latin_{};  // a character's code, plus 1; 0 before its first use
  std::unordered_map<char32_t, std::uint32_t> others_;
  std::vector<std::uint16_t> glyph_of_code_;
  std::vector<char32_t> character_of_code_;  // for copying text out of the page
  std::unordered_map<std::uint16_t, std::uint32_t> code_of_glyph_;
};

}  // namespace standalone

// One weight of the PDF's monospaced font, with the characters that wait to be drawn in it.
#pragma once

#include <array>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "standalone/output/cairo_ptr.h"

namespace standalone {

class PdfFont {
 public:
  // The width of a character, as a fraction of the font's size.
  static constexpr double kAdvance = 1233.0 / 2048;

  PdfFont(cairo_t* context, cairo_font_weight_t weight);

  // `bytes` is the character in UTF-8, and `y` its baseline.
  void Add(char32_t character, std::string_view bytes, double x, double y) {
    unsigned long& glyph = character < latin_.size() ? latin_[character] : others_[character];
    if (glyph == 0) glyph = FindGlyph(bytes);
    waiting_.push_back({glyph, x, y});
  }

  // Draws what was added, narrowed by `squeeze`, in one call: cairo's cost per call is high.
  void Draw(double size, double squeeze = 1);

 private:
  unsigned long FindGlyph(std::string_view bytes);

  cairo_t* context_;
  CairoPtr<cairo_font_face_t> face_;
  std::array<unsigned long, 256> latin_{};
  std::unordered_map<char32_t, unsigned long> others_;
  std::vector<cairo_glyph_t> waiting_;
};

}  // namespace standalone

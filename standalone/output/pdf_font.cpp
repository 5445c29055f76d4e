#include "standalone/output/pdf_font.h"

namespace standalone {

PdfFont::PdfFont(cairo_t* context, cairo_font_weight_t weight)
    : context_(context), face_(cairo_toy_font_face_create("DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, weight)) {}

unsigned long PdfFont::FindGlyph(std::string_view bytes) {
  cairo_set_font_face(context_, face_.get());
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  const cairo_status_t status =
      cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(context_), 0, 0, bytes.data(),
                                       static_cast<int>(bytes.size()), &glyphs, &count, nullptr, nullptr, nullptr);
  const unsigned long glyph = status == CAIRO_STATUS_SUCCESS && count > 0 ? glyphs[0].index : 0;
  cairo_glyph_free(glyphs);
  return glyph;
}

void PdfFont::Draw(double size, double squeeze) {
  if (waiting_.empty()) return;
  cairo_matrix_t matrix;
  cairo_matrix_init_scale(&matrix, size * squeeze, size);
  cairo_set_font_face(context_, face_.get());
  cairo_set_font_matrix(context_, &matrix);
  cairo_show_glyphs(context_, waiting_.data(), static_cast<int>(waiting_.size()));
  waiting_.clear();
}

}  // namespace standalone

// Ownership of cairo's objects.
#pragma once

#include <cairo.h>

#include <memory>

namespace standalone {

struct CairoRelease {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
  void operator()(cairo_font_options_t* options) const { cairo_font_options_destroy(options); }
};

template <typename T>
using CairoPtr = std::unique_ptr<T, CairoRelease>;

}  // namespace standalone

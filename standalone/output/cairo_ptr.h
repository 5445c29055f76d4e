// Ownership of cairo's objects.
#pragma once

#include <cairo.h>

#include <memory>

namespace standalone {

// One deleter serves both of cairo's kinds: the pointer's type selects the overload, and so the
// matching release call.
struct CairoRelease {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

template <typename T>
using CairoPtr = std::unique_ptr<T, CairoRelease>;

}  // namespace standalone

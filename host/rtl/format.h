// Texts built from a pattern and values.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "host/rtl/variant.h"

// Format, with the arguments in a list.
std::string FormatVariants(std::string_view pattern, std::initializer_list<Variant> arguments);

// Fills each %[index:][-][width][.precision]type of the pattern; "%%" is a percent sign. The types, in any case:
//   s  text, cut to the precision         d  integer, zero-filled to the precision
//   f  number, 2 decimals by default      n  the same, grouped by thousands
// Indexes start at 0 and "-" aligns left. Surplus arguments are ignored; a missing one or a bad specifier raises
// EConvertError. Format("%.4d - %s", 7, "Alfa") gives "0007 - Alfa".
template <typename... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatVariants(pattern, {Variant(arguments)...});
}

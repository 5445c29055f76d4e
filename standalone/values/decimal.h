// The decimal value of a double: its first 15 significant digits, on which all rounding and formatting work.
#pragma once

#include <string>
#include <string_view>

#include "host/rtl/variant.h"

namespace standalone {

// A number with a fixed count of decimals. `whole` has no leading zero, so it is empty below 1. Zero is not negative.
struct Decimal {
  bool negative = false;
  std::string whole;
  std::string fraction;
};

// Rounds half away from zero to `decimals` (0 or more). A 64-bit integer, or the text of one, stays exact.
Decimal ToDecimal(double value, int decimals);
Decimal ToDecimal(const Variant& number, int decimals);

// The number with a decimal comma and at least `wholeDigits` digits before it.
std::string DecimalToText(Decimal number, bool grouped, size_t wholeDigits = 1);

// An amount as DecimalToText(ToDecimal(value, 2), true) writes it, built straight from the integer of its cents where
// plain arithmetic gives them, since reports write many.
std::string AmountText(double value);

// Puts zeros before the digits until there are `width` of them.
void ZeroFill(std::string& digits, size_t width);

// Lays digits over the `slots` characters of a picture, from the right; surplus digits go to the first slot. The other
// characters are literal, and one that stands between slots shows only when a digit precedes it.
std::string FillPicture(std::string_view picture, std::string_view slots, std::string_view digits,
                        bool grouped = false);

// How many digits a picture always shows: its slots from the first of the `forced` characters on.
size_t ForcedDigits(std::string_view picture, std::string_view slots, std::string_view forced);

}  // namespace standalone

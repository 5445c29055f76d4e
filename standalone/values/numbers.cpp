/*
 * Turns text into numbers and numbers into Brazilian text, with a point between thousands and a
 * comma before decimals. The raising readers and their Def twins share the same parsers, so they
 * accept the same text and differ only in what bad text leads to: an EConvertError or the
 * fallback. FormatFloat sends the commonest pictures down two short paths and puts the rest
 * through a Decimal, whose digits are then laid into the picture.
 */
#include "host/rtl/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "host/rtl/errors.h"
#include "standalone/values/decimal.h"
#include "standalone/values/parse.h"

using namespace standalone;

namespace {

constexpr char kAnInteger[] = "um número inteiro válido";
constexpr std::string_view kDigitSlots = "0#";

std::int64_t WholeToInt64(double whole) {
  constexpr double kLimit = 0x1p63;
  // The upper bound is exclusive because the largest int64 has no exact double; the nearest one is
  // 2^63 itself. The negated test also catches NaN, and a cast of either would be undefined.
  if (!(whole >= -kLimit && whole < kLimit)) throw EConvertError("Valor fora do intervalo dos números inteiros.");
  return static_cast<std::int64_t>(whole);
}

std::optional<int> ParseInt32(std::string_view text) {
  const auto value = ParseInteger(text);
  if (!value || !std::in_range<int>(*value)) return std::nullopt;
  return static_cast<int>(*value);
}

bool IsDigitSlot(char c) { return c == '0' || c == '#'; }

// The decimals in their side of a FormatFloat pattern, with the comma, and without the optional zeros at the end.
std::string FillFraction(std::string_view picture, std::string_view digits) {
  // When there is no '0', rfind gives npos, and npos + 1 wraps to 0, so nothing is forced. With
  // picture "0#" and digits "50", one digit is forced and one is left after the trailing zero,
  // which gives ",5".
  const size_t forced = std::ranges::count_if(picture.substr(0, picture.rfind('0') + 1), IsDigitSlot);
  const size_t shown = std::max(forced, digits.find_last_not_of('0') + 1);
  std::string text = shown > 0 ? "," : "";
  size_t placed = 0;
  for (const char c : picture) {
    if (!IsDigitSlot(c)) {
      text += c;
    } else if (placed < shown) {
      text += digits[placed++];
    }
  }
  return text;
}

// "#,##0.00" and its like, grouped with two decimals: the picture of an amount, which AmountText writes at once.
bool IsAmountPicture(std::string_view pattern) {
  constexpr std::string_view kCents = "0.00";
  if (!pattern.ends_with(kCents)) return false;
  const std::string_view whole = pattern.substr(0, pattern.size() - kCents.size());
  // A further '0' in the whole part, as in "#,#00.00", asks for padding, so such a picture takes
  // the long way.
  return whole.find(',') != whole.npos && whole.find_first_not_of("#,") == whole.npos;
}

// "0000" and its like: a code of at least that many digits.
bool IsZerosPicture(std::string_view pattern) { return pattern.find_first_not_of('0') == pattern.npos; }

// Needs a value of zero or more: -7 at width 4 would come out as "00-7".
std::string ZeroPadded(std::int64_t value, std::size_t width) {
  std::string text = IntToStr(value);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

}  // namespace

// Under the default rounding mode halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
std::int64_t Round(double value) { return WholeToInt64(std::nearbyint(value)); }
std::int64_t Trunc(double value) { return WholeToInt64(std::trunc(value)); }
double Frac(double value) { return value - std::trunc(value); }
double Dividir(double dividend, double divisor) { return divisor == 0 ? 0 : dividend / divisor; }

int StrToInt(std::string_view text) {
  if (const auto value = ParseInt32(text)) return *value;
  RaiseBadValue(text, kAnInteger);
}

std::int64_t StrToInt64(std::string_view text) {
  if (const auto value = ParseInteger(text)) return *value;
  RaiseBadValue(text, kAnInteger);
}

double StrToFloat(std::string_view text) {
  if (const auto value = ParseFloat(text)) return *value;
  RaiseBadValue(text, "um número válido");
}

bool StrToBool(std::string_view text) {
  if (const auto value = ParseBoolean(text)) return *value;
  RaiseBadValue(text, "um valor lógico válido");
}

int StrToIntDef(std::string_view text, int fallback) { return ParseInt32(text).value_or(fallback); }
std::int64_t StrToInt64Def(std::string_view text, std::int64_t fallback) {
  return ParseInteger(text).value_or(fallback);
}
double StrToFloatDef(std::string_view text, double fallback) { return ParseFloat(text).value_or(fallback); }
bool StrToBoolDef(std::string_view text, bool fallback) { return ParseBoolean(text).value_or(fallback); }

std::string IntToStr(std::int64_t value) {
  // The longest value, the lowest int64, takes 20 characters with its sign, and to_chars writes no
  // terminator.
  char text[24];
  return {text, std::to_chars(text, std::end(text), value).ptr};
}

std::string FormatAmount(double value) { return AmountText(value); }

std::string FormatFloat(std::string_view pattern, const Variant& number) {
  if (pattern.empty()) return FloatToStr(number.AsFloat());
  // Integers stay out of this path, since a double cannot hold each one above 2^53.
  if (number.Type() == VarType::Float && IsAmountPicture(pattern)) return AmountText(number.AsFloat());
  if (number.Type() == VarType::Integer && number.AsInt64() >= 0 && IsZerosPicture(pattern)) {
    return ZeroPadded(number.AsInt64(), pattern.size());
  }
  std::string picture(pattern);
  // Where the commas stand does not matter: one anywhere turns grouping on.
  const bool grouped = std::erase(picture, ',') > 0;
  const size_t point = std::min(picture.find('.'), picture.size());
  const std::string_view wholePicture = std::string_view(picture).substr(0, point);
  const std::string_view fractionPicture = std::string_view(picture).substr(std::min(point + 1, picture.size()));

  // The slots after the point set the decimals to round to, so 2.25 under "#,##0.0" becomes "2,3".
  Decimal decimal = ToDecimal(number, static_cast<int>(std::ranges::count_if(fractionPicture, IsDigitSlot)));
  ZeroFill(decimal.whole, ForcedDigits(wholePicture, kDigitSlots, "0"));
  // The sign goes before the whole picture, ahead of literal text such as "R$ ".
  return (decimal.negative ? "-" : "") + FillPicture(wholePicture, kDigitSlots, decimal.whole, grouped) +
         FillFraction(fractionPicture, decimal.fraction);
}

#include "standalone/values/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "host/rtl/errors.h"
#include "host/rtl/numbers.h"
#include "standalone/values/parse.h"

namespace standalone {
namespace {

constexpr int kSignificantDigits = 15;
constexpr double kWholeDigitsLimit = 1e15;  // the least whole number with more than kSignificantDigits digits
constexpr int kMostDecimals = 350;          // No double has a significant digit further from the comma.
constexpr size_t kGroupSize = 3;
constexpr std::array kPowersOfTen = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// Below this many units, what lies past the 15th digit is smaller than kDoubt of a unit.
constexpr double kFastLimit = 1e11;
constexpr double kDoubt = 1e-3;

// The difference of two close amounts has fewer than 15 good digits (1000.30 - 1000.20 is 0.0999999999999091), so
// rounding and cutting also forgive this much of a unit.
constexpr double kTolerance = 1e-8;

enum class Rounding { HalfAway, Cut };

// digits * 10^(exponent - 14)
struct Scientific {
  std::string digits;
  int exponent;
};

Scientific ToScientific(double value) {
  if (!std::isfinite(value)) throw EConvertError("Valor numérico fora do intervalo permitido.");
  char text[32];  // d.dddddddddddddde+dd
  const char* end =
      std::to_chars(text, std::end(text), std::fabs(value), std::chars_format::scientific, kSignificantDigits - 1).ptr;
  const char* exponent = text + kSignificantDigits + 2;
  text[1] = text[0];
  Scientific result{std::string(text + 1, kSignificantDigits), 0};
  std::from_chars(exponent + (*exponent == '+'), end, result.exponent);
  return result;
}

// The magnitude in units of the last decimal, when plain arithmetic is sure to agree with the decimal value.
std::optional<std::int64_t> FastUnits(double value, int decimals, Rounding rounding) {
  if (decimals < 0 || decimals >= std::ssize(kPowersOfTen)) return std::nullopt;
  const double scaled = std::fabs(value) * kPowersOfTen[decimals];
  if (!(scaled < kFastLimit)) return std::nullopt;
  const auto units = static_cast<std::int64_t>(scaled);
  const double shortfall = (rounding == Rounding::Cut ? 1 : 0.5) - kTolerance - (scaled - static_cast<double>(units));
  if (shortfall <= 0) return units + 1;
  if (shortfall > kDoubt) return units;
  return std::nullopt;
}

// The digits of the magnitude in units of the last decimal; empty for zero.
std::string ExactUnits(double value, int decimals, Rounding rounding) {
  auto [digits, exponent] = ToScientific(value);
  const int kept = exponent + 1 + decimals;
  if (value == 0 || kept < 0) return "";
  if (kept >= kSignificantDigits) return digits.append(kept - kSignificantDigits, '0');
  std::int64_t units = 0;
  std::from_chars(digits.data(), digits.data() + kept, units);
  if (rounding == Rounding::HalfAway && digits[kept] >= '5') ++units;
  return units == 0 ? "" : IntToStr(units);
}

double Adjust(double value, int decimals, Rounding rounding) {
  if (const auto units = FastUnits(value, decimals, rounding)) {
    return static_cast<double>(value < 0 ? -*units : *units) / kPowersOfTen[decimals];
  }
  decimals = std::clamp(decimals, -kMostDecimals, kMostDecimals);
  std::string text = ExactUnits(value, decimals, rounding);
  if (text.empty()) return 0;
  text += "e" + IntToStr(-decimals);
  double magnitude = std::fabs(value);  // Stays when rounding up would leave the range of a double.
  std::from_chars(text.data(), text.data() + text.size(), magnitude);
  return std::copysign(magnitude, value);
}

Decimal IntegerToDecimal(std::int64_t value, int decimals) {
  return {value < 0, value == 0 ? "" : IntToStr(value).substr(value < 0), std::string(decimals, '0')};
}

// Appends digits[from, to), with a point after each that ends a group of thousands.
void AppendDigits(std::string& text, std::string_view digits, size_t from, size_t to, bool grouped) {
  for (size_t i = from; i < to; ++i) {
    text += digits[i];
    const size_t following = digits.size() - i - 1;
    if (grouped && following > 0 && following % kGroupSize == 0) text += '.';
  }
}

size_t CountSlots(std::string_view picture, std::string_view slots) {
  return std::ranges::count_if(picture, [&](char c) { return slots.find(c) != slots.npos; });
}

}  // namespace

Decimal ToDecimal(double value, int decimals) {
  const auto units = FastUnits(value, decimals, Rounding::HalfAway);
  std::string digits = !units ? ExactUnits(value, decimals, Rounding::HalfAway) : *units == 0 ? "" : IntToStr(*units);
  const bool negative = value < 0 && !digits.empty();
  ZeroFill(digits, decimals);
  const size_t comma = digits.size() - decimals;
  return {negative, digits.substr(0, comma), digits.substr(comma)};
}

Decimal ToDecimal(const Variant& number, int decimals) {
  if (number.Type() == VarType::Integer) return IntegerToDecimal(number.AsInt64(), decimals);
  if (const auto integer = ParseInteger(number.TextView())) return IntegerToDecimal(*integer, decimals);
  return ToDecimal(number.AsFloat(), decimals);
}

std::string DecimalToText(Decimal number, bool grouped, size_t wholeDigits) {
  ZeroFill(number.whole, wholeDigits);
  std::string text;
  if (number.negative) text += '-';
  AppendDigits(text, number.whole, 0, number.whole.size(), grouped);
  if (!number.fraction.empty()) (text += ',') += number.fraction;
  return text;
}

std::string AmountText(double value) {
  constexpr int kDecimals = 2;
  const auto units = FastUnits(value, kDecimals, Rounding::HalfAway);
  if (!units) return DecimalToText(ToDecimal(value, kDecimals), true);
  const std::int64_t cents = *units % 100;
  char whole[24];
  const char* end = std::to_chars(whole, std::end(whole), *units / 100).ptr;
  const std::string_view digits(whole, static_cast<std::size_t>(end - whole));
  std::string text;
  if (value < 0 && *units != 0) text += '-';
  AppendDigits(text, digits, 0, digits.size(), true);
  text += ',';
  text += static_cast<char>('0' + cents / 10);
  text += static_cast<char>('0' + cents % 10);
  return text;
}

void ZeroFill(std::string& digits, size_t width) {
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
}

std::string FillPicture(std::string_view picture, std::string_view slots, std::string_view digits, bool grouped) {
  const size_t slotCount = CountSlots(picture, slots);
  size_t slotsLeft = slotCount;
  size_t placed = 0;
  std::string text;
  for (const char c : picture) {
    if (slots.find(c) != slots.npos) {
      const size_t due = digits.size() - std::min(--slotsLeft, digits.size());
      AppendDigits(text, digits, placed, due, grouped);
      placed = due;
    } else if (placed > 0 || slotsLeft == slotCount || slotsLeft == 0) {
      text += c;
    }
  }
  AppendDigits(text, digits, placed, digits.size(), grouped);
  return text;
}

size_t ForcedDigits(std::string_view picture, std::string_view slots, std::string_view forced) {
  const size_t first = picture.find_first_of(forced);
  return first == picture.npos ? 0 : CountSlots(picture.substr(first), slots);
}

}  // namespace standalone

double RoundValor(double value, int decimals) {
  return standalone::Adjust(value, decimals, standalone::Rounding::HalfAway);
}

double TruncateValor(double value, int decimals) {
  return standalone::Adjust(value, decimals, standalone::Rounding::Cut);
}

double RoundValorTruncate(double value, int decimals) { return TruncateValor(value, decimals); }

std::string FloatToStr(double value) {
  using namespace standalone;
  // A whole number of fewer than 16 digits, as most day counts and codes are, has all its digits among the 15 kept.
  if (std::fabs(value) < kWholeDigitsLimit && std::trunc(value) == value) {
    return IntToStr(static_cast<std::int64_t>(value));
  }
  Decimal number = ToDecimal(value, std::max(0, kSignificantDigits - 1 - ToScientific(value).exponent));
  number.fraction.erase(number.fraction.find_last_not_of('0') + 1);
  return DecimalToText(std::move(number), false);
}

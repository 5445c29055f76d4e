/*
 * Converts a variant's stored number or text to the type a caller asks for, and orders variants of
 * mixed types. The As methods read the value by its type tag, and texts go through parsers that
 * raise EConvertError on bad input. The Def functions answer null or unreadable input with a
 * fallback instead. Integers keep a path apart from floats, so that values beyond 2^53 lose no
 * digits.
 */
#include "host/rtl/variant.h"

#include <cmath>

#include "host/rtl/errors.h"
#include "host/rtl/numbers.h"
#include "standalone/values/parse.h"

namespace {

// Values of different ranks never compare equal.
int Rank(VarType type) { return type == VarType::Null ? 0 : type == VarType::Text ? 2 : 1; }

bool HoldsInteger(VarType type) { return type == VarType::Integer || type == VarType::Boolean; }

template <typename T>
int Compare(T a, T b) {
  // Gives 1, 0 or -1 without subtracting the values, which could overflow.
  return (a > b) - (a < b);
}

// Null is answered before converting, because it converts to 0 without raising and would never
// reach the fallback. Only EConvertError is caught; other exceptions pass through.
template <typename T>
T ConvertOr(const Variant& value, T (Variant::*convert)() const, T fallback) {
  if (value.IsNull() || (value.Type() == VarType::Text && value.TextView().empty())) return fallback;
  try {
    return (value.*convert)();
  } catch (const EConvertError&) {
    return fallback;
  }
}

}  // namespace

int Variant::AsInteger() const {
  const std::int64_t value = AsInt64();
  if (!std::in_range<int>(value)) standalone::RaiseBadValue(AsString(), "um número inteiro dentro do limite permitido");
  return static_cast<int>(value);
}

std::int64_t Variant::AsInt64() const {
  if (HoldsInteger(type_)) return number_.integer;
  // Through a double, "9007199254740993" would end in 992, so whole numbers in text are read
  // directly. What is left goes to Round, which takes halves to the even neighbour: "3,5" gives 4
  // and 2.5 gives 2.
  if (const auto integer = standalone::ParseInteger(text_)) return *integer;
  return Round(AsFloat());
}

double Variant::AsFloat() const {
  switch (type_) {
    case VarType::Float:
    case VarType::Date: return number_.real;
    case VarType::Text: return StrToFloat(text_);
    // Null lands here too and reads as 0.
    default: return static_cast<double>(number_.integer);
  }
}

TDateTime Variant::AsDateTime() const { return type_ == VarType::Text ? StrToDateTime(text_) : TDateTime(AsFloat()); }

bool Variant::AsBoolean() const { return type_ == VarType::Text ? StrToBool(text_) : AsFloat() != 0; }

std::string Variant::AsString() const {
  switch (type_) {
    case VarType::Boolean: return number_.integer != 0 ? "True" : "False";
    case VarType::Integer: return IntToStr(number_.integer);
    case VarType::Float: return FloatToStr(number_.real);
    case VarType::Date: return DateTimeToStr(TDateTime(number_.real));
    default: return text_;
  }
}

int CompareVariants(const Variant& a, const Variant& b) {
  if (HoldsInteger(a.type_) && HoldsInteger(b.type_)) return Compare(a.number_.integer, b.number_.integer);
  if (Rank(a.type_) != Rank(b.type_) || a.IsNull()) return Compare(Rank(a.type_), Rank(b.type_));
  // Texts sort by their bytes, so "10" comes before "2" and "Z" before "a".
  if (a.type_ == VarType::Text) return Compare(a.text_.compare(b.text_), 0);

  // A long double holds every 64-bit integer exactly. An undefined value sorts first, so that sorting stays sound.
  const auto exact = [](const Variant& value) -> long double {
    if (HoldsInteger(value.type_)) return value.number_.integer;
    // Left as it is, a NaN would seem equal to every number, since both > and < are false for it.
    return std::isnan(value.number_.real) ? -HUGE_VAL : value.number_.real;
  };
  return Compare(exact(a), exact(b));
}

int VarToIntDef(const Variant& value, int fallback) { return ConvertOr(value, &Variant::AsInteger, fallback); }

std::int64_t VarToInt64Def(const Variant& value, std::int64_t fallback) {
  return ConvertOr(value, &Variant::AsInt64, fallback);
}

// Texts are read without raising: layouts ask this of every value that they show.
double VarToFloatDef(const Variant& value, double fallback) {
  if (value.Type() == VarType::Text) return standalone::ParseFloat(value.TextView()).value_or(fallback);
  return value.IsNull() ? fallback : value.AsFloat();
}

TDateTime VarToDateTimeDef(const Variant& value, TDateTime fallback) {
  if (value.Type() == VarType::Text) return standalone::ParseDateTime(value.TextView()).value_or(fallback);
  return value.IsNull() ? fallback : value.AsDateTime();
}

// Only null gives the fallback; an empty text is returned as it is.
std::string VarToStrDef(const Variant& value, std::string_view fallback) {
  return value.IsNull() ? std::string(fallback) : value.AsString();
}

// The value of a column, a parameter or a key, whatever its type.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/rtl/datetime.h"

enum class VarType { Null, Boolean, Integer, Float, Date, Text };

class Variant;

// The order of indexes and sorts, as -1, 0 or 1: null first (equal only to null), then Booleans, numbers and dates by
// value, then texts by code point. Nothing is converted: the text "1" is not the number 1.
int CompareVariants(const Variant& a, const Variant& b);

// Null, a Boolean, a 64-bit integer, a float, a date or a text.
class Variant {
 public:
  Variant() = default;
  template <std::integral T>
  Variant(T value)
      : type_(std::same_as<T, bool> ? VarType::Boolean : VarType::Integer),
        number_{.integer = static_cast<std::int64_t>(value)} {}
  Variant(double value) : type_(VarType::Float), number_{.real = value} {}
  Variant(TDateTime value) : type_(VarType::Date), number_{.real = value.Days()} {}
  Variant(const char* text) : type_(VarType::Text), text_(text) {}
  Variant(std::string_view text) : type_(VarType::Text), text_(text) {}
  Variant(std::string text) : type_(VarType::Text), text_(std::move(text)) {}
  Variant(char) = delete;  // It would be taken for a number: write "x".
  Variant(std::nullptr_t) = delete;

  VarType Type() const { return type_; }
  bool IsNull() const { return type_ == VarType::Null; }

  // Null reads 0, "", false or the zero date, and true reads 1. A text is read as by StrToFloat, StrToDateTime or
  // StrToBool, so an empty or bad one raises EConvertError. Integers round half to even, and raise when out of range.
  int AsInteger() const;
  std::int64_t AsInt64() const;
  double AsFloat() const;
  TDateTime AsDateTime() const;
  bool AsBoolean() const;

  // A number as by FloatToStr, a date as by DateTimeToStr, a Boolean as "True" or "False".
  std::string AsString() const;

  // The text without a copy, valid while the variant is unchanged; empty for every other type.
  std::string_view TextView() const { return text_; }

  friend int CompareVariants(const Variant& a, const Variant& b);
  friend bool operator==(const Variant& a, const Variant& b) { return CompareVariants(a, b) == 0; }
  friend std::weak_ordering operator<=>(const Variant& a, const Variant& b) { return CompareVariants(a, b) <=> 0; }

 private:
  union Number {
    std::int64_t integer;
    double real;
  };

  VarType type_ = VarType::Null;
  Number number_{.integer = 0};
  std::string text_;
};

// A row or a key. Arrays compare column by column, so std::stable_sort on them gives the order of an index.
using VariantArray = std::vector<Variant>;

// The converted value, or the default for null and for a value that does not convert.
int VarToIntDef(const Variant& value, int fallback);
std::int64_t VarToInt64Def(const Variant& value, std::int64_t fallback);
double VarToFloatDef(const Variant& value, double fallback);
TDateTime VarToDateTimeDef(const Variant& value, TDateTime fallback);
std::string VarToStrDef(const Variant& value, std::string_view fallback);

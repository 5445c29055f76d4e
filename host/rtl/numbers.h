// Numbers: rounding, and conversion to and from Brazilian text (decimal comma, thousands point, leading minus).
// Amounts are doubles, but are rounded and cut on their decimal value of 15 digits: 2.675 rounds to 2,68. Nothing
// gives "-0,00", and formatting an infinite or undefined value raises EConvertError.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/rtl/variant.h"

// --- Arithmetic ---

// Rounds half away from zero.
double RoundValor(double value, int decimals = 2);

// Both cut toward zero: 1500.35 - 120.15 gives 1380.20.
double TruncateValor(double value, int decimals = 2);
double RoundValorTruncate(double value, int decimals = 2);

// The nearest integer, a half going to the even one, and the integer toward zero. They raise beyond 64 bits.
std::int64_t Round(double value);
std::int64_t Trunc(double value);

// What Trunc leaves out, with the value's sign.
double Frac(double value);

// The quotient, or 0 when the divisor is 0.
double Dividir(double dividend, double divisor);

// --- From text ---
// Blanks at the ends are ignored. An empty, bad or out-of-range text raises EConvertError, or gives the default.

int StrToInt(std::string_view text);
int StrToIntDef(std::string_view text, int fallback);
std::int64_t StrToInt64(std::string_view text);
std::int64_t StrToInt64Def(std::string_view text, std::int64_t fallback);

// Read "1234,5" and "1.234,50". A point is only accepted between groups of three digits, so "12.5" is bad.
double StrToFloat(std::string_view text);
double StrToFloatDef(std::string_view text, double fallback);

// Read "True" and "False" in any case, and integers, of which only 0 is false.
bool StrToBool(std::string_view text);
bool StrToBoolDef(std::string_view text, bool fallback);

// --- To text ---

std::string IntToStr(std::int64_t value);

// The shortest form within 15 digits, ungrouped: "30", "2,5".
std::string FloatToStr(double value);

// An amount of money: "1.234,50", "0,00", "-12,50". The same as FormatFloat("#,##0.00", value).
std::string FormatAmount(double value);

// In the pattern, 0 is a digit always shown, # a digit shown when significant and "." the decimal separator; any ","
// groups by three, and all else is literal. Whole digits are never cut, and 64-bit integers stay exact.
// "0000" gives "0035", "R$ #,##0.00" gives "R$ 1.234,50", and "####" gives "" for 0.
std::string FormatFloat(std::string_view pattern, const Variant& number);

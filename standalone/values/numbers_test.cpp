/*
 * Pins the exact results of rounding, formatting and reading numbers, mostly through tables of
 * cases. Two tests go further and compare the functions with a second way to the same answer:
 * integer arithmetic for rounding, and the Decimal route for amounts. Doubles are compared for
 * equality, without a tolerance, because the results must be the very doubles that the decimal
 * literals give.
 */
#include "host/rtl/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "standalone/values/decimal.h"

namespace {

// Many of these values lie just beside the decimal they stand for. 2.675 is stored slightly below
// itself and must still round to 2.68, and 1000.30 - 1000.20 falls short of 0.10 and must still be
// cut to 0.10. Halves move away from zero here, so 2.5 gives 3, while Round gives 2.
TEST(Numbers, RoundAndCutOnTheDecimalValue) {
  const struct {
    double value;
    int decimals;
    double rounded;
    double cut;
  } cases[] = {
      {2.675, 2, 2.68, 2.67},
      {-1.005, 2, -1.01, -1.00},
      {2.6749999, 2, 2.67, 2.67},
      {1500.35 - 120.15, 2, 1380.20, 1380.20},
      {1000.30 - 1000.20, 2, 0.10, 0.10},
      {2259.40 * 0.075 - 169.44, 2, 0.02, 0.01},
      {(1412.10 - 1412) * 0.05, 2, 0.01, 0},
      {9.999999, 2, 10, 9.99},
      {2.5, 0, 3, 2},
      {1250, -2, 1300, 1200},
      {123456789012.345, 2, 123456789012.35, 123456789012.34},
      {1e300, 2, 1e300, 1e300},
      {1e-300, 2, 0, 0},
      {1.5, std::numeric_limits<int>::max(), 1.5, 1.5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundValor(c.value, c.decimals), c.rounded) << c.value;
    EXPECT_EQ(TruncateValor(c.value, c.decimals), c.cut) << c.value;
  }
  // A separate check, because -0.0 equals 0 and would pass EXPECT_EQ.
  EXPECT_FALSE(std::signbit(RoundValor(-0.001, 2)));
}

TEST(Numbers, RoundingAgreesWithIntegerArithmeticAtEveryMagnitude) {
  // The bases are the powers of 7 up to 7^16, about 3.3e13. Each starts a run of 1000 neighbouring
  // thousandths, so every ending of three digits occurs at every size.
  for (std::int64_t base = 1; base < 100'000'000'000'000; base *= 7) {
    for (std::int64_t thousandths = base; thousandths < base + 1000; ++thousandths) {
      const double value = static_cast<double>(thousandths) / 1000;
      // Adding 5 before the integer division rounds halves up: 2675 gives 268 cents, or 2.68. This
      // holds only because the values are positive.
      ASSERT_EQ(RoundValor(value, 2), static_cast<double>((thousandths + 5) / 10) / 100) << thousandths;
      ASSERT_EQ(TruncateValor(value, 2), static_cast<double>(thousandths / 10) / 100) << thousandths;
    }
  }
}

TEST(Numbers, WholeNumbersAndDivision) {
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(-3.5), -4);
  EXPECT_EQ(Trunc(-3.9), -3);
  EXPECT_EQ(Frac(-3.25), -0.25);
  EXPECT_EQ(Dividir(5, 0), 0);
  // 1e19 is beyond the int64 range, which ends near 9.22e18.
  EXPECT_THROW(Round(1e19), EConvertError);
}

// The literal picks the type of the Variant, and with it the path through FormatFloat: 1234.5 is a
// float, 1234 an integer and "1234,5" a text. 9007199254740993 is 2^53 + 1, which would lose its
// last digit if it passed through a double.
TEST(Numbers, FormatFloatPatterns) {
  const struct {
    const char* pattern;
    Variant value;
    const char* text;
  } cases[] = {
      {"#,##0.00", 1234567.5, "1.234.567,50"},
      {"#,##0.00", -0.004, "0,00"},
      {"#,##0.00", 999.995, "1.000,00"},
      {"##,###,##0.00", -12.5, "-12,50"},
      {",0.00", 1234.5, "1.234,50"},
      {"###0.00", 1234.5, "1234,50"},
      {"#,#00.0000", 5, "05,0000"},
      {"R$ ##,###,##0.00", 1234.5, "R$ 1.234,50"},
      {"##0.00 %", 7.5, "7,50 %"},
      {"0.0#", 2.5, "2,5"},
      {"0.##", 2, "2"},
      {"#####", 0, ""},
      {"000", 12345, "12345"},
      {"#0000-0000", 33334444, "3333-4444"},
      {"00000000000000000000", 9007199254740993, "00009007199254740993"},
      {"0", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
      // Amounts and codes of every type, whether or not their picture is a plain amount's or code's.
      {"#,##0.00", 1234, "1.234,00"},
      {"#,##0.00", "1234,5", "1.234,50"},
      {"#,###0.00", -1234567.891, "-1.234.567,89"},
      {"#,#00.00", 5.0, "05,00"},
      {"#,##0.0", 2.25, "2,3"},
      {"0000", 7, "0007"},
      {"0000", -7, "-0007"},
      {"0000", 7.6, "0008"},
      {"00", 0, "00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.pattern, c.value), c.text) << c.pattern;
}

TEST(Numbers, PlainTextAndAmounts) {
  EXPECT_EQ(FloatToStr(0), "0");
  EXPECT_EQ(FloatToStr(3000), "3000");
  EXPECT_EQ(FloatToStr(-0.0), "0");
  EXPECT_EQ(FloatToStr(-42), "-42");
  EXPECT_EQ(FloatToStr(999999999999999), "999999999999999");
  // Only 15 significant digits are written, which also makes 0.1 + 0.2 come out as "0,3".
  EXPECT_EQ(FloatToStr(1234567890123456), "1234567890123460");
  EXPECT_EQ(FloatToStr(-1e15), "-1000000000000000");
  EXPECT_EQ(FloatToStr(0.1 + 0.2), "0,3");
  EXPECT_EQ(FloatToStr(-0.0025), "-0,0025");
  EXPECT_EQ(FloatToStr(2.0 / 3), "0,666666666666667");
  EXPECT_EQ(FormatAmount(-123456.785), "-123.456,79");
  EXPECT_EQ(FormatAmount(0.05), "0,05");
  EXPECT_THROW(FormatAmount(HUGE_VAL), EConvertError);
  EXPECT_THROW(FloatToStr(NAN), EConvertError);
}

// Amounts are written straight from their cents where that is sure to agree with their decimal value.
TEST(Numbers, AmountsAgreeWithTheirDecimalValue) {
  // The fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937_64 random(7);
  std::vector<double> values = {
      0,   -0.0, 0.004, -0.004,           0.005, -0.005, 2.675, -2.675, 999.995, 1000.30 - 1000.20, 999999999.99,
      1e9, -1e9, 1e11,  123456789012.345, 5e-324};
  for (int i = 0; i < 100'000; ++i) {
    // Magnitudes run from 10^-3 to 10^9, and the factor on the next line runs from -1 to 1.
    const double magnitude = std::pow(10.0, static_cast<double>(random() % 13) - 3);
    values.push_back((static_cast<double>(random() % 2'000'001) - 1e6) / 1e6 * magnitude);
    // The same value cut to thousandths lands on an exact half cent about one time in ten, where
    // the two routes are most likely to part.
    values.push_back(std::round(values.back() * 1000) / 1000);
  }
  for (const double value : values) {
    EXPECT_EQ(FormatAmount(value), standalone::DecimalToText(standalone::ToDecimal(value, 2), true)) << value;
  }
}

TEST(Numbers, ReadBrazilianTextOnly) {
  EXPECT_EQ(StrToFloat(" -1.234.567,5 "), -1234567.5);
  EXPECT_EQ(StrToFloat(",5"), 0.5);
  // A point only groups thousands, so "12.5" fails for its short group, "0.500" for its leading
  // zero and "1234.567" for the four digits before the point.
  for (const char* bad : {"", "-", ",", "12.5", "0.500", "1234.567", "1,2,3", "nan", "inf", "1e999", "1e", "+-1"}) {
    EXPECT_THROW(StrToFloat(bad), EConvertError) << bad;
  }
  EXPECT_EQ(StrToInt(" +007 "), 7);
  // The last text fits in 64 bits but is one more than the largest int.
  for (const char* bad : {"", "+", "1,0", "1 2", "+-1", "2147483648"}) EXPECT_EQ(StrToIntDef(bad, -9), -9) << bad;
  EXPECT_TRUE(StrToBool("true"));
  EXPECT_FALSE(StrToBool("0"));
  EXPECT_THROW(StrToBool(""), EConvertError);
}

TEST(Format, FillsSpecifiers) {
  EXPECT_EQ(Format("%.4d - %S", 7, "Alfa", "surplus"), "0007 - Alfa");
  EXPECT_EQ(Format("[%-6.4s][%5d][%10.2n]", "Conceição", -12, 1234.5), "[Conc  ][  -12][  1.234,50]");
  EXPECT_EQ(Format("[%5s]", "João"), "[ João]");
  // An index also moves the place from which later specifiers go on: after "%1:s", "%:s" takes
  // argument 0 and "%s" argument 1. A "%s" inside an argument is copied, not filled in again.
  EXPECT_EQ(Format("%1:s %:s %s 100%%", "%s", "b"), "b %s b 100%");
  for (const char* bad : {"%s %s", "%q", "%", "%99999999999s"}) EXPECT_THROW(Format(bad, 1), EConvertError) << bad;
}

}  // namespace

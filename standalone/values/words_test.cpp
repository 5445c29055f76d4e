/*
 * Checks the wording of money, with its conjunctions, "de" and centavos, and of other units, whose
 * decimals are spelled after "vírgula".
 */
#include "host/baselib/words.h"

#include <gtest/gtest.h>

#include "host/rtl/errors.h"

namespace {

TEST(Words, Money) {
  // 0.999 is rounded before it is spelled, so it takes the singular of one.
  const std::pair<double, const char*> cases[] = {
      {0, "zero reais"},
      {0.01, "um centavo"},
      {0.999, "um real"},
      {-16.5, "menos dezesseis reais e cinquenta centavos"},
      {100, "cem reais"},
      {101, "cento e um reais"},
      {1001, "mil e um reais"},
      {1200, "mil e duzentos reais"},
      {1234.56, "mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
      {100'000, "cem mil reais"},
      {1'000'000, "um milhão de reais"},
      {2'500'000, "dois milhões e quinhentos mil reais"},
      {1'020'003, "um milhão vinte mil e três reais"},
      {3'001'000'000, "três bilhões e um milhão de reais"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(ValorPorExtenso(value, "real", "reais"), text);
  // 1e15 has 16 digits, one more than the largest whole part accepted.
  EXPECT_THROW(ValorPorExtenso(1e15, "real", "reais"), EConvertError);
}

TEST(Words, OtherUnitsHaveNoCentavos) {
  EXPECT_EQ(ValorPorExtenso(1, "dia", "dias"), "um dia");
  EXPECT_EQ(ValorPorExtenso(22.5, "dia", "dias"), "vinte e dois vírgula cinco dias");
  // Blank units are trimmed to nothing, so the number stands alone with no space after it.
  EXPECT_EQ(ValorPorExtenso(7, " ", " "), "sete");
  EXPECT_EQ(ValorPorExtenso(0.05), "zero vírgula zero cinco");
}

}  // namespace

/*
 * Checks conversions, fallbacks and ordering of variants, with texts in Brazilian notation:
 * decimal comma, day before month.
 */
#include "host/rtl/variant.h"

#include <gtest/gtest.h>

#include "host/rtl/errors.h"

namespace {

TEST(Variant, ConvertsBetweenTypes) {
  EXPECT_EQ(Variant().AsInteger(), 0);
  EXPECT_EQ(Variant().AsString(), "");
  EXPECT_TRUE(Variant().AsDateTime().IsZero());
  EXPECT_EQ(Variant(2.5).AsInteger(), 2);
  EXPECT_EQ(Variant("3,5").AsInteger(), 4);
  // This is 2^53 + 1, which a double cannot hold, so the text must not be read through one.
  EXPECT_EQ(Variant("9007199254740993").AsInt64(), 9007199254740993);
  EXPECT_EQ(Variant("31/03/2024").AsDateTime(), EncodeDate(2024, 3, 31));
  EXPECT_EQ(Variant(EncodeDate(2024, 3, 31)).AsString(), "31/03/2024");
  EXPECT_FALSE(Variant("0").AsBoolean());
}

TEST(Variant, BadValuesRaiseOrGiveTheDefault) {
  // 3,000,000,000 fits 64 bits but not an int, so AsInteger has to refuse it.
  for (const Variant& bad : VariantArray{"", "abc", 3'000'000'000, 1e300}) {
    EXPECT_THROW(bad.AsInteger(), EConvertError);
    EXPECT_EQ(VarToIntDef(bad, -1), -1);
  }
  EXPECT_EQ(VarToFloatDef({}, 1.5), 1.5);
  for (const Variant& bad : VariantArray{"", "abc", "1,5x", "31/02/2024"}) {
    EXPECT_EQ(VarToFloatDef(bad, 1.5), 1.5);
    EXPECT_EQ(VarToDateTimeDef(bad, TDateTime(7)), TDateTime(7));
  }
  EXPECT_EQ(VarToFloatDef("1.234,5", 0), 1234.5);
  EXPECT_EQ(VarToDateTimeDef("31/03/2024", {}), EncodeDate(2024, 3, 31));
}

TEST(Variant, SortsNullsThenNumbersThenTexts) {
  // Each value must be strictly greater than the one before, as the loops expect the sign of i - j
  // for every pair, in both directions.
  const VariantArray ascending = {{}, -1.5, 0, 2, 10.5, 0x1p53, 9007199254740993, "", "10", "2", "Z", "a", "É"};
  for (size_t i = 0; i < ascending.size(); ++i) {
    for (size_t j = 0; j < ascending.size(); ++j) {
      EXPECT_EQ(CompareVariants(ascending[i], ascending[j]), (i > j) - (i < j)) << i << " and " << j;
    }
  }
  EXPECT_TRUE(Variant(2) == Variant(2.0));
  // The first elements that differ decide, so "b" and "a" are not reached.
  EXPECT_TRUE((VariantArray{1, "b"} < VariantArray{2, "a"}));
}

}  // namespace

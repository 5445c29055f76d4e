// The level keys of the accounting posting listing, which the engine's keys reach only in its own order of tags.
#include "reports/provisions-and-accounting/rptAccountingPosting/posting_levels.h"

#include <gtest/gtest.h>

namespace accounting_posting {
namespace {

TEST(PostingLevels, AKeyIsRewrittenInTheOrderOfTheLevels) {
  const struct {
    const char* key;
    const char* normalized;
  } cases[] = {
      {"O2L3E1F12C7FL1", "A1B2C3D1E12G7"},
      {"E3F12C7FL1", "A1D3E12G7"},
      // Before FL, the L and F found first are those inside FL: the place and the employee are lost.
      {"FL1L3E1F12C7", "A1D1G7"},
      {"E3C7FL1T", "A1D3G7"},  // a tag without a code is left out
      {"EFL1C7", "G7"},        // and FL right after it reads as a longer tag
      {"  Continua ", "Continua"},
  };
  for (const auto& [key, normalized] : cases) EXPECT_EQ(NormalizeKey(key), normalized) << key;
}

TEST(PostingLevels, ATagInsideALongerOneIsNoTag) {
  EXPECT_EQ(ExtractCode("FL1", "L", "C"), "");
  EXPECT_EQ(ExtractCode("L5FL1", "L", "C"), "C5");
  EXPECT_EQ(ExtractCode("FL1", "F", "E"), "");  // a capital letter follows at once
  EXPECT_EQ(ExtractCode("E12", "E", ""), "12");
  EXPECT_EQ(ExtractCode("E", "E", ""), "");
}

TEST(PostingLevels, KeysSortAsTextWithoutRegardToCase) {
  std::vector<TLctCtb> lines(3);
  lines[0].chave = "E9C1FL1";
  lines[1].chave = "E10C1FL1";
  lines[2].chave = "E2C1FL1";
  NormalizeAndSort(lines);
  EXPECT_EQ(lines[0].chave, "A1D10G1");
  EXPECT_EQ(lines[1].chave, "A1D2G1");
  EXPECT_EQ(lines[2].chave, "A1D9G1");
}

TEST(PostingLevels, ACodeOfZeroOrNoNumberIsNone) {
  LevelCodes codes{};
  LoadCodes("A1B0C3xD4E12G0", true, codes);
  EXPECT_EQ(codes[1], 1);
  EXPECT_EQ(codes[2], kNone);
  EXPECT_EQ(codes[3], kNone);  // "3x"
  EXPECT_EQ(codes[4], 4);
  EXPECT_EQ(codes[5], 12);
  EXPECT_EQ(codes[6], kNone);
  EXPECT_EQ(codes[7], 0);  // the table may be 0
  LoadCodes("", false, codes);
  for (int level = 1; level <= kLevelCount; ++level) EXPECT_EQ(codes[level], kNone);
  EXPECT_EQ(codes[7], 0);
}

}  // namespace
}  // namespace accounting_posting

/*
 * Checks the text functions with accented Portuguese words, because there a slip between bytes and
 * characters shows at once. The rest covers the edges: extreme positions, empty items, mixed line
 * breaks and damaged rich text.
 */
#include "host/rtl/text.h"

#include <gtest/gtest.h>

#include <climits>

#include "host/rtl/errors.h"

namespace {

using Texts = std::vector<std::string>;

TEST(Text, CountsCharactersNotBytes) {
  // The word takes 11 bytes, as ç and ã have two each.
  EXPECT_EQ(Length("Conceição"), 9);
  EXPECT_EQ(Copy("Conceição", 7, 2), "çã");
  EXPECT_EQ(RightStr("Conceição", 2), "ão");
  EXPECT_EQ(Pos("o", "ação"), 4);
  EXPECT_EQ(Pos("", "ação"), 0);
  EXPECT_EQ(PreencherEsquerda("é", 3, '0'), "00é");
  EXPECT_EQ(PreencherDireita("João", 3), "João");
  EXPECT_EQ(InsereEspaco("Zé1"), "Z é 1");
  // The second byte of à is 0xA0, a blank in some single-byte code pages, and Trim must not eat
  // it.
  EXPECT_EQ(Trim("\t à \r\n"), "à");
}

// With these positions a plain position - 1 or width - length would overflow an int.
TEST(Text, SurvivesExtremePositions) {
  EXPECT_EQ(Copy("abc", INT_MIN, INT_MAX), "abc");
  EXPECT_EQ(Copy("abc", INT_MAX, INT_MAX), "");
  EXPECT_EQ(Copy("abc", 2, -1), "");
  EXPECT_EQ(RightStr("abc", INT_MAX), "abc");
  EXPECT_EQ(PreencherEsquerda("abc", INT_MIN), "abc");
  EXPECT_THROW(PreencherEsquerda("abc", INT_MAX), EConvertError);
}

TEST(Text, CaseAndAccents) {
  EXPECT_EQ(UpperCase("ação"), "AçãO");
  // ÷ shares its lead byte with the letters but has no case, and º has another lead byte.
  EXPECT_EQ(AnsiUpperCase("ação 2÷1 nº"), "AÇÃO 2÷1 Nº");
  EXPECT_EQ(Capitalize("ÉRICA  DA CONCEIÇÃO"), "Érica  Da Conceição");
  EXPECT_EQ(LimparAcentuacao("ÁÀÂÃÇÉÊÍÑÓÔÕÚÜ áàâãçéêíñóôõúü 1ª Jose\u0301"), "AAAACEEINOOOUU aaaaceeinooouu 1ª Jose");
  EXPECT_EQ(CompareText("abc", "ABD"), -1);
  EXPECT_EQ(CompareText("é", "z"), 1);
  EXPECT_TRUE(InStrArray("ferias", {"Folha", "FERIAS"}));
  EXPECT_EQ(ReplaceText("Aa-b", "a", "aa"), "aaaa-b");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

// Accents and case aside, as by_name() orders in SQL; alike names by their bytes.
TEST(Text, NamesCompareInTheirPlaces) {
  const struct {
    std::string_view first, second;
  } kInOrder[] = {
      {"Ângela", "Tânia"}, {"Ícaro", "Otávio"},     {"ana", "Bia"},    {"Zé", "zeca"}, {"ANA", "Ana"},
      {"Ana", "ana"},      {"José", "Jose\u0301x"}, {"Ana", "Ana Lu"}, {"", "A"},      {"Élio", "Elisa"},
  };
  for (const auto& [first, second] : kInOrder) {
    EXPECT_EQ(CompareNames(first, second), -1) << first << " < " << second;
    // Each pair is tried both ways round, so an order that contradicts itself fails too.
    EXPECT_EQ(CompareNames(second, first), 1) << second << " > " << first;
  }
  EXPECT_EQ(CompareNames("Conceição", "Conceição"), 0);
}

TEST(Text, Lists) {
  EXPECT_EQ(StrToStrArray("", ";"), Texts{});
  EXPECT_EQ(StrToStrArray("a<><> b<>", "<>"), (Texts{"a", "", " b", ""}));
  EXPECT_EQ(SplitLines("a\r\n\nb\rc\n"), (Texts{"a", "", "b", "c"}));
  EXPECT_EQ(Join({"", "a", "b"}, ", "), ", a, b");
  int position = 1;
  // The two empty tokens at the end show that reading past the end can be repeated.
  for (const char* token : {"é1", "02", "", ""}) EXPECT_EQ(PegarProximoToken("é1.02", position, "."), token);
  // Only 2 and 12 are in the list: the empty items do not count as 0, nor the "12" as 1.
  for (const int option : {0, 1, 2, 12}) EXPECT_EQ(BitLigado(";12; 2 ;;", option), option >= 2) << option;
}

TEST(Text, WrapsAtBlanksAndKeepsBreaks) {
  // Added breaks are "\r\n", while the "\n\n" of the text stays as it was.
  EXPECT_EQ(WordWrapString("ação de  férias\n\n  já paga", 7), "ação de\r\nférias\n\n  já\r\npaga");
  EXPECT_EQ(WordWrapString("inconstitucional é ", 1), "inconstitucional\r\né");
}

TEST(Text, Cleaning) {
  EXPECT_EQ(LimparStrToInteger("012.345-6", "0"), "0123456");
  EXPECT_EQ(LimparStrToInteger("n/d", "0"), "0");
  EXPECT_EQ(ExcluiSimb("R. São João, 10-A", SymbolMode::Text), "R São João 10A");
  EXPECT_EQ(ExcluiSimb("R$ 1.234,50", SymbolMode::Number), "123450");
}

TEST(Text, RichTextBecomesPlain) {
  EXPECT_EQ(
      RTFToTXT(R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\*\x y}\b Cl\'e1usula\b0  \{1\}\par F\u233?rias \'96 ok\par})"),
      "Cláusula {1}\r\nFérias – ok");
  // Surplus braces and a backslash at the very end must neither fail nor lose the text around
  // them.
  EXPECT_EQ(RTFToTXT(R"({\rtf1 cut}}} short\)"), "cut short");
  EXPECT_EQ(RTFToTXT(R"(plain {a\b})"), R"(plain {a\b})");
}

}  // namespace

/*
 * Expands one fixed statement through ExpandBoundSql with different parameter values and compares
 * the text and the values bound to it. Bind fills a fresh parameter set for each case, so no value
 * carries over between them. The cases cover when the text stays equal and when a value is too
 * long to be bound.
 */
#include "standalone/engine/definition_sql.h"

#include <gtest/gtest.h>

#include "standalone/engine/parameter_set.h"

namespace {

using standalone::ParameterDef;
using standalone::ParameterType;

const std::vector<ParameterDef> kParameters = {
    {.name = "pCodes", .type = ParameterType::kSelection},
    {.name = "pText", .type = ParameterType::kText},
    {.name = "pDate", .type = ParameterType::kDate},
};
// `:pDate` stands here twice, and each place takes its own placeholder, so a date given once is
// bound twice.
constexpr char kSql[] =
    "select 1 from T where selected(substr(A, 1, 2), :pCodes) and B = :pText and (:pDate is null or C = :pDate) "
    "order by 1";

// The text of the bound statement and the values bound to it, as text.
std::pair<std::string, std::vector<std::string>> Bind(const std::string& codes, const std::string& text,
                                                      const std::string& date = "") {
  standalone::ParameterSet values(kParameters);
  values.SetValues("pCodes", codes);
  values.SetValues("pText", text);
  values.SetValues("pDate", date);
  TParams bound;
  const std::string sql = standalone::ExpandBoundSql(kSql, kParameters, values, bound);
  std::vector<std::string> texts;
  // Placeholders are numbered from 1 without gaps, so the first name not found ends the list.
  for (int i = 1; const Variant* value = bound.Find("bound_" + std::to_string(i)); ++i)
    texts.push_back(value->AsString());
  return {sql, texts};
}

TEST(BoundSql, OtherValuesOfTheSameShapeKeepTheTextAndOnlyTheValuesLiteralsAreBound) {
  const auto [first, first_values] = Bind("5", "a'b");
  const auto [second, second_values] = Bind("7", "x");
  EXPECT_EQ(first, second);
  EXPECT_EQ(first_values, (std::vector<std::string>{"5", "a'b"}));
  EXPECT_EQ(second_values, (std::vector<std::string>{"7", "x"}));
  // The column's and the statement's own numbers stay, and so does a blank value's null.
  EXPECT_NE(first.find("substr(A, 1, 2)"), std::string::npos) << first;
  EXPECT_TRUE(first.ends_with("order by 1")) << first;
  EXPECT_NE(first.find("(NULL is null or C = NULL)"), std::string::npos) << first;
  // A date binds as its text.
  EXPECT_EQ(Bind("5", "x", "31/01/2026").second, (std::vector<std::string>{"5", "x", "2026-01-31", "2026-01-31"}));
}

TEST(BoundSql, ALongSelectionStaysWrittenIn) {
  std::string codes;
  // Fifty rounds give 100 codes, more than the 64 literals that one value may bind. The limit
  // counts per value, so the text still binds, and as bound_1. 1099 comes from the last round, 99
  // + 1000.
  for (int code = 1; code <= 100; code += 2) codes += std::to_string(code) + ";" + std::to_string(code + 1000) + ";";
  const auto [sql, values] = Bind(codes, "x");
  EXPECT_EQ(values, std::vector<std::string>{"x"});
  EXPECT_NE(sql.find("1099"), std::string::npos) << sql;
}

}  // namespace

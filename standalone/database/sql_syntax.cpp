/*
 * Finds its way in SQL tokens by counting brackets rather than parsing. FindOutermost uses
 * ClosingBracket to jump over groups, and SplitList uses FindOutermost to cut at outer commas. The
 * parts are views of the caller's tokens, which must outlive them.
 */
#include "standalone/database/sql_syntax.h"

#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace standalone {
namespace {

bool Opens(const Token& token) { return token.text == "(" || token.text == "{"; }
bool Closes(const Token& token) { return token.text == ")" || token.text == "}"; }

// The nth number, from 0, within a type's parentheses; 0 when there is none.
int TypeArgument(Tokens type, int nth) {
  for (const Token& token : type) {
    // Only numbers count down: in NUMERIC(14,2) with nth 1, 14 lowers it to 0 and 2 is returned.
    if (token.kind == Token::Kind::Number && nth-- == 0) return StrToIntDef(token.text, 0);
  }
  return 0;
}

}  // namespace

std::size_t ClosingBracket(Tokens tokens, std::size_t open) {
  int depth = 0;
  for (std::size_t at = open; at < tokens.size(); ++at) {
    // Round and curly brackets share one depth.
    depth += Opens(tokens[at]) - Closes(tokens[at]);
    if (depth == 0) return at;
  }
  return tokens.size();
}

std::size_t FindOutermost(Tokens tokens, std::string_view word) {
  for (std::size_t at = 0; at < tokens.size(); ++at) {
    if (tokens[at].Is(word)) return at;
    // Lands on the closing bracket, which the loop then steps past.
    if (Opens(tokens[at])) at = ClosingBracket(tokens, at);
  }
  return tokens.size();
}

std::vector<Tokens> SplitList(Tokens tokens) {
  std::vector<Tokens> parts;
  while (true) {
    const std::size_t comma = FindOutermost(tokens, ",");
    // An empty run still gives one empty part.
    parts.push_back(tokens.first(comma));
    if (comma == tokens.size()) return parts;
    tokens = tokens.subspan(comma + 1);
  }
}

TFieldDef ColumnOfType(Tokens type) {
  if (type.empty()) return {};
  const auto is = [&](std::initializer_list<std::string_view> names) { return InStrArray(type[0].text, names); };
  if (is({"INTEGER", "INT", "SMALLINT", "BIGINT", "BOOLEAN"})) return {.type = FieldType::Integer};
  // NUMERIC(15) has no second number and so gets size 0; a bare NUMERIC becomes Float below.
  if (is({"NUMERIC", "DECIMAL"}) && type.size() > 1) return {.type = FieldType::Decimal, .size = TypeArgument(type, 1)};
  if (is({"NUMERIC", "DECIMAL", "REAL", "FLOAT", "DOUBLE"})) return {.type = FieldType::Float};
  if (is({"VARCHAR", "CHAR", "TEXT"})) return {.type = FieldType::Text, .size = TypeArgument(type, 0)};
  if (is({"DATE"})) return {.type = FieldType::Date};
  if (is({"TIMESTAMP", "DATETIME"})) return {.type = FieldType::DateTime};
  if (is({"BLOB"})) return {.type = FieldType::Blob};
  return {};
}

}  // namespace standalone

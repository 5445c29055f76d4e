/*
 * Turns one tokenized statement of the reports into SQLite's text and lists its placeholder names
 * in binding order. Translate first numbers the placeholders, then adjusts the target and
 * assignments of an update or delete, and last writes the tokens out. Writing is recursive: the
 * arguments of a rewritten call pass through the same writer, so calls may nest and share one
 * numbering. Tokens that need no rewriting keep their text.
 */
#include "standalone/database/dialect.h"

#include <algorithm>
#include <optional>

#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/text.h"

namespace standalone {
namespace {

[[noreturn]] void RaiseMalformed(const Token& function) {
  throw EDatabaseError("erro de sintaxe nos argumentos de " + UpperCase(function.text));
}

// DAY, MONTH or YEAR, bare or quoted, as it ends the names of the date functions.
std::string UnitOf(const Token& function, Tokens unit) {
  // Since only these three words pass, the function name built from the result is one of a fixed
  // set.
  if (unit.size() != 1 || !InStrArray(unit[0].Content(), {"day", "month", "year"})) RaiseMalformed(function);
  return LowerCase(unit[0].Content());
}

// "update T A set A.C = 1" becomes "update T as A set C = 1".
std::vector<Token> NormalizeWrite(Tokens statement) {
  std::vector<Token> tokens(statement.begin(), statement.end());
  if (tokens.empty()) return tokens;
  const bool isUpdate = tokens[0].Is("update");
  if (!isUpdate && !tokens[0].Is("delete")) return tokens;

  // The search skips brackets, so a subquery's own keyword does not count. Where the keyword is
  // missing, the result is the statement's size.
  const std::size_t afterTarget = FindOutermost(statement, isUpdate ? "set" : "where");
  if (isUpdate && afterTarget < statement.size()) {
    const Tokens rest = statement.subspan(afterTarget + 1);
    const auto assignments = SplitList(rest.first(FindOutermost(rest, "where")));
    // Goes from the last assignment to the first: the offsets are measured in the untouched
    // statement, and an erasure shifts only the tokens after it.
    for (auto assignment = assignments.rbegin(); assignment != assignments.rend(); ++assignment) {
      if (assignment->size() < 3 || !(*assignment)[1].Is(".")) continue;
      const auto qualifier = tokens.begin() + (assignment->data() - statement.data());
      // The column takes the qualifier's place and must be spaced, or it would run into the word
      // before it.
      tokens.erase(qualifier, qualifier + 2)->spaced = true;
    }
  }
  const std::size_t alias = isUpdate ? 2 : 3;
  // In "update T A set", "set" is at 3, one past the alias at 2, so "as" goes in at 2. Without an
  // alias "set" is at 2 and nothing is added.
  if (afterTarget == alias + 1) tokens.insert(tokens.begin() + alias, {Token::Kind::Word, "as", true});
  return tokens;
}

class Translator {
 public:
  // Numbers the names in the statement's order before anything is written, because WriteDateAdd
  // writes the date ahead of the count: DATEADD(1st month to 2nd) becomes add_months(?2, ?1).
  explicit Translator(Tokens statement) {
    for (const Token& token : statement) {
      if (token.kind == Token::Kind::Placeholder) NumberOf(token);
    }
  }

  std::vector<std::string>& Placeholders() { return placeholders_; }

  std::string Write(Tokens tokens) {
    std::string sql;
    for (std::size_t at = 0; at < tokens.size(); ++at) {
      const Token& token = tokens[at];
      if (token.spaced && at > 0) sql += ' ';
      if (token.kind == Token::Kind::Placeholder) {
        sql += Format("?%d", NumberOf(token));
      } else if (token.Is("{") || token.Is("}")) {
        sql += token.Is("{") ? '(' : ')';
      } else if (const auto close = EndOfRewrittenCall(tokens, at)) {
        sql += WriteCall(token, tokens.subspan(at + 2, *close - at - 2));
        // Resumes after the closing bracket, which WriteCall's result already includes.
        at = *close;
      } else {
        sql += token.text;
      }
    }
    return sql;
  }

 private:
  // Names that differ only in case share a number, which is the position in placeholders_ plus
  // one.
  std::size_t NumberOf(const Token& placeholder) {
    const std::string name = placeholder.Content();
    const auto known = std::ranges::find_if(placeholders_, [&](const auto& other) { return SameText(other, name); });
    if (known != placeholders_.end()) return known - placeholders_.begin() + 1;
    placeholders_.push_back(name);
    return placeholders_.size();
  }

  static std::optional<std::size_t> EndOfRewrittenCall(Tokens tokens, std::size_t at) {
    if (at + 1 == tokens.size() || !tokens[at + 1].Is("(")) return std::nullopt;
    if (!InStrArray(tokens[at].text, {"CAST", "EXTRACT", "TIMESTAMPADD", "DATEADD"})) return std::nullopt;
    const std::size_t close = ClosingBracket(tokens, at + 1);
    // A call whose bracket never closes is written as it stands, for SQLite to report.
    return close < tokens.size() ? std::optional(close) : std::nullopt;
  }

  std::string WriteCall(const Token& function, Tokens arguments) {
    if (function.Is("CAST")) return WriteCast(function, arguments);
    if (function.Is("EXTRACT")) return WriteExtract(function, arguments);
    return WriteDateAdd(function, arguments);
  }

  std::string WriteCast(const Token& function, Tokens arguments) {
    const std::size_t as = FindOutermost(arguments, "as");
    if (as == arguments.size()) RaiseMalformed(function);
    const std::string value = Write(arguments.first(as));
    const Tokens type = arguments.subspan(as + 1);
    switch (const TFieldDef column = ColumnOfType(type); column.type) {
      case FieldType::Date: return Format("to_date(%s)", value);
      case FieldType::DateTime: return Format("to_timestamp(%s)", value);
      case FieldType::Decimal: return Format("cast(round_decimal(%s, %d) as real)", value, column.size);
      case FieldType::Float: return Format("cast(%s as real)", value);
      default: return Format("cast(%s as %s)", value, Write(type));
    }
  }

  // The cast lets the result be compared with '3' as well as with 3.
  std::string WriteExtract(const Token& function, Tokens arguments) {
    if (arguments.size() < 3 || !(arguments[1].Is(",") || arguments[1].Is("from"))) RaiseMalformed(function);
    return Format("cast(extract_%s(%s) as integer)", UnitOf(function, arguments.first(1)), Write(arguments.subspan(2)));
  }

  // (unit, count, date) or (count unit TO date).
  std::string WriteDateAdd(const Token& function, Tokens arguments) {
    std::vector<Tokens> parts = SplitList(arguments);
    const std::size_t to = FindOutermost(arguments, "to");
    // In "1 month to D", "to" is at 2: the unit is the token at 1, the count all before it, the
    // date all after.
    if (to >= 2 && to < arguments.size()) {
      parts = {arguments.subspan(to - 1, 1), arguments.first(to - 1), arguments.subspan(to + 1)};
    }
    if (parts.size() != 3) RaiseMalformed(function);
    return Format("add_%ss(%s, %s)", UnitOf(function, parts[0]), Write(parts[2]), Write(parts[1]));
  }

  std::vector<std::string> placeholders_;
};

}  // namespace

Translation Translate(Tokens statement) {
  Translator translator(statement);
  std::string sql = translator.Write(NormalizeWrite(statement));
  return {std::move(sql), std::move(translator.Placeholders())};
}

}  // namespace standalone

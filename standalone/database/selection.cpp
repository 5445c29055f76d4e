/*
 * Turns what a user selects, such as "1;4;10..20", and typed values into pieces of SQL text.
 * FilterInterval cuts a selection at its semicolons and hands the items to SelectionCondition,
 * which sorts them into single values and ranges and then writes one bracketed condition. Values
 * become literals in ValorParaSQL, where the kind decides between quoted text, a date and a bare
 * number. An empty selection yields empty text, so it filters nothing, and MontarWhere turns a
 * chain of conditions that begins with "and" into a WHERE clause.
 */
#include "host/corelib/selection.h"

#include <algorithm>
#include <span>

#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "standalone/database/sql_functions.h"
#include "standalone/dataset/tokens.h"

namespace {

constexpr char kNull[] = "NULL";
constexpr std::string_view kRangeSign = "..";

std::string Quoted(std::string_view text) {
  // SQLite reads a statement up to its first null character, so one inside a literal would cut the
  // statement short.
  if (text.find('\0') != text.npos) throw EConvertError("O texto contém um caractere nulo.");
  return "'" + Replace(text, "'", "''") + "'";
}

std::string NumberLiteral(const Variant& value) {
  if (value.Type() == VarType::Integer || value.Type() == VarType::Boolean) return IntToStr(value.AsInt64());
  // Long codes must not pass through a double.
  if (const std::int64_t exact = StrToInt64Def(value.TextView(), 0); exact != 0) return IntToStr(exact);
  return Replace(FloatToStr(value.AsFloat()), ",", ".");
}

std::string DateLiteral(const Variant& value) {
  // One slash marks a month without a day: "03/2024" is read as 01/03/2024 and gives '2024-03-01'.
  const bool isMonth = std::ranges::count(value.TextView(), '/') == 1;
  return Quoted(standalone::SqlDateText(isMonth ? StrToDate("01/" + Trim(value.TextView())) : value.AsDateTime()));
}

bool IsBlankValue(const Variant& value) {
  return value.IsNull() || (value.Type() == VarType::Text && IsBlank(value.TextView()));
}

// A null value counts as a Number here, which does no harm because ValorParaSQL writes NULL for it
// before looking at any digits.
ValueKind KindOf(const Variant& value) {
  if (value.Type() == VarType::Text) return ValueKind::Text;
  return value.Type() == VarType::Date ? ValueKind::Date : ValueKind::Number;
}

// Joined in halves, because SQLite limits the depth of an expression.
std::string AnyOf(std::span<const std::string> terms) {
  constexpr std::size_t kFlatTerms = 50;
  // Up to 50 terms form a flat chain. 2000 terms are halved six times, down to 31 or 32, so the
  // depth grows by one for each halving and not for each term.
  if (terms.size() <= kFlatTerms) return Join({terms.begin(), terms.end()}, " or ");
  const std::size_t half = terms.size() / 2;
  return Format("(%s) or (%s)", AnyOf(terms.first(half)), AnyOf(terms.subspan(half)));
}

class SelectionCondition {
 public:
  SelectionCondition(std::string_view column, ValueKind kind) : column_(column), kind_(kind) {}

  void AddValue(const Variant& value) {
    // Blank items are skipped, so "1;;2" and a closing semicolon are accepted.
    if (!IsBlankValue(value)) values_.push_back(ValorParaSQL(value, kind_));
  }

  void AddItem(std::string_view item) {
    const std::vector<std::string> ends = StrToStrArray(item, kRangeSign);
    if (ends.size() <= 1) return AddValue(Trim(item));
    // Refuses "1..2..3", "1.." and "..2": a range needs both of its ends.
    if (ends.size() > 2 || IsBlank(ends[0]) || IsBlank(ends[1])) {
      throw EConvertError("Um intervalo se escreve início..fim.");
    }
    // BETWEEN includes both ends and does not swap them, so "20..10" matches no row.
    ranges_.push_back(Format("%s between %s and %s", column_, ValorParaSQL(Trim(ends[0]), kind_),
                             ValorParaSQL(Trim(ends[1]), kind_)));
  }

  std::string Text(Conjunction conjunction) const {
    std::vector<std::string> terms;
    if (values_.size() == 1) terms.push_back(Format("%s = %s", column_, values_[0]));
    if (values_.size() > 1) terms.push_back(Format("%s in (%s)", column_, Join(values_, ", ")));
    terms.insert(terms.end(), ranges_.begin(), ranges_.end());
    // The brackets keep the inner "or" from mixing with the conditions before it: "1;4;10..20"
    // gives " and (C in (1, 4) or C between 10 and 20) ". Without terms TemDados returns "",
    // brackets and all.
    return TemDados(conjunction == Conjunction::And ? " and (" : " (", AnyOf(terms), ") ");
  }

 private:
  // A view, so the caller's column name must outlive this object.
  std::string_view column_;
  ValueKind kind_;
  std::vector<std::string> values_;
  std::vector<std::string> ranges_;
};

}  // namespace

std::string FilterInterval(std::string_view column, std::string_view selection, ValueKind kind,
                           Conjunction conjunction) {
  SelectionCondition condition(column, kind);
  try {
    for (const std::string& item : StrToStrArray(selection, ";")) condition.AddItem(item);
  } catch (const EConvertError& error) {
    throw EConvertError(Format("Seleção inválida%s: \"%s\". %s", TemDados(" para ", column), selection, error.what()));
  }
  return condition.Text(conjunction);
}

std::string FilterInterval(std::string_view column, const VariantArray& values, ValueKind kind,
                           Conjunction conjunction) {
  SelectionCondition condition(column, kind);
  // Values are taken whole: a ";" or ".." inside one is part of its text, not a separator.
  for (const Variant& value : values) condition.AddValue(value);
  return condition.Text(conjunction);
}

std::string MontarInclusao(const VariantArray& values) {
  std::vector<std::string> items;
  for (const Variant& value : values) {
    if (!IsBlankValue(value)) items.push_back(value.AsString());
  }
  return Join(items, ";");
}

std::string ValorParaSQL(const Variant& value) { return ValorParaSQL(value, KindOf(value)); }

std::string ValorParaSQL(const Variant& value, ValueKind kind) {
  // Blank text stays a text literal, and only null becomes NULL; for numbers and dates blank means
  // NULL too.
  if (kind == ValueKind::Text) return value.IsNull() ? kNull : Quoted(value.AsString());
  if (IsBlankValue(value)) return kNull;
  return kind == ValueKind::Date ? DateLiteral(value) : NumberLiteral(value);
}

std::string ColumnEquals(std::string_view column, const Variant& value) {
  // In SQL "= NULL" is never true, so null needs its own form.
  return std::string(column) + (value.IsNull() ? " is null" : " = " + ValorParaSQL(value));
}

std::string ValorParaFiltro(const Variant& value) { return ValorParaSQL(value); }

std::string ValorParaFiltro(const Variant& value, ValueKind kind) {
  return kind == ValueKind::Number && IsBlankValue(value) ? "0" : ValorParaSQL(value, kind);
}

std::string MontarWhere(std::string_view conditions) {
  const std::vector<standalone::Token> tokens = standalone::Tokenize(conditions);
  const std::size_t first = !tokens.empty() && tokens[0].Is("and") ? 1 : 0;
  if (first == tokens.size()) return "";
  // The token's text is a view into `conditions`, so the difference of the pointers is its
  // position. Comparing tokens keeps "Andar = 1" from losing its first three letters.
  return " where " + std::string(conditions.substr(tokens[first].text.data() - conditions.data()));
}

std::string TemDados(std::string_view prefix, std::string_view text, std::string_view suffix) {
  return text.empty() ? "" : std::string(prefix).append(text).append(suffix);
}

/*
 * Works out the column names, types and sort key of a query's result from the prepared statement
 * and the SQL text, without stepping the statement. The text is split into tokens, and the items
 * of its outermost select list are paired by position with SQLite's columns. Each column takes its
 * type from its declaration, then from its item's expression, then from an alias anywhere in the
 * text. The key is the one the text declares, or else its ORDER BY terms traced back to columns,
 * which is why the columns have to be read first.
 */
#include "standalone/database/result_shape.h"

#include <sqlite3.h>

#include <algorithm>

#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "standalone/database/statement_catalog.h"

namespace standalone {
namespace {

struct SelectItem {
  Tokens expression;
  std::string alias;
};

// The items that follow the word "select" at that index.
std::vector<SelectItem> SelectList(Tokens tokens, std::size_t select) {
  // An index at or past the last token gives no items, which also covers a text where no "select"
  // was found.
  if (select + 1 >= tokens.size()) return {};
  Tokens list = tokens.subspan(select + 1);
  if (list[0].Is("distinct") || list[0].Is("all")) list = list.subspan(1);
  for (const char* end : {"from", "union", "order", ")"}) list = list.first(FindOutermost(list, end));

  std::vector<SelectItem> items;
  for (const Tokens item : SplitList(list)) {
    const std::size_t size = item.size();
    const auto endsValue = [](const Token& t) { return t.kind != Token::Kind::Symbol || t.Is(")") || t.Is("}"); };
    // The last name is an alias only after something that ends a value: "count(*) N" and "X as N"
    // give N, while "T.Nome" has a point before its last name and stays whole.
    if (size >= 2 && item.back().IsName() && endsValue(item[size - 2])) {
      items.push_back({item.first(size - (item[size - 2].Is("as") ? 2 : 1)), item.back().Content()});
    } else {
      items.push_back({item});
    }
  }
  return items;
}

// The type that a cast or a date function gives to a whole expression.
TFieldDef TypeOf(Tokens expression) {
  const std::size_t size = expression.size();
  if (size == 1 && expression[0].Is("CURRENT_DATE")) return {.type = FieldType::Date};
  if (size < 3) return {};
  // Brackets around the whole expression are peeled off one pair at a time, so "(cast(X as date))"
  // is typed as the cast within.
  if (ClosingBracket(expression, 0) == size - 1) return TypeOf(expression.subspan(1, size - 2));
  if (!expression[1].Is("(") || ClosingBracket(expression, 1) != size - 1) return {};

  const Token& function = expression[0];
  const Tokens arguments = expression.subspan(2, size - 3);
  if (function.Is("CAST"))
    return ColumnOfType(arguments.subspan(std::min(FindOutermost(arguments, "as") + 1, size - 3)));
  if (InStrArray(function.text, {"TIMESTAMPADD", "DATEADD", "ADD_MONTHS"})) return {.type = FieldType::Date};
  if (InStrArray(function.text, {"EXTRACT", "COUNT"})) return {.type = FieldType::Integer};
  return {};
}

// The type that any select list, a derived table's too, gives to that alias.
TFieldDef TypeOfAlias(Tokens tokens, std::string_view name) {
  // An alias whose expression tells nothing does not end the search. In "select Total from (select
  // cast(X as integer) as Total from T)" the outer item has no alias, and the inner one gives the
  // type.
  for (std::size_t at = 0; at < tokens.size(); ++at) {
    if (!tokens[at].Is("select")) continue;
    for (const SelectItem& item : SelectList(tokens, at)) {
      if (!SameText(item.alias, name)) continue;
      if (TFieldDef type = TypeOf(item.expression); type.type != FieldType::Unknown) return type;
    }
  }
  return {};
}

int FindColumn(const std::vector<TFieldDef>& columns, std::string_view name) {
  const auto found =
      std::ranges::find_if(columns, [&](const TFieldDef& column) { return SameText(column.name, name); });
  return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

// A repeated name gets "_1", "_2"... SQLite has already marked those of a view or derived table with ":1".
std::string UniqueName(const std::vector<TFieldDef>& earlier, std::string name) {
  // "Nome:1" is cut back to "Nome" and, if an earlier column has that name, becomes "Nome_1".
  // Names already taken are passed over, an explicit "Nome_1" too.
  const std::size_t mark = name.rfind(':');
  if (mark != name.npos && StrToIntDef(name.substr(mark + 1), 0) > 0) name.erase(mark);
  std::string unique = name;
  for (int repeat = 1; FindColumn(earlier, unique) >= 0; ++repeat) unique = name + "_" + IntToStr(repeat);
  return unique;
}

class ShapeReader {
 public:
  ShapeReader(sqlite3_stmt* statement, std::string_view sql)
      : statement_(statement), tokens_(Tokenize(sql)), items_(SelectList(tokens_, FindOutermost(tokens_, "select"))) {
    // Matches "*" and "T.*", but not "count(*)", whose last token is the bracket.
    const auto isStar = [](const SelectItem& item) {
      return !item.expression.empty() && item.expression.back().Is("*");
    };
    // After a star, items no longer line up with columns.
    items_.erase(std::ranges::find_if(items_, isStar), items_.end());
    // In order from the left, since each name is made unique among the columns already read.
    for (int i = 0; i < sqlite3_column_count(statement); ++i) columns_.push_back(ReadColumn(i));
  }

  const std::vector<TFieldDef>& Columns() const { return columns_; }

  SortKey OrderByKey() const {
    Tokens clause = tokens_;
    // Without an outermost "order" the index is clamped to the end, so the clause and the key are
    // empty.
    clause = clause.subspan(std::min(FindOutermost(clause, "order") + 2, clause.size()));
    for (const char* end : {"limit", ";"}) clause = clause.first(FindOutermost(clause, end));
    SortKey key;
    for (Tokens term : SplitList(clause)) {
      // Read before the loop below cuts the direction off the term.
      const bool descending = FindOutermost(term, "desc") < term.size();
      for (const char* end : {"asc", "desc", "nulls"}) term = term.first(FindOutermost(term, end));
      if (const int column = ColumnOfTerm(term); column >= 0) key.push_back({column, descending});
    }
    return key;
  }

 private:
  TFieldDef ReadColumn(int index) const {
    const char* name = sqlite3_column_name(statement_, index);
    const char* declared = sqlite3_column_decltype(statement_, index);
    TFieldDef column = ColumnOfType(Tokenize(declared ? declared : ""));
    const bool listed = static_cast<std::size_t>(index) < items_.size();
    if (column.type == FieldType::Unknown && listed) column = TypeOf(items_[index].expression);
    if (column.type == FieldType::Unknown) column = TypeOfAlias(tokens_, name);
    // Set last, because the steps above replace the whole column and look the alias up by the name
    // that SQLite gives.
    column.name = UniqueName(columns_, name);
    return column;
  }

  // The result column that an ORDER BY term stands for, or -1.
  int ColumnOfTerm(Tokens term) const {
    if (term.empty()) return -1;
    // Positions in SQL count from 1: "order by 2" is column 1.
    if (term.size() == 1 && term[0].kind == Token::Kind::Number) return StrToIntDef(term[0].text, 0) - 1;
    if (const int named = term.size() == 1 ? FindColumn(columns_, term[0].Content()) : -1; named >= 0) return named;

    const auto item = std::ranges::find_if(items_, [&](const SelectItem& candidate) {
      Tokens expression = candidate.expression;
      // "order by Nome" also finds the item "T.Nome", even where an alias gave its column another
      // name.
      if (term.size() == 1 && IsQualifiedName(expression)) expression = expression.last(1);
      return std::ranges::equal(expression, term, [](const Token& a, const Token& b) { return a.Is(b.text); });
    });
    if (item != items_.end()) return static_cast<int>(item - items_.begin());
    return IsQualifiedName(term) ? FindColumn(columns_, term[2].Content()) : -1;
  }

  static bool IsQualifiedName(Tokens tokens) { return tokens.size() == 3 && tokens[1].Is("."); }

  sqlite3_stmt* statement_;
  std::vector<Token> tokens_;
  // Views into tokens_, which must therefore be declared, and so filled, before this.
  std::vector<SelectItem> items_;
  std::vector<TFieldDef> columns_;
};

}  // namespace

ResultShape ShapeOf(sqlite3_stmt* statement, std::string_view sql) {
  const ShapeReader reader(statement, sql);
  const std::string_view declaredKey = DeclaredKey(sql);
  // A declared key wins over ORDER BY. The table without rows serves only to resolve its names
  // against the columns.
  return {reader.Columns(), declaredKey.empty() ? reader.OrderByKey() : Table(reader.Columns()).ParseKey(declaredKey)};
}

}  // namespace standalone

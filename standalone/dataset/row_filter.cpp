/*
 * Compiles a filter text into a chain of closures that accept or refuse a row. The parser descends
 * from "or" through "and" to single factors, and each level wraps the tests of the level below.
 * Beside the test it gathers the equalities that hold in every accepted row, by which a table can
 * search for candidates. The closures refer to the table, which must outlive the filter.
 */
#include "standalone/dataset/row_filter.h"

#include <algorithm>
#include <charconv>

#include "host/rtl/errors.h"
#include "standalone/dataset/tokens.h"

namespace standalone {
namespace {

using Test = std::function<bool(RowId)>;

struct Condition {
  Test accepts;
  std::vector<std::pair<int, Variant>> equalities;  // Column and value.
};

// Says for which results of a three-way comparison the operator is true.
struct Comparison {
  std::string_view sign;
  bool less;
  bool equal;
  bool greater;
};

constexpr Comparison kComparisons[] = {
    {"=", false, true, false}, {"<>", true, false, true}, {"!=", true, false, true}, {"<", true, false, false},
    {"<=", true, true, false}, {">", false, false, true}, {">=", false, true, true},
};

class Parser {
 public:
  Parser(const Table& table, std::string_view text) : table_(table), text_(text), tokens_(Tokenize(text)) {}

  Condition Parse() {
    Condition condition = Disjunction();
    // Leftover tokens mean that only a first part of the text was a condition.
    if (at_ < tokens_.size()) Fail();
    return condition;
  }

 private:
  Condition Disjunction() {
    Condition left = Conjunction();
    while (Take("or")) {
      // The equalities are dropped, because a row may pass by the other side: "A = 3 or B = 'c'"
      // also accepts rows where A is 4.
      left = {[a = std::move(left.accepts), b = Conjunction().accepts](RowId row) { return a(row) || b(row); }};
    }
    return left;
  }

  Condition Conjunction() {
    Condition left = Factor();
    while (Take("and")) {
      Condition right = Factor();
      left.accepts = [a = std::move(left.accepts), b = std::move(right.accepts)](RowId row) {
        return a(row) && b(row);
      };
      // Both sides must hold, so the equalities of both do: "A = 3 and B = 'c'" yields two.
      left.equalities.insert(left.equalities.end(), right.equalities.begin(), right.equalities.end());
    }
    return left;
  }

  Condition Factor() {
    // Binds tighter than "and", so "not A = 3 and B = 'c'" negates only the first comparison. The
    // equalities of the negated factor no longer hold and are left out.
    if (Take("not")) return {std::not_fn(Factor().accepts)};
    if (Take("(")) {
      Condition inner = Disjunction();
      Expect(")");
      return inner;
    }
    const Token& name = Advance();
    if (!name.IsName()) Fail();
    const int column = table_.RequireColumn(name.Content());
    if (Take("is")) return NullTest(column);
    for (const Comparison& comparison : kComparisons) {
      if (Take(comparison.sign)) return Compare(column, comparison);
    }
    return ListTest(column);
  }

  Condition NullTest(int column) {
    const bool wanted = !Take("not");
    Expect("null");
    return {[&table = table_, column, wanted](RowId row) { return (table.Row(row)[column] == Cell()) == wanted; }};
  }

  Condition Compare(int column, Comparison comparison) {
    // The literal is converted once here, not for each row.
    const Variant value = table_.ToKey(column, Literal());
    Condition condition{[&table = table_, column, comparison, value](RowId row) {
      const Cell cell = table.Row(row)[column];
      // Null matches no comparison, not even "<>"; only "is null" finds it.
      if (cell == Cell() || value.IsNull()) return false;
      const int sign = table.Compare(cell, value);
      return sign < 0 ? comparison.less : sign == 0 ? comparison.equal : comparison.greater;
    }};
    if (comparison.sign == "=") condition.equalities.emplace_back(column, value);
    return condition;
  }

  Condition ListTest(int column) {
    const bool wanted = !Take("not");
    Expect("in");
    Expect("(");
    VariantArray values;
    do {
      values.push_back(table_.ToKey(column, Literal()));
    } while (Take(","));
    Expect(")");
    return {[&table = table_, column, wanted, values](RowId row) {
      const Cell cell = table.Row(row)[column];
      const auto matches = [&](const Variant& value) { return table.Compare(cell, value) == 0; };
      // A null cell is neither in the list nor outside it. For "A not in (1, 3)" and a cell of 2,
      // any_of gives false, which equals `wanted`, so the row passes.
      return cell != Cell() && std::ranges::any_of(values, matches) == wanted;
    }};
  }

  Variant Literal() {
    if (Take("null")) return {};
    if (Take("true")) return true;
    if (Take("false")) return false;
    const bool negative = Take("-");
    const Token& token = Advance();
    // A minus sign is a token of its own and may only precede a number.
    if (token.kind == Token::Kind::String && !negative) return token.Content();
    if (token.kind != Token::Kind::Number) Fail();
    // "3.5" stops at the point and is not read whole, so it goes on to the double below, as does
    // an integer too large for 64 bits.
    if (std::int64_t integer = 0; ReadsWhole(token.text, integer)) return negative ? -integer : integer;
    if (double number = 0; ReadsWhole(token.text, number)) return negative ? -number : number;
    Fail();
  }

  template <typename Number>
  static bool ReadsWhole(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
  }

  const Token& Advance() {
    if (at_ == tokens_.size()) Fail();
    return tokens_[at_++];
  }

  bool Take(std::string_view word) {
    // Moves on only when the word matches, so callers can try one alternative after another.
    const bool found = at_ < tokens_.size() && tokens_[at_].Is(word);
    if (found) ++at_;
    return found;
  }

  void Expect(std::string_view word) {
    if (!Take(word)) Fail();
  }

  [[noreturn]] void Fail() const { throw EDatabaseError("Filtro inválido: " + std::string(text_)); }

  const Table& table_;
  std::string_view text_;
  std::vector<Token> tokens_;
  std::size_t at_ = 0;
};

}  // namespace

RowFilter::RowFilter(const Table& table, std::string_view text) : text_(text) {
  Condition condition = Parser(table, text).Parse();
  accepts_ = std::move(condition.accepts);
  for (auto& [column, value] : condition.equalities) {
    // Columns and values are added in step, so the values can serve as a key for an order by these
    // columns.
    equalColumns_.push_back({column});
    equalValues_.push_back(std::move(value));
  }
}

}  // namespace standalone

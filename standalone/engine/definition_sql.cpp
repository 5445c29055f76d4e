#include "standalone/engine/definition_sql.h"

#include <algorithm>
#include <functional>

#include "host/baselib/environment.h"
#include "host/corelib/selection.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "standalone/dataset/tokens.h"
#include "standalone/engine/names.h"

namespace standalone {
namespace {

constexpr std::string_view kChoiceDirective = "{.choice ";
constexpr std::string_view kSelected = "selected";
constexpr int kDeepestNesting = 20;
// A value's literals are bound only up to this many, so that a long selection stays within SQLite's limit.
constexpr std::size_t kMostBoundLiterals = 64;
constexpr char kBoundName[] = "bound_";
// Stands for the column while a selection's literals are bound; no definition names it.
constexpr char kColumnStandIn[] = "selected_column_";

bool IsNameCharacter(char c) {
  return (FoldCase(c) >= 'a' && FoldCase(c) <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The leading name, string or comment of `sql`, else its first character.
std::string_view FirstToken(std::string_view sql) {
  const auto through = [&](std::string_view end) {
    const std::size_t at = sql.find(end, 1);
    return at == std::string_view::npos ? sql : sql.substr(0, at + end.size());
  };
  if (sql.starts_with('\'') || sql.starts_with('"')) return through(sql.substr(0, 1));
  if (sql.starts_with("--")) return through("\n");
  if (sql.starts_with("/*")) return through("*/");
  if (sql.starts_with(kChoiceDirective)) return through("}");
  if (!sql.starts_with(':') && !IsNameCharacter(sql.front())) return sql.substr(0, 1);
  return {sql.begin(), std::find_if_not(sql.begin() + 1, sql.end(), IsNameCharacter)};
}

std::string_view TakeToken(std::string_view& sql) {
  const std::string_view token = FirstToken(sql);
  sql.remove_prefix(token.size());
  return token;
}

// Takes "(a, b)" from the front of `sql`.
std::vector<std::string> TakeArguments(std::string_view& sql) {
  std::vector<std::string> arguments(1);
  sql.remove_prefix(1);
  for (int depth = 0; !sql.empty();) {
    const std::string_view token = TakeToken(sql);
    depth += (token == "(") - (token == ")");
    if (depth < 0) return arguments;
    if (depth == 0 && token == ",") {
      arguments.emplace_back();
    } else {
      arguments.back() += token;
    }
  }
  throw Exception("selected( has no closing parenthesis");
}

bool IsInteger(std::string_view text) { return IntToStr(StrToInt64Def(text, 0)) == text; }

ValueKind KindOf(const ParameterDef& def) {
  using enum ParameterType;
  if (def.type == kText || def.type == kTextSelection) return ValueKind::Text;
  if (def.type == kDate || def.type == kDateSelection) return ValueKind::Date;
  const bool numeric = std::ranges::all_of(def.choices, IsInteger, &Choice::value);
  return numeric ? ValueKind::Number : ValueKind::Text;
}

Variant TypedValue(const ParameterDef& def, const std::string& text) {
  if (IsBlank(text)) return {};
  switch (def.type) {
    case ParameterType::kInteger: return StrToInt64(text);
    case ParameterType::kNumber: return StrToFloat(text);
    case ParameterType::kDate: return StrToDate(text);
    case ParameterType::kBoolean: return def.IsTrue(text) ? 1 : 0;
    case ParameterType::kChoice:
    case ParameterType::kSelection: return IsInteger(text) ? Variant(StrToInt64(text)) : Variant(text);
    default: return text;
  }
}

// A minus sign in the statement must not meet that of a number, which would start a comment.
std::string Literal(const Variant& value) {
  const std::string literal = ValorParaSQL(value);
  return literal.starts_with('-') ? "(" + literal + ")" : literal;
}

// Whether the literal is an integer or a string, which bind to the same value that the literal gives.
bool BindsExactly(const Token& token) {
  return token.kind == Token::Kind::String || (token.kind == Token::Kind::Number && IsInteger(token.text));
}

class Expander {
 public:
  // Without values, every parameter and variable is blank. With `bound`, the values' integers and strings are
  // placeholders whose values it receives, so that a statement run again with other values keeps its text.
  Expander(std::span<const ParameterDef> parameters, const TkevPrismParam* values, TParams* bound = nullptr)
      : parameters_(parameters), values_(values), bound_(bound) {}

  std::string Expand(std::string_view sql, int depth = 0) const {
    if (depth > kDeepestNesting) throw Exception("the sql of a choice uses itself");
    std::string expanded;
    while (!sql.empty()) {
      const std::string_view token = TakeToken(sql);
      if (token.size() > 1 && token.starts_with(':')) {
        expanded += Bound(
            Convert(token.substr(1), [](const auto& def, const auto& text) { return Literal(TypedValue(def, text)); }));
      } else if (token.starts_with(kChoiceDirective)) {
        expanded += Expand(ChosenSql(token), depth + 1);
      } else if (SameText(token, kSelected) && sql.starts_with('(')) {
        expanded += Selected(TakeArguments(sql), depth);
      } else {
        expanded += token;
      }
    }
    return expanded;
  }

 private:
  using Conversion = std::function<std::string(const ParameterDef& def, const std::string& text)>;

  // Converts the value of a parameter, or of an application variable, which is read as a selection of codes.
  std::string Convert(std::string_view name, const Conversion& convert) const {
    static const ParameterDef kVariable{.type = ParameterType::kSelection};
    const auto def = std::ranges::find_if(parameters_, [&](const ParameterDef& p) { return SameText(p.name, name); });
    try {
      if (def != parameters_.end()) return convert(*def, values_ ? values_->GetValues(name) : "");
      if (name.starts_with('g')) return convert(kVariable, values_ ? ExternalVar(name) : "");
    } catch (const EConvertError& error) {
      throw EConvertError("Parâmetro " + std::string(name) + ": " + error.what());
    }
    throw EUnknownParameter(std::string(name));
  }

  std::string ChosenSql(std::string_view directive) const {
    const std::string name =
        Trim(directive.substr(kChoiceDirective.size(), directive.size() - kChoiceDirective.size() - 1));
    return Convert(name, [](const ParameterDef& def, const std::string& text) {
      if (def.type != ParameterType::kChoice) throw Exception("{.choice} needs a parameter of type choice");
      const auto choice = std::ranges::find(def.choices, IsBlank(text) ? def.default_value : text, &Choice::value);
      if (choice == def.choices.end()) throw EConvertError("\"" + text + "\" não está entre as opções.");
      return choice->sql;
    });
  }

  std::string Selected(const std::vector<std::string>& arguments, int depth) const {
    const std::string parameter = Trim(arguments.back());
    if (arguments.size() != 2 || !parameter.starts_with(':')) throw Exception("expected selected(column, :pName)");
    const std::string column = Expand(Trim(arguments.front()), depth + 1);
    // The column's own literals stay as they are: only the selection's values are bound.
    const std::string condition = Convert(parameter.substr(1), [&](const ParameterDef& def, const std::string& text) {
      return FilterInterval(bound_ ? kColumnStandIn : column, text, KindOf(def), Conjunction::None);
    });
    if (condition.empty()) return "(1 = 1)";
    return bound_ ? Replace(Bound(condition), kColumnStandIn, column) : condition;
  }

  // The literal text of a value, its integers and strings made placeholders when the expansion binds them.
  std::string Bound(const std::string& literal) const {
    if (!bound_) return literal;
    const std::vector<Token> tokens = Tokenize(literal);
    if (std::ranges::count_if(tokens, BindsExactly) > static_cast<std::ptrdiff_t>(kMostBoundLiterals)) return literal;
    std::string text;
    std::size_t copied = 0;
    for (const Token& token : tokens) {
      if (!BindsExactly(token)) continue;
      const std::size_t at = token.text.data() - literal.data();
      text.append(literal, copied, at - copied);
      const std::string name = kBoundName + std::to_string(++bound_count_);
      text += " :" + name + " ";
      bound_->Set(name, token.kind == Token::Kind::String ? Variant(token.Content()) : Variant(StrToInt64(token.text)));
      copied = at + token.text.size();
    }
    return text + literal.substr(copied);
  }

  std::span<const ParameterDef> parameters_;
  const TkevPrismParam* values_;
  TParams* bound_;
  mutable int bound_count_ = 0;
};

}  // namespace

std::string ExpandSql(std::string_view sql, std::span<const ParameterDef> parameters, const TkevPrismParam& values) {
  return Expander(parameters, &values).Expand(sql);
}

std::string ExpandBoundSql(std::string_view sql, std::span<const ParameterDef> parameters, const TkevPrismParam& values,
                           TParams& bound) {
  return Expander(parameters, &values, &bound).Expand(sql);
}

void CheckSql(std::string_view sql, std::span<const ParameterDef> parameters) {
  Expander(parameters, nullptr).Expand(sql);
}

bool NamesParameter(std::string_view sql, std::string_view name) {
  while (!sql.empty()) {
    const std::string_view token = TakeToken(sql);
    if (token.starts_with(':') && SameText(token.substr(1), name)) return true;
  }
  return false;
}

}  // namespace standalone

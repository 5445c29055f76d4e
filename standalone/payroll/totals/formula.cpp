/*
 * Parses a formula into postfix steps by recursive descent and evaluates them on a stack. Sum,
 * Product and Factor handle one level of the grammar apiece and push an operator after its
 * operands, so precedence and parentheses survive only as the order of the steps. A parse that
 * does not throw leaves steps that reduce to exactly one value, which Evaluate relies on.
 */
#include "standalone/payroll/totals/formula.h"

#include <algorithm>

#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"

namespace standalone {

class Formula::Parser {
 public:
  explicit Parser(std::string_view text) : text_(text), rest_(text) {}

  std::vector<Step> Parse() && {
    Sum();
    SkipBlanks();
    if (!rest_.empty()) Fail();
    return std::move(steps_);
  }

 private:
  void Sum() {
    Product();
    // The operator is pushed as soon as its right side is read, which groups from the left: 10-3-2
    // becomes 10 3 - 2 - and gives 5.
    for (bool adds; (adds = Take("+")) || Take("-");) {
      Product();
      steps_.push_back({adds ? Operation::kAdd : Operation::kSubtract});
    }
  }

  void Product() {
    Factor();
    for (bool multiplies; (multiplies = Take("*")) || Take("/");) {
      Factor();
      steps_.push_back({multiplies ? Operation::kMultiply : Operation::kDivide});
    }
  }

  void Factor() {
    if (Take("-")) {
      Factor();
      steps_.push_back({Operation::kNegate});
    } else if (Take("(")) {
      Sum();
      Expect(")");
    } else if (Take("pyx")) {
      steps_.push_back({.operation = Operation::kTotal, .total = Total()});
    } else {
      // Run accepts commas anywhere, so refusing 1,2,3 is left to StrToFloat.
      steps_.push_back({.operation = Operation::kNumber, .number = StrToFloat(Run("0123456789,"))});
    }
  }

  TotalReference Total() {
    Expect("(");
    TotalReference total{.number = Integer()};
    while (Take(";")) total.qualifiers.push_back(Integer());
    Expect(")");
    return total;
  }

  int Integer() { return StrToInt(Run("-0123456789")); }

  // The next characters that are among those; at least one.
  std::string_view Run(std::string_view characters) {
    SkipBlanks();
    const std::string_view run = rest_.substr(0, rest_.find_first_not_of(characters));
    // Catches a missing number, an unknown word and the end of the text alike.
    if (run.empty()) Fail();
    rest_.remove_prefix(run.size());
    return run;
  }

  bool Take(std::string_view token) {
    SkipBlanks();
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  void Expect(std::string_view token) {
    if (!Take(token)) Fail();
  }

  // When only blanks are left the search returns npos, which min cuts to the length that
  // remove_prefix allows.
  void SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

  [[noreturn]] void Fail() const { throw Exception(Format("Fórmula inválida: \"%s\".", text_)); }

  std::string_view text_;
  std::string_view rest_;
  std::vector<Step> steps_;
};

Formula::Formula(std::string_view text) : steps_(Parser(text).Parse()) {}

const TotalReference* Formula::LoneTotal() const {
  // Parentheses leave no step, so (pyx(7)) counts too. The pointer is into steps_ and lasts no
  // longer than the formula.
  return steps_.size() == 1 && steps_[0].operation == Operation::kTotal ? &steps_[0].total : nullptr;
}

double Formula::Evaluate(const std::function<double(const TotalReference&)>& value_of) const {
  std::vector<double> stack;
  const auto combine = [&](auto operation) {
    // The right operand was pushed last, so it comes off first; subtraction and division depend on
    // this.
    const double right = stack.back();
    stack.pop_back();
    stack.back() = operation(stack.back(), right);
  };
  for (const Step& step : steps_) {
    switch (step.operation) {
      case Operation::kNumber: stack.push_back(step.number); break;
      case Operation::kTotal: stack.push_back(value_of(step.total)); break;
      case Operation::kNegate: stack.back() = -stack.back(); break;
      case Operation::kAdd: combine(std::plus()); break;
      case Operation::kSubtract: combine(std::minus()); break;
      case Operation::kMultiply: combine(std::multiplies()); break;
      case Operation::kDivide: combine(Dividir); break;
    }
  }
  return stack.back();
}

}  // namespace standalone

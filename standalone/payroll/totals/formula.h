// The formulas over numbered totals:
//
//   sum     = product {("+" | "-") product}
//   product = factor {("*" | "/") factor}
//   factor  = number | "-" factor | "(" sum ")" | "pyx(" integer {";" integer} ")"
//
// Blanks may stand between any two of these, and a number takes a decimal comma.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace standalone {

struct TotalReference {
  int number = 0;
  std::vector<int> qualifiers;
};

class Formula {
 public:
  // Raises for a malformed text.
  explicit Formula(std::string_view text);

  // The total that is the whole formula, or null.
  const TotalReference* LoneTotal() const;

  // A division by 0 gives 0.
  double Evaluate(const std::function<double(const TotalReference&)>& value_of) const;

 private:
  class Parser;

  enum class Operation { kNumber, kTotal, kNegate, kAdd, kSubtract, kMultiply, kDivide };

  struct Step {
    Operation operation;
    double number = 0;
    TotalReference total;
  };

  std::vector<Step> steps_;  // In postfix order.
};

}  // namespace standalone

/*
 * Turns the eight typed bounds of a bracket kind into four brackets, after checking their order,
 * and finds the bracket a value falls in.
 */
#include "reports/calculation-listings/rptPayrollIndicators/brackets.h"

#include "host/host.h"

namespace {

// Odd numbers are lower bounds and even numbers upper ones, so the loops go in steps of two.
constexpr int kBounds = 8;

TkevParamItem& Bound(const BracketKind& kind, TkevPrismParam& params, int number) {
  return params.Param(kind.parameter + IntToStr(number));
}

}  // namespace

bool BracketKind::EndsWith(const TkevParamItem& item) const { return item.Is(parameter + IntToStr(kBounds)); }

// Compares neighbours only. 30 to 20 fails in the first loop, which names the parameter; 18 to 25
// followed by 24 to 30 fails in the second. 25 followed by 25 passes.
void BracketKind::Validate(TkevPrismParam& params) const {
  const auto exceeds_next = [&](int number) {
    return Bound(*this, params, number).GetAsInteger() > Bound(*this, params, number + 1).GetAsInteger();
  };
  for (int low = 1; low < kBounds; low += 2) {
    if (!exceeds_next(low)) continue;
    throw EnParam(Bound(*this, params, low), Format("A %s %d não pode ser superior a Faixa %d!", name, low, low + 1));
  }
  for (int high = 2; high < kBounds; high += 2) {
    if (exceeds_next(high)) throw Exception(overlap_error);
  }
}

void BracketKind::CaptionEditors(TkevPrismParam& params) const {
  for (int low = 1; low < kBounds; low += 2) {
    params.Editor(parameter + IntToStr(low)).caption = std::string(low == 1 ? screen_caption : "") + " De ";
    params.Editor(parameter + IntToStr(low + 1)).caption = " à ";
  }
}

std::vector<Bracket> BracketKind::Read(TkevPrismParam& params) const {
  std::vector<Bracket> brackets;
  for (int low = 1; low < kBounds; low += 2) {
    brackets.push_back({Bound(*this, params, low).GetAsInteger(), Bound(*this, params, low + 1).GetAsInteger()});
  }
  return brackets;
}

std::string BracketKind::LineCaption(std::optional<Bracket> bracket) const {
  return bracket ? Format("%s%.2d - %.2d", line_caption, bracket->low, bracket->high) : no_bracket_caption;
}

// On a shared bound the earlier bracket wins: with 1 to 2 and 2 to 5, the value 2 falls in the
// first. With 18 to 25 and 26 to 30, 25.5 falls in none.
std::optional<Bracket> FindBracket(const std::vector<Bracket>& brackets, double value) {
  for (const Bracket& bracket : brackets) {
    if (value >= bracket.low && value <= bracket.high) return bracket;
  }
  return std::nullopt;
}

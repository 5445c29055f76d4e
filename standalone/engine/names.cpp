/*
 * Finds the candidate that takes the fewest single-character edits to reach from a name, ignoring
 * case; on a tie the earlier one wins.
 */
#include "standalone/engine/names.h"

#include <numeric>
#include <utility>

namespace standalone {
namespace {

std::size_t EditDistance(std::string_view a, std::string_view b) {
  // One row is enough: costs[j] is the distance from the part of `a` read so far to the first j
  // characters of `b`.
  std::vector<std::size_t> costs(b.size() + 1);
  std::iota(costs.begin(), costs.end(), 0);
  for (const char character : a) {
    std::size_t diagonal = costs[0]++;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t replace = diagonal + (FoldCase(character) == FoldCase(b[j - 1]) ? 0 : 1);
      diagonal = std::exchange(costs[j], std::min({replace, costs[j] + 1, costs[j - 1] + 1}));
    }
  }
  return costs.back();
}

}  // namespace

std::string NearestName(std::string_view name, const std::vector<std::string>& candidates) {
  if (candidates.empty()) return {};
  return std::ranges::min(candidates, {}, [&](const std::string& candidate) { return EditDistance(name, candidate); });
}

}  // namespace standalone

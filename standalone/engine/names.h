// Names of parameters, fields and layout objects, which ignore the case of a to z.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace standalone {

constexpr char FoldCase(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

// With these two, a lookup by string_view allocates nothing.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const noexcept {
    std::size_t hash = 0;
    for (const char character : name) hash = hash * 31 + static_cast<unsigned char>(FoldCase(character));
    return hash;
  }
};

struct NameEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept {
    return std::ranges::equal(a, b, {}, FoldCase, FoldCase);
  }
};

template <class Value>
using NameMap = std::unordered_map<std::string, Value, NameHash, NameEqual>;
using NameSet = std::unordered_set<std::string, NameHash, NameEqual>;

// The candidate that takes the fewest edits to become `name`; "" when there is no candidate.
std::string NearestName(std::string_view name, const std::vector<std::string>& candidates);

}  // namespace standalone

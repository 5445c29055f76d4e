// Texts of values that come back from employee to employee, such as dates, amounts and rates: each is written out once
// and found again by the value's bits, which are their own hash and keep 0 and -0 apart.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <unordered_map>

using TextsByBits = std::unordered_map<std::uint64_t, std::string>;

// The text of `value` in `texts`, which `write` gives the first time.
inline const std::string& TextOf(double value, TextsByBits& texts, const auto& write) {
  const auto [text, added] = texts.try_emplace(std::bit_cast<std::uint64_t>(value));
  if (added) text->second = write();
  return text->second;
}

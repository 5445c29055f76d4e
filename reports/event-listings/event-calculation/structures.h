// What the calculation listings by event know of an event line by its structure code.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

inline bool InList(std::string_view text, std::initializer_list<std::string_view> list) {
  return std::ranges::find(list, text) != list.end();
}

// Earnings that an employee's cost leaves out.
inline bool ExcludedFromCost(std::string_view structure) {
  return InList(structure, {"01.01.16.02", "01.01.16.04", "01.01.16.05", "01.01.16.08", "01.01.17.01"}) ||
         InList(structure.substr(0, 5), {"02.07", "05.03", "05.09", "02.08", "04.05", "05.15"});
}

// A line of no value prints only for these.
inline bool PrintsWithoutValue(std::string_view structure) {
  return InList(structure, {"07.01.01", "07.01.02", "07.02.01", "07.02.02"});
}

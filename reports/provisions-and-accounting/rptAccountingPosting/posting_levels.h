// The level keys of the accounting postings. The engine names a posting's levels with tags, each followed by its
// code: FL accounting branch, O other company, L accounting place, E company, F employee, T third party and C
// accounting table. The listing rewrites that key with the letters A to G in the order of the levels, "A1D3E12G7"
// being branch 1, company 3, employee 12 and table 7, sorts the postings by it and reads each level's code from it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "host/payrollpacklib/accounting.h"

namespace accounting_posting {

inline constexpr int kLevelCount = 6;
inline constexpr int kNone = -1;
// Index 1 to 6 the levels, 7 the accounting table; 0 is unused.
using LevelCodes = std::array<int, kLevelCount + 2>;

// The key of a line that is not printed.
inline constexpr char kContinuation[] = "Continua";
bool IsContinuation(std::string_view key);

// The code that follows the first occurrence of `tag` in `key`, with `prefix` before it: the characters up to the
// next capital letter. Empty when the tag does not occur, when the occurrence ends a longer tag (the L of FL), or
// when no code follows it.
std::string ExtractCode(std::string_view key, std::string_view tag, std::string_view prefix);

// The key rewritten with the letters A to G; a tag without a code is left out.
std::string NormalizeKey(std::string_view key);

// Rewrites every key and sorts the lines by it, as text without regard to case: under one parent, code 10 comes
// before code 9.
void NormalizeAndSort(std::vector<TLctCtb>& lines);

// The codes of a normalised key: kNone for a level that it lacks, or whose code is 0 or no number. Without `more`,
// every level is kNone and the accounting table stays.
void LoadCodes(std::string_view key, bool more, LevelCodes& codes);

}  // namespace accounting_posting

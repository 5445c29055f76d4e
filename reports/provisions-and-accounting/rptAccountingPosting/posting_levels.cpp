/*
 * Turns the engine's tagged level keys into lettered keys that sort in level order, and reads
 * numeric codes back from them. NormalizeAndSort has to run before LoadCodes, which looks only for
 * the letters A to G. Both directions rest on ExtractCode.
 */
#include "posting_levels.h"

#include <algorithm>

#include "host/rtl/numbers.h"
#include "host/rtl/text.h"

namespace accounting_posting {
namespace {

constexpr std::array<std::string_view, kLevelCount + 1> kTags = {"FL", "O", "L", "E", "F", "T", "C"};
constexpr std::string_view kLetters = "ABCDEFG";

bool IsCapital(char character) { return character >= 'A' && character <= 'Z'; }

}  // namespace

bool IsContinuation(std::string_view key) { return Trim(key) == kContinuation; }

std::string ExtractCode(std::string_view key, std::string_view tag, std::string_view prefix) {
  const std::size_t found = key.find(tag);
  if (found == std::string_view::npos) return "";
  if (found > 0 && IsCapital(key[found - 1])) return "";
  const std::size_t start = found + tag.size();
  std::size_t end = start;
  while (end < key.size() && !IsCapital(key[end])) ++end;
  if (end == start) return "";
  return std::string(prefix) + std::string(key.substr(start, end - start));
}

std::string NormalizeKey(std::string_view key) {
  // Kept as it is, because the tag C would match its first letter: "Continua" would become
  // "Gontinua" and IsContinuation would no longer recognise it.
  if (IsContinuation(key)) return Trim(key);
  std::string normalized;
  for (std::size_t i = 0; i < kTags.size(); ++i) {
    normalized += ExtractCode(key, kTags[i], kLetters.substr(i, 1));
  }
  return normalized;
}

void NormalizeAndSort(std::vector<TLctCtb>& lines) {
  for (TLctCtb& line : lines) line.chave = NormalizeKey(line.chave);
  // Stable, so postings with equal keys keep the order in which the engine made them.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const TLctCtb& a, const TLctCtb& b) { return CompareText(a.chave, b.chave) < 0; });
}

void LoadCodes(std::string_view key, bool more, LevelCodes& codes) {
  if (!more) {
    for (int level = 1; level <= kLevelCount; ++level) codes[level] = kNone;
    return;
  }
  for (int entry = 1; entry <= kLevelCount + 1; ++entry) {
    // "A1D3E12G7" gives entry 1 the code 1, entry 4 the code 3, entry 5 the code 12 and entry 7
    // the code 7; entries 2, 3 and 6 become kNone.
    const std::string code = ExtractCode(key, kLetters.substr(entry - 1, 1), "");
    codes[entry] = code.empty() ? kNone : StrToIntDef(code, kNone);
  }
  // Stops at the sixth level, so an accounting table whose code is 0 keeps that 0.
  for (int level = 1; level <= kLevelCount; ++level) {
    if (codes[level] == 0) codes[level] = kNone;
  }
}

}  // namespace accounting_posting

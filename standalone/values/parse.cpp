/*
 * Reads trimmed text as numbers or booleans and answers nullopt for what it cannot read, which
 * leaves the choice of raising to the caller. Brazilian notation is first rewritten into the plain
 * form that from_chars takes, and the whole text must then be used up.
 */
#include "standalone/values/parse.h"

#include <charconv>
#include <string>

#include "host/rtl/errors.h"
#include "host/rtl/text.h"
#include "standalone/values/characters.h"

namespace standalone {
namespace {

template <typename Number>
std::optional<Number> ReadWholeText(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Catches overflow as well as leftovers, such as the "e" of "1e".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int64_t> ParseInteger(std::string_view text) {
  text = Trimmed(text);
  // from_chars takes a minus but no plus, so the plus is removed first; without the second test
  // "+-1" would pass as -1.
  if (text.empty() || (TakeChar(text, '+') && text.starts_with('-'))) return std::nullopt;
  return ReadWholeText<std::int64_t>(text);
}

std::optional<double> ParseFloat(std::string_view text) {
  text = Trimmed(text);
  std::string plain;
  if (!TakeChar(text, '+') && TakeChar(text, '-')) plain += '-';
  const std::string_view first = TakeDigits(text);
  plain += first;
  while (TakeChar(text, '.')) {
    const std::string_view group = TakeDigits(text);
    if (first.empty() || first.size() > 3 || first.front() == '0' || group.size() != 3) return std::nullopt;
    plain += group;
  }
  if (TakeChar(text, ',')) (plain += '.') += TakeDigits(text);
  // Keeps out "nan" and "inf", which from_chars would accept.
  if (!text.empty() && AsciiLower(text.front()) != 'e') return std::nullopt;
  return ReadWholeText<double>(plain += text);
}

std::optional<bool> ParseBoolean(std::string_view text) {
  // Any number other than 0 counts as true.
  if (const auto number = ParseInteger(text)) return *number != 0;
  if (SameText(Trimmed(text), "True")) return true;
  if (SameText(Trimmed(text), "False")) return false;
  return std::nullopt;
}

void RaiseBadValue(std::string_view text, std::string_view expected) {
  throw EConvertError("'" + std::string(text) + "' não é " + std::string(expected) + ".");
}

}  // namespace standalone

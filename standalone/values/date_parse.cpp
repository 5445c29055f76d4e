// Dates from text.

#include "host/rtl/datetime.h"
#include "standalone/values/characters.h"
#include "standalone/values/iso_date.h"
#include "standalone/values/parse.h"

namespace standalone {
namespace {

// Digits never make a negative number, so -1 can't be mistaken for one that was read.
constexpr int kMissing = -1;
constexpr int kCenturyPivot = 50;

// Takes a number of `least` to `most` digits from the start of the text.
int TakeNumber(std::string_view& text, size_t least, size_t most) {
  // The whole run of digits is taken before its length is judged, so "20240419" is no four-digit
  // year followed by more text. The limit on length also keeps the sum below from overflowing.
  const std::string_view digits = TakeDigits(text);
  if (digits.size() < least || digits.size() > most) return kMissing;
  int value = 0;
  for (const char digit : digits) value = value * 10 + (digit - '0');
  return value;
}

int TakeNumberAfter(char separator, std::string_view& text, size_t least, size_t most) {
  return TakeChar(text, separator) ? TakeNumber(text, least, most) : kMissing;
}

// Reads "hh:nn[:ss[.fff]]" as a fraction of a day.
std::optional<double> ParseTime(std::string_view text) {
  const int hour = TakeNumber(text, 1, 2);
  const int minute = TakeNumberAfter(':', text, 1, 2);
  const int second = text.empty() ? 0 : TakeNumberAfter(':', text, 1, 2);
  const int millisecond = text.empty() ? 0 : TakeNumberAfter('.', text, 3, 3);
  // The upper limits alone would let kMissing through, and EncodeTime throws on a negative part.
  // Text left over, as in "08:30h", also refuses the time.
  if (!text.empty() || hour == kMissing || minute == kMissing || second == kMissing || millisecond == kMissing ||
      hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  return EncodeTime(hour, minute, second, millisecond);
}

// The date, at the time that `rest` gives, if it gives one.
std::optional<TDateTime> Compose(int year, int month, int day, std::string_view rest) {
  // Callers pass their parts unchecked: kMissing is below 1 in each of them and so fails here.
  if (!IsValidDate(year, month, day)) return std::nullopt;
  const TDateTime date = EncodeDate(year, month, day);
  if (rest.empty()) return date;
  if (!TakeChar(rest, ' ') && !TakeChar(rest, 'T')) return std::nullopt;
  const auto time = ParseTime(rest);
  return time ? std::optional(date + *time) : std::nullopt;
}

}  // namespace

std::optional<TDateTime> ParseIsoDate(std::string_view text) {
  // Each call removes what it reads from the front of the text, so these must stay separate
  // statements in this order.
  const int year = TakeNumber(text, 4, 4);
  const int month = TakeNumberAfter('-', text, 2, 2);
  const int day = TakeNumberAfter('-', text, 2, 2);
  return Compose(year, month, day, text);
}

std::optional<TDateTime> ParseDateTime(std::string_view text) {
  text = Trimmed(text);
  if (text.find('/') == text.npos) return ParseIsoDate(text);
  const int day = TakeNumber(text, 1, 2);
  const int month = TakeNumberAfter('/', text, 1, 2);
  const size_t lengthBeforeYear = text.size();
  int year = TakeNumberAfter('/', text, 2, 4);
  const size_t yearLength = lengthBeforeYear - text.size();
  // The length includes the slash and tells "24" from "0024", which have the same value. Three
  // digits are refused; two get a century, 49 becoming 2049 and 50 becoming 1950, while "0024"
  // stays the year 24.
  if (year == kMissing || yearLength == std::string_view("/yyy").size()) return std::nullopt;
  if (yearLength == std::string_view("/yy").size()) year += year < kCenturyPivot ? 2000 : 1900;
  return Compose(year, month, day, text);
}

}  // namespace standalone

TDateTime StrToDateTime(std::string_view text) {
  if (const auto date = standalone::ParseDateTime(text)) return *date;
  standalone::RaiseBadValue(text, "uma data válida");
}

TDateTime StrToDateTimeDef(std::string_view text, TDateTime fallback) {
  return standalone::ParseDateTime(text).value_or(fallback);
}

TDateTime StrToDate(std::string_view text) { return DateOf(StrToDateTime(text)); }

TDateTime StrToDateDef(std::string_view text, TDateTime fallback) {
  const auto date = standalone::ParseDateTime(text);
  // Only a date that was read loses its time of day; the fallback is returned as it was given.
  return date ? DateOf(*date) : fallback;
}

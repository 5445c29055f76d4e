// Dates as text.

#include <algorithm>
#include <cmath>

#include "host/baselib/words.h"
#include "host/rtl/datetime.h"
#include "host/rtl/text.h"
#include "standalone/values/characters.h"
#include "standalone/values/iso_date.h"

using namespace standalone;

namespace {

constexpr int kAbbreviation = 3;
// Sunday comes first because DayOfWeek answers 1 for it, and DateField subtracts 1 to get the
// index.
constexpr std::string_view kWeekdays[] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                          "quinta-feira", "sexta-feira",   "sábado"};

// Overwrites the zeros of a template, the last digit going at `last`.
void PutNumber(std::string& text, size_t last, int value) {
  // Digits go in from right to left, so the zeros left over pad the number: year 987 with `last` 3
  // gives "0987". The value must not have more digits than its place in the template.
  for (; value > 0; value /= 10) text[last--] = static_cast<char>('0' + value % 10);
}

// " hh:nn:ss", or nothing at midnight.
std::string TimeSuffix(TDateTime date) {
  const TimeOfDay time = DecodeTime(date);
  // Milliseconds are not looked at: half a second past midnight still counts as midnight.
  if (time.hour == 0 && time.minute == 0 && time.second == 0) return "";
  return FormatDateTime(" hh:nn:ss", date);
}

std::string Number(int value, size_t width) {
  return PreencherEsquerda(std::to_string(value), static_cast<int>(width), '0');
}

std::string Name(std::string_view name, size_t letters) {
  return letters == kAbbreviation ? LeftStr(name, kAbbreviation) : std::string(name);
}

// The text for a run of one pattern letter.
std::string DateField(char letter, size_t count, TDateTime date) {
  // Day and month turn from numbers into names at three letters, three giving the abbreviation and
  // four or more the whole name. A year has two digits for one or two letters (2024 gives "24")
  // and four digits beyond that.
  const size_t width = std::min<size_t>(count, 2);
  switch (letter) {
    case 'd': return count <= 2 ? Number(DayOf(date), width) : Name(kWeekdays[DayOfWeek(date) - 1], count);
    case 'm': return count <= 2 ? Number(MonthOf(date), width) : Name(MonthName(date), count);
    case 'y': return count <= 2 ? Number(YearOf(date) % 100, 2) : Number(YearOf(date), 4);
    case 'h': return Number(DecodeTime(date).hour, width);
    case 'n': return Number(DecodeTime(date).minute, width);
    default: return Number(DecodeTime(date).second, width);
  }
}

// Takes the quoted text that starts the pattern, without its quotes.
std::string_view TakeQuoted(std::string_view& pattern) {
  // The pattern must start with a quote, and only the same kind of quote closes it. Without a
  // closing one, the rest of the pattern is taken.
  const char quote = pattern.front();
  pattern.remove_prefix(1);
  const std::string_view quoted = TakeWhile(pattern, [quote](char c) { return c != quote; });
  TakeChar(pattern, quote);
  return quoted;
}

// Whether the pattern shows a day, a month or a year, and not only a time of day.
bool ShowsTheDay(std::string_view pattern) {
  // Quoted text is skipped so that its letters don't count: the d in "dia" shows no day. The view
  // is a copy, so the caller's pattern stays whole.
  while (!pattern.empty()) {
    const char letter = AsciiLower(pattern.front());
    if (letter == '"' || letter == '\'') {
      TakeQuoted(pattern);
      continue;
    }
    if (letter == 'd' || letter == 'm' || letter == 'y') return true;
    pattern.remove_prefix(1);
  }
  return false;
}

}  // namespace

// Unlike DateToStr, this has no blank for the zero date, which comes out as "1899-12-30".
std::string standalone::ToIsoDate(TDateTime date) {
  const CalendarDate calendar = DecodeDate(date);
  std::string text = "0000-00-00";
  PutNumber(text, 3, calendar.year);
  PutNumber(text, 6, calendar.month);
  PutNumber(text, 9, calendar.day);
  return text += TimeSuffix(date);
}

std::string DateToStr(TDateTime date) {
  if (date.IsZero()) return "";
  const CalendarDate calendar = DecodeDate(date);
  std::string text = "00/00/0000";
  PutNumber(text, 1, calendar.day);
  PutNumber(text, 4, calendar.month);
  PutNumber(text, 9, calendar.year);
  return text;
}

// A date of no time of day, as stored dates are, has no suffix to look for.
std::string DateTimeToStr(TDateTime date) {
  if (date.IsZero()) return "";
  std::string text = DateToStr(date);
  if (date.Days() != std::floor(date.Days())) text += TimeSuffix(date);
  return text;
}

std::string FormatDateTime(std::string_view pattern, TDateTime date) {
  // A zero date is blank only where a day, month or year would show; under "hh:nn" it still gives
  // "00:00".
  if (date.IsZero() && ShowsTheDay(pattern)) return "";
  std::string text;
  while (!pattern.empty()) {
    const char letter = AsciiLower(pattern.front());
    if (letter == '"' || letter == '\'') {
      const std::string_view quoted = TakeQuoted(pattern);
      // Spaces on both sides of a quote are merged. In `dd " de " mmmm` the space after dd is
      // dropped from the text and the one before mmmm from the pattern, so the 19th begins "19 de
      // " and not "19  de  ".
      if (quoted.starts_with(' ') && text.ends_with(' ')) text.pop_back();
      if (quoted.ends_with(' ')) TakeChar(pattern, ' ');
      text += quoted;
    } else if (std::string_view("dmyhns").find(letter) != std::string_view::npos) {
      // The run is matched without regard to case, so "DD" and "dD" each make one field of two
      // letters.
      const size_t count = TakeWhile(pattern, [letter](char c) { return AsciiLower(c) == letter; }).size();
      text += DateField(letter, count, date);
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

/*
 * Does calendar arithmetic on dates held as a count of days from 30/12/1899, with the time of day
 * as the fraction. Reading a date goes through Milliseconds, which rounds it and checks its range,
 * so the day and the time taken from one value agree. Changes of month or year decode the date,
 * work on whole numbers and encode it again. Parts or results outside the calendar raise
 * EConvertError.
 */
#include "host/rtl/datetime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "host/rtl/errors.h"
#include "host/rtl/format.h"

namespace {

namespace chrono = std::chrono;

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
constexpr int kMonthsPerYear = 12;
constexpr int kDaysPerWeek = 7;
constexpr double kDaysPerYear = 365.25;
constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
constexpr chrono::sys_days kZeroDate = chrono::year(1899) / 12 / 30;

[[noreturn]] void RaiseOutOfCalendar() { throw EConvertError("Data fora do intervalo de 01/01/0001 a 31/12/9999."); }

// Milliseconds since the calendar's first day. Rounding to them absorbs the binary error of the fraction.
std::int64_t Milliseconds(TDateTime date) {
  // Counting from the first day keeps the number positive, so the divisions and remainders taken
  // from it also work before 1899: -0.75 is 29/12/1899 at 06:00. A time within half a millisecond
  // of midnight rounds into the next day.
  const double milliseconds = std::nearbyint((date - kMinDate) * kMillisecondsPerDay);
  // Written as a negation so that NaN, which fails every comparison, is refused too. The check
  // must come before the cast, which is undefined for values that don't fit.
  if (!(milliseconds >= 0 && milliseconds < (kMaxDate - kMinDate + 1) * kMillisecondsPerDay)) RaiseOutOfCalendar();
  return static_cast<std::int64_t>(milliseconds);
}

int DaysSinceMinDate(TDateTime date) { return static_cast<int>(Milliseconds(date) / kMillisecondsPerDay); }

double TimeOf(TDateTime date) {
  return static_cast<double>(Milliseconds(date) % kMillisecondsPerDay) / kMillisecondsPerDay;
}

TDateTime EndOfDay(TDateTime day) { return day + EncodeTime(23, 59, 59, 999); }

TDateTime AddMonths(TDateTime date, std::int64_t months) {
  const CalendarDate start = DecodeDate(date);
  // Months are counted from year 0, January being 0. 31/01/2024 plus one month is 2024 * 12 + 0 +
  // 1 = 24289, which is year 2024, remainder 1, so February, and the day is cut to 29. A negative
  // index divides to 0 or less and is refused before the remainder is used.
  const std::int64_t index = start.year * kMonthsPerYear + start.month - 1 + months;
  if (index / kMonthsPerYear < kFirstYear || index / kMonthsPerYear > kLastYear) RaiseOutOfCalendar();
  const int year = static_cast<int>(index / kMonthsPerYear);
  const int month = static_cast<int>(index % kMonthsPerYear) + 1;
  return EncodeDate(year, month, std::min(start.day, DaysInAMonth(year, month))) + TimeOf(date);
}

int CompletedMonths(TDateTime from, TDateTime to) {
  if (to < from) return -CompletedMonths(to, from);
  const CalendarDate start = DecodeDate(from);
  const CalendarDate end = DecodeDate(to);
  const int months = (end.year - start.year) * kMonthsPerYear + end.month - start.month;
  // The start day is cut to the length of the end month, as AddMonths does: from 31/01/2024, 29/02
  // completes a month and 28/02 does not. The time of day plays no part here.
  return end.day < std::min(start.day, DaysInAMonth(end.year, end.month)) ? months - 1 : months;
}

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

bool IsValidDate(int year, int month, int day) {
  // The month is tested before DaysInAMonth, which throws on a bad one.
  return year >= kFirstYear && year <= kLastYear && month >= 1 && month <= kMonthsPerYear && day >= 1 &&
         day <= DaysInAMonth(year, month);
}

int DaysInAMonth(int year, int month) {
  static constexpr int kDays[kMonthsPerYear] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > kMonthsPerYear) throw EConvertError(Format("Mês inválido: %d.", month));
  return kDays[month - 1] + (month == 2 && IsLeapYear(year));
}

int DaysInMonth(TDateTime date) {
  const CalendarDate calendar = DecodeDate(date);
  return DaysInAMonth(calendar.year, calendar.month);
}

TDateTime EncodeDate(int year, int month, int day) {
  if (!IsValidDate(year, month, day)) throw EConvertError(Format("Data inválida: %.2d/%.2d/%.4d.", day, month, year));
  // The zero date gives 0, and 01/01/1900 gives 2.
  return TDateTime(static_cast<double>((chrono::sys_days(chrono::year(year) / month / day) - kZeroDate).count()));
}

double EncodeTime(int hour, int minute, int second, int millisecond) {
  if (std::min({hour, minute, second, millisecond}) < 0 || hour > 23 || minute > 59 || second > 59 ||
      millisecond > 999) {
    throw EConvertError(Format("Hora inválida: %.2d:%.2d:%.2d.", hour, minute, second));
  }
  return static_cast<double>(((hour * 60 + minute) * 60 + second) * 1000 + millisecond) / kMillisecondsPerDay;
}

CalendarDate DecodeDate(TDateTime date) {
  // DateOf leaves a whole number, so the cast cuts off nothing; cutting a negative fraction such
  // as -0.75 would give 0, a day too late.
  const chrono::year_month_day calendar(kZeroDate + chrono::days(static_cast<int>(DateOf(date).Days())));
  return {static_cast<int>(calendar.year()), static_cast<int>(static_cast<unsigned>(calendar.month())),
          static_cast<int>(static_cast<unsigned>(calendar.day()))};
}

TimeOfDay DecodeTime(TDateTime date) {
  const int milliseconds = static_cast<int>(Milliseconds(date) % kMillisecondsPerDay);
  const int seconds = milliseconds / 1000;
  return {seconds / 3600, seconds / 60 % 60, seconds % 60, milliseconds % 1000};
}

int YearOf(TDateTime date) { return DecodeDate(date).year; }
int MonthOf(TDateTime date) { return DecodeDate(date).month; }
int DayOf(TDateTime date) { return DecodeDate(date).day; }

// The calendar starts on a Monday.
int DayOfWeek(TDateTime date) { return (DaysSinceMinDate(date) + 1) % kDaysPerWeek + 1; }

TDateTime DateOf(TDateTime date) { return kMinDate + DaysSinceMinDate(date); }
TDateTime StartOfTheMonth(TDateTime date) { return DateOf(date) - (DayOf(date) - 1); }
TDateTime EndOfTheMonth(TDateTime date) { return EndOfDay(StartOfTheMonth(date) + (DaysInMonth(date) - 1)); }
TDateTime StartOfTheYear(TDateTime date) { return EncodeDate(YearOf(date), 1, 1); }
TDateTime EndOfTheYear(TDateTime date) { return EndOfDay(EncodeDate(YearOf(date), 12, 31)); }

// The time is taken from the original date and put back on the new midnight, so repeated steps
// gather no binary error.
TDateTime IncDay(TDateTime date, int days) { return DateOf(date + days) + TimeOf(date); }
TDateTime IncMonth(TDateTime date, int months) { return AddMonths(date, months); }
// Widened before multiplying, so a huge count of years reaches the range check instead of
// overflowing.
TDateTime IncYear(TDateTime date, int years) { return AddMonths(date, std::int64_t{years} * kMonthsPerYear); }

TDateTime TimeStampAdd(TimeInterval interval, int count, TDateTime date) {
  if (interval == kIntervalDay) return IncDay(date, count);
  return interval == kIntervalMonth ? IncMonth(date, count) : IncYear(date, count);
}

int TimeStampDiff(TimeInterval interval, TDateTime from, TDateTime to) {
  // Counts the midnights crossed, with a sign: from 23:00 to 01:00 the next day is 1, where
  // DaysBetween gives 0.
  if (interval == kIntervalDay) return DaysSinceMinDate(to) - DaysSinceMinDate(from);
  // The division drops the remainder toward zero: 23 months make 1 year, and -23 make -1.
  return CompletedMonths(from, to) / (interval == kIntervalMonth ? 1 : kMonthsPerYear);
}

int DaysBetween(TDateTime a, TDateTime b) {
  // Counts full spans of 24 hours, whichever date comes first.
  return static_cast<int>(std::abs(Milliseconds(a) - Milliseconds(b)) / kMillisecondsPerDay);
}

// Goes by the average length of a year and not by the calendar: 365 days give 0 and 366 give 1.
int YearsBetween(TDateTime a, TDateTime b) { return static_cast<int>(DaysBetween(a, b) / kDaysPerYear); }

// Both ends belong to the range, and times are ignored, so 23:00 on the last day is inside.
bool DateInRange(TDateTime date, TDateTime first, TDateTime last) {
  return DateOf(first) <= DateOf(date) && DateOf(date) <= DateOf(last);
}

// Dates and times. The calendar runs from year 1 to 9999; a function that would leave it raises EConvertError.
#pragma once

#include <compare>
#include <string>
#include <string_view>

// A moment, as days since 30/12/1899 (the "zero date", which stands for "no date") with the time of day as the
// fraction. The scale is linear: noon of the day before the zero date is -0.5.
class TDateTime {
 public:
  constexpr TDateTime() = default;
  constexpr explicit TDateTime(double days) : days_(days) {}

  constexpr double Days() const { return days_; }
  constexpr bool IsZero() const { return days_ == 0; }

  friend constexpr auto operator<=>(const TDateTime&, const TDateTime&) = default;
  friend constexpr TDateTime operator+(TDateTime date, double days) { return TDateTime(date.days_ + days); }
  friend constexpr TDateTime operator-(TDateTime date, double days) { return TDateTime(date.days_ - days); }
  friend constexpr double operator-(TDateTime later, TDateTime earlier) { return later.days_ - earlier.days_; }
  constexpr TDateTime& operator+=(double days) { return *this = *this + days; }
  constexpr TDateTime& operator-=(double days) { return *this = *this - days; }

 private:
  double days_ = 0;
};

// The first and the last day of the calendar: 01/01/0001 and 31/12/9999.
inline constexpr TDateTime kMinDate(-693593);
inline constexpr TDateTime kMaxDate(2958465);

// The present moment, and today without its time, by the host's clock.
TDateTime Now();
TDateTime Date();

// --- Year, month, day and time ---

struct CalendarDate {
  int year;
  int month;
  int day;
};

struct TimeOfDay {
  int hour;
  int minute;
  int second;
  int millisecond;
};

bool IsLeapYear(int year);
bool IsValidDate(int year, int month, int day);

// Raise EConvertError for a day or a time that does not exist. A time is a fraction of a day, to be added to a date.
TDateTime EncodeDate(int year, int month, int day);
double EncodeTime(int hour, int minute, int second = 0, int millisecond = 0);

CalendarDate DecodeDate(TDateTime date);
TimeOfDay DecodeTime(TDateTime date);
int YearOf(TDateTime date);
int MonthOf(TDateTime date);
int DayOf(TDateTime date);

// 1 on Sunday to 7 on Saturday.
int DayOfWeek(TDateTime date);

// The number of days of a month, or of the date's month.
int DaysInAMonth(int year, int month);
int DaysInMonth(TDateTime date);

// The date without its time.
TDateTime DateOf(TDateTime date);

// A start is at midnight. An end carries 23:59:59.999, so take its DateOf before comparing it with a plain date.
TDateTime StartOfTheMonth(TDateTime date);
TDateTime EndOfTheMonth(TDateTime date);
TDateTime StartOfTheYear(TDateTime date);
TDateTime EndOfTheYear(TDateTime date);

// --- Arithmetic ---

// The count may be negative. The time is kept, and the day is clamped: a month after 31/01/2023 is 28/02/2023.
TDateTime IncDay(TDateTime date, int days = 1);
TDateTime IncMonth(TDateTime date, int months = 1);
TDateTime IncYear(TDateTime date, int years = 1);

enum class TimeInterval { Day = 4, Month = 6, Year = 8 };
inline constexpr TimeInterval kIntervalDay = TimeInterval::Day;
inline constexpr TimeInterval kIntervalMonth = TimeInterval::Month;
inline constexpr TimeInterval kIntervalYear = TimeInterval::Year;

// IncDay, IncMonth or IncYear, by the interval.
TDateTime TimeStampAdd(TimeInterval interval, int count, TDateTime date);

// The completed units between two dates, negative when `to` is the earlier; times of day do not count. A unit is
// complete on the day that TimeStampAdd reaches: from 31/01/2023 to 28/02/2023 is one month.
int TimeStampDiff(TimeInterval interval, TDateTime from, TDateTime to);

// The whole days, and the whole years of 365.25 days, between two moments in either order; never negative.
int DaysBetween(TDateTime a, TDateTime b);
int YearsBetween(TDateTime a, TDateTime b);

// Whether the day lies from `first` to `last`, both included; times of day do not count.
bool DateInRange(TDateTime date, TDateTime first, TDateTime last);

// --- Text ---

// "dd/mm/yyyy". The zero date, which a null date reads as, gives "": no page shows "30/12/1899" for a date left out.
std::string DateToStr(TDateTime date);

// "dd/mm/yyyy hh:nn:ss", or the date alone at midnight; "" for the zero date.
std::string DateTimeToStr(TDateTime date);

// The pattern knows, in any case: d, dd, ddd ("sáb"), dddd ("sábado"), m, mm, mmm ("mar"), mmmm ("março"), yy, yyyy
// (also yyy), h, hh, n, nn (minutes), s, ss and quoted text. A blank is dropped next to a quoted text that has its own.
// The zero date gives "" when the pattern shows its day, month or year; a time of day alone still shows "00:00".
std::string FormatDateTime(std::string_view pattern, TDateTime date);

// Read "d/m/yyyy" (or "yyyy-mm-dd"), optionally followed by "hh:nn[:ss]", which StrToDate drops. A two-digit year is
// from 1950 to 2049. An empty or bad text raises EConvertError, or gives the default.
TDateTime StrToDate(std::string_view text);
TDateTime StrToDateDef(std::string_view text, TDateTime fallback);
TDateTime StrToDateTime(std::string_view text);
TDateTime StrToDateTimeDef(std::string_view text, TDateTime fallback);

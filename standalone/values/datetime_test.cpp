/*
 * Pins down how dates held as day counts are written, read, shifted and compared. Text makes the
 * round trip through both the day-first and the ISO functions, so each direction checks the other.
 * Arguments that would leave the calendar must raise EConvertError. The last test replaces the
 * clock that Date and Now read, and has to put it back.
 */
#include "host/rtl/datetime.h"

#include <gtest/gtest.h>

#include <climits>

#include "host/rtl/errors.h"
#include "standalone/values/clock.h"
#include "standalone/values/iso_date.h"

namespace {

TEST(Dates, SurviveTextAcrossTheCalendar) {
  EXPECT_EQ(DateToStr(TDateTime(1)), "31/12/1899");
  EXPECT_EQ(DateToStr(kMinDate), "01/01/0001");
  EXPECT_EQ(standalone::ToIsoDate(kMaxDate), "9999-12-31");
  // A negative value is a plain offset from day zero, 30/12/1899: a quarter of a day earlier is
  // 18:00 on the 29th, not 06:00.
  EXPECT_EQ(DateTimeToStr(TDateTime(-0.25)), "29/12/1899 18:00:00");
  EXPECT_EQ(DateTimeToStr(TDateTime(45000)), "15/03/2023");
  // 1e-9 of a day is less than a tenth of a millisecond, so it rounds away and no time is printed.
  EXPECT_EQ(DateTimeToStr(TDateTime(45000 + 1e-9)), "15/03/2023");
  EXPECT_EQ(DateTimeToStr(TDateTime(45000 + 1.0 / 86400)), "15/03/2023 00:00:01");
  for (TDateTime day = kMinDate; day <= kMaxDate; day += 997) {
    const TDateTime moment = day + EncodeTime(13, 5, 59);
    // The doubles are compared exactly, so reading must rebuild the very sum of day and time, also
    // for the negative days before 1899.
    ASSERT_EQ(StrToDate(DateToStr(day)), day);
    ASSERT_EQ(StrToDateTime(DateTimeToStr(moment)), moment);
    ASSERT_EQ(standalone::ParseIsoDate(standalone::ToIsoDate(moment)), moment);
  }
}

TEST(Dates, AreReadDayFirstAndChecked) {
  EXPECT_EQ(StrToDate(" 5/7/24 10:30 "), EncodeDate(2024, 7, 5));
  // A year has two or four digits, 1900 is no leap year, and a bad time such as 24:00 is refused
  // although StrToDate drops the time.
  for (const char* bad : {"", "29/02/2023", "29/02/1900", "01/13/2024", "01/01/0000", "01/2024", "01/01/20245",
                          "01/01/202", "01/01/2024x", "01/01/2024 24:00", "2024-1-1", "99999999999/1/1"}) {
    EXPECT_THROW(StrToDate(bad), EConvertError) << bad;
  }
}

TEST(Dates, NeverLeaveTheCalendar) {
  EXPECT_THROW(EncodeDate(0, 1, 1), EConvertError);
  EXPECT_THROW(DateToStr(TDateTime(1e300)), EConvertError);
  EXPECT_THROW(IncDay(kMinDate, -1), EConvertError);
  EXPECT_THROW(IncMonth(TDateTime(), INT_MIN), EConvertError);
  EXPECT_THROW(IncYear(TDateTime(), INT_MAX), EConvertError);
  EXPECT_EQ(DateTimeToStr(EndOfTheYear(kMaxDate)), "31/12/9999 23:59:59");
}

TEST(Dates, AddingClampsTheDay) {
  EXPECT_EQ(DateToStr(IncMonth(StrToDate("31/01/2024"), 1)), "29/02/2024");
  // Fourteen months before January 2024 is November 2022, which has 30 days, so the 31st becomes
  // the 30th.
  EXPECT_EQ(DateToStr(TimeStampAdd(kIntervalMonth, -14, StrToDate("31/01/2024"))), "30/11/2022");
  EXPECT_EQ(DateToStr(TimeStampAdd(kIntervalYear, 1, StrToDate("29/02/2024"))), "28/02/2025");
  EXPECT_EQ(DateTimeToStr(IncDay(EndOfTheMonth(StrToDate("10/02/2024")))), "01/03/2024 23:59:59");
}

TEST(Dates, DifferencesCountCompletedUnits) {
  // One month after 31/01/2023 clamps to 28/02, so that month is complete; in 2024 it clamps to
  // 29/02, so the 28th falls short. Days count dates, not hours: 23:00 to 01:00 spans 31 although
  // a little over 30 have elapsed.
  const struct {
    const char* from;
    const char* to;
    int days;
    int months;
    int years;
  } cases[] = {
      {"15/03/2023", "14/03/2024", 365, 11, 0}, {"15/03/2023", "15/03/2024", 366, 12, 1},
      {"31/01/2023", "28/02/2023", 28, 1, 0},   {"31/01/2024", "28/02/2024", 28, 0, 0},
      {"15/03/2024", "16/01/2024", -59, -1, 0}, {"01/03/2024 23:00", "01/04/2024 01:00", 31, 1, 0},
  };
  for (const auto& c : cases) {
    const auto difference = [&](TimeInterval unit) {
      return TimeStampDiff(unit, StrToDateTime(c.from), StrToDateTime(c.to));
    };
    EXPECT_EQ(difference(kIntervalDay), c.days) << c.to;
    EXPECT_EQ(difference(kIntervalMonth), c.months) << c.to;
    EXPECT_EQ(difference(kIntervalYear), c.years) << c.to;
  }
  EXPECT_EQ(YearsBetween(StrToDate("01/01/2022"), StrToDate("01/01/2023")), 0);  // 365 days are less than 365.25.
}

TEST(Dates, FormatPatterns) {
  const TDateTime saturday = StrToDateTime("02/03/2024 08:05:09");
  // Quoted text is literal, and a quote left open runs to the end of the pattern.
  const std::pair<const char*, const char*> cases[] = {
      {"DD/MM/YYY - dddd", "02/03/2024 - sábado"},         {"ddd hh:nn:ss", "sáb 08:05:09"},
      {R"(d "de" mmmm "de" yyyy)", "2 de março de 2024"},  {R"(d " de " mmmm " de " yyyy)", "2 de março de 2024"},
      {R"(mmmm" de "yy "sem fim)", "março de 24 sem fim"},
  };
  for (const auto& [pattern, text] : cases) EXPECT_EQ(FormatDateTime(pattern, saturday), text);
}

// A null date reads as the zero date, which no page shows.
TEST(Dates, TheZeroDatePrintsBlank) {
  EXPECT_EQ(DateToStr(TDateTime()), "");
  EXPECT_EQ(DateTimeToStr(TDateTime()), "");
  // One date field blanks the whole result, quoted words included; a pattern of only time fields
  // and literals still prints.
  for (const char* pattern : {"mm/yyyy", R"("Competência: "mm/yyyy)", "dd", "hh:nn dd/mm/yy"}) {
    EXPECT_EQ(FormatDateTime(pattern, TDateTime()), "") << pattern;
  }
  EXPECT_EQ(FormatDateTime(R"(hh:nn "ou" "dia")", TDateTime()), "00:00 ou dia");
}

TEST(Dates, TheClockCanBeStopped) {
  standalone::SetClock(StrToDateTime("05/07/2004 10:30"));
  EXPECT_EQ(Date(), EncodeDate(2004, 7, 5));
  // Without this, later tests in the same run would still read 2004.
  standalone::SetClock(std::nullopt);
  EXPECT_GT(YearOf(Now()), 2004);
}

}  // namespace

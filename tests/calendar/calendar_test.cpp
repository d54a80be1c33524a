/*
 * Checks the calendar against arithmetic of its own and against fixed dates. It covers the running
 * day count from 1 January 1864, its sixty-day index against the Julian day number, the leap
 * rules, the year index and yuan, date keys and day codes, the dun switch dates, the single steps
 * of the month number and the hour branches.
 */
#include <gtest/gtest.h>

#include "calendar/calendar.h"
#include "common/ganzhi.h"

namespace hx {
namespace {

// Julian day number of a Gregorian date (Fliegel and Van Flandern).
long long Jdn(int y, int m, int d) {
  // a is 1 for January and February, which count as months 10 and 11 of the year before, so the
  // leap day falls last in the counted year; 1 January 1864 gives Julian day 2401872.
  long long a = (14 - m) / 12;
  long long yy = y + 4800 - a;
  long long mm = m + 12 * a - 3;
  return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

int DaysInMonth(int y, int m) {
  static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Slot 0 is unused so the month number indexes directly; only February depends on the year.
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m];
}

TEST(Calendar, DayIndexFollowsTheJulianDayNumberFor1864To2400) {
  long long expectedCount = 0;
  for (int y = 1864; y <= 2400; ++y)
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= DaysInMonth(y, m); ++d) {
        ++expectedCount;
        long long count = DayCount(y, m, d);
        ASSERT_EQ(count, expectedCount) << y << "-" << m << "-" << d;
        // Adding 49 lines the Julian day up with the sixty-day cycle: 2401872 + 49 = 2401921,
        // which is 1 mod 60, the index of 1 January 1864. FloorMod keeps every result in 0..59.
        ASSERT_EQ(DayIndexOfCount(count), FloorMod(Jdn(y, m, d) + 49, 60)) << y << "-" << m << "-" << d;
      }
}

TEST(Calendar, DayCountsAcrossLeapRules) {
  struct Case { int y, m, d; long long count; };
  // 2100 is not a leap year: "29 February 2100" counts on to 1 March 2100
  // (the day counts of a calendar that made 2100 a leap year would be
  // 86257, 86258, 86259).
  for (const Case& c : {Case{1864, 1, 1, 1}, Case{2000, 1, 1, 49674}, Case{2000, 2, 28, 49732},
                        Case{2000, 2, 29, 49733}, Case{2000, 3, 1, 49734}, Case{1900, 2, 28, 13208},
                        Case{1900, 3, 1, 13209}, Case{1900, 12, 31, 13514}, Case{1901, 1, 1, 13515},
                        Case{2100, 2, 28, 86257}, Case{2100, 2, 29, 86258}, Case{2100, 3, 1, 86258},
                        Case{2023, 2, 30, 58135}, Case{2023, 3, 2, 58135}}) {
    // Days past a month's end are counted on, not refused: 30 February 2023 and 2 March 2023 both
    // give 58135.
    EXPECT_EQ(DayCount(c.y, c.m, c.d), c.count) << c.y << "-" << c.m << "-" << c.d;
  }
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(2100));
  EXPECT_TRUE(IsLeapYear(2024));
}

TEST(Calendar, YearIndexAndYuan) {
  struct Case { int y, index, yuan; };
  // The yuan moves on every sixty years and comes back after three: 1864 and 2044 give yuan 0,
  // 1924 and 2104 give yuan 1. 2024 is 160 years on, so its index is 160 mod 60 = 40.
  for (const Case& c : {Case{1864, 0, 0}, Case{1923, 59, 0}, Case{1924, 0, 1}, Case{1983, 59, 1},
                        Case{1984, 0, 2}, Case{2024, 40, 2}, Case{2043, 59, 2}, Case{2044, 0, 0},
                        Case{2103, 59, 0}, Case{2104, 0, 1}}) {
    YearPosition p = YearIndexAndYuan(c.y);
    EXPECT_EQ(p.yearIndex, c.index) << c.y;
    EXPECT_EQ(p.yuan, c.yuan) << c.y;
  }
}

TEST(Calendar, KeysOfDates) {
  struct Case { int y, m, d; int month; const char* key; const char* dayCode; };
  for (const Case& c : {
           Case{1864, 1, 1, 1, "590101", "0001"},
           Case{1864, 2, 9, 3, "000340", "0040"},
           Case{2000, 1, 1, 13, "151354", "0254"},
           Case{1901, 1, 1, 25, "362515", "0015"},
           Case{2024, 1, 15, 2, "390214", "0214"},
           Case{2024, 2, 10, 3, "400340", "0240"},
           Case{2023, 12, 13, 1, "390141", "1241"},
           Case{1984, 1, 15, 2, "590244", "0244"},
           Case{2024, 12, 21, 0, nullptr, "1255"},
           Case{2024, 12, 22, 0, nullptr, "0256"},
           Case{2024, 6, 21, 0, nullptr, "0252"},
           Case{2024, 6, 22, 0, nullptr, "1253"},
       }) {
    CalendarDay day = ComputeCalendarDay(c.y, c.m, c.d);
    // A month of 0 or a null key leaves that field unchecked. In every case here the key reads as
    // year index, month number and day index, two digits each, so 1864-02-09 gives 00, 03, 40.
    if (c.month) { EXPECT_EQ(day.monthNumber, c.month) << c.y << "-" << c.m << "-" << c.d; }
    if (c.key) { EXPECT_EQ(day.dateIndexKey, c.key) << c.y << "-" << c.m << "-" << c.d; }
    EXPECT_EQ(day.dayCode, c.dayCode) << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(Calendar, DunSwitchesOnTheFixedSolsticeDates) {
  struct Case { int m, d; char dun; };
  // DunDigit takes only month and day: '1' from 22 June through 21 December, '0' otherwise.
  for (const Case& c : {Case{6, 21, '0'}, Case{6, 22, '1'}, Case{12, 21, '1'}, Case{12, 22, '0'},
                        Case{1, 1, '0'}, Case{5, 31, '0'}, Case{7, 1, '1'}, Case{12, 31, '0'}}) {
    EXPECT_EQ(DunDigit(c.m, c.d), c.dun) << c.m << "/" << c.d;
  }
}

// The mean-lunation count moves one month at a time; where the leap-month
// term catches up it steps back one, repeating a month number.
TEST(Calendar, MonthNumberMovesOneMonthAtATime) {
  int previous = MonthNumberOfCount(1);
  EXPECT_EQ(previous, 1);
  int changes = 0;
  for (long long n = 2; n < DayCount(2400, 12, 31); ++n) {
    int month = MonthNumberOfCount(n);
    if (month != previous) {
      ++changes;
      // A step of 59 mod 60 is one month back, the repeated month number.
      int step = FloorMod(month - previous, 60);
      ASSERT_TRUE(step == 1 || step == 59) << "day count " << n << ": " << previous << " -> " << month;
    }
    previous = month;
  }
  EXPECT_GT(changes, 537 * 12);
}

TEST(Calendar, HourNumbers) {
  struct Case { int h, branch; };
  for (const Case& c : {Case{0, 1}, Case{23, 1}, Case{1, 2}, Case{2, 2}, Case{3, 3}, Case{9, 6},
                        Case{21, 12}, Case{22, 12}}) {
    EXPECT_EQ(HourBranchNumber(c.h), c.branch) << c.h;
  }
  EXPECT_EQ(HourNumber(40, 9), 6);
  EXPECT_EQ(HourNumber(54, 0), 49);
}

}  // namespace
}  // namespace hx

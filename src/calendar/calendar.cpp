/*
 * Turns a Gregorian date into the program's sexagenary calendar values. The day count from the
 * 1864 epoch yields both the day index and the lunar month number, and the year alone gives the
 * year index and yuan. ComputeCalendarDay joins them, correcting the year by the month, and the
 * hour functions start from a day index already computed.
 */
#include "calendar/calendar.h"

#include <cmath>

#include "common/ganzhi.h"

namespace hx {

namespace {
constexpr int kEpochYear = 1864;

// Counts the leap years from year 1 through y for y >= 0, so the difference of two calls counts
// the leap years in a span.
long long LeapYearsThrough(long long y) { return y / 4 - y / 100 + y / 400; }
}  // namespace

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysBeforeMonth(int y, int m) {
  static constexpr int kCumulative[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  if (m < 1) m = 1;
  if (m > 12) m = 12;
  return kCumulative[m] + ((m > 2 && IsLeapYear(y)) ? 1 : 0);
}

long long DayCount(int y, int m, int d) {
  // Example: 1 January 1865 gives 365 + 1 (1864 was leap) + 0 + 1 = 367.
  long long yearPart = 365LL * (y - kEpochYear) + LeapYearsThrough(y - 1) - LeapYearsThrough(kEpochYear - 1);
  return yearPart + DaysBeforeMonth(y, m) + d;
}

YearPosition YearIndexAndYuan(int y) {
  // FloorMod keeps years before 1864 in 0..179; 1984 gives r = 120, year index 0, yuan 2.
  int r = FloorMod(y - kEpochYear, 180);
  return {r % 60, r / 60};
}

int DayIndexOfCount(long long dayCount) { return FloorMod(dayCount, 60); }

int MonthNumberOfCount(long long dayCount) {
  // Mean-lunation count; the operations stay in this order so every month
  // boundary falls on the same day as it always has.
  const double lunation = 29.0 + 499.0 / 940.0;
  const double e = static_cast<double>(dayCount + 464);
  const double lunations = std::floor((e * 43706.0 / 43705.0) / lunation);
  const double solarMonths = std::floor((e / 365.25) * 12.0);
  const double leapMonths = std::floor((solarMonths * 0.906649) / lunation);
  const long long k = static_cast<long long>(lunations) - 15 - static_cast<long long>(leapMonths);
  return 1 + FloorMod(k, 60);
}

int CorrectedYearIndex(int yearIndex, int monthNumber, int gregorianMonth) {
  // Month number 1 or 13 gives branch 0, and 2 or 14 gives branch 1; the step back wraps index 0
  // round to 59.
  int branch = FloorMod(monthNumber - 1, 12);
  if ((branch == 0 || branch == 1) && (gregorianMonth == 1 || gregorianMonth == 2))
    return yearIndex == 0 ? 59 : yearIndex - 1;
  return yearIndex;
}

char DunDigit(int m, int d) {
  // 21 June is still yang and 22 June is yin; months outside 1..12 give yin.
  bool yang = (m >= 1 && m <= 5) || (m == 6 && d <= 21) || (m == 12 && d >= 22);
  return yang ? '0' : '1';
}

std::string MakeDateIndexKey(int yearIndex, int monthNumber, int dayIndex) {
  return TwoDigit(yearIndex) + TwoDigit(monthNumber) + TwoDigit(dayIndex);
}

std::string MakeDayCode(char dunDigit, int yuan, int dayIndex) {
  return std::string(1, dunDigit) + std::to_string(yuan) + TwoDigit(dayIndex);
}

CalendarDay ComputeCalendarDay(int y, int m, int d) {
  CalendarDay c{};
  c.dayCount = DayCount(y, m, d);
  YearPosition yp = YearIndexAndYuan(y);
  c.yuan = yp.yuan;
  c.monthNumber = MonthNumberOfCount(c.dayCount);
  c.dayIndex = DayIndexOfCount(c.dayCount);
  // Must follow the month number, which the correction reads; the yuan above stays that of the
  // uncorrected year.
  c.yearIndex = CorrectedYearIndex(yp.yearIndex, c.monthNumber, m);
  c.dunDigit = DunDigit(m, d);
  c.dateIndexKey = MakeDateIndexKey(c.yearIndex, c.monthNumber, c.dayIndex);
  c.dayCode = MakeDayCode(c.dunDigit, c.yuan, c.dayIndex);
  return c;
}

int HourBranchNumber(int h) {
  // h 0 gives 1, h 1 and 2 give 2, h 22 gives 12, and h 23 gives 13, which is folded back to 1.
  int b = 1 + FloorDiv(h + 1, 2);
  return b == 13 ? 1 : b;
}

int HourNumber(int dayIndex, int h) { return HourBranchNumber(h) + 12 * FloorMod(dayIndex, 5); }

std::string HourJuCode(int month, int dayIndex, int day) {
  // Ju code by month, day yuan and whether the block began before the
  // month's term threshold (first term) or on/after it (second term).
  static constexpr int kThreshold[13] = {0, 12, 10, 12, 12, 12, 13, 14, 14, 14, 15, 14, 13};
  static constexpr const char* kTable[13][6] = {
      {},
      {"02", "03", "08", "09", "05", "06"},
      {"08", "09", "05", "06", "02", "03"},
      {"01", "03", "07", "09", "04", "06"},
      {"04", "05", "01", "02", "07", "08"},
      {"04", "05", "01", "02", "07", "08"},
      {"06", "19", "03", "13", "09", "16"},
      {"18", "17", "12", "11", "15", "14"},
      {"12", "11", "15", "14", "18", "17"},
      {"19", "17", "13", "11", "16", "14"},
      {"16", "15", "19", "18", "13", "12"},
      {"16", "15", "19", "18", "13", "12"},
      {"14", "01", "17", "07", "11", "04"},
  };
  if (month < 1 || month > 12) return {};
  const int inBlock = FloorMod(dayIndex, 15);
  const int yuan = inBlock / 5;
  // Day of the month on which the 15-day block began; it is zero or negative when the block began
  // the month before, which counts as the first term.
  const int blockHead = day - inBlock;
  // Example: month 1, day index 17, day 20 gives inBlock 2, yuan 0, blockHead 18 >= 12, column 1,
  // "03".
  const int column = yuan * 2 + (blockHead < kThreshold[month] ? 0 : 1);
  return kTable[month][column];
}

}  // namespace hx

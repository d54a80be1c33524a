// The program's own sexagenary calendar from 1 January 1864 (a 甲子 year and
// the start of an upper yuan). Pure functions; the requests do the checks.
#pragma once

#include <string>

namespace hx {

// Full Gregorian rule (divisible by 4, not by 100 unless by 400).
bool IsLeapYear(int y);
// Days of the months before month m (1..12) of year y.
int DaysBeforeMonth(int y, int m);
// Days from 1 January 1864 (day count 1). A day past the month's end counts
// on into the next month (30 February = 2 March).
long long DayCount(int y, int m, int d);

struct YearPosition {
  int yearIndex;  // SexagenaryIndex of the year, 0..59
  int yuan;       // YuanDigit: 0 upper, 1 middle, 2 lower
};
YearPosition YearIndexAndYuan(int y);

// SexagenaryIndex of the day, 0..59.
int DayIndexOfCount(long long dayCount);
// SexagenaryNumber (1..60) of the lunar month, by the mean-lunation count.
int MonthNumberOfCount(long long dayCount);
// The year index moved back one year in a 子 or 丑 month of January/February.
int CorrectedYearIndex(int yearIndex, int monthNumber, int gregorianMonth);
// '0' yang (22 December to 21 June), '1' yin (22 June to 21 December).
char DunDigit(int m, int d);

std::string MakeDateIndexKey(int yearIndex, int monthNumber, int dayIndex);
std::string MakeDayCode(char dunDigit, int yuan, int dayIndex);

// Everything a day or hour request needs of one date.
struct CalendarDay {
  long long dayCount;
  int yearIndex;    // after the new-year correction
  int yuan;         // of the year as entered
  int monthNumber;  // 1..60
  int dayIndex;     // 0..59
  char dunDigit;
  std::string dateIndexKey;
  std::string dayCode;
};
CalendarDay ComputeCalendarDay(int y, int m, int d);

// Hour branch number 1 (子) .. 12 (亥); hours 23 and 0 are 子.
int HourBranchNumber(int h);
// SexagenaryNumber (1..60) of the double hour h on a day of the given index.
int HourNumber(int dayIndex, int h);

// Ju code ("01".."19") of an hour chart from the hour ju table.
std::string HourJuCode(int month, int dayIndex, int day);

}  // namespace hx

// Natal pillars, life palace, conception pillar, luck pillars and the
// pillars of the target date, by the destiny analysis's own calendar.
#include <array>

#include "common/ganzhi.h"
#include "destiny/birth_chart.h"
#include "destiny/chart_calendar.h"

namespace hx {
namespace {

// Indexed by Gregorian month; entry 13 lets December ask for MonthTermOffset(month + 1), and the
// 34 used below equals entry 2.
constexpr std::array<int, 14> kTermOffset = {0,   0,   34,  64,  94,  125, 156,
                                             187, 219, 250, 281, 311, 341, 371};

// Life-palace month value by month branch (子 .. 亥).
constexpr std::array<int, 13> kPalaceMonthValue = {0, 3, 2, 1, 12, 11, 10, 9, 8, 7, 6, 5, 4};

const std::array<const char*, 13> kHiddenStems = {
    "", "10", "1086", "135", "2", "2510", "735", "64", "264", "579", "8", "845", "91"};

// Sexagenary year index Y of a date, changing on 4 February.
int YearIndexOf(int year, int month, int day) {
  // 1864 is index 0, so 15 June 1984 gives 0 (stem 1, branch 1); a date up to 3 February takes the
  // previous index, so 3 February 1984 gives 59.
  int y = FloorMod(year - 1864, 60);
  if (!(month > 2 || (month == 2 && day > 3))) y = FloorMod(y - 1, 60);
  return y;
}

// Sexagenary index M of the solar month of a date, for year index y.
int MonthIndexOf(int y, int month, int doy) {
  // From day 35 on, a date not past its month's term offset counts one month less; days 1-5 give
  // base + 11 and days 6-34 give base + 12. Example: y 0 and 15 June 1984 give doy 167, which is
  // past 156, so the index is 6, with stem 7 and branch 7.
  int base = 1 + 12 * (y % 5);
  if (doy > 34) return doy > MonthTermOffset(month) ? base + month - 1 : base + month - 2;
  return base + 12 - static_cast<int>(FloorDiv(34 - doy, 29));
}

// Hour 0 gives 1, hours 1-2 give 2 and hours 21-22 give 12; both pillar stages move hour 23 away
// before calling.
int HourBranchOf(int hour) { return 1 + static_cast<int>(FloorDiv(hour + 1, 2)); }

// Stem or branch moved k steps along a cycle of `n`, forward or backward.
int CycleStep(int first, int k, int n, int direction) {
  // Direction 2 steps backwards and any other value forwards; FloorMod keeps a negative k inside
  // the cycle, so first 1, k 1, n 10 and direction 2 give 10.
  return 1 + FloorMod(first - 1 + (direction == 2 ? -k : k), n);
}

// There is no month carry: 31 January at 23h becomes day 32, and the day counts simply run on.
void MoveHour23(int& day, int& hour) {
  if (hour == 23) {
    day += 1;
    hour = 0;
  }
}

}  // namespace

bool DestinyLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DestinyDaysBeforeMonth(int year, int month) {
  static constexpr std::array<int, 12> kLength = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int days = 0;
  for (int m = 1; m < month && m <= 12; ++m) {
    days += kLength[m - 1];
    if (m == 2 && DestinyLeapYear(year)) ++days;
  }
  return days;
}

int MonthTermOffset(int month) {
  if (month <= 1) return 0;
  if (month >= 13) return kTermOffset[13];
  return kTermOffset[month];
}

// The 451 cancels the leap days counted through 1863, so 1 January 1864 gives 0 + 451 - 451 + 0 +
// 1 = 1.
long long DestinyDayNumber(int year, int month, int day) {
  long long y1 = year - 1;
  return 365LL * (year - 1864) + FloorDiv(y1, 4) - FloorDiv(y1, 100) + FloorDiv(y1, 400) - 451 +
         DestinyDaysBeforeMonth(year, month) + day;
}

std::string HiddenStemsOf(int branch) {
  if (branch < 1 || branch > 12) return "";
  return kHiddenStems[branch];
}

// A '1' followed by '0' is the tenth stem; any other digit d names StemName(d - 1); '0' and any
// other character give 无.
std::string HiddenStemNames(const std::string& text) {
  std::string names;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '1' && i + 1 < text.size() && text[i + 1] == '0') {
      names += StemName(9);
      ++i;
    } else if (c >= '1' && c <= '9') {
      names += StemName(c - '1');
    } else {
      names += "无";
    }
  }
  return names;
}

std::string LuckDirectionWord(int direction) {
  if (direction == 1) return "顺";
  if (direction == 2) return "逆";
  return "";
}

void ComputePillars(BirthChart& chart, DestinyRequest& request) {
  // The move comes first, so every pillar below sees the next day.
  MoveHour23(request.birthDay, request.birthHour);
  const int year = request.birthYear, month = request.birthMonth, day = request.birthDay;

  const int y = YearIndexOf(year, month, day);
  chart.pillars[0] = 1 + y % 10;
  chart.pillars[1] = 1 + y % 12;

  const int doy = DestinyDaysBeforeMonth(year, month) + day;
  const int m = MonthIndexOf(y, month, doy);
  chart.pillars[2] = 1 + FloorMod(m, 10);
  chart.pillars[3] = 1 + FloorMod(m, 12);

  const int d = FloorMod(DestinyDayNumber(year, month, day), 60);
  chart.pillars[4] = 1 + d % 10;
  chart.pillars[5] = 1 + d % 12;

  // The day index picks where the hour stems start: d 0 at hour 0 gives h 1, stem 1 and branch 1.
  const int h = HourBranchOf(request.birthHour) + 12 * (d % 5);
  chart.pillars[6] = 1 + FloorMod(h - 1, 10);
  chart.pillars[7] = 1 + FloorMod(h - 1, 12);

  const int hb = chart.pillars[7], ms = chart.pillars[2], mb = chart.pillars[3];
  // Example: hour branch 7, month stem 7 and month branch 7 give a = 9, palace branch 1 + (9 + 9 -
  // 1) mod 12 = 6, and palace stem 1 + (7 + 9 - 7 + 6) mod 10 = 6.
  const int a = hb > 4 ? 16 - hb : 4 - hb;
  chart.lifePalace[1] = 1 + FloorMod(a + kPalaceMonthValue[mb] - 1, 12);
  chart.lifePalace[0] = 1 + FloorMod(ms + 9 - mb + chart.lifePalace[1], 10);

  chart.conceptionPillar[0] = 1 + ms % 10;
  chart.conceptionPillar[1] = 1 + (mb + 2) % 12;

  // Even year indexes are yang; a sex text other than 男 or 女 gives direction 2.
  const bool yang = y % 2 == 0;
  chart.luckDirection =
      ((request.personSex == "男" && yang) || (request.personSex == "女" && !yang)) ? 1 : 2;
  chart.minorLuckDirection = chart.luckDirection;
  const int dir = chart.luckDirection;

  chart.firstLuckPillar[0] = CycleStep(ms, 1, 10, dir);
  chart.firstLuckPillar[1] = CycleStep(mb, 1, 12, dir);

  // Going forward, c counts the days to the next term; going backward, it counts the days since
  // the previous one. Every 3 days make a year and each leftover day makes 4 months. Example:
  // forward, doy 167 in June 1984 gives c = 187 - 167 = 20, which is 6 years and 8 months.
  int c;
  if (dir == 1) {
    if (doy <= 34)
      c = FloorMod(34 - doy, 29);
    else if (doy > MonthTermOffset(month))
      c = MonthTermOffset(month + 1) - doy;
    else
      c = MonthTermOffset(month) - doy;
  } else {
    if (doy <= 5)
      c = doy + 24;
    else if (doy <= 34)
      c = doy - 6;
    else if (doy > MonthTermOffset(month))
      c = doy - MonthTermOffset(month);
    else
      c = doy - MonthTermOffset(month - 1);
  }
  chart.luckStartAge[0] = static_cast<int>(FloorDiv(c, 3));
  chart.luckStartAge[1] = 4 * FloorMod(c, 3);

  chart.firstMinorLuckPillar[0] = CycleStep(chart.pillars[6], 1, 10, dir);
  chart.firstMinorLuckPillar[1] = CycleStep(chart.pillars[7], 1, 12, dir);

  for (int k = 0; k < 4; ++k) chart.hiddenStems[k] = HiddenStemsOf(chart.pillars[2 * k + 1]);
}

// This stage needs the luck fields from ComputePillars and natalElements[4]; the hour-23 move acts
// on the target date as it does on the birth date.
void ComputeAnnualPillars(BirthChart& chart, DestinyRequest& request) {
  MoveHour23(request.targetDay, request.targetHour);
  const int ty = request.targetYear, tm = request.targetMonth, td = request.targetDay;
  auto& p = chart.annualPillars;
  std::array<bool, 12> written{};

  // Age in whole months from the birth month; the days do not count.
  const int age = 12 * (ty - request.birthYear) + (tm - request.birthMonth);
  const int start = 12 * chart.luckStartAge[0] + chart.luckStartAge[1];
  if (age > start) {
    // A new luck pillar comes every 120 months past the start: start 80 and age 490 give k = 3.
    const int k = static_cast<int>(FloorDiv(age - start, 120));
    p[0] = CycleStep(chart.firstLuckPillar[0], k, 10, chart.luckDirection);
    p[1] = CycleStep(chart.firstLuckPillar[1], k, 12, chart.luckDirection);
    written[0] = written[1] = true;
  }
  // A target before the birth steps the minor luck backwards in time; the
  // cyclic step keeps it a valid pillar.
  const int j = static_cast<int>(FloorDiv(age, 12));
  p[2] = CycleStep(chart.firstMinorLuckPillar[0], j, 10, chart.minorLuckDirection);
  p[3] = CycleStep(chart.firstMinorLuckPillar[1], j, 12, chart.minorLuckDirection);

  const int y = YearIndexOf(ty, tm, td);
  p[4] = 1 + y % 10;
  p[5] = 1 + y % 12;

  const int m = MonthIndexOf(y, tm, DestinyDaysBeforeMonth(ty, tm) + td);
  p[6] = 1 + FloorMod(m, 10);
  p[7] = 1 + FloorMod(m, 12);

  const int d = FloorMod(DestinyDayNumber(ty, tm, td), 60);
  p[8] = 1 + d % 10;
  p[9] = 1 + d % 12;

  const int h = HourBranchOf(request.targetHour) + 12 * (d % 5);
  p[10] = 1 + FloorMod(h - 1, 10);
  p[11] = 1 + FloorMod(h - 1, 12);

  // Before the luck starts, entries 0-1 stay unwritten, so their element and ten god keep whatever
  // they held.
  for (int i = 2; i < 12; ++i) written[i] = true;
  for (int i = 0; i < 12; ++i) {
    if (!written[i]) continue;
    chart.annualElements[i] = ElementCodeOf(p[i], i % 2 == 0 ? 1 : 2);
    chart.annualTenGods[i] = TenGodOf(chart.natalElements[4], chart.annualElements[i]);
  }
}

}  // namespace hx

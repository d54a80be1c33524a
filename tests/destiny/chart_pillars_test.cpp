// Natal pillars, luck pillars and the destiny calendar.
#include <gtest/gtest.h>

#include <string>

#include "common/ganzhi.h"
#include "destiny/birth_chart.h"
#include "destiny/chart_calendar.h"

namespace hx {
namespace {

std::string Pillar(int stem, int branch) {
  if (stem < 1 || stem > 10 || branch < 1 || branch > 12) return "?";
  return std::string(StemName(stem - 1)) + std::string(BranchName(branch - 1));
}

// Year, month, day and hour pillars as one text: "己卯 丙子 戊午 壬子".
std::string Pillars(const BirthChart& c) {
  return Pillar(c.pillars[0], c.pillars[1]) + " " + Pillar(c.pillars[2], c.pillars[3]) + " " +
         Pillar(c.pillars[4], c.pillars[5]) + " " + Pillar(c.pillars[6], c.pillars[7]);
}

BirthChart NatalChart(int y, int m, int d, int h, const char* sex = "男") {
  BirthChart c;
  DestinyRequest r{y, m, d, h, sex, 2024, 6, 1, 12};
  ComputePillars(c, r);
  return c;
}

TEST(DestinyCalendar, DayNumberCountsGregorianDaysFrom1864) {
  EXPECT_EQ(DestinyDayNumber(1864, 1, 1), 1);
  EXPECT_EQ(DestinyDayNumber(1900, 1, 1) % 60, 10);  // 甲戌
  EXPECT_EQ(DestinyDayNumber(2000, 1, 1) % 60, 54);  // 戊午
  // 1900 has no 29 February, 2000 has one.
  EXPECT_EQ(DestinyDayNumber(1900, 3, 1), DestinyDayNumber(1900, 2, 28) + 1);
  EXPECT_EQ(DestinyDayNumber(2000, 3, 1), DestinyDayNumber(2000, 2, 28) + 2);
  EXPECT_EQ(DestinyDayNumber(2100, 3, 1), DestinyDayNumber(2100, 2, 28) + 1);
  // Days past a month's end count on.
  EXPECT_EQ(DestinyDayNumber(2023, 4, 31), DestinyDayNumber(2023, 5, 1));
  EXPECT_EQ(DestinyDayNumber(2023, 12, 32), DestinyDayNumber(2024, 1, 1));
}

TEST(DestinyCalendar, DaysBeforeMonthAndTermOffsets) {
  EXPECT_EQ(DestinyDaysBeforeMonth(2023, 1), 0);
  EXPECT_EQ(DestinyDaysBeforeMonth(2023, 2), 31);
  EXPECT_EQ(DestinyDaysBeforeMonth(2023, 3), 59);
  EXPECT_EQ(DestinyDaysBeforeMonth(2024, 3), 60);
  EXPECT_EQ(DestinyDaysBeforeMonth(2023, 12), 334);
  EXPECT_EQ(DestinyDaysBeforeMonth(2024, 12), 335);
  EXPECT_EQ(DestinyDaysBeforeMonth(1900, 12), 334);
  const int expected[] = {0, 34, 64, 94, 125, 156, 187, 219, 250, 281, 311, 341, 371};
  for (int m = 1; m <= 13; ++m) EXPECT_EQ(MonthTermOffset(m), expected[m - 1]) << m;
  EXPECT_EQ(MonthTermOffset(0), 0);
}

struct PillarCase {
  int y, m, d, h;
  const char* pillars;
};

TEST(NatalPillars, YearMonthDayAndHourAroundTheirBoundaries) {
  const PillarCase cases[] = {
      // The year changes on 4 February.
      {2000, 2, 3, 12, "己卯 丁丑 辛卯 甲午"},
      {2000, 2, 4, 12, "庚辰 戊寅 壬辰 丙午"},
      {1864, 1, 1, 0, "癸亥 甲子 乙丑 丙子"},
      {1864, 2, 3, 12, "癸亥 乙丑 戊戌 戊午"},
      {1864, 2, 4, 12, "甲子 丙寅 己亥 庚午"},
      // 5 January is still the 子 month, 6 January the 丑 month.
      {2000, 1, 5, 12, "己卯 丙子 壬戌 丙午"},
      {2000, 1, 6, 12, "己卯 丁丑 癸亥 戊午"},
      // Hour 23 moves to hour 0 of the next day, with no carry into the month.
      {2000, 2, 3, 23, "庚辰 戊寅 壬辰 庚子"},
      {1999, 12, 31, 23, "己卯 丙子 戊午 壬子"},
      {2000, 1, 31, 23, "己卯 丁丑 己丑 甲子"},
      {2000, 2, 1, 0, "己卯 丁丑 己丑 甲子"},
      // Term thresholds and hours.
      {1984, 6, 15, 10, "甲子 庚午 庚辰 辛巳"},
      {2000, 1, 1, 22, "己卯 丙子 戊午 癸亥"},
      {2000, 1, 1, 1, "己卯 丙子 戊午 癸丑"},
      // Leap days.
      {2000, 2, 29, 12, "庚辰 戊寅 丁巳 丙午"},
      {2000, 3, 1, 12, "庚辰 戊寅 戊午 戊午"},
      {1900, 3, 1, 12, "庚子 戊寅 癸酉 戊午"},
      // 31 April is 1 May.
      {2023, 4, 31, 8, "癸卯 丙辰 己未 戊辰"},
      {2023, 5, 1, 8, "癸卯 丙辰 己未 戊辰"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Pillars(NatalChart(c.y, c.m, c.d, c.h)), c.pillars) << c.y << "-" << c.m << "-" << c.d << " " << c.h;
}

TEST(NatalPillars, HourTwentyThreeMovesTheRequestCopy) {
  BirthChart c;
  DestinyRequest r{2000, 1, 31, 23, "男", 2024, 1, 1, 0};
  ComputePillars(c, r);
  EXPECT_EQ(r.birthMonth, 1);
  EXPECT_EQ(r.birthDay, 32);
  EXPECT_EQ(r.birthHour, 0);
}

TEST(NatalPillars, LifePalaceAndConceptionPillar) {
  // 1984-06-15 10h: month 庚午, hour 辛巳 (branch 6): a = 10, B(午) = 9,
  // palace branch 1 + 18 mod 12 = 7 午, stem 1 + (7 + 9 - 7 + 7) mod 10 = 7 庚;
  // conception: stem 庚 + 1, branch 午 + 3.
  BirthChart c = NatalChart(1984, 6, 15, 10);
  EXPECT_EQ(Pillar(c.lifePalace[0], c.lifePalace[1]), "庚午");
  EXPECT_EQ(Pillar(c.conceptionPillar[0], c.conceptionPillar[1]), "辛酉");
  // Month 癸亥 (stem 10): conception stem wraps to 甲, branch 亥 + 3 = 寅.
  BirthChart d = NatalChart(2023, 11, 20, 0);
  EXPECT_EQ(Pillar(d.pillars[2], d.pillars[3]), "癸亥");
  EXPECT_EQ(Pillar(d.conceptionPillar[0], d.conceptionPillar[1]), "甲寅");
  // 子 hour (a = 3) in the 亥 month (B = 4): palace 1 + 6 mod 12 = 午,
  // stem 1 + (10 + 9 - 12 + 7) mod 10 = 戊.
  EXPECT_EQ(Pillar(d.lifePalace[0], d.lifePalace[1]), "戊午");
}

TEST(NatalPillars, LuckDirectionBySexAndYearPolarity) {
  // 1984 (甲子) is a yang year, 1985 (乙丑) a yin year.
  EXPECT_EQ(NatalChart(1984, 6, 15, 10, "男").luckDirection, 1);
  EXPECT_EQ(NatalChart(1984, 6, 15, 10, "女").luckDirection, 2);
  EXPECT_EQ(NatalChart(1985, 6, 15, 10, "男").luckDirection, 2);
  EXPECT_EQ(NatalChart(1985, 6, 15, 10, "女").luckDirection, 1);
  EXPECT_EQ(NatalChart(1985, 6, 15, 10, "").luckDirection, 2);
  // Before 4 February the year before decides: 2 Feb 1985 is still 甲子.
  EXPECT_EQ(NatalChart(1985, 2, 2, 10, "男").luckDirection, 1);
  for (const char* sex : {"男", "女"}) {
    BirthChart c = NatalChart(1984, 6, 15, 10, sex);
    EXPECT_EQ(c.minorLuckDirection, c.luckDirection);
  }
}

struct LuckCase {
  int y, m, d, h;
  const char* sex;
  const char* firstLuck;
  int years, months;
  const char* firstMinor;
};

TEST(NatalPillars, FirstLuckPillarStartingAgeAndMinorLuck) {
  const LuckCase cases[] = {
      // Forward, after the June term (doy 167 > 156): 187 - 167 = 20 days.
      {1984, 6, 15, 10, "男", "辛未", 6, 8, "壬午"},
      // Backward, after the term: 167 - 156 = 11 days.
      {1984, 6, 15, 10, "女", "己巳", 3, 8, "庚辰"},
      // Forward in December after its term counts to T(13) = 371 (1984 is
      // a leap year: doy 355, 16 days).
      {1984, 12, 20, 12, "男", "丁丑", 5, 4, "己未"},
      // Forward before the term of the month: 1984-03-01, doy 61 <= 64.
      {1984, 3, 1, 12, "男", "丁卯", 1, 0, "辛未"},
      // Backward before the term: doy 61 - T(2) = 27 days.
      {1984, 3, 1, 12, "女", "乙丑", 9, 0, "己巳"},
      // Forward in early January: (34 - 3) mod 29 = 2 days.
      {1985, 1, 3, 12, "男", "丁丑", 0, 8, "丁未"},
      // Backward on days 1..5 of January: doy + 24; days 6..34: doy - 6
      // (1984 before 4 February is still the yin year 癸亥).
      {1984, 1, 3, 12, "男", "癸亥", 9, 0, "癸巳"},
      {1984, 1, 20, 12, "男", "甲子", 4, 8, "丁巳"},
      {1985, 1, 3, 12, "女", "乙亥", 9, 0, "乙巳"},
      // Hour branch 亥 wraps forward to 子.
      {1984, 6, 16, 22, "男", "辛未", 6, 4, "庚子"},
  };
  for (const auto& c : cases) {
    BirthChart ch = NatalChart(c.y, c.m, c.d, c.h, c.sex);
    SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d) + " " + c.sex);
    EXPECT_EQ(Pillar(ch.firstLuckPillar[0], ch.firstLuckPillar[1]), c.firstLuck);
    EXPECT_EQ(ch.luckStartAge[0], c.years);
    EXPECT_EQ(ch.luckStartAge[1], c.months);
    EXPECT_EQ(Pillar(ch.firstMinorLuckPillar[0], ch.firstMinorLuckPillar[1]), c.firstMinor);
  }
}

TEST(HiddenStems, TextsNamesAndChartEntries) {
  const char* texts[] = {"10", "1086", "135", "2", "2510", "735", "64", "264", "579", "8", "845", "91"};
  for (int b = 1; b <= 12; ++b) EXPECT_EQ(HiddenStemsOf(b), texts[b - 1]);
  EXPECT_EQ(HiddenStemsOf(0), "");
  EXPECT_EQ(HiddenStemsOf(13), "");
  EXPECT_EQ(HiddenStemNames(HiddenStemsOf(5)), "乙戊癸");
  EXPECT_EQ(HiddenStemNames("1086"), "癸辛己");
  EXPECT_EQ(HiddenStemNames("135"), "甲丙戊");
  EXPECT_EQ(HiddenStemNames("10"), "癸");
  EXPECT_EQ(HiddenStemNames("91"), "壬甲");
  EXPECT_EQ(HiddenStemNames("0"), "无");
  EXPECT_EQ(HiddenStemNames(""), "");
  BirthChart c = NatalChart(1984, 6, 15, 10);  // branches 子 午 辰 巳
  EXPECT_EQ(c.hiddenStems[0], "10");
  EXPECT_EQ(c.hiddenStems[1], "64");
  EXPECT_EQ(c.hiddenStems[2], "2510");
  EXPECT_EQ(c.hiddenStems[3], "735");
  EXPECT_EQ(LuckDirectionWord(1), "顺");
  EXPECT_EQ(LuckDirectionWord(2), "逆");
  EXPECT_EQ(LuckDirectionWord(0), "");
}

}  // namespace
}  // namespace hx

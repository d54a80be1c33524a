// Current luck, minor luck and the pillars of the target date.
#include <gtest/gtest.h>

#include "destiny/birth_chart.h"

namespace hx {
namespace {

// Born January 2000; luck from 3 years 4 months (40 months), first luck
// 丙寅, first minor luck 甲子, day master 甲 (wood).
BirthChart Crafted(int direction) {
  BirthChart c;
  c.luckDirection = c.minorLuckDirection = direction;
  c.firstLuckPillar = {3, 3};
  c.luckStartAge = {3, 4};
  c.firstMinorLuckPillar = {1, 1};
  c.natalElements[4] = 3;
  return c;
}

BirthChart Annual(int direction, int months, int targetDay = 1, int targetHour = 12) {
  BirthChart c = Crafted(direction);
  DestinyRequest r{2000, 1, 15, 12, "男", 2000 + months / 12, 1 + months % 12, targetDay, targetHour};
  ComputeAnnualPillars(c, r);
  return c;
}

TEST(AnnualPillars, CurrentLuckStartsAfterTheStartingAge) {
  BirthChart at = Annual(1, 40);
  EXPECT_EQ(at.annualPillars[0], 0);
  EXPECT_EQ(at.annualPillars[1], 0);
  EXPECT_EQ(at.annualElements[0], 0);
  EXPECT_EQ(at.annualTenGods[1], 0);
  BirthChart next = Annual(1, 41);
  EXPECT_EQ(next.annualPillars[0], 3);
  EXPECT_EQ(next.annualPillars[1], 3);
  EXPECT_EQ(next.annualElements[0], 2);  // 丙 fire
  EXPECT_EQ(next.annualTenGods[0], 3);   // 食神 of 甲
  EXPECT_EQ(next.annualElements[1], 3);  // 寅 wood
  EXPECT_EQ(next.annualTenGods[1], 1);
  BirthChart second = Annual(1, 160);
  EXPECT_EQ(second.annualPillars[0], 4);
  EXPECT_EQ(second.annualPillars[1], 4);
  EXPECT_EQ(Annual(1, 159).annualPillars[0], 3);
}

TEST(AnnualPillars, BackwardLuckWrapsTheStem) {
  EXPECT_EQ(Annual(2, 41 + 360).annualPillars[0], 10);  // k = 3: 丙 back to 癸
  EXPECT_EQ(Annual(2, 41 + 360).annualPillars[1], 12);  // 寅 back to 亥
  EXPECT_EQ(Annual(2, 41 + 240).annualPillars[0], 1);   // k = 2: 甲
  EXPECT_EQ(Annual(2, 41 + 240).annualPillars[1], 1);   // 子
  // Eleven periods forward wrap round the stems too.
  EXPECT_EQ(Annual(1, 41 + 1320).annualPillars[0], 4);
}

TEST(AnnualPillars, MinorLuckMovesOnceAYear) {
  for (int m = 0; m < 12; ++m) {
    BirthChart c = Annual(1, m);
    EXPECT_EQ(c.annualPillars[2], 1) << m;
    EXPECT_EQ(c.annualPillars[3], 1) << m;
  }
  EXPECT_EQ(Annual(1, 12).annualPillars[2], 2);
  EXPECT_EQ(Annual(1, 12).annualPillars[3], 2);
  EXPECT_EQ(Annual(2, 12).annualPillars[2], 10);
  EXPECT_EQ(Annual(2, 12).annualPillars[3], 12);
  EXPECT_EQ(Annual(2, 25).annualPillars[2], 9);
}

TEST(AnnualPillars, AgeCountsMonthsOnly) {
  // Born on the 15th: a target on the 31st of the same month adds nothing.
  EXPECT_EQ(Annual(1, 40, 31).annualPillars[0], 0);
  EXPECT_EQ(Annual(1, 11, 31).annualPillars[2], 1);
}

TEST(AnnualPillars, TargetYearChangesOnFourthFebruary) {
  BirthChart c = Crafted(1);
  DestinyRequest r{2000, 1, 15, 12, "男", 2024, 2, 3, 12};
  ComputeAnnualPillars(c, r);
  EXPECT_EQ(c.annualPillars[4], 10);  // 癸卯
  EXPECT_EQ(c.annualPillars[5], 4);
  EXPECT_EQ(c.annualPillars[7], 2);   // 丑 month
  r = DestinyRequest{2000, 1, 15, 12, "男", 2024, 2, 4, 12};
  ComputeAnnualPillars(c, r);
  EXPECT_EQ(c.annualPillars[4], 1);   // 甲辰
  EXPECT_EQ(c.annualPillars[5], 5);
  EXPECT_EQ(c.annualPillars[6], 3);   // 丙寅
  EXPECT_EQ(c.annualPillars[7], 3);
}

TEST(AnnualPillars, TargetHourTwentyThreeIsTheNextDay) {
  BirthChart late = Crafted(1), next = Crafted(1);
  DestinyRequest r{2000, 1, 15, 12, "男", 2024, 2, 3, 23};
  DestinyRequest s{2000, 1, 15, 12, "男", 2024, 2, 4, 0};
  ComputeAnnualPillars(late, r);
  ComputeAnnualPillars(next, s);
  EXPECT_EQ(r.targetDay, 4);
  EXPECT_EQ(r.targetHour, 0);
  EXPECT_EQ(late.annualPillars, next.annualPillars);
  EXPECT_EQ(late.annualTenGods, next.annualTenGods);
  EXPECT_EQ(late.annualPillars[11], 1);  // 子 hour
}

TEST(AnnualPillars, TargetBeforeTheBirthStaysInRange) {
  for (int dir : {1, 2})
    for (int years = 0; years <= 300; years += 7) {
      BirthChart c = Crafted(dir);
      DestinyRequest r{2300, 12, 31, 23, "女", 2300 - years, 1, 1, 0};
      ComputeAnnualPillars(c, r);
      EXPECT_EQ(c.annualPillars[0], 0);
      for (int i = 2; i < 12; i += 2) {
        EXPECT_GE(c.annualPillars[i], 1);
        EXPECT_LE(c.annualPillars[i], 10);
        EXPECT_GE(c.annualPillars[i + 1], 1);
        EXPECT_LE(c.annualPillars[i + 1], 12);
        EXPECT_GE(c.annualTenGods[i], 1);
      }
    }
  // A whole chart for a person born after the target date.
  BirthChart c = ComputeBirthChart(DestinyRequest{2300, 12, 31, 23, "女", 1864, 1, 1, 0});
  EXPECT_EQ(c.annualPillars[0], 0);
  EXPECT_EQ(StarNamesAt(c, 101).empty(), false);
}

}  // namespace
}  // namespace hx

namespace hx {
namespace {

// Whatever a request holds (days past a month's end, month 0 left over from
// a month chart, odd hours and sexes, years before 1864), every entry stays
// a valid stem, branch or code.
TEST(BirthChartRanges, OddRequestsGiveValidEntries) {
  auto stemOk = [](int s) { return s >= 1 && s <= 10; };
  auto branchOk = [](int b) { return b >= 1 && b <= 12; };
  for (int year : {1800, 1864, 1900, 2000, 2100, 2400})
    for (int month = 0; month <= 13; ++month)
      for (int day : {0, 1, 3, 4, 5, 6, 29, 31, 32, 40})
        for (int hour : {-1, 0, 1, 22, 23, 24})
          for (const char* sex : {"男", "女", ""}) {
            DestinyRequest r{year, month, day, hour, sex, 2024, month, day, hour};
            const BirthChart c = ComputeBirthChart(r);
            SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) + " " +
                         std::to_string(hour));
            for (int i = 0; i < 8; i += 2) {
              ASSERT_TRUE(stemOk(c.pillars[i]) && branchOk(c.pillars[i + 1]));
            }
            for (const auto& pair : {c.lifePalace, c.conceptionPillar, c.firstLuckPillar, c.firstMinorLuckPillar})
              ASSERT_TRUE(stemOk(pair[0]) && branchOk(pair[1]));
            for (int i = 2; i < 12; i += 2) ASSERT_TRUE(stemOk(c.annualPillars[i]) && branchOk(c.annualPillars[i + 1]));
            ASSERT_TRUE(c.luckStartAge[1] == 0 || c.luckStartAge[1] == 4 || c.luckStartAge[1] == 8);
            for (int g : c.natalTenGods) ASSERT_TRUE(g >= 1 && g <= 10);
            ASSERT_TRUE(c.strength[4] == 1 || c.strength[4] == 2);
            ASSERT_TRUE(c.usefulGod[2] >= 1 && c.usefulGod[2] <= 5);
            for (const auto& e : c.starPositions) ASSERT_EQ(e.find_first_not_of("0123456789B"), std::string::npos);
          }
}

}  // namespace
}  // namespace hx

// Element codes, ten gods and the counts over a chart.
#include <gtest/gtest.h>

#include "destiny/birth_chart.h"

namespace hx {
namespace {

TEST(ElementCodes, StemsAndBranches) {
  const int stems[] = {3, 7, 2, 8, 5, 10, 4, 6, 1, 9};
  const int branches[] = {9, 10, 3, 7, 5, 2, 8, 10, 4, 6, 5, 1};
  for (int s = 1; s <= 10; ++s) EXPECT_EQ(ElementCodeOf(s, 1), stems[s - 1]) << s;
  for (int b = 1; b <= 12; ++b) EXPECT_EQ(ElementCodeOf(b, 2), branches[b - 1]) << b;
  EXPECT_EQ(ElementCodeOf(13, 2), 0);
  EXPECT_EQ(ElementCodeOf(0, 1), 0);
  EXPECT_EQ(ElementCodeOf(11, 1), 0);
  EXPECT_EQ(ElementCodeOf(1, 3), 0);
}

TEST(TenGods, ByElementAndPolarity) {
  struct Case {
    int d, x, god;
  };
  const Case cases[] = {
      {3, 1, 9}, {3, 6, 8}, {3, 2, 3},  // 甲 against 壬, 辛, 丙
      {6, 9, 3}, {6, 2, 8},             // 辛 against 癸, 丙
      {5, 5, 1}, {10, 10, 1},           // equal codes, earth included
      {5, 10, 2}, {10, 5, 2}, {1, 9, 2}, {3, 7, 2},
      {3, 8, 4}, {3, 5, 5}, {3, 10, 6}, {3, 4, 7}, {3, 9, 10},
      {1, 2, 5}, {1, 5, 7}, {1, 6, 10}, {1, 4, 9}, {1, 3, 3}, {1, 7, 4},
  };
  for (const auto& c : cases) EXPECT_EQ(TenGodOf(c.d, c.x), c.god) << c.d << " " << c.x;
  // Every pair of codes gives a ten god, and each day master meets each of
  // the ten gods exactly once.
  for (int d = 1; d <= 10; ++d) {
    int seen[11] = {};
    for (int x = 1; x <= 10; ++x) ++seen[TenGodOf(d, x)];
    for (int g = 1; g <= 10; ++g) EXPECT_EQ(seen[g], 1) << "day master " << d << " god " << g;
  }
}

TEST(TenGods, Names) {
  const char* names[] = {"外格", "比肩", "劫财", "食神", "伤官", "偏财", "正财", "偏官(七杀)", "正官", "偏印", "正印"};
  for (int c = 0; c <= 10; ++c) EXPECT_EQ(TenGodName(c), names[c]);
  EXPECT_EQ(TenGodName(10912), "正印");
  EXPECT_EQ(TenGodName(12109), "比肩");
  EXPECT_EQ(TenGodName(6587), "正财");
  EXPECT_EQ(TenGodName(8734), "正官");
  EXPECT_EQ(TenGodName(-3), "外格");
  EXPECT_EQ(TenGodName(11), "比肩");
}

TEST(NatalElements, DayMasterAgainstEarthBranches) {
  // 戊 day master: every 戊, 辰 and 戌 is 比肩; a 己 day master sees them as 劫财.
  BirthChart c;
  c.pillars = {5, 5, 5, 11, 5, 1, 6, 2};  // 戊辰 戊戌 戊子 己丑
  c.lifePalace = {5, 11};
  c.conceptionPillar = {6, 8};
  ComputeNatalElements(c);
  ComputeNatalTenGods(c);
  EXPECT_EQ(c.natalElements[4], 5);
  EXPECT_EQ(c.natalTenGods[4], 1);
  for (int i : {0, 1, 2, 3, 8, 9}) EXPECT_EQ(c.natalTenGods[i], 1) << i;
  EXPECT_EQ(c.natalTenGods[6], 2);   // 己
  EXPECT_EQ(c.natalTenGods[5], 6);   // 子 (癸) is 正财 of 戊
  c.pillars[4] = 6;                  // 己 day master
  ComputeNatalElements(c);
  ComputeNatalTenGods(c);
  EXPECT_EQ(c.natalTenGods[4], 1);
  EXPECT_EQ(c.natalTenGods[1], 2);
  EXPECT_EQ(c.natalTenGods[3], 2);
}

TEST(NatalElements, XinAgainstGuiIsOutputNotCompanion) {
  EXPECT_EQ(TenGodOf(ElementCodeOf(8, 1), ElementCodeOf(10, 1)), 3);
}

TEST(Counts, CountedAndPalaceCharacters) {
  BirthChart c;
  // Day stem (4) and palace characters (8..11) hold resources too; the
  // counts must skip them in CountTenGods and use only them in the palace count.
  c.natalTenGods = {9, 3, 10, 5, 9, 7, 1, 2, 10, 9, 10, 4};
  c.natalElements = {1, 2, 9, 5, 1, 4, 3, 3, 9, 1, 9, 8};
  EXPECT_EQ(CountTenGods(c, 9, 10), 2);
  EXPECT_EQ(CountTenGods(c, 9, 0), 1);
  EXPECT_EQ(CountTenGods(c, 1, 2), 2);
  EXPECT_EQ(CountTenGodInPalaces(c, 10), 2);
  EXPECT_EQ(CountTenGodInPalaces(c, 9), 1);
  EXPECT_EQ(CountTenGodInPalaces(c, 5), 0);
  EXPECT_EQ(CountElements(c, 1, 9), 2);
  EXPECT_EQ(CountElements(c, 3, 7), 2);
}

}  // namespace
}  // namespace hx

// Strength of the day master.
#include <gtest/gtest.h>

#include "destiny/birth_chart.h"
#include "destiny/strength.h"

namespace hx {
namespace {

enum { Zi = 1, Chou, Yin, Mao, Chen, Si, Wu, Wei, Shen, You, Xu, Hai };

TEST(Strength, SeasonScoreTable) {
  EXPECT_EQ(SeasonScore(1, Yin), 2);
  EXPECT_EQ(SeasonScore(1, Hai), 1);
  EXPECT_EQ(SeasonScore(1, Wu), 0);
  EXPECT_EQ(SeasonScore(9, Xu), 2);
  EXPECT_EQ(SeasonScore(10, Chou), 2);
  EXPECT_EQ(SeasonScore(5, Wu), 2);
  EXPECT_EQ(SeasonScore(6, Shen), 1);
  EXPECT_EQ(SeasonScore(0, Yin), 0);
  // Every stem has five months that give it something.
  for (int s = 1; s <= 10; ++s) {
    int ones = 0, twos = 0;
    for (int b = 1; b <= 12; ++b) {
      ones += SeasonScore(s, b) == 1;
      twos += SeasonScore(s, b) == 2;
    }
    EXPECT_EQ(ones, 2) << s;
    EXPECT_EQ(twos, 3) << s;
  }
}

TEST(Strength, RootsByWholeStemNumbers) {
  auto roots = [](int stem, int y, int m, int d, int h) {
    return RootScore(stem, y, m, d, h, HiddenStemsOf(y), HiddenStemsOf(m), HiddenStemsOf(d), HiddenStemsOf(h));
  };
  // 甲 and a 子 day branch (hidden 癸 = "10"): no root through the digit 1.
  EXPECT_EQ(roots(1, Wu, Wu, Zi, Wu), 0);
  // 乙 in a 寅 month: one root, through the partner stem 甲 only.
  EXPECT_EQ(roots(2, Wu, Yin, Wu, You), 1);
  // 甲 in a 亥 year branch counts as birth branch and as hidden stem.
  EXPECT_EQ(roots(1, Hai, Wu, Wu, You), 2);
  // 甲 with the tomb 未 as day branch: tomb (1) and hidden 乙 (1).
  EXPECT_EQ(roots(1, Wu, Wu, Wei, You), 2);
  // 癸 against 子丑: 子 holds 癸, 丑 holds 癸 (1086), partner 壬 none.
  EXPECT_EQ(roots(10, Zi, Chou, Wu, Wu), 2);
  // 壬 with 申 everywhere: birth branch 3 times (not the day), tomb no;
  // hidden 壬 in all four.
  EXPECT_EQ(roots(9, Shen, Shen, Shen, Shen), 3 + 1 + 4);
  // A hidden-stem text left at "0" holds no stem.
  EXPECT_EQ(RootScore(1, Wu, Wu, Wu, Wu, "0", "0", "0", "0"), 0);
}

TEST(Strength, SupportAndHelp) {
  EXPECT_EQ(SupportScore({9, 10, 1, 2, 9, 3, 10}), 4);
  EXPECT_EQ(SupportScore({1, 2, 3, 4, 5, 6, 7}), 0);
  // 癸 (9): a 辛 (6) year stem is a resource, not help; 壬 (1) and 癸 are help.
  EXPECT_EQ(HelpScore(6, 1, 9, 9), 2);
  EXPECT_EQ(HelpScore(6, 6, 9, 6), 0);
  EXPECT_EQ(HelpScore(10, 5, 5, 4), 2);
}

// A chart with a 甲 day master (wood) and the given combinations.
BirthChart WoodChart(std::array<int, 5> combos = {0, 0, 0, 0, 0}) {
  BirthChart c;
  c.natalElements[4] = 3;
  for (int i = 0; i < 5; ++i) c.combinations[i] = combos[i];
  return c;
}

struct GradeCase {
  int season, roots, support, help;
  std::array<int, 5> combos;
  int grade;
};

TEST(Strength, Grade) {
  const GradeCase cases[] = {
      {2, 0, 0, 0, {}, 2},
      {1, 1, 0, 0, {}, 2},
      {1, 0, 0, 0, {}, 1},
      {0, 3, 2, 0, {}, 2},
      {0, 4, 0, 0, {}, 1},
      {0, 4, 0, 0, {0, 0, 0, 3, 0}, 2},  // wood meeting
      {0, 4, 0, 0, {0, 0, 0, 0, 1}, 2},  // water harmony generates wood
      {0, 4, 0, 0, {0, 0, 0, 2, 4}, 1},  // fire and metal do not support wood
      {0, 1, 1, 0, {}, 1},
      {0, 1, 1, 0, {0, 0, 0, 3, 0}, 2},
      {0, 1, 1, 0, {3, 0, 0, 0, 0}, 2},  // stem combination with two scores
      {0, 1, 0, 0, {0, 1, 0, 0, 0}, 1},  // stem combination with one score
      {0, 1, 0, 0, {0, 0, 0, 0, 3}, 2},
      {0, 1, 1, 1, {}, 2},
      {0, 0, 2, 3, {}, 2},
      {0, 0, 0, 0, {3, 3, 3, 3, 3}, 1},
  };
  for (const auto& c : cases) {
    BirthChart chart = WoodChart(c.combos);
    EXPECT_EQ(StrengthGrade(chart, c.season, c.roots, c.support, c.help), c.grade)
        << c.season << " " << c.roots << " " << c.support << " " << c.help;
  }
}

TEST(Strength, StageWritesAllEntries) {
  BirthChart c = ComputeBirthChart(DestinyRequest{1984, 2, 10, 12, "男", 2024, 1, 1, 0});
  // 甲子 丙寅 甲子 庚午: 甲 in a 寅 month.
  ASSERT_EQ(c.pillars[4], 1);
  ASSERT_EQ(c.pillars[3], Yin);
  EXPECT_EQ(c.strength[0], 2);
  EXPECT_EQ(c.strength[4], 2);
}

}  // namespace
}  // namespace hx

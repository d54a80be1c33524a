// Stem combinations, meetings, harmonies, clashes, harms and punishments.
#include <gtest/gtest.h>

#include "destiny/birth_chart.h"
#include "destiny/relations.h"

namespace hx {
namespace {

// Branch numbers.
enum { Zi = 1, Chou, Yin, Mao, Chen, Si, Wu, Wei, Shen, You, Xu, Hai };

TEST(Relations, PairTables) {
  EXPECT_EQ(StemCombinationOf(1, 6, Wei), 5);
  EXPECT_EQ(StemCombinationOf(6, 1, Chen), 5);
  EXPECT_EQ(StemCombinationOf(1, 6, Yin), 0);
  EXPECT_EQ(StemCombinationOf(2, 7, You), 4);
  EXPECT_EQ(StemCombinationOf(3, 8, Hai), 1);
  EXPECT_EQ(StemCombinationOf(4, 9, Mao), 3);
  EXPECT_EQ(StemCombinationOf(10, 5, Wu), 2);
  EXPECT_EQ(StemCombinationOf(5, 5, Wu), 0);
  EXPECT_EQ(StemCombinationOf(1, 2, Wei), 0);

  // Each branch has exactly one six-harmony partner.
  for (int x = 1; x <= 12; ++x) {
    int partners = 0;
    for (int y = 1; y <= 12; ++y) {
      partners += HarmonyOf(x, y) == 1;
      EXPECT_EQ(HarmonyOf(x, y), HarmonyOf(y, x));
      EXPECT_EQ(ClashOrHarmOf(x, y, 1), ClashOrHarmOf(y, x, 1));
      EXPECT_EQ(ClashOrHarmOf(x, y, 2), ClashOrHarmOf(y, x, 2));
    }
    EXPECT_EQ(partners, 1) << x;
    EXPECT_EQ(ClashOrHarmOf(x, 1 + (x + 5) % 12, 1), (x - 1) % 6 + 1) << x;
  }
  EXPECT_EQ(HarmonyOf(Chou, Wei), 0);
  EXPECT_EQ(HarmonyOf(Zi, Chen), 2);
  EXPECT_EQ(HarmonyOf(Chou, You), 2);
  EXPECT_EQ(HarmonyOf(Shen, Zi), 3);
  EXPECT_EQ(HarmonyOf(Si, You), 3);
  EXPECT_EQ(HarmonyOf(0, Chou), 0);
  EXPECT_EQ(ClashOrHarmOf(Zi, Wei, 2), 1);
  EXPECT_EQ(ClashOrHarmOf(Shen, Hai, 2), 5);
  EXPECT_EQ(ClashOrHarmOf(You, Xu, 2), 6);
  EXPECT_EQ(ClashOrHarmOf(Zi, Wu, 3), 0);

  EXPECT_EQ(PunishmentOf(Si, Zi, Zi, Yin), 1);
  EXPECT_EQ(PunishmentOf(Shen, Si, 0, 0), 1);
  EXPECT_EQ(PunishmentOf(Yin, 0, Shen, 0), 1);
  EXPECT_EQ(PunishmentOf(Chou, 0, 0, Wei), 2);
  EXPECT_EQ(PunishmentOf(Xu, Chou, 0, 0), 2);
  EXPECT_EQ(PunishmentOf(Wei, Xu, 0, 0), 2);
  EXPECT_EQ(PunishmentOf(Mao, Zi, 0, 0), 3);
  EXPECT_EQ(PunishmentOf(Zi, Mao, 0, 0), 3);
  EXPECT_EQ(PunishmentOf(Wu, Wu, Wu, Wu), 0);  // no self-punishment
  EXPECT_EQ(PunishmentOf(Yin, Si, 0, 0), 0);
  EXPECT_EQ(PunishmentOf(0, 0, 0, 0), 0);

  EXPECT_EQ(BranchTrioPresent(Hai, Zi, Chou, Wu, Hai, Zi, Chou), 1);
  EXPECT_EQ(BranchTrioPresent(Hai, Zi, Wu, Wu, Hai, Zi, Chou), 0);
}

// A chart with the given stems and branches (year, month, day, hour).
BirthChart Chart(std::array<int, 8> pillars, int palaceBranch = 0, int conceptionBranch = 0) {
  BirthChart c;
  c.pillars = pillars;
  c.lifePalace = {1, palaceBranch};
  c.conceptionPillar = {1, conceptionBranch};
  return c;
}

TEST(Relations, NatalStages) {
  {
    BirthChart c = Chart({1, Chou, 2, Wei, 3, Wu, 4, Wei});
    ComputeCombinations(c);
    ComputeBranchRelations(c);
    EXPECT_EQ(c.combinations[5], 0);     // 丑未 is no harmony
    EXPECT_EQ(c.branchRelations[0], 2);  // but a clash
    EXPECT_EQ(c.combinations[10], 1);    // day 午 with hour 未
  }
  {
    // 甲 day with 己 month stem: no combination in a 寅 month, 土 in a 未 month.
    BirthChart c = Chart({1, 1, 6, Yin, 1, 1, 1, 1});
    ComputeCombinations(c);
    EXPECT_EQ(c.combinations[0], 0);
    c.pillars[3] = Wei;
    ComputeCombinations(c);
    EXPECT_EQ(c.combinations[0], 5);
    // The year and month stems are judged by the year branch.
    c.pillars = {1, Chen, 6, Yin, 3, 1, 4, 1};
    ComputeCombinations(c);
    EXPECT_EQ(c.combinations[2], 5);
    EXPECT_EQ(c.combinations[0], 0);
  }
  {
    BirthChart c = Chart({1, Zi, 2, Mao, 3, Wu, 4, Shen});
    ComputeBranchRelations(c);
    EXPECT_EQ(c.branchRelations[16], 3);
    EXPECT_EQ(c.branchRelations[17], 3);
  }
  {
    // The life palace is not judged against the year branch.
    BirthChart c = Chart({1, Shen, 2, Wu, 3, Zi, 4, Chou}, Yin);
    ComputeBranchRelations(c);
    EXPECT_EQ(c.branchRelations[20], 0);
    c.pillars[7] = Shen;
    ComputeBranchRelations(c);
    EXPECT_EQ(c.branchRelations[20], 1);
  }
  {
    BirthChart c = Chart({1, Hai, 2, Zi, 3, Chou, 4, Wu});
    ComputeCombinations(c);
    EXPECT_EQ(c.combinations[3], 1);
    BirthChart d = Chart({1, Yin, 2, Wu, 3, Xu, 4, Zi});
    ComputeCombinations(d);
    EXPECT_EQ(d.combinations[4], 2);
    EXPECT_EQ(d.combinations[3], 0);
  }
}

TEST(Relations, AnnualStagesBeforeTheLuckStarts) {
  BirthChart c = Chart({1, Zi, 2, Wu, 3, Mao, 4, You}, Mao, Zi);
  c.annualPillars[1] = 0;     // luck not started
  c.annualPillars[3] = Chou;  // minor luck
  c.annualPillars[5] = Wu;    // chosen year
  ComputeAnnualRelations(c);
  ComputePunishmentsAndHarms(c);
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(c.annualRelations[3 * n], 0);
    EXPECT_EQ(c.punishmentsAndHarms[3 * n], 0);
    EXPECT_EQ(c.punishmentsAndHarms[12 + 3 * n], 0);
  }
  EXPECT_EQ(c.annualRelations[1], 1);        // 子 with 丑
  EXPECT_EQ(c.punishmentsAndHarms[2], 1);    // 子 clashes 午
  EXPECT_EQ(c.punishmentsAndHarms[5], 0);    // 午 with 午
  EXPECT_EQ(c.punishmentsAndHarms[13], 0);   // 子 and 丑: no harm
  EXPECT_EQ(c.punishmentsAndHarms[16], 2);   // 午 harmed by 丑
  EXPECT_EQ(c.punishmentsAndHarms[24], 0);
  c.annualPillars[1] = Mao;
  ComputePunishmentsAndHarms(c);
  EXPECT_EQ(c.punishmentsAndHarms[24], 3);   // year 子 from the luck 卯
  EXPECT_EQ(c.punishmentsAndHarms[29], 3);   // conception 子 as well
  EXPECT_EQ(c.punishmentsAndHarms[28], 0);   // palace 卯 needs a 子
  EXPECT_EQ(c.punishmentsAndHarms[9], 1 + 3);  // hour 酉 clashes the luck 卯: group 4
}

}  // namespace
}  // namespace hx

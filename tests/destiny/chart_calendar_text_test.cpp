// The lunar-month text behind birth and target dates.
#include <gtest/gtest.h>

#include "destiny/birth_chart.h"

namespace hx {
namespace {

struct TextCase {
  int y, m, d, h;
  const char* text;
};

TEST(GanzhiCalendarText, KnownDates) {
  const TextCase cases[] = {
      {1864, 1, 1, 0, "（农历癸亥年甲子月乙丑日丙子时）"},
      {2000, 1, 1, 12, "（农历己卯年丙子月戊午日戊午时）"},
      {2000, 2, 4, 12, "（农历庚辰年戊寅月壬辰日丙午时）"},
      // A 丑 month in January still belongs to the year before.
      {1990, 1, 20, 12, "（农历己巳年丁丑月乙酉日壬午时）"},
      // Hour 23 is the 子 hour of the same day: 甲子 on a 甲 or 己 day.
      {1990, 1, 20, 23, "（农历己巳年丁丑月乙酉日丙子时）"},
      {1864, 1, 1, 23, "（农历癸亥年甲子月乙丑日丙子时）"},
  };
  for (const auto& c : cases) EXPECT_EQ(GanzhiCalendarText(c.y, c.m, c.d, c.h), c.text) << c.y << "-" << c.m << "-" << c.d;
}

TEST(GanzhiCalendarText, HourTwentyThreeOnAJiaDayIsJiaZi) {
  // 1 January 2000 is 戊午, so 7 January is 甲子 and 12 January 己巳.
  EXPECT_NE(GanzhiCalendarText(2000, 1, 7, 23).find("甲子日甲子时"), std::string::npos);
  EXPECT_NE(GanzhiCalendarText(2000, 1, 12, 23).find("己巳日甲子时"), std::string::npos);
}

TEST(GanzhiCalendarText, GregorianLeapDays) {
  // 2000 has 29 February, 1900 does not: 1 March follows on.
  const std::string feb29 = GanzhiCalendarText(2000, 2, 29, 12);
  const std::string mar1 = GanzhiCalendarText(2000, 3, 1, 12);
  EXPECT_NE(feb29.find("丁巳日"), std::string::npos) << feb29;
  EXPECT_NE(mar1.find("戊午日"), std::string::npos) << mar1;
  EXPECT_NE(GanzhiCalendarText(1900, 2, 28, 12).find("壬申日"), std::string::npos);
  EXPECT_NE(GanzhiCalendarText(1900, 3, 1, 12).find("癸酉日"), std::string::npos);
}

TEST(GanzhiCalendarText, DependsOnlyOnItsArguments) {
  DestinyRequest a{1990, 1, 20, 23, "男", 2024, 5, 5, 5};
  DestinyRequest b{1990, 1, 20, 23, "女", 1999, 1, 1, 0};
  ComputeBirthChart(a);
  ComputeBirthChart(b);
  EXPECT_EQ(GanzhiCalendarText(1990, 1, 20, 23), "（农历己巳年丁丑月乙酉日丙子时）");
}

}  // namespace
}  // namespace hx

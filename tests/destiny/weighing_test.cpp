/*
 * Tests the bone-weight verdict. A birth's weight is the sum of table weights for the year in the
 * sixty-year cycle, the lunar month, the day and the double hour, and a woman's entry is sought
 * 100 higher. ComputeBoneWeight fills BoneWeight and writes the heading with the weight as liang
 * and qian; BoneWeightVerse then appends the matching verse and, for weights 26 to 68, its
 * explanation. The fixture drives the whole report through AppState with a FixedClock, so the
 * print time and every byte of the text window can be compared.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/clock.h"
#include "common/text.h"
#include "destiny/texts_weighing.h"
#include "destiny/weighing.h"
#include "shell/app_state.h"
#include "support/state_observers.h"

namespace hx {
namespace {

// Builds a WeighingRun with a fixed name and the given birth, with sex defaulting to 男.
WeighingRun Birth(int year, int month, int day, int hour, const char* sex = "男") {
  WeighingRun run;
  run.PersonName = "张三";
  run.PersonSex = sex;
  run.BirthYear = year;
  run.BirthMonth = month;
  run.BirthDay = day;
  run.BirthHour = hour;
  return run;
}

TEST(BoneWeight, FirstDayOfTheCalendarWeighsFourLiang) {
  WeighingRun man = Birth(1864, 1, 1, 0);
  ComputeBoneWeight(man);
  // 1864 is the first year of the cycle: 12 (year) + 6 (month 1) + 6 (day 1) + 16 (子) = 40,
  // printed as 4两0钱 from the tens and units.
  EXPECT_EQ(man.BoneWeight, 40);
  EXPECT_EQ(man.ReportText, "        ⊙◆◆⊙张三 男 命重4两0钱⊙◆◆⊙\r\n\r\n");
  BoneWeightVerse(man);
  const BoneVerse* v40 = FindBoneVerse(40);
  ASSERT_NE(v40, nullptr);
  ASSERT_NE(v40->explanation, nullptr);
  EXPECT_TRUE(Contains(man.ReportText, std::string(v40->verse) + "\r\n" + v40->explanation + "\r\n"));

  WeighingRun woman = Birth(1864, 1, 1, 0, "女");
  ComputeBoneWeight(woman);
  // A woman's weight gets 100 added, selecting the second verse set, but the printed weight stays
  // 4两0钱.
  EXPECT_EQ(woman.BoneWeight, 140);
  EXPECT_EQ(woman.ReportText, "        ⊙◆◆⊙张三 女 命重4两0钱⊙◆◆⊙\r\n\r\n");
  BoneWeightVerse(woman);
  EXPECT_TRUE(Contains(woman.ReportText, FindBoneVerse(140)->verse));
  EXPECT_FALSE(Contains(woman.ReportText, v40->verse));
}

TEST(BoneWeight, TablesByYearMonthDayAndDoubleHour) {
  // The year table repeats every 60 years from 1864.
  for (int y : {1864, 1924, 1984, 2044}) EXPECT_EQ(YearBoneWeight(y), 12) << y;
  EXPECT_EQ(YearBoneWeight(1864 + 23), 16);  // 丁亥
  EXPECT_EQ(YearBoneWeight(1864 + 59), 7);   // 癸亥
  EXPECT_EQ(YearBoneWeight(1863), 7);        // before the calendar: counted back to 癸亥
  EXPECT_EQ(MonthBoneWeight(3), 18);
  EXPECT_EQ(MonthBoneWeight(0), 0);
  EXPECT_EQ(MonthBoneWeight(13), 0);
  EXPECT_EQ(DayBoneWeight(26), 18);
  EXPECT_EQ(DayBoneWeight(31), 0);
  struct H { int hour; int weight; const char* branch; };
  // Double hours start at odd hours: 23 and 0 are 子, 1 and 2 are 丑, and so on up to 21 and 22 for
  // 亥. Hours outside 0 to 23 weigh 0 and have no branch.
  for (const H& h : {H{23, 16, "子"}, H{0, 16, "子"}, H{1, 6, "丑"}, H{2, 6, "丑"}, H{5, 10, "卯"}, H{9, 16, "巳"},
                     H{11, 8, "午"}, H{12, 8, "午"}, H{21, 6, "亥"}, H{22, 6, "亥"}, H{24, 0, ""},
                     H{-1, 0, ""}}) {
    EXPECT_EQ(HourBoneWeight(h.hour), h.weight) << h.hour;
    EXPECT_EQ(DoubleHourBranch(h.hour), h.branch) << h.hour;
  }
}

TEST(BoneWeight, QianIsWrittenEvenWhenZeroAndTheDayOutsideTheTableWeighsNothing) {
  WeighingRun run = Birth(1864, 1, 31, 0);  // 12 + 6 + 0 + 16
  ComputeBoneWeight(run);
  EXPECT_EQ(run.BoneWeight, 34);
  // Weight 34 is split into 3 tens and 4 units.
  EXPECT_TRUE(Contains(run.ReportText, "命重3两4钱"));
}

// Every combination of year row, month, day and double hour weighs 21 to 71,
// every weight in between occurs, and each prints a verse of its own set.
TEST(BoneWeight, EveryCombinationHasAVerse) {
  std::set<int> weights;
  // Only days 1 to 30 are iterated. h steps by 2 from 0, so each of the twelve double hours is met
  // once.
  for (int y = 0; y < 60; ++y)
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= 30; ++d)
        for (int h = 0; h < 24; h += 2) {
          int w = YearBoneWeight(1864 + y) + MonthBoneWeight(m) + DayBoneWeight(d) + HourBoneWeight(h);
          weights.insert(w);
        }
  ASSERT_EQ(*weights.begin(), 21);
  ASSERT_EQ(*weights.rbegin(), 71);
  // 51 = 71 − 21 + 1, so no weight in the range is missing.
  EXPECT_EQ(weights.size(), 51u);
  for (int w = 21; w <= 71; ++w) {
    for (int add : {0, 100}) {
      WeighingRun run;
      run.BoneWeight = w + add;
      BoneWeightVerse(run);
      const BoneVerse* entry = FindBoneVerse(w + add);
      ASSERT_NE(entry, nullptr) << w + add;
      EXPECT_TRUE(run.ReportText.starts_with(std::string(entry->verse) + "\r\n")) << w + add;
      bool explained = (w >= 26 && w <= 68);
      EXPECT_EQ(entry->explanation != nullptr, explained) << w + add;
      // The verse and any explanation are each followed by a two-byte CRLF.
      EXPECT_EQ(run.ReportText.size(), std::string(entry->verse).size() + 2 +
                                            (explained ? std::string(entry->explanation).size() + 2 : 0));
    }
  }
  // Weight 22 has no entry of its own and reads the weight-21 one, while 20 and 72 in each set lie
  // past the ends and give null.
  EXPECT_EQ(FindBoneVerse(21), FindBoneVerse(22));
  EXPECT_EQ(FindBoneVerse(121), FindBoneVerse(122));
  EXPECT_NE(FindBoneVerse(22), FindBoneVerse(23));
  EXPECT_EQ(FindBoneVerse(20), nullptr);
  EXPECT_EQ(FindBoneVerse(72), nullptr);
  EXPECT_EQ(FindBoneVerse(120), nullptr);
  EXPECT_EQ(FindBoneVerse(172), nullptr);
}

TEST(BoneWeight, TellingVerses) {
  EXPECT_STREQ(FindBoneVerse(22)->verse,
               "    此命推来真气人，身寒骨冰苦伶仃；碌碌无为虚度日，终生扣拨过平生。");
  EXPECT_STREQ(FindBoneVerse(26)->verse,
               "    平生衣禄苦中求，独立成家事为休；离家出走宜早计，晚来衣食庶无忧。");
  EXPECT_TRUE(std::string(FindBoneVerse(26)->explanation).starts_with("    此命推来，灵机性巧，有能力，心性聪明。"));
  EXPECT_STREQ(FindBoneVerse(71)->verse,
               "    此命推来大不同，公侯丞相在其中；一生自有逍遥福，富贵荣华及品隆。");
  EXPECT_EQ(FindBoneVerse(71)->explanation, nullptr);
  EXPECT_STREQ(FindBoneVerse(122)->verse,
               "    女命孤冷凄伶伶，此命推来路乞人；操心烦恼难度日，一生痛苦度光阴。");
  EXPECT_STREQ(FindBoneVerse(171)->verse,
               "    此命推来洪运交，再不须愁来苦劳；一生身有衣禄福，安享荣华在其中。");
  EXPECT_EQ(FindBoneVerse(171)->explanation, nullptr);
}

// Whole reports, byte for byte, through the program state.
class ReportWeighing : public ::testing::Test {
 public:
  // Fixed time for the print line. AppState reads it through the pointer, and MessageLog records
  // the messages the app sends.
  FixedClock clock{LocalDateTime{2025, 3, 8, 14, 5, 30}};
  AppState app{&clock};
  observe::MessageLog messages{app};

  // Fills the request the report reads, with the birth fields set through
  // RequestField::FromNumber.
  void Person(const char* name, const char* sex, int year, int month, int day, int hour) {
    auto& r = app.request;
    r.PersonName = name;
    r.PersonSex = sex;
    r.BirthYear = RequestField::FromNumber(year);
    r.BirthMonth = RequestField::FromNumber(month);
    r.BirthDay = RequestField::FromNumber(day);
    r.BirthHour = RequestField::FromNumber(hour);
  }
};

TEST_F(ReportWeighing, WholeTextOfAManBornAtHour23) {
  Person("李四", "男", 1990, 2, 3, 23);
  hx::ReportWeighing(app);
  // One run opens one text window, captioned with the name and "八字秤命.txt" and set in size 22.
  ASSERT_EQ(app.TextWindows().size(), 1u);
  const TextWindowModel& w = *app.TextWindows().back();
  EXPECT_EQ(w.caption, "李四八字秤命.txt");
  EXPECT_EQ(w.font.size, 22);
  // 庚午 9 + month 2 7 + day 3 8 + 子 16 = 40 qian: the qian is written as 0.
  const std::string expected =
      "\r\n"
      "                    李四八字秤命\r\n"
      "\r\n"
      "        李四  男  1990年农历2月3日 子 时出生。\r\n"
      "\r\n"
      "        ⊙◆◆⊙李四 男 命重4两0钱⊙◆◆⊙\r\n"
      "\r\n"
      "    此命生来福自然，衣食丰足少忧烦；一生作事多顺遂，中年发达晚更全。\r\n"
      "    此命福气天成，衣食丰足，少有烦恼。一生做事大多顺利，遇到难处也常有人出手相助。"
      "中年事业发达，家中添丁进财，晚年更加圆满，是有福之人。\r\n"
      "\r\n"
      "        打印时间：  公元2025年03月08日14时05分。\r\n";
  EXPECT_EQ(w.text, expected);
  // The weighing report opens no chart window and logs no message.
  EXPECT_FALSE(app.HasChartWindow());
  EXPECT_TRUE(messages.log.empty());
}

TEST_F(ReportWeighing, WholeTextOfAWomanBornAtHour23OnTheLastDay) {
  clock.Set({2024, 12, 31, 9, 0, 0});
  app.ChartWindow();  // the verdict leaves an open chart window alone
  Person("王芳", "女", 1985, 12, 30, 23);
  hx::ReportWeighing(app);
  hx::ReportWeighing(app);  // a second run gets a window of its own
  ASSERT_EQ(app.TextWindows().size(), 2u);
  const TextWindowModel& w = *app.TextWindows().back();
  EXPECT_EQ(w.caption, "王芳八字秤命.txt");
  // 乙丑 9 + month 12 5 + day 30 6 + 子 16 = 36, plus 100 for a woman.
  const std::string expected =
      "\r\n"
      "                    王芳八字秤命\r\n"
      "\r\n"
      "        王芳  女  1985年农历12月30日 子 时出生。\r\n"
      "\r\n"
      "        ⊙◆◆⊙王芳 女 命重3两6钱⊙◆◆⊙\r\n"
      "\r\n"
      "    女命生来衣禄匀，夫妻和睦度晨昏；中年渐有家财进，老来安享子孙恩。\r\n"
      "    此命衣禄均匀，不多不少，夫妻和睦，朝夕相伴。中年家中渐有财物进账，日子一年好过一年；"
      "老来安享子孙孝养之恩，心中宽慰。为人宜宽厚，家中自然少是非。\r\n"
      "\r\n"
      "        打印时间：  公元2024年12月31日09时00分。\r\n";
  EXPECT_EQ(w.text, expected);
  // Both runs used the same request and clock, so the first window's text equals the second's.
  EXPECT_EQ(app.TextWindows().front()->text, expected);
  EXPECT_TRUE(app.HasChartWindow());
}

TEST(WeighingReportText, HeaviestWeightPrintsItsVerseWithoutExplanation) {
  // 19 (戊戌) + 18 (month 3) + 18 (day 26) + 16 (子) = 71.
  int year = 1864 + 54;
  WeighingRun run = Birth(year, 3, 26, 0);
  std::string text = WeighingReportText(run, LocalDateTime{2025, 1, 2, 3, 4, 5});
  // WeighingReportText computes the weight into the run it is given, as this check after the call
  // shows.
  EXPECT_EQ(run.BoneWeight, 71);
  EXPECT_TRUE(Contains(text, "命重7两1钱"));
  // At 71 there is no explanation, so the blank line and the print time follow the verse directly.
  EXPECT_TRUE(Contains(text, std::string(FindBoneVerse(71)->verse) + "\r\n\r\n        打印时间："));
}

}  // namespace
}  // namespace hx

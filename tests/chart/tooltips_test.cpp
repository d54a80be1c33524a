/*
 * Checks the tooltip table and the per-palace tooltip cache. TooltipText looks a text up by kind
 * and whole caption: each known caption's text has the expected opening, a few texts are pinned in
 * full, and partial, reversed, empty or wrong-kind captions find nothing. ChartTooltips holds one
 * text per kind and palace. Refresh fills one kind from a laid chart and leaves the others alone.
 * A caption with no entry keeps the text the cell already had.
 */
#include <gtest/gtest.h>

#include "chart/laying.h"
#include "chart/tooltips.h"
#include "common/text.h"

namespace hx {
namespace {

TEST(ChartTooltips, EveryCaptionHasItsText) {
  // starts holds only the opening of each text, not the whole text.
  struct Case {
    TooltipKind kind;
    const char* caption;
    const char* starts;
  };
  const Case cases[] = {
      {TooltipKind::kDeity, "直符", "直符，天乙之神"}, {TooltipKind::kDeity, "九天", "九天，威捍之神"},
      {TooltipKind::kDeity, "九地", "九地，坚牢之神"}, {TooltipKind::kDeity, "太阴", "太阴，阴佑之神"},
      {TooltipKind::kDeity, "六合", "六合，护卫之神"}, {TooltipKind::kDeity, "螣蛇", "螣蛇，虚诈之神"},
      {TooltipKind::kDeity, "勾陈", "勾陈，凶猛之神"}, {TooltipKind::kDeity, "朱雀", "朱雀，奸盗之神"},
      {TooltipKind::kGate, "开", "（开门）"},          {TooltipKind::kGate, "休", "（休门）"},
      {TooltipKind::kGate, "生", "（生门）"},          {TooltipKind::kGate, "伤", "（伤门）"},
      {TooltipKind::kGate, "杜", "（杜门）"},          {TooltipKind::kGate, "景", "（景门）"},
      {TooltipKind::kGate, "死", "（死门）"},          {TooltipKind::kGate, "惊", "（惊门）"},
      {TooltipKind::kStar, "辅", "天辅之星"},          {TooltipKind::kStar, "英", "天英之星"},
      {TooltipKind::kStar, "芮禽", "天禽远行"},        {TooltipKind::kStar, "柱", "天柱屯兵"},
      {TooltipKind::kStar, "心", "天心求仙"},          {TooltipKind::kStar, "蓬", "讼庭争竞"},
      {TooltipKind::kStar, "任", "天任吉星"},          {TooltipKind::kStar, "冲", "天冲领兵"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // A missing entry comes back as null, so the assert must pass before the text is dereferenced.
    const std::string* t = TooltipText(c.kind, c.caption);
    ASSERT_NE(t, nullptr);
    // rfind from position 0 can match only at position 0, so this is a prefix test.
    EXPECT_EQ(t->rfind(c.starts, 0), 0u) << *t;
  }
  // The joint star carries both verses, 天禽 first.
  EXPECT_EQ(Utf8Length(*TooltipText(TooltipKind::kStar, "芮禽")), 64u);
  EXPECT_TRUE(Contains(*TooltipText(TooltipKind::kStar, "芮禽"), "。天芮受道"));
  // Two-line verses: 16 characters, four ASCII spaces, 16 characters.
  const std::string& fu = *TooltipText(TooltipKind::kStar, "辅");
  // 16 characters, then 4 spaces, then 16 characters makes 36. Utf8Mid then takes characters 16 to
  // 19, which must be the four spaces.
  EXPECT_EQ(Utf8Length(fu), 36u);
  EXPECT_EQ(Utf8Mid(fu, 16, 4), "    ");
}

TEST(ChartTooltips, LongTextsWordForWord) {
  // These texts are compared byte for byte.
  EXPECT_EQ(*TooltipText(TooltipKind::kDeity, "螣蛇"),
            "螣蛇，虚诈之神，司惊恐怪异之事，出此方者，多主精神恍惚，恶梦惊悸。若得奇门会合不忌。");
  EXPECT_EQ(*TooltipText(TooltipKind::kDeity, "朱雀"),
            "朱雀，奸盗之神，可以提防奸细、窥觇军情。主盗贼、兆亡、口财之事，若得奇门会合不忌。");
  EXPECT_EQ(*TooltipText(TooltipKind::kGate, "伤"),
            "（伤门）宜捕鱼、打猎、捉贼、索债、博戏吉；忌修造、埋葬、上官、出行凶。余事有凶，易得病、遭灾、受伤、"
            "招惹是非。");
  EXPECT_EQ(*TooltipText(TooltipKind::kStar, "芮禽"),
            "天禽远行偏得利，坐贾行商皆得意。移徙入官嫁娶吉，修造埋葬都丰裕。天芮受道交结宜，嫁娶移徙秋冬吉。"
            "春夏出行皆不利，求其吉事皆虚为。");
  EXPECT_EQ(*TooltipText(TooltipKind::kStar, "蓬"),
            "讼庭争竞遇天蓬，胜捷名威万里同。春夏用之皆为吉，秋冬用之半为凶。嫁娶远行皆不利，修造埋葬亦间空。"
            "须得生门同丙乙，用之万事皆昌隆。");
  EXPECT_EQ(*TooltipText(TooltipKind::kStar, "冲"),
            "天冲领兵春夏胜，秋冬嫁娶产女惊。    修造埋葬皆不利，移徙入官市贾凶。");
}

// Only the exact caption under its own kind matches: one half of the joint star, the halves
// reversed, a gate name with 门 added, a gate under the deity kind, or an empty caption all give
// null.
TEST(ChartTooltips, OnlyWholeCaptionsOfTheRightKindMatch) {
  EXPECT_EQ(TooltipText(TooltipKind::kStar, "芮"), nullptr);
  EXPECT_EQ(TooltipText(TooltipKind::kStar, "禽"), nullptr);
  EXPECT_EQ(TooltipText(TooltipKind::kStar, "禽芮"), nullptr);
  EXPECT_EQ(TooltipText(TooltipKind::kGate, "开门"), nullptr);
  EXPECT_EQ(TooltipText(TooltipKind::kDeity, "开"), nullptr);
  EXPECT_EQ(TooltipText(TooltipKind::kGate, ""), nullptr);
}

TEST(ChartTooltips, RefreshSetsEveryCellOfOneKindAndKeepsUnknownCaptions) {
  ChartRecord chart = *LayChart("0101");
  ChartTooltips tips;
  // A new object returns an empty text for every cell before any refresh.
  for (int p : kOuterPalaces) EXPECT_EQ(tips.Of(TooltipKind::kDeity, p), "");

  tips.Refresh(TooltipKind::kDeity, chart);
  for (int p : kOuterPalaces) {
    EXPECT_EQ(tips.Of(TooltipKind::kDeity, p), *TooltipText(TooltipKind::kDeity, chart[p].deity)) << p;
    EXPECT_EQ(tips.Of(TooltipKind::kGate, p), "") << p;  // other kinds untouched
  }

  // A new chart: the gate that changed shows its new text at the next refresh,
  // a caption outside the table keeps the old text.
  tips.Refresh(TooltipKind::kGate, chart);
  // Palace 1 gets a known gate. Palace 2 gets a caption with no table entry.
  chart[1].gate = "死";
  chart[2].gate = "门";
  // Taken before the second refresh, so the test can show palace 2 keeps the text from the first
  // refresh.
  const std::string before = tips.Of(TooltipKind::kGate, 2);
  tips.Refresh(TooltipKind::kGate, chart);
  EXPECT_EQ(tips.Of(TooltipKind::kGate, 1), *TooltipText(TooltipKind::kGate, "死"));
  EXPECT_EQ(tips.Of(TooltipKind::kGate, 2), before);

  // "芮" alone gets no tooltip.
  ChartTooltips fresh;
  chart[3].star = "芮";
  chart[4].star = "芮禽";
  fresh.Refresh(TooltipKind::kStar, chart);
  EXPECT_EQ(fresh.Of(TooltipKind::kStar, 3), "");
  EXPECT_EQ(fresh.Of(TooltipKind::kStar, 4), *TooltipText(TooltipKind::kStar, "芮禽"));
}

}  // namespace
}  // namespace hx

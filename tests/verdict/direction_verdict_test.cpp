/*
 * Checks the gate, star and deity steps of a direction verdict, and JudgeDirection, which writes
 * one palace's full text, sets its score and adds that score to the running total. Gate scores
 * follow the five elements of gate and palace, so one test rebuilds that rule from element tables
 * and compares it in all eight outer palaces. The last tests pin ScoreText's number format and the
 * order of the eight direction members.
 */
#include <gtest/gtest.h>

#include <map>

#include "common/text.h"
#include "direction_fixtures.h"
#include "verdict/direction_verdict.h"

namespace hx {
namespace {

using testing::Captions;
using testing::PlainChart;
using testing::RunStep;
using testing::SetPalace;

// The gate text of a direction for a gate caption; empty for a caption that
// is no gate.
std::string DirectionGateText(int palace, std::string_view gate) {
  // The loop appends the text of any cycle entry equal to the caption. Only an exact gate word
  // matches, so 休门 or an empty caption gives no text.
  std::string text;
  for (int g = 0; g < static_cast<int>(kGateCycle.size()); ++g)
    if (kGateCycle[g] == gate) AppendDirectionGateText(text, palace, g);
  return text;
}

TEST(DirectionGateText, TheEightEastTexts) {
  const std::pair<const char*, const char*> cases[] = {
      {"开", "东方（开门）宜远行、求财、访贵。因门受迫只得中平且余事不吉。"},
      {"休", "东方（休门）宜修造、进取、聚会、拜谒、求财、嫁娶，百事大吉。"},
      {"生", "东方（生门）宜营造、婚姻、嫁娶、谋事、求事、访贵，百事吉祥。此方逢凶化吉，大吉之方。"},
      {"伤", "东方（伤门）宜捕鱼、打猎、捉贼、索债、博戏吉；忌修造、埋葬、上官、出行凶。余事有凶，易得病、遭灾、受伤、招惹是非。"},
      {"杜", "东方（杜门）宜诸伐凶逆、掩捕断奸吉。余事有凶。"},
      {"景", "东方（景门）宜上书、献策、选士、博戏吉；忌出行、修造、嫁娶凶。余事不吉。"},
      {"死", "东方（死门）宜行刑、送葬、打猎吉；忌远行、修造、嫁娶大凶。余事有凶，伤人损财。"},
      {"惊", "东方（惊门）宜博戏、捕捉、斗讼吉；忌出行、谋事大凶。余事有凶，遇惊烦恼。因门受迫吉事不吉，凶事更凶。"},
  };
  // 开 and 惊 are metal and overcome the east's wood, so both end with a 因门受迫 sentence: the mild one
  // for the good gate, the harsh one for the bad gate.
  for (const auto& [gate, text] : cases) EXPECT_EQ(DirectionGateText(3, gate), text) << gate;
}

TEST(DirectionGateText, EndingsByElementAndTheTwoDepartures) {
  const std::tuple<int, const char*, const char*> cases[] = {
      {1, "惊", "北方（惊门）宜博戏、捕捉、斗讼吉；忌出行、谋事凶。余事有凶，遇惊烦恼。"},
      {1, "开", "北方（开门）宜远行、求财、访贵，百事大吉。"},
      {1, "生", "北方（生门）宜营造、婚姻、嫁娶、谋事、求事、访贵。因门受迫只得中平且余事不吉。"},
      {4, "休", "东南方（休门）宜修造、进取、聚会、拜谒、求财、嫁娶，百事吉祥。"},  // feeds, plain ending
      {4, "惊", "东南方（惊门）宜博戏、捕捉、斗讼吉；忌出行、谋事凶。余事有凶，遇惊烦恼。因门受迫吉事不吉，凶事更凶。"},
      {9, "休", "南方（休门）宜修造、进取、聚会、拜谒、求财、嫁娶。因门受迫只得中平且余事不吉。"},
      {2, "景", "西南方（景门）宜上书、献策、选士、博戏吉；忌出行、修造、嫁娶凶。余事不吉。"},
      {8, "杜", "东北方（杜门）宜诸伐凶逆、掩捕断奸吉。余事有凶。因门受迫吉事不吉，凶事更凶。"},
      {6, "生", "西北方（生门）宜营造、婚姻、嫁娶、谋事、求事、访贵，百事大吉。此方逢凶化吉，大吉之方。"},
      {7, "景", "西方（景门）宜上书、献策、选士、博戏吉；忌出行、修造、嫁娶凶。余事不吉。因门受迫吉事不吉，凶事更凶。"},
      {3, "", ""},
      {3, "休门", ""},
  };
  for (const auto& [p, gate, text] : cases) EXPECT_EQ(DirectionGateText(p, gate), text) << p << gate;
}

// The gate scores follow the elements: 开 休 生 +1, 伤 死 惊 -1, 杜 景 0,
// +1 feeding, -1 pressing; the envoy extra is the score +1 for 开 休 生
// (+0 in the southwest), else the score when not above 0, else 0.
TEST(RateGate, ScoresFollowTheElementsInEveryDirection) {
  enum { kWater, kWood, kFire, kEarth, kMetal };
  const std::map<std::string, int> gateElement = {{"休", kWater}, {"生", kEarth}, {"伤", kWood}, {"杜", kWood},
                                                  {"景", kFire},  {"死", kEarth}, {"惊", kMetal}, {"开", kMetal}};
  const std::map<int, int> palaceElement = {{1, kWater}, {2, kEarth}, {3, kWood}, {4, kWood},
                                            {6, kMetal}, {7, kMetal}, {8, kEarth}, {9, kFire}};
  // Feeding runs water, wood, fire, earth, metal and back to water; a gate that feeds its palace
  // gains 1.
  auto feeds = [](int a, int b) { return (a == kWater && b == kWood) || (a == kWood && b == kFire) ||
                                         (a == kFire && b == kEarth) || (a == kEarth && b == kMetal) ||
                                         (a == kMetal && b == kWater); };
  // Overcoming skips one step of the feeding cycle; a gate that overcomes its palace loses 1.
  auto overcomes = [](int a, int b) { return (a == kWood && b == kEarth) || (a == kEarth && b == kWater) ||
                                             (a == kWater && b == kFire) || (a == kFire && b == kMetal) ||
                                             (a == kMetal && b == kWood); };
  const std::map<std::string, int> base = {{"开", 1}, {"休", 1}, {"生", 1}, {"伤", -1},
                                           {"杜", 0}, {"景", 0}, {"死", -1}, {"惊", -1}};
  VerdictState v;
  for (const auto& [p, pe] : palaceElement) {
    for (const auto& [gate, ge] : gateElement) {
      // For example, 开 (metal) in the east (wood) gives 1 - 1 = 0, and 杜 (wood) in the south
      // (fire) gives 0 + 1 = 1.
      int score = base.at(gate) + (feeds(ge, pe) ? 1 : 0) - (overcomes(ge, pe) ? 1 : 0);
      const bool good = gate == "开" || gate == "休" || gate == "生";
      // With the envoy, a good gate adds its own score plus 1, or plus 0 in palace 2. So 开 scores
      // 1 + 2 = 3 in palace 8 and 1 + 1 = 2 in palace 2. Other gates add their score only when it
      // is 0 or below, so 杜 in the south stays at 1 while 惊 in the east goes from -2 to -4.
      int extra = good ? score + (p == 2 ? 0 : 1) : (score <= 0 ? score : 0);
      ChartWindowModel w = PlainChart();
      Captions c;
      c.gate = gate.c_str();
      SetPalace(w, p, c);
      EXPECT_EQ(RunStep(RateGate, w, p, v).score, score) << p << gate;
      // The envoy sentence follows the gate text even when it adds nothing to the score.
      c.envoyMark = "使";
      SetPalace(w, p, c);
      const auto withEnvoy = RunStep(RateGate, w, p, v);
      EXPECT_EQ(withEnvoy.score, score + extra) << p << gate << " with the envoy";
      EXPECT_EQ(withEnvoy.text, DirectionGateText(p, gate) + "本方为直使，吉事更吉、凶事更凶，程度加倍。");
    }
  }
}

TEST(RateGate, EdgeCases) {
  VerdictState v;
  ChartWindowModel w = PlainChart();
  SetPalace(w, 2, {.gate = "开", .envoyMark = "使"});
  EXPECT_EQ(RunStep(RateGate, w, 2, v).score, 2);
  SetPalace(w, 8, {.gate = "开", .envoyMark = "使"});
  EXPECT_EQ(RunStep(RateGate, w, 8, v).score, 3);
  SetPalace(w, 9, {.gate = "杜", .envoyMark = "使"});
  const auto south = RunStep(RateGate, w, 9, v);
  EXPECT_EQ(south.score, 1);
  EXPECT_EQ(south.text, "南方（杜门）宜诸伐凶逆、掩捕断奸吉。余事有凶。本方为直使，吉事更吉、凶事更凶，程度加倍。");
  SetPalace(w, 1, {.gate = "惊"});
  EXPECT_EQ(RunStep(RateGate, w, 1, v).score, 0);
  // A caption that names no gate: no text, no envoy sentence, no score.
  SetPalace(w, 3, {.gate = "", .envoyMark = "使"});
  const auto none = RunStep(RateGate, w, 3, v);
  EXPECT_EQ(none.text, "");
  EXPECT_EQ(none.score, 0);
}

TEST(RateStar, VersesAndScores) {
  VerdictState v;
  ChartWindowModel w = PlainChart();
  struct Case {
    int palace;
    const char* star;
    int lines;
    float score;
  };
  // 芮禽 writes three verse lines, two for 芮 and one for 禽, and scores 0 in palace 1 but +2 in
  // palace 7. An empty star writes nothing and scores 0.
  const Case cases[] = {
      {1, "芮禽", 3, 0},  {7, "芮禽", 3, 2}, {9, "辅", 1, 2}, {1, "心", 1, 2}, {3, "柱", 1, -2},
      {2, "蓬", 2, -1}, {6, "英", 1, -2},  {4, "任", 1, 1}, {8, "", 0, 0},
  };
  for (const Case& c : cases) {
    SetPalace(w, c.palace, {.star = c.star});
    const auto r = RunStep(RateStar, w, c.palace, v);
    std::size_t lines = 0;
    // Verse lines are counted as CRLF pairs, and at + 2 steps past the pair just found.
    for (std::size_t at = r.text.find("\r\n"); at != std::string::npos; at = r.text.find("\r\n", at + 2)) ++lines;
    EXPECT_EQ(static_cast<int>(lines), c.lines) << c.palace << c.star;
    EXPECT_EQ(r.score, c.score) << c.palace << c.star;
  }
  for (int p : kOuterPalaces) {
    SetPalace(w, p, {.star = "冲"});
    const auto r = RunStep(RateStar, w, p, v);
    EXPECT_EQ(r.score, 0);
    EXPECT_EQ(r.text, "\r\n    九星：天冲领兵春夏胜，秋冬嫁娶产女惊。  修造埋葬皆不利，移徙入官市贾凶。");
  }
  SetPalace(w, 1, {.star = "芮禽"});
  EXPECT_EQ(RunStep(RateStar, w, 1, v).text,
            "\r\n    九星：天芮受道交结宜，嫁娶移徙秋冬吉。  春夏出行皆不利，求其吉事皆虚为。"
            "\r\n          修造安坟祸难测，更有横事及官非。  盗贼惊惶犹小口，纵得奇门也不吉。"
            "\r\n    九星：天禽远行偏得利，坐贾行商皆得意。  移徙入官嫁娶吉，修造埋葬都丰裕。");
}

TEST(RateDeity, TextsAndScores) {
  const std::tuple<const char*, float, const char*> cases[] = {
      {"直符", 1, "直符，天乙之神，诸神之首，大吉之神。事急，宜从此方而出，所到之处百祸消除。"},
      {"九天", 1, "九天，威捍之神，可以扬兵、呐喊、摇旗，出兵布阵。"},
      {"九地", 1, "九地，坚牢之神，可以屯兵、固守、藏形。"},
      {"太阴", 1, "太阴，阴佑之神，可以履符禁敌，闭城藏兵，人有急难，可从此方避之，免其祸患。"},
      {"六合", 1, "六合，护卫之神，可以埋伏、提防不测人，宜婚娶、交易，有急事宜于此方避之，免其害。"},
      {"螣蛇", -1, "螣蛇，虚诈之神，司惊恐怪异之事，出此方者，多主精神恍惚，恶梦惊悸。若得奇门会合不忌。"},
      {"勾陈", -1, "勾陈，凶猛之神，可以防备贼兵偷营劫寨。主兵戈争斗杀伐病死，若得奇门会合不忌。"},
      {"朱雀", -1, "朱雀，奸盗之神，可以提防奸细、窥觇军情。主盗贼兆亡口财之事，若得奇门会合不忌。"},
  };
  VerdictState v;
  ChartWindowModel w = PlainChart();
  for (const auto& [deity, score, text] : cases) {
    SetPalace(w, 6, {.deity = deity});
    const auto r = RunStep(RateDeity, w, 6, v);
    EXPECT_EQ(r.text, std::string("\r\n    八神：") + text);
    EXPECT_EQ(r.score, score);
  }
  // 腾蛇 is not the caption 螣蛇, so no deity text is written.
  SetPalace(w, 6, {.deity = "腾蛇"});
  EXPECT_EQ(RunStep(RateDeity, w, 6, v).text, "");
}

TEST(JudgeDirection, ExampleEastWithEnvoy) {
  VerdictState v;
  ChartWindowModel w = PlainChart();
  SetPalace(w, 3, {.gate = "休", .envoyMark = "使", .star = "辅", .deity = "九天"});
  // The steps are run by hand on one state. 休 (water) feeds the east's wood for 1 + 1 = 2, the
  // envoy adds 2 + 1 = 3, and 九天 adds 1, so the total of 7 leaves +1 for 辅 in the east.
  DirectionRun r{w, v, "时", 3, ReadPalace(w, 3), {}};
  RateGate(r);
  RateStar(r);
  RateDeity(r);
  EXPECT_EQ(v.Score, 7);
  // The gate line comes first with no leading CRLF, while the star and deity texts each begin with
  // one.
  EXPECT_EQ(v.VerdictText.substr(0, v.VerdictText.find("\r\n")),
            "东方（休门）宜修造、进取、聚会、拜谒、求财、嫁娶，百事大吉。本方为直使，吉事更吉、凶事更凶，程度加倍。");
}

TEST(JudgeDirection, EmptyPalaceStillWritesStemLineAndIndex) {
  ChartWindowModel w;
  testing::ClearChart(w);
  VerdictState v;
  v.ScoreTotal = 5;
  // On a cleared chart every caption is empty, yet the stem sentence and the index line are still
  // written with empty words and a score of 0, and 0 is added to the total of 5.
  JudgeDirection(w, v, "时", 4);
  EXPECT_EQ(v.VerdictText,
            "\r\n    三奇六仪：天上，地上。三奇六仪相配则。九星八门相配则。"
            "\r\n                本方吉凶指数：“0”（正数越大越吉，负数越大越凶）");
  EXPECT_EQ(v.Score, 0);
  EXPECT_EQ(v.ScoreTotal, 5);
}

TEST(JudgeDirection, StartsFromAnEmptyBlockAndAddsItsScoreToTheTotal) {
  ChartWindowModel w = PlainChart();
  // Plain west: 惊 -1, 冲 0, 勾陈 -1, 戊 over 戊 -1, 冲 惊 -2.
  VerdictState v;
  v.VerdictText = "前一方";
  v.Score = 12;
  v.ScoreTotal = 3;
  // JudgeDirection replaces the earlier text and the score of 12 rather than appending to them,
  // then adds -5 to the total: 3 - 5 = -2.
  JudgeDirection(w, v, "时", 7);
  EXPECT_EQ(v.Score, -5);
  EXPECT_EQ(v.ScoreTotal, -2);
  EXPECT_EQ(v.VerdictText.rfind("西方（惊门）", 0), 0u);
  EXPECT_NE(v.VerdictText.find("本方吉凶指数：“-5”"), std::string::npos);
}

TEST(ScoreText, WholeNumbers) {
  EXPECT_EQ(ScoreText(0), "0");
  EXPECT_EQ(ScoreText(-4), "-4");
  EXPECT_EQ(ScoreText(25), "25");
  EXPECT_EQ(ScoreText(-0.0f), "0");
}

TEST(DirectionMembers, ReportOrderAndHeadings) {
  // The report order runs east, southeast, south, southwest, west, northwest, north and then
  // northeast.
  const int palaces[] = {3, 4, 9, 2, 7, 6, 1, 8};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(kDirectionMembers[i].palace, palaces[i]);
  EXPECT_STREQ(kDirectionMembers[0].heading, "正东方：");
  EXPECT_STREQ(kDirectionMembers[7].name, "JudgeDirectionNortheast");
  // Palace 5 is not an outer palace and has no row.
  EXPECT_EQ(DirectionRow(5), -1);
}

}  // namespace
}  // namespace hx

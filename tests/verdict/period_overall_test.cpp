/*
 * Checks the overall period verdict and the per-palace merit grading against charts built by hand.
 * Most tests start from PlainChart filled with kMeritEight, so that no palace reaches a best or
 * worst band. They overwrite one or two palaces with SetPalace, build a VerdictState through Keys,
 * and call JudgeTimeSituation, PalaceMerit or the two graders. JudgeTimeSituation writes an index
 * line and then its body lines. BodyLines drops that index line and the blank line after it, so
 * cases compare only the body, while Score and ScoreTotal are checked apart.
 */
#include <gtest/gtest.h>

#include <map>

#include "direction_fixtures.h"
#include "verdict/period_overall.h"

namespace hx {
namespace {

using testing::Captions;
using testing::PlainChart;
using testing::SetPalace;

// Every palace of merit 8 (九天 4, 辅 3, earth 乙 1): neither best nor worst,
// and still neither when one period test moves it by 2.
const Captions kMeritEight{.gate = "伤", .star = "辅", .deity = "九天", .earthStem = "乙", .heavenStem = "戊"};

// Builds a VerdictState from the two keys and three stems the cases vary. DingHorseBranch defaults
// to 卯. An empty dayStem stands for a report that has no day stem.
VerdictState Keys(const char* chartKey, const char* dateKey, const char* chartStem, const char* dayStem,
                  const char* ding = "卯") {
  VerdictState v;
  v.CurrentChartKey = chartKey;
  v.CurrentDateIndexKey = dateKey;
  v.ChartStem = chartStem;
  v.DayStem = dayStem;
  v.DingHorseBranch = ding;
  return v;
}

// Lines of the overall verdict after its index line, heads kept.
std::vector<std::string> BodyLines(const std::string& text) {
  // Splits on CRLF after the first one, which ends the index line. A text with no CRLF gives an
  // empty vector.
  std::vector<std::string> out;
  std::size_t at = text.find("\r\n");
  if (at == std::string::npos) return out;
  at += 2;
  while (true) {
    const std::size_t next = text.find("\r\n", at);
    // With no later CRLF the rest of the text is taken. The segment after a final CRLF is pushed
    // even when it is empty.
    out.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
    if (next == std::string::npos) break;
    at = next + 2;
  }
  // Drops the blank separator line. With the index line alone, the only pushed segment is empty
  // and is dropped too, so the body is empty.
  if (!out.empty() && out.front().empty()) out.erase(out.begin());
  return out;
}

// Key 0105 with chart stem 己 triggers 天辅. Score is 2, and since ScoreTotal starts at 0, the index
// line shows 时局 2, 格局 0 and 总和 2, and ScoreTotal becomes 2.
TEST(JudgeTimeSituation, HelpedByHeavenWholeText) {
  ChartWindowModel w = PlainChart(kMeritEight);
  VerdictState v = Keys("0105", "000000", "己", "");
  JudgeTimeSituation(w, v, "时");
  EXPECT_EQ(v.VerdictText,
            "      本时吉凶指数：时局“2”；格局“0；总和“2”（正数越大越吉，负数越大越凶）\r\n"
            "\r\n    吉凶时局：天辅之时，此时有罪，皆能自释。");
  EXPECT_EQ(v.Score, 2);
  EXPECT_EQ(v.ScoreTotal, 2);

  // The same 天辅 line under the year unit: the unit string replaces 时 in both places. The day stem
  // 甲 adds no line for this key.
  v = Keys("1750", "500000", "甲", "甲");
  JudgeTimeSituation(w, v, "年");
  EXPECT_EQ(BodyLines(v.VerdictText), std::vector<std::string>{"    吉凶时局：天辅之年，此年有罪，皆能自释。"});
}

// No period test holds for 0101 with stem 乙, so only the index line is written. 格局 echoes the
// incoming ScoreTotal of 5, and 总和 is 5 + 0.
TEST(JudgeTimeSituation, IndexLineAloneWhenNothingHolds) {
  ChartWindowModel w = PlainChart(kMeritEight);
  VerdictState v = Keys("0101", "000000", "乙", "");
  v.ScoreTotal = 5;
  JudgeTimeSituation(w, v, "年");
  EXPECT_EQ(v.VerdictText, "      本年吉凶指数：时局“0”；格局“5；总和“5”（正数越大越吉，负数越大越凶）\r\n");
  EXPECT_EQ(v.ScoreTotal, 5);
}

// Score -2 on an incoming ScoreTotal of -7 gives 总和 -9, so 总和 is the old total plus the period's
// own Score.
TEST(JudgeTimeSituation, NegativeNumbersInTheIndexLine) {
  ChartWindowModel w = PlainChart(kMeritEight);
  VerdictState v = Keys("0125", "000000", "己", "");
  v.ScoreTotal = -7;
  JudgeTimeSituation(w, v, "期");
  EXPECT_EQ(v.VerdictText.substr(0, v.VerdictText.find("\r\n")),
            "      本期吉凶指数：时局“-2”；格局“-7；总和“-9”（正数越大越吉，负数越大越凶）");
}

// One row of the period tests: inputs for Keys, the unit pasted into the text, and the expected
// body lines and Score.
struct PeriodCase {
  const char* name;
  const char* chartKey;
  const char* dateKey;
  const char* chartStem;
  const char* dayStem;
  const char* unit;
  int chiefPalace;  // palace with 直符, 0 for none
  std::vector<std::string> lines;
  float score;
};

// Each row isolates one period test. "no day stem" shows that 五不遇 needs a day stem. "chief
// elsewhere" shows that 击刑 for key 1245 needs 直符 in palace 4, not 9.
TEST(JudgeTimeSituation, PeriodTests) {
  const PeriodCase cases[] = {
      {"buried", "1425", "400000", "己", "甲", "年", 0,
       {"    吉凶时局：干辰入墓，纵有奇门吉方，本时不可举兵，百事皆凶。"}, -2},
      {"five not meeting", "0116", "400300", "庚", "甲", "月", 0,
       {"    吉凶时局：五不遇，纵有奇门吉方不可行事，百事极凶。"}, -2},
      {"no day stem", "0116", "000000", "庚", "", "期", 0, {}, 0},
      {"punishment 45", "1245", "000000", "己", "", "时", 4,
       {"    吉凶时局：六仪击刑，纵有奇门吉方不可用事，此时极凶。"}, -2},
      {"punishment 55", "1255", "000000", "己", "", "时", 4,
       {"    吉凶时局：六仪击刑，纵有奇门吉方不可用事，此时极凶。"}, -2},
      {"chief elsewhere", "1245", "000000", "己", "", "时", 9, {}, 0},
      {"punishment 07", "1207", "000000", "辛", "", "期", 3,
       {"    吉凶时局：六仪击刑，纵有奇门吉方不可用事，此期极凶。"}, -2},
      {"centre leader", "0147", "000000", "辛", "", "时", 0,
       {"    吉凶时局：趋三避五，此时直符直使皆在寄宫，纵有吉门吉方，位不正，吉不真，不可用事。"}, -2},
      {"centre leader yin", "1152", "000000", "丙", "", "期", 0,
       {"    吉凶时局：趋三避五，此期直符直使皆在寄宫，纵有吉门吉方，位不正，吉不真，不可用事。"}, -2},
  };
  for (const PeriodCase& c : cases) {
    ChartWindowModel w = PlainChart(kMeritEight);
    // A chiefPalace of 0 leaves the chart with no 直符 in any palace.
    if (c.chiefPalace) {
      Captions chief = kMeritEight;
      chief.deity = "直符";
      chief.earthStem = "戊";  // no 乙 丙 丁 under the chief: no host's advantage
      SetPalace(w, c.chiefPalace, chief);
    }
    VerdictState v = Keys(c.chartKey, c.dateKey, c.chartStem, c.dayStem);
    JudgeTimeSituation(w, v, c.unit);
    // Both expectations carry the row name, so a failure points at its row.
    EXPECT_EQ(BodyLines(v.VerdictText), c.lines) << c.name;
    EXPECT_EQ(v.Score, c.score) << c.name;
  }
}

// Palace 8 holds 休/太阴/丁 over 乙, and palace 2 holds 开/勾陈/乙 over 己壬. Each palace yields one escape
// block of three lines: the call, the incantation and the directions. With DingHorseBranch 巳, the
// calls name 丁巳. Here the 西南 (palace 2) block precedes the 东北 (palace 8) block.
TEST(JudgeTimeSituation, EscapesPalaceByPalace) {
  ChartWindowModel w = PlainChart(kMeritEight);
  SetPalace(w, 8, {.gate = "休", .star = "辅", .deity = "太阴", .earthStem = "乙", .heavenStem = "丁"});
  SetPalace(w, 2, {.gate = "开", .star = "辅", .deity = "勾陈", .earthStem = "己壬", .heavenStem = "乙"});
  VerdictState v = Keys("0101", "000000", "乙", "", "巳");
  JudgeTimeSituation(w, v, "时");
  const auto lines = BodyLines(v.VerdictText);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "    吉凶格局：地遁，有事呼本旬玉女丁巳而出，其神随护。");
  EXPECT_EQ(lines[1], "        咒曰：“丁巳玉女护我佑我，毋令伤我。视我者瞽，听我者反受其殃。”");
  EXPECT_EQ(lines[2],
            "        咒毕行去，去西南方办事慎勿反头。其方可以藏休兵钱、立寨安营。建府造、置仓库、筑垣墙、安坟开矿、修道求仙、逃亡绝迹、出阵攻城、百事大吉。");
  EXPECT_EQ(lines[3], "    吉凶格局：人遁，有事呼本旬玉女丁巳而出，其神随护。");
  EXPECT_EQ(lines[5],
            "        咒毕行去，去东北方办事慎勿反头。其方可以选贤人、求猛将、隐形保身、通灵入梦、受道成功、说敌和仇、藏伏献策、嫫、谋结婚姻、添进人口、和合交易、利市十倍。天则随其所求，地则随其所视，人则随其所令，保持全胜之玄机也。");
  // The remaining lines are the grading of the two escape palaces.
  for (std::size_t i = 6; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(std::string(16, ' '), 0), 0u) << lines[i];
  // The graders are rerun on a fresh state over the same chart to isolate their share. The two
  // escapes are expected to add 4 beyond it.
  VerdictState g = Keys("0101", "000000", "乙", "");
  GradeBestDirections(w, g);
  GradeWorstDirections(w, g);
  EXPECT_EQ(v.Score, 4 + g.Score);
}

// Palace 9's earth is 戊丁, with 丁 as its last stem, and 天遁 is still found. With the default ding 卯,
// the call names 丁卯.
TEST(JudgeTimeSituation, HeavenEscapeNeedsTheWholeEarthSearch) {
  ChartWindowModel w = PlainChart(kMeritEight);
  SetPalace(w, 9, {.gate = "生", .star = "辅", .deity = "勾陈", .earthStem = "戊丁", .heavenStem = "丙"});
  VerdictState v = Keys("0101", "000000", "乙", "");
  JudgeTimeSituation(w, v, "时");
  EXPECT_EQ(BodyLines(v.VerdictText).at(0), "    吉凶格局：天遁，有事呼本旬玉女丁卯而出，其神随护。");
  EXPECT_NE(v.VerdictText.find("咒毕行去，去南方办事慎勿反头。其方利朝君王"), std::string::npos);
}

// One palace's captions and the keys under which a guest or host advantage should hold or fail
// there.
struct AdvantageCase {
  const char* name;
  int palace;
  Captions c;
  const char* chartKey;
  const char* dateKey;
  std::vector<std::string> lines;
};

// All rows use chart stem 乙 and the 时 unit. The 芮禽 rows show that the merged star is not taken as
// 任 for the star's guest test. In the year rows, 芮禽 in the southeast still gives the host 遁甲. Rows
// named by month differ only in the date key, which decides whether the 遁甲 lines appear.
TEST(JudgeTimeSituation, GuestAndHostAdvantages) {
  const AdvantageCase cases[] = {
      {"stem for the guest", 1, {.gate = "伤", .star = "冲", .deity = "直符", .earthStem = "乙", .heavenStem = "丙"}, "0101",
       "000000", {"    吉凶时局：时干利客，先动者为客，宜先动，坐北向南大吉大利。耀武扬威我必胜。"}},
      {"stem for the host", 6, {.gate = "伤", .envoyMark = "使", .star = "冲", .deity = "九天", .earthStem = "丁", .heavenStem = "戊"},
       "0107", "000000", {"    吉凶时局：时干利主，后动者为主，宜后动，坐西北向东南大吉大利。偃旗息鼓把敌惩。"}},
      {"star for the guest", 4, {.gate = "伤", .envoyMark = "使", .star = "任", .deity = "九天", .earthStem = "戊", .heavenStem = "丁"},
       "0107", "400700", {"    吉凶时局：九星利客，先动者为客，宜先动，坐东南向西北大吉大利。耀武扬威我必胜。"}},
      {"芮禽 is no 任 for the guest", 4,
       {.gate = "伤", .envoyMark = "使", .star = "芮禽", .deity = "九天", .earthStem = "戊", .heavenStem = "丁"}, "0107",
       "400700", {}},
      {"star for the host", 7, {.gate = "伤", .envoyMark = "使", .star = "英", .deity = "九天", .earthStem = "乙丙", .heavenStem = "戊"},
       "0101", "000000", {"    吉凶时局：九星利主，后动者为主，宜后动，坐西向东大吉大利。偃旗息鼓把敌惩。"}},
      {"year: 任 in the east for the host", 3, {.gate = "伤", .star = "任", .deity = "九天", .earthStem = "乙", .heavenStem = "戊"},
       "1101", "000000", {"    吉凶时局：遁甲利主，后动者为主，宜后动，坐东向西大吉大利。偃旗息鼓把敌惩。"}},
      {"year: 芮禽 in the southeast for the host", 4,
       {.gate = "伤", .star = "芮禽", .deity = "九天", .earthStem = "乙", .heavenStem = "戊"}, "1101", "000000",
       {"    吉凶时局：遁甲利主，后动者为主，宜后动，坐东南向西北大吉大利。偃旗息鼓把敌惩。"}},
      {"month 9: 蓬 in the south for the guest", 9, {.gate = "伤", .star = "蓬", .deity = "九天", .earthStem = "乙", .heavenStem = "戊"},
       "1101", "400900", {"    吉凶时局：遁甲利客，先动者为客，宜先动，攻向南大吉大利。耀武扬威我必胜。"}},
      {"month 8: 蓬 in the south gives nothing", 9,
       {.gate = "伤", .star = "蓬", .deity = "九天", .earthStem = "乙", .heavenStem = "戊"}, "1101", "400800", {}},
      {"month 7: 芮禽 in the north for the guest", 1,
       {.gate = "伤", .star = "芮禽", .deity = "九天", .earthStem = "乙", .heavenStem = "戊"}, "1101", "400700",
       {"    吉凶时局：遁甲利客，先动者为客，宜先动，攻向北大吉大利。耀武扬威我必胜。"}},
      {"month 7: 蓬 in the northeast for the host", 8,
       {.gate = "伤", .star = "蓬", .deity = "九天", .earthStem = "乙", .heavenStem = "戊"}, "1101", "400700",
       {"    吉凶时局：遁甲利主，后动者为主，宜后动，坐东北向西南大吉大利。偃旗息鼓把敌惩。"}},
      {"month 9: 英 in the north for the host", 1, {.gate = "伤", .star = "英", .deity = "九天", .earthStem = "乙", .heavenStem = "戊"},
       "1101", "400900", {"    吉凶时局：遁甲利主，后动者为主，宜后动，坐北向南大吉大利。偃旗息鼓把敌惩。"}},
  };
  for (const AdvantageCase& c : cases) {
    ChartWindowModel w = PlainChart(kMeritEight);
    SetPalace(w, c.palace, c.c);
    VerdictState v = Keys(c.chartKey, c.dateKey, "乙", "");
    JudgeTimeSituation(w, v, "时");
    // Only the lines of the case's palace: its seat or attack phrase.
    static const std::map<int, std::pair<std::string, std::string>> kPhrase = {
        {1, {"坐北向南", "攻向北大"}},       {2, {"坐西南向东北", "攻向西南大"}}, {3, {"坐东向西", "攻向东大"}},
        {4, {"坐东南向西北", "攻向东南大"}}, {6, {"坐西北向东南", "攻向西北大"}}, {7, {"坐西向东", "攻向西大"}},
        {8, {"坐东北向西南", "攻向东北大"}}, {9, {"坐南向北", "攻向南大"}}};
    // kPhrase covers only the eight outer palaces; palace 5 has no entry.
    const auto& [seat, attack] = kPhrase.at(c.palace);
    auto lines = BodyLines(v.VerdictText);
    // A line is kept if it carries the palace's seat phrase after 宜先动 or 宜后动, or its attack phrase
    // after 宜先动. The trailing 大 in the attack phrase keeps 攻向东大 from matching 攻向东南大.
    std::erase_if(lines, [&](const std::string& l) {
      return l.find("，宜先动，" + seat) == std::string::npos && l.find("，宜后动，" + seat) == std::string::npos &&
             l.find("，宜先动，" + attack) == std::string::npos;
    });
    EXPECT_EQ(lines, c.lines) << c.name;
  }
}

// --- Merit and grading ------------------------------------------------------

struct MeritCase {
  const char* name;
  int palace;
  Captions c;
  int merit;
};

// Under keys 0100/000000 with stems 甲/甲, each row sets a single palace of an empty chart. 芮禽
// scores 4 at palace 2 and at 8 but 0 at 6. 乙 on heaven in palace 6 gives 4 where 丙 gives 0.
TEST(PalaceMerit, Cases) {
  const MeritCase cases[] = {
      {"east example", 3, {.gate = "开", .envoyMark = "使", .star = "辅", .deity = "九天", .earthStem = "丁", .heavenStem = "丙"}, 23},
      {"west example", 7, {.gate = "惊", .star = "柱", .deity = "勾陈", .earthStem = "癸", .heavenStem = "庚"}, -2},
      {"double earth 丁戊", 2, {.gate = "死", .envoyMark = "使", .star = "冲", .deity = "勾陈", .earthStem = "丁戊", .heavenStem = "戊"}, 4},
      {"云遁 and 虎遁 together", 4, {.gate = "生", .star = "冲", .deity = "勾陈", .earthStem = "辛", .heavenStem = "乙"}, 14},
      {"乙 in palace 6", 6, {.gate = "伤", .star = "冲", .deity = "勾陈", .earthStem = "戊", .heavenStem = "乙"}, 4},
      {"丙 in palace 6", 6, {.gate = "伤", .star = "冲", .deity = "勾陈", .earthStem = "戊", .heavenStem = "丙"}, 0},
      {"芮禽 at home", 2, {.gate = "伤", .star = "芮禽", .deity = "直符", .earthStem = "戊", .heavenStem = "戊"}, 4},
      {"芮禽 opposite home", 8, {.gate = "伤", .star = "芮禽", .deity = "直符", .earthStem = "戊", .heavenStem = "戊"}, 4},
      {"芮禽 scores no star weight", 6, {.gate = "伤", .star = "芮禽", .deity = "勾陈", .earthStem = "戊", .heavenStem = "戊"}, 0},
      {"plain", 1, {}, 0},
  };
  const VerdictState v = Keys("0100", "000000", "甲", "甲");
  for (const MeritCase& c : cases) {
    // A fresh empty chart per row, so no other palace can feed the merit.
    ChartWindowModel w = PlainChart();
    SetPalace(w, c.palace, c.c);
    EXPECT_EQ(PalaceMerit(w, v, c.palace), c.merit) << c.name;
  }
}

// Tests whose points or sides differ from their neighbours, each in a palace
// and key (index 60 and up) where no period test holds; merits summed by hand.
struct KeyedMeritCase {
  const char* name;
  int palace;
  Captions c;
  const char* chartKey;
  const char* chartStem;
  int merit;
};

// Each pair of rows differs in one caption or key. 三奇得使 by earth 戊 gives 11 but by 己戊 gives 9. 真诈
// by heaven 戊乙 gives 14 but by 乙戊 gives 12. 时隔 under 0168/壬 gives -4 but under 0164/戊 gives -2.
TEST(PalaceMerit, PointsAndSidesOfSingleTests) {
  const KeyedMeritCase cases[] = {
      // 12 (+3), 66, 73, 77.
      {"鬼遁 under 休 counts 3", 7, {.gate = "休", .star = "冲", .deity = "九地", .earthStem = "戊", .heavenStem = "丁"},
       "0164", "戊", 17},
      // 22 (+4), 50 (冲 in 7), 52 (chart stem 戊), 65, 72, 79.
      {"青龙回首 counts 4", 7, {.gate = "开", .star = "冲", .deity = "直符", .earthStem = "丙", .heavenStem = "戊"}, "0164",
       "戊", 17},
      // 21, 24 (earth begins with 戊), 63, 65, 76.
      {"三奇得使 by the earth's first stem", 7,
       {.gate = "惊", .star = "英", .deity = "直符", .earthStem = "戊", .heavenStem = "丙"}, "0164", "戊", 11},
      {"三奇得使 not by the earth's last stem", 7,
       {.gate = "惊", .star = "英", .deity = "直符", .earthStem = "己戊", .heavenStem = "丙"}, "0164", "戊", 9},
      // 25 (heaven ends with 乙), 62, 67, 72, 75.
      {"真诈 by the heaven's last stem", 7,
       {.gate = "开", .star = "英", .deity = "太阴", .earthStem = "戊", .heavenStem = "戊乙"}, "0164", "戊", 14},
      {"真诈 not by the heaven's first stem", 7,
       {.gate = "开", .star = "英", .deity = "太阴", .earthStem = "戊", .heavenStem = "乙戊"}, "0164", "戊", 12},
      // 15, 62, 73, 75.
      {"龙遁", 7, {.gate = "休", .star = "英", .deity = "勾陈", .earthStem = "癸", .heavenStem = "乙"}, "0164", "戊", 10},
      // 16, 59, 64, 74, 76.
      {"神遁", 9, {.gate = "生", .star = "英", .deity = "九天", .earthStem = "戊", .heavenStem = "丙"}, "0164", "戊", 18},
      // 20, 58, 66, 75.
      {"鬼遁 under 杜", 3, {.gate = "杜", .star = "英", .deity = "九地", .earthStem = "戊", .heavenStem = "乙"}, "0164", "戊", 12},
      // 40, 41 by the chart stem on the earth.
      {"时隔 by the chart stem", 7, {.gate = "惊", .star = "英", .deity = "勾陈", .earthStem = "壬", .heavenStem = "庚"},
       "0168", "壬", -4},
      {"时隔 needs the chart stem", 7, {.gate = "惊", .star = "英", .deity = "勾陈", .earthStem = "壬", .heavenStem = "庚"},
       "0164", "戊", -2},
      // 51 by the key's last digit, then not.
      {"天网四张 by the chart stem 癸", 6, {.gate = "惊", .star = "英", .deity = "直符", .earthStem = "癸", .heavenStem = "戊"},
       "0169", "癸", 3},
      {"天网四张 needs a 癸", 6, {.gate = "惊", .star = "英", .deity = "直符", .earthStem = "癸", .heavenStem = "戊"}, "0168",
       "壬", 5},
      // 55 for 辛 only with the last digit 7.
      {"六辛至癸", 6, {.gate = "惊", .star = "英", .deity = "直符", .earthStem = "戊", .heavenStem = "辛"}, "0167", "辛", 3},
      {"六辛至癸 needs its digit", 6, {.gate = "惊", .star = "英", .deity = "直符", .earthStem = "戊", .heavenStem = "辛"},
       "0168", "壬", 5},
      // 53.
      {"六己地户", 6, {.gate = "惊", .star = "英", .deity = "直符", .earthStem = "戊", .heavenStem = "己"}, "0165", "己", 7},
      // 41, 47, 54.
      {"六庚天狱", 6, {.gate = "惊", .star = "英", .deity = "直符", .earthStem = "戊", .heavenStem = "庚"}, "0166", "庚", -1},
  };
  for (const KeyedMeritCase& c : cases) {
    ChartWindowModel w = PlainChart();
    SetPalace(w, c.palace, c.c);
    // Date key 000000 and an empty day stem keep the day-stem tests out of every row.
    EXPECT_EQ(PalaceMerit(w, Keys(c.chartKey, "000000", c.chartStem, ""), c.palace), c.merit) << c.name;
  }
}

// Swapping 戊 and 庚 between heaven and earth moves the day stem 戊 from the earth to the heaven.
// Both layouts score -2 with that day stem and 0 without one.
TEST(PalaceMerit, DayStemTests) {
  ChartWindowModel w = PlainChart();
  SetPalace(w, 3, {.gate = "伤", .star = "冲", .deity = "勾陈", .earthStem = "戊", .heavenStem = "庚"});
  EXPECT_EQ(PalaceMerit(w, Keys("0101", "000000", "乙", ""), 3), 0);    // no day stem: no 伏干格
  EXPECT_EQ(PalaceMerit(w, Keys("0101", "400344", "乙", "戊"), 3), -2);  // 伏干格
  SetPalace(w, 3, {.gate = "伤", .star = "冲", .deity = "勾陈", .earthStem = "庚", .heavenStem = "戊"});
  EXPECT_EQ(PalaceMerit(w, Keys("0101", "000000", "乙", ""), 3), 0);
  EXPECT_EQ(PalaceMerit(w, Keys("0101", "400344", "乙", "戊"), 3), -2);  // 飞干格
}

// Each of the three states trips one period test, named in its comment. Every outer palace,
// including palace 3 with its higher merit, moves by the same 2 from the plain state's merit.
TEST(PalaceMerit, PeriodTestsMoveEveryPalaceAlike) {
  ChartWindowModel w = PlainChart(kMeritEight);
  SetPalace(w, 3, {.gate = "开", .envoyMark = "使", .star = "辅", .deity = "九天", .earthStem = "丁", .heavenStem = "丙"});
  const VerdictState plain = Keys("0106", "400341", "庚", "乙");
  const VerdictState fiveNot = Keys("0106", "400340", "庚", "甲");  // 甲 day, 庚 chart
  const VerdictState helped = Keys("0120", "400341", "甲", "乙");    // 天辅
  const VerdictState buried = Keys("0122", "400341", "丙", "乙");    // 干辰入墓
  // kOuterPalaces skips palace 5, so only the eight graded palaces are compared.
  for (int p : kOuterPalaces) {
    const int base = PalaceMerit(w, plain, p);
    EXPECT_EQ(PalaceMerit(w, fiveNot, p), base - 2) << p;
    EXPECT_EQ(PalaceMerit(w, helped, p), base + 2) << p;
    EXPECT_EQ(PalaceMerit(w, buried, p), base - 2) << p;
  }
}

// A palace setting, the band line it should append, and the change it should make to Score.
struct GradeCase {
  int palace;
  Captions c;
  const char* line;  // nullptr: no line
  float change;
};

// The trailing numbers are the set palace's merit, and the rows fix the tested band points. 20 is
// 特吉 一等 (+6); 18 and 19 are 二等 (+5); 16 and 17 are 三等 (+4). 14 and 15 are 大吉 一等 (+3), 13 is 二等
// (+2) and 12 is 三等 (+1). 11 and 4 give nothing. 3 is 大凶 二等 (-2) and 2 is 一等 (-3). 1 is 特凶 二等
// (-4), and 0 and -2 are 特凶 一等 (-5).
TEST(GradeDirections, Bands) {
  const GradeCase cases[] = {
      {3, {.gate = "开", .envoyMark = "使", .star = "辅", .deity = "九天", .heavenStem = "丁"},
       "                特吉之方（一等）：去东方办事大吉大利。", 6},  // 20
      {3, {.gate = "开", .star = "辅", .deity = "九天", .heavenStem = "丁"},
       "                特吉之方（二等）：去东方办事大吉大利。", 5},  // 19
      {7, {.gate = "开", .envoyMark = "使", .star = "辅", .deity = "九天", .heavenStem = "丁"},
       "                特吉之方（二等）：去西方办事大吉大利。", 5},  // 18
      {8, {.gate = "休", .star = "辅", .deity = "九天", .heavenStem = "丙"},
       "                特吉之方（三等）：去东北方办事大吉大利。", 4},  // 17
      {8, {.gate = "休", .star = "任", .deity = "九天", .heavenStem = "丙"},
       "                特吉之方（三等）：去东北方办事大吉大利。", 4},  // 16
      {1, {.gate = "休", .star = "辅", .deity = "九天", .heavenStem = "丙"},
       "                大吉之方（一等）：去北方办事大吉大利。", 3},  // 15
      {7, {.gate = "开", .deity = "九天", .heavenStem = "丁"}, "                大吉之方（一等）：去西方办事大吉大利。", 3},  // 14
      {6, {.gate = "开", .star = "辅", .deity = "九天"}, "                大吉之方（二等）：去西北方办事大吉大利。", 2},  // 13
      {2, {.gate = "开", .star = "任", .deity = "九天"}, "                大吉之方（三等）：去西南方办事大吉大利。", 1},  // 12
      {2, {.gate = "开", .envoyMark = "使", .deity = "九天"}, nullptr, 0},                                       // 11
      {9, {.deity = "九天"}, nullptr, 0},                                                                          // 4
      {9, {.star = "辅"}, "                大凶之方（二等）：去南方办事大凶。", -2},                                 // 3
      {4, {.star = "任"}, "                大凶之方（一等）：去东南方办事大凶。", -3},                               // 2
      {4, {.envoyMark = "使"}, "                特凶之方（二等）：去东南方办事大凶。", -4},                       // 1
      {1, {}, "                特凶之方（一等）：去北方办事大凶。", -5},                                          // 0
      {7, {.star = "柱", .earthStem = "癸", .heavenStem = "庚"}, "                特凶之方（一等）：去西方办事大凶。", -5},  // -2
  };
  for (const GradeCase& c : cases) {
    ChartWindowModel w = PlainChart(kMeritEight);
    SetPalace(w, c.palace, c.c);
    VerdictState v = Keys("0101", "000000", "乙", "甲");
    // Seeded text and score show that the graders append a CRLF plus their line and add to Score
    // instead of replacing either.
    v.VerdictText = "前文";
    v.Score = 1;
    GradeBestDirections(w, v);
    GradeWorstDirections(w, v);
    // The trace prints the merit actually computed, to compare it with the number beside the row.
    SCOPED_TRACE(std::to_string(c.palace) + " merit " + std::to_string(PalaceMerit(w, v, c.palace)));
    EXPECT_EQ(v.VerdictText, c.line ? std::string("前文\r\n") + c.line : std::string("前文"));
    EXPECT_EQ(v.Score, 1 + c.change);
  }
}

// Palaces 9 and 1 both have merit 13, and palace 2 is emptied down to the 特凶 一等 band. Called
// directly, worst first, each grader appends its own lines. Within the best band, palace 1 (北)
// precedes palace 9 (南), and Score is -5 + 2 + 2.
TEST(GradeDirections, PalaceOrderBestBeforeWorst) {
  ChartWindowModel w = PlainChart(kMeritEight);
  const Captions thirteen{.gate = "开", .star = "辅", .deity = "九天"};
  SetPalace(w, 9, thirteen);
  SetPalace(w, 1, thirteen);
  SetPalace(w, 2, {});
  VerdictState v = Keys("0101", "000000", "乙", "甲");
  GradeWorstDirections(w, v);  // run out of order on purpose: each appends
  GradeBestDirections(w, v);
  EXPECT_EQ(v.VerdictText,
            "\r\n                特凶之方（一等）：去西南方办事大凶。"
            "\r\n                大吉之方（二等）：去北方办事大吉大利。"
            "\r\n                大吉之方（二等）：去南方办事大吉大利。");
  EXPECT_EQ(v.Score, -5 + 2 + 2);

  // Through the overall verdict, best lines come first.
  VerdictState o = Keys("0101", "000000", "乙", "甲");
  // Through JudgeTimeSituation the best lines come before the worst. No period test holds here, so
  // the period Score equals the graded -1.
  JudgeTimeSituation(w, o, "时");
  const auto lines = BodyLines(o.VerdictText);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "                大吉之方（二等）：去北方办事大吉大利。");
  EXPECT_EQ(lines[2], "                特凶之方（一等）：去西南方办事大凶。");
  EXPECT_EQ(o.Score, -1);
}

// With every palace at merit 8, neither grader adds a line, a CRLF or any score.
TEST(GradeDirections, NothingGradedLeavesTextAndScore) {
  ChartWindowModel w = PlainChart(kMeritEight);
  VerdictState v = Keys("0101", "000000", "乙", "甲");
  v.VerdictText = "x";
  v.Score = -3;
  GradeBestDirections(w, v);
  GradeWorstDirections(w, v);
  EXPECT_EQ(v.VerdictText, "x");
  EXPECT_EQ(v.Score, -3);
}

}  // namespace
}  // namespace hx

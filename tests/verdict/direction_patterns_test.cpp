/*
 * Checks the two pattern steps of a direction verdict, RateFirstPatterns and RatePatternsII, on a
 * plain chart with one or two palaces reset through SetPalace. Each run goes through RunStep, and
 * PatternLines splits the step's text into pattern lines so that a case can compare them in order.
 * Each expected score change is the sum over every line the step writes for that palace, which is
 * why one case can list several lines and a single total.
 */
#include <gtest/gtest.h>

#include "direction_fixtures.h"
#include "verdict/direction_verdict.h"

namespace hx {
namespace {

using testing::Captions;
using testing::PatternLines;
using testing::PlainChart;
using testing::RunStep;
using testing::SetPalace;
using Lines = std::vector<std::string>;

// These are full texts of lines that recur across cases, and they are compared whole, so one
// changed character in a step's output fails every case that uses it.
const std::string kGhost = "鬼遁，其方可以探机、偷营、劫寨、设伏、攻虚、密伺动静、诡诈文书、超亡、荐孤拔寡、以候鬼应。";
const std::string kWind = "风遁，其方可以默吸风云、沉呤听音、祷祭风伯雨师、敌垒站立锦旗，顺风迎敌、以候风应。";
// The east wind line differs from kWind in two phrases. At palace 3 under 开 a case expects this
// line; under 休 it expects the plain kWind.
const std::string kEastWind =
    "风遁，其方可以默吸风云喷巽锦旗、沉呤听音、祷祭风伯雨师、敌垒站立旌旗，顺风迎敌、以候风应。";
const std::string kCloud =
    "云遁，其方可以默吸风云喷巽甲胃、音遥普遍。或记射雕为名，令士卒仰望，并利求雨泽、助农稼、建立营、造军器，以候云应。";
const std::string kDragon =
    "龙遁，其方可以祭龙神、祈雨泽、水战演敌、计量江面、把守河渡、教习水战、密运机谋、移舟转向、下船开江、造置水柜、祭祷鬼神、填堤塞河、修桥穿井，以应龙候。";
const std::string kSpirit =
    "神遁，其方可以祭神灵、用圣术、画地、立筹、步凤、置造坛场、刻鬼神、摄魔昧，自有威伏。更利攻虚、阴谋、密计、玄妙、开基、修建庙宇、塑书、褙表神像，以应神候。";
const std::string kTiger =
    "虎遁，其方可以招安、设伏、邀击、计度要害、据险守御、建立山寨、措置关隘、防险修凿，以候虎应。";
// Whether this line appears depends on the opposite palace as well as on the palace being judged.
const std::string kThreeWins = "三胜宫五不击，居此方攻击对方，百战百胜。";
const std::string kBirdFalls =
    "飞鸟跌穴，可以从生门击死门，一敌万人，百战百胜。出兵、行营、远游百事俱吉。君子利，小人凶。";
const std::string kMaidenGate = "玉女守门，其方可以从事阴私和合之事，大吉大利。";
const std::string kWondersEnvoy = "三奇得使，其方可以施恩赏功、发号施令，百事俱吉。";
const std::string kTrueTrick = "真诈，宜施恩、隐遁、求仙。";
const std::string kDoubleTrick = "重诈，宜进人口、取财、拜官、受爵。";
const std::string kEarthFeint = "地假，宜潜伏、藏形、隐神。";

// One RateFirstPatterns case holds the captions for one palace, the lines expected in order, and
// the score change summed over those lines.
struct FirstCase {
  int palace;
  Captions c;
  Lines lines;
  float change;
};

// Most lines move the score by 2 either way, and the expected change is their sum. At palace 1, 乙
// over 戊 under 开 with 九地 gives 鬼遁 +3, 重诈 +2 and 玉兔饮泉 +2, which is 7. At palace 8 under 生 with 九天,
// 神遁 earns only +2 outside the west and northwest, so 神遁 +2, 三胜宫 +2 and 凤入丹山 -2 give 2.
TEST(RateFirstPatterns, Cases) {
  const FirstCase cases[] = {
      {3, {.gate = "开", .deity = "九地", .earthStem = "己", .heavenStem = "乙"},
       {kGhost, kDoubleTrick, "三奇喜怒，为白兔进宫，造作、谒见、出行吉。"}, 6},
      {3, {.gate = "开", .deity = "勾陈", .earthStem = "乙", .heavenStem = "戊"}, {kEastWind}, 2},
      {3, {.gate = "休", .deity = "勾陈", .earthStem = "乙", .heavenStem = "戊"}, {kWind}, 2},
      // Gate 生 alone makes 三胜宫五不击 against a plain opposite palace.
      {3, {.gate = "生", .deity = "勾陈", .earthStem = "乙", .heavenStem = "戊"}, {kWind, kThreeWins}, 4},
      {2, {.gate = "开", .deity = "勾陈", .earthStem = "戊", .heavenStem = "乙"},
       {kCloud, "三奇喜怒，为玉兔暗目，又名入墓，上官、远行、市贾、适移、修作用之，立凶灾殃。"}, 0},
      {3, {.gate = "开", .deity = "勾陈", .earthStem = "戊", .heavenStem = "乙"},
       {"三奇喜怒，为白兔进宫，造作、谒见、出行吉。"}, 2},
      {4, {.gate = "开", .deity = "勾陈", .earthStem = "戊", .heavenStem = "丙"},
       {kWind, "三奇喜怒，名火行，风起龙神助威发生之道，百事吉。"}, 4},
      {2, {.gate = "开", .deity = "勾陈", .earthStem = "戊", .heavenStem = "丙"},
       {kWind, "三奇喜怒，为子居母腹，百事吉。"}, 4},
      {3, {.gate = "开", .deity = "勾陈", .earthStem = "戊", .heavenStem = "丙"},
       {"三奇喜怒，为月入雷门，架柱、修门、修营、永逢吉庆。"}, 2},
      // The southeast's 风遁 takes heaven 乙 under 休 and 生, heaven 丙 only under 开.
      {4, {.gate = "休", .deity = "勾陈", .earthStem = "戊", .heavenStem = "乙"},
       {kWind, "三奇喜怒，为玉兔乘风，百事吉。"}, 4},
      {4, {.gate = "生", .deity = "勾陈", .earthStem = "戊", .heavenStem = "丙"},
       {kThreeWins, "三奇喜怒，名火行，风起龙神助威发生之道，百事吉。"}, 4},
      {1, {.gate = "休", .deity = "勾陈", .earthStem = "戊", .heavenStem = "乙"},
       {kDragon, "三奇喜怒，为玉兔饮泉，百事吉。"}, 4},
      {9, {.gate = "休", .deity = "勾陈", .earthStem = "戊", .heavenStem = "乙"},
       {"三奇喜怒，为白兔当阳，宜作显扬、煅药、炼丹、百事宜良。"}, 2},
      {8, {.gate = "休", .deity = "勾陈", .earthStem = "辛", .heavenStem = "乙"},
       {kCloud, kTiger, "三奇喜怒，为玉兔步青，百事吉。"}, 6},
      {2, {.gate = "休", .deity = "勾陈", .earthStem = "辛", .heavenStem = "乙"},
       {kCloud, "三奇喜怒，为玉兔暗目，又名入墓，上官、远行、市贾、适移、修作用之，立凶灾殃。"}, 0},
      {9, {.gate = "景", .deity = "直符", .earthStem = "戊", .heavenStem = "丙"},
       {kThreeWins, kBirdFalls, kWondersEnvoy}, 6},
      {9, {.gate = "景", .deity = "直符", .earthStem = "己", .heavenStem = "丙"},
       {kThreeWins, kBirdFalls, "三奇喜怒，为帝旺乡，百事吉。"}, 6},
      {9, {.gate = "景", .deity = "勾陈", .earthStem = "戊", .heavenStem = "丙"}, {"三奇喜怒，为帝旺乡，百事吉。"}, 2},
      {1, {.gate = "景", .deity = "勾陈", .earthStem = "戊", .heavenStem = "丙"}, {}, 0},  // no 丙 test in the north
      {7, {.gate = "惊", .deity = "勾陈", .earthStem = "戊", .heavenStem = "丁"},
       {"三奇喜怒，火死金旺之乡，能凶能吉。"}, 0},
      {2, {.gate = "杜", .envoyMark = "使", .deity = "九地", .earthStem = "丁戊", .heavenStem = "壬"},
       {kMaidenGate, kEarthFeint}, 4},
      {6, {.gate = "生", .deity = "太阴", .earthStem = "戊", .heavenStem = "庚乙"},
       {kThreeWins, kTrueTrick, "三奇喜怒，为玉兔入林，上官、远行、修筑并吉。"}, 6},
      {2, {.gate = "开", .deity = "太阴", .earthStem = "癸乙", .heavenStem = "戊"}, {kWind}, 2},
      // Members' scores: 鬼遁 under 休 +3 in E and SE, 鬼遁 under 开 +3 in N, 神遁 +3 in W and NW.
      {3, {.gate = "休", .deity = "九地", .earthStem = "戊", .heavenStem = "丁"},
       {kGhost, "三奇喜怒，为火之精，若修营此方，可用竹级七个，燃火前引，人夫行四步灭火，则兴工必有祥应。"}, 5},
      {4, {.gate = "休", .deity = "九地", .earthStem = "戊", .heavenStem = "丁"},
       {kGhost, "三奇喜怒，名玉女，留神大风成象。"}, 5},
      {9, {.gate = "休", .deity = "九地", .earthStem = "戊", .heavenStem = "丁"},
       {kGhost, "三奇喜怒，乘旺而太炎，能锁铄万物，燥暴不常。"}, 0},
      {1, {.gate = "开", .deity = "九地", .earthStem = "戊", .heavenStem = "乙"},
       {kGhost, kDoubleTrick, "三奇喜怒，为玉兔饮泉，百事吉。"}, 7},
      {7, {.gate = "生", .deity = "九天", .earthStem = "戊", .heavenStem = "丙"},
       {kSpirit, kThreeWins, "三奇喜怒，名凤凰拆翅，事多不利。"}, 3},
      {6, {.gate = "生", .deity = "九天", .earthStem = "戊", .heavenStem = "丙"},
       {kSpirit, kThreeWins, "三奇喜怒，为光明不全，又名入墓，凶不可用。"}, 3},
      {8, {.gate = "生", .deity = "九天", .earthStem = "戊", .heavenStem = "丙"},
       {kSpirit, kThreeWins, "三奇喜怒，为凤入丹山，百事凶。"}, 2},
      {8, {.gate = "杜", .deity = "九地", .earthStem = "戊", .heavenStem = "乙"},
       {kGhost, "三奇喜怒，为玉兔步青，百事吉。"}, 4},
      {3, {.gate = "", .envoyMark = "", .star = "", .deity = "", .earthStem = "", .heavenStem = ""}, {}, 0},
  };
  for (const FirstCase& c : cases) {
    // Each case gets a fresh chart, so captions set for one case cannot feed the opposite-palace
    // check of a later case.
    ChartWindowModel w = PlainChart();
    SetPalace(w, c.palace, c.c);
    VerdictState v;
    const auto r = RunStep(RateFirstPatterns, w, c.palace, v);
    SCOPED_TRACE(std::to_string(c.palace) + " " + c.c.gate + " " + c.c.deity + " " + c.c.heavenStem + "/" + c.c.earthStem);
    // The lines are compared as a whole list, so an extra, missing or reordered line fails the
    // case.
    EXPECT_EQ(PatternLines(r.text), c.lines);
    EXPECT_EQ(r.score, c.change);
  }
}

// Palace 7 is opposite palace 3. With 惊 and 勾陈 there, the east gets 三胜宫 worth +2 and nothing else.
TEST(RateFirstPatterns, ThreeWinsLooksAtTheOppositePalace) {
  ChartWindowModel w = PlainChart();
  SetPalace(w, 3, {.gate = "伤", .deity = "九天"});
  SetPalace(w, 7, {.gate = "惊", .deity = "勾陈"});
  VerdictState v;
  auto r = RunStep(RateFirstPatterns, w, 3, v);
  EXPECT_EQ(PatternLines(r.text), Lines{kThreeWins});
  EXPECT_EQ(r.score, 2);
  // Each of these captions at palace 7 removes the east's 三胜宫 line: the envoy mark on 惊, the
  // deities 直符, 九天 or 九地, or the gate 生.
  const Captions spoilers[] = {{.gate = "惊", .envoyMark = "使"}, {.deity = "直符"}, {.deity = "九天"},
                               {.deity = "九地"}, {.gate = "生"}};
  for (const Captions& o : spoilers) {
    SetPalace(w, 7, o);
    // The chart and state are reused and only palace 7 changes, so an empty text can come from the
    // opposite palace alone.
    r = RunStep(RateFirstPatterns, w, 3, v);
    EXPECT_EQ(r.text, "") << o.gate << o.envoyMark << o.deity;
  }
}

TEST(RateFirstPatterns, NoEscapeLineUnderAnUnluckyGate) {
  // Palace 4 with 九地 and 乙 over 乙 is run under each of these four gates. No line of the form 遁，
  // may come out, whatever else is written.
  for (const char* gate : {"伤", "景", "死", "惊"}) {
    ChartWindowModel w = PlainChart();
    SetPalace(w, 4, {.gate = gate, .deity = "九地", .earthStem = "乙", .heavenStem = "乙"});
    VerdictState v;
    for (const std::string& line : PatternLines(RunStep(RateFirstPatterns, w, 4, v).text))
      EXPECT_EQ(line.find("遁，"), std::string::npos) << gate << line;
  }
}

// --- Patterns II -------------------------------------------------------------

struct SecondCase {
  int palace;
  Captions c;
  // This value is set as the verdict's ChartStem. Over the same captions, 壬 adds 时隔 and 庚 adds
  // 六庚天狱 in the cases below.
  const char* chartStem;
  // This value is set as DayStem. 己 adds 伏干格 and 乙 adds 飞干格 over captions that otherwise give
  // fewer lines.
  const char* dayStem;
  std::vector<std::string> starts;  // each line begins with this
  float change;
};

// Most lines here move the score by -2. 伏呤格 and 反呤格 move it by -1, 同宫格 by 0, and 六戊天门 and 六己地户 by
// +2. So 直符 with 庚 over 戊 in palace 3 gives 飞宫格 -2 plus 伏呤格 -1, which is -3, and adding the star 任
// there leaves only 飞宫格 at -2.
TEST(RatePatternsII, Cases) {
  const SecondCase cases[] = {
      {3, {.earthStem = "己壬", .heavenStem = "庚"}, "甲", "甲", {"小隔，", "刑隔，"}, -4},
      {3, {.earthStem = "己壬", .heavenStem = "庚"}, "壬", "甲", {"小隔，", "时隔，", "刑隔，"}, -6},
      {3, {.earthStem = "己壬", .heavenStem = "庚"}, "甲", "己", {"小隔，", "刑隔，", "伏干格，"}, -6},
      {4, {.deity = "直符", .earthStem = "戊", .heavenStem = "庚"}, "甲", "甲", {"时隔，", "伏宫格，"}, -4},
      {4, {.deity = "直符", .earthStem = "戊", .heavenStem = "庚"}, "庚", "甲", {"时隔，", "伏宫格，", "六庚天狱，"}, -6},
      {4, {.earthStem = "癸", .heavenStem = "戊"}, "癸", "甲", {"天网四张，"}, -2},
      {1, {.heavenStem = "丙"}, "甲", "甲", {"三奇受制，"}, -2},
      {6, {.heavenStem = "丙"}, "甲", "甲", {"三奇入墓，"}, -2},
      {6, {.heavenStem = "乙"}, "甲", "甲", {"三奇受制，"}, -2},
      {2, {.heavenStem = "乙"}, "甲", "甲", {"三奇入墓，"}, -2},
      {8, {.heavenStem = "丁"}, "甲", "甲", {"三奇入墓，"}, -2},
      {7, {.heavenStem = "乙"}, "甲", "甲", {}, 0},
      {9, {.heavenStem = "丙"}, "甲", "甲", {}, 0},
      {3, {.envoyMark = "使", .earthStem = "庚"}, "甲", "甲", {"同宫格，"}, 0},
      {2, {.star = "芮禽", .deity = "直符"}, "甲", "甲", {"伏呤格，"}, -1},
      {8, {.star = "芮禽", .deity = "直符"}, "甲", "甲", {"反呤格，"}, -1},
      {2, {.star = "任", .deity = "直符"}, "甲", "甲", {"反呤格，"}, -1},
      {1, {.star = "蓬", .deity = "直符"}, "甲", "甲", {"伏呤格，"}, -1},
      {1, {.star = "英", .deity = "直符"}, "甲", "甲", {"反呤格，"}, -1},
      {6, {.star = "芮禽", .deity = "直符"}, "甲", "甲", {}, 0},
      {9, {.deity = "直符", .earthStem = "乙", .heavenStem = "戊"}, "戊", "甲", {"六戊天门，"}, 2},
      {9, {.deity = "直符", .earthStem = "乙", .heavenStem = "己"}, "己", "甲", {"六己地户，"}, 2},
      {9, {.deity = "直符", .earthStem = "乙", .heavenStem = "壬"}, "壬", "甲", {"六辛至癸，"}, -2},
      {3, {.earthStem = "乙", .heavenStem = "辛"}, "甲", "甲", {"白虎猖狂，"}, -2},
      {3, {.earthStem = "庚", .heavenStem = "乙"}, "甲", "乙", {"青龙逃走，", "飞干格，"}, -4},
      {3, {.earthStem = "庚", .heavenStem = "乙"}, "甲", "丁", {"青龙逃走，"}, -2},
      {3, {.earthStem = "癸", .heavenStem = "丁"}, "甲", "甲", {"朱雀入江，"}, -2},
      {3, {.earthStem = "丁", .heavenStem = "癸"}, "甲", "甲", {"螣蛇跃跻，"}, -2},
      {3, {.earthStem = "丙", .heavenStem = "庚"}, "甲", "甲", {"白入荧，"}, -2},
      {3, {.earthStem = "庚", .heavenStem = "丙"}, "甲", "甲", {"荧入白，"}, -2},
      {3, {.star = "任", .deity = "直符", .earthStem = "庚", .heavenStem = "戊"}, "甲", "甲", {"飞宫格，"}, -2},
      {3, {.deity = "直符", .earthStem = "庚", .heavenStem = "戊"}, "甲", "甲", {"飞宫格，", "伏呤格，"}, -3},
      {3, {.earthStem = "癸", .heavenStem = "庚"}, "甲", "甲", {"大隔，"}, -2},
      // An empty day stem names no stem.
      {3, {.earthStem = "戊", .heavenStem = "庚"}, "甲", "", {}, 0},
  };
  for (const SecondCase& c : cases) {
    ChartWindowModel w = PlainChart();
    SetPalace(w, c.palace, c.c);
    VerdictState v;
    v.ChartStem = c.chartStem;
    v.DayStem = c.dayStem;
    v.DingHorseBranch = "卯";
    const auto r = RunStep(RatePatternsII, w, c.palace, v);
    const auto lines = PatternLines(r.text);
    SCOPED_TRACE(std::to_string(c.palace) + " " + c.c.heavenStem + "/" + c.c.earthStem + " " + c.c.deity + " " +
                 c.c.star + " " + c.chartStem + c.dayStem);
    // ASSERT rather than EXPECT is used because, with a wrong count, the indexed loop below would
    // pair the wrong lines or run past c.starts.
    ASSERT_EQ(lines.size(), c.starts.size());
    // rfind from position 0 checks only that the line begins with the prefix; the rest of each
    // line is not checked here.
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(c.starts[i], 0), 0u) << lines[i];
    EXPECT_EQ(r.score, c.change);
  }
}

// The fifth RunStep argument is the period unit, which appears as 此期, 此时 or 此年 inside the text
// while the rest stays the same.
TEST(RatePatternsII, PeriodUnitInFormBTexts) {
  ChartWindowModel w = PlainChart();
  SetPalace(w, 3, {.earthStem = "辛", .heavenStem = "乙"});
  VerdictState v;
  EXPECT_EQ(RunStep(RatePatternsII, w, 3, v, "期").text,
            "\r\n    吉凶格局：青龙逃走，此期不宜举兵，失财、遗亡、破败，主客俱伤百事凶。");
  EXPECT_EQ(RunStep(RatePatternsII, w, 3, v, "时").text,
            "\r\n    吉凶格局：青龙逃走，此时不宜举兵，失财、遗亡、破败，主客俱伤百事凶。");
  // The same palace is reset to 癸 over 丁, the 螣蛇跃跻 pattern, to show the unit in a second text
  // form.
  SetPalace(w, 3, {.earthStem = "丁", .heavenStem = "癸"});
  EXPECT_EQ(RunStep(RatePatternsII, w, 3, v, "年").text,
            "\r\n    吉凶格局：螣蛇跃跻，跃跻迷路程，忧惶难进步，端坐却不宁，此年百事不利。");
}

// Escape lines name the jade maiden as 丁 plus the verdict's DingHorseBranch, both in the call and
// in the chant.
TEST(RatePatternsII, EscapeLinesWithTheDingBranch) {
  ChartWindowModel w = PlainChart();
  VerdictState v;
  v.DingHorseBranch = "卯";
  // 天遁 comes from gate 生 with 丙 over 戊丁. The whole text is this one escape line, and it adds +2.
  SetPalace(w, 3, {.gate = "生", .earthStem = "戊丁", .heavenStem = "丙"});
  auto r = RunStep(RatePatternsII, w, 3, v);
  EXPECT_EQ(r.text,
            "\r\n    吉凶格局：天遁，有事呼本旬玉女丁卯而出，其神随护。"
            "\r\n        咒曰：“丁卯玉女护我佑我，毋令伤我。视我者瞽，听我者反受其殃。”"
            "\r\n        咒毕行去，慎勿反头。其方利朝君王、礼神求福、极利征战、使敌自伏。可以上书献策、求官进职、修身隐迹、剪恶除凶、市买出行、百事俱吉。婚姻入宅，往来此，大吉。");
  EXPECT_EQ(r.score, 2);

  // Changing only the branch changes both mentions to 丁酉, and the next two runs keep it.
  v.DingHorseBranch = "酉";
  SetPalace(w, 3, {.gate = "休", .deity = "太阴", .heavenStem = "丁"});
  r = RunStep(RatePatternsII, w, 3, v);
  EXPECT_EQ(r.text,
            "\r\n    吉凶格局：人遁，有事呼本旬玉女丁酉而出，其神随护。"
            "\r\n        咒曰：“丁酉玉女护我佑我，毋令伤我。视我者瞽，听我者反受其殃。”"
            "\r\n        咒毕行去，慎勿反头。其方可以选贤人、求猛将、隐形保身、通灵入梦、受道成功、说敌和仇、藏伏献策、嫫、谋结婚姻、添进人口、和合交易、利市十倍。天则随其所求，地则随其所视，人则随其所令，保持全胜之玄机也。");

  // 地遁 comes under 开 with 乙 over 己壬 in palace 2. Only the last pattern line is checked for its
  // start, and the closing sentence is looked for anywhere in the text.
  SetPalace(w, 2, {.gate = "开", .earthStem = "己壬", .heavenStem = "乙"});
  r = RunStep(RatePatternsII, w, 2, v);
  EXPECT_EQ(PatternLines(r.text).back().rfind("地遁，有事呼本旬玉女丁酉", 0), 0u);
  EXPECT_NE(r.text.find("咒毕行去，慎勿反头。其方可以藏休兵钱、立寨安营。建府造、置仓库、筑垣墙、安坟开矿、修道求仙、逃亡绝迹、出阵攻城、百事大吉。"),
            std::string::npos);
}

}  // namespace
}  // namespace hx

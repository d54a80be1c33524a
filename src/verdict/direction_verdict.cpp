#include "verdict/direction_verdict.h"

#include <array>
#include <bit>

#include "common/text.h"
#include "verdict/gate_endings.h"
#include "verdict/table_rows.h"
#include "verdict/verdict_caption.h"

namespace hx {

constexpr DirectionMember kDirectionMembers[8] = {
    {3, "JudgeDirectionEast", "东方", "正东方："},
    {4, "JudgeDirectionSoutheast", "东南方", "东南方："},
    {9, "JudgeDirectionSouth", "南方", "正南方："},
    {2, "JudgeDirectionSouthwest", "西南方", "西南方："},
    {7, "JudgeDirectionWest", "西方", "正西方："},
    {6, "JudgeDirectionNorthwest", "西北方", "西北方："},
    {1, "JudgeDirectionNorth", "北方", "正北方："},
    {8, "JudgeDirectionNortheast", "东北方", "东北方："},
};

int DirectionRow(int palace) {
  static constexpr auto kRowOfPalace = RowsByKey<10>(kDirectionMembers, [](const auto& m) { return m.palace; });
  return palace >= 0 && palace <= 9 ? kRowOfPalace[palace] : -1;
}

namespace {

// The rows of the gate tables below.
constexpr std::array<GateId, 8> kGates = {"开", "休", "生", "伤", "杜", "景", "死", "惊"};

// Row of a gate given by its index in kGateCycle; -1 for none.
int GateRow(int gate) {
  static constexpr auto kRowOfGate = RowsByKey<8>(kGates, [](GateId g) { return g.index; });
  return gate >= 0 && gate < 8 ? kRowOfGate[gate] : -1;
}

// Gate texts: direction word, "（", gate, "门）", core, ending. The ending
// follows how the gate's element stands to the palace's: 'P' pressing,
// 'F' feeding, 'O' neither.
struct GateWording {
  std::string_view core;
  std::string_view pressing;
  std::string_view feeding;
  std::string_view otherwise;
};
namespace ge = gate_ending;
constexpr GateWording kGateWording[8] = {
    {"宜远行、求财、访贵", ge::kPressedFair, ge::kGreat, ge::kFine},
    {"宜修造、进取、聚会、拜谒、求财、嫁娶", ge::kPressedFair, ge::kGreat, ge::kFine},
    {"宜营造、婚姻、嫁娶、谋事、求事、访贵", ge::kPressedFair, ge::kGreatTurning, ge::kFineTurning},
    {"宜捕鱼、打猎、捉贼、索债、博戏吉；忌修造、埋葬、上官、出行凶。余事有凶，易得病、遭灾、受伤、招惹是非。",
     ge::kPressedWorse, "", ""},
    {"宜诸伐凶逆、掩捕断奸吉。余事有凶。", ge::kPressedWorse, "", ""},
    {"宜上书、献策、选士、博戏吉；忌出行、修造、嫁娶凶。余事不吉。", ge::kPressedWorse, "", ""},
    {"宜行刑、送葬、打猎吉；忌远行、修造、嫁娶大凶。余事有凶，伤人损财。", ge::kPressedWorse, "", ""},
    {"宜博戏、捕捉、斗讼吉；忌出行、谋事凶。余事有凶，遇惊烦恼。", ge::kPressedWorse, "", ""},
};

// Per direction (report order), per gate 开 休 生 伤 杜 景 死 惊. The
// southeast 休 takes the plain ending although 休 feeds that palace.
constexpr std::array<const char*, 8> kGateRelation = {
    "PFOOOOOP",  // east
    "POOOOOOP",  // southeast
    "OPOFFOOO",  // south
    "OOOPPFOO",  // southwest
    "OOFOOPFO",  // west
    "OOFOOPFO",  // northwest
    "FOPOOOPF",  // north
    "OOOPPFOO",  // northeast
};
// The east 惊 text says 大凶 where the others say 凶.
constexpr std::string_view kEastFrightCore = "宜博戏、捕捉、斗讼吉；忌出行、谋事大凶。余事有凶，遇惊烦恼。";

// Gate score and duty-envoy extra, per direction and gate.
struct GateScore {
  int score, envoyExtra;
};
constexpr GateScore kGateScores[8][8] = {
    {{0, 1}, {2, 3}, {1, 2}, {-1, -1}, {0, 0}, {0, 0}, {-1, -1}, {-2, -2}},   // east
    {{0, 1}, {2, 3}, {1, 2}, {-1, -1}, {0, 0}, {0, 0}, {-1, -1}, {-2, -2}},   // southeast
    {{1, 2}, {0, 1}, {1, 2}, {0, 0}, {1, 0}, {0, 0}, {-1, -1}, {-1, -1}},     // south
    {{1, 1}, {1, 1}, {1, 1}, {-2, -2}, {-1, -1}, {1, 0}, {-1, -1}, {-1, -1}}, // southwest
    {{1, 2}, {1, 2}, {2, 3}, {-1, -1}, {0, 0}, {-1, -1}, {0, 0}, {-1, -1}},   // west
    {{1, 2}, {1, 2}, {2, 3}, {-1, -1}, {0, 0}, {-1, -1}, {0, 0}, {-1, -1}},   // northwest
    {{2, 3}, {1, 2}, {0, 1}, {-1, -1}, {0, 0}, {0, 0}, {-2, -2}, {0, 0}},     // north
    {{1, 2}, {1, 2}, {1, 2}, {-2, -2}, {-1, -1}, {1, 0}, {-1, -1}, {-1, -1}}, // northeast
};

constexpr std::string_view kEnvoySentence = "本方为直使，吉事更吉、凶事更凶，程度加倍。";

// Star verses: tested in this order by the first or last character.
struct StarVerse {
  StarChar star;
  std::string_view half1;
  std::string_view half2;
  std::string_view half3;  // second line, or empty
  std::string_view half4;
};
constexpr StarVerse kStarVerses[9] = {
    {"蓬", "讼庭争竞遇天蓬，胜捷名威万里同。", "春夏用之皆为吉，秋冬用之半为凶。",
     "嫁娶远行皆不利，修造埋葬亦间空。", "须得生门同丙乙，用之万事皆昌隆。"},
    {"任", "天任吉星事皆通，祭祀求官嫁娶同。", "断灭群凶移徙事，商贾造葬喜重重。", {}, {}},
    {"冲", "天冲领兵春夏胜，秋冬嫁娶产女惊。", "修造埋葬皆不利，移徙入官市贾凶。", {}, {}},
    {"辅", "天辅之星远行良，修造埋葬福绵长。", "上官移徙皆吉利，喜溢人财百事昌。", {}, {}},
    {"英", "天英之星嫁娶凶，远行移徙不宜逢。", "上官商贾凶败死，造作求财一场空。", {}, {}},
    {"芮", "天芮受道交结宜，嫁娶移徙秋冬吉。", "春夏出行皆不利，求其吉事皆虚为。",
     "修造安坟祸难测，更有横事及官非。", "盗贼惊惶犹小口，纵得奇门也不吉。"},
    {"禽", "天禽远行偏得利，坐贾行商皆得意。", "移徙入官嫁娶吉，修造埋葬都丰裕。", {}, {}},
    {"柱", "天柱屯兵藏形利，嫁娶修造祭祀宜。", "远行移徙皆不利，入官商贾见凶危。", {}, {}},
    {"心", "天心求仙合药当，商途客旅财禄昌。", "嫁娶迁葬皆吉利，万事秋冬尽高强。", {}, {}},
};
// Star scores per direction (report order), stars in verse order.
constexpr int kStarScores[8][9] = {
    {-1, 1, 0, 1, -1, 0, 1, -2, 1},  // east
    {-1, 1, 0, 1, -1, 0, 1, -2, 1},  // southeast
    {-2, 1, 0, 2, -1, 0, 1, -1, 1},  // south
    {-1, 1, 0, 1, -1, 0, 1, -1, 1},  // southwest
    {-1, 2, 0, 1, -2, 0, 2, -1, 1},  // west
    {-1, 2, 0, 1, -2, 0, 2, -1, 1},  // northwest
    {-1, 1, 0, 1, -1, -1, 1, -1, 2}, // north
    {-1, 1, 0, 1, -1, 0, 1, -1, 1},  // northeast
};

constexpr bool VersesInCharacterOrder() {
  for (int i = 0; i < 9; ++i)
    if (kStarVerses[i].star.index != i) return false;
  return true;
}
static_assert(VersesInCharacterOrder());

struct DeityRow {
  DeityId deity;
  int score;
  std::string_view text;
};
constexpr DeityRow kDeities[8] = {
    {"直符", 1, "直符，天乙之神，诸神之首，大吉之神。事急，宜从此方而出，所到之处百祸消除。"},
    {"九天", 1, "九天，威捍之神，可以扬兵、呐喊、摇旗，出兵布阵。"},
    {"九地", 1, "九地，坚牢之神，可以屯兵、固守、藏形。"},
    {"太阴", 1, "太阴，阴佑之神，可以履符禁敌，闭城藏兵，人有急难，可从此方避之，免其祸患。"},
    {"六合", 1, "六合，护卫之神，可以埋伏、提防不测人，宜婚娶、交易，有急事宜于此方避之，免其害。"},
    {"螣蛇", -1, "螣蛇，虚诈之神，司惊恐怪异之事，出此方者，多主精神恍惚，恶梦惊悸。若得奇门会合不忌。"},
    {"勾陈", -1, "勾陈，凶猛之神，可以防备贼兵偷营劫寨。主兵戈争斗杀伐病死，若得奇门会合不忌。"},
    {"朱雀", -1, "朱雀，奸盗之神，可以提防奸细、窥觇军情。主盗贼兆亡口财之事，若得奇门会合不忌。"},
};

}  // namespace

namespace {

std::string ComposeGateText(int row, int g) {
  const GateWording& w = kGateWording[g];
  std::string text(kDirectionMembers[row].word);
  text += "（";
  text += kGateCycle[kGates[g].index];
  text += "门）";
  text += (kDirectionMembers[row].palace == 3 && g == 7) ? kEastFrightCore : w.core;
  switch (kGateRelation[row][g]) {
    case 'P': text += w.pressing; break;
    case 'F': text += w.feeding; break;
    default: text += w.otherwise; break;
  }
  return text;
}

// Every direction's text for every gate, composed once from the tables.
const std::string& GateText(int row, int g) {
  static const auto kTexts = [] {
    std::array<std::array<std::string, 8>, 8> texts;
    for (int row = 0; row < 8; ++row)
      for (int g = 0; g < 8; ++g) texts[row][g] = ComposeGateText(row, g);
    return texts;
  }();
  return kTexts[row][g];
}

}  // namespace

void AppendDirectionGateText(std::string& text, int palace, int gate) {
  const int row = DirectionRow(palace);
  const int g = GateRow(gate);
  if (row < 0 || g < 0) return;
  text += GateText(row, g);
}

void RateGate(DirectionRun& r) {
  const int row = DirectionRow(r.palace);
  const int g = GateRow(r.cap.gate);
  if (row < 0 || g < 0) return;
  r.v.Score += static_cast<float>(kGateScores[row][g].score);
  std::string& t = r.Text();
  if (!r.out) t.clear();
  AppendDirectionGateText(t, r.palace, r.cap.gate);
  if (r.cap.envoy) {
    t += kEnvoySentence;
    r.v.Score += static_cast<float>(kGateScores[row][g].envoyExtra);
  }
}

namespace {

// The lines of each verse, composed once from the table.
const std::string& VerseLines(int i) {
  static const auto kLines = [] {
    std::array<std::string, 9> lines;
    for (int k = 0; k < 9; ++k) {
      const StarVerse& s = kStarVerses[k];
      std::string& t = lines[k];
      t += "\r\n    九星：";
      t += s.half1;
      t += "  ";
      t += s.half2;
      if (!s.half3.empty()) {
        t += "\r\n";
        t.append(10, ' ');
        t += s.half3;
        t += "  ";
        t += s.half4;
      }
    }
    return lines;
  }();
  return kLines[i];
}

}  // namespace

void RateStar(DirectionRun& r) {
  const int row = DirectionRow(r.palace);
  if (row < 0) return;
  // The verses stand in the order of the star characters: the characters
  // the caption begins or ends with pick them, in that order.
  for (unsigned has = r.cap.starBegins | r.cap.starEnds; has != 0; has &= has - 1) {
    const int i = std::countr_zero(has);
    r.v.Score += static_cast<float>(kStarScores[row][i]);
    r.Text() += VerseLines(i);
  }
}

void RateDeity(DirectionRun& r) {
  static constexpr auto kRowOfDeity = RowsByKey<8>(kDeities, [](const DeityRow& d) { return d.deity.index; });
  if (r.cap.deity < 0) return;
  const DeityRow& d = kDeities[kRowOfDeity[r.cap.deity]];
  r.v.Score += static_cast<float>(d.score);
  std::string& t = r.Text();
  t += "\r\n    八神：";
  t += d.text;
}

void WriteDirectionIndex(DirectionRun& r) {
  static const std::string kHead = "\r\n" + std::string(16, ' ') + "本方吉凶指数：“";
  std::string& t = r.Text();
  t += kHead;
  AppendScoreText(t, r.v.Score);
  t += "”（正数越大越吉，负数越大越凶）";
  r.v.ScoreTotal += r.v.Score;
}

namespace {

void RunDirection(DirectionRun& r) {
  r.v.Score = 0;
  RateGate(r);
  RateStar(r);
  RateDeity(r);
  RateStemPairing(r);
  RateStarGatePairing(r);
  RateFirstPatterns(r);
  RatePatternsII(r);
  WriteDirectionIndex(r);
}

}  // namespace

void JudgeDirection(const ChartWindowModel& chart, VerdictState& v, std::string_view periodUnit, int palace) {
  const ChartRead captions = ReadChart(chart);
  static const PalaceRead kNone;
  DirectionRun r{chart, v, periodUnit, palace, palace >= 1 && palace <= 9 ? captions[palace] : kNone, {}, &captions};
  v.VerdictText.clear();
  RunDirection(r);
}

void JudgeDirection(const ChartWindowModel& chart, const ChartRead& captions, VerdictState& v,
                    std::string_view periodUnit, int palace, std::string& out) {
  static const PalaceRead kNone;
  DirectionRun r{chart, v, periodUnit, palace, palace >= 1 && palace <= 9 ? captions[palace] : kNone, {}, &captions, &out};
  RunDirection(r);
}

}  // namespace hx

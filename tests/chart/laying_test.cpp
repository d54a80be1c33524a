// Charts laid by the rule against the layers and intermediate values worked
// out by hand. Whole charts worked by hand are in fixtures/worked_charts.h.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "chart/laying.h"
#include "common/ganzhi.h"
#include "fixtures/table_support.h"
#include "fixtures/write_logs.h"

namespace hx {
namespace {

// Splits on whitespace by stream extraction, so an empty string gives an empty vector, and a token
// such as "2戊辛" stays whole because UTF-8 bytes of CJK characters are never whitespace.
std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Records a non-fatal failure naming the code when LayChartLayout yields nothing. It still returns
// a default layout so the caller's later checks run and fail on its default values instead of
// crashing.
ChartLayout Lay(const std::string& code) {
  auto l = LayChartLayout(code);
  EXPECT_TRUE(l.has_value()) << code;
  return l ? *l : ChartLayout{};
}

// ---------------------------------------------------------------------------
// Single layers: "palace+caption" tokens, in whatever palace order the worked
// example lists them; palaces not listed are not checked.
struct LayerCase {
  // Four-character chart code: two digits for dun and ju, then two for the pillar's place in the
  // sixty.
  const char* code;
  CaptionField field;
  // Space-separated tokens; each token's first byte is the palace digit and the rest is the
  // expected caption text.
  const char* cells;
};

using F = CaptionField;
// A token with two characters, such as "2戊辛", expects that palace's caption to hold both in that
// order. Only palace 2 carries such pairs in the earth layers; in heaven layers the pair travels
// with 芮禽.
const std::vector<LayerCase> kLayers = {
    // earth plates, yang and yin
    {"0215", F::kEarthStem, "1乙 2戊辛 3己 4庚 6壬 7癸 8丁 9丙"},
    {"0215", F::kEarthBranch, "1亥 2寅巳 3卯 4辰 6午 7未 8丑 9子"},
    {"1835", F::kEarthStem, "1丙 2丁辛 3癸 4壬 6庚 7己 8戊 9乙"},
    {"1835", F::kEarthBranch, "1申 2酉丑 3卯 4寅 6子 7亥 8戌 9未"},
    {"0110", F::kEarthBranch, "1辰 2巳申"},
    {"0111", F::kEarthBranch, "1寅 2卯午"},
    {"0505", F::kEarthStem, "2丁戊"},
    {"1505", F::kEarthStem, "2辛戊"},
    {"0905", F::kEarthStem, "1己 2庚癸"},
    {"1105", F::kEarthStem, "9己 2乙癸"},
    {"1605", F::kEarthStem, "2壬己"},
    // heaven plates (ring order 1 8 3 4 9 2 7 6)
    {"1352", F::kEarthStem, "1庚 8壬 3戊 4乙 9辛 2己丙 7癸 6丁"},
    {"1352", F::kEarthBranch, "1申 8戌 3午 4卯 9酉 2未辰 7亥 6巳"},
    {"1352", F::kHeavenStem, "1乙 8辛 3己丙 4癸 9丁 2庚 7壬 6戊"},
    {"1352", F::kHeavenBranch, "1卯 8酉 3未辰 4亥 9巳 2申 7戌 6午"},
    {"1352", F::kStar, "1辅 8英 3芮禽 4柱 9心 2蓬 7任 6冲"},
    {"0142", F::kEarthStem, "1戊 8丙 3庚 4辛 9乙 2己壬 7丁 6癸"},
    {"0142", F::kEarthBranch, "1申 8午 3戌 4亥 9巳 2酉子 7未 6丑"},
    {"0142", F::kHeavenStem, "1丙 8庚 3辛 4乙 9己壬 2丁 7癸 6戊"},
    {"0142", F::kHeavenBranch, "1午 8戌 3亥 4巳 9酉子 2未 7丑 6申"},
    {"0142", F::kStar, "1任 8冲 3辅 4英 9芮禽 2柱 7心 6蓬"},
    {"0141", F::kHeavenStem, "2己壬"},
    {"0141", F::kHeavenBranch, "2酉子"},
    {"0141", F::kStar, "2芮禽"},
    {"0145", F::kHeavenStem, "1己壬 2庚"},
    {"0145", F::kHeavenBranch, "1酉子 2戌"},
    {"0145", F::kStar, "1芮禽 2冲"},
    {"0143", F::kHeavenStem, "1乙 8己壬"},
    {"0143", F::kHeavenBranch, "1巳 8酉子"},
    {"0143", F::kStar, "1英 8芮禽"},
    {"0150", F::kGate, "2死"},
    {"0150", F::kEnvoyMark, "2使"},
    {"0150", F::kDeity, "6直符"},
    {"0150", F::kStar, "6芮禽"},
    {"0150", F::kHeavenStem, "6己壬"},
    {"0150", F::kHeavenBranch, "6酉子"},
    // gates and the envoy mark
    {"0213", F::kGate, "1死 2伤 3开 4休 6景 7杜 8惊 9生"},
    {"0213", F::kEnvoyMark, "2使"},
    {"0219", F::kGate, "1死 2伤 3开 4休 6景 7杜 8惊 9生"},
    {"1153", F::kGate, "1杜 2休 3死 4惊 6伤 7生 8景 9开"},
    {"1153", F::kEnvoyMark, "3使"},
    {"0201", F::kGate, "1休 8生 3伤 4杜 9景 2死 7惊 6开"},
    {"0201", F::kEnvoyMark, "2使"},
    {"0205", F::kGate, "1惊 2杜 3休 4生 6死 7景 8开 9伤"},
    {"0205", F::kEnvoyMark, "6使"},
    {"0204", F::kGate, "1休 8生 3伤 4杜 9景 2死 7惊 6开"},
    {"0204", F::kEnvoyMark, "2使"},
    {"0220", F::kGate, "1休 8生 3伤 4杜 9景 2死 7惊 6开"},
    {"0220", F::kEnvoyMark, "3使"},
    {"0231", F::kEnvoyMark, "2使"},
    {"0237", F::kGate, "1休 8生 3伤 4杜 9景 2死 7惊 6开"},
    {"0237", F::kEnvoyMark, "2使"},
    {"0240", F::kEnvoyMark, "2使"},
    {"1317", F::kGate, "1休 8生 3伤 4杜 9景 2死 7惊 6开"},
    {"1317", F::kEnvoyMark, "2使"},
    {"1318", F::kGate, "1伤 2开 3景 4死 6生 7休 8杜 9惊"},
    {"1318", F::kEnvoyMark, "4使"},
    // deities
    {"0223", F::kDeity, "1勾陈 8朱雀 3九地 4九天 9直符 2螣蛇 7太阴 6六合"},
    {"0102", F::kDeity, "1勾陈 8朱雀 3九地 4九天 9直符 2螣蛇 7太阴 6六合"},
    {"1110", F::kDeity, "1朱雀 8勾陈 3六合 4太阴 9螣蛇 2直符 7九天 6九地"},
    {"0221", F::kDeity, "4直符 9螣蛇 2太阴 7六合 6勾陈 1朱雀 8九地 3九天"},
    {"0228", F::kDeity, "2直符 7螣蛇 6太阴 1六合 8勾陈 3朱雀 4九地 9九天"},
    {"0231", F::kDeity, "2直符 7螣蛇 6太阴 1六合 8勾陈 3朱雀 4九地 9九天"},
    {"0238", F::kDeity, "2直符 7螣蛇 6太阴 1六合 8勾陈 3朱雀 4九地 9九天"},
    {"0225", F::kDeity, "2直符 7螣蛇 6太阴 1六合 8勾陈 3朱雀 4九地 9九天"},
    {"0229", F::kDeity, "6直符 1螣蛇 8太阴 3六合 4勾陈 9朱雀 2九地 7九天"},
    {"1101", F::kDeity, "1直符 6螣蛇 7太阴 2六合 9勾陈 4朱雀 3九地 8九天"},
};

// ASSERT stops the whole test at the first code that fails to lay, since dereferencing rec would
// then be invalid. Field checks are EXPECTs, so every wrong palace is reported.
TEST(LayChart, GivesEveryLayerWorkedOut) {
  for (const auto& c : kLayers) {
    auto rec = LayChart(c.code);
    ASSERT_TRUE(rec.has_value()) << c.code;
    for (const auto& tok : Words(c.cells)) {
      // Works only for single-digit palaces; e.g. "2戊辛" gives palace 2 and expected text "戊辛".
      int palace = tok[0] - '0';
      EXPECT_EQ((*rec)[palace].Field(c.field), tok.substr(1))
          << c.code << " field " << static_cast<int>(c.field) << " palace " << palace;
    }
  }
}

// Checks both the new palace and that palace 1's mark is the empty string in 0120, so a stale mark
// left behind would fail.
TEST(LayChart, ChartZeroOneTwentyTurnsOnlyWhatItShould) {
  // Written over 0101, 0120 moves the mark from palace 1 to palace 2.
  auto a = *LayChart("0101"), b = *LayChart("0120");
  EXPECT_EQ(a[1].envoyMark, "使");
  EXPECT_EQ(b[1].envoyMark, "");
  EXPECT_EQ(b[2].envoyMark, "使");
}

// ---------------------------------------------------------------------------
// The intermediate values: duty, hour and envoy palaces and the two turns
// (-1 where the worked example does not say).
struct PalaceCase {
  const char* code;
  // A value of -1 means the worked example gives no number and the field is not checked.
  int duty, hour, envoy, heavenTurn, gateTurn;
};

// For example, {"0201", 2, 2, 2, 0, 0} expects duty, hour and envoy all in palace 2 and neither
// plate turned. {"0141", 5, 2, ...} has duty palace 5 but hour palace 2.
const std::vector<PalaceCase> kPalaces = {
    {"0215", 3, 2, -1, -1, -1}, {"1835", 5, 8, -1, -1, -1}, {"0505", 5, 2, -1, -1, -1},
    {"0141", 5, 2, 2, 0, -1},   {"0109", 1, 2, -1, -1, -1}, {"0105", 1, 1, -1, 0, -1},
    {"0160", -1, -1, -1, 0, -1}, {"0146", 5, 2, -1, 0, -1}, {"0119", 2, 2, -1, 0, -1},
    {"0235", 5, 2, -1, 0, -1},  {"0208", 2, 2, -1, 0, -1},  {"0143", -1, -1, -1, 4, -1},
    {"0552", 1, 4, 2, 3, -1},   {"1352", 7, 4, -1, 5, -1},  {"0142", 5, 9, -1, 7, -1},
    {"0145", 5, 1, -1, 3, -1},  {"0213", 3, -1, 2, -1, -1}, {"1153", 5, -1, 3, -1, -1},
    {"0201", 2, 2, 2, 0, 0},    {"0205", 2, -1, 6, -1, -1}, {"0204", 2, -1, 2, -1, 0},
    {"0219", 3, -1, 2, -1, -1}, {"0220", 3, -1, 3, -1, 0},  {"0233", 5, 9, 7, 7, 1},
    {"0231", 5, 2, 2, 0, 0},    {"0240", 5, -1, 2, -1, 0},  {"0237", 5, -1, 2, -1, 0},
    {"1317", 2, -1, 2, -1, 0},  {"1318", 2, -1, 4, -1, -1}, {"1110", 1, 2, -1, -1, -1},
    {"0223", 4, 9, -1, -1, -1}, {"0252", 7, 1, 8, 2, 3},    {"1224", 9, 2, 6, -1, -1},
    {"1204", 2, 2, 8, 0, 4},    {"1213", 1, 4, 8, 3, 1},    {"1155", 5, 1, 1, 3, 3},
    {"0510", 5, 1, 2, -1, 0},   {"0645", 1, 6, 2, -1, -1},
};

TEST(LayChartLayout, GivesThePalacesAndTurnsWorkedOut) {
  for (const auto& c : kPalaces) {
    ChartLayout l = Lay(c.code);
    // Attaches the code to every failure raised in this iteration, since the EXPECTs below carry
    // no message of their own.
    SCOPED_TRACE(c.code);
    if (c.duty >= 0) { EXPECT_EQ(l.dutyPalace, c.duty); }
    if (c.hour >= 0) { EXPECT_EQ(l.hourPalace, c.hour); }
    if (c.envoy >= 0) { EXPECT_EQ(l.envoyPalace, c.envoy); }
    if (c.heavenTurn >= 0) { EXPECT_EQ(l.heavenTurn, c.heavenTurn); }
    if (c.gateTurn >= 0) { EXPECT_EQ(l.gateTurn, c.gateTurn); }
  }
}

// first + k must stay two digits for the code to have four characters; e.g. "02" + "11" gives
// "0211", which expects hour palace 3, and "0212" expects 1.
TEST(LayChartLayout, HourPalacesOfOneXunRunAsWorkedOut) {
  struct Run {
    const char* ju;  // JJ
    int first;       // NN of the xun's first pillar
    const char* hours;
  };
  // Run "02" agrees with the hour table below: 0211 is a 甲 pillar and takes the duty palace 3 of
  // that xun.
  const Run runs[] = {{"02", 11, "3 1 9 8 2 3 4 2 6 7"}, {"18", 31, "2 9 1 2 8 7 6 2 4 3"}};
  for (const auto& r : runs) {
    auto hours = Words(r.hours);
    for (int k = 0; k < 10; ++k) {
      std::string code = std::string(r.ju) + std::to_string(r.first + k);
      EXPECT_EQ(Lay(code).hourPalace, std::stoi(hours[k])) << code;
    }
  }
}

// Codes 1151 to 1160. Chief 芮禽 and envoy 死 stay the same for all ten, while the envoy palace
// moves, e.g. 1155 gives 1, which matches its row in kPalaces.
TEST(LayChartLayout, EnvoyFromTheCentreOfYinJuOne) {
  // Xun 甲寅 of yin ju 1: the count starts on 5 itself.
  const int envoy[10] = {2, 4, 3, 2, 1, 9, 8, 7, 6, 2};
  for (int k = 0; k < 10; ++k) {
    std::string code = "11" + std::to_string(51 + k);
    ChartLayout l = Lay(code);
    EXPECT_EQ(l.envoyPalace, envoy[k]) << code;
    EXPECT_EQ(l.dutyChief, "芮禽");
    EXPECT_EQ(l.dutyEnvoy, "死");
  }
}

// The k-th source palace and destination are checked as a pair, along with the star now found at
// that destination.
TEST(LayChartLayout, HeavenDestinationsFollowTheRingFromTheJuPalace) {
  for (const auto& c : fixtures::kHeavenDestinations) {
    ChartLayout l = Lay(c.code);
    for (int k = 0; k < 8; ++k) {
      EXPECT_EQ(l.sourcePalaces[k], c.sources[k]) << c.code << " #" << k;
      EXPECT_EQ(l.heavenDestinations[k], c.destinations[k]) << c.code << " #" << k;
      // The source palace's home star lands on its destination.
      EXPECT_EQ(l.record[c.destinations[k]].star, fixtures::HomeStar(c.sources[k])) << c.code << " #" << k;
    }
  }
}

// ---------------------------------------------------------------------------
// The four tables of the earth plate, for all eighteen dun and ju.
const char* const kJj[18] = {"01", "02", "03", "04", "05", "06", "07", "08", "09",
                             "11", "12", "13", "14", "15", "16", "17", "18", "19"};

// Row j belongs to kJj[j]. Palace 2's caption is its own stem followed by palace 5's; e.g. row
// "02" has palace 2 戊 and palace 5 辛, so the caption is "戊辛". NN 1, 17 and 60 take the first, a
// middle and the last pillar, so an earth plate that changed within the sixty would be caught.
TEST(EarthPlate, MatchesTheTableOfAllEighteenPlates) {
  // Stems of palaces 1..9, then palace 2's caption.
  const char* const kPlates[18] = {
      "戊 己 庚 辛 壬 癸 丁 丙 乙 己壬", "乙 戊 己 庚 辛 壬 癸 丁 丙 戊辛",
      "丙 乙 戊 己 庚 辛 壬 癸 丁 乙庚", "丁 丙 乙 戊 己 庚 辛 壬 癸 丙己",
      "癸 丁 丙 乙 戊 己 庚 辛 壬 丁戊", "壬 癸 丁 丙 乙 戊 己 庚 辛 癸乙",
      "辛 壬 癸 丁 丙 乙 戊 己 庚 壬丙", "庚 辛 壬 癸 丁 丙 乙 戊 己 辛丁",
      "己 庚 辛 壬 癸 丁 丙 乙 戊 庚癸", "戊 乙 丙 丁 癸 壬 辛 庚 己 乙癸",
      "己 戊 乙 丙 丁 癸 壬 辛 庚 戊丁", "庚 己 戊 乙 丙 丁 癸 壬 辛 己丙",
      "辛 庚 己 戊 乙 丙 丁 癸 壬 庚乙", "壬 辛 庚 己 戊 乙 丙 丁 癸 辛戊",
      "癸 壬 辛 庚 己 戊 乙 丙 丁 壬己", "丁 癸 壬 辛 庚 己 戊 乙 丙 癸庚",
      "丙 丁 癸 壬 辛 庚 己 戊 乙 丁辛", "乙 丙 丁 癸 壬 辛 庚 己 戊 丙壬",
  };
  for (int j = 0; j < 18; ++j) {
    auto w = Words(kPlates[j]);
    for (int nn : {1, 17, 60}) {
      // TwoDigit pads, so NN 1 gives "01" and the code "0101".
      std::string code = std::string(kJj[j]) + TwoDigit(nn);
      ChartLayout l = Lay(code);
      for (int p = 1; p <= 9; ++p) {
        EXPECT_EQ(StemName(l.earthPlate[p]), w[p - 1]) << code << " palace " << p;
        // Palace 5 has no caption of its own and palace 2's caption is two stems, so both are
        // compared only through earthPlate here; palace 2's caption is checked on the next line.
        if (p != 2 && p != 5) { EXPECT_EQ(l.record[p].earthStem, w[p - 1]) << code; }
      }
      EXPECT_EQ(l.record[2].earthStem, w[9]) << code;
    }
  }
}

// Row x gives the branch paired with each stem of kOrder in xun x; e.g. in xun 0, 戊 takes 辰.
TEST(EarthPlate, BranchOfEachStemFollowsTheXun) {
  // Branches of 戊 己 庚 辛 壬 癸 丁 丙 乙 in each xun.
  const char* const kRows[6] = {"辰 巳 午 未 申 酉 卯 寅 丑", "寅 卯 辰 巳 午 未 丑 子 亥",
                                "子 丑 寅 卯 辰 巳 亥 戌 酉", "戌 亥 子 丑 寅 卯 酉 申 未",
                                "申 酉 戌 亥 子 丑 未 午 巳", "午 未 申 酉 戌 亥 巳 辰 卯"};
  const char* const kOrder[9] = {"戊", "己", "庚", "辛", "壬", "癸", "丁", "丙", "乙"};
  for (const char* jj : kJj) {
    for (int x = 0; x < 6; ++x) {
      auto w = Words(kRows[x]);
      for (int k = 0; k < 10; ++k) {
        // NN runs 1 to 60 in groups of ten, so the xun is (NN - 1) / 10; e.g. x = 1, k = 6 gives
        // NN 17.
        std::string code = std::string(jj) + TwoDigit(x * 10 + k + 1);
        ChartLayout l = Lay(code);
        EXPECT_EQ(l.xun, x);
        for (int p : kOuterPalaces) {
          const std::string& stem = l.record[p].earthStem;
          const std::string& branch = l.record[p].earthBranch;
          for (int s = 0; s < 9; ++s) {
            // Each stem and branch is one 3-byte UTF-8 character. The first three bytes are the
            // first character, and for palace 2 substr(3) is the second, so each branch is matched
            // to the stem at the same position.
            if (stem.substr(0, 3) == kOrder[s]) { EXPECT_EQ(branch.substr(0, 3), w[s]) << code; }
            if (p == 2 && stem.substr(3) == kOrder[s]) { EXPECT_EQ(branch.substr(3), w[s]) << code; }
          }
        }
      }
    }
  }
}

// Row j lists the duty palace of each of the six xun, read at (nn - 1) / 10. E.g. "12" is "2 1 9 8
// 7 6", so 1224 in xun 2 expects 9, as kPalaces does. Yang rows count up and yin rows count down,
// wrapping between 9 and 1.
TEST(EarthPlate, DutyPalaceMatchesTheTable) {
  const char* const kRows[18] = {"1 2 3 4 5 6", "2 3 4 5 6 7", "3 4 5 6 7 8", "4 5 6 7 8 9",
                                 "5 6 7 8 9 1", "6 7 8 9 1 2", "7 8 9 1 2 3", "8 9 1 2 3 4",
                                 "9 1 2 3 4 5", "1 9 8 7 6 5", "2 1 9 8 7 6", "3 2 1 9 8 7",
                                 "4 3 2 1 9 8", "5 4 3 2 1 9", "6 5 4 3 2 1", "7 6 5 4 3 2",
                                 "8 7 6 5 4 3", "9 8 7 6 5 4"};
  for (int j = 0; j < 18; ++j) {
    auto w = Words(kRows[j]);
    for (int nn = 1; nn <= 60; ++nn) {
      std::string code = std::string(kJj[j]) + TwoDigit(nn);
      EXPECT_EQ(Lay(code).dutyPalace, std::stoi(w[(nn - 1) / 10])) << code;
    }
  }
}

TEST(EarthPlate, HourPalaceMatchesTheTable) {
  // By the pillar's stem 乙 .. 癸; a 甲 pillar takes the duty palace, 5 read as 2.
  const char* const kRows[18] = {
      "9 8 7 1 2 3 4 2 6", "1 9 8 2 3 4 2 6 7", "2 1 9 3 4 2 6 7 8", "3 2 1 4 2 6 7 8 9",
      "4 3 2 2 6 7 8 9 1", "2 4 3 6 7 8 9 1 2", "6 2 4 7 8 9 1 2 3", "7 6 2 8 9 1 2 3 4",
      "8 7 6 9 1 2 3 4 2", "2 3 4 1 9 8 7 6 2", "3 4 2 2 1 9 8 7 6", "4 2 6 3 2 1 9 8 7",
      "2 6 7 4 3 2 1 9 8", "6 7 8 2 4 3 2 1 9", "7 8 9 6 2 4 3 2 1", "8 9 1 7 6 2 4 3 2",
      "9 1 2 8 7 6 2 4 3", "1 2 3 9 8 7 6 2 4"};
  for (int j = 0; j < 18; ++j) {
    auto w = Words(kRows[j]);
    for (int nn = 1; nn <= 60; ++nn) {
      std::string code = std::string(kJj[j]) + TwoDigit(nn);
      ChartLayout l = Lay(code);
      // t is the pillar's stem index with 0 for 甲. E.g. 0109 gives t = 8, so w[7] of row "01" is
      // 2; 0141 is 甲 with duty palace 5, so it expects 2.
      int t = (nn - 1) % 10;
      int expected = t == 0 ? (l.dutyPalace == 5 ? 2 : l.dutyPalace) : std::stoi(w[t - 1]);
      EXPECT_EQ(l.hourPalace, expected) << code;
    }
  }
}

// The twelve xun of yang ju 1 and 2: duty palace, chief, envoy and branches.
TEST(EarthPlate, XunTableOfYangJuOneAndTwo) {
  // Each row is the xun's first code, then duty palace, chief, envoy, and the eight earth branches
  // in kOuterPalaces order.
  const char* const kRows[12] = {
      "0101 1 蓬 休 辰 巳申 午 未 酉 卯 寅 丑",   "0111 2 芮禽 死 寅 卯午 辰 巳 未 丑 子 亥",
      "0121 3 冲 伤 子 丑辰 寅 卯 巳 亥 戌 酉",   "0131 4 辅 杜 戌 亥寅 子 丑 卯 酉 申 未",
      "0141 5 芮禽 死 申 酉子 戌 亥 丑 未 午 巳", "0151 6 心 开 午 未戌 申 酉 亥 巳 辰 卯",
      "0201 2 芮禽 死 丑 辰未 巳 午 申 酉 卯 寅", "0211 3 冲 伤 亥 寅巳 卯 辰 午 未 丑 子",
      "0221 4 辅 杜 酉 子卯 丑 寅 辰 巳 亥 戌",   "0231 5 芮禽 死 未 戌丑 亥 子 寅 卯 酉 申",
      "0241 6 心 开 巳 申亥 酉 戌 子 丑 未 午",   "0251 7 柱 惊 卯 午酉 未 申 戌 亥 巳 辰",
  };
  for (const char* row : kRows) {
    auto w = Words(row);
    int first = std::stoi(w[0]);
    for (int k = 0; k < 10; ++k) {
      std::string code = std::to_string(first + k);
      // stoi drops the leading zero, so 101 + k is re-padded; e.g. "101" becomes "0101".
      code = std::string(4 - code.size(), '0') + code;
      ChartLayout l = Lay(code);
      EXPECT_EQ(l.dutyPalace, std::stoi(w[1])) << code;
      EXPECT_EQ(l.dutyChief, w[2]) << code;
      EXPECT_EQ(l.dutyEnvoy, w[3]) << code;
      int i = 4;
      for (int p : kOuterPalaces) EXPECT_EQ(l.record[p].earthBranch, w[i++]) << code << " palace " << p;
    }
  }
}

}  // namespace
}  // namespace hx

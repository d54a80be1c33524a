// Properties every one of the 1080 charts keeps, and the counts they add up to.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "chart/laying.h"
#include "common/ganzhi.h"
#include "common/text.h"
#include "fixtures/table_support.h"

namespace hx {
namespace {

using fixtures::AllLayouts;
using fixtures::CodeOf;

// Star captions as the record writes them: 芮 and 禽 share one caption, so eight entries cover nine
// stars.
const std::set<std::string> kStars = {"蓬", "任", "冲", "辅", "英", "芮禽", "柱", "心"};
const std::set<std::string> kGates = {"休", "生", "伤", "杜", "景", "死", "惊", "开"};
const std::set<std::string> kDeities = {"直符", "螣蛇", "太阴", "六合", "勾陈", "朱雀", "九地", "九天"};

// Palaces opposite across the centre add up to 10: 1 and 9, 2 and 8, 3 and 7, 4 and 6.
int Opposite(int p) { return 10 - p; }

TEST(ChartCode, ExactlyTheThousandAndEightyCodesAreValid) {
  int valid = 0;
  // Every four-digit string is tried, and all four laying functions must agree with the fixture's
  // table. A valid code gives 64 write steps and an invalid one none.
  for (int n = 0; n <= 9999; ++n) {
    char code[8];
    std::snprintf(code, sizeof code, "%04d", n);
    const int jj = n / 100, nn = n % 100;
    const bool inTable = fixtures::InChartTable(jj, nn);
    EXPECT_EQ(IsValidChartCode(code), inTable) << code;
    EXPECT_EQ(LayChartLayout(code).has_value(), inTable) << code;
    EXPECT_EQ(LayChart(code).has_value(), inTable) << code;
    EXPECT_EQ(ChartWriteOrder(code).size(), inTable ? 64u : 0u) << code;
    valid += IsValidChartCode(code);
  }
  EXPECT_EQ(valid, 1080);
  // The last hour of yang ju 9 and of yin ju 9 sit at the top edge of both ranges.
  EXPECT_TRUE(IsValidChartCode("0960"));
  EXPECT_TRUE(IsValidChartCode("1960"));
}

TEST(ChartCode, InvalidCodesLayNothing) {
  // Each code here is refused for one of these reasons: wrong length, spaces, signs, a decimal
  // point, letters, full-width digits, ju 00, 10 or 20, or hour 00 or 61.
  for (const char* code : {"", "0100", "0161", "1001", "2001", "01a1", "10101", "0001", "1060", " 101", "0101 ",
                           "０１０１", "101", "01011", "0a01", "+101", "-101", "01.1", "１１０１", "0 01", "010"}) {
    EXPECT_FALSE(IsValidChartCode(code)) << '"' << code << '"';
    EXPECT_FALSE(LayChartLayout(code).has_value()) << '"' << code << '"';
    EXPECT_FALSE(LayChart(code).has_value()) << '"' << code << '"';
    EXPECT_TRUE(ChartWriteOrder(code).empty()) << '"' << code << '"';
  }
}

TEST(ChartInvariants, EveryCellHoldsACaptionOfItsList) {
  for (const auto& l : AllLayouts()) {
    const std::string code = CodeOf(l);
    std::multiset<std::string> stars, gates, deities;
    int marks = 0;
    for (int p : kOuterPalaces) {
      const PalaceCaptions& c = l.record[p];
      stars.insert(c.star);
      gates.insert(c.gate);
      deities.insert(c.deity);
      EXPECT_TRUE(c.envoyMark == "使" || c.envoyMark.empty()) << code;
      if (c.envoyMark == "使") {
        ++marks;
        EXPECT_EQ(p, l.envoyPalace) << code;
        EXPECT_EQ(c.gate, l.dutyEnvoy) << code;
      }
      // The 直符 deity marks the hour palace, where the duty chief star stands and the leader stem
      // shows on the heaven plate.
      if (c.deity == "直符") {
        EXPECT_EQ(p, l.hourPalace) << code;
        EXPECT_EQ(c.star, l.dutyChief) << code;
        EXPECT_TRUE(Contains(c.heavenStem, StemName(l.leaderStem))) << code;
      }
    }
    EXPECT_EQ(marks, 1) << code;
    // Eight inserts whose distinct values equal an eight-name set means each caption appears
    // exactly once.
    EXPECT_EQ(std::set<std::string>(stars.begin(), stars.end()), kStars) << code;
    EXPECT_EQ(std::set<std::string>(gates.begin(), gates.end()), kGates) << code;
    EXPECT_EQ(std::set<std::string>(deities.begin(), deities.end()), kDeities) << code;
    EXPECT_EQ(stars.size(), 8u);
    EXPECT_EQ(gates.size(), 8u);
    EXPECT_EQ(deities.size(), 8u);
    // Palace 5 is no part of the record.
    EXPECT_EQ(l.record[5], PalaceCaptions{}) << code;
    EXPECT_EQ(l.record[0], PalaceCaptions{}) << code;
  }
}

TEST(ChartInvariants, EachPlateHoldsTheNineStemsOnceWithOneDoublePalace) {
  // The nine stems apart from 甲, which never appears on either plate.
  const std::set<std::string> nine = {"乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
  // Palace 2's caption by JJ: its own stem, then the centre's.
  const std::map<std::string, std::string> kDouble = {
      {"01", "己壬"}, {"02", "戊辛"}, {"03", "乙庚"}, {"04", "丙己"}, {"05", "丁戊"}, {"06", "癸乙"},
      {"07", "壬丙"}, {"08", "辛丁"}, {"09", "庚癸"}, {"11", "乙癸"}, {"12", "戊丁"}, {"13", "己丙"},
      {"14", "庚乙"}, {"15", "辛戊"}, {"16", "壬己"}, {"17", "癸庚"}, {"18", "丁辛"}, {"19", "丙壬"}};
  for (const auto& l : AllLayouts()) {
    const std::string code = CodeOf(l);
    std::set<std::string> branchesOf[2];
    // The earth plate is checked first, then the heaven plate; each keeps its own branch set for
    // the comparison at the end.
    for (bool heaven : {false, true}) {
      std::multiset<std::string> stems;
      std::set<std::string>& branches = branchesOf[heaven];
      int doubles = 0;
      for (int p : kOuterPalaces) {
        const PalaceCaptions& c = l.record[p];
        const std::string& s = heaven ? c.heavenStem : c.earthStem;
        const std::string& b = heaven ? c.heavenBranch : c.earthBranch;
        EXPECT_FALSE(Contains(s, "甲")) << code;
        // The double caption stands in palace 2 on the earth plate and
        // travels with 芮禽 on the heaven plate.
        EXPECT_EQ(Utf8Length(s), (heaven ? c.star == "芮禽" : p == 2) ? 2u : 1u) << code << " palace " << p;
        // Each stem character has a branch character beside it, so the double caption carries two
        // branches.
        EXPECT_EQ(Utf8Length(b), Utf8Length(s)) << code << " palace " << p;
        for (const auto& ch : Utf8Chars(s)) stems.insert(ch);
        for (const auto& ch : Utf8Chars(b)) {
          EXPECT_GE(BranchIndexOf(ch), 0) << code;
          branches.insert(ch);
        }
        if (Utf8Length(s) == 2) {
          ++doubles;
          // The double text depends only on the ju digits: every code 01NN shows 己壬, with palace
          // 2's own 己 first.
          EXPECT_EQ(s, kDouble.at(code.substr(0, 2))) << code;
          if (heaven)
            EXPECT_EQ(c.star, "芮禽") << code;
          else
            EXPECT_EQ(p, 2) << code;
        }
      }
      EXPECT_EQ(doubles, 1) << code;
      EXPECT_EQ(stems.size(), 9u) << code;
      EXPECT_EQ(std::set<std::string>(stems.begin(), stems.end()), nine) << code;
      // Nine of the twelve branches, each once; the leader's own is absent.
      EXPECT_EQ(branches.size(), 9u) << code;
      EXPECT_EQ(branches.count(std::string(BranchName(l.leaderBranch))), 0u) << code;
    }
    // Heaven captions are earth captions moved, so both plates show the same nine branches.
    EXPECT_EQ(branchesOf[0], branchesOf[1]) << code;
  }
}

TEST(ChartInvariants, HeavenCaptionsTravelWithTheirStar) {
  // A heaven stem keeps the branch it has on the same chart's earth plate,
  // and its star is the home star of the palace it came from.
  std::map<std::string, int> home;
  // Inverts fixtures::HomeStar, mapping each star caption to the outer palace it belongs to.
  for (int p : kOuterPalaces) home[fixtures::HomeStar(p)] = p;
  for (const auto& l : AllLayouts()) {
    for (int p : kOuterPalaces) {
      const PalaceCaptions& c = l.record[p];
      ASSERT_EQ(home.count(c.star), 1u) << CodeOf(l) << " palace " << p;
      int from = home.at(c.star);
      // Together with the double earth caption in palace 2, this makes the heaven double travel
      // with the star whose home is palace 2. The plate test finds that star to be 芮禽.
      EXPECT_EQ(c.heavenStem, l.record[from].earthStem) << CodeOf(l);
      EXPECT_EQ(c.heavenBranch, l.record[from].earthBranch) << CodeOf(l);
    }
  }
}

TEST(ChartInvariants, DeitiesFacedInFourFixedPairs) {
  const std::map<std::string, std::string> kFacing = {
      {"直符", "勾陈"}, {"螣蛇", "朱雀"}, {"太阴", "九地"}, {"六合", "九天"}};
  for (const auto& l : AllLayouts())
    for (int p : kOuterPalaces) {
      auto it = kFacing.find(l.record[p].deity);
      // Only the first deity of each pair is looked up, but with all eight present that still
      // checks every opposite pair.
      if (it != kFacing.end()) { EXPECT_EQ(l.record[Opposite(p)].deity, it->second) << CodeOf(l); }
    }
}

TEST(ChartInvariants, HeavenDestinationsAreTheRingTurned) {
  for (const auto& l : AllLayouts()) {
    // The destinations must be all eight outer palaces, each once.
    std::set<int> dest(l.heavenDestinations.begin(), l.heavenDestinations.end());
    EXPECT_EQ(dest, std::set<int>(kOuterPalaces.begin(), kOuterPalaces.end())) << CodeOf(l);
    // The first source is the ju's own palace, with ju 5 folded to palace 2.
    EXPECT_EQ(l.sourcePalaces[0], l.ju == 5 ? 2 : l.ju);
    for (int k = 0; k < 8; ++k) {
      const PalaceCaptions& at = l.record[l.heavenDestinations[k]];
      EXPECT_EQ(at.heavenStem, l.record[l.sourcePalaces[k]].earthStem) << CodeOf(l);
      // The source that is the duty palace, folded the same way, must land on the hour palace.
      if (l.sourcePalaces[k] == (l.dutyPalace == 5 ? 2 : l.dutyPalace)) {
        EXPECT_EQ(l.heavenDestinations[k], l.hourPalace) << CodeOf(l);
      }
      // Every source moves heavenTurn places round the ring of outer palaces.
      EXPECT_EQ(l.heavenDestinations[k],
                fixtures::RingPalace(fixtures::RingPos(l.sourcePalaces[k]) + l.heavenTurn))
          << CodeOf(l) << " #" << k;
    }
  }
}

// ---------------------------------------------------------------------------
// Counts.

TEST(ChartCounts, HeavenPlateUnturnedInTwoHundredFortyCodes) {
  // Unturned charts are split by hour stem: 甲 itself, the leader stem, and the remaining 24.
  int byStemJia = 0, byLeaderStem = 0, byCentrePair = 0;
  std::map<int, int> byTurn;
  for (const auto& l : AllLayouts()) {
    ++byTurn[l.heavenTurn];
    if (l.heavenTurn != 0) continue;
    const std::string code = CodeOf(l);
    for (int p : kOuterPalaces) {
      // With no turn, each palace's heaven caption is its own earth caption.
      EXPECT_EQ(l.record[p].heavenStem, l.record[p].earthStem) << code;
      EXPECT_EQ(l.record[p].heavenBranch, l.record[p].earthBranch) << code;
    }
    EXPECT_EQ(l.record[2].star, "芮禽") << code;
    if (l.pillarStem == 0)
      ++byStemJia;
    else if (l.pillarStem == l.leaderStem)
      ++byLeaderStem;
    else
      ++byCentrePair;
  }
  EXPECT_EQ(byTurn[0], 240);
  EXPECT_EQ(byStemJia, 108);
  EXPECT_EQ(byLeaderStem, 108);
  EXPECT_EQ(byCentrePair, 24);
  // 240 unturned charts plus 7 × 120 turned ones give all 1080 charts.
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(byTurn[r], 120) << "turn " << r;
  // 芮禽 stays in palace 2 only on an unturned plate.
  for (const auto& l : AllLayouts())
    if (l.heavenTurn != 0) { EXPECT_NE(l.record[2].star, "芮禽") << CodeOf(l); }
}

TEST(ChartCounts, OppositeTurnShowsTheOppositePalace) {
  int count = 0;
  for (const auto& l : AllLayouts()) {
    if (l.heavenTurn != 4) continue;
    ++count;
    for (int p : kOuterPalaces) {
      int q = Opposite(p);
      // Four steps is half the ring of eight, so each heaven caption comes from across the centre.
      EXPECT_EQ(l.record[p].heavenStem, l.record[q].earthStem) << CodeOf(l);
      EXPECT_EQ(l.record[p].heavenBranch, l.record[q].earthBranch) << CodeOf(l);
    }
  }
  EXPECT_EQ(count, 120);
}

TEST(ChartCounts, GatesAtHomeInOneHundredTwentyCodesOfEachDun) {
  int home[2] = {0, 0};
  for (const auto& l : AllLayouts()) {
    bool atHome = true;
    for (int p : kOuterPalaces) atHome = atHome && l.record[p].gate == fixtures::HomeGate(p);
    // All eight gates stand at home exactly when gateTurn is 0.
    EXPECT_EQ(atHome, l.gateTurn == 0) << CodeOf(l);
    if (!atHome) continue;
    ++home[l.yin];
    EXPECT_EQ(l.envoyPalace, l.dutyPalace == 5 ? 2 : l.dutyPalace) << CodeOf(l);
    // Gates stay home only for hour stems 0 or 9. Otherwise it takes one stem, fixed by the dun
    // and by whether the duty palace is 2 or the centre.
    bool explained = l.pillarStem == 0 || l.pillarStem == 9 ||
                     (!l.yin && l.dutyPalace == 2 && l.pillarStem == 3) ||
                     (!l.yin && l.dutyPalace == 5 && l.pillarStem == 6) ||
                     (l.yin && l.dutyPalace == 2 && l.pillarStem == 6) ||
                     (l.yin && l.dutyPalace == 5 && l.pillarStem == 3);
    EXPECT_TRUE(explained) << CodeOf(l);
  }
  EXPECT_EQ(home[0], 120);
  EXPECT_EQ(home[1], 120);
}

TEST(ChartCounts, DutyPalaceInTheCentreForOneXunOfTwelveJu) {
  std::set<std::string> jus;
  int count = 0;
  for (const auto& l : AllLayouts()) {
    // 120 charts over twelve ju is ten hours each, one xun.
    if (l.dutyPalace != 5) continue;
    ++count;
    jus.insert(CodeOf(l).substr(0, 2));
    // From the centre the duty falls to 芮禽 and the gate 死.
    EXPECT_EQ(l.dutyChief, "芮禽");
    EXPECT_EQ(l.dutyEnvoy, "死");
  }
  EXPECT_EQ(count, 120);
  EXPECT_EQ(jus, (std::set<std::string>{"01", "02", "03", "04", "05", "09", "11", "15", "16", "17",
                                        "18", "19"}));
}

TEST(ChartCounts, HourPalaceFoldedFromTheCentreInSixtyCodesOfEachDun) {
  int folded[2] = {0, 0};
  for (const auto& l : AllLayouts()) {
    // An hour stem of 0 takes the duty palace. Otherwise it takes the palace whose earth plate
    // holds the hour stem, searched from 1 to 9.
    int raw = l.pillarStem == 0 ? l.dutyPalace : 0;
    for (int p = 1; p <= 9 && raw == 0; ++p)
      if (l.earthPlate[p] == l.pillarStem) raw = p;
    EXPECT_NE(l.hourPalace, 5);
    // A raw palace 5 is folded to 2, so the hour palace is never 5.
    EXPECT_EQ(l.hourPalace, raw == 5 ? 2 : raw) << CodeOf(l);
    if (raw == 5) ++folded[l.yin];
  }
  EXPECT_EQ(folded[0], 60);
  EXPECT_EQ(folded[1], 60);
}

TEST(ChartCounts, LayersDependOnlyOnWhatTheyShould) {
  std::map<std::pair<bool, int>, std::vector<std::string>> deityLayers;
  std::map<std::string, std::vector<std::string>> earthLayers;  // by JJ + xun
  for (const auto& l : AllLayouts()) {
    std::vector<std::string> deities, earth;
    for (int p : kOuterPalaces) {
      deities.push_back(l.record[p].deity);
      earth.push_back(l.record[p].earthStem + l.record[p].earthBranch);
    }
    // The first layout under a key is stored; later ones with the same key must match it.
    auto [it, fresh] = deityLayers.emplace(std::make_pair(l.yin, l.hourPalace), deities);
    if (!fresh) { EXPECT_EQ(it->second, deities) << CodeOf(l); }
    auto key = CodeOf(l).substr(0, 2) + std::to_string(l.xun);
    auto [et, efresh] = earthLayers.emplace(key, earth);
    if (!efresh) { EXPECT_EQ(et->second, earth) << CodeOf(l); }
  }
  // Two duns times eight hour palaces: the deity layer needs nothing else.
  EXPECT_EQ(deityLayers.size(), 16u);
  std::set<std::vector<std::string>> distinctEarth;
  for (auto& [k, v] : earthLayers) distinctEarth.insert(v);
  // Eighteen ju times six xun, and every earth layer is distinct.
  EXPECT_EQ(distinctEarth.size(), 108u);
}

TEST(ChartCounts, IdenticalRecords) {
  // Codes that lay identical records, checked against neighbouring codes that differ.
  const std::pair<const char*, const char*> same[] = {
      {"0151", "0160"}, {"0156", "0159"}, {"0251", "0260"}, {"0255", "0258"}};
  for (auto [a, b] : same) EXPECT_EQ(*LayChart(a), *LayChart(b)) << a << " " << b;
  EXPECT_NE(*LayChart("0101"), *LayChart("0102"));
  EXPECT_NE(*LayChart("0101"), *LayChart("0201"));
}

TEST(ChartCounts, YangJuOneAndTwoInDetail) {
  for (const char* jj : {"01", "02"}) {
    std::map<int, int> doubleAt;  // palace of the heaven double caption -> charts
    std::vector<int> hourFromCentre, envoyOnCentre;
    for (int nn = 1; nn <= 60; ++nn) {
      ChartLayout l = *LayChartLayout(std::string(jj) + TwoDigit(nn));
      for (int p : kOuterPalaces)
        if (Utf8Length(l.record[p].heavenStem) == 2) ++doubleAt[p];
      int raw = l.pillarStem == 0 ? l.dutyPalace : 0;
      for (int p = 1; p <= 9 && raw == 0; ++p)
        if (l.earthPlate[p] == l.pillarStem) raw = p;
      if (raw == 5) hourFromCentre.push_back(nn);
      // Counts hour stem steps on from the duty palace through 1..9: duty palace 1 with stem 4
      // gives (0 + 4) % 9 + 1 = 5.
      int reached = ((l.dutyPalace - 1 + l.pillarStem) % 9) + 1;
      if (reached == 5) envoyOnCentre.push_back(nn);
    }
    EXPECT_EQ(doubleAt[2], 14) << jj;
    for (int p : kOuterPalaces)
      if (p != 2) { EXPECT_TRUE(doubleAt[p] == 6 || doubleAt[p] == 7) << jj << " palace " << p; }
    if (std::string(jj) == "01") {
      // Hour 41 is in both lists for ju 01, and hour 31 is in both for ju 02.
      EXPECT_EQ(hourFromCentre, (std::vector<int>{9, 19, 29, 39, 41, 49, 59}));
      EXPECT_EQ(envoyOnCentre, (std::vector<int>{5, 14, 23, 32, 41, 50, 59}));
    } else {
      EXPECT_EQ(hourFromCentre, (std::vector<int>{8, 18, 28, 31, 38, 48, 58}));
      EXPECT_EQ(envoyOnCentre, (std::vector<int>{4, 13, 22, 31, 40, 49, 58}));
    }
  }
}

}  // namespace
}  // namespace hx

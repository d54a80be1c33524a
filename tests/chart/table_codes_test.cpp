// Every one of the 1080 codes lays a chart, through the dispatcher too, and
// nothing else does; every chart keeps the invariants of a chart record.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "chart/dispatcher.h"
#include "chart/laying.h"
#include "common/ganzhi.h"
#include "common/text.h"
#include "fixtures/table_support.h"
#include "shell/app_state.h"

namespace hx {
namespace {

using fixtures::AllCodes;

bool InTable(int jj, int nn) { return ((jj >= 1 && jj <= 9) || (jj >= 11 && jj <= 19)) && nn >= 1 && nn <= 60; }

TEST(TableCodes, ExactlyTheThousandEightyCodesLayAChart) {
  int laid = 0;
  for (int n = 0; n <= 9999; ++n) {
    char code[8];
    std::snprintf(code, sizeof code, "%04d", n);
    const bool valid = InTable(n / 100, n % 100);
    EXPECT_EQ(IsValidChartCode(code), valid) << code;
    EXPECT_EQ(LayChart(code).has_value(), valid) << code;
    EXPECT_EQ(ChartWriteOrder(code).size(), valid ? 64u : 0u) << code;
    laid += valid;
  }
  EXPECT_EQ(laid, 1080);
  for (const char* odd : {"", "101", "01011", "0a01", " 101", "0101 ", "+101", "-101", "01.1",
                          "１１０１", "0 01", "010"})
    EXPECT_FALSE(LayChart(odd).has_value()) << '"' << odd << '"';
}

TEST(TableCodes, SelectChartLaysEveryCodeAndNothingElse) {
  AppState s;
  for (const std::string& code : AllCodes()) {
    s.ChartCode = code;
    SelectChart(s);
    ASSERT_TRUE(s.HasChartWindow());
    EXPECT_TRUE(s.ChartWindow().Record() == *LayChart(code)) << code;
    EXPECT_EQ(s.ChartWindow().chartKey, ChartKeyOf(code));
  }
  // The key and the dun-ju title follow from the code alone.
  struct KeyCase { const char* code; const char* key; const char* title; };
  for (const KeyCase& k : {KeyCase{"0501", "0500", "阳遁五局：甲子年月日时"},
                           KeyCase{"0660", "0659", "阳遁六局：癸亥年月日时"},
                           KeyCase{"0745", "0744", "阳遁七局：戊申年月日时"},
                           KeyCase{"0801", "0800", "阳遁八局：甲子年月日时"},
                           KeyCase{"1224", "1223", "阴遁二局：丁亥年月日时"},
                           KeyCase{"1901", "1900", "阴遁九局：甲子年月日时"}}) {
    s.ChartCode = k.code;
    SelectChart(s);
    EXPECT_EQ(s.ChartWindow().chartKey, k.key);
    EXPECT_EQ(s.ChartWindow().dunJuTitle, k.title);
    EXPECT_FALSE(s.ChartWindow().dunJuTitleShown);
  }
  // An invalid code changes nothing in an open window...
  s.ChartCode = "1960";
  SelectChart(s);
  const ChartRecord before = s.ChartWindow().Record();
  for (const char* bad : {"", "0100", "0161", "1001", "2001", "1061", "0961x"}) {
    s.ChartCode = bad;
    SelectChart(s);
    EXPECT_TRUE(s.ChartWindow().Record() == before) << bad;
    EXPECT_EQ(s.ChartWindow().chartKey, "1959") << bad;
  }
  // ...and opens none.
  AppState fresh;
  fresh.ChartCode = "0000";
  SelectChart(fresh);
  EXPECT_FALSE(fresh.HasChartWindow());
}

// The stems and branches of a caption, one character each.
std::vector<std::string> Chars(const std::string& s) { return Utf8Chars(s); }

TEST(TableCodes, EveryChartKeepsTheRecordInvariants) {
  const std::set<std::string> stars = {"蓬", "任", "冲", "辅", "英", "芮禽", "柱", "心"};
  const std::set<std::string> gates = {"休", "生", "伤", "杜", "景", "死", "惊", "开"};
  const std::set<std::string> deities = {"直符", "螣蛇", "太阴", "六合", "勾陈", "朱雀", "九地", "九天"};
  const std::map<std::string, std::string> opposite = {
      {"直符", "勾陈"}, {"螣蛇", "朱雀"}, {"太阴", "九地"}, {"六合", "九天"}};
  for (const std::string& code : AllCodes()) {
    SCOPED_TRACE(code);
    auto l = LayChartLayout(code);
    ASSERT_TRUE(l.has_value());
    const ChartRecord& r = l->record;
    std::multiset<std::string> seenStars, seenGates, seenDeities, earthStems, heavenStems;
    std::multiset<std::string> earthTriples, heavenTriples;
    std::set<std::string> earthBranches, heavenBranches;
    int marks = 0;
    for (int p : kOuterPalaces) {
      const PalaceCaptions& c = r[p];
      seenStars.insert(c.star);
      seenGates.insert(c.gate);
      seenDeities.insert(c.deity);
      if (c.envoyMark == "使") {
        ++marks;
      } else {
        EXPECT_EQ(c.envoyMark, "") << "palace " << p;
      }
      EXPECT_EQ(Utf8Length(c.earthStem), p == 2 ? 2u : 1u) << "palace " << p;
      EXPECT_EQ(Utf8Length(c.heavenStem), c.star == "芮禽" ? 2u : 1u) << "palace " << p;
      EXPECT_EQ(Utf8Length(c.earthBranch), Utf8Length(c.earthStem)) << "palace " << p;
      EXPECT_EQ(Utf8Length(c.heavenBranch), Utf8Length(c.heavenStem)) << "palace " << p;
      for (const auto& ch : Chars(c.earthStem)) earthStems.insert(ch);
      for (const auto& ch : Chars(c.heavenStem)) heavenStems.insert(ch);
      for (const auto& ch : Chars(c.earthBranch)) earthBranches.insert(ch);
      for (const auto& ch : Chars(c.heavenBranch)) heavenBranches.insert(ch);
      earthTriples.insert(c.earthStem + "/" + c.earthBranch + "/" + fixtures::HomeStar(p));
      heavenTriples.insert(c.heavenStem + "/" + c.heavenBranch + "/" + c.star);
      // Opposite palaces hold the paired deities.
      auto it = opposite.find(c.deity);
      if (it != opposite.end()) {
        EXPECT_EQ(r[10 - p].deity, it->second) << "palace " << p;
      }
    }
    EXPECT_EQ(std::set<std::string>(seenStars.begin(), seenStars.end()), stars);
    EXPECT_EQ(std::set<std::string>(seenGates.begin(), seenGates.end()), gates);
    EXPECT_EQ(std::set<std::string>(seenDeities.begin(), seenDeities.end()), deities);
    EXPECT_EQ(seenStars.size(), 8u);
    EXPECT_EQ(marks, 1);
    // Nine stems on each plate, each once, never 甲.
    EXPECT_EQ(earthStems.size(), 9u);
    EXPECT_EQ(std::set<std::string>(earthStems.begin(), earthStems.end()).size(), 9u);
    EXPECT_EQ(earthStems.count("甲"), 0u);
    EXPECT_TRUE(earthStems == heavenStems);
    // The heaven plate is the earth plate turned: each palace's stems,
    // branches and home star travel together.
    EXPECT_TRUE(earthTriples == heavenTriples);
    // Nine of the twelve branches on each plate; the leader's own is absent.
    EXPECT_EQ(earthBranches.size(), 9u);
    EXPECT_EQ(earthBranches.count(std::string(BranchName(l->leaderBranch))), 0u);
    EXPECT_TRUE(earthBranches == heavenBranches);
    // 直符 rides with the duty chief and the leader's stem; 使 with the envoy.
    const int chief = fixtures::PalaceHolding(r, CaptionField::kDeity, "直符");
    EXPECT_EQ(r[chief].star, l->dutyChief);
    EXPECT_TRUE(Contains(r[chief].heavenStem, StemName(l->leaderStem)));
    const int envoy = fixtures::PalaceHolding(r, CaptionField::kEnvoyMark, "使");
    EXPECT_EQ(r[envoy].gate, l->dutyEnvoy);
  }
}

}  // namespace
}  // namespace hx

// The order in which a chart procedure writes its 64 captions.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chart/laying.h"
#include "common/ganzhi.h"

namespace hx {
namespace {

using F = CaptionField;
constexpr F kLayerOrder[8] = {F::kEarthStem, F::kEarthBranch, F::kGate,         F::kEnvoyMark,
                              F::kHeavenStem, F::kHeavenBranch, F::kStar, F::kDeity};

std::string Code(int dun, int ju, int nn) { return std::to_string(dun) + std::to_string(ju) + TwoDigit(nn); }

std::vector<int> PalacesOf(const std::vector<CaptionWrite>& w, F field) {
  std::vector<int> out;
  for (const auto& x : w)
    if (x.field == field) out.push_back(x.palace);
  return out;
}

std::vector<int> RingFrom(int palace) {
  std::vector<int> out;
  int at = 0;
  while (kOuterRing[at] != palace) ++at;
  for (int k = 0; k < 8; ++k) out.push_back(kOuterRing[(at + k) % 8]);
  return out;
}

TEST(ChartWriteOrder, EveryChartWritesEachCellOnceLayerByLayer) {
  for (int dun = 0; dun < 2; ++dun)
    for (int ju = 1; ju <= 9; ++ju)
      for (int nn = 1; nn <= 60; ++nn) {
        const std::string code = Code(dun, ju, nn);
        auto writes = ChartWriteOrder(code);
        ASSERT_EQ(writes.size(), 64u) << code;
        std::set<std::pair<int, int>> cells;
        ChartRecord replayed;
        for (size_t i = 0; i < writes.size(); ++i) {
          const auto& w = writes[i];
          EXPECT_EQ(w.field, kLayerOrder[i / 8]) << code << " write " << i;
          EXPECT_NE(w.palace, 5) << code;
          EXPECT_TRUE(w.palace >= 1 && w.palace <= 9) << code;
          cells.insert({static_cast<int>(w.field), w.palace});
          replayed[w.palace].Field(w.field) = w.text;
        }
        EXPECT_EQ(cells.size(), 64u) << code;
        EXPECT_EQ(replayed, *LayChart(code)) << code;
        // The mark comes first, the seven empty texts after it.
        EXPECT_EQ(writes[24].text, "使") << code;
        for (int i = 25; i < 32; ++i) EXPECT_EQ(writes[i].text, "") << code;
      }
}

TEST(ChartWriteOrder, MatchesTheWriteLogOfChart1224) {
  const char* const kLog[8] = {
      "2戊丁 1己 9庚 8辛 7壬 6癸 4丙 3乙",
      "2子亥 1丑 9寅 8卯 7辰 6巳 4戌 3酉",
      "6景 1死 8惊 3开 4休 9生 2伤 7杜",
      "6使 9 8 7 2 4 3 1",
      "7戊丁 6壬 1癸 8己 3辛 4乙 9丙 2庚",
      "7子亥 6辰 1巳 8丑 3卯 4酉 9戌 2寅",
      "7芮禽 6柱 1心 8蓬 3任 4冲 9辅 2英",
      "2直符 7九天 6九地 1朱雀 8勾陈 3六合 4太阴 9螣蛇",
  };
  std::vector<CaptionWrite> expected;
  for (int layer = 0; layer < 8; ++layer) {
    std::istringstream in(kLog[layer]);
    for (std::string tok; in >> tok;) expected.push_back({kLayerOrder[layer], tok[0] - '0', tok.substr(1)});
  }
  ASSERT_EQ(expected.size(), 64u);
  EXPECT_EQ(ChartWriteOrder("1224"), expected);
}

TEST(ChartWriteOrder, EarthCellsFollowTheLayingOrder) {
  struct Case {
    const char* code;
    std::vector<int> palaces;
  };
  const Case cases[] = {
      {"0501", {2, 6, 7, 8, 9, 1, 3, 4}}, {"0537", {2, 6, 7, 8, 9, 1, 3, 4}},
      {"1201", {2, 1, 9, 8, 7, 6, 4, 3}}, {"1160", {1, 9, 8, 7, 6, 2, 4, 3}},
      {"0101", {1, 2, 3, 4, 6, 7, 8, 9}}, {"0907", {9, 1, 2, 3, 4, 6, 7, 8}},
  };
  for (const auto& c : cases) {
    auto w = ChartWriteOrder(c.code);
    EXPECT_EQ(PalacesOf(w, F::kEarthStem), c.palaces) << c.code;
    EXPECT_EQ(PalacesOf(w, F::kEarthBranch), c.palaces) << c.code;
  }
}

TEST(ChartWriteOrder, RingLayersStartWhereTheirPlateTurnsTo) {
  for (int dun = 0; dun < 2; ++dun)
    for (int ju = 1; ju <= 9; ++ju)
      for (int nn = 1; nn <= 60; ++nn) {
        const std::string code = Code(dun, ju, nn);
        ChartLayout l = *LayChartLayout(code);
        auto w = ChartWriteOrder(code);
        // Gates from the envoy's palace, deities from the hour palace,
        // forward round the ring in both dun.
        EXPECT_EQ(PalacesOf(w, F::kGate), RingFrom(l.envoyPalace)) << code;
        EXPECT_EQ(PalacesOf(w, F::kDeity), RingFrom(l.hourPalace)) << code;
        EXPECT_EQ(w[56].text, "直符") << code;
        EXPECT_EQ(w[57].text, dun ? "九天" : "螣蛇") << code;
        EXPECT_EQ(w[63].text, dun ? "螣蛇" : "九天") << code;
        // Heaven layers: from the hour palace in yang dun; in yin dun through
        // the destinations of the source palaces from the ju's palace.
        std::vector<int> heaven = dun ? std::vector<int>(l.heavenDestinations.begin(), l.heavenDestinations.end())
                                      : RingFrom(l.hourPalace);
        EXPECT_EQ(PalacesOf(w, F::kHeavenStem), heaven) << code;
        EXPECT_EQ(PalacesOf(w, F::kHeavenBranch), heaven) << code;
        EXPECT_EQ(PalacesOf(w, F::kStar), heaven) << code;
      }
}

}  // namespace
}  // namespace hx

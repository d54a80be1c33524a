// The order in which a chart procedure writes its 64 captions.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "chart/chart_window_model.h"
#include "chart/laying.h"
#include "fixtures/table_support.h"
#include "fixtures/write_logs.h"

namespace hx {
namespace {

using F = CaptionField;
using fixtures::kLayerWriteOrder;
using fixtures::LayerPalaces;
using fixtures::RingFrom;

TEST(ChartWriteOrder, EveryChartWritesEachCellOnceLayerByLayer) {
  for (const std::string& code : fixtures::AllCodes()) {
    SCOPED_TRACE(code);
    const auto writes = ChartWriteOrder(code);
    const auto rec = LayChart(code);
    ASSERT_TRUE(rec.has_value());
    ASSERT_EQ(writes.size(), 64u);
    std::set<std::pair<int, int>> cells;
    ChartRecord replayed;
    for (int i = 0; i < 64; ++i) {
      const CaptionWrite& w = writes[i];
      EXPECT_EQ(w.field, kLayerWriteOrder[i / 8]) << "write " << i;
      EXPECT_NE(w.palace, 5) << "write " << i;
      EXPECT_TRUE(w.palace >= 1 && w.palace <= 9) << "write " << i;
      if (w.palace < 1 || w.palace > 9) continue;
      EXPECT_TRUE(cells.insert({static_cast<int>(w.field), w.palace}).second) << "write " << i;
      EXPECT_EQ(w.text, (*rec)[w.palace].Field(w.field)) << "write " << i;
      replayed[w.palace].Field(w.field) = w.text;
    }
    EXPECT_EQ(cells.size(), 64u);
    EXPECT_EQ(replayed, *rec);
    // 使 comes first in its layer, so no mark of an earlier chart survives a
    // failure after it; the seven empty texts follow.
    EXPECT_EQ(writes[24].text, "使");
    for (int i = 25; i < 32; ++i) EXPECT_EQ(writes[i].text, "") << "write " << i;
  }
}

TEST(ChartWriteOrder, MatchesTheWriteLogOfChart1224) {
  std::vector<CaptionWrite> expected;
  for (const auto& w : fixtures::kWriteLog1224) expected.push_back({w.field, w.palace, w.text});
  // The procedure's order, the seven empty marks included.
  EXPECT_EQ(ChartWriteOrder("1224"), expected);

  // The window takes the whole chart and announces it once.
  ChartWindowModel window;
  int changes = 0;
  window.SetChangeListener([&] { ++changes; });
  ASSERT_TRUE(window.WriteChart("1224"));
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(window.WriteChart("1225x"));
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(window.Record() == *LayChart("1224"));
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
    EXPECT_EQ(LayerPalaces(w, F::kEarthStem), c.palaces) << c.code;
    EXPECT_EQ(LayerPalaces(w, F::kEarthBranch), c.palaces) << c.code;
  }
}

TEST(ChartWriteOrder, RingLayersStartWhereTheirPlateTurnsTo) {
  for (const ChartLayout& l : fixtures::AllLayouts()) {
    const std::string code = fixtures::CodeOf(l);
    auto w = ChartWriteOrder(code);
    ASSERT_EQ(w.size(), 64u) << code;
    // Gates from the envoy's palace, deities from the hour palace,
    // forward round the ring in both dun.
    EXPECT_EQ(LayerPalaces(w, F::kGate), RingFrom(l.envoyPalace)) << code;
    EXPECT_EQ(LayerPalaces(w, F::kDeity), RingFrom(l.hourPalace)) << code;
    EXPECT_EQ(w[56].text, "直符") << code;
    EXPECT_EQ(w[57].text, l.yin ? "九天" : "螣蛇") << code;
    EXPECT_EQ(w[63].text, l.yin ? "螣蛇" : "九天") << code;
    // Heaven layers: from the hour palace in yang dun; in yin dun through
    // the destinations of the source palaces from the ju's palace.
    std::vector<int> heaven = l.yin ? std::vector<int>(l.heavenDestinations.begin(), l.heavenDestinations.end())
                                    : RingFrom(l.hourPalace);
    EXPECT_EQ(LayerPalaces(w, F::kHeavenStem), heaven) << code;
    EXPECT_EQ(LayerPalaces(w, F::kHeavenBranch), heaven) << code;
    EXPECT_EQ(LayerPalaces(w, F::kStar), heaven) << code;
  }
}

}  // namespace
}  // namespace hx

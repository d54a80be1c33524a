// The order in which a chart's 64 captions are written into the chart
// window: layer by layer for every code, and palace by palace where the
// order is pinned (yang ju 5, yin ju 1 and 2, and the logged chart 1224).
#include <gtest/gtest.h>

#include <set>

#include "chart/chart_window_model.h"
#include "chart/laying.h"
#include "fixtures/table_support.h"
#include "fixtures/write_logs.h"

namespace hx {
namespace {

using fixtures::FieldName;
using fixtures::RingPalace;
using fixtures::RingPos;

constexpr CaptionField kLayerOrder[8] = {
    CaptionField::kEarthStem,  CaptionField::kEarthBranch,  CaptionField::kGate, CaptionField::kEnvoyMark,
    CaptionField::kHeavenStem, CaptionField::kHeavenBranch, CaptionField::kStar, CaptionField::kDeity};

// The palaces of one layer, in write order.
std::vector<int> LayerPalaces(const std::vector<CaptionWrite>& writes, CaptionField f) {
  std::vector<int> out;
  for (const auto& w : writes)
    if (w.field == f) out.push_back(w.palace);
  return out;
}

std::vector<int> RingFrom(int palace) {
  std::vector<int> out;
  for (int k = 0; k < 8; ++k) out.push_back(RingPalace(RingPos(palace) + k));
  return out;
}

TEST(TableWriteOrder, EveryCodeWritesEachCellOnceLayerByLayer) {
  for (const std::string& code : fixtures::AllCodes()) {
    SCOPED_TRACE(code);
    const auto writes = ChartWriteOrder(code);
    const auto rec = LayChart(code);
    ASSERT_TRUE(rec.has_value());
    ASSERT_EQ(writes.size(), 64u);
    std::set<std::pair<int, int>> cells;
    for (int i = 0; i < 64; ++i) {
      const CaptionWrite& w = writes[i];
      EXPECT_EQ(w.field, kLayerOrder[i / 8]) << "write " << i;
      EXPECT_NE(w.palace, 5);
      EXPECT_TRUE(cells.insert({static_cast<int>(w.field), w.palace}).second) << "write " << i;
      EXPECT_EQ(w.text, (*rec)[w.palace].Field(w.field)) << "write " << i;
    }
    EXPECT_EQ(cells.size(), 64u);
    // 使 comes first in its layer, so no mark of an earlier chart survives a
    // failure after it.
    EXPECT_EQ(writes[24].text, "使");
  }
}

TEST(TableWriteOrder, Chart1224OnARecordingWriter) {
  ChartWindowModel window;
  std::vector<CaptionWrite> log;
  window.writeHook = [&](const CaptionWrite& w) {
    log.push_back(w);
    return true;
  };
  ASSERT_TRUE(window.WriteChart("1224"));
  ASSERT_EQ(log.size(), 64u);
  std::set<int> emptyMarks, expectedEmpty;
  for (int i = 0; i < 64; ++i) {
    const auto& want = fixtures::kWriteLog1224[i];
    const auto& got = log[i];
    if (i > 24 && i < 32) {  // the seven empty marks come in any order
      EXPECT_EQ(got.field, CaptionField::kEnvoyMark) << "write " << i;
      EXPECT_EQ(got.text, "") << "write " << i;
      emptyMarks.insert(got.palace);
      expectedEmpty.insert(want.palace);
      continue;
    }
    EXPECT_EQ(got.field, want.field) << "write " << i;
    EXPECT_EQ(got.palace, want.palace) << "write " << i << " " << FieldName(want.field);
    EXPECT_EQ(got.text, want.text) << "write " << i << " " << FieldName(want.field);
  }
  EXPECT_EQ(emptyMarks, expectedEmpty);
  EXPECT_TRUE(window.Record() == *LayChart("1224"));
}

// Yang ju 5: the earth cells in the laying order from palace 5 (read as 2),
// the gates round the ring from the envoy's palace, the heaven layers and
// deities round the ring from the hour palace.
TEST(TableWriteOrder, YangJu5) {
  const std::vector<int> earth = {2, 6, 7, 8, 9, 1, 3, 4};
  for (int nn = 1; nn <= 60; ++nn) {
    const std::string code = "05" + std::string(nn < 10 ? "0" : "") + std::to_string(nn);
    SCOPED_TRACE(code);
    const auto l = LayChartLayout(code);
    ASSERT_TRUE(l.has_value());
    const auto w = ChartWriteOrder(code);
    EXPECT_EQ(LayerPalaces(w, CaptionField::kEarthStem), earth);
    EXPECT_EQ(LayerPalaces(w, CaptionField::kEarthBranch), earth);
    EXPECT_EQ(LayerPalaces(w, CaptionField::kGate), RingFrom(l->envoyPalace));
    EXPECT_EQ(LayerPalaces(w, CaptionField::kEnvoyMark)[0], l->envoyPalace);
    for (CaptionField f : {CaptionField::kHeavenStem, CaptionField::kHeavenBranch, CaptionField::kStar,
                           CaptionField::kDeity})
      EXPECT_EQ(LayerPalaces(w, f), RingFrom(l->hourPalace)) << FieldName(f);
  }
}

// Yin ju 1 and 2: the earth cells in the laying order backward from the ju's
// palace, the gates from the envoy's palace, the heaven layers through the
// destinations of the source palaces (the ring from the ju's palace), the
// deities from the hour palace.
TEST(TableWriteOrder, YinJu1And2) {
  const std::vector<int> earth1 = {1, 9, 8, 7, 6, 2, 4, 3};
  const std::vector<int> earth2 = {2, 1, 9, 8, 7, 6, 4, 3};
  for (const std::string& code : fixtures::CodesBetween("1101", "1260")) {
    SCOPED_TRACE(code);
    const auto l = LayChartLayout(code);
    ASSERT_TRUE(l.has_value());
    const auto w = ChartWriteOrder(code);
    const auto& earth = code[1] == '1' ? earth1 : earth2;
    EXPECT_EQ(LayerPalaces(w, CaptionField::kEarthStem), earth);
    EXPECT_EQ(LayerPalaces(w, CaptionField::kEarthBranch), earth);
    EXPECT_EQ(LayerPalaces(w, CaptionField::kGate), RingFrom(l->envoyPalace));
    EXPECT_EQ(LayerPalaces(w, CaptionField::kEnvoyMark)[0], l->envoyPalace);
    // The ju's palace hands its captions to the palace its home star lands on.
    const int juPalace = code[1] - '0';
    const int firstDestination =
        fixtures::PalaceHolding(l->record, CaptionField::kStar, fixtures::HomeStar(juPalace));
    for (CaptionField f : {CaptionField::kHeavenStem, CaptionField::kHeavenBranch, CaptionField::kStar})
      EXPECT_EQ(LayerPalaces(w, f), RingFrom(firstDestination)) << FieldName(f);
    EXPECT_EQ(LayerPalaces(w, CaptionField::kDeity), RingFrom(l->hourPalace));
    std::vector<std::string> deities;
    for (const auto& x : w)
      if (x.field == CaptionField::kDeity) deities.push_back(x.text);
    EXPECT_EQ(deities, (std::vector<std::string>{"直符", "九天", "九地", "朱雀", "勾陈", "六合", "太阴", "螣蛇"}));
  }
}

TEST(TableWriteOrder, HeavenDestinations) {
  for (const auto& d : fixtures::kHeavenDestinations) {
    SCOPED_TRACE(d.code);
    const auto l = LayChartLayout(d.code);
    ASSERT_TRUE(l.has_value());
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(l->sourcePalaces[i], d.sources[i]) << i;
      EXPECT_EQ(l->heavenDestinations[i], d.destinations[i]) << i;
      EXPECT_EQ(l->record[d.destinations[i]].star, fixtures::HomeStar(d.sources[i])) << i;
    }
  }
  // In every yin chart of ju 1 and 2 the destinations are the ring turned by
  // the heaven turn, each palace once.
  for (const std::string& code : fixtures::CodesBetween("1101", "1260")) {
    const auto l = LayChartLayout(code);
    ASSERT_TRUE(l.has_value());
    std::set<int> seen(l->heavenDestinations.begin(), l->heavenDestinations.end());
    EXPECT_EQ(seen.size(), 8u) << code;
    EXPECT_EQ(seen.count(5), 0u) << code;
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(l->heavenDestinations[i], RingPalace(RingPos(l->sourcePalaces[i]) + l->heavenTurn)) << code;
  }
}

}  // namespace
}  // namespace hx

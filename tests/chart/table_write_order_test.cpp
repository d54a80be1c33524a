// The order of a chart's 64 writes, palace by palace, where the chart table
// pins it: yang ju 5, yin ju 1 and 2. The order common to every code and the
// logged chart 1224 are in laying_write_order_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/laying.h"
#include "fixtures/table_support.h"

namespace hx {
namespace {

using fixtures::FieldName;
using fixtures::LayerPalaces;
using fixtures::RingFrom;

// Yang ju 5: the earth cells in the laying order from palace 5 (read as 2),
// the gates round the ring from the envoy's palace, the heaven layers and
// deities round the ring from the hour palace.
TEST(TableWriteOrder, YangJu5) {
  const std::vector<int> earth = {2, 6, 7, 8, 9, 1, 3, 4};
  for (const std::string& code : fixtures::CodesBetween("0501", "0560")) {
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

}  // namespace
}  // namespace hx

/*
 * Checks the twip geometry that LayoutChart computes for the chart window: the four rings and
 * their drawn lines, the cell point for each caption of each palace, mountain labels, direction
 * words, the picture frame and the two titles. Most cases use one 15000 by 15000-wide, 9000-high
 * worked window and compare against hand-worked numbers. Other tests sweep several window sizes
 * for symmetry and check windows too small to size the picture.
 */
#include <gtest/gtest.h>

#include "chart/chart_layout.h"

namespace hx {
namespace {

using F = CaptionField;

// Fixes both title widths so title positions can be worked by hand, e.g. chart title x = (15000 -
// 4000) / 2 = 5500 and dun-ju title x = (15000 - 3500) / 2 = 5750; T defaults to 465, which puts
// ring 1's top at 465 + 50 = 515.
ChartWindowLayout Layout(double W, double H, double T = 465) {
  ChartLayoutInput in = ChartLayoutInput::Standard(W, H);
  in.T = T;
  in.chartTitleWidth = 4000;
  in.dunJuTitleWidth = 3500;
  return LayoutChart(in);
}

// Exact double comparison holds because every expected coordinate here is a whole or half twip.
void ExpectAt(const TwipPoint& p, double x, double y) {
  EXPECT_DOUBLE_EQ(p.x, x);
  EXPECT_DOUBLE_EQ(p.y, y);
}

TEST(ChartLayout, WorkedExample) {
  const ChartWindowLayout l = Layout(15000, 9000);
  EXPECT_DOUBLE_EQ(l.y1, 515);
  EXPECT_DOUBLE_EQ(l.x0, 2437.5);
  // Ring 1, with its bottom and right sides 30 further out.
  EXPECT_EQ(l.lines[1][kTopSide], (TwipLine{{2437.5, 515}, {12562.5, 515}}));
  // The drawn bottom line is 8515, that is ring 1's bottom 8485 plus 30, and the right line at
  // 12592.5 is 12562.5 plus 30.
  EXPECT_EQ(l.lines[1][kBottomSide], (TwipLine{{2437.5, 8515}, {12562.5, 8515}}));
  EXPECT_EQ(l.lines[1][kLeftSide], (TwipLine{{2437.5, 515}, {2437.5, 8515}}));
  EXPECT_EQ(l.lines[1][kRightSide], (TwipLine{{12592.5, 515}, {12592.5, 8515}}));
  // Ring 4.
  EXPECT_EQ(l.lines[4][kTopSide], (TwipLine{{4312.5, 1640}, {10687.5, 1640}}));
  EXPECT_EQ(l.lines[4][kBottomSide], (TwipLine{{4312.5, 7360}, {10687.5, 7360}}));
  EXPECT_EQ(l.lines[4][kRightSide], (TwipLine{{10687.5, 1640}, {10687.5, 7360}}));
  // Picture one cell inside ring 4.
  ExpectAt(l.picturePos, 4687.5, 2015);
  EXPECT_TRUE(l.pictureSized);
  EXPECT_DOUBLE_EQ(l.pictureSize.w, 5625);
  EXPECT_DOUBLE_EQ(l.pictureSize.h, 4970);
  // Deities of the middle palaces and a mountain label.
  ExpectAt(l.Cell(F::kDeity, 9), 7125, 515);
  ExpectAt(l.Cell(F::kDeity, 1), 7125, 8110);
  ExpectAt(l.Cell(F::kDeity, 3), 2437.5, 4312.5);
  ExpectAt(l.Cell(F::kDeity, 7), 11812.5, 4312.5);
  ExpectAt(l.mountain[9], 6390, 554);
  // Titles centred by their own widths.
  ExpectAt(l.chartTitle, 5500, 0);
  ExpectAt(l.dunJuTitle, 5750, 0);
}

// Each expected point is one of the ring edges listed below, or a step of 375 or 750 twips from
// one of them.
TEST(ChartLayout, CellsOfEveryPalace) {
  const ChartWindowLayout l = Layout(15000, 9000);
  struct Case {
    int palace;
    F field;
    double x, y;
  };
  // L1 2437.5, L2 3187.5, L3 3937.5, L4 4312.5; R1 12562.5, R2 11812.5,
  // R3 11062.5, R4 10687.5; T1 515 .. T4 1640; B1 8485 .. B4 7360.
  const Case cases[] = {
      {4, F::kDeity, 2437.5, 515},        {4, F::kHeavenBranch, 3937.5, 890},
      {4, F::kStar, 3187.5, 1265},        {4, F::kEnvoyMark, 3937.5, 1640},
      {4, F::kEarthBranch, 4687.5, 1640}, {2, F::kDeity, 11812.5, 515},
      {2, F::kHeavenBranch, 10312.5, 890}, {2, F::kGate, 10687.5, 1265},
      {2, F::kEarthStem, 10312.5, 1640},  {2, F::kEarthBranch, 10312.5, 2375},
      {8, F::kDeity, 2437.5, 8110},       {8, F::kStar, 3187.5, 7360},
      {8, F::kEnvoyMark, 3937.5, 6985},   {8, F::kEarthBranch, 4687.5, 6985},
      {6, F::kHeavenStem, 11062.5, 7735}, {6, F::kHeavenBranch, 10312.5, 7735},
      {6, F::kEarthBranch, 9952.5, 6985}, {9, F::kHeavenBranch, 6000, 890},
      {9, F::kHeavenStem, 6750, 890},     {9, F::kStar, 7500, 890},
      {9, F::kEnvoyMark, 7500, 1265},     {9, F::kEarthStem, 7312.5, 1640},
      {9, F::kEarthBranch, 7672.5, 1640}, {1, F::kHeavenBranch, 6000, 7735},
      {1, F::kStar, 7500, 7735},          {1, F::kEarthBranch, 7687.5, 6985},
      {3, F::kHeavenBranch, 3187.5, 3750}, {3, F::kHeavenStem, 3187.5, 4125},
      {3, F::kStar, 3187.5, 4500},        {3, F::kEarthBranch, 4312.5, 4687.5},
      {7, F::kHeavenStem, 11062.5, 4125}, {7, F::kEnvoyMark, 10687.5, 4500},
      {7, F::kEarthStem, 10312.5, 4312.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "palace " << c.palace << " field " << static_cast<int>(c.field));
    ExpectAt(l.Cell(c.field, c.palace), c.x, c.y);
  }
}

// Mountain labels are placed by offsets from the deity cells and ring edges, 39 and 195 twips.
// Palace 5 has an empty mountain caption.
TEST(ChartLayout, MountainsAndDirectionWords) {
  const ChartWindowLayout l = Layout(15000, 9000);
  ExpectAt(l.mountain[4], 2437.5 + 39, 890);
  ExpectAt(l.mountain[8], 2437.5 + 39, 8110 - 195);
  ExpectAt(l.mountain[6], 11812.5, 8110 - 195);
  ExpectAt(l.mountain[1], 7125 - 735, 8110 + 375 - 195 - 39);
  ExpectAt(l.mountain[7], 11812.5, 4312.5 - 195);
  ExpectAt(l.directionWord[0], 11812.5 + 187.5, 4687.5);  // 西
  ExpectAt(l.directionWord[1], 7875, 8110);               // 北
  ExpectAt(l.directionWord[2], 7875, 515);                // 南
  ExpectAt(l.directionWord[3], 2437.5 + 187.5, 4687.5);   // 东
  EXPECT_EQ(MountainCaption(9), "丙午丁");
  EXPECT_EQ(MountainCaption(5), "");
  EXPECT_EQ(DirectionWord(2), "南");
}

// For every size and T, each ring's left plus right equals W and top plus bottom equals H, so all
// four rings are centred. The drawn right and bottom lines stay 30 twips outside ring 1.
TEST(ChartLayout, RingsSymmetricAtAnySize) {
  for (double W : {5250.0, 9000.0, 15000.0, 20011.0})
    for (double H : {6000.0, 9000.0, 12345.0})
      for (double T : {465.0, 700.0}) {
        const ChartWindowLayout l = Layout(W, H, T);
        for (int k = 1; k <= 4; ++k) {
          const RingEdges& r = l.ring[k];
          EXPECT_DOUBLE_EQ(r.left + r.right, W);
          EXPECT_DOUBLE_EQ(r.top + r.bottom, H);
        }
        EXPECT_DOUBLE_EQ(l.lines[1][kRightSide].from.x, l.ring[1].right + 30);
        EXPECT_DOUBLE_EQ(l.lines[1][kBottomSide].from.y, l.ring[1].bottom + 30);
        EXPECT_DOUBLE_EQ(l.ring[1].top, T + 50);
      }
  // At 14 cell widths ring 1 starts at the left edge.
  EXPECT_DOUBLE_EQ(Layout(5250, 9000).ring[1].left, 0);
}

// An oversized ring is not clamped: a negative left edge is used as it is. The picture keeps its
// size and is placed at an offset from x0 and y1.
TEST(ChartLayout, TooSmallKeepsThePictureSize) {
  const ChartWindowLayout narrow = Layout(3000, 9000);
  EXPECT_FALSE(narrow.pictureSized);
  EXPECT_LT(narrow.ring[1].left, 0);  // applied as it is
  ExpectAt(narrow.picturePos, narrow.x0 + 2250, 515 + 1500);
  EXPECT_FALSE(Layout(15000, 3000).pictureSized);
  // Here H is 4030; the picture's height works out to zero and still counts as sized.
  EXPECT_TRUE(Layout(3750, 2 * 515 + 3000).pictureSized);  // zero size still fits
}

}  // namespace
}  // namespace hx

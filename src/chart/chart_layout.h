// Where everything of the chart window stands for a given client size. All
// values are twips (1/1440 inch) of the client area, origin top left, kept
// with their fractions; the window converts them to pixels.
#pragma once

#include <array>
#include <string>

#include "chart/chart_record.h"

namespace hx {

struct TwipPoint {
  double x = 0, y = 0;
  bool operator==(const TwipPoint&) const = default;
};
struct TwipSize {
  double w = 0, h = 0;
  bool operator==(const TwipSize&) const = default;
};
struct TwipLine {
  TwipPoint from, to;
  bool operator==(const TwipLine&) const = default;
};

// The fixed size of a chart cell (the earth cells differ between palaces).
TwipSize ChartCellSize(CaptionField field, int palace, double u = 375, double h = 375);

struct ChartLayoutInput {
  double W = 0, H = 0;   // client size
  double u = 375, h = 375;  // cell unit: palace digit 9
  double T = 465;        // height of the ChartTitle label as sized to its text
  double m = 195, mw = 735;  // mountain label height and width
  double chartTitleWidth = 0;
  double dunJuTitleWidth = 0;
  // Earth cell sizes per palace 1..9; filled with the window's own sizes.
  std::array<TwipSize, 10> earthStem{};
  std::array<TwipSize, 10> earthBranch{};

  // The window's sizes for everything but W, H and the title widths.
  static ChartLayoutInput Standard(double W, double H);
};

struct RingEdges {
  double left = 0, right = 0, top = 0, bottom = 0;
};

// Line sides, in the order of the ring's line controls.
enum RingSide { kTopSide = 0, kBottomSide, kLeftSide, kRightSide };

struct ChartWindowLayout {
  double y1 = 0, x0 = 0;
  std::array<RingEdges, 5> ring{};  // rings 1..4
  TwipPoint chartTitle, dunJuTitle;
  std::array<std::array<TwipLine, 4>, 5> lines{};  // rings 1..4, by RingSide
  TwipPoint picturePos;
  TwipSize pictureSize;
  // False when the window is too small: the picture keeps its previous size
  // and only moves.
  bool pictureSized = false;
  // Per palace 1..9 (5 unused), per CaptionField.
  std::array<std::array<TwipPoint, kCaptionFieldCount>, 10> cell{};
  std::array<TwipPoint, 10> mountain{};
  // Direction words: 0 "西", 1 "北", 2 "南", 3 "东".
  std::array<TwipPoint, 4> directionWord{};

  const TwipPoint& Cell(CaptionField f, int palace) const { return cell[palace][static_cast<int>(f)]; }
};

// Lays the chart window out from its client size. Pure; no state.
ChartWindowLayout LayoutChart(const ChartLayoutInput& in);

// The mountains of each palace (palace 5 has none).
const std::string& MountainCaption(int palace);
// Direction word of element 0..3: "西", "北", "南", "东".
const std::string& DirectionWord(int element);

}  // namespace hx

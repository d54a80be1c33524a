/*
 * Computes where the chart window's captions, ring lines, picture, mountain labels and direction
 * words stand, in twips, from the client size. ChartCellSize gives fixed cell sizes, which
 * Standard copies into the input's earth tables. LayoutChart derives a left margin and a top
 * offset and builds four nested rings from them. It then places each palace's cells against ring
 * edges or, for the middle column and row, against the window centre. Mountain labels and
 * direction words come last, from the deity cells already stored, and MountainCaption and
 * DirectionWord give the matching texts.
 */
#include "chart/chart_layout.h"

#include <string>

namespace hx {

TwipSize ChartCellSize(CaptionField field, int palace, double u, double h) {
  switch (field) {
    case CaptionField::kEarthStem:
      // Earth cells ignore u and h; palace 2's stem is tall enough to hold the branch under it,
      // and palace 9's is shorter than the rest.
      if (palace == 2) return {375, 735};
      if (palace == 9) return {360, 315};
      return {375, 375};
    case CaptionField::kEarthBranch:
      if (palace == 2) return {360, 630};
      return {360, 315};
    // Gates and envoy marks are one unit wide; the heaven, star and deity cells are two.
    case CaptionField::kGate:
    case CaptionField::kEnvoyMark:
      return {u, h};
    case CaptionField::kHeavenStem:
    case CaptionField::kHeavenBranch:
    case CaptionField::kStar:
    case CaptionField::kDeity:
      return {2 * u, h};
  }
  return {u, h};
}

ChartLayoutInput ChartLayoutInput::Standard(double W, double H) {
  ChartLayoutInput in;
  in.W = W;
  in.H = H;
  // Palace 5 is filled too, while index 0 stays zero-sized.
  for (int p = 1; p <= 9; ++p) {
    in.earthStem[p] = ChartCellSize(CaptionField::kEarthStem, p);
    in.earthBranch[p] = ChartCellSize(CaptionField::kEarthBranch, p);
  }
  return in;
}

namespace {

void Put(ChartWindowLayout& l, int palace, CaptionField f, double x, double y) {
  l.cell[palace][static_cast<int>(f)] = {x, y};
}

}  // namespace

ChartWindowLayout LayoutChart(const ChartLayoutInput& in) {
  using F = CaptionField;
  ChartWindowLayout l;
  const double W = in.W, H = in.H, u = in.u, h = in.h, m = in.m, mw = in.mw;
  l.y1 = in.T + 50;
  // Example: W 9000 and u 375 give x0 = (9000 - 5250) / 4 = 937.5.
  l.x0 = (W - 14 * u) / 4;

  // Titles: centred at the top, each by its own width.
  l.chartTitle = {(W - in.chartTitleWidth) / 2, 0};
  l.dunJuTitle = {(W - in.dunJuTitleWidth) / 2, 0};

  // Rings: the bands are two cells wide except the one inside ring 3.
  const double dx[5] = {0, 0, 2 * u, 4 * u, 5 * u};
  const double dy[5] = {0, 0, h, 2 * h, 3 * h};
  for (int k = 1; k <= 4; ++k) {
    RingEdges& r = l.ring[k];
    r.left = l.x0 + dx[k];
    r.right = W - l.x0 - dx[k];
    r.top = l.y1 + dy[k];
    r.bottom = H - l.y1 - dy[k];
    // Ring 1's bottom and right sides stand 30 further out.
    const double yk = k == 1 ? r.bottom + 30 : r.bottom;
    const double xk = k == 1 ? r.right + 30 : r.right;
    l.lines[k][kTopSide] = {{r.left, r.top}, {r.right, r.top}};
    l.lines[k][kBottomSide] = {{r.left, yk}, {r.right, yk}};
    l.lines[k][kLeftSide] = {{r.left, r.top}, {r.left, yk}};
    l.lines[k][kRightSide] = {{xk, r.top}, {xk, yk}};
  }
  const RingEdges &r1 = l.ring[1], &r2 = l.ring[2], &r3 = l.ring[3], &r4 = l.ring[4];

  // Picture: one cell inside ring 4.
  l.picturePos = {l.x0 + 6 * u, l.y1 + 4 * h};
  // In the example the width is 9000 - 2 * 3187.5 = 2625; a negative width or height means the
  // rings crowd the centre.
  l.pictureSize = {W - 2 * (l.x0 + 6 * u), H - 2 * l.y1 - 8 * h};
  l.pictureSized = l.pictureSize.w >= 0 && l.pictureSize.h >= 0;

  auto es = [&](int p) { return in.earthStem[p]; };
  auto eb = [&](int p) { return in.earthBranch[p]; };

  // Palace 4, top left.
  Put(l, 4, F::kDeity, r1.left, r1.top);
  Put(l, 4, F::kHeavenStem, r2.left, r2.top);
  Put(l, 4, F::kHeavenBranch, r2.left + 2 * u, r2.top);
  Put(l, 4, F::kStar, r2.left, r2.top + h);
  Put(l, 4, F::kGate, r3.left, r3.top);
  Put(l, 4, F::kEnvoyMark, r3.left, r3.top + h);
  Put(l, 4, F::kEarthStem, r4.left, r4.top);
  // The branch sits right of the stem, at the stem's own width from the ring edge.
  Put(l, 4, F::kEarthBranch, r4.left + es(4).w, r4.top);
  // Palace 2, top right: the earth branch goes below the tall earth stem.
  Put(l, 2, F::kDeity, r1.right - 2 * u, r1.top);
  // On the right side each cell is placed at the edge minus its width, and the heaven branch goes
  // left of the stem.
  Put(l, 2, F::kHeavenStem, r2.right - 2 * u, r2.top);
  Put(l, 2, F::kHeavenBranch, r2.right - 4 * u, r2.top);
  Put(l, 2, F::kStar, r2.right - 2 * u, r2.top + h);
  Put(l, 2, F::kGate, r3.right - u, r3.top);
  Put(l, 2, F::kEnvoyMark, r3.right - u, r3.top + h);
  Put(l, 2, F::kEarthStem, r4.right - u, r4.top);
  Put(l, 2, F::kEarthBranch, r4.right - u, r4.top + es(2).h);
  // Palace 8, bottom left.
  Put(l, 8, F::kDeity, r1.left, r1.bottom - h);
  Put(l, 8, F::kHeavenStem, r2.left, r2.bottom - h);
  Put(l, 8, F::kHeavenBranch, r2.left + 2 * u, r2.bottom - h);
  Put(l, 8, F::kStar, r2.left, r2.bottom - 2 * h);
  Put(l, 8, F::kGate, r3.left, r3.bottom - h);
  Put(l, 8, F::kEnvoyMark, r3.left, r3.bottom - 2 * h);
  Put(l, 8, F::kEarthStem, r4.left, r4.bottom - h);
  Put(l, 8, F::kEarthBranch, r4.left + es(8).w, r4.bottom - h);
  // Palace 6, bottom right.
  Put(l, 6, F::kDeity, r1.right - 2 * u, r1.bottom - h);
  Put(l, 6, F::kHeavenStem, r2.right - 2 * u, r2.bottom - h);
  Put(l, 6, F::kHeavenBranch, r2.right - 4 * u, r2.bottom - h);
  Put(l, 6, F::kStar, r2.right - 2 * u, r2.bottom - 2 * h);
  Put(l, 6, F::kGate, r3.right - u, r3.bottom - h);
  Put(l, 6, F::kEnvoyMark, r3.right - u, r3.bottom - 2 * h);
  Put(l, 6, F::kEarthStem, r4.right - u, r4.bottom - h);
  // The branch sits left of the earth stem by the branch's own width.
  Put(l, 6, F::kEarthBranch, r4.right - u - eb(6).w, r4.bottom - h);
  // Palace 9, top middle; palace 1 reads in the same order at the bottom.
  Put(l, 9, F::kDeity, (W - 2 * u) / 2, r1.top);
  // The two-unit heaven stem ends at the centre and the star starts there; the branch lies a
  // further two units left. In the same way, the one-unit gate ends at the centre and the envoy
  // mark starts there.
  Put(l, 9, F::kHeavenStem, (W - 4 * u) / 2, r2.top);
  Put(l, 9, F::kHeavenBranch, (W - 4 * u) / 2 - 2 * u, r2.top);
  Put(l, 9, F::kStar, W / 2, r2.top);
  Put(l, 9, F::kGate, (W - 2 * u) / 2, r3.top);
  Put(l, 9, F::kEnvoyMark, W / 2, r3.top);
  Put(l, 9, F::kEarthStem, (W - u) / 2, r4.top);
  Put(l, 9, F::kEarthBranch, (W - u) / 2 + es(9).w, r4.top);
  Put(l, 1, F::kDeity, (W - 2 * u) / 2, r1.bottom - h);
  Put(l, 1, F::kHeavenStem, (W - 4 * u) / 2, r2.bottom - h);
  Put(l, 1, F::kHeavenBranch, (W - 4 * u) / 2 - 2 * u, r2.bottom - h);
  Put(l, 1, F::kStar, W / 2, r2.bottom - h);
  Put(l, 1, F::kGate, (W - 2 * u) / 2, r3.bottom - h);
  Put(l, 1, F::kEnvoyMark, W / 2, r3.bottom - h);
  Put(l, 1, F::kEarthStem, (W - u) / 2, r4.bottom - h);
  Put(l, 1, F::kEarthBranch, (W - u) / 2 + es(1).w, r4.bottom - h);
  // Palaces 3 and 7, left and right middle.
  Put(l, 3, F::kDeity, r1.left, (H - h) / 2);
  Put(l, 3, F::kHeavenStem, r2.left, (H - 2 * h) / 2);
  Put(l, 3, F::kHeavenBranch, r2.left, (H - 2 * h) / 2 - h);
  Put(l, 3, F::kStar, r2.left, H / 2);
  Put(l, 3, F::kGate, r3.left, (H - 2 * h) / 2);
  Put(l, 3, F::kEnvoyMark, r3.left, H / 2);
  Put(l, 3, F::kEarthStem, r4.left, (H - h) / 2);
  Put(l, 3, F::kEarthBranch, r4.left, (H - h) / 2 + es(3).h);
  Put(l, 7, F::kDeity, r1.right - 2 * u, (H - h) / 2);
  Put(l, 7, F::kHeavenStem, r2.right - 2 * u, (H - 2 * h) / 2);
  Put(l, 7, F::kHeavenBranch, r2.right - 2 * u, (H - 2 * h) / 2 - h);
  Put(l, 7, F::kStar, r2.right - 2 * u, H / 2);
  Put(l, 7, F::kGate, r3.right - u, (H - 2 * h) / 2);
  Put(l, 7, F::kEnvoyMark, r3.right - u, H / 2);
  Put(l, 7, F::kEarthStem, r4.right - u, (H - h) / 2);
  Put(l, 7, F::kEarthBranch, r4.right - u, (H - h) / 2 + es(7).h);

  // Mountain labels, relative to each palace's deity.
  auto deity = [&](int p) { return l.Cell(F::kDeity, p); };
  l.mountain[4] = {deity(4).x + 0.2 * m, deity(4).y + h};
  l.mountain[2] = {deity(2).x, deity(2).y + h};
  l.mountain[8] = {deity(8).x + 0.2 * m, deity(8).y - m};
  l.mountain[6] = {deity(6).x, deity(6).y - m};
  l.mountain[9] = {deity(9).x - mw, deity(9).y + 0.2 * m};
  l.mountain[1] = {deity(1).x - mw, deity(1).y + h - m - 0.2 * m};
  l.mountain[3] = {deity(3).x + 0.2 * m, deity(3).y - m};
  l.mountain[7] = {deity(7).x, deity(7).y - m};

  // Direction words beside or below the middle palaces' deities.
  l.directionWord[0] = {deity(7).x + u / 2, deity(7).y + h};
  l.directionWord[1] = {deity(1).x + 2 * u, deity(1).y};
  l.directionWord[2] = {deity(9).x + 2 * u, deity(9).y};
  l.directionWord[3] = {deity(3).x + u / 2, deity(3).y + h};
  return l;
}

const std::string& MountainCaption(int palace) {
  static const std::string kCaptions[10] = {"",       "癸子壬", "未坤申", "乙卯甲", "辰巽巳",
                                            "",       "亥乾戌", "庚酉辛", "寅艮丑", "丙午丁"};
  // Out-of-range palaces get this static empty string, so the returned reference stays valid;
  // palaces 0 and 5 give empty captions.
  static const std::string kNone;
  if (palace < 0 || palace > 9) return kNone;
  return kCaptions[palace];
}

const std::string& DirectionWord(int element) {
  static const std::string kWords[4] = {"西", "北", "南", "东"};
  static const std::string kNone;
  if (element < 0 || element > 3) return kNone;
  return kWords[element];
}

}  // namespace hx

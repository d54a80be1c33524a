// The talisman pictures NNN.jpg: our own talisman style, and the side panel's
// diagrams on the same paper.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "brush.h"
#include "pictures.h"

namespace hx::picgen {

namespace {

constexpr double kPi = std::numbers::pi;
// Every layout coordinate below is in the 360 by 600 pixel space of the sheet.
constexpr double W = kTalismanWidth, H = kTalismanHeight;

const QColor kCinnabar(182, 30, 22);
const QColor kSoot(30, 24, 22);
const QColor kSealRed(204, 38, 34);

// Each picture draws from its own sequence, fixed by its number alone.
Rng SeedFor(int number) { return Rng(0x5EED0000u + static_cast<uint64_t>(number) * 7919u); }

// The paper and inks of one picture.
struct Sheet {
  QColor paper;
  QColor border;  // border, hooks, marks
  QColor title;   // the written title
};

// Takes three draws from rng for the paper tint, so moving this call shifts every later draw of
// the picture. A black border pairs with a cinnabar title, and a red border with a soot title.
Sheet SheetFor(bool blackBorder, Rng& rng) {
  Sheet s;
  s.paper = QColor(238 + rng.Below(10), 196 + rng.Below(16), 84 + rng.Below(22));
  s.border = blackBorder ? kSoot : kCinnabar;
  s.title = blackBorder ? kCinnabar : kSoot;
  return s;
}

QColor Faded(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

// Offsets each channel and clamps it to 0..255, so a large negative shift on light paper stops at
// zero instead of wrapping.
QColor Shade(const QColor& c, int dr, int dg, int db) {
  return QColor(std::clamp(c.red() + dr, 0, 255), std::clamp(c.green() + dg, 0, 255),
                std::clamp(c.blue() + db, 0, 255));
}

// Yellow paper: a few clouds of deeper colour, fibres, darker edges.
void Paper(QPainter& p, const Sheet& s, Rng& rng) {
  // This flat fill covers the whole sheet, which every picture relies on because DrawTalisman's
  // image starts with unset pixels.
  p.fillRect(QRectF(0, 0, W, H), s.paper);
  // Draws seven soft clouds, each a radial gradient from the tint at alpha 60 to transparent. The
  // fill rectangle is clipped to the sheet, so clouds near an edge stay inside it.
  for (int i = 0; i < 7; ++i) {
    const QPointF c(rng.Uniform(0, W), rng.Uniform(0, H));
    const double r = rng.Uniform(60, 180);
    QRadialGradient g(c, r);
    const QColor tint = rng.Chance(0.5) ? Shade(s.paper, -14, -22, -20) : Shade(s.paper, 8, 10, 16);
    g.setColorAt(0, Faded(tint, 60));
    g.setColorAt(1, Faded(tint, 0));
    p.fillRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r).intersected(QRectF(0, 0, W, H)), g);
  }
  p.setBrush(Qt::NoBrush);
  // Draws 260 short fibres. Each is a quadratic curve whose middle is nudged a few pixels off the
  // chord; most fibres are darker than the paper and some are lighter.
  for (int i = 0; i < 260; ++i) {
    const QPointF a(rng.Uniform(0, W), rng.Uniform(0, H));
    const double ang = rng.Uniform(0, 2 * kPi), len = rng.Uniform(4, 16);
    const QPointF b = a + QPointF(std::cos(ang), std::sin(ang)) * len;
    const QPointF m = (a + b) / 2 + QPointF(rng.Uniform(-3, 3), rng.Uniform(-3, 3));
    QPainterPath fibre(a);
    fibre.quadTo(m, b);
    const QColor tone = rng.Chance(0.6) ? Shade(s.paper, -40, -50, -40) : Shade(s.paper, 14, 24, 40);
    p.setPen(QPen(Faded(tone, 20 + rng.Below(40)), rng.Uniform(0.4, 1.0)));
    p.drawPath(fibre);
  }
  // Older at the edges.
  const QColor edge = Faded(Shade(s.paper, -60, -70, -50), 70);
  const double e = 26;
  // Each gradient runs 26 pixels inward from its sheet edge, from the edge colour to transparent.
  // strips lists its rectangles in the same top, bottom, left, right order as the loop, and the
  // index k depends on that order.
  QLinearGradient top(0, 0, 0, e), bottom(0, H, 0, H - e), left(0, 0, e, 0), right(W, 0, W - e, 0);
  const QRectF strips[4] = {{0, 0, W, e}, {0, H - e, W, e}, {0, 0, e, H}, {W - e, 0, e, H}};
  int k = 0;
  for (QLinearGradient* g : {&top, &bottom, &left, &right}) {
    g->setColorAt(0, edge);
    g->setColorAt(1, Faded(edge, 0));
    p.fillRect(strips[k++], *g);
  }
}

// A line drawn freehand: slightly bowed, pressure changing along it.
void FreehandLine(QPainter& p, QPointF a, QPointF b, const QColor& ink, const Brush& brush, Rng& rng,
                  double bow = 2.0) {
  // The control points sit at the thirds of the chord, each pushed along the unit normal by up to
  // bow pixels. A zero-length line gets a zero normal and stays straight.
  const QPointF d = b - a;
  const double len = std::hypot(d.x(), d.y());
  const QPointF n = len > 0 ? QPointF(-d.y() / len, d.x() / len) : QPointF();
  QPainterPath path(a);
  path.cubicTo(a + d / 3 + n * rng.Uniform(-bow, bow), a + d * 2 / 3 + n * rng.Uniform(-bow, bow), b);
  BrushStroke(p, path, ink, brush, rng);
}

// A double border: a heavy outer frame, each side a stroke of its own, and a
// thin inner one.
void Border(QPainter& p, const Sheet& s, Rng& rng) {
  // The outer frame lies 13 pixels in and the inner one 24. Each outer side overshoots its corners
  // by 2 pixels, so neighbouring strokes cross instead of leaving a gap.
  const double o = 13, i = 24;
  const QPointF tl(o, o), tr(W - o, o), br(W - o, H - o), bl(o, H - o);
  Brush heavy{7.5, 1.15, 0.6, 0.12, Faded(s.paper, 200)};
  FreehandLine(p, tl + QPointF(-2, 0), tr + QPointF(2, 0), s.border, heavy, rng);
  FreehandLine(p, tr + QPointF(0, -2), br + QPointF(0, 2), s.border, heavy, rng);
  FreehandLine(p, br + QPointF(2, 0), bl + QPointF(-2, 0), s.border, heavy, rng);
  FreehandLine(p, bl + QPointF(0, 2), tl + QPointF(0, -2), s.border, heavy, rng);
  Brush thin{2.2, 0.9, 0.5, 0.15};
  FreehandLine(p, {i, i}, {W - i, i}, s.border, thin, rng, 1);
  FreehandLine(p, {W - i, i}, {W - i, H - i}, s.border, thin, rng, 1);
  FreehandLine(p, {W - i, H - i}, {i, H - i}, s.border, thin, rng, 1);
  FreehandLine(p, {i, H - i}, {i, i}, s.border, thin, rng, 1);
}

// A square seal stamped at `centre`: four characters cut in white, read down
// the right column first; the stamp takes the paper unevenly.
void Seal(QPainter& p, QPointF centre, double size, const QString& text, const Sheet& s, Rng& rng) {
  // save and restore keep the translation and the random tilt from leaking into later drawing.
  p.save();
  p.translate(centre);
  p.rotate(rng.Uniform(-6, 6));
  const QRectF box(-size / 2, -size / 2, size, size);
  p.setPen(Qt::NoPen);
  p.setBrush(Faded(kSealRed, 225));
  p.drawRoundedRect(box, size * 0.06, size * 0.06);
  const QStringList chars = Characters(text);
  const QFont font = PrintFont(size * 0.36);
  QFont bold = font;
  bold.setWeight(QFont::Bold);
  const double q = size / 4;
  // The cell centres are in reading order: right column top then bottom, then left column top then
  // bottom. Only the first four characters are placed, and a shorter text leaves cells empty.
  const QPointF cells[4] = {{q, -q}, {q, q}, {-q, -q}, {-q, q}};
  // The characters are drawn in the paper colour so they read as cut out of the red.
  for (int k = 0; k < 4 && k < chars.size(); ++k) BrushGlyph(p, chars[k], bold, cells[k], s.paper, 0.6);
  // Where the stamp did not take.
  p.setPen(Qt::NoPen);
  // Forty paper-coloured specks of varying opacity, scattered over the box, stand for the spots
  // the stamp missed.
  for (int k = 0; k < 40; ++k) {
    p.setBrush(Faded(s.paper, 90 + rng.Below(120)));
    const double r = rng.Uniform(0.5, 1.8);
    p.drawEllipse(QPointF(rng.Uniform(-size / 2, size / 2), rng.Uniform(-size / 2, size / 2)), r, r);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Faded(kSealRed, 235), 2.2));
  p.drawRoundedRect(box.adjusted(2.5, 2.5, -2.5, -2.5), size * 0.05, size * 0.05);
  p.restore();
}

// ---- marks around the title --------------------------------------------------

// A cloud curl: a spiral winding in, and its tail.
void CloudCurl(QPainter& p, QPointF c, double r, bool clockwise, const QColor& ink, Rng& rng) {
  // The radius shrinks linearly from r to a quarter of r over the turns. dir flips the angle's
  // sign; with y pointing down, a growing angle turns clockwise on the page.
  const double turns = rng.Uniform(1.1, 1.8), a0 = rng.Uniform(0, 2 * kPi), dir = clockwise ? 1 : -1;
  QPainterPath path;
  const int n = 40;
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    const double a = a0 + dir * t * turns * 2 * kPi;
    const double rr = r * (1 - 0.75 * t);
    const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * rr;
    if (i == 0) {
      // The path starts 0.9 r away from the first spiral point, in a direction a little behind a0,
      // so the first lineTo draws the tail.
      path.moveTo(pt + QPointF(std::cos(a0 - dir * 0.8), std::sin(a0 - dir * 0.8)) * r * 0.9);
    }
    path.lineTo(pt);
  }
  BrushStroke(p, path, ink, {rng.Uniform(4.5, 6.5), 1.25, 0.2, 0.15}, rng);
}

// A zigzag of lightning from `a` down to `b`.
void Lightning(QPainter& p, QPointF a, QPointF b, double amplitude, const QColor& ink, Rng& rng) {
  // Each leg ends at an even fraction of the way from a to b, pushed sideways to alternate sides.
  // The last leg gets no push, so the stroke ends exactly at b.
  const int legs = 4 + rng.Below(3);
  QPainterPath path(a);
  QPointF last = a;
  for (int k = 1; k <= legs; ++k) {
    const double t = static_cast<double>(k) / legs;
    const double side = (k % 2 ? 1 : -1) * amplitude * rng.Uniform(0.6, 1.0);
    const QPointF pt = a + (b - a) * t + QPointF(k == legs ? 0 : side, 0);
    // Each leg is a quadratic curve whose control point is the leg's midpoint jittered slightly,
    // so the corners stay sharp while the legs bend a little.
    path.quadTo((last + pt) / 2 + QPointF(rng.Uniform(-3, 3), rng.Uniform(-3, 3)), pt);
    last = pt;
  }
  BrushStroke(p, path, ink, {rng.Uniform(4.2, 5.6), 1.3, 0.15, 0.2}, rng);
}

// Stars joined by a cord, as the Dipper is drawn.
void StarChain(QPainter& p, const QRectF& area, const QColor& ink, const QColor& paper, Rng& rng) {
  const int count = 3 + rng.Below(5);
  std::vector<QPointF> stars;
  for (int k = 0; k < count; ++k) {
    // Stars sit at the middles of count equal bands from the top to the bottom of area, so they
    // are spaced evenly down it.
    const double t = (k + 0.5) / count;
    stars.emplace_back(area.left() + area.width() * rng.Uniform(0.15, 0.85), area.top() + area.height() * t);
  }
  QPainterPath cord(stars.front());
  for (size_t k = 1; k < stars.size(); ++k) cord.lineTo(stars[k]);
  BrushStroke(p, cord, ink, {2.8, 1, 0.6, 0.2}, rng);
  // The cord is stroked first, so each star, filled with ink or with paper, covers the cord where
  // it passes through.
  for (const QPointF& s : stars) {
    const double r = rng.Uniform(4.5, 6.5);
    p.setPen(QPen(ink, 2.4));
    p.setBrush(rng.Chance(0.5) ? ink : paper);
    p.drawEllipse(s, r, r);
  }
}

// A ringed character: sun, moon, thunder and the like.
void RingedGlyph(QPainter& p, QPointF c, double r, const QString& ch, const QColor& ink, Rng& rng) {
  QPainterPath ring;
  const double a0 = rng.Uniform(0, 360);
  ring.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), a0);
  // The ring is an open arc that stops short of a full turn, leaving a brush-like gap. The
  // character sits centred inside it at 1.15 r.
  ring.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), a0, rng.Uniform(310, 350));
  BrushStroke(p, ring, ink, {4.2, 1.2, 0.3, 0.15}, rng);
  BrushGlyph(p, ch, BrushFont(r * 1.15), c, ink, 0.6);
}

// A long wave down the side of the title.
void Wave(QPainter& p, QPointF a, QPointF b, double amplitude, const QColor& ink, Rng& rng) {
  const int bends = 2 + rng.Below(3);
  QPainterPath path(a);
  QPointF last = a;
  for (int k = 1; k <= bends; ++k) {
    const QPointF pt = a + (b - a) * (static_cast<double>(k) / bends);
    const double s = (k % 2 ? 1 : -1) * amplitude;
    // Both control points of a bend are pushed sideways the same way by amplitude, and the side
    // alternates from bend to bend, so the curve swings one way and then the other between evenly
    // spaced points.
    path.cubicTo(last + QPointF(s, (pt.y() - last.y()) / 3), pt + QPointF(s, -(pt.y() - last.y()) / 3), pt);
    last = pt;
  }
  BrushStroke(p, path, ink, {rng.Uniform(4.5, 6.5), 1.1, 0.1, 0.18}, rng);
}

// Two or three small characters down the side, as a talisman's side words.
void SideWords(QPainter& p, const QRectF& area, const QColor& ink, Rng& rng) {
  static const QString kWords[] = {QStringLiteral("雷"), QStringLiteral("令"), QStringLiteral("罡"),
                                   QStringLiteral("火"), QStringLiteral("水"), QStringLiteral("星"),
                                   QStringLiteral("日"), QStringLiteral("月"), QStringLiteral("山"),
                                   QStringLiteral("风"), QStringLiteral("镇"), QStringLiteral("安")};
  const int count = 2 + rng.Below(2);
  QString text;
  for (int k = 0; k < count; ++k) text += kWords[rng.Below(12)];
  // Characters may repeat. The cell is capped at 34 pixels and shrinks so that all of them fit the
  // height of area.
  const double cell = std::min(34.0, area.height() / count);
  VerticalText(p, text, BrushFont(cell * 0.8), area, cell, ink, rng);
}

// One of the marks, filling `area` (a narrow upright box beside the title).
void SideMark(QPainter& p, const QRectF& area, bool left, const Sheet& s, Rng& rng) {
  const QPointF c = area.center();
  // Halving the draw folds its values onto cases 0 to 5. If Below(11) gives 0 to 10, each of cases
  // 0 to 4 takes two values and the side words take only one.
  switch (rng.Below(11) / 2) {
    case 0:
      // The upper and lower curls wind in opposite directions, and left mirrors the left box
      // against the right one.
      CloudCurl(p, c + QPointF(0, -area.height() / 4), area.width() * 0.32, left, s.border, rng);
      CloudCurl(p, c + QPointF(0, area.height() / 4), area.width() * 0.28, !left, s.border, rng);
      break;
    case 1:
      Lightning(p, {c.x(), area.top()}, {c.x(), area.bottom()}, area.width() * 0.3, s.border, rng);
      break;
    case 2: StarChain(p, area, s.border, s.paper, rng); break;
    case 3:
      RingedGlyph(p, c, std::min(area.width() * 0.36, area.height() * 0.3),
                  left ? QStringLiteral("日") : QStringLiteral("月"), s.border, rng);
      break;
    case 4:
      Wave(p, {c.x(), area.top()}, {c.x(), area.bottom()}, area.width() * 0.35, s.border, rng);
      break;
    default: SideWords(p, area, s.border, rng); break;
  }
}

// The three hooks over the header.
void Hooks(QPainter& p, double cy, const Sheet& s, Rng& rng) {
  // Either three hooks 30 pixels apart centred on the sheet, with the middle one taller (36
  // against 28), or a single 40-pixel hook at the centre.
  const int count = rng.Chance(0.75) ? 3 : 1;
  const double gap = 30;
  for (int k = 0; k < count; ++k) {
    const double x = W / 2 + (k - (count - 1) / 2.0) * gap + rng.Uniform(-2, 2);
    const double h = count == 1 ? 40 : (k == 1 ? 36 : 28);
    QPainterPath hook(QPointF(x - 4, cy - h / 2));
    // Each hook runs down from its top, bowing right, then turns back up and to the left into a
    // short barb.
    hook.cubicTo(QPointF(x + 3, cy - h / 6), QPointF(x + 2, cy + h / 3), QPointF(x - 1, cy + h / 2));
    hook.quadTo(QPointF(x - 7, cy + h / 2 + 4), QPointF(x - 12, cy + h / 2 - 5));
    BrushStroke(p, hook, s.border, {7.5, 1.35, 0.15, 0.1}, rng);
  }
}

// Over the title: a canopy whose ends turn down, a roof of clouds, or two
// strokes laid across.
void Canopy(QPainter& p, double y, const Sheet& s, Rng& rng) {
  // All three forms span the same random half-width about the sheet's centre and share one brush.
  const double half = rng.Uniform(100, 124);
  const Brush brush{rng.Uniform(6, 8), 1.3, 0.2, 0.12, Faded(s.paper, 200)};
  switch (rng.Below(3)) {
    case 0: {
      // The arch starts 26 pixels below y on the left, rises to y at the centre, falls to 30 below
      // on the right, and hooks back inward at its end.
      QPainterPath arch(QPointF(W / 2 - half, y + 26));
      arch.cubicTo(QPointF(W / 2 - half + 4, y - 6), QPointF(W / 2 - 30, y + rng.Uniform(-6, 2)), QPointF(W / 2, y));
      arch.cubicTo(QPointF(W / 2 + 30, y + rng.Uniform(-2, 6)), QPointF(W / 2 + half - 4, y - 6),
                   QPointF(W / 2 + half, y + 30));
      arch.quadTo(QPointF(W / 2 + half + 2, y + 40), QPointF(W / 2 + half - 8, y + 40));
      BrushStroke(p, arch, s.border, brush, rng);
      break;
    }
    case 1: {
      // Three curls stand at the centre and at two thirds of the half-width on either side, the
      // centre one 4 pixels higher, with a line beneath. The left and centre curls wind one way
      // and the right curl the other.
      for (int k = -1; k <= 1; ++k)
        CloudCurl(p, {W / 2 + k * half * 0.66, y + (k == 0 ? 6 : 10)}, 12, k <= 0, s.border, rng);
      FreehandLine(p, {W / 2 - half, y + 24}, {W / 2 + half, y + 24}, s.border, brush, rng, 4);
      break;
    }
    default: {
      FreehandLine(p, {W / 2 - half, y}, {W / 2 + half, y + rng.Uniform(-4, 4)}, s.border, brush, rng, 5);
      FreehandLine(p, {W / 2 - half * 0.7, y + 16}, {W / 2 + half * 0.7, y + 16 + rng.Uniform(-3, 3)}, s.border,
                   {brush.width * 0.8, 1.2, 0.3, 0.12, brush.paper}, rng, 4);
      break;
    }
  }
}

// Long strokes down both sides of the title, meeting under it.
void Pillars(QPainter& p, double top, double bottom, const Sheet& s, Rng& rng) {
  // The pillars are symmetric about the centre line. Each bows between random control points, then
  // curves inward below bottom so that the two meet at the centre, 14 pixels under it.
  const double x = rng.Uniform(74, 82);
  const Brush brush{rng.Uniform(5, 7), 1.25, 0.25, 0.14, Faded(s.paper, 200)};
  for (int side : {-1, 1}) {
    const double px = W / 2 + side * x;
    QPainterPath pillar(QPointF(px, top));
    pillar.cubicTo(QPointF(px + side * rng.Uniform(-8, 8), top + (bottom - top) * 0.35),
                   QPointF(px + side * rng.Uniform(-8, 8), top + (bottom - top) * 0.7), QPointF(px, bottom));
    pillar.cubicTo(QPointF(px, bottom + 22), QPointF(W / 2 + side * 20, bottom + 26), QPointF(W / 2, bottom + 14));
    BrushStroke(p, pillar, s.border, brush, rng);
  }
}

// Under the title: the talisman's core, then a tail that trails off.
void Foot(QPainter& p, double top, double bottom, const Sheet& s, Rng& rng) {
  const double cx = W / 2 + rng.Uniform(-6, 6);
  // The core is placed at 42 percent of the way from top to bottom, and the tail runs from 62
  // percent down to bottom.
  const double mid = top + (bottom - top) * 0.42;
  switch (rng.Below(3)) {
    case 0: {  // a spiral
      CloudCurl(p, {cx, mid}, 28 + rng.Uniform(0, 8), rng.Chance(0.5), s.border, rng);
      break;
    }
    case 1: {  // strokes laid across, shortening
      for (int k = 0; k < 3; ++k) {
        const double half = 46 - k * 10 + rng.Uniform(-3, 3), y = top + 6 + k * 15;
        FreehandLine(p, {cx - half, y}, {cx + half, y + rng.Uniform(-3, 3)}, s.border,
                     {7.0, 1.3, 0.3, 0.15, Faded(s.paper, 200)}, rng, 3);
      }
      break;
    }
    default: {  // a row of three rings
      for (int k = -1; k <= 1; ++k) {
        QPainterPath ring;
        const QRectF r(cx + k * 30 - 11, mid - 11, 22, 22);
        // Each ring starts at its top and runs 330 degrees clockwise, leaving a gap. The rings are
        // 22 pixels across and 30 apart.
        ring.arcMoveTo(r, 90);
        ring.arcTo(r, 90, -330);
        BrushStroke(p, ring, s.border, {4.6, 1.2, 0.3, 0.1}, rng);
      }
      break;
    }
  }
  QPainterPath tail(QPointF(cx, top + (bottom - top) * 0.62));
  const double sway = rng.Uniform(-14, 14);
  tail.cubicTo(QPointF(cx + sway, top + (bottom - top) * 0.75), QPointF(cx - sway, top + (bottom - top) * 0.88),
               QPointF(cx + rng.Uniform(-8, 8), bottom));
  BrushStroke(p, tail, s.border, {8.5, 1.2, 0.05, 0.12, Faded(s.paper, 200)}, rng);
}

// The title written top to bottom: one column while it is short, else two
// (right column first), split before a bracketed note when it has one.
void Title(QPainter& p, const QString& title, const QRectF& area, const QColor& ink, Rng& rng) {
  const QStringList chars = Characters(title);
  // n is at least one, so an empty title still gets a single column.
  const int n = std::max<int>(1, chars.size());
  QStringList columns;
  // A bracket at index 0 is not used as a split point, and a bracketed title of five characters or
  // fewer stays in one column.
  const int bracket = chars.indexOf(QStringLiteral("（"));
  if (bracket > 0 && n > 5) {
    columns = {chars.mid(0, bracket).join(QString()), chars.mid(bracket).join(QString())};
  } else if (n > 7) {
    // Without a usable bracket, a title of more than seven characters is split in half, with the
    // extra character in the right column: nine characters become columns of five and four.
    const int half = (n + 1) / 2;
    columns = {chars.mid(0, half).join(QString()), chars.mid(half).join(QString())};
  } else {
    columns = {title};
  }
  int longest = 1;
  for (const QString& c : columns) longest = std::max<int>(longest, Characters(c).size());
  // The cell is capped at 60 pixels for one column and 48 for two, and shrinks so the longest
  // column fits. In the 294-pixel title area, a seven-character column gets 42.
  const double cell = std::min(columns.size() == 1 ? 60.0 : 48.0, area.height() / longest);
  const QFont font = BrushFont(cell * 0.92);
  for (int col = 0; col < columns.size(); ++col) {
    // Two columns sit 0.56 cell either side of the centre, the first on the right so it is read
    // first.
    const double x = columns.size() == 1 ? area.center().x() : area.center().x() + (col == 0 ? 1 : -1) * cell * 0.56;
    VerticalText(p, columns[col], font, QRectF(x - cell / 2, area.top(), cell, area.height()), cell, ink, rng);
  }
}

const QString kHeaders[] = {QStringLiteral("敕令"), QStringLiteral("奉令"), QStringLiteral("雷令"),
                            QStringLiteral("神令"), QStringLiteral("敕"), QStringLiteral("令")};
const QString kSeals[] = {QStringLiteral("衡玄盘鉴"), QStringLiteral("衡玄之印"), QStringLiteral("镇符之印"),
                          QStringLiteral("玄鉴符印")};

// A talisman: hooks, header words under a canopy, the title between marks,
// the foot and a seal. A `headerGlyph` (the qi's stem) stands in a ring in
// place of the header words.
void Talisman(QPainter& p, int number, const QString& title, const QString& headerGlyph) {
  // Every draw below comes from this one sequence in a fixed order. Adding, removing or reordering
  // a draw anywhere changes every later detail of this number's picture.
  Rng rng = SeedFor(number);
  // Numbers that leave 2 when divided by 3, such as 002 and 074, get a black border and a cinnabar
  // title; the rest get a red border and a soot title.
  const Sheet s = SheetFor(number % 3 == 2, rng);
  Paper(p, s, rng);
  Border(p, s, rng);

  Hooks(p, 50, s, rng);
  double titleTop = 164;
  if (!headerGlyph.isEmpty()) {
    // The stem's ring is centred at y 118 with radius 36, so it reaches down to 154. The title
    // therefore starts at 172 instead of 164, and no canopy is drawn.
    RingedGlyph(p, {W / 2, 118}, 36, headerGlyph, s.border, rng);
    titleTop = 172;
  } else {
    const QString header = kHeaders[rng.Below(6)];
    const QStringList hc = Characters(header);
    const QFont font = BrushFont(42);
    for (int k = 0; k < hc.size(); ++k) {
      // The header characters stand 48 pixels apart, centred on the sheet: a two-character header
      // puts them at x 156 and 204.
      const double x = W / 2 + (k - (hc.size() - 1) / 2.0) * 48;
      BrushGlyph(p, hc[k], font, {x, 102}, s.border, 1.6);
    }
    Canopy(p, 140, s, rng);
  }

  const double titleBottom = 458;
  const bool pillars = rng.Chance(0.5);
  // The pillars are drawn before the marks and the title, so those paint over them.
  if (pillars) Pillars(p, titleTop - 4, titleBottom - 6, s, rng);
  // The pillars' ends lie 74 to 82 pixels from the centre, at x 98 or more on the left. Narrowing
  // the side boxes to 64 makes the left box end at x 96.
  const double sideWidth = pillars ? 64 : 76;
  const QRectF left(32, titleTop, sideWidth, titleBottom - titleTop),
      right(W - 32 - sideWidth, titleTop, sideWidth, titleBottom - titleTop);
  // Either one mark on each side, or two stacked.
  for (const QRectF& side : {left, right}) {
    const bool isLeft = side == left;
    // A single mark fills the whole box. Otherwise the box is halved, with a 16-pixel gap between
    // the two halves.
    if (rng.Chance(0.4)) {
      SideMark(p, side, isLeft, s, rng);
    } else {
      const double h = side.height() / 2;
      SideMark(p, QRectF(side.left(), side.top(), side.width(), h - 8), isLeft, s, rng);
      SideMark(p, QRectF(side.left(), side.top() + h + 8, side.width(), h - 8), isLeft, s, rng);
    }
  }
  Title(p, title, QRectF(W / 2 - 60, titleTop, 120, titleBottom - titleTop), s.title, rng);
  // The foot spans y 470 to 568, below the title area, which ends at 458.
  Foot(p, 470, 568, s, rng);
  const bool sealLeft = rng.Chance(0.5);
  // The seal sits 82 pixels in from the left or right edge. It is drawn last, so it covers
  // whatever lies beneath it.
  Seal(p, {sealLeft ? 82.0 : W - 82, 522}, 62, kSeals[rng.Below(4)], s, rng);
}

// ---- the side panel's pictures ---------------------------------------------

// Paper and a red border with the heading written across the top.
Sheet Ground(QPainter& p, const QString& heading, Rng& rng) {
  // Side panel pictures always get a red border. They draw from rng in the same Paper-then-Border
  // order as the talismans.
  const Sheet s = SheetFor(false, rng);
  Paper(p, s, rng);
  Border(p, s, rng);
  const QStringList chars = Characters(heading);
  // The heading characters are centred at y 66, each cell at most 46 pixels and narrower when
  // needed to fit 280 pixels: eight characters get 35.
  const double cell = std::min(46.0, (W - 80) / std::max<int>(1, chars.size()));
  const QFont font = BrushFont(cell * 0.9);
  for (int k = 0; k < chars.size(); ++k)
    BrushGlyph(p, chars[k], font, {W / 2 + (k - (chars.size() - 1) / 2.0) * cell, 66}, kSoot, 0.9);
  return s;
}

void Caption(QPainter& p, const QString& text, QPointF centre, double size, const QColor& ink) {
  const QFont font = PrintFont(size);
  const QFontMetricsF fm(font);
  p.setFont(font);
  p.setPen(ink);
  const double w = fm.horizontalAdvance(text);
  // Centres the text horizontally by its advance. It centres vertically by placing the baseline
  // half of ascent minus descent below the centre.
  p.drawText(QPointF(centre.x() - w / 2, centre.y() + (fm.ascent() - fm.descent()) / 2), text);
}

// A number in a small ring.
void Numbered(QPainter& p, QPointF c, int n, const QColor& ink, const Sheet& s) {
  static const QString kNum = QStringLiteral("〇一二三四五六七八九");
  p.setPen(QPen(ink, 1.4));
  p.setBrush(s.paper);
  p.drawEllipse(c, 10, 10);
  // Only n modulo 10 is shown, so a single character fits the ring of radius 10.
  BrushGlyph(p, QString(kNum[n % 10]), PrintFont(13), c, ink, 0);
}

void Arrowhead(QPainter& p, QPointF tip, QPointF from, const QColor& ink, double size = 8) {
  const QPointF d = tip - from;
  const double len = std::hypot(d.x(), d.y());
  if (len <= 0) return;
  // The head is a triangle with its point at tip and its base size back along the line, 0.9 size
  // wide. A zero-length direction draws nothing.
  const QPointF u = d / len, n(-u.y(), u.x());
  QPainterPath head(tip);
  head.lineTo(tip - u * size + n * size * 0.45);
  head.lineTo(tip - u * size - n * size * 0.45);
  head.closeSubpath();
  p.fillPath(head, ink);
}

// 072: four vertical and five horizontal lines, numbered in the order they
// are drawn: across first, top to bottom, then down, left to right.
void FourFiveGrid(QPainter& p, int number, const QString& title) {
  Rng rng = SeedFor(number);
  const Sheet s = Ground(p, title, rng);
  const double left = 64, right = W - 64, top = 150, bottom = 460;
  int order = 1;
  for (int k = 0; k < 5; ++k) {
    // The five horizontals run from y 170 to 440, 67.5 apart, and are numbered 1 to 5 at their
    // left ends.
    const double y = top + 20 + k * (bottom - top - 40) / 4;
    FreehandLine(p, {left + 16, y}, {right, y + rng.Uniform(-2, 2)}, kSoot, {6.5, 1.3, 0.35, 0.12, Faded(s.paper, 200)},
                 rng, 3);
    Numbered(p, {left - 4, y}, order++, kCinnabar, s);
  }
  for (int k = 0; k < 4; ++k) {
    // The four verticals stand at about x 104, 155, 205 and 256 and are numbered 6 to 9 above the
    // grid.
    const double x = left + 40 + k * (right - left - 80) / 3;
    FreehandLine(p, {x, top + 6}, {x + rng.Uniform(-2, 2), bottom}, kSoot, {6.5, 1.3, 0.2, 0.12, Faded(s.paper, 200)},
                 rng, 3);
    Numbered(p, {x, top - 14}, order++, kCinnabar, s);
  }
  Caption(p, QStringLiteral("先横后竖　先上后下"), {W / 2, 498}, 17, kSoot);
  Caption(p, QStringLiteral("先左后右　边画边念"), {W / 2, 526}, 17, kSoot);
  Seal(p, {W - 62, H - 58}, 40, kSeals[0], s, rng);
}

// Palaces of the nine numbers, south at the top: 4 9 2 / 3 5 7 / 8 1 6.
QPointF PalaceCell(int n) {
  // Both tables are indexed by palace number, with entry 0 unused. Palaces 4, 9, 2 fill row 0,
  // then 3, 5, 7 row 1, and 8, 1, 6 row 2; n must be 1 to 9.
  static constexpr int kCol[10] = {0, 1, 2, 0, 0, 1, 2, 2, 0, 1};
  static constexpr int kRow[10] = {0, 2, 0, 1, 0, 1, 2, 1, 2, 0};
  return {static_cast<double>(kCol[n]), static_cast<double>(kRow[n])};
}

// A bare footprint pointing up, for the left or the right foot.
void Footprint(QPainter& p, QPointF c, bool leftFoot, const QColor& ink) {
  p.save();
  p.translate(c);
  p.rotate(leftFoot ? -8 : 8);
  // The left foot is the right foot's outline mirrored, and each foot is tilted 8 degrees outward.
  if (leftFoot) p.scale(-1, 1);
  QPainterPath sole;
  sole.moveTo(0, -16);
  sole.cubicTo(9, -16, 10, -4, 8, 4);
  sole.cubicTo(6, 10, 7, 16, 2, 18);
  sole.cubicTo(-4, 20, -7, 14, -6, 8);
  sole.cubicTo(-5, 2, -9, -4, -8, -9);
  sole.cubicTo(-7, -14, -4, -16, 0, -16);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(sole);
  const QPointF toes[5] = {{-6, -21}, {-1, -23}, {3.5, -22}, {7, -20}, {9.5, -16.5}};
  const double sizes[5] = {3.4, 2.6, 2.3, 2.0, 1.8};
  for (int k = 0; k < 5; ++k) p.drawEllipse(toes[k], sizes[k], sizes[k]);
  p.restore();
}

// 073: the nine steps, one on each palace in the order of the numbers,
// joined by the path the feet take.
void YuSteps(QPainter& p, int number, const QString& title) {
  Rng rng = SeedFor(number);
  const Sheet s = Ground(p, title, rng);
  // With 96-pixel cells, palace 5 lands at (180, 300). The dashed grid lines fall at x 36, 132,
  // 228 and 324 and at y 156, 252, 348 and 444.
  const double cell = 96, x0 = W / 2 - cell, y0 = 300 - cell;
  auto at = [&](int n) {
    const QPointF c = PalaceCell(n);
    return QPointF(x0 + c.x() * cell, y0 + c.y() * cell);
  };
  // The faint nine-palace ground.
  p.setPen(QPen(Faded(kCinnabar, 90), 1.2, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  for (int k = 0; k <= 3; ++k) {
    p.drawLine(QPointF(x0 - cell / 2 + k * cell, y0 - cell / 2), QPointF(x0 - cell / 2 + k * cell, y0 + 2.5 * cell));
    p.drawLine(QPointF(x0 - cell / 2, y0 - cell / 2 + k * cell), QPointF(x0 + 2.5 * cell, y0 - cell / 2 + k * cell));
  }
  for (int n = 1; n < 9; ++n) {
    const QPointF a = at(n), b = at(n + 1), d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    // Each step's path is trimmed 24 pixels at its start and 26 at its end, so it stays clear of
    // the footprints, and bowed 10 pixels to one side. The arrowhead aims from the curve's control
    // point.
    const QPointF from = a + u * 24, to = b - u * 26;
    QPainterPath path(from);
    const QPointF n2(-u.y(), u.x());
    path.quadTo((from + to) / 2 + n2 * 10, to);
    BrushStroke(p, path, kCinnabar, {2.6, 1.1, 0.5, 0.1}, rng);
    Arrowhead(p, to, (from + to) / 2 + n2 * 10, kCinnabar, 10);
  }
  for (int n = 1; n <= 9; ++n) {
    // Odd numbers get the left foot and even numbers the right. Each number is ringed below and to
    // the right of its footprint.
    Footprint(p, at(n), n % 2 == 1, kSoot);
    Numbered(p, at(n) + QPointF(22, 18), n, kCinnabar, s);
  }
  Caption(p, QStringLiteral("九迹禹步　依数而行"), {W / 2, 498}, 17, kSoot);
  Caption(p, QStringLiteral("南上北下　左东右西"), {W / 2, 526}, 17, kSoot);
  Seal(p, {W - 62, H - 58}, 40, kSeals[0], s, rng);
}

// The twelve branches round a square ground, south at the top and east on
// the left: 巳午未 along the top, 申酉戌 down the right, 亥子丑 along the
// bottom from the right, 寅卯辰 up the left.
const QString kBranches = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");

QPointF BranchPoint(int branch, const QRectF& sq) {
  // k counts clockwise on the page from 巳, and the double modulo keeps negative differences within
  // 0..11. For example, 子 (0) gives k 7, which is the bottom side at f 0.5, its middle.
  const int k = ((branch - 5) % 12 + 12) % 12;  // 0 = 巳, clockwise on the page
  const int side = k / 3;
  // Each side holds three branches at a quarter, a half and three quarters of its length, so no
  // branch falls on a corner.
  const double f = (k % 3 + 1) / 4.0;
  switch (side) {
    case 0: return {sq.left() + sq.width() * f, sq.top()};
    case 1: return {sq.right(), sq.top() + sq.height() * f};
    case 2: return {sq.right() - sq.width() * f, sq.bottom()};
    default: return {sq.left(), sq.bottom() - sq.height() * f};
  }
}

// Outwards from the square at a branch.
QPointF Outward(int branch) {
  // Uses the same side index as BranchPoint: top, right, bottom, left.
  const int side = ((((branch - 5) % 12) + 12) % 12) / 3;
  static const QPointF kOut[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  return kOut[side];
}

void SquareGround(QPainter& p, const QRectF& sq, const Sheet& s, Rng& rng, bool branches) {
  const Brush edge{4.5, 1.2, 0.4, 0.1, Faded(s.paper, 200)};
  FreehandLine(p, sq.topLeft(), sq.topRight(), kSoot, edge, rng);
  FreehandLine(p, sq.topRight(), sq.bottomRight(), kSoot, edge, rng);
  FreehandLine(p, sq.bottomRight(), sq.bottomLeft(), kSoot, edge, rng);
  FreehandLine(p, sq.bottomLeft(), sq.topLeft(), kSoot, edge, rng);
  if (branches) {
    for (int b = 0; b < 12; ++b) {
      const QPointF at = BranchPoint(b, sq);
      p.setPen(QPen(kSoot, 1.6));
      // A 7-pixel tick points inward from each branch point, and its label sits 15 pixels outside
      // the square.
      p.drawLine(at, at - Outward(b) * 7);
      Caption(p, QString(kBranches[b]), at + Outward(b) * 15, 16, kSoot);
    }
  }
  // 地户 in the south-east corner (top left), 天门 in the north-west (bottom right).
  auto gate = [&](QPointF corner, QPointF inward, const QString& name) {
    p.setPen(Qt::NoPen);
    p.setBrush(kCinnabar);
    p.drawRect(QRectF(corner - QPointF(6, 6), QSizeF(12, 12)));
    Caption(p, name, corner + inward * 30, 16, kCinnabar);
  };
  // Each gate label sits about 27 pixels in from its corner along both axes.
  gate(sq.topLeft(), QPointF(0.9, 0.9), QStringLiteral("地户"));
  gate(sq.bottomRight(), QPointF(-0.9, -0.9), QStringLiteral("天门"));
}

// A tally: a short stick across `dir`, with its number beside it.
void Tally(QPainter& p, QPointF c, QPointF dir, int n, const Sheet& s) {
  p.save();
  p.translate(c);
  // The stick is drawn upright in local coordinates, and the rotation turns it to lie across dir.
  // Its number sits 20 pixels to the side, perpendicular to dir; the max guards against a zero
  // dir.
  p.rotate(std::atan2(dir.y(), dir.x()) * 180 / kPi);
  p.setPen(QPen(kSoot, 1.2));
  p.setBrush(QColor(150, 96, 48));
  p.drawRoundedRect(QRectF(-3, -13, 6, 26), 2, 2);
  p.restore();
  const QPointF d = dir / std::max(1e-9, std::hypot(dir.x(), dir.y()));
  Numbered(p, c + QPointF(-d.y(), d.x()) * 20, n, kCinnabar, s);
}

// Six tallies at even steps along a polyline.
void TalliesAlong(QPainter& p, const std::vector<QPointF>& line, const Sheet& s) {
  std::vector<double> lengths;
  double total = 0;
  for (size_t k = 1; k < line.size(); ++k) {
    const QPointF d = line[k] - line[k - 1];
    lengths.push_back(std::hypot(d.x(), d.y()));
    total += lengths.back();
  }
  for (int t = 1; t <= 6; ++t) {
    // The tallies fall at 1/7 to 6/7 of the total length, found by walking the segments until the
    // remaining distance fits one. On a single 350-pixel line, they sit at 50, 100 and so on up to
    // 300.
    double at = total * t / 7.0;
    size_t k = 0;
    while (k + 1 < lengths.size() && at > lengths[k]) at -= lengths[k++];
    const QPointF d = line[k + 1] - line[k];
    Tally(p, line[k] + d * (at / lengths[k]), d, t, s);
  }
}

void DashedPath(QPainter& p, const std::vector<QPointF>& line, const QColor& ink) {
  QPainterPath path(line.front());
  for (size_t k = 1; k < line.size(); ++k) path.lineTo(line[k]);
  p.setPen(QPen(Faded(ink, 170), 1.6, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  // The arrowhead aims along the last segment, so line needs at least two points.
  Arrowhead(p, line.back(), line[line.size() - 2], ink, 10);
}

// 077: the ground, its two gates and the six tallies between them.
void JadeMaidenGround(QPainter& p, int number, const QString& title) {
  Rng rng = SeedFor(number);
  const Sheet s = Ground(p, title, rng);
  // A 236-pixel square. The dashed line runs between its top-left 地户 corner and its bottom-right
  // 天门 corner, each end inset 14 pixels.
  const QRectF sq(62, 150, W - 124, W - 124);
  SquareGround(p, sq, s, rng, false);
  Caption(p, QStringLiteral("南"), {W / 2, sq.top() - 16}, 18, kSoot);
  Caption(p, QStringLiteral("北"), {W / 2, sq.bottom() + 18}, 18, kSoot);
  Caption(p, QStringLiteral("东"), {sq.left() - 20, sq.center().y()}, 18, kSoot);
  Caption(p, QStringLiteral("西"), {sq.right() + 20, sq.center().y()}, 18, kSoot);
  const std::vector<QPointF> line = {sq.topLeft() + QPointF(14, 14), sq.bottomRight() - QPointF(14, 14)};
  DashedPath(p, line, kCinnabar);
  TalliesAlong(p, line, s);
  Caption(p, QStringLiteral("六筹布于地户天门之间"), {W / 2, 520}, 17, kSoot);
  Caption(p, QStringLiteral("入地户　出天门"), {W / 2, 548}, 17, kSoot);
}

// 079 to 084: the day's layout. The rite enters between the day's two
// branches and lays the six tallies straight across the centre to the two
// branches opposite.
void DailyChart(QPainter& p, int number, const QString& title) {
  Rng rng = SeedFor(number);
  const Sheet s = Ground(p, title, rng);
  Caption(p, QStringLiteral("每日布局速成图"), {W / 2, 106}, 16, kCinnabar);
  const QRectF sq(70, 168, W - 140, W - 140);
  SquareGround(p, sq, s, rng, true);
  // Numbers 079 to 084 map to branch pairs starting at 0, 2 and so on up to 10. opposite is six
  // branches on, so 079 runs from 子丑 to 午未.
  const int first = ((number - 79) % 6) * 2;  // 子 for 079, 寅 for 080, ...
  const int opposite = (first + 6) % 12;
  for (int b : {first, first + 1}) {
    const QPointF at = BranchPoint(b, sq) + Outward(b) * 15;
    p.setPen(QPen(kCinnabar, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(at, 13, 13);
  }
  const QPointF entry = (BranchPoint(first, sq) + BranchPoint(first + 1, sq)) / 2;
  const QPointF exit = (BranchPoint(opposite, sq) + BranchPoint(opposite + 1, sq)) / 2;
  // The inward direction averages the two branches' inward normals. For a pair split across a
  // corner, such as 辰巳 (081), it is the diagonal (0.5, 0.5), of length about 0.707, so it is
  // normalised before the 入 label is placed.
  const QPointF in = -(Outward(first) + Outward(first + 1)) / 2;
  // The line stops one twenty-fourth of the way short of the exit midpoint, so it and its
  // arrowhead end inside the square.
  const std::vector<QPointF> line = {entry + in * 12, exit - (exit - entry) / 24};
  DashedPath(p, line, kCinnabar);
  TalliesAlong(p, line, s);
  // "入" just inside the ground, beside where the line starts.
  const double inLen = std::hypot(in.x(), in.y());
  const QPointF u = in / inLen, side(u.y(), -u.x());
  Caption(p, QStringLiteral("入"), entry + u * 30 + side * 26, 18, kCinnabar);
  const QString pair = QString(kBranches[first]) + kBranches[first + 1];
  const QString across = QString(kBranches[opposite]) + kBranches[opposite + 1];
  Caption(p, title + QStringLiteral("：自") + pair + QStringLiteral("位入局"), {W / 2, 506}, 17, kSoot);
  Caption(p, QStringLiteral("六筹过中宫，直布至") + across + QStringLiteral("位"), {W / 2, 534}, 17, kSoot);
}

}  // namespace

QImage DrawTalisman(int number, const QString& title) {
  // Format_RGB32 has no alpha channel. Every branch below first paints the full sheet through
  // Paper, which covers the image's unset starting pixels.
  QImage img(kTalismanWidth, kTalismanHeight, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The side panel's numbers get their diagrams or a talisman headed by a stem. Every other
  // number, 078 included, gets a plain talisman.
  switch (number) {
    case 72: FourFiveGrid(p, number, title); break;
    case 73: YuSteps(p, number, title); break;
    case 74: Talisman(p, number, title, QStringLiteral("乙")); break;
    case 75: Talisman(p, number, title, QStringLiteral("丙")); break;
    case 76: Talisman(p, number, title, QStringLiteral("丁")); break;
    case 77: JadeMaidenGround(p, number, title); break;
    case 79:
    case 80:
    case 81:
    case 82:
    case 83:
    case 84: DailyChart(p, number, title); break;
    default: Talisman(p, number, title, QString()); break;
  }
  p.end();
  return img;
}

}  // namespace hx::picgen

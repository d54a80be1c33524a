/*
 * Draws brush-like marks with QPainter: BrushStroke turns a centre line into a filled outline
 * whose width follows a pressure curve, BrushGlyph and VerticalText set font characters as inked
 * shapes, and Rng supplies every random choice. Each drawing function reads the caller's Rng in a
 * fixed order, so one seed gives the same picture on each run, and adding or reordering a draw
 * shifts every later one. EvenPoints resamples a path once, so that widths, normals and streaks
 * all index the same samples.
 */
#include "brush.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace hx::picgen {

uint64_t Rng::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Rng::Uniform(double lo, double hi) {
  // The top 53 bits of Next(), scaled by 2^-53, give a fraction in [0, 1).
  return lo + (hi - lo) * static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

// Any n of 1 or less, negative included, gives 0 without drawing, so the state does not move.
int Rng::Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }

namespace {

constexpr double kTau = 2 * std::numbers::pi;

double Smooth(double x) {
  x = std::clamp(x, 0.0, 1.0);
  // Smoothstep: 0 at 0, 1 at 1 and flat at both ends; 0.25 gives 0.15625.
  return x * x * (3 - 2 * x);
}

// Points at even steps along a path, flattened once (QPainterPath's own
// pointAtPercent measures the whole path again for every point).
std::vector<QPointF> EvenPoints(const QPainterPath& path, int n) {
  // All subpaths are joined into one polyline, and repeated consecutive points are dropped.
  std::vector<QPointF> line;
  for (const QPolygonF& poly : path.toSubpathPolygons())
    for (const QPointF& pt : poly)
      if (line.empty() || line.back() != pt) line.push_back(pt);
  std::vector<double> at(line.size(), 0);
  for (size_t i = 1; i < line.size(); ++i) {
    const QPointF d = line[i] - line[i - 1];
    at[i] = at[i - 1] + std::hypot(d.x(), d.y());
  }
  std::vector<QPointF> out;
  out.reserve(n + 1);
  size_t k = 1;
  // Emits n + 1 points, both ends included; with n = 4 they sit at 0, 25, 50, 75 and 100 percent
  // of the length. k only moves forward, so the walk is linear.
  for (int i = 0; i <= n; ++i) {
    const double want = at.back() * i / n;
    while (k + 1 < line.size() && at[k] < want) ++k;
    const double span = at[k] - at[k - 1];
    // A zero-length segment takes its first point rather than dividing by zero.
    const double f = span > 0 ? (want - at[k - 1]) / span : 0;
    out.push_back(line[k - 1] + (line[k] - line[k - 1]) * std::clamp(f, 0.0, 1.0));
  }
  return out;
}

}  // namespace

void BrushStroke(QPainter& p, const QPainterPath& centre, const QColor& ink, const Brush& b, Rng& rng) {
  const double length = centre.length();
  // Without length or two elements nothing is drawn and rng is untouched.
  if (length <= 0 || centre.elementCount() < 2) return;
  // About one sample per 2.5 pixels, kept within 8 and 400; a 100-pixel stroke gets 40 segments.
  const int n = std::clamp(static_cast<int>(length / 2.5), 8, 400);
  // Pressure rises fast where the brush lands and falls off over the last
  // third; two slow waves keep it from looking ruled.
  const double f1 = rng.Uniform(0.6, 1.6), f2 = rng.Uniform(2.0, 3.5);
  const double ph1 = rng.Uniform(0, kTau), ph2 = rng.Uniform(0, kTau);
  const double tailFrom = rng.Uniform(0.55, 0.75);
  auto width = [&](double t) {
    // Over the first 12 percent the width eases from b.land to full; past tailFrom it eases down
    // to b.lift at the end. The waves then scale it, and it never drops below 0.3 pixels.
    double rel = t < 0.12 ? b.land + (1 - b.land) * Smooth(t / 0.12) : 1.0;
    if (t > tailFrom) rel *= 1 - (1 - b.lift) * Smooth((t - tailFrom) / (1 - tailFrom));
    rel *= 1 + b.wobble * (0.6 * std::sin(kTau * f1 * t + ph1) + 0.4 * std::sin(kTau * f2 * t + ph2));
    return std::max(0.3, b.width * rel);
  };

  const std::vector<QPointF> c = EvenPoints(centre, n);
  std::vector<QPointF> normal(n + 1);
  std::vector<double> w(n + 1);
  for (int i = 0; i <= n; ++i) w[i] = width(static_cast<double>(i) / n);
  for (int i = 0; i <= n; ++i) {
    // Central difference of the neighbours; at the ends the clamped index gives a one-sided
    // direction.
    const QPointF d = c[std::min(i + 1, n)] - c[std::max(i - 1, 0)];
    const double len = std::hypot(d.x(), d.y());
    normal[i] = len > 0 ? QPointF(-d.y() / len, d.x() / len) : QPointF(0, 0);
  }
  QPainterPath outline;
  // Winding fill keeps the landing ellipse solid where it overlaps the band; odd-even fill would
  // cut it out.
  outline.setFillRule(Qt::WindingFill);
  outline.moveTo(c[0] + normal[0] * w[0] / 2);
  for (int i = 1; i <= n; ++i) outline.lineTo(c[i] + normal[i] * w[i] / 2);
  for (int i = n; i >= 0; --i) outline.lineTo(c[i] - normal[i] * w[i] / 2);
  outline.closeSubpath();
  // The brush's round belly where it lands.
  outline.addEllipse(c[0], w[0] / 2, w[0] / 2);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(outline);

  if (b.paper.alpha() > 0 && b.width >= 4) {
    const int streaks = 2 + rng.Below(2);
    for (int s = 0; s < streaks; ++s) {
      // Half the width is 0.5 of w, so offsets within 0.32 keep each streak inside the stroke.
      const double offset = rng.Uniform(-0.32, 0.32);
      const int from = static_cast<int>(n * rng.Uniform(0.45, 0.75));
      QPainterPath streak;
      streak.moveTo(c[from] + normal[from] * w[from] * offset);
      for (int i = from + 1; i <= n; ++i) streak.lineTo(c[i] + normal[i] * w[i] * offset);
      QColor paper = b.paper;
      paper.setAlpha(static_cast<int>(rng.Uniform(150, 230)));
      p.setPen(QPen(paper, std::max(0.6, b.width * rng.Uniform(0.06, 0.12)), Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      p.drawPath(streak);
    }
  }
  p.restore();
}

QFont BrushFont(double pixelSize) {
  // Families are tried in order, so the second stands in where the first is missing.
  QFont f(QStringLiteral("AR PL UKai CN"));
  f.setFamilies({QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC")});
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  return f;
}

QFont PrintFont(double pixelSize) {
  QFont f(QStringLiteral("Noto Serif CJK SC"));
  f.setFamilies({QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UKai CN")});
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  return f;
}

void BrushGlyph(QPainter& p, const QString& ch, const QFont& font, QPointF centre, const QColor& ink,
                double thicken) {
  const QFontMetricsF fm(font);
  const QRectF box = fm.tightBoundingRect(ch);
  QPainterPath glyph;
  glyph.addText(0, 0, font, ch);
  // Centre the ink, not the advance box: CJK marks sit anywhere in their cell.
  const QRectF inked = box.isEmpty() ? QRectF(0, -fm.ascent(), fm.horizontalAdvance(ch), fm.height()) : box;
  const QPointF shift = centre - inked.center();
  p.save();
  p.translate(shift);
  // A pen of width thicken pushes every edge out by half of it.
  p.setPen(thicken > 0 ? QPen(ink, thicken, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
  p.setBrush(ink);
  p.drawPath(glyph);
  p.restore();
}

QStringList Characters(const QString& text) {
  QStringList out;
  // Code points, so a character outside the BMP stays one entry rather than two surrogates.
  for (const char32_t u : text.toUcs4()) out.push_back(QString::fromUcs4(&u, 1));
  return out;
}

void VerticalText(QPainter& p, const QString& text, const QFont& font, const QRectF& column, double cell,
                  const QColor& ink, Rng& rng) {
  const QStringList chars = Characters(text);
  // Centres the run of cells: four 66-pixel cells on centre 157 start at 25, so their centres fall
  // at 58, 124, 190 and 256.
  const double top = column.center().y() - cell * chars.size() / 2;
  for (int i = 0; i < chars.size(); ++i) {
    const QPointF at(column.center().x() + rng.Uniform(-1.2, 1.2), top + cell * (i + 0.5) + rng.Uniform(-1, 1));
    p.save();
    p.translate(at);
    // Brackets and dashes turn with the line, as in any vertical text.
    static const QString kTurned = QStringLiteral("（）()《》〈〉「」『』—…～-~");
    p.rotate(rng.Uniform(-2.5, 2.5) + (kTurned.contains(chars[i]) ? 90 : 0));
    // Thickening grows with the font: 60 pixels gives 2.5, and small fonts keep at least 0.5.
    BrushGlyph(p, chars[i], font, QPointF(0, 0), ink, std::max(0.5, font.pixelSize() / 24.0));
    p.restore();
  }
}

}  // namespace hx::picgen

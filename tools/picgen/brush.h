// Brush-like drawing for the generated pictures: strokes that land, swell and
// taper, vertical brush writing, and a small seeded generator so that each
// picture is its own and every build draws it the same.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <cstdint>

namespace hx::picgen {

// splitmix64: the same numbers on every platform and compiler, which the
// standard distributions do not promise.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  double Uniform(double lo, double hi);  // in [lo, hi)
  int Below(int n);                      // 0 .. n-1
  bool Chance(double p) { return Uniform(0, 1) < p; }

 private:
  uint64_t state_;
};

struct Brush {
  double width = 6;     // at the widest
  double land = 0.8;    // width where the brush lands, relative; above 1 for a pressed head
  double lift = 0.08;   // width where it lifts off, relative
  double wobble = 0.1;  // slow changes of pressure along the stroke, relative
  // Flying white: thin streaks of paper in the last part of the stroke, as a
  // brush running dry leaves them. Transparent for none.
  QColor paper = Qt::transparent;
};

// Fills the outline of a brush stroke whose centre line is `centre`.
void BrushStroke(QPainter& p, const QPainterPath& centre, const QColor& ink, const Brush& brush, Rng& rng);

// A font family as fontconfig spells it, with a fallback that looks alike.
QFont BrushFont(double pixelSize);  // AR PL UKai CN
QFont PrintFont(double pixelSize);  // Noto Serif CJK SC

// One character centred on `centre`, filled and slightly thickened with the
// same ink, as a loaded brush writes it.
void BrushGlyph(QPainter& p, const QString& ch, const QFont& font, QPointF centre, const QColor& ink,
                double thicken = 0.8);

// `text` written top to bottom, character by character, centred in `column`
// with cells of `cell` pixels; each character nudged a little by `rng`.
void VerticalText(QPainter& p, const QString& text, const QFont& font, const QRectF& column, double cell,
                  const QColor& ink, Rng& rng);

// The characters of a text (code points, so that no pair is split).
QStringList Characters(const QString& text);

}  // namespace hx::picgen

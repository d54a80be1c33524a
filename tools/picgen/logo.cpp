// The logo frames, the pointer over clickable labels and the program's icon.
#include <QPainterPathStroker>
#include <cmath>
#include <numbers>

#include "brush.h"
#include "pictures.h"
#include "trigrams.h"

namespace hx::picgen {

namespace {

constexpr double kPi = std::numbers::pi;

const QColor kIvory(250, 244, 226);
const QColor kDeepRed(150, 32, 28);
const QColor kGold(234, 196, 108);
const QColor kIndigo(30, 44, 112);
const QColor kInk(40, 28, 24);

// Trigrams round `c` at radius r, the bottom line inwards, li at the top.
void TrigramRing(QPainter& p, QPointF c, double r, double halfWidth, double bar, double gap, const QColor& ink) {
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  for (int i = 0; i < 8; ++i) {
    const Trigram tri = TrigramOfPalace(kPalacesClockwise[i]);
    p.save();
    p.translate(c);
    p.rotate(i * 45.0);
    for (int line = 0; line < 3; ++line) {
      const double y = -r - line * (bar + gap) - bar;  // bottom line innermost
      const double split = halfWidth * 0.22;
      if (tri[line]) {
        p.drawRect(QRectF(-halfWidth, y, 2 * halfWidth, bar));
      } else {
        p.drawRect(QRectF(-halfWidth, y, halfWidth - split, bar));
        p.drawRect(QRectF(split, y, halfWidth - split, bar));
      }
    }
    p.restore();
  }
}

// The supreme ultimate, dark half on the left.
void Taiji(QPainter& p, QPointF c, double r, const QColor& dark, const QColor& light) {
  const QRectF disc(c.x() - r, c.y() - r, 2 * r, 2 * r);
  p.setPen(Qt::NoPen);
  p.setBrush(light);
  p.drawEllipse(disc);
  p.setBrush(dark);
  p.drawPie(disc, 90 * 16, 180 * 16);
  p.drawEllipse(QPointF(c.x(), c.y() + r / 2), r / 2, r / 2);
  p.setBrush(light);
  p.drawEllipse(QPointF(c.x(), c.y() - r / 2), r / 2, r / 2);
  p.drawEllipse(QPointF(c.x(), c.y() + r / 2), r / 7, r / 7);
  p.setBrush(dark);
  p.drawEllipse(QPointF(c.x(), c.y() - r / 2), r / 7, r / 7);
  p.setPen(QPen(dark, std::max(1.0, r / 14)));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(disc);
}

// The Luoshu square, south at the top, numbers written out; the centre
// holds the supreme ultimate.
void NineSquare(QPainter& p, QPointF c, double cell, const QFont& font, const QColor& grid, double gridWidth,
                const QColor& ink) {
  static constexpr int kRows[3][3] = {{4, 9, 2}, {3, 5, 7}, {8, 1, 6}};
  static const QString kNum = QStringLiteral("〇一二三四五六七八九");
  const QRectF area(c.x() - 1.5 * cell, c.y() - 1.5 * cell, 3 * cell, 3 * cell);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const QPointF at(area.left() + (col + 0.5) * cell, area.top() + (row + 0.5) * cell);
      if (kRows[row][col] == 5)
        Taiji(p, at, cell * 0.3, kInk, kIvory);
      else
        BrushGlyph(p, QString(kNum[kRows[row][col]]), font, at, ink, 0.5);
    }
  p.setPen(QPen(grid, gridWidth, Qt::SolidLine, Qt::SquareCap));
  p.setBrush(Qt::NoBrush);
  for (int k = 0; k <= 3; ++k) {
    p.drawLine(QPointF(area.left() + k * cell, area.top()), QPointF(area.left() + k * cell, area.bottom()));
    p.drawLine(QPointF(area.left(), area.top() + k * cell), QPointF(area.right(), area.top() + k * cell));
  }
}

// A flame on the turning ring, pointing the way it turns (clockwise): round
// head ahead, tail trailing behind.
QPainterPath Flame(double r, double len, double width) {
  QPainterPath f;
  const double a = len / r;  // radians the flame spans
  auto at = [&](double ang, double rr) { return QPointF(rr * std::sin(ang), -rr * std::cos(ang)); };
  f.moveTo(at(-a, r));
  f.cubicTo(at(-a * 0.5, r + width * 0.2), at(0, r + width * 0.7), at(a * 0.2, r + width * 0.5));
  f.cubicTo(at(a * 0.45, r + width * 0.25), at(a * 0.45, r - width * 0.45), at(a * 0.15, r - width * 0.5));
  f.cubicTo(at(-a * 0.2, r - width * 0.5), at(-a * 0.5, r - width * 0.1), at(-a, r));
  f.closeSubpath();
  return f;
}

}  // namespace

QImage DrawLogoFrame(int frame) {
  QImage img(kLogoWidth, kLogoHeight, QImage::Format_RGB32);
  img.fill(kIvory);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(178, 180);
  const double outer = 160, ringIn = 128, bandIn = 90;

  // The turning ring: eight flames and 24 marks, a step being one flame.
  p.setPen(Qt::NoPen);
  p.setBrush(kDeepRed);
  p.drawEllipse(c, outer, outer);
  p.save();
  p.translate(c);
  p.rotate(frame * 45.0 / 4);
  p.setBrush(kGold);
  for (int k = 0; k < 8; ++k) {
    p.save();
    p.rotate(k * 45.0);
    p.drawPath(Flame((outer + ringIn) / 2, 34, 20));
    p.restore();
  }
  p.setPen(QPen(kGold, 2.2, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 24; ++k) {
    const double a = (k * 15 + 22.5) * kPi / 180;
    p.drawLine(QPointF(std::sin(a), -std::cos(a)) * (outer - 8), QPointF(std::sin(a), -std::cos(a)) * (outer - 3));
  }
  p.restore();

  // The fixed band of trigrams and the nine palaces inside.
  p.setPen(QPen(kGold, 2));
  p.setBrush(QColor(244, 232, 200));
  p.drawEllipse(c, ringIn, ringIn);
  TrigramRing(p, c, bandIn + 6, 19, 6, 4.5, kIndigo);
  p.setPen(QPen(kDeepRed, 1.6));
  p.setBrush(kIvory);
  p.drawEllipse(c, bandIn, bandIn);
  NineSquare(p, c, 40, PrintFont(24), kDeepRed, 1.6, kInk);

  // The name, written down the right, and its seal.
  Rng steady(4);
  VerticalText(p, QStringLiteral("衡玄盘鉴"), BrushFont(60), QRectF(362, 22, 72, 270), 66, kInk, steady);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(204, 38, 34));
  const QRectF seal(378, 300, 40, 40);
  p.drawRoundedRect(seal, 3, 3);
  BrushGlyph(p, QStringLiteral("鉴"), BrushFont(30), seal.center(), kIvory, 0.6);
  p.setPen(QPen(kDeepRed, 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(4, 4, kLogoWidth - 8, kLogoHeight - 8));
  p.end();
  return img;
}

QImage DrawHandPointer() {
  QImage img(kHandPointerSize, kHandPointerSize, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  auto finger = [](QPointF a, QPointF b, double width) {
    QPainterPath line(a);
    line.lineTo(b);
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(Qt::RoundCap);
    return s.createStroke(line);
  };
  // The index finger stands up from the palm; the top of its outline is
  // the hot spot's row.
  const QPointF tip(kHandPointerHotSpot.x() + 0.5, kHandPointerHotSpot.y() + 0.7);
  QPainterPath hand = finger(tip + QPointF(0, 3), tip + QPointF(0, 16), 6);
  hand = hand.united(finger({17.2, 13.8}, {17.2, 19}, 5.6));
  hand = hand.united(finger({22.2, 15.2}, {22.2, 20}, 5.2));
  hand = hand.united(finger({26.4, 17.4}, {26.4, 21}, 4.4));
  hand = hand.united(finger({4.6, 18.2}, {10.5, 25}, 5.4));  // the thumb
  QPainterPath palm;
  palm.addRoundedRect(QRectF(8.6, 16, 20.2, 14.5), 5, 5);
  hand = hand.united(palm).simplified();
  p.setPen(QPen(QColor(20, 16, 14), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(255, 250, 236));
  p.drawPath(hand);
  // Where the folded fingers meet.
  p.setPen(QPen(QColor(20, 16, 14), 1.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(14.6, 14.5), QPointF(14.6, 20));
  p.drawLine(QPointF(19.7, 16.5), QPointF(19.7, 21));
  p.drawLine(QPointF(24.4, 18.5), QPointF(24.4, 22));
  p.end();
  return img;
}

QImage DrawProgramIcon() {
  QImage img(kProgramIconSize, kProgramIconSize, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = kProgramIconSize / 256.0;
  p.scale(s, s);
  const QPointF c(128, 128);
  p.setPen(Qt::NoPen);
  p.setBrush(kDeepRed);
  p.drawEllipse(c, 126, 126);
  p.setBrush(QColor(246, 224, 150));
  p.drawEllipse(c, 112, 112);
  p.setPen(QPen(kGold, 3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 118, 118);
  // Bold enough to read when the window system shrinks it to 16 pixels.
  NineSquare(p, c, 48, BrushFont(36), kIndigo, 5, kInk);
  p.end();
  return img;
}

}  // namespace hx::picgen

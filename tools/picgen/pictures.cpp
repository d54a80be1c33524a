#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "shell/wmf.h"
#include "trigrams.h"

namespace hx::picgen {

namespace {

using wmf::Point;
constexpr double kPi = std::numbers::pi;

// ---- globe.wmf -------------------------------------------------------------

Point P(double x, double y) {
  return {static_cast<int16_t>(std::lround(x)), static_cast<int16_t>(std::lround(y))};
}

// Points of an ellipse rotated by rot (radians) from angle t0 to t1.
std::vector<Point> EllipseArc(double cx, double cy, double a, double b, double rot, double t0, double t1,
                              int steps) {
  std::vector<Point> pts;
  for (int i = 0; i <= steps; ++i) {
    const double t = t0 + (t1 - t0) * i / steps;
    const double x = a * std::cos(t), y = b * std::sin(t);
    pts.push_back(P(cx + x * std::cos(rot) - y * std::sin(rot), cy + x * std::sin(rot) + y * std::cos(rot)));
  }
  return pts;
}

// Keeps one pen and one brush selected, deleting each once replaced.
class Tools {
 public:
  explicit Tools(wmf::Writer& w) : w_(w) {}
  void Pen(wmf::PenStyle style, int16_t width, wmf::Rgb c) { Swap(pen_, w_.CreatePen({style, width, c})); }
  void Brush(wmf::BrushStyle style, wmf::Rgb c) { Swap(brush_, w_.CreateBrush({style, c})); }
  void Done() {
    if (pen_ >= 0) w_.Delete(static_cast<uint16_t>(pen_));
    if (brush_ >= 0) w_.Delete(static_cast<uint16_t>(brush_));
    pen_ = brush_ = -1;
  }

 private:
  void Swap(int& held, uint16_t made) {
    w_.Select(made);
    if (held >= 0) w_.Delete(static_cast<uint16_t>(held));
    held = made;
  }
  wmf::Writer& w_;
  int pen_ = -1;
  int brush_ = -1;
};

void Ellipse(wmf::Writer& w, double cx, double cy, double rx, double ry) {
  const Point a = P(cx - rx, cy - ry), b = P(cx + rx, cy + ry);
  w.Ellipse(a.x, a.y, b.x, b.y);
}

}  // namespace

std::string DrawGlobe() {
  // Logical units are twips: 14400 x 10800 is 960 x 720 pixels at 96 dpi.
  constexpr int16_t kW = 14400, kH = 10800;
  wmf::Writer w({0, 0, kW, kH}, 1440);
  w.SetWindow({0, 0}, {kW, kH});
  Tools t(w);
  using wmf::BrushStyle;
  using wmf::PenStyle;

  const double cx = 7200, cy = 5400, r = 4000;
  const double bandIn = r + 250, bandOut = r + 1050;
  const wmf::Rgb line{200, 206, 222}, faint{212, 216, 230}, ink{186, 178, 208};

  // The band of the eight directions and the globe inside it.
  t.Pen(PenStyle::kSolid, 15, line);
  t.Brush(BrushStyle::kSolid, {239, 237, 245});
  Ellipse(w, cx, cy, bandOut, bandOut);
  t.Brush(BrushStyle::kSolid, {246, 243, 234});
  Ellipse(w, cx, cy, bandIn, bandIn);

  // Sector edges across the band and the marks of the 24 mountains. Screen
  // angles: south (li) is straight up, east (zhen) on the left.
  const double up = -kPi / 2;
  for (int k = 0; k < 24; ++k) {
    const double a = up + (k * 15 + 7.5) * kPi / 180;
    const bool edge = k % 3 == 1;  // between two trigrams
    const double c = std::cos(a), s = std::sin(a);
    if (edge) {
      w.Polyline({P(cx + bandIn * c, cy + bandIn * s), P(cx + bandOut * c, cy + bandOut * s)});
    } else {
      w.Polyline({P(cx + bandIn * c, cy + bandIn * s), P(cx + (bandIn + 180) * c, cy + (bandIn + 180) * s)});
      w.Polyline({P(cx + (bandOut - 180) * c, cy + (bandOut - 180) * s), P(cx + bandOut * c, cy + bandOut * s)});
    }
  }

  // The trigrams, their bottom line towards the centre. Going round the
  // screen clockwise from the top: li 9, kun 2, dui 7, qian 6, kan 1, gen 8,
  // zhen 3, xun 4.
  t.Pen(PenStyle::kNull, 0, {});
  t.Brush(BrushStyle::kSolid, ink);
  for (int i = 0; i < 8; ++i) {
    const Trigram tri = TrigramOfPalace(kPalacesClockwise[i]);
    const double a = up + i * kPi / 4;
    const double ux = std::cos(a), uy = std::sin(a);  // outwards
    const double vx = -uy, vy = ux;                   // along the band
    auto bar = [&](double r0, double r1, double s0, double s1) {
      w.Polygon({P(cx + r0 * ux + s0 * vx, cy + r0 * uy + s0 * vy), P(cx + r1 * ux + s0 * vx, cy + r1 * uy + s0 * vy),
                 P(cx + r1 * ux + s1 * vx, cy + r1 * uy + s1 * vy), P(cx + r0 * ux + s1 * vx, cy + r0 * uy + s1 * vy)});
    };
    for (int line = 0; line < 3; ++line) {
      const double r0 = r + 400 + line * 190, r1 = r0 + 110;
      if (tri[line]) {
        bar(r0, r1, -340, 340);
      } else {
        bar(r0, r1, -340, -80);
        bar(r0, r1, 80, 340);
      }
    }
  }

  // Meridians, seen face on, and the central one.
  t.Pen(PenStyle::kSolid, 15, faint);
  t.Brush(BrushStyle::kNull, {});
  for (int k = 1; k <= 5; ++k) Ellipse(w, cx, cy, r * std::sin(k * 15 * kPi / 180), r);
  w.Polyline({P(cx, cy - r), P(cx, cy + r)});
  // Parallels as slightly bowed arcs of the near side; the equator stronger.
  for (int deg : {-60, -40, -20, 20, 40, 60}) {
    const double phi = deg * kPi / 180;
    w.Polyline(EllipseArc(cx, cy - r * std::sin(phi), r * std::cos(phi), 0.12 * r * std::cos(phi), 0, 0, kPi, 48));
  }
  t.Pen(PenStyle::kSolid, 20, line);
  w.Polyline(EllipseArc(cx, cy, r, 0.12 * r, 0, 0, kPi, 64));

  // The ecliptic, its far side dotted.
  const double tilt = -23.5 * kPi / 180;
  t.Pen(PenStyle::kSolid, 22, {226, 200, 190});
  w.Polyline(EllipseArc(cx, cy, r, 0.26 * r, tilt, 0, kPi, 64));
  t.Pen(PenStyle::kDot, 0, {226, 200, 190});
  w.Polyline(EllipseArc(cx, cy, r, 0.26 * r, tilt, kPi, 2 * kPi, 64));

  // The globe's rim and poles.
  t.Pen(PenStyle::kSolid, 22, line);
  Ellipse(w, cx, cy, r, r);
  t.Brush(BrushStyle::kSolid, line);
  Ellipse(w, cx, cy - r, 60, 60);
  Ellipse(w, cx, cy + r, 60, 60);

  // The Northern Dipper in the top left corner: handle, then the bowl.
  const std::vector<Point> dipper = {P(420, 600),   P(900, 820),   P(1320, 1100), P(1680, 1460),
                                     P(2320, 1300), P(2520, 1920), P(1860, 2120)};
  t.Pen(PenStyle::kSolid, 12, faint);
  std::vector<Point> path = dipper;
  path.push_back(dipper[3]);
  w.Polyline(path);
  t.Pen(PenStyle::kNull, 0, {});
  t.Brush(BrushStyle::kSolid, ink);
  for (const Point& s : dipper) Ellipse(w, s.x, s.y, 70, 70);
  // A few lone stars in the other corners.
  for (const Point& s : {P(13300, 700), P(12700, 1500), P(13800, 2300), P(600, 9800), P(1500, 10200), P(13500, 9600),
                         P(12600, 10150), P(900, 8600)})
    Ellipse(w, s.x, s.y, 45, 45);

  t.Done();
  return w.Finish();
}

// ---- qmgj.gif --------------------------------------------------------------

QImage DrawNinePalaces() {
  QImage img(kNinePalacesWidth, kNinePalacesHeight, QImage::Format_RGB32);
  img.fill(QColor(250, 244, 226));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Drawn on a 360 x 320 design grid.
  constexpr double kDesignW = 360, kDesignH = 320;
  p.scale(kNinePalacesWidth / kDesignW, kNinePalacesHeight / kDesignH);

  const QColor frame(140, 30, 30), grid(120, 40, 30), trigramInk(30, 44, 112), dotInk(40, 32, 30);
  // Ground of each palace by its element: water, earth, wood, wood, earth,
  // metal, metal, earth, fire.
  const QColor ground[10] = {{},
                             QColor(224, 233, 245),
                             QColor(245, 232, 198),
                             QColor(222, 240, 218),
                             QColor(222, 240, 218),
                             QColor(245, 232, 198),
                             QColor(238, 238, 234),
                             QColor(238, 238, 234),
                             QColor(245, 232, 198),
                             QColor(250, 220, 212)};
  constexpr int kRows[3][3] = {{4, 9, 2}, {3, 5, 7}, {8, 1, 6}};

  const QRectF area(14, 14, kDesignW - 28, kDesignH - 28);
  const double cw = area.width() / 3, ch = area.height() / 3;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const int palace = kRows[row][col];
      const QRectF cell(area.left() + col * cw, area.top() + row * ch, cw, ch);
      p.fillRect(cell, ground[palace]);
      const double mx = cell.center().x();

      // Upper half: the trigram, or the supreme ultimate in the centre.
      const double top = cell.top() + 13;
      if (palace == 5) {
        const double R = 17, cy = top + R;
        const QRectF disc(mx - R, cy - R, 2 * R, 2 * R);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(disc);
        p.setBrush(dotInk);
        p.drawPie(disc, 90 * 16, 180 * 16);
        p.drawEllipse(QPointF(mx, cy + R / 2), R / 2, R / 2);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(QPointF(mx, cy - R / 2), R / 2, R / 2);
        p.drawEllipse(QPointF(mx, cy + R / 2), R / 7, R / 7);
        p.setBrush(dotInk);
        p.drawEllipse(QPointF(mx, cy - R / 2), R / 7, R / 7);
        p.setPen(QPen(dotInk, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(disc);
      } else {
        const Trigram tri = TrigramOfPalace(palace);
        p.setPen(Qt::NoPen);
        p.setBrush(trigramInk);
        const double half = 24, bar = 6, gap = 5.5, split = 5;
        for (int line = 0; line < 3; ++line) {
          const double y = top + (2 - line) * (bar + gap);  // the bottom line is drawn lowest
          if (tri[line]) {
            p.drawRect(QRectF(mx - half, y, 2 * half, bar));
          } else {
            p.drawRect(QRectF(mx - half, y, half - split, bar));
            p.drawRect(QRectF(mx + split, y, half - split, bar));
          }
        }
      }

      // Lower half: the number as dots on rows joined by a cord.
      std::vector<std::vector<double>> rows;  // x offsets, in steps, per row
      switch (palace) {
        case 1: rows = {{0}}; break;
        case 2: rows = {{-0.5, 0.5}}; break;
        case 3: rows = {{-1, 0, 1}}; break;
        case 4: rows = {{-0.5, 0.5}, {-0.5, 0.5}}; break;
        case 5: rows = {{-1, 1}, {0}, {-1, 1}}; break;
        case 6: rows = {{-1, 0, 1}, {-1, 0, 1}}; break;
        case 7: rows = {{-1.5, -0.5, 0.5, 1.5}, {-1, 0, 1}}; break;
        case 8: rows = {{-1.5, -0.5, 0.5, 1.5}, {-1.5, -0.5, 0.5, 1.5}}; break;
        default: rows = {{-1, 0, 1}, {-1, 0, 1}, {-1, 0, 1}}; break;
      }
      const double step = 15, rowStep = 12, dot = 4.6;
      const double centreY = cell.top() + ch * 0.70;
      const double firstY = centreY - (rows.size() - 1) * rowStep / 2;
      const bool odd = palace % 2 == 1;
      p.setPen(QPen(dotInk, 1.3));
      if (palace == 5) {  // the centre's cord is a cross
        p.drawLine(QPointF(mx - step, firstY), QPointF(mx + step, firstY + 2 * rowStep));
        p.drawLine(QPointF(mx + step, firstY), QPointF(mx - step, firstY + 2 * rowStep));
      } else {
        for (size_t i = 0; i < rows.size(); ++i) {
          const double y = firstY + i * rowStep;
          if (rows[i].size() > 1)
            p.drawLine(QPointF(mx + rows[i].front() * step, y), QPointF(mx + rows[i].back() * step, y));
        }
      }
      for (size_t i = 0; i < rows.size(); ++i) {
        for (double dx : rows[i]) {
          p.setBrush(odd ? QColor(255, 255, 255) : dotInk);
          p.drawEllipse(QPointF(mx + dx * step, firstY + i * rowStep), dot, dot);
        }
      }
    }
  }

  // The grid and a double frame.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(grid, 1.6));
  for (int i = 1; i < 3; ++i) {
    p.drawLine(QPointF(area.left() + i * cw, area.top()), QPointF(area.left() + i * cw, area.bottom()));
    p.drawLine(QPointF(area.left(), area.top() + i * ch), QPointF(area.right(), area.top() + i * ch));
  }
  p.setPen(QPen(frame, 1.2));
  p.drawRect(area);
  p.setPen(QPen(frame, 3.5));
  p.drawRect(QRectF(5, 5, kDesignW - 10, kDesignH - 10));
  p.end();
  return img;
}

}  // namespace hx::picgen

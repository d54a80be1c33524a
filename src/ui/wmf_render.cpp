/*
 * Turns a picture file into a pixmap. Files that start with the placeable key are parsed by
 * wmf::ReadPicture and drawn by RenderWmf as pens, brushes and shapes, under a transform that fits
 * the picture's logical window to an image sized from its physical units. Any other file goes to
 * Qt's image readers.
 */
#include "ui/wmf_render.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace hx {

namespace {

// Limits on each rendered side in pixels and on the file size; beyond them nothing is drawn or
// read.
constexpr int kMaxSide = 8192;
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

QColor ColorOf(const wmf::Rgb& c) { return QColor(c.r, c.g, c.b); }

QPen PenOf(const wmf::Pen& p) {
  if (p.style == wmf::PenStyle::kNull) return Qt::NoPen;
  // Width 0 is one device pixel in both worlds; a wider pen scales with the
  // picture.
  QPen pen(ColorOf(p.color), p.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  if (p.style == wmf::PenStyle::kDash) pen.setStyle(Qt::DashLine);
  if (p.style == wmf::PenStyle::kDot) pen.setStyle(Qt::DotLine);
  return pen;
}

QBrush BrushOf(const wmf::Brush& b) {
  return b.style == wmf::BrushStyle::kNull ? QBrush(Qt::NoBrush) : QBrush(ColorOf(b.color));
}

QPolygonF PolygonOf(const std::vector<wmf::Point>& points) {
  QPolygonF poly;
  poly.reserve(static_cast<int>(points.size()));
  for (const wmf::Point& p : points) poly << QPointF(p.x, p.y);
  return poly;
}

}  // namespace

QImage RenderWmf(const wmf::Picture& pic, double dpiX, double dpiY) {
  if (pic.unitsPerInch == 0 || pic.windowExt.x == 0 || pic.windowExt.y == 0 || !(dpiX > 0) || !(dpiY > 0))
    return {};
  // E.g. 2880 units at 1440 units per inch and 96 DPI give 192 pixels.
  const double w = std::round(pic.WidthUnits() * dpiX / pic.unitsPerInch);
  const double h = std::round(pic.HeightUnits() * dpiY / pic.unitsPerInch);
  if (!(w >= 1 && h >= 1 && w <= kMaxSide && h <= kMaxSide)) return {};

  QImage image(static_cast<int>(w), static_cast<int>(h), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The logical window fills the picture.
  QTransform t;
  // Scaling and then translating maps a logical point p to (p − windowOrg) × w / windowExt.x, so
  // windowOrg lands at 0 and windowOrg + windowExt at the far edge.
  t.scale(w / pic.windowExt.x, h / pic.windowExt.y);
  t.translate(-pic.windowOrg.x, -pic.windowOrg.y);
  p.setTransform(t);
  for (const wmf::DrawCommand& c : pic.commands) {
    p.setPen(PenOf(c.pen));
    p.setBrush(BrushOf(c.brush));
    switch (c.shape) {
      case wmf::Shape::kPolyline:
        p.drawPolyline(PolygonOf(c.points));
        break;
      case wmf::Shape::kPolygon:
        // With odd-even fill, areas a self-crossing outline covers an even number of times stay
        // unfilled.
        p.drawPolygon(PolygonOf(c.points), Qt::OddEvenFill);
        break;
      case wmf::Shape::kEllipse:
      case wmf::Shape::kRectangle: {
        if (c.points.size() < 2) break;
        // normalized turns reversed corners into a rect of positive size; a command with fewer
        // than two points draws nothing.
        const QRectF r = QRectF(QPointF(c.points[0].x, c.points[0].y), QPointF(c.points[1].x, c.points[1].y))
                             .normalized();
        if (c.shape == wmf::Shape::kEllipse) {
          p.drawEllipse(r);
        } else {
          p.drawRect(r);
        }
        break;
      }
    }
  }
  p.end();
  return image;
}

QPixmap ReadPictureFile(const QString& path, double dpiX, double dpiY) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes) return {};
  const QByteArray bytes = file.read(kMaxFileBytes);
  const std::string_view view(bytes.constData(), static_cast<size_t>(bytes.size()));
  // The first four bytes, read as a little-endian 32-bit value, decide the format; a failed parse
  // returns an empty pixmap without trying Qt's readers.
  if (view.size() >= 4 && (static_cast<unsigned char>(view[0]) | static_cast<unsigned char>(view[1]) << 8 |
                           static_cast<unsigned char>(view[2]) << 16 |
                           static_cast<uint32_t>(static_cast<unsigned char>(view[3])) << 24) == wmf::kPlaceableKey) {
    const auto pic = wmf::ReadPicture(view);
    if (!pic) return {};
    const QImage image = RenderWmf(*pic, dpiX, dpiY);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
  }
  // Any other format is detected by QImageReader from the bytes already read.
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QImage image = reader.read();
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

}  // namespace hx

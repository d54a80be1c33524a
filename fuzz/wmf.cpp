// The metafile reader on arbitrary bytes.
//
// Invariants: a picture is whole or absent: every cut of a picture's
// metafile is refused and bytes after it are ignored; what is read is
// drawable (non-empty bounds, a window of non-zero extent, two corners for an
// ellipse or rectangle, no more points than bytes allow); and writing the
// picture out again with our writer reads back the same picture.
#include <string>

#include "fuzz_check.h"
#include "shell/wmf.h"

namespace hx::wmf {
namespace {

std::string Rewrite(const Picture& pic) {
  Writer w(pic.bounds, pic.unitsPerInch);
  w.SetWindow(pic.windowOrg, pic.windowExt);
  for (const DrawCommand& c : pic.commands) {
    const uint16_t pen = w.CreatePen(c.pen), brush = w.CreateBrush(c.brush);
    w.Select(pen);
    w.Select(brush);
    switch (c.shape) {
      case Shape::kPolyline: w.Polyline(c.points); break;
      case Shape::kPolygon: w.Polygon(c.points); break;
      case Shape::kEllipse: w.Ellipse(c.points[0].x, c.points[0].y, c.points[1].x, c.points[1].y); break;
      case Shape::kRectangle: w.Rectangle(c.points[0].x, c.points[0].y, c.points[1].x, c.points[1].y); break;
    }
    w.Delete(pen);
    w.Delete(brush);
  }
  return w.Finish();
}

bool SamePicture(const Picture& a, const Picture& b) {
  return a.bounds == b.bounds && a.unitsPerInch == b.unitsPerInch && a.windowOrg == b.windowOrg &&
         a.windowExt == b.windowExt && a.commands == b.commands;
}

}  // namespace
}  // namespace hx::wmf

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hx::wmf;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto pic = ReadPicture(bytes);
  if (!pic) return 0;

  HX_FUZZ_CHECK(size <= kMaxReadBytes);
  HX_FUZZ_CHECK(pic->WidthUnits() > 0 && pic->HeightUnits() > 0 && pic->unitsPerInch > 0);
  HX_FUZZ_CHECK(pic->windowExt.x != 0 && pic->windowExt.y != 0);
  // Every shape comes from a record of at least 8 bytes.
  HX_FUZZ_CHECK(pic->commands.size() <= size / 8);
  for (const DrawCommand& c : pic->commands) {
    if (c.shape == Shape::kEllipse || c.shape == Shape::kRectangle) HX_FUZZ_CHECK(c.points.size() == 2);
    HX_FUZZ_CHECK(c.points.size() <= size / 4);
    HX_FUZZ_CHECK(c.pen.width >= 0);
  }

  // The metafile's own length, from its header.
  const size_t length = kPlaceableHeaderBytes + 2 * (static_cast<size_t>(data[28]) | data[29] << 8 |
                                                     static_cast<size_t>(data[30]) << 16 |
                                                     static_cast<size_t>(data[31]) << 24);
  HX_FUZZ_CHECK(length <= size);
  for (size_t cut : {length - 1, length / 2, kPlaceableHeaderBytes + kMetaHeaderBytes})
    HX_FUZZ_CHECK(!ReadPicture(bytes.substr(0, cut)));
  const auto exact = ReadPicture(bytes.substr(0, length));
  HX_FUZZ_CHECK(exact && SamePicture(*exact, *pic));
  if (size < kMaxReadBytes) {
    const std::string padded = std::string(bytes) + '\xAA';
    const auto more = ReadPicture(padded);
    HX_FUZZ_CHECK(more && SamePicture(*more, *pic));
  }

  const auto again = ReadPicture(Rewrite(*pic));
  HX_FUZZ_CHECK(again && SamePicture(*again, *pic));
  return 0;
}

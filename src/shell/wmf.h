// Windows metafiles with a placeable header: the few records the program's
// own background picture uses, written by our picture generator and read back
// into plain drawing commands (the windows turn those into pixels).
//
// The reader never trusts the file: every length is checked against the bytes
// that are really there, and a file that is cut short or malformed yields no
// picture at all. Records it does not know are skipped by their size.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hx::wmf {

// Record functions of the metafile format that we write and read.
enum RecordFunction : uint16_t {
  kEof = 0x0000,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kSelectObject = 0x012D,
  kDeleteObject = 0x01F0,
  kCreatePenIndirect = 0x02FA,
  kCreateBrushIndirect = 0x02FC,
  kPolygon = 0x0324,
  kPolyline = 0x0325,
  kEllipse = 0x0418,
  kRectangle = 0x041B,
};

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr size_t kPlaceableHeaderBytes = 22;
constexpr size_t kMetaHeaderBytes = 18;
// Our own pictures are a few kilobytes; a larger file is refused unread.
constexpr size_t kMaxReadBytes = 4 * 1024 * 1024;

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

struct Point {
  int16_t x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

enum class PenStyle : uint16_t { kSolid = 0, kDash = 1, kDot = 2, kNull = 5 };
enum class BrushStyle : uint16_t { kSolid = 0, kNull = 1 };

// A pen width of 0 is one device pixel; otherwise it is in logical units.
struct Pen {
  PenStyle style = PenStyle::kSolid;
  int16_t width = 0;
  Rgb color{};
  bool operator==(const Pen&) const = default;
};

struct Brush {
  BrushStyle style = BrushStyle::kSolid;
  Rgb color{255, 255, 255};
  bool operator==(const Brush&) const = default;
};

enum class Shape { kPolyline, kPolygon, kEllipse, kRectangle };

// One shape with the pen and brush selected when it was drawn. An ellipse or
// a rectangle has two points: (left, top) and (right, bottom).
struct DrawCommand {
  Shape shape = Shape::kPolyline;
  std::vector<Point> points;
  Pen pen;
  Brush brush;
  bool operator==(const DrawCommand&) const = default;
};

struct Bounds {
  int16_t left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Bounds&) const = default;
};

struct Picture {
  Bounds bounds;              // in logical units, from the placeable header
  uint16_t unitsPerInch = 0;  // logical units in one inch
  Point windowOrg;            // the logical window mapped onto the bounds
  Point windowExt;
  std::vector<DrawCommand> commands;

  int WidthUnits() const { return bounds.right - bounds.left; }
  int HeightUnits() const { return bounds.bottom - bounds.top; }
};

// Decodes a whole file in time linear in its size. Nothing when the bytes
// are not a placeable metafile, are cut short, hold a record whose size does
// not fit, or are more than kMaxReadBytes.
std::optional<Picture> ReadPicture(std::string_view bytes);

// The object table of a drawing surface: a new object takes the lowest free
// slot. Taking and freeing a slot cost O(log n) however full the table is.
class ObjectSlots {
 public:
  explicit ObjectSlots(size_t capacity) : capacity_(capacity) {}
  // The lowest free slot, now in use; nothing when every slot is in use.
  std::optional<uint16_t> Take();
  // Frees a slot in use; false when it is free or outside the table.
  bool Free(uint16_t slot);
  bool InUse(uint16_t slot) const { return slot < inUse_.size() && inUse_[slot]; }
  // Slots ever taken: the table size a file written this way needs.
  size_t HighWater() const { return inUse_.size(); }

 private:
  size_t capacity_;
  std::vector<bool> inUse_;       // every slot from inUse_.size() on is unused
  std::vector<uint16_t> freed_;   // min-heap of the free slots below that
};

// Builds a metafile record by record. Objects take the lowest free slot of
// the object table, as the format's readers expect.
class Writer {
 public:
  Writer(Bounds bounds, uint16_t unitsPerInch);

  void SetWindow(Point org, Point ext);
  uint16_t CreatePen(const Pen& pen);
  uint16_t CreateBrush(const Brush& brush);
  void Select(uint16_t object);
  void Delete(uint16_t object);
  // At most 32767 points each.
  void Polyline(const std::vector<Point>& points);
  void Polygon(const std::vector<Point>& points);
  void Ellipse(int16_t left, int16_t top, int16_t right, int16_t bottom);
  void Rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom);

  // The whole file: placeable header, metafile header, records, end record.
  std::string Finish() const;

 private:
  uint16_t TakeSlot();
  void Record(uint16_t function, const std::vector<uint16_t>& params);
  void Points(uint16_t function, const std::vector<Point>& points);

  Bounds bounds_;
  uint16_t unitsPerInch_;
  std::vector<uint16_t> words_;  // the records so far
  uint32_t maxRecordWords_ = 3;
  ObjectSlots slots_{UINT16_MAX};
};

}  // namespace hx::wmf

/*
 * Reads and writes placeable Windows metafiles that hold only pens, brushes, polylines, polygons,
 * ellipses and rectangles. ReadPicture checks the placeable header and its XOR checksum, then the
 * metafile header, then walks records of size in words, function and parameters up to the end
 * record, keeping the selected pen and brush and turning each drawing record into a DrawCommand
 * that carries them. Writer builds the same layout: records are appended as 16-bit words and
 * Finish puts both headers before them and the end record after. Both sides number objects through
 * ObjectSlots, which hands out the lowest free slot.
 */
#include "shell/wmf.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace hx::wmf {

namespace {

// Little-endian reads inside a range that the caller has already checked.
uint16_t U16(std::string_view b, size_t at) {
  // Each byte is widened through unsigned char so one of 0x80 or above is not sign-extended; bytes
  // 0x34 0x12 read as 0x1234.
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}
int16_t I16(std::string_view b, size_t at) { return static_cast<int16_t>(U16(b, at)); }
// Low word first, as in the bytes.
uint32_t U32(std::string_view b, size_t at) { return U16(b, at) | (static_cast<uint32_t>(U16(b, at + 2)) << 16); }

Rgb ColorAt(std::string_view b, size_t at) {
  // The colour bytes lie red, green, blue; Writer packs them in the same order.
  return {static_cast<uint8_t>(b[at]), static_cast<uint8_t>(b[at + 1]), static_cast<uint8_t>(b[at + 2])};
}

PenStyle PenStyleOf(uint16_t raw) {
  // Only the low four bits carry the style; styles 1, 3 and 4 all become kDash and any unknown
  // value draws solid.
  switch (raw & 0x0F) {
    case 1:
    case 3:
    case 4:
      return PenStyle::kDash;
    case 2:
      return PenStyle::kDot;
    case 5:
      return PenStyle::kNull;
    default:
      return PenStyle::kSolid;
  }
}

// Solid and hatched brushes paint in their colour; every other kind paints
// nothing.
BrushStyle BrushStyleOf(uint16_t raw) {
  return raw == 0 || raw == 2 ? BrushStyle::kSolid : BrushStyle::kNull;
}

// One entry of the reader's object table; kFree marks a slot never filled or since deleted, which
// select ignores.
struct Object {
  enum Kind { kFree, kPen, kBrush } kind = kFree;
  Pen pen;
  Brush brush;
};

}  // namespace

std::optional<uint16_t> ObjectSlots::Take() {
  uint16_t slot;
  if (!freed_.empty()) {
    // freed_ is a min-heap by std::greater, so pop_heap brings the lowest freed slot to the back;
    // freed slots are always below inUse_.size(), so they are reused before the table grows.
    std::pop_heap(freed_.begin(), freed_.end(), std::greater<>());
    slot = freed_.back();
    freed_.pop_back();
    inUse_[slot] = true;
  } else if (inUse_.size() < capacity_) {
    slot = static_cast<uint16_t>(inUse_.size());
    inUse_.push_back(true);
  } else {
    return std::nullopt;
  }
  return slot;
}

bool ObjectSlots::Free(uint16_t slot) {
  // A slot not in use cannot be freed, so deleting twice fails and no slot enters freed_ twice.
  if (!InUse(slot)) return false;
  inUse_[slot] = false;
  freed_.push_back(slot);
  std::push_heap(freed_.begin(), freed_.end(), std::greater<>());
  return true;
}

std::optional<Picture> ReadPicture(std::string_view bytes) {
  // The size checks come first so every fixed-offset read below stays inside bytes.
  if (bytes.size() > kMaxReadBytes) return std::nullopt;
  if (bytes.size() < kPlaceableHeaderBytes + kMetaHeaderBytes) return std::nullopt;
  if (U32(bytes, 0) != kPlaceableKey) return std::nullopt;
  uint16_t checksum = 0;
  // The checksum is the XOR of the first ten 16-bit words and must equal the eleventh.
  for (size_t i = 0; i < 10; ++i) checksum ^= U16(bytes, 2 * i);
  if (checksum != U16(bytes, 20)) return std::nullopt;

  Picture pic;
  // Bounds in left, top, right, bottom order.
  pic.bounds = {I16(bytes, 6), I16(bytes, 8), I16(bytes, 10), I16(bytes, 12)};
  pic.unitsPerInch = U16(bytes, 14);
  // The same checks as the Writer constructor, so a written picture passes them; the width also
  // fits the int16_t casts below.
  if (pic.WidthUnits() <= 0 || pic.HeightUnits() <= 0 || pic.WidthUnits() > INT16_MAX ||
      pic.HeightUnits() > INT16_MAX || pic.unitsPerInch == 0)
    return std::nullopt;
  // Without a window record the logical window is the bounds.
  pic.windowOrg = {pic.bounds.left, pic.bounds.top};
  pic.windowExt = {static_cast<int16_t>(pic.WidthUnits()), static_cast<int16_t>(pic.HeightUnits())};

  const size_t h = kPlaceableHeaderBytes;
  const uint16_t type = U16(bytes, h);
  const uint16_t headerWords = U16(bytes, h + 2);
  const uint16_t version = U16(bytes, h + 4);
  const uint32_t totalWords = U32(bytes, h + 6);
  const uint16_t objectCount = U16(bytes, h + 10);
  // Only type 1 or 2, a header of kMetaHeaderBytes / 2 words and version 0x0100 or 0x0300 are
  // accepted.
  if ((type != 1 && type != 2) || headerWords != kMetaHeaderBytes / 2 || (version != 0x0100 && version != 0x0300))
    return std::nullopt;
  // The metafile's own length must be there in full; bytes after it are ignored.
  if (totalWords < kMetaHeaderBytes / 2 + 3 || totalWords > (bytes.size() - h) / 2) return std::nullopt;
  // The minimum total leaves room for the header and one three-word end record, so end is at least
  // six bytes past the header.
  const size_t end = h + static_cast<size_t>(totalWords) * 2;

  // Both tables are sized from the header's object count; objects created beyond it find no slot.
  std::vector<Object> objects(objectCount);
  ObjectSlots slots(objectCount);
  Pen pen;      // the defaults of a fresh drawing surface
  Brush brush;

  size_t pos = h + kMetaHeaderBytes;
  while (true) {
    // pos never passes end, since each record's size is checked against what remains; fewer than
    // six bytes cannot hold a record header.
    if (end - pos < 6) return std::nullopt;  // no end record
    const uint32_t recordWords = U32(bytes, pos);
    const uint16_t function = U16(bytes, pos + 4);
    // A record shorter than its three header words, or longer than what remains, makes the whole
    // picture unreadable.
    if (recordWords < 3 || recordWords > (end - pos) / 2) return std::nullopt;
    const size_t p = pos + 6;                         // first parameter
    const size_t paramWords = recordWords - 3;
    // The end record stops the walk; anything after it is not read.
    if (function == kEof) break;

    // Every case checks its parameter count with need before reading, so no read leaves the
    // record.
    auto need = [&](size_t words) { return paramWords >= words; };
    switch (function) {
      case kSetWindowOrg:
        if (!need(2)) return std::nullopt;
        // The record stores y before x.
        pic.windowOrg = {I16(bytes, p + 2), I16(bytes, p)};
        break;
      case kSetWindowExt: {
        if (!need(2)) return std::nullopt;
        const Point ext{I16(bytes, p + 2), I16(bytes, p)};
        // A zero extent is ignored and the earlier extent stays in force.
        if (ext.x != 0 && ext.y != 0) pic.windowExt = ext;
        break;
      }
      case kCreatePenIndirect:
      case kCreateBrushIndirect: {
        const bool isPen = function == kCreatePenIndirect;
        // A pen has five parameter words (style, width, a word the reader skips, two colour
        // words); a brush has four.
        if (!need(isPen ? 5 : 4)) return std::nullopt;
        Object o;
        if (isPen) {
          o.kind = Object::kPen;
          o.pen = {PenStyleOf(U16(bytes, p)), I16(bytes, p + 2), ColorAt(bytes, p + 6)};
          // A negative width is read as zero.
          if (o.pen.width < 0) o.pen.width = 0;
        } else {
          o.kind = Object::kBrush;
          o.brush = {BrushStyleOf(U16(bytes, p)), ColorAt(bytes, p + 2)};
        }
        // Lowest free slot; with the table full the object is lost, as on a
        // real drawing surface.
        if (const auto slot = slots.Take()) objects[*slot] = o;
        break;
      }
      case kSelectObject:
      case kDeleteObject: {
        if (!need(1)) return std::nullopt;
        const uint16_t index = U16(bytes, p);
        if (index >= objects.size()) break;  // nothing there to use
        Object& o = objects[index];
        if (function == kDeleteObject) {
          // The slot and its entry are cleared only if the slot was in use; a pen or brush already
          // selected stays, being a copy.
          if (slots.Free(index)) o.kind = Object::kFree;
        } else if (o.kind == Object::kPen) {
          pen = o.pen;
        } else if (o.kind == Object::kBrush) {
          brush = o.brush;
        }
        break;
      }
      case kPolyline:
      case kPolygon: {
        if (!need(1)) return std::nullopt;
        const int16_t count = I16(bytes, p);
        // A negative count is refused; the parameters must hold the count and two words per point,
        // so count 3 needs 7 words.
        if (count < 0 || !need(1 + 2 * static_cast<size_t>(count))) return std::nullopt;
        // Each command takes the pen and brush selected at this point in the walk.
        DrawCommand c{function == kPolyline ? Shape::kPolyline : Shape::kPolygon, {}, pen, brush};
        c.points.reserve(count);
        // Point i has x at p + 2 + 4i and y in the next word.
        for (int i = 0; i < count; ++i) c.points.push_back({I16(bytes, p + 2 + 4 * i), I16(bytes, p + 4 + 4 * i)});
        pic.commands.push_back(std::move(c));
        break;
      }
      case kEllipse:
      case kRectangle: {
        if (!need(4)) return std::nullopt;
        // Stored bottom, right, top, left.
        DrawCommand c{function == kEllipse ? Shape::kEllipse : Shape::kRectangle,
                      {{I16(bytes, p + 6), I16(bytes, p + 4)}, {I16(bytes, p + 2), I16(bytes, p)}},
                      pen,
                      brush};
        pic.commands.push_back(std::move(c));
        break;
      }
      default:
        break;  // a record we do not draw
    }
    // Steps over the whole record, including parameters the switch did not read.
    pos += static_cast<size_t>(recordWords) * 2;
  }
  return pic;
}

// The same bounds checks as ReadPicture, so what is written reads back; here they throw instead of
// failing.
Writer::Writer(Bounds bounds, uint16_t unitsPerInch) : bounds_(bounds), unitsPerInch_(unitsPerInch) {
  const int w = bounds.right - bounds.left, h = bounds.bottom - bounds.top;
  if (w <= 0 || h <= 0 || w > INT16_MAX || h > INT16_MAX || unitsPerInch == 0)
    throw std::invalid_argument("empty metafile bounds");
}

void Writer::Record(uint16_t function, const std::vector<uint16_t>& params) {
  // The size counts the three header words: a select record with one parameter is 4 words. The
  // largest size is kept for the metafile header.
  const uint32_t size = 3 + static_cast<uint32_t>(params.size());
  words_.push_back(static_cast<uint16_t>(size & 0xFFFF));
  words_.push_back(static_cast<uint16_t>(size >> 16));
  words_.push_back(function);
  words_.insert(words_.end(), params.begin(), params.end());
  if (size > maxRecordWords_) maxRecordWords_ = size;
}

uint16_t Writer::TakeSlot() {
  const auto slot = slots_.Take();
  // Where the reader drops an object that finds no slot, the writer throws.
  if (!slot) throw std::length_error("metafile object table full");
  return *slot;
}

void Writer::SetWindow(Point org, Point ext) {
  // y goes before x, the order the reader expects.
  Record(kSetWindowOrg, {static_cast<uint16_t>(org.y), static_cast<uint16_t>(org.x)});
  Record(kSetWindowExt, {static_cast<uint16_t>(ext.y), static_cast<uint16_t>(ext.x)});
}

// The slot is taken first: a full table throws before anything is written.
uint16_t Writer::CreatePen(const Pen& pen) {
  const uint16_t slot = TakeSlot();
  // Red in the low byte and green in the high byte of one word, then blue, the order ColorAt reads
  // back; the third word is written as zero.
  Record(kCreatePenIndirect, {static_cast<uint16_t>(pen.style), static_cast<uint16_t>(pen.width), 0,
                              static_cast<uint16_t>(pen.color.r | (pen.color.g << 8)), pen.color.b});
  return slot;
}

uint16_t Writer::CreateBrush(const Brush& brush) {
  const uint16_t slot = TakeSlot();
  Record(kCreateBrushIndirect, {static_cast<uint16_t>(brush.style),
                                static_cast<uint16_t>(brush.color.r | (brush.color.g << 8)), brush.color.b, 0});
  return slot;
}

void Writer::Select(uint16_t object) {
  // Only a slot in use can be selected; Delete frees it, so the next CreatePen or CreateBrush may
  // get the same index.
  if (!slots_.InUse(object)) throw std::invalid_argument("no such metafile object");
  Record(kSelectObject, {object});
}

void Writer::Delete(uint16_t object) {
  if (!slots_.Free(object)) throw std::invalid_argument("no such metafile object");
  Record(kDeleteObject, {object});
}

void Writer::Points(uint16_t function, const std::vector<Point>& points) {
  // The count is stored as a signed 16-bit word, which the reader refuses when negative, so at
  // most INT16_MAX points fit.
  if (points.size() > INT16_MAX) throw std::length_error("too many points for one metafile record");
  std::vector<uint16_t> params{static_cast<uint16_t>(points.size())};
  for (const Point& pt : points) {
    // Coordinates go in as their 16-bit bit patterns; I16 on the reading side gives back the
    // signed values.
    params.push_back(static_cast<uint16_t>(pt.x));
    params.push_back(static_cast<uint16_t>(pt.y));
  }
  Record(function, params);
}

void Writer::Polyline(const std::vector<Point>& points) { Points(kPolyline, points); }
void Writer::Polygon(const std::vector<Point>& points) { Points(kPolygon, points); }

void Writer::Ellipse(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  // Stored bottom, right, top, left, the order the reader expects.
  Record(kEllipse, {static_cast<uint16_t>(bottom), static_cast<uint16_t>(right), static_cast<uint16_t>(top),
                    static_cast<uint16_t>(left)});
}

void Writer::Rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  Record(kRectangle, {static_cast<uint16_t>(bottom), static_cast<uint16_t>(right), static_cast<uint16_t>(top),
                      static_cast<uint16_t>(left)});
}

std::string Writer::Finish() const {
  std::vector<uint16_t> out;
  // The ten words the reader checks, followed by their XOR as the checksum; the third, ninth and
  // tenth words are zero.
  const uint16_t placeable[10] = {static_cast<uint16_t>(kPlaceableKey & 0xFFFF),
                                  static_cast<uint16_t>(kPlaceableKey >> 16),
                                  0,
                                  static_cast<uint16_t>(bounds_.left),
                                  static_cast<uint16_t>(bounds_.top),
                                  static_cast<uint16_t>(bounds_.right),
                                  static_cast<uint16_t>(bounds_.bottom),
                                  unitsPerInch_,
                                  0,
                                  0};
  uint16_t checksum = 0;
  for (uint16_t w : placeable) {
    out.push_back(w);
    checksum ^= w;
  }
  out.push_back(checksum);

  // The total counts the header words, every record and the three-word end record: with no records
  // it is kMetaHeaderBytes / 2 + 3, the reader's minimum.
  const uint32_t total = static_cast<uint32_t>(kMetaHeaderBytes / 2 + words_.size() + 3);
  // Type 1 and version 0x0300; the object count written is slots_.HighWater(), the word
  // ReadPicture sizes its object table by.
  const uint16_t header[9] = {1,
                              kMetaHeaderBytes / 2,
                              0x0300,
                              static_cast<uint16_t>(total & 0xFFFF),
                              static_cast<uint16_t>(total >> 16),
                              static_cast<uint16_t>(slots_.HighWater()),
                              static_cast<uint16_t>(maxRecordWords_ & 0xFFFF),
                              static_cast<uint16_t>(maxRecordWords_ >> 16),
                              0};
  out.insert(out.end(), header, header + 9);
  out.insert(out.end(), words_.begin(), words_.end());
  // The end record: three words, no parameters.
  out.insert(out.end(), {3, 0, kEof});

  std::string bytes;
  bytes.reserve(out.size() * 2);
  // Each word is written low byte first, the order U16 reads.
  for (uint16_t w : out) {
    bytes.push_back(static_cast<char>(w & 0xFF));
    bytes.push_back(static_cast<char>(w >> 8));
  }
  return bytes;
}

}  // namespace hx::wmf

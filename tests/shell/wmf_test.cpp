#include "shell/wmf.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace hx::wmf {
namespace {

// A small picture with every record kind, objects reused after deletion and
// a window that differs from the bounds.
struct Sample {
  Pen thin{PenStyle::kSolid, 0, {10, 20, 30}};
  Pen thick{PenStyle::kDash, 45, {200, 100, 50}};
  Pen none{PenStyle::kNull, 0, {}};
  Brush fill{BrushStyle::kSolid, {240, 230, 210}};
  Brush hollow{BrushStyle::kNull, {1, 2, 3}};
  std::string bytes;

  Sample() {
    Writer w({-100, -50, 1340, 910}, 1440);
    w.SetWindow({-100, -50}, {1440, 960});
    const uint16_t p1 = w.CreatePen(thin);
    const uint16_t b1 = w.CreateBrush(fill);
    w.Select(p1);
    w.Select(b1);
    w.Rectangle(0, 0, 500, 300);
    w.Ellipse(-20, 10, 400, -300);
    w.Delete(p1);                        // frees slot 0 ...
    const uint16_t p2 = w.CreatePen(thick);  // ... which the next object takes
    EXPECT_EQ(p2, p1);
    w.Select(p2);
    w.Polyline({{0, 0}, {32767, -32768}, {5, 6}});
    const uint16_t b2 = w.CreateBrush(hollow);
    w.Select(b2);
    w.Polygon({{1, 1}, {100, 1}, {50, 90}});
    const uint16_t p3 = w.CreatePen(none);
    w.Select(p3);
    w.Polygon({});
    bytes = w.Finish();
  }
};

TEST(Wmf, RoundTripKeepsEveryRecord) {
  const Sample s;
  const auto pic = ReadPicture(s.bytes);
  ASSERT_TRUE(pic.has_value());
  EXPECT_EQ(pic->bounds, (Bounds{-100, -50, 1340, 910}));
  EXPECT_EQ(pic->unitsPerInch, 1440);
  EXPECT_EQ(pic->WidthUnits(), 1440);
  EXPECT_EQ(pic->HeightUnits(), 960);
  EXPECT_EQ(pic->windowOrg, (Point{-100, -50}));
  EXPECT_EQ(pic->windowExt, (Point{1440, 960}));
  const std::vector<DrawCommand> expected = {
      {Shape::kRectangle, {{0, 0}, {500, 300}}, s.thin, s.fill},
      {Shape::kEllipse, {{-20, 10}, {400, -300}}, s.thin, s.fill},
      {Shape::kPolyline, {{0, 0}, {32767, -32768}, {5, 6}}, s.thick, s.fill},
      {Shape::kPolygon, {{1, 1}, {100, 1}, {50, 90}}, s.thick, s.hollow},
      {Shape::kPolygon, {}, s.none, s.hollow},
  };
  EXPECT_EQ(pic->commands, expected);
}

TEST(Wmf, HeaderFieldsAreTheFormatsOwn) {
  Writer w({0, 0, 100, 80}, 96);
  w.Rectangle(1, 2, 3, 4);
  const std::string b = w.Finish();
  auto u16 = [&](size_t at) { return static_cast<unsigned>(static_cast<unsigned char>(b[at]) |
                                                           (static_cast<unsigned char>(b[at + 1]) << 8)); };
  EXPECT_EQ(u16(0), 0xCDD7u);
  EXPECT_EQ(u16(2), 0x9AC6u);
  EXPECT_EQ(u16(22), 1u);       // memory metafile
  EXPECT_EQ(u16(24), 9u);       // header words
  EXPECT_EQ(u16(26), 0x0300u);  // version
  EXPECT_EQ(u16(28), (b.size() - 22) / 2);  // whole length in words
  EXPECT_EQ(u16(34), 7u);       // longest record: the rectangle
  // The end record closes the file.
  EXPECT_EQ(b.substr(b.size() - 6), std::string("\x03\x00\x00\x00\x00\x00", 6));
}

TEST(Wmf, NoWindowRecordMeansTheBounds) {
  Writer w({10, 20, 110, 70}, 1440);
  const auto pic = ReadPicture(w.Finish());
  ASSERT_TRUE(pic.has_value());
  EXPECT_EQ(pic->windowOrg, (Point{10, 20}));
  EXPECT_EQ(pic->windowExt, (Point{100, 50}));
  EXPECT_TRUE(pic->commands.empty());
}

TEST(Wmf, WriterRefusesWhatTheFormatCannotHold) {
  EXPECT_THROW(Writer({0, 0, 0, 10}, 1440), std::invalid_argument);
  EXPECT_THROW(Writer({-20000, 0, 20000, 10}, 1440), std::invalid_argument);
  EXPECT_THROW(Writer({0, 0, 10, 10}, 0), std::invalid_argument);
  Writer w({0, 0, 10, 10}, 1440);
  EXPECT_THROW(w.Select(0), std::invalid_argument);
  EXPECT_THROW(w.Polyline(std::vector<Point>(32768)), std::length_error);
}

// Every cut of a good file is refused: a picture is whole or absent.
TEST(Wmf, EveryTruncationIsRefused) {
  const std::string good = Sample().bytes;
  for (size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(ReadPicture(good.substr(0, n)).has_value()) << n;
  // Bytes after the metafile's own length are ignored.
  EXPECT_TRUE(ReadPicture(good + std::string(7, '\x55')).has_value());
}

std::string With(std::string b, size_t at, std::initializer_list<unsigned char> bytes) {
  for (unsigned char c : bytes) b[at++] = static_cast<char>(c);
  return b;
}

TEST(Wmf, MalformedHeadersAndRecordsAreRefused) {
  const std::string good = Sample().bytes;
  const size_t firstRecord = 22 + 18;
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Changing the bounds without the checksum breaks the checksum; the other
  // header cases fix it up.
  auto withChecksum = [](std::string b) {
    unsigned sum = 0;
    for (size_t i = 0; i < 20; i += 2)
      sum ^= static_cast<unsigned char>(b[i]) | (static_cast<unsigned char>(b[i + 1]) << 8);
    b[20] = static_cast<char>(sum & 0xFF);
    b[21] = static_cast<char>(sum >> 8);
    return b;
  };
  const Case cases[] = {
      {"wrong key", With(good, 0, {0, 0})},
      {"bad checksum", With(good, 20, {static_cast<unsigned char>(good[20] ^ 1)})},
      {"empty bounds", withChecksum(With(good, 10, {0x9C, 0xFF}))},  // right = -100 = left
      {"zero units per inch", withChecksum(With(good, 14, {0, 0}))},
      {"unknown header type", With(good, 22, {7, 0})},
      {"wrong header size", With(good, 24, {8, 0})},
      {"unknown version", With(good, 26, {0, 2})},
      {"length past the end", With(good, 28, {0xFF, 0xFF, 0, 0})},
      {"length below the header", With(good, 28, {5, 0, 0, 0})},
      {"record of size zero", With(good, firstRecord, {0, 0, 0, 0})},
      {"record past the end", With(good, firstRecord, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"record too short for its kind", With(good, firstRecord, {4, 0, 0, 0})},
  };
  for (const Case& c : cases) EXPECT_FALSE(ReadPicture(c.bytes).has_value()) << c.what;
}

TEST(Wmf, PointCountsAreChecked) {
  Writer w({0, 0, 100, 100}, 1440);
  w.Polyline({{1, 2}, {3, 4}});
  const std::string good = w.Finish();
  const size_t count = 22 + 18 + 6;
  ASSERT_TRUE(ReadPicture(good).has_value());
  EXPECT_FALSE(ReadPicture(With(good, count, {3, 0})).has_value());        // more points than the record holds
  EXPECT_FALSE(ReadPicture(With(good, count, {0xFF, 0xFF})).has_value());  // negative count
  const auto fewer = ReadPicture(With(good, count, {1, 0}));  // fewer is fine: the rest is padding
  ASSERT_TRUE(fewer.has_value());
  EXPECT_EQ(fewer->commands.at(0).points, (std::vector<Point>{{1, 2}}));
}

TEST(Wmf, ObjectMisuseInsideAFileIsHarmless) {
  // Selecting a deleted or unknown object keeps the current one; objects the
  // table has no room for are lost.
  Writer w({0, 0, 100, 100}, 1440);
  const uint16_t kept = w.CreatePen({PenStyle::kSolid, 3, {9, 9, 9}});  // record at 40
  const uint16_t gone = w.CreatePen({PenStyle::kSolid, 5, {9, 9, 9}});  // at 56
  w.Delete(gone);                                                       // at 72
  w.Select(kept);                                                       // at 80, index at 86
  w.Rectangle(0, 0, 1, 1);
  const std::string good = w.Finish();
  struct Case {
    const char* what;
    std::string bytes;
    int16_t penWidth;
  };
  const Case cases[] = {
      {"as written", good, 3},
      {"select of a deleted object", With(good, 86, {1, 0}), 0},
      {"select past the table", With(good, 86, {9, 0}), 0},
      {"delete past the table", With(good, 72 + 6, {9, 0}), 3},
      {"a table with no slots", With(good, 32, {0, 0}), 0},
  };
  for (const Case& c : cases) {
    const auto pic = ReadPicture(c.bytes);
    ASSERT_TRUE(pic.has_value()) << c.what;
    ASSERT_EQ(pic->commands.size(), 1u) << c.what;
    EXPECT_EQ(pic->commands[0].pen.width, c.penWidth) << c.what;
    EXPECT_EQ(pic->commands[0].brush, Brush{}) << c.what;  // the default white brush
  }
}

TEST(Wmf, UnknownRecordsAreSkipped) {
  Writer w({0, 0, 100, 100}, 1440);
  w.Rectangle(0, 0, 10, 10);
  std::string b = w.Finish();
  // Turn the rectangle into a record we do not know (same size).
  b = With(b, 22 + 18 + 4, {0x34, 0x12});
  const auto pic = ReadPicture(b);
  ASSERT_TRUE(pic.has_value());
  EXPECT_TRUE(pic->commands.empty());
}

TEST(Wmf, ObjectSlotsHandOutTheLowestFreeSlot) {
  ObjectSlots slots(4);
  // Take (t) or free (f) a slot; what each step answers.
  struct Step {
    char op;
    int slot;    // freed slot, or the slot Take should give (-1: none)
    bool freed;  // what Free answers
  };
  const Step steps[] = {
      {'t', 0, false}, {'t', 1, false}, {'t', 2, false}, {'f', 1, true}, {'f', 1, false},
      {'f', 0, true},  {'f', 9, false}, {'t', 0, false}, {'t', 1, false}, {'t', 3, false},
      {'t', -1, false}, {'f', 3, true}, {'f', 2, true}, {'t', 2, false}, {'t', 3, false},
  };
  for (const Step& st : steps) {
    if (st.op == 't') {
      const auto got = slots.Take();
      EXPECT_EQ(got ? int{*got} : -1, st.slot);
    } else {
      EXPECT_EQ(slots.Free(static_cast<uint16_t>(st.slot)), st.freed) << st.slot;
    }
  }
  EXPECT_EQ(slots.HighWater(), 4u);
  for (uint16_t i = 0; i < 4; ++i) EXPECT_TRUE(slots.InUse(i));
  EXPECT_FALSE(slots.InUse(4));
  EXPECT_FALSE(ObjectSlots(0).Take().has_value());
}

// A file near the read cap that keeps its object table full: every new pen
// takes the one slot just freed, and each shape is drawn with it. This is
// the file shape that once made reading quadratic in the table size.
TEST(Wmf, LargeFileWithAFullTableReadsEveryObject) {
  auto colorOf = [](uint32_t n) {
    return Rgb{static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16)};
  };
  Writer w({0, 0, 1000, 1000}, 1440);
  for (uint32_t i = 0; i < UINT16_MAX; ++i) ASSERT_EQ(w.CreatePen({PenStyle::kSolid, 0, colorOf(i)}), i);
  std::vector<Rgb> drawnWith;
  // Each round writes 46 bytes: delete, create, select and a rectangle.
  const size_t rounds = (kMaxReadBytes - 2 * 1024 * 1024) / 46;
  for (uint32_t i = 0; i < rounds; ++i) {
    const uint16_t slot = static_cast<uint16_t>((i * 7919u) % UINT16_MAX);
    w.Delete(slot);
    const Rgb c = colorOf(UINT16_MAX + i);
    ASSERT_EQ(w.CreatePen({PenStyle::kSolid, 0, c}), slot);
    w.Select(slot);
    w.Rectangle(0, 0, 10, 10);
    drawnWith.push_back(c);
  }
  const std::string bytes = w.Finish();
  ASSERT_GT(bytes.size(), kMaxReadBytes / 2);
  ASSERT_LE(bytes.size(), kMaxReadBytes);

  const auto pic = ReadPicture(bytes);
  ASSERT_TRUE(pic.has_value());
  ASSERT_EQ(pic->commands.size(), drawnWith.size());
  for (size_t i = 0; i < drawnWith.size(); ++i) ASSERT_EQ(pic->commands[i].pen.color, drawnWith[i]) << i;

  // The cap counts every byte handed over, padding after the metafile too.
  std::string atCap = bytes;
  atCap.resize(kMaxReadBytes, '\0');
  EXPECT_TRUE(ReadPicture(atCap).has_value());
  EXPECT_FALSE(ReadPicture(atCap + '\0').has_value());
}

TEST(Wmf, FilesPastTheCapAreRefused) {
  // A metafile whose own length passes the cap: one long polyline after another.
  Writer w({0, 0, 100, 100}, 1440);
  const std::vector<Point> line(32767, Point{1, 2});
  const size_t recordBytes = 2 * (4 + 2 * line.size());
  for (size_t written = 0; written <= kMaxReadBytes; written += recordBytes) w.Polyline(line);
  const std::string bytes = w.Finish();
  ASSERT_GT(bytes.size(), kMaxReadBytes);
  EXPECT_FALSE(ReadPicture(bytes).has_value());
}

// Random damage anywhere must end in a clean answer (run under the
// sanitizers this also proves no read outside the bytes).
TEST(Wmf, RandomDamageNeverReadsOutside) {
  const std::string good = Sample().bytes;
  std::mt19937 rng(20240305);
  int kept = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string b = good;
    const int flips = 1 + static_cast<int>(rng() % 4);
    for (int f = 0; f < flips; ++f) b[rng() % b.size()] = static_cast<char>(rng());
    if (rng() % 3 == 0) b.resize(rng() % (b.size() + 1));
    const auto pic = ReadPicture(b);
    if (pic) {
      ++kept;
      for (const DrawCommand& c : pic->commands) EXPECT_LE(c.points.size(), b.size() / 4);
    }
  }
  EXPECT_GT(kept, 0);
}

}  // namespace
}  // namespace hx::wmf

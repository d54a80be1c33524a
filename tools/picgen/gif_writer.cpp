#include "gif_writer.h"

#include <QHash>
#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace hx::picgen {

namespace {

void PutU16(QByteArray& out, int v) {
  out.append(static_cast<char>(v & 0xFF));
  out.append(static_cast<char>((v >> 8) & 0xFF));
}

// Codes are packed least significant bit first, as GIF wants.
class BitPacker {
 public:
  void Put(int code, int width) {
    acc_ |= static_cast<uint32_t>(code) << bits_;
    bits_ += width;
    while (bits_ >= 8) {
      bytes_.append(static_cast<char>(acc_ & 0xFF));
      acc_ >>= 8;
      bits_ -= 8;
    }
  }
  QByteArray Finish() {
    if (bits_ > 0) bytes_.append(static_cast<char>(acc_ & 0xFF));
    acc_ = 0;
    bits_ = 0;
    return bytes_;
  }

 private:
  QByteArray bytes_;
  uint32_t acc_ = 0;
  int bits_ = 0;
};

constexpr int kMinCodeSize = 8;
constexpr int kClear = 1 << kMinCodeSize;
constexpr int kEnd = kClear + 1;
constexpr int kMaxCode = 4096;

// LZW in the GIF variant: the code width grows when the decoder's next code
// needs one more bit; a full table is cleared and started again.
QByteArray Compress(const QImage& img) {
  BitPacker out;
  std::unordered_map<uint32_t, int> table;
  int next = kEnd + 1;
  int width = kMinCodeSize + 1;
  auto reset = [&] {
    table.clear();
    next = kEnd + 1;
    width = kMinCodeSize + 1;
  };
  // Counts the entry the decoder adds after reading a code.
  auto grow = [&] {
    if (next > (1 << width) && width < 12) ++width;
  };

  out.Put(kClear, width);
  int prefix = -1;
  for (int y = 0; y < img.height(); ++y) {
    const uchar* row = img.constScanLine(y);
    for (int x = 0; x < img.width(); ++x) {
      const int c = row[x];
      if (prefix < 0) {
        prefix = c;
        continue;
      }
      const uint32_t key = (static_cast<uint32_t>(prefix) << 8) | static_cast<uint32_t>(c);
      const auto it = table.find(key);
      if (it != table.end()) {
        prefix = it->second;
        continue;
      }
      out.Put(prefix, width);
      if (next < kMaxCode) {
        table.emplace(key, next++);
        grow();
      } else {
        out.Put(kClear, width);
        reset();
      }
      prefix = c;
    }
  }
  if (prefix >= 0) {
    out.Put(prefix, width);
    if (next < kMaxCode) {
      ++next;
      grow();
    }
  }
  out.Put(kEnd, width);
  return out.Finish();
}

}  // namespace

QImage ToIndexed(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> counts;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) ++counts[row[x] | 0xFF000000u];
  }
  std::vector<std::pair<int, QRgb>> byCount;
  byCount.reserve(counts.size());
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) byCount.emplace_back(it.value(), it.key());
  // Most frequent first; ties by colour so the output does not depend on
  // hash order.
  std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  QList<QRgb> palette;
  for (size_t i = 0; i < byCount.size() && i < 256; ++i) palette.push_back(byCount[i].second);
  return rgb.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
}

QByteArray EncodeGif(const QImage& indexed) {
  if (indexed.format() != QImage::Format_Indexed8 || indexed.colorCount() < 1 || indexed.colorCount() > 256 ||
      indexed.width() < 1 || indexed.height() < 1 || indexed.width() > 65535 || indexed.height() > 65535)
    throw std::invalid_argument("GIF needs an 8-bit indexed picture");
  QByteArray out("GIF89a");
  PutU16(out, indexed.width());
  PutU16(out, indexed.height());
  out.append(static_cast<char>(0xF7));  // a global table of 256 colours, 8 bits a primary
  out.append('\0');                     // background colour index
  out.append('\0');                     // square pixels
  const QList<QRgb> colours = indexed.colorTable();
  for (int i = 0; i < 256; ++i) {
    const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
    out.append(static_cast<char>(qRed(c)));
    out.append(static_cast<char>(qGreen(c)));
    out.append(static_cast<char>(qBlue(c)));
  }
  // Indices past the table would be read as black; keep them inside.
  for (int y = 0; y < indexed.height(); ++y) {
    const uchar* row = indexed.constScanLine(y);
    for (int x = 0; x < indexed.width(); ++x)
      if (row[x] >= colours.size()) throw std::invalid_argument("pixel outside the colour table");
  }

  out.append(',');  // image descriptor
  PutU16(out, 0);
  PutU16(out, 0);
  PutU16(out, indexed.width());
  PutU16(out, indexed.height());
  out.append('\0');  // no local table, not interlaced
  out.append(static_cast<char>(kMinCodeSize));
  const QByteArray data = Compress(indexed);
  for (qsizetype at = 0; at < data.size(); at += 255) {
    const qsizetype n = std::min<qsizetype>(255, data.size() - at);
    out.append(static_cast<char>(n));
    out.append(data.constData() + at, n);
  }
  out.append('\0');  // end of the image data
  out.append(';');   // trailer
  return out;
}

}  // namespace hx::picgen

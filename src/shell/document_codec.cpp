/*
 * Converts documents between the UTF-8 text shown to the user and stored GBK bytes whose codes are
 * shifted by a fixed amount. Encoding turns the text into GBK codes through iconv and subtracts
 * the shift from each code. It checks that every result is still a GBK code that names a character
 * and is not a line-break byte, then writes the codes with CRLF after each shown newline. Decoding
 * reads the stored bytes line by line into codes, checks them, adds the shift back and converts to
 * UTF-8, stopping at a character limit. Failures come back as a status with a message, not as
 * exceptions.
 */
#include "shell/document_codec.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/text.h"

namespace hx {

namespace {

// One iconv conversion; closes the descriptor on every path.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  // iconv_open reports failure as (iconv_t)-1, which both the destructor and Run test for.
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts all of `in`. Returns false at the first sequence the converter
  // cannot take; *failedAt is then its byte offset in `in`.
  bool Run(std::string_view in, std::string* out, std::size_t* failedAt) {
    out->clear();
    if (!ok()) {
      *failedAt = 0;
      return false;
    }
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    // Starts at twice the input plus a margin. On E2BIG the buffer doubles and iconv continues
    // where it stopped, because src, srcLeft and used keep their progress across the loop.
    std::string buf(in.size() * 2 + 16, '\0');
    std::size_t used = 0;
    while (srcLeft > 0) {
      char* dst = buf.data() + used;
      std::size_t dstLeft = buf.size() - used;
      const std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      used = buf.size() - dstLeft;
      // A result other than -1 means all remaining input was converted.
      if (r != static_cast<std::size_t>(-1)) break;
      if (errno == E2BIG) {
        buf.resize(buf.size() * 2);
        continue;
      }
      *failedAt = in.size() - srcLeft;  // EILSEQ or a cut-off sequence
      return false;
    }
    buf.resize(used);
    *out = std::move(buf);
    return true;
  }

 private:
  iconv_t cd_;
};

constexpr int kLf = 10;
constexpr int kCr = 13;
constexpr int kEuroByte = 0x80;

// These test only the shape of a GBK pair, not whether the pair names a character.
bool IsTrail(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE); }
bool IsLead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

// Length of the UTF-8 sequence that starts at s[i] (1 for a stray byte).
std::size_t Utf8SeqAt(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  std::size_t n = 1;
  // Lead patterns 110xxxxx, 1110xxxx and 11110xxx give 2, 3 and 4 bytes. The length is clipped so
  // that a sequence cut off at the end stays within the string.
  if ((c >> 5) == 0x6) n = 2;
  else if ((c >> 4) == 0xE) n = 3;
  else if ((c >> 3) == 0x1E) n = 4;
  return std::min(n, s.size() - i);
}

// Splits GBK bytes into codes; false at the first byte that starts no code.
bool BytesToCodes(std::string_view bytes, std::vector<int>* codes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      codes->push_back(b);
      ++i;
    } else if (IsLead(b) && i + 1 < bytes.size() && IsTrail(static_cast<unsigned char>(bytes[i + 1]))) {
      // A pair becomes lead·256 + trail, so bytes 0xB0 0xA1 give 0xB0A1. A lone 0x80, a lead byte
      // at the end or a bad trail byte ends the split with false.
      codes->push_back(b * 256 + static_cast<unsigned char>(bytes[i + 1]));
      i += 2;
    } else {
      return false;
    }
  }
  return true;
}

void AppendCode(int code, std::string* bytes) {
  if (code < 0x80) {
    bytes->push_back(static_cast<char>(code));
  } else {
    bytes->push_back(static_cast<char>(code >> 8));
    bytes->push_back(static_cast<char>(code & 0xFF));
  }
}

// A character as the encoder's messages name it: itself, or U+XXXX for a
// control character that would not show.
std::string NameOf(const std::string& ch) {
  if (ch.size() == 1 && static_cast<unsigned char>(ch[0]) < 0x20) {
    char buf[12];
    // A tab, for example, is named "U+0009".
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(static_cast<unsigned char>(ch[0])));
    return buf;
  }
  return ch;
}

std::string CharMessage(const std::string& ch, std::size_t index, std::string_view what) {
  // The index is zero-based, so the message counts from 1.
  return "第" + std::to_string(index + 1) + "个字符“" + NameOf(ch) + "”" + std::string(what);
}

DocumentText Failure(DocumentStatus status, std::string error) {
  DocumentText d;
  d.status = status;
  d.error = std::move(error);
  return d;
}

}  // namespace

std::string WithCrLfLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A CR, an LF and a CRLF pair each become one CRLF: "a\rb\nc\r\n" gives "a\r\nb\r\nc\r\n".
    if (c == '\r') {
      out += "\r\n";
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

int DocumentShiftFor(std::string_view fileName) {
  return fileName == kIncantationDocument ? kIncantationShift : kDocumentShift;
}

bool Utf8ToGbk(std::string_view utf8, std::string* out, std::string* badChar) {
  Converter conv("GBK", "UTF-8");
  std::size_t at = 0;
  if (conv.Run(utf8, out, &at)) return true;
  // Reports the whole UTF-8 sequence at the offset where iconv stopped. A descriptor that failed
  // to open reports the first character, and an offset at the end reports an empty string.
  if (badChar) *badChar = at < utf8.size() ? std::string(utf8.substr(at, Utf8SeqAt(utf8, at))) : std::string();
  return false;
}

bool GbkToUtf8(std::string_view gbk, std::string* out, std::size_t* badOffset) {
  Converter conv("UTF-8", "GBK");
  std::size_t at = 0;
  if (conv.Run(gbk, out, &at)) return true;
  if (badOffset) *badOffset = at;
  return false;
}

bool IsGbkCodeShape(int code) {
  if (code >= 0 && code < 0x80) return true;
  // Codes from 0x80 to 0x813F are neither a single byte nor a valid pair, and negative codes or
  // codes above 0xFEFE are refused. 0x817F fails on its trail byte.
  if (code < 0x8140 || code > 0xFEFE) return false;
  return IsLead(static_cast<unsigned char>(code >> 8)) && IsTrail(static_cast<unsigned char>(code & 0xFF));
}

bool Utf8ToGbkCodes(std::string_view utf8, std::vector<int>* codes, std::string* badChar) {
  std::string bytes;
  if (!Utf8ToGbk(utf8, &bytes, badChar)) return false;
  codes->clear();
  codes->reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == kEuroByte) {  // the converter's one-byte euro sign
      if (badChar) *badChar = "\xE2\x82\xAC";
      return false;
    }
    if (b < 0x80) {
      codes->push_back(b);
      ++i;
    } else {
      // Reads a pair as lead·256 + trail, the same form that BytesToCodes builds.
      codes->push_back(b * 256 + static_cast<unsigned char>(bytes[i + 1]));
      i += 2;
    }
  }
  return true;
}

bool GbkCodesToUtf8(const std::vector<int>& codes, std::string* utf8, std::size_t* badIndex) {
  std::string bytes;
  std::vector<std::size_t> starts;
  starts.reserve(codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (!IsGbkCodeShape(codes[i])) {
      if (badIndex) *badIndex = i;
      return false;
    }
    // starts[i] is the byte offset of code i, kept so that a byte offset from the converter can be
    // traced back to a code.
    starts.push_back(bytes.size());
    AppendCode(codes[i], &bytes);
  }
  std::size_t at = 0;
  if (GbkToUtf8(bytes, utf8, &at)) return true;
  if (badIndex) {
    // The code that owns byte offset at is the last one starting at or before it. With starts {0,
    // 1, 3} for codes {0x41, 0xB0A1, 0x42}, a failure at byte 2 gives index 1.
    auto it = std::upper_bound(starts.begin(), starts.end(), at);
    *badIndex = static_cast<std::size_t>(std::distance(starts.begin(), it)) - 1;
  }
  return false;
}

bool EncodeDocument(std::string_view shown, int shift, std::string* stored, std::string* error) {
  std::vector<int> codes;
  std::string bad;
  if (!Utf8ToGbkCodes(shown, &codes, &bad)) {
    *error = "字符“" + NameOf(bad) + "”无法用GBK编码表示";
    return false;
  }
  const std::vector<std::string> chars = Utf8Chars(shown);  // one per code
  auto charAt = [&chars](std::size_t i) { return i < chars.size() ? chars[i] : std::string("?"); };
  std::vector<int> storedCodes(codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // Stored codes are the shown codes minus the shift; DecodeDocument adds it back.
    const int s = codes[i] - shift;
    if (!IsGbkCodeShape(s)) {
      *error = CharMessage(charAt(i), i, "移位后不是GBK编码");
      return false;
    }
    // Decoding splits lines on bytes 10 and 13 before reading codes, so a shifted code equal to
    // either byte would be lost as a line break.
    if (s == kLf || s == kCr) {
      *error = CharMessage(charAt(i), i, "移位后成为换行字节");
      return false;
    }
    storedCodes[i] = s;
  }
  std::string check;
  std::size_t badIndex = 0;
  // Shape alone is not enough, because every shifted code must also name a GBK character; the
  // whole sequence is therefore converted once as a check.
  if (!GbkCodesToUtf8(storedCodes, &check, &badIndex)) {
    *error = CharMessage(charAt(badIndex), badIndex, "移位后的编码在GBK中没有字符");
    return false;
  }
  stored->clear();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    AppendCode(storedCodes[i], stored);
    // The shifted newline code stays inside the line, and the CRLF after it is dropped on reading,
    // so decoding restores the shown newline.
    if (codes[i] == kLf) *stored += "\r\n";  // one stored line per shown line
  }
  return true;
}

DocumentText DecodeDocument(std::string_view stored, int shift) {
  std::vector<int> codes;
  const std::size_t n = stored.size();
  std::size_t pos = 0;
  // The limit is checked only between lines, so the last line read may carry the count past
  // kReadLimitChars.
  while (pos < n && codes.size() < kReadLimitChars) {
    std::size_t end = pos;
    while (end < n && stored[end] != '\r' && stored[end] != '\n') ++end;
    if (!BytesToCodes(stored.substr(pos, end - pos), &codes))
      return Failure(DocumentStatus::kUnreadable, "文件不是有效的GBK文本");
    pos = end;
    if (pos < n) {
      // Consumes one break, counting CRLF as one. The breaks add no code; any newline in the text
      // comes from the shifted code inside the line.
      if (stored[pos] == '\r' && pos + 1 < n && stored[pos + 1] == '\n') ++pos;
      ++pos;
    }
  }
  std::string ignored;
  // The unshifted codes are checked as GBK first, so a file that is not GBK text is reported as
  // such before the shift is applied.
  if (!GbkCodesToUtf8(codes, &ignored)) return Failure(DocumentStatus::kUnreadable, "文件不是有效的GBK文本");
  for (int& c : codes) c += shift;
  DocumentText d;
  if (!GbkCodesToUtf8(codes, &d.text)) return Failure(DocumentStatus::kUnreadable, "文档内容无法解码");
  // Bytes left unread mean that the limit stopped the reading.
  d.truncated = pos < n;
  return d;
}

DocumentText ReadStoredDocument(const std::filesystem::path& file, std::string* bytes) {
  std::error_code ec;
  const auto st = std::filesystem::status(file, ec);
  // A missing file gets its own status, while a status error or a directory is reported as
  // unreadable.
  if (st.type() == std::filesystem::file_type::not_found) return Failure(DocumentStatus::kNotFound, "文件未找到");
  if (ec || st.type() == std::filesystem::file_type::directory)
    return Failure(DocumentStatus::kUnreadable, "文件无法读取");
  std::ifstream in(file, std::ios::binary);
  if (!in) return Failure(DocumentStatus::kUnreadable, "文件无法读取");
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) return Failure(DocumentStatus::kUnreadable, "文件无法读取");
  // ReadDocumentFile decodes only when this default result carries kOk; bytes then holds the whole
  // file.
  return {};
}

DocumentText ReadDocumentFile(const std::filesystem::path& file, int shift) {
  std::string bytes;
  DocumentText read = ReadStoredDocument(file, &bytes);
  if (read.status != DocumentStatus::kOk) return read;
  return DecodeDocument(bytes, shift);
}

}  // namespace hx

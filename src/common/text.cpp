/*
 * Byte-level UTF-8 helpers that split, count, slice and trim strings by character without
 * validating them. A character's length comes from its lead byte alone, via SeqLen. A byte that is
 * no lead byte counts as a one-byte character, so malformed input still advances.
 */
#include "common/text.h"

namespace hx {

namespace {
std::size_t SeqLen(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;  // stray byte: count it alone
}
}  // namespace

std::vector<std::string> Utf8Chars(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = SeqLen(static_cast<unsigned char>(s[i]));
    // Clamps a sequence cut short by the end of the string, so the last piece holds the bytes that
    // remain.
    if (i + n > s.size()) n = s.size() - i;
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

std::size_t Utf8Length(std::string_view s) {
  std::size_t count = 0;
  // A truncated final sequence still counts as one character.
  for (std::size_t i = 0; i < s.size(); ++count) i += SeqLen(static_cast<unsigned char>(s[i]));
  return count;
}

std::string FirstChar(std::string_view s) {
  if (s.empty()) return {};
  std::size_t n = SeqLen(static_cast<unsigned char>(s[0]));
  return std::string(s.substr(0, n));
}

std::string LastChar(std::string_view s) {
  if (s.empty()) return {};
  std::size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return std::string(s.substr(i));
}

bool Contains(std::string_view haystack, std::string_view needle) {
  return haystack.find(needle) != std::string_view::npos;
}

std::string_view Utf8Slice(std::string_view s, std::size_t start, std::size_t count) {
  // Byte offsets of the characters at `start` and `start + count`, counted
  // without ever adding the two (count may be npos or close to it).
  std::size_t i = 0, index = 0;
  for (; i < s.size() && index < start; ++index) i += SeqLen(static_cast<unsigned char>(s[i]));
  // A start at or past the last character gives an empty view.
  if (i >= s.size()) return {};
  std::size_t end = i;
  for (std::size_t taken = 0; end < s.size() && taken < count; ++taken)
    end += SeqLen(static_cast<unsigned char>(s[end]));
  // end may overshoot the size when the last sequence is truncated; substr clamps the length to
  // what remains.
  return s.substr(i, end - i);
}

std::string Utf8Mid(std::string_view s, std::size_t start, std::size_t count) {
  return std::string(Utf8Slice(s, start, count));
}

void InsertPieces(std::string& text, std::size_t at, std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (std::string_view p : pieces) size += p.size();
  // Grows the string once by the total size, then copies each piece into the gap in order; an at
  // past the end makes insert throw std::out_of_range.
  text.insert(at, size, '\0');
  for (std::string_view p : pieces) at += p.copy(text.data() + at, p.size());
}

std::string Spaces(int n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string(); }

std::string Trim(std::string_view s) {
  auto isSpace = [](std::string_view v, std::size_t i) -> std::size_t {
    if (i < v.size() && (v[i] == ' ' || v[i] == '\t')) return 1;
    // The ideographic space U+3000, three bytes in UTF-8, also counts as whitespace.
    if (v.substr(i, 3) == "\u3000") return 3;
    return 0;
  };
  std::size_t b = 0;
  while (std::size_t n = isSpace(s, b)) b += n;
  std::size_t e = s.size();
  while (e > b) {
    if (s[e - 1] == ' ' || s[e - 1] == '\t') { --e; continue; }
    // e >= b + 3 keeps the trailing check from reaching into the part already trimmed at the
    // front.
    if (e >= b + 3 && s.substr(e - 3, 3) == "\u3000") { e -= 3; continue; }
    break;
  }
  return std::string(s.substr(b, e - b));
}

}  // namespace hx

// The UTF-8 helpers on arbitrary bytes, valid UTF-8 or not.
//
// Input: two bytes each for a character position and a count (count 0xFFFF
// stands for "to the end", 0xFFFE for the largest count short of that), two
// for a number of spaces, then the text.
//
// Invariants: the characters put together give the text back, as many as
// Utf8Length counts; the first character is FirstChar; Utf8Mid is the run of
// characters asked for, clamped to the text; Trim takes only spaces, tabs and
// full-width spaces from the ends and is idempotent. On valid UTF-8 each
// character is one code point and the last one is LastChar.
#include <string>
#include <vector>

#include "common/text.h"
#include "fuzz_check.h"

namespace hx {
namespace {

// Length of the valid UTF-8 sequence at s[i] (shortest form, no surrogates,
// at most U+10FFFF), or 0.
size_t ValidSequence(std::string_view s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  size_t n;
  unsigned cp;
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) n = 2, cp = c & 0x1F;
  else if (c >= 0xE0 && c <= 0xEF) n = 3, cp = c & 0x0F;
  else if (c >= 0xF0 && c <= 0xF4) n = 4, cp = c & 0x07;
  else return 0;
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
    return 0;
  return n;
}

// The spaces Trim removes at position i (1 or 3 bytes), or 0.
size_t SpaceAt(std::string_view s, size_t i) {
  if (i < s.size() && (s[i] == ' ' || s[i] == '\t')) return 1;
  return s.substr(i, 3) == "\u3000" ? 3 : 0;
}

// Whether s is made wholly of the pieces `piece` measures (0: none at i).
bool MadeOf(std::string_view s, size_t (*piece)(std::string_view, size_t)) {
  for (size_t i = 0; i < s.size();) {
    const size_t n = piece(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

bool IsValidUtf8(std::string_view s) { return MadeOf(s, ValidSequence); }
bool OnlySpaces(std::string_view s) { return MadeOf(s, SpaceAt); }

}  // namespace
}  // namespace hx

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hx;
  if (size < 6) return 0;
  const size_t start = data[0] | (data[1] << 8);
  const size_t rawCount = data[2] | (data[3] << 8);
  const size_t count = rawCount == 0xFFFF ? std::string::npos : rawCount == 0xFFFE ? std::string::npos - 1 : rawCount;
  const int spaces = static_cast<int16_t>(data[4] | (data[5] << 8));
  const std::string_view s(reinterpret_cast<const char*>(data + 6), size - 6);

  const std::vector<std::string> chars = Utf8Chars(s);
  std::string joined;
  for (const std::string& c : chars) {
    HX_FUZZ_CHECK(!c.empty() && c.size() <= 4);
    joined += c;
  }
  HX_FUZZ_CHECK(joined == s);
  HX_FUZZ_CHECK(Utf8Length(s) == chars.size());
  HX_FUZZ_CHECK(FirstChar(s) == (chars.empty() ? std::string() : chars.front()));
  const std::string last = LastChar(s);
  HX_FUZZ_CHECK(s.empty() ? last.empty() : !last.empty() && s.substr(s.size() - last.size()) == last);
  if (IsValidUtf8(s)) {
    for (const std::string& c : chars) HX_FUZZ_CHECK(ValidSequence(c, 0) == c.size());
    HX_FUZZ_CHECK(last == (chars.empty() ? std::string() : chars.back()));
  }

  std::string mid;
  const size_t end = start >= chars.size() || count >= chars.size() - start ? chars.size() : start + count;
  for (size_t i = start; i < end; ++i) mid += chars[i];
  HX_FUZZ_CHECK(Utf8Mid(s, start, count) == mid);
  HX_FUZZ_CHECK(Contains(s, mid));
  HX_FUZZ_CHECK(Utf8Mid(s, 0) == s);

  const std::string sp = Spaces(spaces);
  HX_FUZZ_CHECK(sp.size() == static_cast<size_t>(spaces > 0 ? spaces : 0));
  HX_FUZZ_CHECK(sp.find_first_not_of(' ') == std::string::npos);

  const std::string t = Trim(s);
  const size_t at = s.find(t);
  HX_FUZZ_CHECK(at != std::string_view::npos);
  if (t.empty()) {
    HX_FUZZ_CHECK(OnlySpaces(s));
  } else {
    // The first copy of the trimmed text inside s may begin early when the
    // removed spaces repeat; the leading part is spaces either way.
    size_t lead = 0;
    while (size_t n = SpaceAt(s, lead)) lead += n;
    HX_FUZZ_CHECK(s.substr(lead, t.size()) == t);
    HX_FUZZ_CHECK(OnlySpaces(s.substr(lead + t.size())));
    HX_FUZZ_CHECK(SpaceAt(t, 0) == 0);
    HX_FUZZ_CHECK(t.back() != ' ' && t.back() != '\t' &&
                  (t.size() < 3 || t.compare(t.size() - 3, 3, "\u3000") != 0));
  }
  HX_FUZZ_CHECK(Trim(t) == t);
  HX_FUZZ_CHECK(Trim(sp + std::string(s) + "\t\u3000") == t);
  return 0;
}

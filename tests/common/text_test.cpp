/*
 * Checks that Utf8Mid and Utf8Slice take characters rather than bytes, stop at the end of the text
 * instead of failing, and agree on every case. Also checks that InsertPieces writes its pieces in
 * order at one place in the string.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/text.h"

namespace hx {
namespace {

TEST(Utf8Mid, CountsCharactersNotBytesAndClampsAtTheEnd) {
  // A count of npos means "up to the end".
  constexpr std::size_t npos = std::string::npos;
  struct Case {
    const char* text;
    std::size_t start, count;
    const char* expected;
  };
  // A start at or past the character count gives an empty result. For example, "甲子乙" has three
  // characters, so start 3 or start 7 gives "".
  const Case cases[] = {
      {"甲子乙", 0, npos, "甲子乙"},
      {"甲子乙", 1, 1, "子"},
      {"甲子乙", 1, 5, "子乙"},
      {"甲子乙", 0, 0, ""},
      {"甲子乙", 3, 1, ""},
      {"甲子乙", 7, npos, ""},
      // start + count passes the largest size: still up to the end.
      {"甲子乙", 2, npos - 1, "乙"},
      {"甲子乙", 1, npos - 1, "子乙"},
      {"0100", 2, 2, "00"},
      {"a甲b", 1, 1, "甲"},
      {"a甲b", 2, npos, "b"},
      {"", 0, npos, ""},
      // A sequence cut off at the end is one character.
      {"x\xE7\x94", 1, 1, "\xE7\x94"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8Mid(c.text, c.start, c.count), c.expected) << c.text << " " << c.start << " " << c.count;
    // Both functions must return the same result for every case.
    EXPECT_EQ(Utf8Slice(c.text, c.start, c.count), c.expected) << c.text << " " << c.start << " " << c.count;
  }
}

TEST(InsertPieces, PiecesStandInOrderAtThePlace) {
  struct Case {
    const char* text;
    std::size_t at;
    std::initializer_list<std::string_view> pieces;
    const char* expected;
  };
  // The position counts bytes: 甲 takes three bytes in UTF-8, so position 3 falls between 甲 and 子.
  // Empty pieces add nothing, and an empty list leaves the text unchanged.
  const Case cases[] = {
      {"甲子", 3, {"乙", "\r\n"}, "甲乙\r\n子"},
      {"ab", 0, {"x", "", "yz"}, "xyzab"},
      {"ab", 2, {"c"}, "abc"},
      {"ab", 1, {}, "ab"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    InsertPieces(text, c.at, c.pieces);
    EXPECT_EQ(text, c.expected) << c.text << " at " << c.at;
  }
}

}  // namespace
}  // namespace hx

/*
 * Checks the calendar helpers. FloorMod and FloorDiv round toward minus infinity. Sexagenary names
 * wrap modulo 60 and map to and from stem and branch indices. TwoDigit pads to two digits. The
 * UTF-8 helpers count characters rather than bytes.
 */
#include <gtest/gtest.h>

#include "common/ganzhi.h"
#include "common/text.h"

namespace hx {
namespace {

TEST(FloorArithmetic, NegativeOperandsRoundDown) {
  struct Case { long long a; int m; int mod; long long div; };
  // For example, −61 divided by 12 floors to −6, and −61 − (−72) leaves 11.
  for (const Case& c : {Case{7, 60, 7, 0}, Case{-1, 60, 59, -1}, Case{-60, 60, 0, -1},
                        Case{-61, 12, 11, -6}, Case{0, 5, 0, 0}, Case{125, 60, 5, 2}}) {
    EXPECT_EQ(FloorMod(c.a, c.m), c.mod) << c.a << " mod " << c.m;
    EXPECT_EQ(FloorDiv(c.a, c.m), c.div) << c.a << " div " << c.m;
  }
}

TEST(Ganzhi, IndexAndNumberNameTheSamePair) {
  EXPECT_EQ(GanzhiOfIndex(0), "甲子");
  EXPECT_EQ(GanzhiOfIndex(1), "乙丑");
  EXPECT_EQ(GanzhiOfIndex(40), "甲辰");
  EXPECT_EQ(GanzhiOfIndex(59), "癸亥");
  // Index −1 wraps to 59, and 60 wraps to 0.
  EXPECT_EQ(GanzhiOfIndex(-1), "癸亥");
  EXPECT_EQ(GanzhiOfIndex(60), "甲子");
  for (int i = 0; i < 60; ++i) {
    // GanzhiOfNumber is 1-based: number i + 1 names the same pair as index i.
    EXPECT_EQ(GanzhiOfNumber(i + 1), GanzhiOfIndex(i));
    // Stem i % 10 and branch i % 12 give back i, because 60 is the least common multiple of 10 and
    // 12.
    EXPECT_EQ(SexagenaryIndexOf(i % 10, i % 12), i);
  }
  EXPECT_EQ(SexagenaryIndexOf(0, 1), -1);  // 甲丑 does not exist
  EXPECT_EQ(StemIndexOf("癸"), 9);
  EXPECT_EQ(BranchIndexOf("亥"), 11);
  EXPECT_EQ(StemIndexOf("子"), -1);
}

TEST(TwoDigitForm, PadsOnlyBelowTen) {
  EXPECT_EQ(TwoDigit(0), "00");
  EXPECT_EQ(TwoDigit(7), "07");
  EXPECT_EQ(TwoDigit(10), "10");
  EXPECT_EQ(TwoDigit(60), "60");
  // Numbers of three digits are not cut down to two.
  EXPECT_EQ(TwoDigit(123), "123");
}

TEST(Utf8, CharactersNotBytes) {
  EXPECT_EQ(Utf8Length("芮禽"), 2u);
  EXPECT_EQ(FirstChar("芮禽"), "芮");
  EXPECT_EQ(LastChar("芮禽"), "禽");
  EXPECT_EQ(LastChar(""), "");
  EXPECT_EQ(Utf8Mid("甲乙丙丁", 1, 2), "乙丙");
  EXPECT_EQ(Utf8Chars("a甲b").size(), 3u);
  // Trim removes the ideographic space U+3000 as well as ASCII spaces.
  EXPECT_EQ(Trim("\u3000 张三 \u3000"), "张三");
}

}  // namespace
}  // namespace hx

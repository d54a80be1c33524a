// The hour ju table: a code for every month, day yuan and term side.
#include <gtest/gtest.h>

#include <string>

#include "calendar/calendar.h"

namespace hx {
namespace {

TEST(HourJuTable, EveryMonthYuanAndTermSideHasACode) {
  // 10 Feb 2024 (day index 40): yuan 2, block head 0 < 10.
  EXPECT_EQ(HourJuCode(2, 40, 10), "02");
  EXPECT_EQ(HourJuCode(1, 54, 1), "08");
  EXPECT_EQ(HourJuCode(6, 52, 21), "13");
  for (int m = 1; m <= 12; ++m)
    for (int dayIndex = 0; dayIndex < 60; ++dayIndex)
      for (int d = 1; d <= 31; ++d) {
        std::string code = HourJuCode(m, dayIndex, d);
        ASSERT_EQ(code.size(), 2u);
        int jj = std::stoi(code);
        ASSERT_TRUE((jj >= 1 && jj <= 9) || (jj >= 11 && jj <= 19)) << code;
      }
}

TEST(HourJuTable, EveryCellOnBothSidesOfTheThreshold) {
  // Month: threshold, then the ju codes of yuan 0, 1, 2, each below and from the threshold.
  struct Row { int month, threshold; const char* codes[6]; };
  const Row rows[] = {
      {1, 12, {"02", "03", "08", "09", "05", "06"}},  {2, 10, {"08", "09", "05", "06", "02", "03"}},
      {3, 12, {"01", "03", "07", "09", "04", "06"}},  {4, 12, {"04", "05", "01", "02", "07", "08"}},
      {5, 12, {"04", "05", "01", "02", "07", "08"}},  {6, 13, {"06", "19", "03", "13", "09", "16"}},
      {7, 14, {"18", "17", "12", "11", "15", "14"}},  {8, 14, {"12", "11", "15", "14", "18", "17"}},
      {9, 14, {"19", "17", "13", "11", "16", "14"}},  {10, 15, {"16", "15", "19", "18", "13", "12"}},
      {11, 14, {"16", "15", "19", "18", "13", "12"}}, {12, 13, {"14", "01", "17", "07", "11", "04"}},
  };
  for (const Row& r : rows)
    for (int yuan = 0; yuan < 3; ++yuan)
      for (int block = 0; block < 4; ++block)
        for (int offset = 0; offset < 5; ++offset) {
          const int inBlock = yuan * 5 + offset;
          const int dayIndex = block * 15 + inBlock;
          // The block began the day before the threshold, and on it.
          const int below = inBlock + r.threshold - 1, from = inBlock + r.threshold;
          if (below >= 1 && below <= 31) {
            EXPECT_EQ(HourJuCode(r.month, dayIndex, below), r.codes[yuan * 2])
                << "month " << r.month << " day index " << dayIndex << " day " << below;
          }
          if (from <= 31) {
            EXPECT_EQ(HourJuCode(r.month, dayIndex, from), r.codes[yuan * 2 + 1])
                << "month " << r.month << " day index " << dayIndex << " day " << from;
          }
          // A block that began in the month before is below the threshold.
          if (inBlock >= 1) {
            EXPECT_EQ(HourJuCode(r.month, dayIndex, 1), r.codes[yuan * 2]) << "month " << r.month;
          }
        }
}


}  // namespace
}  // namespace hx

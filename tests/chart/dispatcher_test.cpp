/*
 * Checks how a chart code reaches the chart window. ChartKeyOf and DunJuTitleOf read the code
 * alone, while SelectChart lays the chart into an AppState for a valid code and leaves the window
 * untouched otherwise.
 */
#include <gtest/gtest.h>

#include <set>

#include "chart/dispatcher.h"
#include "chart/laying.h"
#include "shell/app_state.h"

namespace hx {
namespace {

TEST(Dispatcher, KeyAndDunJuTitleOfACode) {
  struct Case { const char* code; const char* key; const char* title; };
  for (const Case& c : {Case{"0101", "0100", "阳遁一局：甲子年月日时"}, Case{"0160", "0159", "阳遁一局：癸亥年月日时"},
                        Case{"1960", "1959", "阴遁九局：癸亥年月日时"}, Case{"0206", "0205", "阳遁二局：己巳年月日时"},
                        Case{"1331", "1330", "阴遁三局：甲午年月日时"}, Case{"0112", "0111", "阳遁一局：乙亥年月日时"},
                        Case{"1901", "1900", "阴遁九局：甲子年月日时"}, Case{"1741", "1740", "阴遁七局：甲辰年月日时"}}) {
    // The key lowers the last two digits by one. The title reads 01–09 as yang ju 1–9 and 11–19 as
    // yin ju 1–9, and NN 1–60 as the pillars 甲子 to 癸亥.
    EXPECT_EQ(ChartKeyOf(c.code), c.key) << c.code;
    EXPECT_EQ(DunJuTitleOf(c.code), c.title) << c.code;
  }
}

TEST(Dispatcher, EveryValidCodeLaysItsOwnChart) {
  int valid = 0;
  std::set<std::string> keys;
  for (int jj = 0; jj <= 20; ++jj)
    for (int nn = 0; nn <= 61; ++nn) {
      char code[8];
      std::snprintf(code, sizeof code, "%02d%02d", jj, nn);
      // A fresh state for each code, so an invalid code can only show as having no window at all.
      AppState s;
      s.ChartCode = code;
      SelectChart(s);
      bool isValid = ((jj >= 1 && jj <= 9) || (jj >= 11 && jj <= 19)) && nn >= 1 && nn <= 60;
      ASSERT_EQ(IsValidChartCode(code), isValid) << code;
      if (!isValid) {
        EXPECT_FALSE(s.HasChartWindow()) << code;
        continue;
      }
      ++valid;
      auto record = LayChart(code);
      ASSERT_TRUE(record.has_value()) << code;
      EXPECT_EQ(s.ChartWindow().Record(), *record) << code;
      EXPECT_EQ(s.ChartCode, code);
      keys.insert(s.ChartWindow().chartKey);
    }
  // Eighteen ju times sixty hours, each with a chart key of its own.
  EXPECT_EQ(valid, 1080);
  EXPECT_EQ(keys.size(), 1080u);
}

TEST(Dispatcher, InvalidCodeChangesNothing) {
  AppState s;
  s.ChartCode = "0120";
  SelectChart(s);
  // The shown flag is set here so the loop below can see it survive every invalid code.
  s.ChartWindow().ShowChartAltTitle();
  const ChartRecord before = s.ChartWindow().Record();
  for (const char* code : {"", "0100", "0161", "1001", "2001", "01a1", "10101", "1000"}) {
    s.ChartCode = code;
    SelectChart(s);
    EXPECT_EQ(s.ChartWindow().Record(), before) << code;
    EXPECT_EQ(s.ChartWindow().chartKey, "0119") << code;
    EXPECT_EQ(s.ChartWindow().dunJuTitle, "阳遁一局：癸未年月日时") << code;
    EXPECT_TRUE(s.ChartWindow().dunJuTitleShown) << code;
  }
  // A valid code shows the date title again.
  s.ChartCode = "0101";
  SelectChart(s);
  EXPECT_FALSE(s.ChartWindow().dunJuTitleShown);
}

}  // namespace
}  // namespace hx

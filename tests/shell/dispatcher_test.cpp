/*
 * Checks that SelectChart turns the four-digit ChartCode of an AppState into a chart window that
 * agrees with ChartKeyOf, DunJuTitleOf and LayChart for every code that fixtures::InChartTable
 * accepts. A code outside the table must neither open a window nor change one that is already
 * open, including which of its two titles is shown. Several tests reuse one AppState across
 * selections, so each selection has to overwrite the earlier window in place.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "shell/chart_commands.h"
#include "chart/dispatcher.h"
#include "chart/laying.h"
#include "chart/fixtures/table_support.h"
#include "shell/app_state.h"

namespace hx {
namespace {

TEST(Dispatcher, KeyAndDunJuTitleOfACode) {
  struct Case { const char* code; const char* key; const char* title; };
  AppState s;
  // In each expected pair the key is the code read as a number minus one: 1960 gives 1959 and 0101
  // gives 0100.
  for (const Case& c : {Case{"0101", "0100", "阳遁一局：甲子年月日时"}, Case{"0160", "0159", "阳遁一局：癸亥年月日时"},
                        Case{"1960", "1959", "阴遁九局：癸亥年月日时"}, Case{"0206", "0205", "阳遁二局：己巳年月日时"},
                        Case{"1331", "1330", "阴遁三局：甲午年月日时"}, Case{"0112", "0111", "阳遁一局：乙亥年月日时"},
                        Case{"1901", "1900", "阴遁九局：甲子年月日时"}, Case{"1741", "1740", "阴遁七局：甲辰年月日时"},
                        Case{"0501", "0500", "阳遁五局：甲子年月日时"}, Case{"0660", "0659", "阳遁六局：癸亥年月日时"},
                        Case{"0745", "0744", "阳遁七局：戊申年月日时"}, Case{"0801", "0800", "阳遁八局：甲子年月日时"},
                        Case{"1224", "1223", "阴遁二局：丁亥年月日时"}}) {
    EXPECT_EQ(ChartKeyOf(c.code), c.key) << c.code;
    EXPECT_EQ(DunJuTitleOf(c.code), c.title) << c.code;
    // The dispatcher puts both into the window and shows the date title.
    s.ChartCode = c.code;
    SelectChart(s);
    EXPECT_EQ(s.ChartWindow().chartKey(), c.key) << c.code;
    EXPECT_EQ(s.ChartWindow().dunJuTitle(), c.title) << c.code;
    // False means the date title, not the dun-ju title, is on show right after a selection.
    EXPECT_FALSE(s.ChartWindow().dunJuTitleShown()) << c.code;
  }
}

TEST(Dispatcher, EveryValidCodeLaysItsOwnChart) {
  int valid = 0;
  std::set<std::string> keys;
  // Sweeps 21 × 62 = 1302 strings from 0000 to 2061, so codes in the table and neighbours outside
  // it, such as 0100 and 0161, are both checked against the fixture table.
  for (int jj = 0; jj <= 20; ++jj)
    for (int nn = 0; nn <= 61; ++nn) {
      char code[8];
      std::snprintf(code, sizeof code, "%02d%02d", jj, nn);
      AppState s;
      s.ChartCode = code;
      SelectChart(s);
      const bool isValid = fixtures::InChartTable(jj, nn);
      ASSERT_EQ(IsValidChartCode(code), isValid) << code;
      if (!isValid) {
        // Each code gets a fresh AppState, so an invalid code must leave the state with no window
        // at all.
        EXPECT_FALSE(s.HasChartWindow()) << code;
        continue;
      }
      ++valid;
      auto record = LayChart(code);
      ASSERT_TRUE(record.has_value()) << code;
      // The window holds exactly the record that LayChart gives for the same code, and SelectChart
      // leaves ChartCode as it was set.
      EXPECT_EQ(s.ChartWindow().Record(), *record) << code;
      EXPECT_EQ(s.ChartCode, code);
      EXPECT_EQ(s.ChartWindow().chartKey(), ChartKeyOf(code)) << code;
      keys.insert(s.ChartWindow().chartKey());
    }
  // A key set the same size as the valid count shows that no two valid codes share a chart key.
  EXPECT_EQ(valid, 1080);
  EXPECT_EQ(keys.size(), 1080u);

  // One window, each chart written over the one before it.
  AppState s;
  for (const std::string& code : fixtures::AllCodes()) {
    s.ChartCode = code;
    SelectChart(s);
    ASSERT_TRUE(s.HasChartWindow());
    EXPECT_TRUE(s.ChartWindow().Record() == *LayChart(code)) << code;
    EXPECT_EQ(s.ChartWindow().chartKey(), ChartKeyOf(code)) << code;
  }
}

TEST(Dispatcher, InvalidCodeChangesNothing) {
  // Covers the empty string, codes outside the table, a non-digit, a five-character code and a
  // trailing letter.
  const char* const kInvalid[] = {"", "0100", "0161", "1001", "2001", "01a1", "10101", "1000", "1061", "0961x", "0000"};
  struct Start { const char* code; const char* key; const char* title; bool altTitleShown; };
  for (const Start& start : {Start{"0120", "0119", "阳遁一局：癸未年月日时", true},
                             Start{"1960", "1959", "阴遁九局：癸亥年月日时", false}}) {
    AppState s;
    s.ChartCode = start.code;
    SelectChart(s);
    // Switching one start to the dun-ju title lets the loop check that invalid codes keep that
    // choice as well as the chart.
    if (start.altTitleShown) s.ChartWindow().ShowChartAltTitle();
    const ChartRecord before = s.ChartWindow().Record();
    for (const char* code : kInvalid) {
      s.ChartCode = code;
      SelectChart(s);
      // The test has already overwritten ChartCode, yet the window must still show the starting
      // chart.
      EXPECT_EQ(s.ChartWindow().Record(), before) << start.code << " then \"" << code << '"';
      EXPECT_EQ(s.ChartWindow().chartKey(), start.key) << start.code << " then \"" << code << '"';
      EXPECT_EQ(s.ChartWindow().dunJuTitle(), start.title) << start.code << " then \"" << code << '"';
      EXPECT_EQ(s.ChartWindow().dunJuTitleShown(), start.altTitleShown) << start.code << " then \"" << code << '"';
    }
    // A valid code shows the date title again.
    s.ChartCode = "0101";
    SelectChart(s);
    EXPECT_FALSE(s.ChartWindow().dunJuTitleShown());
  }
  // Without a window, an invalid code opens none.
  for (const char* code : kInvalid) {
    AppState fresh;
    fresh.ChartCode = code;
    SelectChart(fresh);
    EXPECT_FALSE(fresh.HasChartWindow()) << '"' << code << '"';
  }
}

}  // namespace
}  // namespace hx

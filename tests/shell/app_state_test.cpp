#include <gtest/gtest.h>

#include "chart/laying.h"
#include "shell/app_state.h"

namespace hx {
namespace {

TEST(ChartWindowModel, CreatedInItsInitialStateByAnyAccess) {
  AppState s;
  EXPECT_FALSE(s.HasChartWindow());
  EXPECT_EQ(s.ChartWindowOpen, "");
  const ChartWindowModel& w = s.ChartWindow();
  EXPECT_EQ(s.ChartWindowOpen, "AA");
  EXPECT_EQ(w.chartTitle, "甲子年甲子月甲子日甲子时");
  EXPECT_EQ(w.dunJuTitle, "阳遁一局：甲子年月日时");
  EXPECT_FALSE(w.dunJuTitleShown);
  EXPECT_EQ(w.chartKey, "0000");
  EXPECT_EQ(w.dateIndexKey, "000000");
  EXPECT_EQ(w.Record(), LayChart("0101").value_or(ChartRecord{}));
  EXPECT_EQ(w.PalaceDigit(9), "9");
  EXPECT_EQ(w.PalaceDigit(5), "");
}

TEST(ChartWindowModel, ClosingDiscardsEverything) {
  AppState s;
  s.ChartWindow().chartTitle = "x";
  s.ChartWindow().dateIndexKey = "123456";
  s.ChartWindow().WriteChart("0120");
  s.CloseChartWindow();
  EXPECT_EQ(s.ChartWindowOpen, "");
  EXPECT_EQ(s.ChartWindow().chartTitle, "甲子年甲子月甲子日甲子时");
  EXPECT_EQ(s.ChartWindow().dateIndexKey, "000000");
}

TEST(ChartWindowModel, TitleClicksSwap) {
  ChartWindowModel w;
  w.ShowChartAltTitle();
  EXPECT_EQ(w.VisibleTitle(), w.dunJuTitle);
  w.ShowChartDateTitle();
  EXPECT_EQ(w.VisibleTitle(), w.chartTitle);
}

TEST(ChartWindowModel, PalaceFiveIsNeverWritten) {
  ChartWindowModel w;
  w.SetCaption(CaptionField::kStar, 5, "蓬");
  EXPECT_EQ(w.Caption(CaptionField::kStar, 5), "");
}

// The menu 图表 follows the active child window.
TEST(ChartToggleMenuState, FollowsActivationOfTheTwoWindows) {
  AppState s;
  EXPECT_FALSE(s.chartToggleMenu.visible);
  s.PeriodUnit = "时";
  s.ChartWindow();
  s.ChartWindowActivated();  // no verdict shown yet: unchanged
  EXPECT_FALSE(s.chartToggleMenu.visible);

  s.MaximiseVerdictWindow();  // creating it while a chart is open
  EXPECT_EQ(s.VerdictShown, "AA");
  EXPECT_TRUE(s.chartToggleMenu.visible);
  EXPECT_EQ(s.chartToggleMenu.caption, "显示图表");

  s.VerdictWindowDeactivated();
  EXPECT_FALSE(s.chartToggleMenu.visible);
  s.ChartWindowActivated();
  EXPECT_TRUE(s.chartToggleMenu.visible);
  EXPECT_EQ(s.chartToggleMenu.caption, "显示解说");

  s.CloseChartWindow();
  EXPECT_FALSE(s.chartToggleMenu.visible);
  s.VerdictWindowActivated();  // no chart window: stays hidden
  EXPECT_FALSE(s.chartToggleMenu.visible);

  s.CloseVerdictWindow();
  EXPECT_EQ(s.VerdictShown, "");
}

TEST(ChartToggleMenuState, DayReportShowsNoMenu) {
  AppState s;
  s.PeriodUnit = "日";
  s.ChartWindow();
  s.MaximiseVerdictWindow();
  EXPECT_EQ(s.VerdictShown, "");
  EXPECT_FALSE(s.chartToggleMenu.visible);
}

TEST(ChartToggleMenuState, ToggleRaisesOrLowersTheChartWindow) {
  AppState s;
  std::vector<UiEvent> events;
  s.listener = [&](UiEvent e) { events.push_back(e); };
  s.ChartWindow();
  s.chartToggleMenu.caption = "显示图表";
  s.ToggleChartAndVerdict();
  EXPECT_EQ(events.back(), UiEvent::kChartWindowRaise);
  s.chartToggleMenu.caption = "显示解说";
  s.ToggleChartAndVerdict();
  EXPECT_EQ(events.back(), UiEvent::kChartWindowLower);
  events.clear();
  s.chartToggleMenu.caption = "其它";
  s.ToggleChartAndVerdict();
  EXPECT_TRUE(events.empty());
}

TEST(RequestFieldForms, KeepTheFormTheyWereStoredIn) {
  EXPECT_EQ(RequestField::FromClock(3, 2).Text(), "03");
  EXPECT_EQ(RequestField::FromClock(3, 2).Value(), 3);
  EXPECT_EQ(RequestField::FromNumber(3).Text(), "3");
  EXPECT_EQ(RequestField::FromClock(2024, 4).Text(), "2024");
  EXPECT_EQ(RequestField::FromNumber(-1).Value(), -1);
  EXPECT_EQ(RequestField().Value(), 0);
}

}  // namespace
}  // namespace hx

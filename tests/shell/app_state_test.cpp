/*
 * Drives AppState through the life of its chart window, verdict window, text windows, web pages
 * and talisman windows. After each call it checks the flags, menu captions, activation and
 * announced events that the call leaves behind. The chart window model is built on first access
 * through ChartWindow() and reset by CloseChartWindow, so each test starts from a fresh AppState.
 * Activation and the 图表 menu are read back from the state rather than reported by a window system.
 * observe::EventLog records which window ids were announced for each event type.
 */
#include <gtest/gtest.h>

#include "chart/laying.h"
#include "shell/app_state.h"
#include "support/state_observers.h"

namespace hx {
namespace {

// The model does not exist until ChartWindow() is first called. That call alone turns
// ChartWindowOpen from "" to "AA" and yields the initial titles and keys.
TEST(ChartWindowModel, CreatedInItsInitialStateByAnyAccess) {
  AppState s;
  EXPECT_FALSE(s.HasChartWindow());
  EXPECT_EQ(s.ChartWindowOpen, "");
  const ChartWindowModel& w = s.ChartWindow();
  EXPECT_EQ(s.ChartWindowOpen, "AA");
  EXPECT_EQ(w.chartTitle(), "甲子年甲子月甲子日甲子时");
  EXPECT_EQ(w.dunJuTitle(), "阳遁一局：甲子年月日时");
  EXPECT_FALSE(w.dunJuTitleShown());
  EXPECT_EQ(w.chartKey(), "0000");
  EXPECT_EQ(w.dateIndexKey(), "000000");
  // The initial record must equal what LayChart gives for "0101", or a default ChartRecord when
  // LayChart returns nothing.
  EXPECT_EQ(w.Record(), LayChart("0101").value_or(ChartRecord{}));
  // Palace 9 reads back its own digit, while palace 5 gives an empty string.
  EXPECT_EQ(w.PalaceDigit(9), "9");
  EXPECT_EQ(w.PalaceDigit(5), "");
}

// Edits to the title, the date index key and the chart are all lost: after CloseChartWindow, the
// next ChartWindow() call builds a model in its initial state again.
TEST(ChartWindowModel, ClosingDiscardsEverything) {
  AppState s;
  s.ChartWindow().SetChartTitle("x");
  s.ChartWindow().SetDateIndexKey("123456");
  s.ChartWindow().WriteChart("0120");
  s.CloseChartWindow();
  EXPECT_EQ(s.ChartWindowOpen, "");
  EXPECT_EQ(s.ChartWindow().chartTitle(), "甲子年甲子月甲子日甲子时");
  EXPECT_EQ(s.ChartWindow().dateIndexKey(), "000000");
}

TEST(ChartWindowModel, TitleClicksSwapAndEveryChangeIsAnnounced) {
  AppState s;
  observe::EventLog log(s);
  ChartWindowModel& w = s.ChartWindow();
  const int id = s.ChartWindowId();
  // Creation events are dropped, so the three expected kWindowChanged entries come only from the
  // two title swaps and the WriteChart call.
  log.events.clear();
  w.ShowChartAltTitle();
  EXPECT_EQ(w.VisibleTitle(), w.dunJuTitle());
  w.ShowChartDateTitle();
  EXPECT_EQ(w.VisibleTitle(), w.chartTitle());
  w.WriteChart("0305");
  EXPECT_EQ(log.WindowsOf(UiEventType::kWindowChanged), (std::vector<int>{id, id, id}));
}

TEST(ChartWindowModel, PalaceFiveIsNeverWritten) {
  ChartWindowModel w;
  // Palace 5 takes no caption, so the write is dropped and the read below gives an empty string.
  w.SetCaption(CaptionField::kStar, 5, "蓬");
  EXPECT_EQ(w.Caption(CaptionField::kStar, 5), "");
}

// The menu 图表 follows the active child window.
TEST(ChartToggleMenuState, FollowsActivationOfTheTwoWindows) {
  // The menu stays hidden until both a chart window and the verdict window exist. PeriodUnit "时"
  // lets MaximiseVerdictWindow show the verdict, while "日" does not, as DayReportShowsNoMenu
  // shows.
  AppState s;
  EXPECT_FALSE(s.chartToggleMenu().visible);
  s.PeriodUnit = "时";
  s.ChartWindow();  // opens active; no verdict shown yet: unchanged
  EXPECT_FALSE(s.chartToggleMenu().visible);

  s.MaximiseVerdictWindow();  // creating it while a chart is open
  EXPECT_EQ(s.VerdictShown, "AA");
  EXPECT_TRUE(s.chartToggleMenu().visible);
  EXPECT_EQ(s.chartToggleMenu().caption, "显示图表");
  // The newly created verdict window takes activation, so the caption offers 显示图表.
  EXPECT_EQ(s.ActiveWindow(), s.VerdictWindowId());

  s.WindowActivated(s.ChartWindowId());  // the verdict window deactivates first
  EXPECT_TRUE(s.chartToggleMenu().visible);
  EXPECT_EQ(s.chartToggleMenu().caption, "显示解说");

  s.CloseChartWindow();  // the verdict window behind it becomes active
  EXPECT_EQ(s.ActiveWindow(), s.VerdictWindowId());
  EXPECT_FALSE(s.chartToggleMenu().visible);  // no chart window: stays hidden

  s.CloseVerdictWindow();
  EXPECT_EQ(s.VerdictShown, "");
  // With both windows closed, ActiveWindow reports 0.
  EXPECT_EQ(s.ActiveWindow(), 0);
}

TEST(ChartToggleMenuState, DayReportShowsNoMenu) {
  AppState s;
  // With the day unit, MaximiseVerdictWindow leaves VerdictShown empty, so the menu stays hidden
  // even though a chart is open.
  s.PeriodUnit = "日";
  s.ChartWindow();
  s.MaximiseVerdictWindow();
  EXPECT_EQ(s.VerdictShown, "");
  EXPECT_FALSE(s.chartToggleMenu().visible);
}

TEST(ChartToggleMenuState, ToggleRaisesOrLowersTheChartWindow) {
  AppState s;
  s.PeriodUnit = "时";
  s.ChartWindow();
  s.MaximiseVerdictWindow();  // 显示图表, verdict in front
  // The log starts after setup, so it records only the raise and lower events of the two toggles.
  observe::EventLog log(s);
  // With the verdict in front, the toggle raises the chart window, which takes activation and
  // flips the caption to 显示解说.
  s.ToggleChartAndVerdict();
  EXPECT_EQ(log.WindowsOf(UiEventType::kWindowRaise), (std::vector<int>{s.ChartWindowId()}));
  EXPECT_EQ(s.ActiveWindow(), s.ChartWindowId());
  EXPECT_EQ(s.chartToggleMenu().caption, "显示解说");
  log.events.clear();
  s.ToggleChartAndVerdict();  // sent back: the verdict window comes to the front
  EXPECT_EQ(log.WindowsOf(UiEventType::kWindowLower), (std::vector<int>{s.ChartWindowId()}));
  EXPECT_EQ(s.ActiveWindow(), s.VerdictWindowId());
  EXPECT_EQ(s.chartToggleMenu().caption, "显示图表");
}

// Activation is decided by the state: a minimised active window hands it on,
// a closed one too, and a second report of an activation changes nothing.
TEST(WindowRegistry, ActivationFollowsTheWindowInFront) {
  AppState s;
  // The page registered first sits at the back. While it is the only window the caption reads
  // 显示文档; once a text window opens in front of it, the caption reads 显示目录.
  const int page = s.RegisterCataloguePage();
  EXPECT_EQ(s.catalogueToggleCaption(), "显示文档");
  const int a = s.OpenTextWindow("甲", "一\r\n").id;
  EXPECT_EQ(s.catalogueToggleCaption(), "显示目录");
  const int b = s.OpenTextWindow("乙", "二\r\n").id;
  // Stacking lists ids front to back, with the latest window opened first.
  EXPECT_EQ(s.windows().Stacking(), (std::vector<int>{b, a, page}));
  // Minimising the active window b hands activation to a, the next window in the stacking order,
  // and ActiveTextCaption follows it.
  s.WindowMinimised(b, true);
  EXPECT_EQ(s.ActiveWindow(), a);
  EXPECT_EQ(s.ActiveTextCaption, "甲");
  // Reporting a's activation a second time changes nothing.
  s.WindowActivated(a);
  EXPECT_EQ(s.ActiveWindow(), a);
  s.WindowClosed(a);
  // b is minimised: the page behind it takes over.
  EXPECT_EQ(s.ActiveWindow(), page);
  EXPECT_EQ(s.catalogueToggleCaption(), "显示文档");
  // With the page in front, toggling sends it to the back of the stacking order.
  s.ToggleCataloguePage();
  EXPECT_EQ(s.windows().Stacking().back(), page);
}

// Lookups follow loading order: of two windows with one caption the first added is found, and
// after it is removed the second one is. A missing caption gives 0.
TEST(WindowRegistry, FindsByCaptionAndTagInLoadingOrder) {
  WindowRegistry r;
  const int a = r.Add(WindowKind::kText, "命理基础");
  const int b = r.Add(WindowKind::kWebPage, "使用说明", "/tmp/a.htm");
  const int c = r.Add(WindowKind::kText, "命理基础");
  EXPECT_EQ(r.FindByCaption("命理基础"), a);
  EXPECT_EQ(r.FindByTag("/tmp/a.htm"), b);
  EXPECT_EQ(r.FindByCaption("无"), 0);
  r.Remove(a);
  EXPECT_EQ(r.FindByCaption("命理基础"), c);
  EXPECT_EQ(r.Stacking(), (std::vector<int>{c, b}));
  // Sending c to the back leaves b as the front visible window.
  r.ToBack(c);
  EXPECT_EQ(r.FrontVisible(), b);
}

// A caption is one value: the window found by it and the model showing it agree.
TEST(WindowRegistry, CaptionsChangeInOnePlace) {
  // Each caption goes through a different call. Afterwards the registry and the models must agree,
  // and each call must announce one kWindowChanged.
  AppState s;
  observe::EventLog log(s);
  const int text = s.OpenTextWindow("", "").id;
  const int page = s.OpenWebPage("/tmp/x.htm").id;
  s.SetVerdictCaption("甲.txt");
  s.SetTextWindowCaption(text, "乙.txt");
  s.WebPageLoaded(page, "丙");
  s.SetWindowCaption(text, "丁.txt");
  EXPECT_EQ(s.FindTextWindow(text)->caption, "丁.txt");
  EXPECT_EQ(s.FindWebPage(page)->caption, "丙");
  EXPECT_EQ(s.VerdictWindow().caption, "甲.txt");
  EXPECT_EQ(s.windows().FindByCaption("丁.txt"), text);
  EXPECT_EQ(s.windows().FindByCaption("丙"), page);
  EXPECT_EQ(s.windows().FindByCaption("甲.txt"), s.VerdictWindowId());
  // The generic setter replaced 乙.txt on the same window, so the old caption is no longer found.
  EXPECT_EQ(s.windows().FindByCaption("乙.txt"), 0);
  EXPECT_EQ(log.WindowsOf(UiEventType::kWindowChanged), (std::vector<int>{s.VerdictWindowId(), text, page, text}));
}

TEST(TalismanOpeners, SecondOpenRaisesTheWindowOfThatCaption) {
  AppState s;
  observe::EventLog log(s);
  // A window's caption is 符咒大全- followed by the category. A second open of the same category finds
  // that window by its caption instead of opening another.
  const int a = s.OpenTalismanWindow("奇门遁甲");
  const int b = s.OpenTalismanWindow("祝由秘字");
  EXPECT_NE(a, b);
  EXPECT_EQ(s.windows().Find(a)->caption, "符咒大全-奇门遁甲");
  // Minimising a first lets the reopen restore it and activate it.
  s.WindowMinimised(a, true);
  EXPECT_EQ(s.OpenTalismanWindow("奇门遁甲"), a);
  EXPECT_EQ(s.TalismanCategory, "奇门遁甲");
  EXPECT_FALSE(s.windows().Find(a)->minimised);
  EXPECT_EQ(s.ActiveWindow(), a);
  // The reopen emits kWindowShown for a, not a third kWindowOpened.
  EXPECT_EQ(log.WindowsOf(UiEventType::kWindowOpened), (std::vector<int>{a, b}));
  EXPECT_EQ(log.WindowsOf(UiEventType::kWindowShown), (std::vector<int>{a}));
}

TEST(RequestFieldForms, KeepTheFormTheyWereStoredIn) {
  // FromClock stores zero-padded text to the given width and Value still gives the number.
  // FromNumber adds no padding, and a four-digit year at width 4 stays as it is. A default field
  // reads as 0.
  EXPECT_EQ(RequestField::FromClock(3, 2).Text(), "03");
  EXPECT_EQ(RequestField::FromClock(3, 2).Value(), 3);
  EXPECT_EQ(RequestField::FromNumber(3).Text(), "3");
  EXPECT_EQ(RequestField::FromClock(2024, 4).Text(), "2024");
  EXPECT_EQ(RequestField::FromNumber(-1).Value(), -1);
  EXPECT_EQ(RequestField().Value(), 0);
}

}  // namespace
}  // namespace hx

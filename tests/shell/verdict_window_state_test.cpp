#include <gtest/gtest.h>

#include "shell/app_state.h"

namespace hx {
namespace {

// The verdict window names itself as the document in use while it is
// active, and leaves another window's kind alone.
TEST(VerdictWindowState, KeepsTheActiveDocumentKind) {
  AppState s;
  s.PeriodUnit = "时";
  s.VerdictWindow();
  EXPECT_EQ(s.ActiveDocumentKind, "吉凶断言");
  s.VerdictWindowDeactivated();
  EXPECT_EQ(s.ActiveDocumentKind, "");
  s.VerdictWindowActivated();
  EXPECT_EQ(s.ActiveDocumentKind, "吉凶断言");

  // A text window activated first and the verdict's late deactivation.
  s.ActiveDocumentKind = "占卜断言";
  s.VerdictWindowDeactivated();
  EXPECT_EQ(s.ActiveDocumentKind, "占卜断言");

  s.VerdictWindowActivated();
  s.CloseVerdictWindow();
  EXPECT_EQ(s.ActiveDocumentKind, "");
  EXPECT_EQ(s.VerdictShown, "");
  // A day report sets the kind but offers no chart.
  s.PeriodUnit = "日";
  s.VerdictWindow();
  EXPECT_EQ(s.ActiveDocumentKind, "吉凶断言");
  EXPECT_EQ(s.VerdictShown, "");
}

TEST(VerdictWindowState, RaisingTheChartWindowCreatesIt) {
  AppState s;
  std::vector<UiEvent> events;
  s.listener = [&](UiEvent e) { events.push_back(e); };
  s.RaiseChartWindow();
  EXPECT_TRUE(s.HasChartWindow());
  EXPECT_EQ(s.ChartWindowOpen, "AA");
  EXPECT_EQ(events, (std::vector<UiEvent>{UiEvent::kChartWindowShown, UiEvent::kChartWindowRaise}));
}

}  // namespace
}  // namespace hx

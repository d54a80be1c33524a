#include <gtest/gtest.h>

#include "shell/app_state.h"
#include "support/state_observers.h"

namespace hx {
namespace {

// The verdict window names itself as the document in use while it is
// active, and leaves another window's kind alone.
TEST(VerdictWindowState, KeepsTheActiveDocumentKind) {
  AppState s;
  const int page = s.RegisterCataloguePage();
  s.PeriodUnit = "时";
  s.VerdictWindow();
  EXPECT_EQ(s.ActiveDocumentKind, "吉凶断言");
  s.WindowActivated(page);
  EXPECT_EQ(s.ActiveDocumentKind, "");
  s.WindowActivated(s.VerdictWindowId());
  EXPECT_EQ(s.ActiveDocumentKind, "吉凶断言");

  // A text window takes over and keeps its own kind.
  const int text = s.OpenTextWindow("报告.txt", "x\r\n").id;
  EXPECT_EQ(s.ActiveDocumentKind, "占卜断言");
  s.WindowActivated(s.VerdictWindowId());
  s.CloseVerdictWindow();
  EXPECT_EQ(s.ActiveWindow(), text);
  EXPECT_EQ(s.ActiveDocumentKind, "占卜断言");
  EXPECT_EQ(s.VerdictShown, "");
  // A day report sets the kind but offers no chart.
  s.PeriodUnit = "日";
  s.VerdictWindow();
  EXPECT_EQ(s.ActiveDocumentKind, "吉凶断言");
  EXPECT_EQ(s.VerdictShown, "");
}

TEST(VerdictWindowState, RaisingTheChartWindowCreatesIt) {
  AppState s;
  observe::EventLog log(s);
  s.RaiseChartWindow();
  EXPECT_TRUE(s.HasChartWindow());
  EXPECT_EQ(s.ChartWindowOpen, "AA");
  const int id = s.ChartWindowId();
  EXPECT_EQ(log.events, (std::vector<UiEvent>{{UiEventType::kWindowOpened, id},
                                              {UiEventType::kWindowActivated, id},
                                              {UiEventType::kWindowRaise, id}}));
}

}  // namespace
}  // namespace hx

/*
 * Checks the launchers that fill the request fields from the clock and then open a chart or a day
 * report for the current year, month, day or hour. The clock is fixed so every field and title is
 * known, and RecordingServices logs each verdict call with the period unit at that moment, which
 * lets a test check both the forms of the fields and the order of service calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/clock.h"
#include "shell/app_state.h"
#include "support/state_observers.h"
#include "shell/launchers.h"

namespace hx {
namespace {

class RecordingServices : public NullVerdictServices {
 public:
  std::vector<std::string> calls;
  void BuildVerdictReport(AppState& s) override { calls.push_back("report " + s.PeriodUnit); }
  void WriteDayReport(AppState& s) override { calls.push_back("day " + s.PeriodUnit); }
  void AddDaySummary(AppState&) override { calls.push_back("summary"); }
};

class LauncherTest : public ::testing::Test {
 protected:
  // Clock and services are declared before state, so they already exist when state takes their
  // addresses.
  LauncherTest() : clock({2024, 3, 5, 7, 41, 0}), state(&clock, &services) {}
  std::string Title() { return state.HasChartWindow() ? state.PeekChartWindow()->chartTitle() : ""; }
  FixedClock clock;
  RecordingServices services;
  AppState state;
  observe::MessageLog messages{state};
};

TEST_F(LauncherTest, FieldsTakeTheClockInTheirForms) {
  state.request.TargetHour = RequestField::FromNumber(9);
  // The fixed clock is 2024-03-05 07:41; the month chart stores month 3 minus one, so the field
  // reads "2".
  RequestCurrentMonthChart(state);
  // The month is a number (the clock's month minus one); the day is a text.
  EXPECT_EQ(state.request.TargetYear.Text(), "2024");
  EXPECT_EQ(state.request.TargetMonth.Text(), "2");
  EXPECT_EQ(state.request.TargetHour.Text(), "9");  // untouched
  EXPECT_EQ(Title(), "公元2024年农历2月吉凶方位");
  EXPECT_EQ(state.PeriodUnit, "月");

  RequestCurrentDayReport(state);
  // A day report stores month and day as two-digit texts.
  EXPECT_EQ(state.request.TargetMonth.Text(), "03");
  EXPECT_EQ(state.request.TargetDay.Text(), "05");
  EXPECT_EQ(state.PeriodUnit, "日");
  EXPECT_FALSE(state.HasChartWindow());  // a day report closes the chart window

  RequestCurrentHourChart(state);
  EXPECT_EQ(state.request.TargetHour.Text(), "07");
  EXPECT_EQ(Title(), "公元2024年03月05日07时吉凶方位");

  RequestCurrentYearChart(state);
  EXPECT_EQ(Title(), "公元2024年吉凶方位（当年立春至来年立春）");
  EXPECT_EQ(services.calls,
            (std::vector<std::string>{"report 月", "day 日", "report 时", "summary", "report 年"}));
}

TEST_F(LauncherTest, JanuaryMonthIsTheTwelfthOfTheYearBefore) {
  // January minus one leaves no month in 2025, so the chart falls on month 12 of 2024.
  clock.Set({2025, 1, 20, 0, 5, 0});
  RequestCurrentMonthChart(state);
  EXPECT_EQ(state.request.TargetYear.Text(), "2024");
  EXPECT_EQ(state.request.TargetMonth.Text(), "12");
  EXPECT_EQ(Title(), "公元2024年农历12月吉凶方位");
}

TEST_F(LauncherTest, MidnightHourIsTwoDigits) {
  clock.Set({2030, 12, 31, 0, 0, 0});
  RequestCurrentHourChart(state);
  // Hour 0 is still written with two digits.
  EXPECT_EQ(state.request.TargetHour.Text(), "00");
  EXPECT_EQ(Title(), "公元2030年12月31日00时吉凶方位");
  EXPECT_TRUE(messages.log.empty());
}

}  // namespace
}  // namespace hx

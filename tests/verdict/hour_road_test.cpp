#include <gtest/gtest.h>

#include "shell/requests.h"
#include "period_fixtures.h"
#include "shell/app_state.h"
#include "verdict/services.h"

namespace hx {
namespace {

// The hour request through the real report writers: the day summary, an
// empty line, then the period report of the hour chart, byte for byte.
TEST(HourRoad, SummaryInFrontOfTheHourReport) {
  FixedClock clock({2023, 3, 7, 0, 12, 0});
  ReportServices services;
  AppState s(&clock, &services);
  s.request.TargetYear = RequestField::FromNumber(2023);
  s.request.TargetMonth = RequestField::FromNumber(3);
  s.request.TargetDay = RequestField::FromNumber(7);
  s.request.TargetHour = RequestField::FromNumber(0);
  ComputeHourChart(s);

  const std::string golden = testing::ReadFileBytes(testing::GoldenPath("hour_golden_20230307_00.txt"));
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(s.VerdictWindowText(), golden);
  EXPECT_EQ(s.VerdictWindow().caption, "公元2023年3月7日0时吉凶方位.txt");
  EXPECT_EQ(s.PillarsLine, "");
  EXPECT_TRUE(s.HasChartWindow());
  EXPECT_EQ(s.ChartCode, s.DayCode);
}

}  // namespace
}  // namespace hx

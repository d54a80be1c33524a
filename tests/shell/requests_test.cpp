/*
 * Tests the four chart requests (year, month, day, hour). Each test fills the request fields the
 * way the clock or the dialog would, runs one compute function on a shared AppState, and checks
 * the chart code, the window keys and titles, and which report services ran in which order.
 * RecordingServices replaces the report builders and keeps what the state held when each one ran.
 * MessageLog captures the refusal texts. Refused requests are checked to show one message and to
 * leave the previous request's results untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/requests.h"
#include "shell/chart_commands.h"
#include "chart/dispatcher.h"
#include "common/text.h"
#include "shell/app_state.h"
#include "support/state_observers.h"

namespace hx {
namespace {

// Records which report steps ran, and what the state held at each.
class RecordingServices : public VerdictServices {
 public:
  // Step names in call order, so tests can compare the exact sequence; tests clear it between
  // cases.
  std::vector<std::string> calls;
  // Snapshots taken inside the overrides. They show that ChartCode was already set when the rings
  // were placed, and PillarsLine was already built when the report ran.
  std::string codeAtRings, pillarsAtReport;
  void BuildVerdictReport(AppState& s) override {
    calls.push_back("report");
    pillarsAtReport = s.PillarsLine;
  }
  void WriteDayReport(AppState& s) override {
    calls.push_back("dayreport");
    pillarsAtReport = s.PillarsLine;
  }
  void AddDaySummary(AppState&) override { calls.push_back("summary"); }
  void PlaceYangDayRings(AppState& s) override {
    calls.push_back("yang");
    codeAtRings = s.ChartCode;
  }
  void PlaceYinDayRings(AppState& s) override {
    calls.push_back("yin");
    codeAtRings = s.ChartCode;
  }
};

class RequestTest : public ::testing::Test {
 protected:
  // Members initialise in declaration order, so services exists before state takes its address,
  // and messages is built after state, which it hooks.
  RequestTest() : state(nullptr, &services) {}
  // Clock fields carry a width (4 for the year, 2 for the rest), which gives zero-padded titles
  // like 02月10日. A negative h, the default, leaves the previous hour in place.
  void ClockDate(int y, int m, int d, int h = -1) {
    state.request.TargetYear = RequestField::FromClock(y, 4);
    state.request.TargetMonth = RequestField::FromClock(m, 2);
    state.request.TargetDay = RequestField::FromClock(d, 2);
    if (h >= 0) state.request.TargetHour = RequestField::FromClock(h, 2);
  }
  // Dialog fields are plain numbers, so titles come out unpadded, as in 3月5日9时. Day and hour
  // default to 1 and 0, so year and month tests pass only two values.
  void DialogDate(int y, int m, int d = 1, int h = 0) {
    state.request.TargetYear = RequestField::FromNumber(y);
    state.request.TargetMonth = RequestField::FromNumber(m);
    state.request.TargetDay = RequestField::FromNumber(d);
    state.request.TargetHour = RequestField::FromNumber(h);
  }
  // Expected heading: 30 spaces, then the pillars inside the fixed phrase, the same format
  // BuildLunarHeading writes.
  std::string Pillars(const std::string& inner) { return Spaces(30) + "（农历" + inner + "吉凶方位）"; }

  RecordingServices services;
  AppState state;
  observe::MessageLog messages{state};
};

// The 1864, 1924, 1984 and 2044 cases all give key 000000, which the heading test below reads as
// 甲子年. 2024 gives 400000, read as 甲辰年.
TEST_F(RequestTest, YearCharts) {
  struct Case { int y; const char* code; const char* key; };
  for (const Case& c : {Case{2024, "1741", "400000"}, Case{1864, "1101", "000000"}, Case{1924, "1401", "000000"},
                        Case{1984, "1701", "000000"}, Case{2044, "1101", "000000"}}) {
    DialogDate(c.y, 1);
    ComputeYearChart(state);
    EXPECT_EQ(state.ChartCode, c.code) << c.y;
    EXPECT_EQ(state.ChartWindow().dateIndexKey(), c.key) << c.y;
  }
  // Calls are cleared so only this run counts: a year chart asks for the report alone, with no
  // rings and no summary.
  state.request.TargetYear = RequestField::FromClock(2024, 4);
  services.calls.clear();
  ComputeYearChart(state);
  const ChartWindowModel& w = state.ChartWindow();
  EXPECT_EQ(w.chartTitle(), "公元2024年吉凶方位（当年立春至来年立春）");
  EXPECT_EQ(w.chartKey(), "1740");
  EXPECT_EQ(w.dunJuTitle(), "阴遁七局：甲辰年月日时");
  // A year chart fills the dun-ju title but keeps it hidden.
  EXPECT_FALSE(w.dunJuTitleShown());
  EXPECT_EQ(state.PeriodUnit, "年");
  EXPECT_EQ(services.pillarsAtReport, Pillars("甲辰年"));
  EXPECT_EQ(services.calls, (std::vector<std::string>{"report"}));
}

// Month 0 stands for lunar month 12 of the year before. The request fields are rewritten to match,
// so 2024/0 reads back as 2023/12, and 1864/0 as 1863/12.
TEST_F(RequestTest, MonthCharts) {
  struct Case { int y, m; const char* code; const char* key; const char* title; int yearAfter, monthAfter; };
  for (const Case& c : {
           Case{2024, 1, "1703", "400300", "公元2024年农历1月吉凶方位", 2024, 1},
           Case{2024, 0, "1702", "390200", "公元2023年农历12月吉凶方位", 2023, 12},
           Case{2023, 12, "1702", "390200", "公元2023年农历12月吉凶方位", 2023, 12},
           Case{2023, 1, "1451", "395100", "公元2023年农历1月吉凶方位", 2023, 1},
           Case{2023, 10, "1460", "396000", "公元2023年农历10月吉凶方位", 2023, 10},
           Case{2023, 11, "1701", "390100", "公元2023年农历11月吉凶方位", 2023, 11},
           Case{1864, 0, "1102", "590200", "公元1863年农历12月吉凶方位", 1863, 12},
       }) {
    DialogDate(c.y, c.m);
    ComputeMonthChart(state);
    EXPECT_EQ(state.ChartCode, c.code) << c.y << "/" << c.m;
    EXPECT_EQ(state.ChartWindow().dateIndexKey(), c.key) << c.y << "/" << c.m;
    EXPECT_EQ(state.ChartWindow().chartTitle(), c.title);
    EXPECT_EQ(state.request.TargetYear.Value(), c.yearAfter);
    EXPECT_EQ(state.request.TargetMonth.Value(), c.monthAfter);
    EXPECT_EQ(state.PeriodUnit, "月");
  }
  DialogDate(2024, 1);
  ComputeMonthChart(state);
  EXPECT_EQ(services.pillarsAtReport, Pillars("甲辰年丙寅月"));
  // The current-month command passes the clock's month minus one as a number.
  state.request.TargetYear = RequestField::FromClock(2024, 4);
  // The year comes from the clock and the month is a number, so only the month shows unpadded in
  // the title.
  state.request.TargetMonth = RequestField::FromNumber(2);
  ComputeMonthChart(state);
  EXPECT_EQ(state.ChartWindow().chartTitle(), "公元2024年农历2月吉凶方位");
}

// A day request sets both ChartCode and DayCode. It places the rings before writing the day
// report, then closes the chart window and empties ChartWindowOpen.
TEST_F(RequestTest, DayRequestLaysRingsWritesTheReportAndClosesTheChartWindow) {
  ClockDate(2024, 2, 10);
  ComputeDayReport(state);
  EXPECT_EQ(state.ChartCode, "0240");
  EXPECT_EQ(state.DayCode, "0240");
  EXPECT_EQ(state.PeriodUnit, "日");
  EXPECT_EQ(services.calls, (std::vector<std::string>{"yang", "dayreport"}));
  EXPECT_EQ(services.codeAtRings, "0240");
  EXPECT_EQ(services.pillarsAtReport, Pillars("甲辰年丙寅月甲辰日"));
  EXPECT_FALSE(state.HasChartWindow());
  EXPECT_EQ(state.ChartWindowOpen, "");

  struct Case { int y, m, d; const char* code; const char* rings; };
  // Around the December solstice the code's first digit changes: 2024-12-21 gives 1255 with yin
  // rings, and the 22nd gives 0256 with yang rings.
  for (const Case& c : {Case{2024, 12, 21, "1255", "yin"}, Case{2024, 12, 22, "0256", "yang"},
                        Case{1984, 1, 15, "0244", "yang"}}) {
    services.calls.clear();
    DialogDate(c.y, c.m, c.d);
    ComputeDayReport(state);
    EXPECT_EQ(state.ChartCode, c.code);
    EXPECT_EQ(services.calls.front(), c.rings);
  }
}

TEST_F(RequestTest, DayRequestTitleAndKeySeenByTheReport) {
  // The report reads title and key before the window closes.
  struct TitleProbe : RecordingServices {
    std::string title, key;
    void WriteDayReport(AppState& s) override {
      title = s.ChartWindow().chartTitle();
      key = s.ChartWindow().dateIndexKey();
    }
  } probe;
  // Swapping the services after construction sends every later report to the probe.
  state.setVerdictServices(&probe);
  ClockDate(2024, 2, 10);
  ComputeDayReport(state);
  EXPECT_EQ(probe.title, "公元2024年02月10日吉凶方位");
  DialogDate(1984, 1, 15);
  ComputeDayReport(state);
  EXPECT_EQ(probe.title, "公元1984年1月15日吉凶方位");
  // The year part is 59, not the 00 that the 1984 year chart gives, so this date is counted in the
  // year before.
  EXPECT_EQ(probe.key, "590244");
}

// ChartCode holds the day code here, while the hour chart is compared through chartKey. Hours 23
// and 0 of the same date give the same chart, 0201.
TEST_F(RequestTest, HourCharts) {
  struct Case { int y, m, d, h; const char* chart; const char* dayCode; const char* key; };
  for (const Case& c : {
           Case{2024, 2, 10, 9, "0206", "0240", "400340"},
           Case{2024, 2, 10, 23, "0201", "0240", "400340"},
           Case{2024, 2, 10, 0, "0201", "0240", "400340"},
           Case{2000, 1, 1, 0, "0849", "0254", "151354"},
           Case{2024, 6, 21, 12, "1331", "0252", nullptr},
           Case{2024, 6, 22, 12, "1343", "1253", nullptr},
           Case{2024, 12, 21, 1, "1102", "1255", nullptr},
           Case{2024, 12, 22, 1, "1114", "0256", nullptr},
           // First month of a new yuan: the year is still 癸亥, the DayCode's yuan already 0.
           Case{2044, 1, 15, 12, "0555", "0059", "590259"},
       }) {
    DialogDate(c.y, c.m, c.d, c.h);
    services.calls.clear();
    ComputeHourChart(state);
    const ChartWindowModel& w = state.ChartWindow();
    EXPECT_EQ(w.chartKey(), ChartKeyOf(c.chart)) << c.y << "-" << c.m << "-" << c.d << " " << c.h;
    EXPECT_EQ(state.ChartCode, c.dayCode);
    // Cases with a null key skip the key check.
    if (c.key) { EXPECT_EQ(w.dateIndexKey(), c.key); }
    EXPECT_EQ(state.PeriodUnit, "时");
    // The expected rings follow the day code's first digit, '0' meaning yang, and are followed by
    // the report and then the summary.
    const char* rings = c.dayCode[0] == '0' ? "yang" : "yin";
    EXPECT_EQ(services.calls, (std::vector<std::string>{rings, "report", "summary"}));
  }
  // The same hour entered by clock and by dialog differs only in the padding of its title.
  ClockDate(2024, 2, 10, 9);
  ComputeHourChart(state);
  EXPECT_EQ(state.ChartWindow().dunJuTitle(), "阳遁二局：己巳年月日时");
  EXPECT_EQ(services.pillarsAtReport, Pillars("甲辰年丙寅月甲辰日己巳时"));
  ClockDate(2024, 3, 5, 9);
  ComputeHourChart(state);
  EXPECT_EQ(state.ChartWindow().chartTitle(), "公元2024年03月05日09时吉凶方位");
  DialogDate(2024, 3, 5, 9);
  ComputeHourChart(state);
  EXPECT_EQ(state.ChartWindow().chartTitle(), "公元2024年3月5日9时吉凶方位");
}

// A valid hour chart first sets the baseline. Each refused case must then leave code, unit, key
// and title as they were and call no service.
TEST_F(RequestTest, RefusedRequestsShowTheirMessageAndChangeNothing) {
  DialogDate(2024, 2, 10, 9);
  ComputeHourChart(state);
  const std::string code = state.ChartCode, unit = state.PeriodUnit;
  const std::string key = state.ChartWindow().dateIndexKey(), title = state.ChartWindow().chartTitle();

  // A function pointer per case lets one loop drive all four requests.
  struct Case { void (*request)(AppState&); int y, m, d, h; const char* message; };
  const Case cases[] = {
      {ComputeYearChart, 1863, 1, 1, 0, kYearTooEarly},
      {ComputeMonthChart, 1863, 1, 1, 0, kYearTooEarly},
      {ComputeMonthChart, 2024, 13, 1, 0, kBadMonth},
      {ComputeMonthChart, 2024, -1, 1, 0, kBadMonth},
      {ComputeDayReport, 1863, 1, 1, 0, kYearTooEarly},
      {ComputeDayReport, 2024, 0, 1, 0, kBadMonth},
      {ComputeDayReport, 2024, 13, 1, 0, kBadMonth},
      {ComputeDayReport, 2024, 1, 0, 0, kBadDay},
      {ComputeDayReport, 2024, 1, 32, 0, kBadDay},
      {ComputeHourChart, 1863, 1, 1, 0, kYearTooEarly},
      {ComputeHourChart, 2024, 0, 1, 0, kBadMonth},
      {ComputeHourChart, 2024, 13, 1, 0, kBadMonth},
      {ComputeHourChart, 2024, 1, 0, 0, kBadDay},
      {ComputeHourChart, 2024, 1, 32, 0, kBadDay},
      // The first failing check is the one reported.
      {ComputeHourChart, 1863, 13, 32, 24, kYearTooEarly},
      {ComputeHourChart, 2024, 13, 32, 24, kBadMonth},
      {ComputeHourChart, 2024, 12, 32, 24, kBadDay},
      {ComputeDayReport, 2024, 0, 0, 0, kBadMonth},
      {ComputeHourChart, 2024, 1, 1, 24, kBadHour},
      {ComputeHourChart, 2024, 1, 1, -1, kBadHour},
  };
  for (const Case& c : cases) {
    DialogDate(c.y, c.m, c.d, c.h);
    messages.log.clear();
    services.calls.clear();
    c.request(state);
    // Exactly one message per refusal, even with several bad fields. The mixed cases show that the
    // year is checked first, then month, day and hour.
    EXPECT_EQ(messages.log, (std::vector<std::string>{c.message})) << c.y << "/" << c.m << "/" << c.d;
    EXPECT_TRUE(services.calls.empty());
    EXPECT_EQ(state.ChartCode, code);
    EXPECT_EQ(state.PeriodUnit, unit);
    ASSERT_TRUE(state.HasChartWindow());
    EXPECT_EQ(state.ChartWindow().dateIndexKey(), key);
    EXPECT_EQ(state.ChartWindow().chartTitle(), title);
  }
  // Pins the exact message texts, leading spaces included.
  EXPECT_EQ(std::string(kYearTooEarly), "    年份过早，本程序的应用范围在1864年以后！");
  EXPECT_EQ(std::string(kBadMonth), "    月份输入错误，请输入“01-12”之间的数！");
  EXPECT_EQ(std::string(kBadDay), "    日期输入错误，请输入“01-31”之间的数！");
  EXPECT_EQ(std::string(kBadHour), "    时间输入错误，请输入“00-23”之间的数！");
}

// Year, month and hour requests open the chart window before validating, so even a refused one
// leaves it open with the all-甲子 title.
TEST_F(RequestTest, ChartRequestsShowTheChartWindowEvenWhenRefused) {
  for (auto request : {ComputeYearChart, ComputeMonthChart, ComputeHourChart}) {
    state.CloseChartWindow();
    DialogDate(1863, 1, 1, 0);
    request(state);
    EXPECT_TRUE(state.HasChartWindow());
    EXPECT_EQ(state.ChartWindow().chartTitle(), "甲子年甲子月甲子日甲子时");
  }
  // A refused day request leaves a closed chart window closed.
  state.CloseChartWindow();
  DialogDate(1863, 1, 1);
  ComputeDayReport(state);
  EXPECT_FALSE(state.HasChartWindow());
}

// The heading depends only on PeriodUnit and the two keys. Units 年, 月 and 日 take their pillars
// from the date key, and only 时 adds the hour from the chart key (0205 gives 己巳时).
TEST(PillarsLine, FollowsThePeriodUnit) {
  AppState s;
  struct Case { const char* unit; const char* dateKey; const char* chartKey; const char* line; };
  for (const Case& c : {
           Case{"年", "400000", "0000", "甲辰年"},
           Case{"月", "400300", "0000", "甲辰年丙寅月"},
           Case{"日", "400340", "0000", "甲辰年丙寅月甲辰日"},
           Case{"时", "400340", "0205", "甲辰年丙寅月甲辰日己巳时"},
           Case{"年", "000000", "0000", "甲子年"},
       }) {
    s.PeriodUnit = c.unit;
    s.ChartWindow().SetDateIndexKey(c.dateKey);
    s.ChartWindow().SetChartKey(c.chartKey);
    BuildLunarHeading(s);
    EXPECT_EQ(s.PillarsLine, Spaces(30) + "（农历" + c.line + "吉凶方位）") << c.unit;
  }
  // An unknown or empty unit clears a stale line instead of keeping it.
  for (const char* unit : {"期", ""}) {
    s.PillarsLine = "old";
    s.PeriodUnit = unit;
    BuildLunarHeading(s);
    EXPECT_EQ(s.PillarsLine, "");
  }
}

}  // namespace
}  // namespace hx

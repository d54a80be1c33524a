/*
 * Tests the period report in four parts: decoding the keys into stems and a branch, the frame
 * BuildVerdictReport puts around the verdict, the score totals, and whole texts against golden
 * files. PeriodReportOnly sends the requests' report call to the period report with a VerdictState
 * the test owns, and turns the day pieces into no-ops. Session binds one clock at kPrintTime, one
 * state and one AppState, so repeated BuildVerdictReport calls show what carries between reports
 * (the day stem) and what restarts (the score total). ExpectGolden compares line by line before
 * the whole text, so a failure names the first differing line.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>

#include "shell/requests.h"
#include "shell/chart_commands.h"
#include "chart/dispatcher.h"
#include "chart/laying.h"
#include "common/ganzhi.h"
#include "common/text.h"
#include "period_fixtures.h"
#include "verdict/services.h"
#include "verdict/period_report.h"

namespace hx {
namespace {

using testing::kPrintTime;

// Hands the requests' report call to the period report, with a state of the
// test's own; the day pieces are not part of these texts.
class PeriodReportOnly : public VerdictServices {
 public:
  // Keeps a reference, so the VerdictState must outlive these services.
  explicit PeriodReportOnly(VerdictState& v) : v_(v) {}
  void BuildVerdictReport(AppState& s) override { hx::BuildVerdictReport(s, v_); }
  void WriteDayReport(AppState&) override {}
  void AddDaySummary(AppState&) override {}
  void PlaceYangDayRings(AppState&) override {}
  void PlaceYinDayRings(AppState&) override {}

 private:
  VerdictState& v_;
};

// Member order matters: clock and v are built before services and s, which take their addresses.
struct Session {
  FixedClock clock{kPrintTime};
  VerdictState v;
  PeriodReportOnly services{v};
  AppState s{&clock, &services};
};

// Always pushes the tail after the last CRLF, so a text ending in CRLF gives a final empty line,
// and an empty text gives one empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t b = 0;
  for (std::size_t e; (e = text.find("\r\n", b)) != std::string::npos; b = e + 2) out.push_back(text.substr(b, e - b));
  out.push_back(text.substr(b));
  return out;
}

// --- Decoding the keys ------------------------------------------------------

struct DecodeCase {
  // previousDayStem is the DayStem left by an earlier report. ding and the two stems are the
  // expected results.
  const char* chartKey;
  const char* dateKey;
  const char* previousDayStem;
  const char* ding;
  const char* chartStem;
  const char* dayStem;
};

// The chart key's last digit picks the chart stem in stem order: 0 gives 甲, 5 gives 己, 9 gives 癸.
// Its tens digit picks the ding branch. Only the exact date key 000000 keeps the previous day
// stem, since 000001 already yields 乙.
TEST(DecodeChartKeys, DecodesXunBranchChartStemAndDayStem) {
  const DecodeCase cases[] = {
      {"0100", "000000", "", "卯", "甲", ""},     // first report: no day stem yet
      {"0100", "000000", "丙", "卯", "甲", "丙"},  // "000000" keeps the last one
      {"1959", "400344", "", "巳", "癸", "戊"},
      {"0119", "400300", "丙", "丑", "癸", "甲"},  // day "00" of a dated key is 甲
      {"1740", "400000", "", "未", "甲", "甲"},    // year chart 2024
      {"0125", "150305", "", "亥", "己", "己"},
      {"0232", "590201", "", "酉", "丙", "乙"},
      {"1107", "000001", "", "卯", "辛", "乙"},
      {"0000", "000000", "", "卯", "甲", ""},      // a new chart window
  };
  for (const DecodeCase& c : cases) {
    ChartWindowModel w;
    w.SetChartKey(c.chartKey);
    w.SetDateIndexKey(c.dateKey);
    VerdictState v;
    v.DayStem = c.previousDayStem;
    // DecodeChartKeys copies both keys into the state along with the decoded fields.
    DecodeChartKeys(w, v);
    SCOPED_TRACE(std::string(c.chartKey) + " " + c.dateKey);
    EXPECT_EQ(v.CurrentChartKey, c.chartKey);
    EXPECT_EQ(v.CurrentDateIndexKey, c.dateKey);
    EXPECT_EQ(v.DingHorseBranch, c.ding);
    EXPECT_EQ(v.ChartStem, c.chartStem);
    EXPECT_EQ(v.DayStem, c.dayStem);
  }
}

TEST(DecodeChartKeys, LeavesCharactersOutsideTheTablesAsTheyAre) {
  ChartWindowModel w;
  w.SetChartKey("0178");  // tens digit 7 names no xun
  w.SetDateIndexKey("");
  VerdictState v;
  v.DayStem = "丁";
  DecodeChartKeys(w, v);
  EXPECT_EQ(v.DingHorseBranch, "7");
  EXPECT_EQ(v.ChartStem, "壬");
  // An empty date key keeps the previous day stem, just as 000000 does.
  EXPECT_EQ(v.DayStem, "丁");
}

// --- The frame --------------------------------------------------------------

struct FrameCase {
  // indent is the extra space the frame adds before the pillars line for the unit, on top of its
  // own 30.
  const char* unit;
  int indent;
};

// The title line gets 29 leading spaces. The pillars line is indented 8 more for 年 and 6 more for
// 月, kept as given for 时, and left empty for 期. After the report, PillarsLine is empty, and the
// window is captioned title plus .txt, maximised and brought to the front.
TEST(BuildVerdictReport, FrameByPeriodUnit) {
  const FrameCase cases[] = {{"年", 8}, {"月", 6}, {"时", 0}, {"期", 0}};
  for (const FrameCase& c : cases) {
    Session t;
    t.s.PeriodUnit = c.unit;
    if (std::string(c.unit) != "期") t.s.PillarsLine = Spaces(30) + "（农历甲辰年吉凶方位）";
    t.s.ChartWindow().SetChartTitle("标题");
    BuildVerdictReport(t.s, t.v);
    const auto lines = Lines(t.s.VerdictWindowText());
    SCOPED_TRACE(c.unit);
    EXPECT_EQ(lines[0], Spaces(29) + "标题");
    if (std::string(c.unit) == "期")
      EXPECT_EQ(lines[1], "");
    else
      EXPECT_EQ(lines[1], Spaces(c.indent + 30) + "（农历甲辰年吉凶方位）");
    EXPECT_EQ(lines[2], std::string("本") + c.unit + "吉凶：");
    // 本 takes three bytes in the string, hence the length 10 + 3.
    EXPECT_EQ(lines[3].substr(0, 10 + 3), Spaces(10) + "本");
    EXPECT_TRUE(t.s.PillarsLine.empty());
    EXPECT_EQ(t.s.VerdictWindow().caption, "标题.txt");
    EXPECT_TRUE(t.s.VerdictWindow().maximised);
    EXPECT_EQ(t.s.ActiveWindow(), t.s.VerdictWindowId());  // in front
  }
}

TEST(BuildVerdictReport, DirectionBlocksInCompassOrderAndPrintTimeLast) {
  Session t;
  t.s.PeriodUnit = "期";
  BuildVerdictReport(t.s, t.v);
  const std::string& text = t.s.VerdictWindowText();
  const char* headings[] = {"正东方：", "东南方：", "正南方：", "西南方：", "正西方：", "西北方：", "正北方：", "东北方："};
  std::size_t at = 0;
  for (const char* h : headings) {
    // Each heading must be followed by a CRLF and the 八门 line. Searching from just past the
    // previous match forces the eight headings into this order.
    const std::size_t found = text.find(std::string("\r\n") + h + "\r\n    八门：", at);
    ASSERT_NE(found, std::string::npos) << h;
    at = found + 1;
  }
  // The tail is the print time taken from kPrintTime, followed by one empty line.
  const std::string tail = "\r\n        打  印  时  间：    公元2024年03月05日09时07分。\r\n\r\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// The year is padded to four digits and the other fields to two, and the seconds are dropped:
// 23:59:00 prints as 23时59分.
TEST(BuildVerdictReport, PrintTimeLineFromTheClock) {
  EXPECT_EQ(PrintTimeLine({987, 12, 1, 0, 5, 59}),
            "        打  印  时  间：    公元0987年12月01日00时05分。\r\n\r\n");
  EXPECT_EQ(PrintTimeLine({2031, 7, 30, 23, 59, 0}),
            "        打  印  时  间：    公元2031年07月30日23时59分。\r\n\r\n");
}

// ScoreTotal restarts with each report. A seeded 1000 leaves no trace, and a second report of the
// same chart repeats both text and total.
TEST(BuildVerdictReport, ScoreTotalStartsAtZeroEachReport) {
  Session t;
  t.s.PeriodUnit = "期";
  t.v.ScoreTotal = 1000;
  BuildVerdictReport(t.s, t.v);
  const std::string first = t.s.VerdictWindowText();
  const float total = t.v.ScoreTotal;
  BuildVerdictReport(t.s, t.v);
  EXPECT_EQ(t.s.VerdictWindowText(), first);
  EXPECT_EQ(t.v.ScoreTotal, total);
  EXPECT_EQ(total, -18);  // the initial chart, hand-scored in the golden text
}

// The window text is replaced, not appended to.
TEST(BuildVerdictReport, ReplacesWhatTheWindowHeld) {
  Session t;
  t.s.SetVerdictWindowText("旧的文字");
  t.s.PeriodUnit = "期";
  BuildVerdictReport(t.s, t.v);
  EXPECT_EQ(t.s.VerdictWindowText().find("旧的文字"), std::string::npos);
}

TEST(BuildVerdictReport, SecondReportOnTheChartOnScreenHasAnEmptyPillarsLine) {
  Session t;
  t.s.PeriodUnit = "时";
  t.s.PillarsLine = Spaces(30) + "（农历甲辰年丙寅月甲辰日己巳时吉凶方位）";
  BuildVerdictReport(t.s, t.v);
  EXPECT_EQ(Lines(t.s.VerdictWindowText())[1], Spaces(30) + "（农历甲辰年丙寅月甲辰日己巳时吉凶方位）");
  t.s.PeriodUnit = "期";
  BuildVerdictReport(t.s, t.v);
  EXPECT_EQ(Lines(t.s.VerdictWindowText())[1], "");
}

// A report judges whatever the window holds: a fresh state opens the chart
// window with its initial chart and keys, and the verdict window with it.
TEST(BuildVerdictReport, OpensBothWindowsWhenAbsent) {
  Session t;
  ASSERT_FALSE(t.s.HasChartWindow());
  t.s.PeriodUnit = "期";
  BuildVerdictReport(t.s, t.v);
  EXPECT_TRUE(t.s.HasChartWindow());
  EXPECT_TRUE(t.s.HasVerdictWindow());
  // The initial chart has key 0000. Its caption names the 甲子 pillars, and the chart toggle menu
  // becomes visible with 显示图表.
  EXPECT_EQ(t.v.CurrentChartKey, "0000");
  EXPECT_EQ(t.s.VerdictWindow().caption, "甲子年甲子月甲子日甲子时.txt");
  EXPECT_EQ(t.s.VerdictShown, kFlagSet);
  EXPECT_TRUE(t.s.chartToggleMenu().visible);
  EXPECT_EQ(t.s.chartToggleMenu().caption, "显示图表");
}

// The day stem of a report without a day comes from the report before.
TEST(BuildVerdictReport, DayStemCarriesOverAKeyWithoutDate) {
  Session t;
  ChartWindowModel& w = t.s.ChartWindow();  // the initial chart, 0101
  t.s.PeriodUnit = "期";
  BuildVerdictReport(t.s, t.v);
  // The first report has no previous day stem and a 000000 key, so DayStem stays empty.
  EXPECT_EQ(t.v.DayStem, "");
  const std::string withoutDayStem = t.s.VerdictWindowText();

  w.SetDateIndexKey("400346");  // a 庚 day
  BuildVerdictReport(t.s, t.v);
  EXPECT_EQ(t.v.DayStem, "庚");
  // Going back to 000000 keeps 庚 from the report before, which changes palace 3's scoring.
  w.SetDateIndexKey("000000");
  BuildVerdictReport(t.s, t.v);
  EXPECT_EQ(t.v.DayStem, "庚");
  // 庚 on the earth of palace 3 under heaven 庚: 伏干格 now holds there.
  EXPECT_NE(t.s.VerdictWindowText(), withoutDayStem);
  EXPECT_NE(t.s.VerdictWindowText().find("伏干格，此期主客斗伤皆不利。"), std::string::npos);
}

TEST(BuildVerdictReport, ReportServicesKeepOneStateAcrossReports) {
  FixedClock clock(kPrintTime);
  ReportServices services;
  AppState s(&clock, &services);
  s.PeriodUnit = "期";
  // ReportServices owns its own VerdictState, reached by verdictState(), and reuses it for each
  // report made through s.verdict().
  s.verdict().BuildVerdictReport(s);
  EXPECT_EQ(services.verdictState().CurrentChartKey, "0000");
  EXPECT_EQ(services.verdictState().ScoreTotal, -18);
  s.ChartWindow().SetDateIndexKey("400346");  // a 庚 day
  s.verdict().BuildVerdictReport(s);
  // A later chart without a day keeps the day stem of the report before.
  s.ChartWindow().SetDateIndexKey("000000");
  s.verdict().BuildVerdictReport(s);
  EXPECT_EQ(services.verdictState().DayStem, "庚");
}

// In the report of every chart the period's 格局 number is the sum of the
// eight printed direction indices and 总和 adds the period's own score.
TEST(BuildVerdictReport, TotalsAddUpForEveryChart) {
  // Walks jj over 1 to 9 and 11 to 19 and nn over 1 to 60, 1080 charts in all, under date key
  // 400344. Each text must show eight direction indices; 格局 must equal their sum, 总和 must equal 时局
  // plus that sum, and ScoreTotal must equal 总和.
  Session t;
  t.s.PeriodUnit = "期";
  t.s.ChartWindow().SetDateIndexKey("400344");
  // Both patterns take an optional minus sign, since indices can be negative.
  const std::regex direction("本方吉凶指数：“(-?[0-9]+)”（正数越大越吉，负数越大越凶）");
  const std::regex period("本期吉凶指数：时局“(-?[0-9]+)”；格局“(-?[0-9]+)；总和“(-?[0-9]+)”");
  int charts = 0;
  for (int jj : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
    for (int nn = 1; nn <= 60; ++nn) {
      t.s.ChartCode = TwoDigit(jj) + TwoDigit(nn);
      SelectChart(t.s);
      BuildVerdictReport(t.s, t.v);
      const std::string& text = t.s.VerdictWindowText();
      int sum = 0, blocks = 0;
      for (auto it = std::sregex_iterator(text.begin(), text.end(), direction); it != std::sregex_iterator(); ++it) {
        sum += std::stoi((*it)[1]);
        ++blocks;
      }
      std::smatch m;
      ASSERT_TRUE(std::regex_search(text, m, period)) << t.s.ChartCode;
      EXPECT_EQ(blocks, 8) << t.s.ChartCode;
      EXPECT_EQ(std::stoi(m[2]), sum) << t.s.ChartCode;
      EXPECT_EQ(std::stoi(m[3]), std::stoi(m[1]) + sum) << t.s.ChartCode;
      // ScoreTotal is a float, so the printed integer is converted before comparing.
      EXPECT_EQ(t.v.ScoreTotal, static_cast<float>(std::stoi(m[3]))) << t.s.ChartCode;
      ++charts;
    }
  }
  EXPECT_EQ(charts, 1080);
}

// --- Whole reports ----------------------------------------------------------

// HX_UPDATE_GOLDEN=1 rewrites the files; check every change by hand.
void ExpectGolden(const std::string& text, const std::string& file) {
  // With HX_UPDATE_GOLDEN set, the text overwrites the golden file and nothing is compared.
  if (std::getenv("HX_UPDATE_GOLDEN")) {
    std::ofstream(testing::GoldenPath(file), std::ios::binary) << text;
    return;
  }
  const std::string golden = testing::ReadFileBytes(testing::GoldenPath(file));
  ASSERT_FALSE(golden.empty()) << file;
  // On a mismatch, the first differing line is reported with its 1-based number. If all shared
  // lines agree, the line counts are compared instead.
  if (text != golden) {
    const auto a = Lines(text), b = Lines(golden);
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
      ASSERT_EQ(a[i], b[i]) << file << " line " << i + 1;
    ASSERT_EQ(a.size(), b.size()) << file;
  }
  EXPECT_EQ(text, golden);
}

TEST(PeriodReportGolden, InitialChartJudgedInANewSession) {
  Session t;
  t.s.PeriodUnit = "期";
  BuildVerdictReport(t.s, t.v);
  ExpectGolden(t.s.VerdictWindowText(), "period_golden_0101_qi.txt");
}

// ComputeHourChart lays the chart and fills the verdict window. The asserts pin both keys before
// the whole text is compared.
TEST(PeriodReportGolden, HourChart0252) {
  Session t;
  t.s.request.TargetYear = RequestField::FromNumber(2024);
  t.s.request.TargetMonth = RequestField::FromNumber(2);
  t.s.request.TargetDay = RequestField::FromNumber(14);
  t.s.request.TargetHour = RequestField::FromNumber(5);
  ComputeHourChart(t.s);
  const ChartWindowModel& w = t.s.ChartWindow();
  ASSERT_EQ(w.chartKey(), "0251");
  ASSERT_EQ(w.dateIndexKey(), "400344");
  ExpectGolden(t.s.VerdictWindowText(), "period_golden_0252_hour.txt");
}

TEST(PeriodReportGolden, HourChart0233) {
  Session t;
  t.s.request.TargetYear = RequestField::FromClock(2024, 4);
  t.s.request.TargetMonth = RequestField::FromClock(2, 2);
  t.s.request.TargetDay = RequestField::FromClock(12, 2);
  t.s.request.TargetHour = RequestField::FromClock(15, 2);
  ComputeHourChart(t.s);
  const ChartWindowModel& w = t.s.ChartWindow();
  ASSERT_EQ(w.chartKey(), "0232");
  ASSERT_EQ(w.dateIndexKey(), "400342");
  ExpectGolden(t.s.VerdictWindowText(), "period_golden_0233_hour.txt");
}

// The year request lays chart 1740 and builds its report in one call.
TEST(PeriodReportGolden, YearChart2024) {
  Session t;
  t.s.request.TargetYear = RequestField::FromNumber(2024);
  ComputeYearChart(t.s);
  ASSERT_EQ(t.s.ChartWindow().chartKey(), "1740");
  ExpectGolden(t.s.VerdictWindowText(), "period_golden_1741_year.txt");
}

// A month request, then chart 0120 picked and judged: the picked chart keeps
// the month's date key, so its day stem is 甲.
TEST(PeriodReportGolden, MonthChartThenPickedChartJudged) {
  Session t;
  t.s.request.TargetYear = RequestField::FromNumber(2024);
  t.s.request.TargetMonth = RequestField::FromNumber(1);
  ComputeMonthChart(t.s);
  ASSERT_EQ(t.s.ChartWindow().chartKey(), "1702");
  ExpectGolden(t.s.VerdictWindowText(), "period_golden_1703_month.txt");

  // The picked chart keeps the month's date key. The title is set by hand and the unit switched to
  // 期 before judging again in the same Session.
  t.s.ChartCode = "0120";
  SelectChart(t.s);
  t.s.ChartWindow().SetChartTitle("阳遁一局：癸未年月日时吉凶图");
  t.s.PeriodUnit = "期";
  BuildVerdictReport(t.s, t.v);
  EXPECT_EQ(t.v.DayStem, "甲");
  ExpectGolden(t.s.VerdictWindowText(), "period_golden_0120_qi.txt");
}

}  // namespace
}  // namespace hx

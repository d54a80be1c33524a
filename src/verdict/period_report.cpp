#include "verdict/period_report.h"

#include <cstdio>

#include "common/ganzhi.h"
#include "common/text.h"
#include "shell/app_state.h"
#include "verdict/direction_verdict.h"
#include "verdict/period_overall.h"
#include "verdict/verdict_caption.h"

namespace hx {

namespace {

// The 丁 of each xun, by the tens digit of the chart pillar's index.
constexpr const char* kDingBranchOfXun[6] = {"卯", "丑", "亥", "酉", "未", "巳"};

std::string LastChars(std::string_view s, std::size_t n) {
  const std::size_t len = Utf8Length(s);
  return Utf8Mid(s, len > n ? len - n : 0);
}

}  // namespace

void DecodeChartKeys(const ChartWindowModel& chart, VerdictState& v) {
  v.CurrentChartKey = chart.chartKey();
  v.CurrentDateIndexKey = chart.dateIndexKey();

  // Tens digit of the chart pillar's index; another character stays as it is.
  std::string ding = FirstChar(LastChars(v.CurrentChartKey, 2));
  if (ding.size() == 1 && ding[0] >= '0' && ding[0] <= '5') ding = kDingBranchOfXun[ding[0] - '0'];
  v.DingHorseBranch = ding;

  std::string stem = LastChar(v.CurrentChartKey);
  if (stem.size() == 1 && stem[0] >= '0' && stem[0] <= '9') stem = std::string(StemName(stem[0] - '0'));
  v.ChartStem = stem;

  // A key without any date ("000000") leaves the day stem of the last report.
  const std::string day = LastChar(v.CurrentDateIndexKey);
  if (day == "0") {
    if (KeyNumber(v.CurrentDateIndexKey) > 0) v.DayStem = std::string(StemName(0));
  } else if (day.size() == 1 && day[0] >= '1' && day[0] <= '9') {
    v.DayStem = std::string(StemName(day[0] - '0'));
  }
}

std::string PrintTimeLine(const LocalDateTime& t) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%04d年%02d月%02d日%02d时%02d分。", t.year, t.month, t.day, t.hour, t.minute);
  std::string line = "        打  印  时  间：    公元";
  line += buf;
  line += "\r\n\r\n";
  return line;
}

int PillarsIndent(std::string_view unit) {
  if (unit == "年") return 8;
  if (unit == "月") return 6;
  return 0;
}


void BuildVerdictReport(AppState& s, VerdictState& v) {
  s.MaximiseVerdictWindow();
  v.ScoreTotal = 0;
  DecodeChartKeys(s.ChartWindow(), v);
  s.SetVerdictCaption(s.ChartWindow().chartTitle() + ".txt");
  s.RaiseVerdictWindow();

  // Nothing touches the chart window from here until the text is written.
  const ChartWindowModel& chart = s.ChartWindow();

  const std::string unit = s.PeriodUnit;
  std::string blocks;
  for (const DirectionMember& m : kDirectionMembers) {
    JudgeDirection(chart, v, unit, m.palace);
    blocks += m.heading;
    blocks += "\r\n    八门：";
    blocks += v.VerdictText;
    blocks += "\r\n";
  }

  JudgeTimeSituation(chart, v, unit);
  blocks += PrintTimeLine(s.clock().Now());

  std::string report = Spaces(29);
  report += chart.chartTitle();
  report += "\r\n";
  report += Spaces(PillarsIndent(unit));
  report += s.PillarsLine;
  report += "\r\n本";
  report += unit;
  report += "吉凶：\r\n";
  report += Spaces(4);
  report += v.VerdictText;
  report += "\r\n";
  report += blocks;
  s.SetVerdictWindowText(std::move(report));

  s.PillarsLine.clear();
  s.RaiseVerdictWindow();
}

}  // namespace hx

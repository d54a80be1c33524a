#include "verdict/period_report.h"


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

std::string_view LastChars(std::string_view s, std::size_t n) {
  const std::size_t len = Utf8Length(s);
  return Utf8Slice(s, len > n ? len - n : 0);
}

bool IsDigit(std::string_view c, char from, char to) { return c.size() == 1 && c[0] >= from && c[0] <= to; }

// Room for the longest report and the day summary the hour request puts in
// front of it (together under 10 KB), so that the text is written into one
// buffer.
constexpr std::size_t kReportReserve = 12 * 1024;

}  // namespace

void DecodeChartKeys(const ChartWindowModel& chart, VerdictState& v) {
  v.CurrentChartKey = chart.chartKey();
  v.CurrentDateIndexKey = chart.dateIndexKey();

  // Tens digit of the chart pillar's index; another character stays as it is.
  const std::string ding = FirstChar(LastChars(v.CurrentChartKey, 2));
  if (IsDigit(ding, '0', '5'))
    v.DingHorseBranch = kDingBranchOfXun[ding[0] - '0'];
  else
    v.DingHorseBranch = ding;

  const std::string stem = LastChar(v.CurrentChartKey);
  if (IsDigit(stem, '0', '9'))
    v.ChartStem = StemName(stem[0] - '0');
  else
    v.ChartStem = stem;

  // A key without any date ("000000") leaves the day stem of the last report.
  const std::string day = LastChar(v.CurrentDateIndexKey);
  if (day == "0") {
    if (KeyNumber(v.CurrentDateIndexKey) > 0) v.DayStem = StemName(0);
  } else if (IsDigit(day, '1', '9')) {
    v.DayStem = StemName(day[0] - '0');
  }
}

namespace {

// printf's "%0*d": the sign, then the digits padded with zeros to `width`
// characters in all.
void AppendPadded(std::string& out, int value, int width) {
  long long v = value;
  if (v < 0) {
    out += '-';
    v = -v;
    --width;
  }
  char digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0);
  for (int i = n; i < width; ++i) out += '0';
  while (n > 0) out += digits[--n];
}

}  // namespace

void AppendPrintTimeLine(std::string& out, const LocalDateTime& t) {
  out += "        打  印  时  间：    公元";
  AppendPadded(out, t.year, 4);
  out += "年";
  AppendPadded(out, t.month, 2);
  out += "月";
  AppendPadded(out, t.day, 2);
  out += "日";
  AppendPadded(out, t.hour, 2);
  out += "时";
  AppendPadded(out, t.minute, 2);
  out += "分。\r\n\r\n";
}

std::string PrintTimeLine(const LocalDateTime& t) {
  std::string line;
  AppendPrintTimeLine(line, t);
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
  const ChartRead captions = ReadChart(chart);
  const std::string_view unit = s.PeriodUnit;

  std::string report;
  report.reserve(kReportReserve);
  report.append(29, ' ');
  report += chart.chartTitle();
  report += "\r\n";
  report.append(static_cast<std::size_t>(PillarsIndent(unit)), ' ');
  report += s.PillarsLine;
  report += "\r\n本";
  report += unit;
  report += "吉凶：\r\n";
  report.append(4, ' ');
  // The overall verdict goes here, once the directions have been scored.
  const std::size_t overallAt = report.size();

  for (const DirectionMember& m : kDirectionMembers) {
    report += m.heading;
    report += "\r\n    八门：";
    JudgeDirection(chart, captions, v, unit, m.palace, report);
    report += "\r\n";
  }

  JudgeTimeSituation(captions, v, unit);
  AppendPrintTimeLine(report, s.clock().Now());
  InsertPieces(report, overallAt, {v.VerdictText, "\r\n"});
  s.SetVerdictWindowText(std::move(report));

  s.PillarsLine.clear();
  s.RaiseVerdictWindow();
}

}  // namespace hx

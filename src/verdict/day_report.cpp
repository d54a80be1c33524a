#include "verdict/day_report.h"

#include <cstdio>
#include <string>

#include "common/text.h"
#include "shell/app_state.h"
#include "verdict/day_blocks.h"
#include "verdict/day_summary.h"

namespace hx {

namespace {

// The line that closes every report: when it was printed, and an empty line.
std::string DayPrintTimeLine(const LocalDateTime& t) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d年%02d月%02d日%02d时%02d分。", t.year, t.month, t.day, t.hour,
                t.minute);
  return std::string("        打  印  时  间：    公元") + buf + "\r\n\r\n";
}

// Each piece goes into the window at once, as the report grows.
void Append(AppState& s, const std::string& piece) {
  s.SetVerdictWindowText(s.VerdictWindowText() + piece);
}

}  // namespace

void WriteDayReport(AppState& s) {
  const std::string title = s.ChartWindow().chartTitle;
  const std::string dateIndexKey = s.ChartWindow().dateIndexKey;
  const std::string dayCode = s.ChartCode;
  std::string& piece = s.dayChart.DayReportText;

  s.MaximiseVerdictWindow();
  s.RaiseVerdictWindow();
  s.SetVerdictCaption(title + ".txt");
  s.SetVerdictWindowText(Spaces(34) + title + "\r\n" + s.PillarsLine + "\r\n");

  piece = day::BuildDaySummary(s.dayChart, dayCode, dateIndexKey);
  Append(s, piece + "\r\n");

  piece = day::DescribeCentre(s.dayChart);
  Append(s, "中央（土）：" + piece + "\r\n");

  for (day::DayDirection d : day::kReportOrder) {
    piece = day::DescribeDirection(s.dayChart, d);
    Append(s, std::string(day::CellsOf(d).heading) + "\r\n    八门：" + piece + "\r\n");
  }

  s.PillarsLine.clear();
  Append(s, DayPrintTimeLine(s.clock().Now()));
}

void AddDaySummary(AppState& s) {
  const std::string dateIndexKey = s.ChartWindow().dateIndexKey;
  s.dayChart.DayReportText = day::BuildDaySummary(s.dayChart, s.ChartCode, dateIndexKey);
  s.SetVerdictWindowText(s.dayChart.DayReportText + "\r\n" + s.VerdictWindowText());
}

}  // namespace hx

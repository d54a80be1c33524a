#include "verdict/day_report.h"

#include <string>

#include "common/text.h"
#include "shell/app_state.h"
#include "verdict/day_blocks.h"
#include "verdict/day_summary.h"
#include "verdict/period_report.h"

namespace hx {

namespace {

// Each piece goes into the window at once, as the report grows.
void Append(AppState& s, const std::string& piece) {
  s.SetVerdictWindowText(s.VerdictWindowText() + piece);
}

}  // namespace

void WriteDayReport(AppState& s) {
  const std::string title = s.ChartWindow().chartTitle();
  const std::string dateIndexKey = s.ChartWindow().dateIndexKey();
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
  Append(s, PrintTimeLine(s.clock().Now()));
}

void AddDaySummary(AppState& s) {
  const std::string dateIndexKey = s.ChartWindow().dateIndexKey();
  s.dayChart.DayReportText = day::BuildDaySummary(s.dayChart, s.ChartCode, dateIndexKey);
  s.SetVerdictWindowText(s.dayChart.DayReportText + "\r\n" + s.VerdictWindowText());
}

}  // namespace hx

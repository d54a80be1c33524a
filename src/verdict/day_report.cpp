#include "verdict/day_report.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/text.h"
#include "shell/app_state.h"
#include "verdict/day_blocks.h"
#include "verdict/day_summary.h"
#include "verdict/period_report.h"

namespace hx {

namespace {

// Room for the whole day report, so that it grows in one buffer.
constexpr std::size_t kDayReportReserve = 8 * 1024;

// Each piece goes into the window at once, as the report grows. The text is
// taken out of the window, extended and handed back, so it is never copied.
void Append(AppState& s, std::initializer_list<std::string_view> pieces) {
  std::string text = std::move(s.VerdictWindow().text);
  for (std::string_view p : pieces) text += p;
  s.SetVerdictWindowText(std::move(text));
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
  std::string head;
  head.reserve(kDayReportReserve);
  head.append(34, ' ');
  head += title;
  head += "\r\n";
  head += s.PillarsLine;
  head += "\r\n";
  s.SetVerdictWindowText(std::move(head));

  piece.clear();
  day::AppendDaySummary(piece, s.dayChart, dayCode, dateIndexKey);
  Append(s, {piece, "\r\n"});

  piece.clear();
  day::AppendCentre(piece, s.dayChart);
  Append(s, {"中央（土）：", piece, "\r\n"});

  for (day::DayDirection d : day::kReportOrder) {
    piece.clear();
    day::AppendDirection(piece, s.dayChart, d);
    Append(s, {day::CellsOf(d).heading, "\r\n    八门：", piece, "\r\n"});
  }

  s.PillarsLine.clear();
  std::string text = std::move(s.VerdictWindow().text);
  AppendPrintTimeLine(text, s.clock().Now());
  s.SetVerdictWindowText(std::move(text));
}

void AddDaySummary(AppState& s) {
  const std::string& dateIndexKey = s.ChartWindow().dateIndexKey();
  std::string& summary = s.dayChart.DayReportText;
  summary.clear();
  day::AppendDaySummary(summary, s.dayChart, s.ChartCode, dateIndexKey);
  // In front of the report, in the room the report writer left for it.
  std::string text = std::move(s.VerdictWindow().text);
  InsertPieces(text, 0, {summary, "\r\n"});
  s.SetVerdictWindowText(std::move(text));
}

}  // namespace hx

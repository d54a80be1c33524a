// The period verdict report of a year, month or hour chart, or of the chart
// on screen judged as "期": the title lines, the overall verdict of the
// period, the eight direction blocks and the print-time line, written into
// the verdict window.
#pragma once

#include <string>
#include <string_view>

#include "verdict/verdict_state.h"

namespace hx {

class AppState;
class ChartWindowModel;
struct LocalDateTime;

// Reads the chart window's captions, ChartKey, DateIndexKey and ChartTitle
// and the PeriodUnit and PillarsLine; maximises, names and raises the
// verdict window and replaces its text; empties PillarsLine. The verdict
// state lives as long as the program (the report services own it).
void BuildVerdictReport(AppState& s, VerdictState& v);

// Copies the window's keys into the state and decodes the 丁 branch of the
// xun, the chart stem and the day stem (kept when the date key has no day).
void DecodeChartKeys(const ChartWindowModel& chart, VerdictState& v);

// The last line of a report: "打  印  时  间" with the clock's date and time,
// followed by two line breaks.
std::string PrintTimeLine(const LocalDateTime& t);
void AppendPrintTimeLine(std::string& out, const LocalDateTime& t);

// Spaces in front of the PillarsLine: 8 for a year, 6 for a month, else none.
int PillarsIndent(std::string_view periodUnit);

}  // namespace hx

// The day chart and the day report: entry points called by the day and hour
// requests. Each reads the DayCode the request keeps in ChartCode and the
// DateIndexKey of the chart window.
#pragma once

namespace hx {

class AppState;

// Lay the six rings of the day chart for a yang-dun / yin-dun day.
void PlaceYangDayRings(AppState& s);
void PlaceYinDayRings(AppState& s);

// The whole day report in the verdict window (title, pillars line, summary,
// centre, eight directions, print time); empties PillarsLine.
void WriteDayReport(AppState& s);

// Puts the day summary and a line break in front of the verdict window's text.
void AddDaySummary(AppState& s);

}  // namespace hx

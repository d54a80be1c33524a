// The current-period commands: they fill the RequestRecord from the clock and
// run the matching calculation at once.
#pragma once

namespace hx {

class AppState;

// TargetYear "yyyy".
void RequestCurrentYearChart(AppState& s);
// TargetYear "yyyy"; TargetMonth the clock's month minus one as a number
// (January gives 0, the twelfth lunar month of the year before).
void RequestCurrentMonthChart(AppState& s);
// TargetYear "yyyy", TargetMonth "mm", TargetDay "dd".
void RequestCurrentDayReport(AppState& s);
// The same and TargetHour "hh" (00 to 23).
void RequestCurrentHourChart(AppState& s);

}  // namespace hx

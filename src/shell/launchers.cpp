/*
 * Fills the shared request record from the clock and runs the matching year, month, day or hour
 * calculation at once; the calculation reads the fields back as numbers and shows their text in
 * the chart titles.
 */
#include "shell/launchers.h"

#include "shell/requests.h"
#include "shell/app_state.h"

namespace hx {

void RequestCurrentYearChart(AppState& s) {
  const LocalDateTime now = s.clock().Now();
  s.request.TargetYear = RequestField::FromClock(now.year, 4);
  ComputeYearChart(s);
}

void RequestCurrentMonthChart(AppState& s) {
  const LocalDateTime now = s.clock().Now();
  s.request.TargetYear = RequestField::FromClock(now.year, 4);
  // Unpadded and one less than the clock's month: in March this stores "2", and the month chart's
  // title shows it as it stands.
  s.request.TargetMonth = RequestField::FromNumber(now.month - 1);
  ComputeMonthChart(s);
}

void RequestCurrentDayReport(AppState& s) {
  const LocalDateTime now = s.clock().Now();
  s.request.TargetYear = RequestField::FromClock(now.year, 4);
  s.request.TargetMonth = RequestField::FromClock(now.month, 2);
  s.request.TargetDay = RequestField::FromClock(now.day, 2);
  ComputeDayReport(s);
}

void RequestCurrentHourChart(AppState& s) {
  const LocalDateTime now = s.clock().Now();
  // Width 4 and 2 keep the leading zeros the day and hour titles show, e.g. a clock hour of 7
  // becomes "07".
  s.request.TargetYear = RequestField::FromClock(now.year, 4);
  s.request.TargetMonth = RequestField::FromClock(now.month, 2);
  s.request.TargetDay = RequestField::FromClock(now.day, 2);
  s.request.TargetHour = RequestField::FromClock(now.hour, 2);
  ComputeHourChart(s);
}

}  // namespace hx

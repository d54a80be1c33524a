/*
 * Turns the request record into a chart. Each request checks its fields in order, showing the
 * user's message and stopping at the first failure, then writes the chart window's date index key
 * and title, the chart code and the PeriodUnit, and hands over to SelectChart and the verdict
 * services. BuildLunarHeading later reads those keys back two digits at a time to name the lunar
 * pillars. The day request closes the chart window once its report is written; the hour request
 * lays its chart first and the day rings over it.
 */
#include "shell/requests.h"

#include <optional>

#include "calendar/calendar.h"
#include "shell/chart_commands.h"
#include "common/ganzhi.h"
#include "common/text.h"
#include "shell/app_state.h"

namespace hx {

namespace {

// Yin-dun ju 1, 4 or 7 by yuan, for year and month charts.
constexpr const char* kYuanJuCode[3] = {"11", "14", "17"};

bool CheckYear(AppState& s, int y) {
  // Only a lower bound is checked; 1864 is also where the year arithmetic in ComputeMonthChart
  // starts counting.
  if (y < 1864) {
    s.ShowMessage(kYearTooEarly);
    return false;
  }
  return true;
}

// The checks of the day and hour requests, in order.
bool CheckDate(AppState& s, int y, int m, int d) {
  if (!CheckYear(s, y)) return false;
  if (m < 1 || m > 12) {
    s.ShowMessage(kBadMonth);
    return false;
  }
  if (d < 1 || d > 31) {
    s.ShowMessage(kBadDay);
    return false;
  }
  return true;
}

std::optional<int> TwoDigitsAt(const std::string& key, std::size_t pos) {
  // A key too short for two characters at pos, or a non-digit there, gives nothing, so the caller
  // skips that pillar instead of misreading it.
  if (key.size() < pos + 2) return std::nullopt;
  char a = key[pos], b = key[pos + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
  return (a - '0') * 10 + (b - '0');
}

// The day's code takes the chart code's place while its rings are laid.
void LayDayRings(AppState& s, const CalendarDay& c) {
  // Both codes become the day's code; in the hour chart this runs after SelectChart, which has
  // already used the hour code.
  s.ChartCode = c.dayCode;
  s.DayCode = c.dayCode;
  // A dun digit of '0' lays the yang rings, any other digit the yin rings.
  if (c.dunDigit == '0')
    s.verdict().PlaceYangDayRings(s);
  else
    s.verdict().PlaceYinDayRings(s);
}

}  // namespace

void ComputeYearChart(AppState& s) {
  s.ShowChartWindow();
  const RequestField& year = s.request.TargetYear;
  const int y = year.Value();
  if (!CheckYear(s, y)) return;

  const YearPosition yp = YearIndexAndYuan(y);
  ChartWindowModel& w = s.ChartWindow();
  // Year key "yy0000": the year index in two digits, zeros for month and day; index 7 gives
  // "070000".
  w.SetDateIndexKey(TwoDigit(yp.yearIndex) + "0000");
  w.SetChartTitle("公元" + year.Text() + "年吉凶方位（当年立春至来年立春）");
  // The yuan's ju code followed by the index plus one: yuan 2 and index 7 give "1708".
  s.ChartCode = std::string(kYuanJuCode[yp.yuan]) + TwoDigit(yp.yearIndex + 1);
  s.PeriodUnit = "年";
  SelectChart(s);
  BuildLunarHeading(s);
  s.verdict().BuildVerdictReport(s);
}

void ComputeMonthChart(AppState& s) {
  s.ShowChartWindow();
  const int y = s.request.TargetYear.Value();
  const int m = s.request.TargetMonth.Value();
  if (!CheckYear(s, y)) return;
  if (m < 0 || m > 12) {
    s.ShowMessage(kBadMonth);
    return;
  }

  // The year's place in the 60-year cycle counted from 1864, and its yuan from the 15-year groups:
  // 2024 gives 160 % 60 = 40 and yuan (40 % 15) / 5 = 2.
  int yearIndex = FloorMod(y - 1864, 180) % 60;
  int yuan = (yearIndex % 15) / 5;
  // Months are numbered 1 to 60 over five years, twelve per year offset by 2: for 2024, 40 % 5 =
  // 0, so month 3 becomes 5.
  int month = 12 * (yearIndex % 5) + 2 + m;
  // Past 60 the count wraps and the yuan moves on: a year with index % 5 = 4 and month 12 gives
  // 62, so month 2 of the next yuan.
  if (month > 60) {
    month -= 60;
    yuan = (yuan + 1) % 3;
  }
  // The month number and yuan found above stay; only the record and the year index step back a
  // year.
  if (m == 0) {
    // The twelfth month of the year before; the rewrite stays in the record.
    s.request.TargetYear = RequestField::FromNumber(y - 1);
    s.request.TargetMonth = RequestField::FromNumber(12);
    // Index 0 wraps to 59, the end of the cycle.
    yearIndex = yearIndex == 0 ? 59 : yearIndex - 1;
  }

  ChartWindowModel& w = s.ChartWindow();
  w.SetDateIndexKey(TwoDigit(yearIndex) + TwoDigit(month) + "00");
  // Uses the record after any rewrite: month 0 of 2024 is titled with year 2023 and month 12.
  w.SetChartTitle("公元" + s.request.TargetYear.Text() + "年农历" + s.request.TargetMonth.Text() + "月吉凶方位");
  s.ChartCode = std::string(kYuanJuCode[yuan]) + TwoDigit(month);
  s.PeriodUnit = "月";
  SelectChart(s);
  BuildLunarHeading(s);
  s.verdict().BuildVerdictReport(s);
}

void ComputeDayReport(AppState& s) {
  const RequestRecord& r = s.request;
  const int y = r.TargetYear.Value(), m = r.TargetMonth.Value(), d = r.TargetDay.Value();
  if (!CheckDate(s, y, m, d)) return;

  // The calendar day supplies the key, the day code, the dun digit and the day index used below.
  const CalendarDay c = ComputeCalendarDay(y, m, d);
  ChartWindowModel& w = s.ChartWindow();
  w.SetDateIndexKey(c.dateIndexKey);
  w.SetChartTitle("公元" + r.TargetYear.Text() + "年" + r.TargetMonth.Text() + "月" + r.TargetDay.Text() + "日吉凶方位");
  s.PeriodUnit = "日";
  LayDayRings(s, c);
  BuildLunarHeading(s);
  s.verdict().WriteDayReport(s);
  s.CloseChartWindow();
}

void ComputeHourChart(AppState& s) {
  s.ShowChartWindow();
  const RequestRecord& r = s.request;
  const int y = r.TargetYear.Value(), m = r.TargetMonth.Value(), d = r.TargetDay.Value(),
            h = r.TargetHour.Value();
  if (!CheckDate(s, y, m, d)) return;
  if (h < 0 || h > 23) {
    s.ShowMessage(kBadHour);
    return;
  }

  const CalendarDay c = ComputeCalendarDay(y, m, d);
  ChartWindowModel& w = s.ChartWindow();
  w.SetDateIndexKey(c.dateIndexKey);
  w.SetChartTitle("公元" + r.TargetYear.Text() + "年" + r.TargetMonth.Text() + "月" + r.TargetDay.Text() + "日" +
                 r.TargetHour.Text() + "时吉凶方位");
  // Hour 23 stays on the date as entered.
  s.ChartCode = HourJuCode(m, c.dayIndex, d) + TwoDigit(HourNumber(c.dayIndex, h));
  s.PeriodUnit = "时";
  SelectChart(s);
  BuildLunarHeading(s);
  // The rings are laid after the heading has read the hour from the chart key.
  LayDayRings(s, c);
  s.verdict().BuildVerdictReport(s);
  s.verdict().AddDaySummary(s);
}

void BuildLunarHeading(AppState& s) {
  // Cleared first, so a PeriodUnit other than the four leaves an empty line.
  s.PillarsLine.clear();
  const std::string unit = s.PeriodUnit;
  // Each unit includes the coarser ones: 时 names year, month, day and hour pillars, 年 only the
  // year.
  const bool year = unit == "年" || unit == "月" || unit == "日" || unit == "时";
  if (!year) return;
  const bool month = unit != "年";
  const bool day = unit == "日" || unit == "时";
  const bool hour = unit == "时";

  ChartWindowModel& w = s.ChartWindow();
  std::string line = Spaces(30) + "（农历";
  // Each pillar on its own: an unreadable key leaves that pillar out.
  if (auto i = TwoDigitsAt(w.dateIndexKey(), 0)) line += GanzhiOfIndex(*i) + "年";
  if (month)
    if (auto i = TwoDigitsAt(w.dateIndexKey(), 2)) line += GanzhiOfIndex(*i - 1) + "月";
  if (day)
    if (auto i = TwoDigitsAt(w.dateIndexKey(), 4)) line += GanzhiOfIndex(*i) + "日";
  // The hour pillar comes from the last two digits of the chart key.
  if (hour && w.chartKey().size() >= 2)
    if (auto i = TwoDigitsAt(w.chartKey(), w.chartKey().size() - 2)) line += GanzhiOfIndex(*i) + "时";
  line += "吉凶方位）";
  s.PillarsLine = line;
}

}  // namespace hx

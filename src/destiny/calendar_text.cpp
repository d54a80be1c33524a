// The lunar-month text printed behind a birth or target date. It shares the
// mean-lunation arithmetic of the chart calendar, which also keeps hour 23
// on the same day.
#include "calendar/calendar.h"
#include "common/ganzhi.h"
#include "destiny/birth_chart.h"

namespace hx {

std::string GanzhiCalendarText(int year, int month, int day, int hour) {
  const long long count = DayCount(year, month, day);
  const int monthNumber = MonthNumberOfCount(count);
  const int yearIndex = CorrectedYearIndex(FloorMod(year - 1864, 60), monthNumber, month);
  const int dayIndex = DayIndexOfCount(count);
  return "（农历" + GanzhiOfIndex(yearIndex) + "年" + GanzhiOfNumber(monthNumber) + "月" + GanzhiOfIndex(dayIndex) +
         "日" + GanzhiOfNumber(HourNumber(dayIndex, hour)) + "时）";
}

}  // namespace hx

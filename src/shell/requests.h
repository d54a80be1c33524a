// The year, month, day and hour requests: they read the RequestRecord, check
// it (with the messages the user sees), write keys, title and codes, lay the
// chart and hand over to the report writers.
#pragma once

#include <string>

namespace hx {

class AppState;

inline constexpr const char* kYearTooEarly = "    年份过早，本程序的应用范围在1864年以后！";
inline constexpr const char* kBadMonth = "    月份输入错误，请输入“01-12”之间的数！";
inline constexpr const char* kBadDay = "    日期输入错误，请输入“01-31”之间的数！";
inline constexpr const char* kBadHour = "    时间输入错误，请输入“00-23”之间的数！";

void ComputeYearChart(AppState& s);
void ComputeMonthChart(AppState& s);
void ComputeDayReport(AppState& s);
void ComputeHourChart(AppState& s);

// Writes the PillarsLine for the PeriodUnit from the chart window's keys.
void BuildLunarHeading(AppState& s);

}  // namespace hx

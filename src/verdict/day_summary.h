// The day summary: the three-white directions of the year and month, the
// day's verdict, its good hours and the closing maxim.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/day_chart.h"

namespace hx::day {

struct DayVerdictEntry {
  std::string_view key;   // dun digit and two-digit day index: "000".."159"
  std::string_view text;  // "甲子日：..."
};

// All 120 entries, yang-dun days "000".."059" then yin-dun days "100".."159".
std::span<const DayVerdictEntry> DayVerdictTable();
// The verdict of a key, or "" when no entry has that key.
std::string_view DayVerdictText(std::string_view key);

// Begins and ends with a line break.
std::string BuildDaySummary(const DayChart& chart, std::string_view dayCode,
                            std::string_view dateIndexKey);
void AppendDaySummary(std::string& out, const DayChart& chart, std::string_view dayCode,
                      std::string_view dateIndexKey);

}  // namespace hx::day

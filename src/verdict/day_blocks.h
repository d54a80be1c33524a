// The centre and direction blocks of the day report, read from the day chart
// alone: the day's gate, the day star's verse, the twelve gods and the year's
// and month's flying stars of each direction.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/day_chart.h"

namespace hx::day {

// In the order the day report prints them.
enum class DayDirection { kEast, kSoutheast, kSouth, kSouthwest, kWest, kNorthwest, kNorth, kNortheast };

inline constexpr std::array<DayDirection, 8> kReportOrder = {
    DayDirection::kEast, DayDirection::kSoutheast, DayDirection::kSouth, DayDirection::kSouthwest,
    DayDirection::kWest, DayDirection::kNorthwest, DayDirection::kNorth, DayDirection::kNortheast};

struct DirectionCells {
  std::string_view heading;   // "正东方（木）：", written by the report
  std::string_view word;      // "东方", leads its gate texts
  int palace;                 // day star and flying-star rings
  int compassCell;            // gate ring
  int godCells[2];            // twelve-god ring; second is 0 on a cardinal side
  std::string_view sideLucky[2];    // diagonal endings of a lucky god
  std::string_view sideUnlucky[2];  // ... and of an unlucky one
};

const DirectionCells& CellsOf(DayDirection d);

// Append to `text`. The gate text of a direction for one of the eight gates
// (nothing for any other text); the centre and direction blocks, each
// starting its own lines (the writer adds the break after it).
void AppendGateText(std::string& text, DayDirection d, std::string_view gate);
void AppendCentre(std::string& text, const DayChart& chart);
void AppendDirection(std::string& text, const DayChart& chart, DayDirection d);

}  // namespace hx::day

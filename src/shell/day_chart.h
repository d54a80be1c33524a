// The day chart: six rings laid for a day, read by the day report and the day
// summary. It is never shown.
#pragma once

#include <array>
#include <string>

namespace hx {

struct DayChart {
  std::array<std::string, 9> GateRing{};       // by compass cell 1..8 (N, NE, E, SE, S, SW, W, NW)
  std::array<std::string, 10> DayStarRing{};   // by palace number 1..9
  std::array<std::string, 10> YearStarRing{};  // by palace number 1..9
  std::array<std::string, 10> MonthStarRing{}; // by palace number 1..9
  std::array<std::string, 13> TwelveGodRing{}; // by branch cell 1..12 (子..亥)
  std::array<std::string, 13> HourGodRing{};   // by branch cell 1..12
  // The last piece of the day report (summary, centre or direction block)
  // handed from its builder to the report writer.
  std::string DayReportText;
  bool operator==(const DayChart&) const = default;
};

}  // namespace hx

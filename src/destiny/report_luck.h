// The luck-pillar list of the annual reports, the annual fortune section and
// the verdict that judges any pillar against the chart's useful element.
#pragma once

#include <string>
#include <string_view>

#include "destiny/birth_chart.h"

namespace hx {

// Element names of a pillar's stem and branch ("木水" for 甲子); a number out
// of range contributes nothing.
std::string PillarElementNames(int stem, int branch);
// ElementClass (1 水, 2 火, 3 木, 4 金, 5 土) of a stem (kind 1) or branch
// (kind 2); 0 for anything else.
int ElementClassOf(int number, int kind);
// One sentence judging a pillar whose stem and branch have the classes S and
// B against the useful element U; "" when any of them is outside 1..5.
std::string PillarVerdict(int stemClass, int branchClass, int useful, std::string_view label,
                          std::string_view period);

// Two lines of the luck-pillar list.
std::string FormatLuckPillarEntry(int stem, int branch, int years, int months, int usefulElement);
// The ten-year luck pillars from the luck start up to the age of 100.
void AppendLuckPillars(const BirthChart& chart, std::string& reportText);
// "当值流年运程：" and the six pillars ruling the target date (13 lines).
void AppendAnnualFortune(const BirthChart& chart, std::string& reportText);

}  // namespace hx

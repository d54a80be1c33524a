// Small text helpers shared by the destiny reports: ganzhi and element names
// of the chart's codes, and the print-time line of a destiny report.
#pragma once

#include <string>

#include "common/clock.h"

namespace hx {

// mode 1: stem a (1 甲 .. 10 癸) and branch b (1 子 .. 12 亥), a value out of
// range contributes nothing; mode 2: the element name of ElementCode a
// (1/9 水, 2/8 火, 3/7 木, 4/6 金, 5/10 土); any other mode: "".
std::string FormatGanzhi(int a, int b, int mode);
// As FormatGanzhi, but an empty result reads "无".
std::string FormatGanzhiOrNone(int a, int b, int mode);

// "        打印时间：  公元2025年03月08日14时05分。" without a line end. The
// destiny reports have their own line; the chart reports spell it otherwise.
std::string DestinyPrintTimeLine(const LocalDateTime& now);

}  // namespace hx

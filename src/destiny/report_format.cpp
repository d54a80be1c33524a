/*
 * Renders chart codes as text for the destiny reports. FormatGanzhi switches on mode between
 * stem-and-branch names and element names, and FormatGanzhiOrNone wraps it with a "无" fallback;
 * the print-time line is formatted from a LocalDateTime.
 */
#include "destiny/report_format.h"

#include <cstdio>

#include "common/ganzhi.h"

namespace hx {

std::string FormatGanzhi(int a, int b, int mode) {
  std::string out;
  if (mode == 1) {
    // The name lookups are 0-based, so a = 1, b = 1 reads index 0 of each.
    if (a >= 1 && a <= 10) out += StemName(a - 1);
    if (b >= 1 && b <= 12) out += BranchName(b - 1);
  } else if (mode == 2) {
    switch (a) {
      case 1: case 9: out = "水"; break;
      case 2: case 8: out = "火"; break;
      case 3: case 7: out = "木"; break;
      case 4: case 6: out = "金"; break;
      case 5: case 10: out = "土"; break;
      default: break;
    }
  }
  return out;
}

std::string FormatGanzhiOrNone(int a, int b, int mode) {
  std::string out = FormatGanzhi(a, b, mode);
  return out.empty() ? std::string("无") : out;
}

std::string DestinyPrintTimeLine(const LocalDateTime& now) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%04d年%02d月%02d日%02d时%02d分。", now.year, now.month, now.day,
                now.hour, now.minute);
  return std::string("        打印时间：  公元") + buf;
}

}  // namespace hx

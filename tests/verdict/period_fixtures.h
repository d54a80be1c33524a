// Charts and states for the verdict tests. The four records below are the
// charts of yang-dun ju 1 and 2 written out cell by cell, so the reports can
// be checked without the laying rule.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "chart/chart_window_model.h"
#include "common/clock.h"
#include "shell/app_state.h"

namespace hx::testing {

// One palace: earth stem, earth branch, heaven stem, heaven branch, star,
// gate, envoy mark, deity.
struct PalaceRow {
  int palace;
  const char* f[8];
};
using ChartRows = PalaceRow[8];

inline const ChartRows kChart0101 = {
    {1, {"戊", "辰", "戊", "辰", "蓬", "休", "使", "直符"}},
    {2, {"己壬", "巳申", "己壬", "巳申", "芮禽", "死", "", "朱雀"}},
    {3, {"庚", "午", "庚", "午", "冲", "伤", "", "太阴"}},
    {4, {"辛", "未", "辛", "未", "辅", "杜", "", "六合"}},
    {6, {"癸", "酉", "癸", "酉", "心", "开", "", "九天"}},
    {7, {"丁", "卯", "丁", "卯", "柱", "惊", "", "九地"}},
    {8, {"丙", "寅", "丙", "寅", "任", "生", "", "螣蛇"}},
    {9, {"乙", "丑", "乙", "丑", "英", "景", "", "勾陈"}},
};

inline const ChartRows kChart0120 = {
    {1, {"戊", "寅", "丁", "丑", "柱", "休", "", "螣蛇"}},
    {2, {"己壬", "卯午", "辛", "巳", "辅", "死", "使", "九地"}},
    {3, {"庚", "辰", "戊", "寅", "蓬", "伤", "", "六合"}},
    {4, {"辛", "巳", "丙", "子", "任", "杜", "", "勾陈"}},
    {6, {"癸", "未", "己壬", "卯午", "芮禽", "开", "", "直符"}},
    {7, {"丁", "丑", "乙", "亥", "英", "惊", "", "九天"}},
    {8, {"丙", "子", "癸", "未", "心", "生", "", "太阴"}},
    {9, {"乙", "亥", "庚", "辰", "冲", "景", "", "朱雀"}},
};

inline const ChartRows kChart0233 = {
    {1, {"乙", "未", "丁", "酉", "任", "开", "", "勾陈"}},
    {2, {"戊辛", "戌丑", "癸", "卯", "柱", "景", "", "螣蛇"}},
    {3, {"己", "亥", "庚", "子", "辅", "生", "", "九地"}},
    {4, {"庚", "子", "丙", "申", "英", "伤", "", "九天"}},
    {6, {"壬", "寅", "乙", "未", "蓬", "惊", "", "六合"}},
    {7, {"癸", "卯", "壬", "寅", "心", "死", "使", "太阴"}},
    {8, {"丁", "酉", "己", "亥", "冲", "休", "", "朱雀"}},
    {9, {"丙", "申", "戊辛", "戌丑", "芮禽", "杜", "", "直符"}},
};

inline const ChartRows kChart0252 = {
    {1, {"乙", "卯", "癸", "亥", "柱", "死", "", "直符"}},
    {2, {"戊辛", "午酉", "庚", "申", "辅", "伤", "", "朱雀"}},
    {3, {"己", "未", "乙", "卯", "蓬", "开", "", "太阴"}},
    {4, {"庚", "申", "丁", "巳", "任", "休", "", "六合"}},
    {6, {"壬", "戌", "戊辛", "午酉", "芮禽", "景", "", "九天"}},
    {7, {"癸", "亥", "丙", "辰", "英", "杜", "", "九地"}},
    {8, {"丁", "巳", "壬", "戌", "心", "惊", "使", "螣蛇"}},
    {9, {"丙", "辰", "己", "未", "冲", "生", "", "勾陈"}},
};

inline void PutChart(ChartWindowModel& w, const ChartRows& rows) {
  for (const PalaceRow& r : rows)
    for (int f = 0; f < kCaptionFieldCount; ++f) w.SetCaption(static_cast<CaptionField>(f), r.palace, r.f[f]);
}

// Empties every caption of the outer palaces.
inline void ClearChart(ChartWindowModel& w) {
  for (int p : kOuterPalaces)
    for (int f = 0; f < kCaptionFieldCount; ++f) w.SetCaption(static_cast<CaptionField>(f), p, "");
}

inline const LocalDateTime kPrintTime{2024, 3, 5, 9, 7, 0};

inline std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline std::string GoldenPath(const std::string& name) {
  return std::string(HX_SOURCE_DIR) + "/tests/verdict/" + name;
}

}  // namespace hx::testing

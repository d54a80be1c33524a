// Shared pieces of the verdict tests: emptying a chart, the print time of
// the golden reports and reading them.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "chart/chart_window_model.h"
#include "common/clock.h"
#include "shell/app_state.h"

namespace hx::testing {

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

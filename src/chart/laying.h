// The rotating-plate rule: one routine lays the chart of any of the 1080
// chart codes ("0101".."0960" yang, "1101".."1960" yin).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "chart/chart_record.h"

namespace hx {

// True for exactly the 1080 valid codes (compared as text).
bool IsValidChartCode(std::string_view code);

// The intermediate values of the rule, for tests and tooltips.
struct ChartLayout {
  bool yin = false;
  int ju = 1;             // 1..9
  int number = 1;         // NN, 1..60
  int xun = 0;            // 0..5
  std::array<int, 10> earthPlate{};  // stem index (0..9) per palace 1..9
  int dutyPalace = 1;     // 1..9, may be 5
  int hourPalace = 1;     // never 5
  ChartRecord record;
};

// Computes the whole chart of a code; nullopt for an invalid code.
std::optional<ChartLayout> LayChartLayout(std::string_view code);
std::optional<ChartRecord> LayChart(std::string_view code);

// One caption write of a chart procedure: field, palace, caption.
struct CaptionWrite {
  CaptionField field;
  int palace;
  std::string text;
};
// The 64 writes of a chart procedure in the order it performs them.
std::vector<CaptionWrite> ChartWriteOrder(std::string_view code);

}  // namespace hx

// The captions of one outer palace as a verdict writer reads them from the
// chart window: its number cell and the six fields the verdicts judge.
#pragma once

#include <string>

#include "chart/chart_window_model.h"

namespace hx {

struct PalaceRead {
  std::string digit;  // the hidden number cell, "1".."9"
  std::string gate, envoyMark, star, deity, earthStem, heavenStem;
};

PalaceRead ReadPalace(const ChartWindowModel& chart, int palace);

// Texts shared by the escapes of the overall verdict and of the direction
// verdicts: the opening, the incantation around the 丁 branch, and the body
// of the closing line after "咒毕行去，".
struct EscapeTexts {
  const char* opening;
  const char* closingBody;
};
extern const EscapeTexts kEarthEscape;  // 地遁
extern const EscapeTexts kHeavenEscape;  // 天遁
extern const EscapeTexts kHumanEscape;   // 人遁

// The three lines of an escape, each after its own CR LF; `errand` stands
// between "咒毕行去，" and the closing body (empty in a direction block).
std::string EscapeLines(const EscapeTexts& e, const std::string& dingHorseBranch, const std::string& errand);

inline constexpr const char* kPatternHead = "    吉凶格局：";
inline constexpr const char* kSituationHead = "    吉凶时局：";

}  // namespace hx

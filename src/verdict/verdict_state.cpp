#include "verdict/verdict_state.h"

#include <charconv>
#include <cmath>

namespace hx {

std::string ScoreText(float score) {
  std::string text;
  AppendScoreText(text, score);
  return text;
}

void AppendScoreText(std::string& out, float score) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(std::lround(score))).ptr;
  out.append(digits, end);
}

}  // namespace hx

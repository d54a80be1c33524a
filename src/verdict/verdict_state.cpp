/*
 * Scores become whole-number text through ScoreChars, which rounds with std::lround and writes
 * into its own buffer; ScoreText and AppendScoreText only copy its view.
 */
#include "verdict/verdict_state.h"

#include <charconv>
#include <cmath>

namespace hx {

std::string ScoreText(float score) {
  std::string text;
  AppendScoreText(text, score);
  return text;
}

void AppendScoreText(std::string& out, float score) { out += ScoreChars(score).view(); }

ScoreChars::ScoreChars(float score) {
  const auto end = std::to_chars(chars_, chars_ + sizeof chars_, static_cast<long long>(std::lround(score))).ptr;
  size_ = static_cast<std::size_t>(end - chars_);
}

}  // namespace hx

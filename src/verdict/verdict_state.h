// The values through which the period report, the overall verdict, the
// grading and the direction verdicts hand texts, scores and decoded keys to
// one another. One record lives as long as the program; no report clears it
// as a whole (the day stem of a report without a day carries over).
#pragma once

#include <string>
#include <string_view>

namespace hx {

struct VerdictState {
  std::string VerdictText;
  float Score = 0;       // whole values only
  float ScoreTotal = 0;  // whole values only
  std::string CurrentChartKey;
  std::string CurrentDateIndexKey;
  std::string DingHorseBranch;
  std::string ChartStem;
  std::string DayStem;
};

// A score as the reports print it: whole number, "-" when negative.
std::string ScoreText(float score);
void AppendScoreText(std::string& out, float score);
// The same text held in place, for putting together without a string.
class ScoreChars {
 public:
  explicit ScoreChars(float score);
  std::string_view view() const { return {chars_, size_}; }

 private:
  char chars_[24];
  std::size_t size_;
};

}  // namespace hx

// The overall verdict of the period and the grading of the best and worst
// directions that closes it.
#pragma once

#include <array>
#include <string_view>

#include "verdict/verdict_palace.h"
#include "verdict/verdict_state.h"

namespace hx {

class ChartWindowModel;

// What the period tests and the grading read of the keys, read once per
// report; the texts are views into the verdict state's keys.
struct PeriodKeys {
  std::string_view index;   // last two characters of the chart key
  long long indexNumber;    // the index's leading digits as a number
  std::string_view dunJu;   // first two characters of the chart key
  std::string_view xun;     // third character
  int lastDigit;            // the chart key's last character as a digit, -1 for any other
  long long stemDigit;      // the same, 0 for any other character
  long long month;          // M: characters 3-4 of the date key
  int dayStem;              // the day stem's index when it is a stem's name, else -1
  int chartStem;            // the same for the chart stem
};
PeriodKeys ReadPeriodKeys(const VerdictState& v);

// VerdictText := the period's index line and the period lines; Score := the
// period's own score; ScoreTotal += Score.
void JudgeTimeSituation(const ChartWindowModel& chart, VerdictState& v, std::string_view periodUnit);
void JudgeTimeSituation(const ChartRead& chart, VerdictState& v, std::string_view periodUnit);

// The merit of an outer palace over its own 81 tests.
int PalaceMerit(const ChartWindowModel& chart, const VerdictState& v, int palace);
// The merits of all outer palaces, by palace number.
using PalaceMerits = std::array<int, 10>;
PalaceMerits AllPalaceMerits(const ChartRead& chart, const VerdictState& v, const PeriodKeys& keys);
// Append the graded lines (each after a CR LF) and move Score.
void GradeBestDirections(const ChartWindowModel& chart, VerdictState& v);
void GradeWorstDirections(const ChartWindowModel& chart, VerdictState& v);
void GradeBestDirections(const PalaceMerits& merits, VerdictState& v);
void GradeWorstDirections(const PalaceMerits& merits, VerdictState& v);

// "去北方办事" ... by palace number; empty for 5 or out of range.
const char* ErrandPhrase(int palace);

}  // namespace hx

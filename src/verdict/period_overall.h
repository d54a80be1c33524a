// The overall verdict of the period and the grading of the best and worst
// directions that closes it.
#pragma once

#include <string_view>

#include "verdict/verdict_state.h"

namespace hx {

class ChartWindowModel;

// VerdictText := the period's index line and the period lines; Score := the
// period's own score; ScoreTotal += Score.
void JudgeTimeSituation(const ChartWindowModel& chart, VerdictState& v, std::string_view periodUnit);

// The merit of an outer palace over its own 81 tests.
int PalaceMerit(const ChartWindowModel& chart, const VerdictState& v, int palace);
// Append the graded lines (each after a CR LF) and move Score.
void GradeBestDirections(const ChartWindowModel& chart, VerdictState& v);
void GradeWorstDirections(const ChartWindowModel& chart, VerdictState& v);

// "去北方办事" ... by palace number; empty for 5 or out of range.
const char* ErrandPhrase(int palace);

}  // namespace hx

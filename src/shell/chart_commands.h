// The chart commands that act on the program state: laying the chart named
// by the ChartCode into the chart window, and the chart picker's pick and
// judge steps.
#pragma once

#include <functional>

#include "chart/picker.h"

namespace hx {

class AppState;

// An invalid or empty ChartCode changes nothing: no captions, key or title.
void SelectChart(AppState& s);

// "确定": the choice becomes the ChartCode and the PickedChartTitle.
void ConfirmChartPick(AppState& s, const ChartPickerModel& picker);
// "取消": both become empty.
void CancelChartPick(AppState& s);

// Opens the picker modally and returns once it has closed.
using RunChartPicker = std::function<void(AppState&)>;

// Shows the picked chart under the picked title, maximised and in front; a
// cancelled pick changes nothing else.
void PickChart(AppState& s, const RunChartPicker& runPicker);
// Judges whatever chart the chart window shows, with the period "期".
void JudgeShownChart(AppState& s);

}  // namespace hx

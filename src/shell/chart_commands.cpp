/*
 * Moves the chart choice between the picker, the program state and the chart window. A pick clears
 * the previous choice and runs the picker; only a confirmed title leads to laying the chart and
 * showing its window.
 */
#include "shell/chart_commands.h"

#include "chart/dispatcher.h"
#include "chart/laying.h"
#include "shell/app_state.h"

namespace hx {

void SelectChart(AppState& s) {
  const std::string code = s.ChartCode;
  if (!IsValidChartCode(code)) return;
  ChartWindowModel& w = s.ChartWindow();
  w.WriteChart(code);
  w.SetChartKey(ChartKeyOf(code));
  w.SetDunJuTitle(DunJuTitleOf(code));
  w.ShowChartDateTitle();
}

void ConfirmChartPick(AppState& s, const ChartPickerModel& picker) {
  s.ChartCode = picker.Code();
  s.PickedChartTitle = picker.Title();
}

void CancelChartPick(AppState& s) {
  s.ChartCode.clear();
  s.PickedChartTitle.clear();
}

void PickChart(AppState& s, const RunChartPicker& runPicker) {
  // Clearing first means that a picker closing without confirming, or no picker at all, leaves the
  // title empty and stops here.
  CancelChartPick(s);
  if (runPicker) runPicker(s);
  if (s.PickedChartTitle.empty()) return;
  SelectChart(s);
  s.ShowChartWindow();
  s.ChartWindow().SetChartTitle(s.PickedChartTitle);
  s.RaiseChartWindow();
}

void JudgeShownChart(AppState& s) {
  s.PeriodUnit = "期";
  s.verdict().BuildVerdictReport(s);
}

}  // namespace hx

/*
 * Keeps the chart window's captions, titles and keys, and calls the change listener after each
 * edit. Whole charts go through LayChartInto, which also gives the plates kept in laid_. A hand
 * edit to one caption drops those plates, since the captions no longer match them.
 */
#include "chart/chart_window_model.h"

namespace hx {

// laid_ is declared after record_, so record_ exists before LayChartInto writes chart 0101's
// captions into it.
ChartWindowModel::ChartWindowModel() : laid_(LayChartInto("0101", record_)) {}

const std::string& ChartWindowModel::Caption(CaptionField f, int palace) const {
  // Returned for palace 5 and out-of-range numbers, so the caller always gets a reference.
  static const std::string kEmpty;
  if (palace < 1 || palace > 9 || palace == 5) return kEmpty;
  return record_[palace].Field(f);
}

void ChartWindowModel::SetCaption(CaptionField f, int palace, std::string text) {
  if (palace < 1 || palace > 9 || palace == 5) return;
  record_[palace].Field(f) = std::move(text);
  laid_.reset();
  Changed();
}

bool ChartWindowModel::WriteChart(std::string_view code) {
  // Every cell is written once, so the cells end as the chart procedure
  // leaves them whatever the order; the window is told once.
  std::optional<ChartPlates> plates = LayChartInto(code, record_);
  // LayChartInto writes nothing for an invalid code, so record, plates and listener stay as they
  // were.
  if (!plates) return false;
  laid_ = plates;
  Changed();
  return true;
}

void ChartWindowModel::SetChartTitle(std::string title) {
  chartTitle_ = std::move(title);
  Changed();
}

void ChartWindowModel::SetDunJuTitle(std::string title) {
  dunJuTitle_ = std::move(title);
  Changed();
}

void ChartWindowModel::SetChartKey(std::string key) {
  chartKey_ = std::move(key);
  Changed();
}

void ChartWindowModel::SetDateIndexKey(std::string key) {
  dateIndexKey_ = std::move(key);
  Changed();
}

void ChartWindowModel::ShowChartAltTitle() {
  dunJuTitleShown_ = true;
  Changed();
}

void ChartWindowModel::ShowChartDateTitle() {
  dunJuTitleShown_ = false;
  Changed();
}

std::string ChartWindowModel::PalaceDigit(int palace) const {
  if (palace < 1 || palace > 9 || palace == 5) return {};
  return std::to_string(palace);
}

}  // namespace hx

#include "chart/chart_window_model.h"

namespace hx {

ChartWindowModel::ChartWindowModel() {
  if (auto r = LayChart("0101")) record_ = *r;
}

const std::string& ChartWindowModel::Caption(CaptionField f, int palace) const {
  static const std::string kEmpty;
  if (palace < 1 || palace > 9 || palace == 5) return kEmpty;
  return record_[palace].Field(f);
}

void ChartWindowModel::SetCaption(CaptionField f, int palace, std::string text) {
  if (palace < 1 || palace > 9 || palace == 5) return;
  record_[palace].Field(f) = std::move(text);
  Touch();
}

bool ChartWindowModel::WriteChart(std::string_view code) {
  if (!IsValidChartCode(code)) return false;
  for (auto& w : ChartWriteOrder(code)) {
    if (writeHook && !writeHook(w)) return true;
    SetCaption(w.field, w.palace, std::move(w.text));
  }
  return true;
}

std::string ChartWindowModel::PalaceDigit(int palace) const {
  if (palace < 1 || palace > 9 || palace == 5) return {};
  return std::to_string(palace);
}

}  // namespace hx

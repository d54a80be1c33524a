// What the chart window holds: the 64 captions of the current chart, its two
// titles (one shown at a time), the hidden keys and the palace digits. The Qt
// window only renders this model.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "chart/chart_record.h"
#include "chart/laying.h"

namespace hx {

inline constexpr std::string_view kInitialChartTitle = "甲子年甲子月甲子日甲子时";
inline constexpr std::string_view kInitialDunJuTitle = "阳遁一局：甲子年月日时";
inline constexpr std::string_view kInitialChartKey = "0000";
inline constexpr std::string_view kInitialDateIndexKey = "000000";
inline constexpr std::string_view kChartWindowCaption = "奇门遁甲";

class ChartWindowModel {
 public:
  // A new window holds chart 0101, the initial titles and keys.
  ChartWindowModel();

  const ChartRecord& Record() const { return record_; }
  const std::string& Caption(CaptionField f, int palace) const;
  // Writes one cell; palace 5 (and anything outside 1..9) is ignored.
  void SetCaption(CaptionField f, int palace, std::string text);

  // Writes a whole chart cell by cell in the chart procedure's order. The
  // record is computed first, so an invalid code writes nothing and returns
  // false. `writeHook` (tests) sees every write and may refuse one: the
  // procedure then stops, leaving later cells as they were.
  bool WriteChart(std::string_view code);
  std::function<bool(const CaptionWrite&)> writeHook;

  // Palace digits "1".."4", "6".."9" (hidden labels, never changed).
  std::string PalaceDigit(int palace) const;

  std::string chartTitle{kInitialChartTitle};
  std::string dunJuTitle{kInitialDunJuTitle};
  bool dunJuTitleShown = false;  // false: the ChartTitle is the visible one
  std::string chartKey{kInitialChartKey};
  std::string dateIndexKey{kInitialDateIndexKey};

  void ShowChartAltTitle() { dunJuTitleShown = true; }
  void ShowChartDateTitle() { dunJuTitleShown = false; }
  const std::string& VisibleTitle() const { return dunJuTitleShown ? dunJuTitle : chartTitle; }

  // Bumped on every change, so a view can tell whether to refresh.
  unsigned long revision() const { return revision_; }
  void Touch() { ++revision_; }

 private:
  ChartRecord record_;
  unsigned long revision_ = 0;
};

}  // namespace hx

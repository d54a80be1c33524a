// What the chart window holds: the 64 captions of the current chart, its two
// titles (one shown at a time), the hidden keys and the palace digits. The Qt
// window only renders this model.
#pragma once

#include <functional>
#include <optional>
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
  // The plates of the chart last written, while every caption is still the
  // one they lay; null once any caption has been set by hand.
  const ChartPlates* LaidPlates() const { return laid_ ? &*laid_ : nullptr; }
  const std::string& Caption(CaptionField f, int palace) const;
  // Writes one cell; palace 5 (and anything outside 1..9) is ignored.
  void SetCaption(CaptionField f, int palace, std::string text);

  // Writes a whole chart: the 64 cells the chart procedure writes, with the
  // captions it leaves in them. An invalid code writes nothing and returns
  // false.
  bool WriteChart(std::string_view code);

  // Palace digits "1".."4", "6".."9" (hidden labels, never changed).
  std::string PalaceDigit(int palace) const;

  const std::string& chartTitle() const { return chartTitle_; }
  const std::string& dunJuTitle() const { return dunJuTitle_; }
  // false: the ChartTitle is the visible one.
  bool dunJuTitleShown() const { return dunJuTitleShown_; }
  const std::string& chartKey() const { return chartKey_; }
  const std::string& dateIndexKey() const { return dateIndexKey_; }

  void SetChartTitle(std::string title);
  void SetDunJuTitle(std::string title);
  void SetChartKey(std::string key);
  void SetDateIndexKey(std::string key);
  void ShowChartAltTitle();
  void ShowChartDateTitle();
  const std::string& VisibleTitle() const { return dunJuTitleShown_ ? dunJuTitle_ : chartTitle_; }

  // Told once after every change the window shows (a whole chart is one).
  void SetChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }

 private:
  void Changed() {
    if (changed_) changed_();
  }

  ChartRecord record_;
  std::optional<ChartPlates> laid_;  // emptied by a caption set by hand
  std::string chartTitle_{kInitialChartTitle};
  std::string dunJuTitle_{kInitialDunJuTitle};
  bool dunJuTitleShown_ = false;
  std::string chartKey_{kInitialChartKey};
  std::string dateIndexKey_{kInitialDateIndexKey};
  std::function<void()> changed_;
};

}  // namespace hx

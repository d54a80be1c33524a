/*
 * Builds the two picker option tables once, on first use, and joins the current choice from each
 * into a chart code and a title. The model stores only an index into each table. The select
 * methods reject out-of-range values, so Code and Title can index the tables directly.
 */
#include "chart/picker.h"

#include "common/ganzhi.h"

namespace hx {

const std::array<DunJuOption, kDunJuOptionCount>& DunJuOptions() {
  static const auto kOptions = [] {
    std::array<DunJuOption, kDunJuOptionCount> o;
    for (int i = 0; i < kDunJuOptionCount; ++i) {
      // Indices 9..17 are the yin options; index 11 gives ju 3, code part "13" and caption "阴三局".
      const bool yin = i >= 9;
      const int ju = i % 9 + 1;
      const std::string numeral(ChineseDigit(ju));
      o[i].caption = std::string(yin ? "阴" : "阳") + numeral + "局";
      o[i].codePart = std::string(yin ? "1" : "0") + std::to_string(ju);
      o[i].titlePrefix = std::string(yin ? "阴" : "阳") + "遁" + numeral + "局：";
    }
    return o;
  }();
  return kOptions;
}

const std::array<SexagenaryOption, kSexagenaryOptionCount + 1>& SexagenaryOptions() {
  static const auto kOptions = [] {
    // Slot 0 is left default, so number j reads o[j] directly.
    std::array<SexagenaryOption, kSexagenaryOptionCount + 1> o;
    for (int j = 1; j <= kSexagenaryOptionCount; ++j) {
      o[j].caption = GanzhiOfNumber(j);
      o[j].codePart = TwoDigit(j);
    }
    return o;
  }();
  return kOptions;
}

void ChartPickerModel::SelectDunJu(int index) {
  if (index >= 0 && index < kDunJuOptionCount) dunJu_ = index;
}

void ChartPickerModel::SelectSexagenary(int number) {
  if (number >= 1 && number <= kSexagenaryOptionCount) sexagenary_ = number;
}

std::string ChartPickerModel::Code() const {
  return DunJuOptions()[dunJu_].codePart + SexagenaryOptions()[sexagenary_].codePart;
}

std::string ChartPickerModel::Title() const {
  return DunJuOptions()[dunJu_].titlePrefix + SexagenaryOptions()[sexagenary_].caption + "年月日时吉凶图";
}

}  // namespace hx

// The chart picker: a dun-ju choice and a sexagenary choice name one of the
// 1080 charts and the title it is shown under.
#pragma once

#include <array>
#include <string>

namespace hx {

struct DunJuOption {
  std::string caption;      // "阳一局"
  std::string codePart;     // "01"
  std::string titlePrefix;  // "阳遁一局："
};
struct SexagenaryOption {
  std::string caption;   // "甲子"
  std::string codePart;  // "01"
};

inline constexpr int kDunJuOptionCount = 18;
inline constexpr int kSexagenaryOptionCount = 60;
inline constexpr const char* kChartPickerCaption = "九星八门图";
inline constexpr const char* kChartPickerInstruction = "请选择阴几局阳几局并选择六十甲子年月日时";

// Index 0..17: yang ju 1..9, then yin ju 1..9.
const std::array<DunJuOption, kDunJuOptionCount>& DunJuOptions();
// Index 1..60 (0 unused), in SexagenaryNumber order.
const std::array<SexagenaryOption, kSexagenaryOptionCount + 1>& SexagenaryOptions();

// The two option groups: exactly one choice each; a new picker starts from
// "阳一局" and "甲子".
class ChartPickerModel {
 public:
  int dunJu() const { return dunJu_; }
  int sexagenary() const { return sexagenary_; }
  // Out-of-range indices are ignored: a group never loses its choice.
  void SelectDunJu(int index);
  void SelectSexagenary(int number);

  std::string Code() const;   // JJ + NN
  std::string Title() const;  // prefix + stem-branch + "年月日时吉凶图"

 private:
  int dunJu_ = 0;
  int sexagenary_ = 1;
};

}  // namespace hx

// The date and birth-data dialog Frqsr without its widgets: the lists with
// their value tables, the arrangement for each RequestKind, the presets from
// the clock, and the confirmation that fills the RequestRecord and names the
// calculation to start.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/clock.h"

namespace hx {

class AppState;

// A pick-only drop-down list. Confirming reads the value at the selected
// position, never the shown text.
struct DialogList {
  std::vector<std::string> entries;  // as shown
  std::vector<std::string> values;   // same length as entries
  int selected = -1;                 // -1: nothing selected

  bool Filled() const { return !entries.empty(); }
  // Selects a position; false (and no change) when it is out of range.
  bool Select(int position);
  // The value at the selected position, or nullptr when nothing is selected.
  const std::string* SelectedValue() const;
  // The position of the entry whose value is `value`, or -1.
  int FindValue(const std::string& value) const;
};

// Place and size of a panel in twips.
struct TwipRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const TwipRect&) const = default;
};

// What a confirmation starts.
enum class DateCalculation {
  kNone,  // refused or nothing to run: the dialog stays open
  kYearChart,
  kMonthChart,
  kDayReport,
  kHourChart,
  kDestinyDetail,
  kAnnualFortune,
  kAnnualFortunePro,
  kWeighing,
};

inline constexpr const char* kNameMissingMessage = "请输入算命者的姓名！！！";
inline constexpr const char* kTargetBeforeBirthMessage = "选择的流年日期不得早于出生日期！！";

class DateDialogModel {
 public:
  // The drop-down lists Combo1(0) .. Combo1(8).
  enum ListIndex {
    kSex = 0,
    kBirthYear,
    kBirthMonth,
    kBirthDay,
    kBirthHour,
    kTargetYear,
    kTargetMonth,
    kTargetDay,
    kTargetHour,
    kListCount
  };

  // The window and its panels as designed.
  static constexpr int kWidth = 7665, kHeight = 4470;  // twips
  static constexpr TwipRect kFrame1Design{210, 630, 7155, 1695};
  static constexpr TwipRect kFrame2Design{210, 2310, 7155, 435};

  // PrepareDateEntry: fills and presets the lists from `now` and arranges the
  // dialog for `kind`.
  void Prepare(const std::string& kind, const LocalDateTime& now);

  // ConfirmDateEntry: writes the RequestRecord, checks it and names the
  // calculation to start. A refusal shows its message through the state and
  // returns kNone; the dialog then stays open with the user's entries.
  DateCalculation Confirm(AppState& state) const;

  std::string kind;
  std::string caption;
  std::string name;  // the name box Text2
  std::array<DialogList, kListCount> lists;
  DialogList style;  // Combo2: "服务大众型" (0), "专业研究型" (1)

  bool frame1Visible = true;
  TwipRect frame1 = kFrame1Design;
  bool frame2Visible = true;
  TwipRect frame2 = kFrame2Design;
  std::string frame2Heading = "选择流年";  // Label1(7)
  // The target month, day and hour lists with their labels "月", "日", "时".
  bool targetMonthVisible = true;
  bool targetDayVisible = true;
  bool targetHourVisible = true;
  bool styleVisible = false;

 private:
  void Arrange(const LocalDateTime& now);
};

// The four chart kinds do not ask for the birth month and day.
bool IsChartKind(const std::string& kind);

// Fills `list` with one of the dialog's list kinds (no selection).
void FillYearList(DialogList& list, int currentYear);
void FillHourList(DialogList& list);
void FillSexList(DialogList& list);
void FillMonthList(DialogList& list, bool lunar);
void FillDayList(DialogList& list, bool lunar);
void FillStyleList(DialogList& list);

}  // namespace hx

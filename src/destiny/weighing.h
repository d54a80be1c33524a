// The bone-weight verdict (八字秤命): the lunar birth year, month, day and
// double hour are weighed with four fixed tables; the total in liang and qian
// picks a verse, one set for men and one for women. No birth chart is laid.
#pragma once

#include <string>
#include <string_view>

#include "shell/app_state.h"

namespace hx {

// Weights in qian; 0 for a value outside its table.
int YearBoneWeight(int birthYear);   // by (year - 1864) mod 60
int MonthBoneWeight(int lunarMonth); // 1..12
int DayBoneWeight(int lunarDay);     // 1..30
int HourBoneWeight(int hour);        // 0..23, by double hour (23 and 0 are 子)
// Branch name of the double hour of 0..23 ("子" for 23 and 0), "" otherwise.
std::string_view DoubleHourBranch(int hour);

// One run of the verdict: its inputs, the weight and the text built so far.
struct WeighingRun {
  std::string PersonName;
  std::string PersonSex;
  int BirthYear = 0, BirthMonth = 0, BirthDay = 0, BirthHour = 0;
  int BoneWeight = 0;  // in qian, plus 100 for a woman
  std::string ReportText;

  static WeighingRun FromRequest(const RequestRecord& r);
};

// Sets BoneWeight and appends the weight line (and an empty line).
void ComputeBoneWeight(WeighingRun& run);
// Appends the verse for BoneWeight and its explanation where there is one.
void BoneWeightVerse(WeighingRun& run);
// The whole report text of a run (title to print-time line).
std::string WeighingReportText(WeighingRun& run, const LocalDateTime& now);

// Builds the report from the request and opens it in a new text window
// (font size 22, caption PersonName + "八字秤命.txt").
void ReportWeighing(AppState& app);

}  // namespace hx

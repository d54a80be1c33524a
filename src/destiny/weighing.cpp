/*
 * Computes the bone-weight verdict. Each of the four birth values indexes a fixed weight table,
 * the weights are summed, and the sum is printed as liang and qian and used to look up a verse.
 * WeighingReportText builds the text in order inside the run's ReportText: title, birth line,
 * weight line, verse, then print-time line. ReportWeighing puts that text in a new text window and
 * turns any std::exception into a message.
 */
#include "destiny/weighing.h"

#include <array>
#include <exception>

#include "common/errors.h"
#include "common/ganzhi.h"
#include "common/text.h"
#include "destiny/report_format.h"
#include "destiny/texts_weighing.h"

namespace hx {

namespace {

constexpr std::array<int, 60> kYearWeights = {
    12, 9,  8,  7,  12, 5,  9, 8,  7,  8,   // 甲子 .. 癸酉
    15, 9,  16, 8,  8,  19, 12, 6, 8,  7,   // 甲戌 .. 癸未
    5,  15, 6,  16, 15, 8,  9, 12, 10, 7,   // 甲申 .. 癸巳
    15, 6,  5,  14, 14, 9,  7, 7,  9,  12,  // 甲午 .. 癸卯
    8,  7,  13, 5,  14, 5,  9, 17, 5,  7,   // 甲辰 .. 癸丑
    12, 8,  8,  6,  19, 6,  8, 16, 10, 7};  // 甲寅 .. 癸亥

constexpr std::array<int, 12> kMonthWeights = {6, 7, 18, 9, 5, 5, 9, 15, 16, 8, 9, 5};

constexpr std::array<int, 30> kDayWeights = {6,  10, 8, 15, 16, 15, 8,  16, 8, 16,
                                             9,  17, 8, 17, 10, 8,  9,  8,  5, 15,
                                             10, 9,  8, 9,  15, 18, 7,  8,  16, 6};

// 子 .. 亥
constexpr std::array<int, 12> kHourWeights = {16, 6, 7, 10, 9, 16, 8, 8, 8, 9, 6, 6};

// 0-based branch of the double hour; -1 outside 0..23.
int DoubleHourIndex(int hour) {
  if (hour < 0 || hour > 23) return -1;
  // Pairs the hours into twelve branches, with 23 and 0 both landing on 0: hour 23 gives 24 / 2 =
  // 12, which wraps to 0; hour 1 gives 1; hour 22 gives 11.
  return ((hour + 1) / 2) % 12;
}

}  // namespace

// The index is (birthYear - 1864) mod 60, worked in long long, so years 1864 and 1924 both read
// entry 0.
int YearBoneWeight(int birthYear) { return kYearWeights[FloorMod(birthYear - 1864LL, 60)]; }

int MonthBoneWeight(int lunarMonth) {
  return lunarMonth >= 1 && lunarMonth <= 12 ? kMonthWeights[lunarMonth - 1] : 0;
}

int DayBoneWeight(int lunarDay) {
  return lunarDay >= 1 && lunarDay <= 30 ? kDayWeights[lunarDay - 1] : 0;
}

int HourBoneWeight(int hour) {
  int i = DoubleHourIndex(hour);
  return i < 0 ? 0 : kHourWeights[i];
}

std::string_view DoubleHourBranch(int hour) {
  int i = DoubleHourIndex(hour);
  return i < 0 ? std::string_view() : BranchName(i);
}

WeighingRun WeighingRun::FromRequest(const RequestRecord& r) {
  WeighingRun run;
  run.PersonName = r.PersonName;
  run.PersonSex = r.PersonSex;
  run.BirthYear = r.BirthYear.Value();
  run.BirthMonth = r.BirthMonth.Value();
  run.BirthDay = r.BirthDay.Value();
  run.BirthHour = r.BirthHour.Value();
  return run;
}

void ComputeBoneWeight(WeighingRun& run) {
  run.BoneWeight = YearBoneWeight(run.BirthYear) + MonthBoneWeight(run.BirthMonth) +
                   DayBoneWeight(run.BirthDay) + HourBoneWeight(run.BirthHour);
  // The table maxima give at most 19 + 18 + 18 + 16 = 71. The mod 100 below therefore removes only
  // this added 100, so a woman prints the same liang and qian as a man but FindBoneVerse receives
  // a different value.
  if (run.PersonSex == "女") run.BoneWeight += 100;
  // Example: 12 + 18 + 15 + 16 = 61 prints 6两1钱; for a woman BoneWeight is 161 and the printed
  // line is still 6两1钱.
  const int w = FloorMod(run.BoneWeight, 100);
  run.ReportText += "        ⊙◆◆⊙" + run.PersonName + " " + run.PersonSex + " 命重" +
                    std::to_string(w / 10) + "两" + std::to_string(w % 10) + "钱" + "⊙◆◆⊙" +
                    "\r\n\r\n";
}

void BoneWeightVerse(WeighingRun& run) {
  const BoneVerse* entry = FindBoneVerse(run.BoneWeight);
  // A weight with no entry leaves the report without a verse line.
  if (!entry) return;
  run.ReportText += std::string(entry->verse) + "\r\n";
  if (entry->explanation) run.ReportText += std::string(entry->explanation) + "\r\n";
}

std::string WeighingReportText(WeighingRun& run, const LocalDateTime& now) {
  // Assigns rather than appends, so reusing a run starts its text afresh.
  run.ReportText = "\r\n" + Spaces(20) + run.PersonName + "八字秤命\r\n\r\n";
  run.ReportText += "        " + run.PersonName + "  " + run.PersonSex + "  " +
                    std::to_string(run.BirthYear) + "年农历" + std::to_string(run.BirthMonth) +
                    "月" + std::to_string(run.BirthDay) + "日 " +
                    std::string(DoubleHourBranch(run.BirthHour)) + " 时出生。\r\n\r\n";
  ComputeBoneWeight(run);
  BoneWeightVerse(run);
  run.ReportText += "\r\n" + DestinyPrintTimeLine(now) + "\r\n";
  return run.ReportText;
}

void ReportWeighing(AppState& app) {
  const std::string caption = app.request.PersonName + "八字秤命.txt";
  std::string text;
  try {
    WeighingRun run = WeighingRun::FromRequest(app.request);
    // Building inside the try means no partly built text is ever shown; a throw leaves `text`
    // unused.
    text = WeighingReportText(run, app.clock().Now());
  } catch (const std::exception& e) {
    // The window is made first; on failure it stays with its caption only.
    app.OpenTextWindow(caption, "", 22).kind = "report";
    app.ShowMessage(ErrorText(ErrorCode::kReportFailed, e.what()));
    return;
  }
  // Reached only on success: the window opens with the finished report and font size 22.
  app.OpenTextWindow(caption, std::move(text), 22).kind = "report";
}

}  // namespace hx

/*
 * Picks the chart's useful ten god, its element, the favourable element and the month pattern,
 * storing them in usefulGod[0..5]. ComputeUsefulGod reads strength[4], so ComputeStrength must run
 * first. Slot 2 derives from slot 0, slot 3 from slots 0 and 2, and slot 5 from slot 4; slot 1 is
 * only a flag of whether all five ten-god families appear.
 */
#include "destiny/useful_god.h"

#include <array>
#include <vector>

#include "destiny/birth_chart.h"
#include "destiny/chart_util.h"

namespace hx {
namespace {

constexpr int kListWeakResources = 10912;
constexpr int kListWeakCompanions = 12109;
constexpr int kListStrongWealth = 6587;
constexpr int kListStrongOfficers = 8734;

// Maps each list key to ten-god codes tried in order; the keys serve only as identifiers and an
// unknown key yields zeros.
std::array<int, 4> ListCodes(int list) {
  switch (list) {
    case kListWeakResources: return {10, 9, 1, 2};
    case kListWeakCompanions: return {1, 2, 10, 9};
    case kListStrongWealth: return {6, 5, 8, 7};
    case kListStrongOfficers: return {8, 7, 3, 4};
    default: return {0, 0, 0, 0};
  }
}

bool AllFamiliesStand(const BirthChart& c) {
  return CountTenGods(c, 1, 2) > 0 && CountTenGods(c, 3, 4) > 0 && CountTenGods(c, 5, 6) > 0 &&
         CountTenGods(c, 7, 8) > 0 && CountTenGods(c, 9, 10) > 0;
}

struct PatternCell {
  int dayStem, monthStem, monthBranch, pattern;
};
// These exceptions win over the general rule in ChartPattern; pattern 0 means none.
constexpr std::array<PatternCell, 12> kPatternCells = {{
    {2, 9, 9, 9},    // 乙 壬申
    {4, 5, 9, 3},    // 丁 戊申
    {4, 5, 11, 0},   // 丁 戊戌
    {5, 5, 11, 4},   // 戊 戊戌
    {6, 7, 9, 3},    // 己 庚申
    {6, 8, 10, 0},   // 己 辛酉
    {8, 5, 9, 9},    // 辛 戊申
    {8, 6, 2, 0},    // 辛 己丑
    {8, 6, 12, 9},   // 辛 己亥
    {8, 10, 2, 0},   // 辛 癸丑
    {8, 10, 12, 3},  // 辛 癸亥
    {9, 2, 8, 0},    // 壬 乙未
}};

}  // namespace

int UsefulTenGod(const BirthChart& chart, int grade, int mode) {
  auto C = [&](int a, int b) { return CountTenGods(chart, a, b); };
  // Mode 2 only reports the flag; any grade other than 1 is handled as strong.
  if (mode == 2) return AllFamiliesStand(chart) ? 1 : 0;

  std::vector<int> candidates;
  int list;
  if (grade == 1) {
    if ((C(3, 4) > 1 || C(7, 8) > 1) && (C(3, 4) > C(5, 6) || C(7, 8) > C(5, 6))) {
      list = kListWeakResources;
    } else if (C(5, 6) > 1) {
      list = kListWeakCompanions;
    } else {
      list = kListWeakResources;
    }
    auto codes = ListCodes(list);
    candidates.assign(codes.begin(), codes.end());
  } else {
    if (C(9, 10) > 1 && C(9, 10) > C(1, 2)) {
      list = kListStrongWealth;
      auto codes = ListCodes(list);
      candidates.assign(codes.begin(), codes.end());
    } else if (C(1, 2) > 1) {
      list = kListStrongOfficers;
      auto codes = ListCodes(list);
      candidates.assign(codes.begin(), codes.end());
    } else {
      // Resources stays the fallback key here, though 6 and 5 are tried as candidates too.
      list = kListWeakResources;
      candidates = {10, 9, 1, 2, 6, 5};
    }
  }

  int result = 0;
  for (int code : candidates)
    if (C(code, 0) > 0) {
      result = code;
      break;
    }
  // With no candidate counted, palaces are searched and the last match wins; with none, the list
  // key itself is returned, a value above 10 that FavourableElement treats specially.
  if (result == 0) {
    result = list;
    for (int code : ListCodes(list))
      if (CountTenGodInPalaces(chart, code) > 0) result = code;
  }

  // With all families present, excess of both 5/6 and 9/10 gives 8 (or 7); of both 7/8 and 1/2, 10
  // (or 9).
  if (AllFamiliesStand(chart)) {
    if (C(5, 6) > 1 && C(9, 10) > 1)
      result = C(8, 0) > 0 ? 8 : 7;
    else if (C(7, 8) > 1 && C(1, 2) > 1)
      result = C(10, 0) > 0 ? 10 : 9;
  }
  return result;
}

int TenGodElement(int dayStem, int code) {
  const int lead = LeadingTenGod(code);
  if (lead < 1 || lead > 10 || dayStem < 1 || dayStem > 10) return 0;
  static constexpr int kTable[5][5] = {
      {3, 2, 5, 4, 1},  // 甲 乙
      {2, 5, 4, 1, 3},  // 丙 丁
      {5, 4, 1, 3, 2},  // 戊 己
      {4, 1, 3, 2, 5},  // 庚 辛
      {1, 3, 2, 5, 4},  // 壬 癸
  };
  // Rows pair day stems, columns pair the leading ten god: day stem 3 with lead 5 reads row 1,
  // column 2, giving 4.
  return kTable[(dayStem - 1) / 2][(lead - 1) / 2];
}

int WeakestElement(const BirthChart& chart, int dayMasterCode) {
  // Yang and yin code of each class 1..5.
  static constexpr int kCodes[6][2] = {{0, 0}, {1, 9}, {2, 8}, {3, 7}, {4, 6}, {5, 10}};
  std::array<int, 4> order = {2, 3, 4, 5};
  const int own = destiny::ClassOfCode(dayMasterCode);
  // Replacing the own class by 1 means the day master's class is never chosen; ties go to the
  // later class via <=, so equal counts with own class 3 (order 2, 1, 4, 5) return 5.
  for (int& cls : order)
    if (cls == own) cls = 1;
  int best = 0, bestCount = 0;
  for (int cls : order) {
    const int n = CountElements(chart, kCodes[cls][0], kCodes[cls][1]);
    if (best == 0 || n <= bestCount) {
      best = cls;
      bestCount = n;
    }
  }
  return best;
}

int FavourableElement(const BirthChart& chart, int dayMasterCode, int usefulElement, int usefulCode) {
  const int w = WeakestElement(chart, dayMasterCode);
  // Falls back to the weakest class when the useful element is it or the class it produces, or
  // usefulCode is a list key above 10.
  if (usefulElement == w || usefulElement == destiny::GeneratedClass(w) || usefulCode > 10) return w;
  return usefulElement;
}

int ChartPattern(int dayStem, int monthStem, int monthBranch) {
  for (const auto& cell : kPatternCells)
    if (cell.dayStem == dayStem && cell.monthStem == monthStem && cell.monthBranch == monthBranch)
      return cell.pattern;
  // Outside the table, 甲 in month 3 and 庚 in month 9 have no pattern, nor does a month stem not
  // hidden in its branch; ten gods 1 and 2 fail the range check.
  if ((dayStem == 1 && monthBranch == 3) || (dayStem == 7 && monthBranch == 9)) return 0;
  if (!destiny::HidesStem(HiddenStemsOf(monthBranch), monthStem)) return 0;
  const int t = TenGodOf(ElementCodeOf(dayStem, 1), ElementCodeOf(monthStem, 1));
  return (t >= 3 && t <= 10) ? t : 0;
}

void ComputeUsefulGod(BirthChart& chart) {
  const int grade = chart.strength[4];
  const int dayStem = chart.pillars[4];
  chart.usefulGod[0] = UsefulTenGod(chart, grade, 1);
  chart.usefulGod[1] = UsefulTenGod(chart, grade, 2);
  chart.usefulGod[2] = TenGodElement(dayStem, chart.usefulGod[0]);
  chart.usefulGod[3] = FavourableElement(chart, chart.natalElements[4], chart.usefulGod[2], chart.usefulGod[0]);
  chart.usefulGod[4] = ChartPattern(dayStem, chart.pillars[2], chart.pillars[3]);
  chart.usefulGod[5] = TenGodElement(dayStem, chart.usefulGod[4]);
}

}  // namespace hx

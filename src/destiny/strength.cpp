/*
 * Scores the day master's strength and grades it weak (1) or strong (2). ComputeStrength reads the
 * pillars, which alternate stem and branch so index 4 is the day stem and 3 the month branch, plus
 * ten gods, hidden stems and natal elements, and writes season, root, support and help scores into
 * strength[0..3]. The grade goes into strength[4] last because StrengthGrade reads those four
 * scores and the combinations.
 */
#include "destiny/strength.h"

#include "destiny/birth_chart.h"
#include "destiny/chart_util.h"

namespace hx {
namespace {

struct SeasonRow {
  std::array<int, 2> one;
  std::array<int, 3> two;
};
// By day stem 甲 .. 癸: months giving 1, months giving 2.
constexpr std::array<SeasonRow, 10> kSeason = {{
    {{12, 1}, {2, 3, 4}},    // 甲
    {{6, 7}, {3, 4, 5}},     // 乙
    {{3, 4}, {5, 6, 7}},     // 丙
    {{9, 10}, {6, 7, 8}},    // 丁
    {{3, 4}, {5, 6, 7}},     // 戊
    {{9, 10}, {6, 7, 8}},    // 己
    {{6, 7}, {8, 9, 10}},    // 庚
    {{12, 1}, {9, 10, 11}},  // 辛
    {{9, 10}, {12, 1, 11}},  // 壬
    {{3, 4}, {12, 1, 2}},    // 癸
}};

// Pairs each odd stem with the next even one and back: 1 gives 2, 10 gives 9; callers keep the
// stem within 1..10.
int PartnerStem(int stem) { return stem % 2 == 1 ? stem + 1 : stem - 1; }

// The class a day master belongs to and the class that generates it.
bool SupportsClass(int dayMasterCode, int cls) {
  const int own = destiny::ClassOfCode(dayMasterCode);
  if (own == 0 || cls == 0) return false;
  // True when cls is the day master's own class or the class that produces it; a zero class on
  // either side never supports.
  return cls == own || destiny::GeneratedClass(cls) == own;
}

}  // namespace

int SeasonScore(int dayStem, int monthBranch) {
  if (dayStem < 1 || dayStem > 10) return 0;
  const auto& row = kSeason[dayStem - 1];
  // Two-point months are checked first: for 甲 (1) month 3 scores 2, month 12 scores 1, and a stem
  // outside 1..10 scores 0.
  for (int b : row.two)
    if (b == monthBranch) return 2;
  for (int b : row.one)
    if (b == monthBranch) return 1;
  return 0;
}

int RootScore(int dayStem, int yearBranch, int monthBranch, int dayBranch, int hourBranch,
              const std::string& yearHidden, const std::string& monthHidden, const std::string& dayHidden,
              const std::string& hourHidden) {
  int score = 0;
  // Birth and tomb branches of the yang stems.
  int birth = 0, tomb = 0;
  switch (dayStem) {
    case 1: birth = 12; tomb = 8; break;
    case 3: case 5: birth = 3; tomb = 11; break;
    case 7: birth = 6; tomb = 2; break;
    case 9: birth = 9; tomb = 5; break;
    default: break;
  }
  // Only yang stems 1, 3, 5, 7, 9 get a birth branch, so even day stems score from hidden stems
  // alone. The day branch counts once for birth or tomb: 甲 with year branch 12 and day branch 8
  // scores 2 here.
  if (birth != 0) {
    score += (yearBranch == birth) + (monthBranch == birth) + (hourBranch == birth);
    if (dayBranch == birth || dayBranch == tomb) ++score;
  }
  const std::array<const std::string*, 4> hidden = {&yearHidden, &monthHidden, &dayHidden, &hourHidden};
  for (const auto* h : hidden) score += destiny::HidesStem(*h, dayStem);
  // Each hidden-stem string is checked again for the day stem's partner.
  if (dayStem >= 1 && dayStem <= 10)
    for (const auto* h : hidden) score += destiny::HidesStem(*h, PartnerStem(dayStem));
  return score;
}

int SupportScore(const std::array<int, 7>& tenGods) {
  int n = 0;
  for (int g : tenGods) n += (g == 9 || g == 10);
  return n;
}

int HelpScore(int yearStemCode, int monthStemCode, int dayMasterCode, int hourStemCode) {
  const int own = destiny::ClassOfCode(dayMasterCode);
  if (own == 0) return 0;
  int n = 0;
  for (int code : {yearStemCode, monthStemCode, hourStemCode}) n += destiny::ClassOfCode(code) == own;
  return n;
}

int BranchTrioSupportsDayMaster(const BirthChart& chart) {
  const int dm = chart.natalElements[4];
  return (SupportsClass(dm, chart.combinations[3]) || SupportsClass(dm, chart.combinations[4])) ? 1 : 0;
}

int StemCombinationSupportsDayMaster(const BirthChart& chart) {
  const int dm = chart.natalElements[4];
  for (int i = 0; i < 3; ++i)
    if (SupportsClass(dm, chart.combinations[i])) return 1;
  return 0;
}

int StrengthGrade(const BirthChart& chart, int p, int q, int r, int s) {
  const int present = (q > 0) + (r > 0) + (s > 0);
  // Any one test makes the chart strong; present counts which of roots, support and help are
  // positive. Season 1 with only support 1 passes the third test; season 0 with roots 3 and help 2
  // passes the sum test.
  if (p == 2) return 2;
  if (q + r > 4 || q + s > 4 || r + s > 4) return 2;
  if (p > 0 && present > 0) return 2;
  if (present == 3) return 2;
  if (BranchTrioSupportsDayMaster(chart) == 1 && present > 0) return 2;
  if (StemCombinationSupportsDayMaster(chart) == 1 && present > 1) return 2;
  return 1;
}

void ComputeStrength(BirthChart& chart) {
  const auto& p = chart.pillars;
  const auto& e = chart.natalElements;
  const auto& g = chart.natalTenGods;
  chart.strength[0] = SeasonScore(p[4], p[3]);
  chart.strength[1] = RootScore(p[4], p[1], p[3], p[5], p[7], chart.hiddenStems[0], chart.hiddenStems[1],
                                chart.hiddenStems[2], chart.hiddenStems[3]);
  // Every natalTenGods entry except index 4, the day master's slot.
  chart.strength[2] = SupportScore({g[0], g[2], g[6], g[1], g[3], g[5], g[7]});
  chart.strength[3] = HelpScore(e[0], e[2], e[4], e[6]);
  chart.strength[4] =
      StrengthGrade(chart, chart.strength[0], chart.strength[1], chart.strength[2], chart.strength[3]);
}

}  // namespace hx

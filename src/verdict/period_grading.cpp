// The grading of the best and worst directions of a period: the merit of
// each outer palace over 81 tests of its captions and of the period's keys,
// graded by two tables. These tests are the grading's own; the direction
// verdicts judge with theirs.
#include <array>

#include "chart/chart_window_model.h"
#include "common/text.h"
#include "verdict/period_overall.h"
#include "verdict/verdict_caption.h"
#include "verdict/verdict_palace.h"

namespace hx {

namespace {

struct MeritInput {
  const ChartWindowModel& chart;
  const VerdictState& v;
  const PalaceRead& c;
  int cell;              // the palace's number cell as a number
  std::string index;     // last two characters of the chart key
  std::string lastDigit; // last character of the chart key
};

using MeritCond = bool (*)(const MeritInput&);
struct MeritTest {
  int number;
  MeritCond cond;
  int points;
};

const std::string& Earth(const MeritInput& m) { return m.c.earthStem; }
const std::string& Heaven(const MeritInput& m) { return m.c.heavenStem; }
bool EH(const MeritInput& m, const char* s) { return CaptionHas(Earth(m), s); }
bool HH(const MeritInput& m, const char* s) { return CaptionHas(Heaven(m), s); }
bool DeityIs(const MeritInput& m, const char* d) { return m.c.deity == d; }
bool GateIs(const MeritInput& m, const char* g) { return m.c.gate == g; }
bool In(const MeritInput& m, int palace) { return m.cell == palace; }
bool KaiXiuSheng(const MeritInput& m) { return GateIs(m, "开") || GateIs(m, "休") || GateIs(m, "生"); }

bool WindEscape(const MeritInput& m) { return EH(m, "乙") || (EH(m, "己") && HH(m, "丁")); }
bool CloudEscape(const MeritInput& m) { return EH(m, "辛") && HH(m, "乙"); }
// 真诈 / 重诈 / 休诈 stems.
bool TrickStems(const MeritInput& m) {
  return CaptionBegins(Earth(m), "乙") || CaptionEnds(Heaven(m), "乙") || EH(m, "丙") || EH(m, "丁");
}
// The seven 假 stems.
bool FeintStems(const MeritInput& m) {
  return CaptionBegins(Earth(m), "丁") || CaptionEnds(Heaven(m), "丁") || EH(m, "己") || EH(m, "癸");
}
bool Partner(const MeritInput& m, const char* a, const char* b) {
  return CaptionBegins(Earth(m), a) || CaptionBegins(Earth(m), b) || CaptionEnds(Heaven(m), a) ||
         CaptionEnds(Heaven(m), b);
}
bool StarHas(const MeritInput& m, const char* s) { return CaptionHas(m.c.star, s); }

bool IndexOneOf(const MeritInput& m, std::initializer_list<const char*> list) {
  for (const char* x : list)
    if (m.index == x) return true;
  return false;
}
long long IndexNumber(const MeritInput& m) { return KeyNumber(m.index); }

const MeritTest kMeritTests[] = {
    // Escapes, searched anywhere in the captions.
    {1, [](const MeritInput& m) { return GateIs(m, "开") && CaptionContains(Earth(m), "己") && CaptionContains(Heaven(m), "乙"); }, 2},
    {2, [](const MeritInput& m) { return GateIs(m, "生") && CaptionContains(Earth(m), "丁") && CaptionContains(Heaven(m), "丙"); }, 2},
    {3, [](const MeritInput& m) { return GateIs(m, "休") && DeityIs(m, "太阴") && CaptionContains(Heaven(m), "丁"); }, 2},
    // Period tests: alike for every palace.
    {4, [](const MeritInput& m) { return IndexOneOf(m, {"05", "20", "30", "40", "50"}); }, 2},
    {5, [](const MeritInput& m) { return IndexOneOf(m, {"25", "22", "13", "28", "19", "34"}); }, -2},
    {6,
     [](const MeritInput& m) {
       static constexpr const char* kPairs[10][2] = {{"甲", "庚"}, {"乙", "辛"}, {"丙", "壬"}, {"丁", "癸"}, {"戊", "甲"},
                                                     {"己", "乙"}, {"庚", "丙"}, {"辛", "丁"}, {"壬", "戊"}, {"癸", "己"}};
       for (const auto& p : kPairs)
         if (m.v.DayStem == p[0] && m.v.ChartStem == p[1]) return true;
       return false;
     },
     -2},
    {7,
     [](const MeritInput& m) {
       const long long n = IndexNumber(m);
       auto chief = [&](int p) { return m.chart.Caption(CaptionField::kDeity, p) == "直符"; };
       return (chief(3) && n >= 0 && n < 10) || (chief(2) && n >= 10 && n < 20) || (chief(8) && n >= 20 && n < 30) ||
              (chief(9) && n >= 30 && n < 40) || (chief(4) && n >= 40 && n < 60);
     },
     -2},
    {8,
     [](const MeritInput& m) {
       static constexpr const char* kPairs[12][2] = {{"01", "4"}, {"02", "3"}, {"03", "2"}, {"04", "1"},
                                                     {"05", "0"}, {"09", "5"}, {"19", "4"}, {"18", "3"},
                                                     {"17", "2"}, {"16", "1"}, {"15", "0"}, {"11", "5"}};
       const std::string dunJu = Utf8Mid(m.v.CurrentChartKey, 0, 2);
       const std::string xun = Utf8Mid(m.v.CurrentChartKey, 2, 1);
       for (const auto& p : kPairs)
         if (dunJu == p[0] && xun == p[1]) return true;
       return false;
     },
     -2},
    // Escapes bound to the gate.
    {9, [](const MeritInput& m) { return GateIs(m, "开") && DeityIs(m, "九地") && HH(m, "乙"); }, 2},
    {10, [](const MeritInput& m) { return GateIs(m, "开") && WindEscape(m); }, 2},
    {11, [](const MeritInput& m) { return GateIs(m, "开") && CloudEscape(m); }, 2},
    {12, [](const MeritInput& m) { return GateIs(m, "休") && DeityIs(m, "九地") && HH(m, "丁"); }, 3},
    {13, [](const MeritInput& m) { return GateIs(m, "休") && WindEscape(m); }, 2},
    {14, [](const MeritInput& m) { return GateIs(m, "休") && CloudEscape(m); }, 2},
    {15, [](const MeritInput& m) { return GateIs(m, "休") && EH(m, "癸") && HH(m, "乙"); }, 2},
    {16, [](const MeritInput& m) { return GateIs(m, "生") && DeityIs(m, "九天") && HH(m, "丙"); }, 2},
    {17, [](const MeritInput& m) { return GateIs(m, "生") && WindEscape(m); }, 2},
    {18, [](const MeritInput& m) { return GateIs(m, "生") && CloudEscape(m); }, 2},
    {19, [](const MeritInput& m) { return GateIs(m, "生") && EH(m, "辛") && HH(m, "乙"); }, 2},
    {20, [](const MeritInput& m) { return GateIs(m, "杜") && DeityIs(m, "九地") && HH(m, "乙"); }, 2},
    // Patterns.
    {21, [](const MeritInput& m) { return DeityIs(m, "直符") && HH(m, "丙"); }, 2},
    {22, [](const MeritInput& m) { return DeityIs(m, "直符") && EH(m, "丙") && KaiXiuSheng(m); }, 4},
    {23, [](const MeritInput& m) { return m.c.envoyMark == "使" && EH(m, "丁"); }, 2},
    {24,
     [](const MeritInput& m) {
       return DeityIs(m, "直符") && ((HH(m, "乙") && Partner(m, "己", "辛")) || (HH(m, "丙") && Partner(m, "戊", "庚")) ||
                                     (HH(m, "丁") && Partner(m, "壬", "癸")));
     },
     2},
    {25, [](const MeritInput& m) { return DeityIs(m, "太阴") && KaiXiuSheng(m) && TrickStems(m); }, 2},
    {26, [](const MeritInput& m) { return DeityIs(m, "九地") && KaiXiuSheng(m) && TrickStems(m); }, 2},
    {27, [](const MeritInput& m) { return DeityIs(m, "六合") && KaiXiuSheng(m) && TrickStems(m); }, 2},
    {28, [](const MeritInput& m) { return DeityIs(m, "九地") && GateIs(m, "杜") && FeintStems(m); }, 2},
    {29, [](const MeritInput& m) { return DeityIs(m, "六合") && GateIs(m, "杜") && FeintStems(m); }, 2},
    {30, [](const MeritInput& m) { return DeityIs(m, "九天") && GateIs(m, "景") && FeintStems(m); }, 2},
    {31, [](const MeritInput& m) { return DeityIs(m, "九地") && GateIs(m, "伤") && FeintStems(m); }, 2},
    {32, [](const MeritInput& m) { return DeityIs(m, "九天") && GateIs(m, "惊") && FeintStems(m); }, 2},
    {33, [](const MeritInput& m) { return DeityIs(m, "太阴") && GateIs(m, "杜") && FeintStems(m); }, 2},
    {34, [](const MeritInput& m) { return DeityIs(m, "九地") && GateIs(m, "死") && FeintStems(m); }, 2},
    {35, [](const MeritInput& m) { return HH(m, "乙") && (EH(m, "辛") || EH(m, "庚")); }, -2},
    {36, [](const MeritInput& m) { return EH(m, "乙") && HH(m, "辛"); }, -2},
    {37, [](const MeritInput& m) { return HH(m, "丁") && EH(m, "癸"); }, -2},
    {38, [](const MeritInput& m) { return EH(m, "丁") && HH(m, "癸"); }, -2},
    {39, [](const MeritInput& m) { return HH(m, "庚") && EH(m, "癸"); }, -2},
    {40, [](const MeritInput& m) { return HH(m, "庚") && EH(m, "壬"); }, -2},
    {41, [](const MeritInput& m) { return HH(m, "庚") && (DeityIs(m, "直符") || CaptionHas(Earth(m), m.v.ChartStem)); }, -2},
    {42, [](const MeritInput& m) { return HH(m, "庚") && EH(m, "己"); }, -2},
    {43, [](const MeritInput& m) { return HH(m, "庚") && EH(m, "丙"); }, -2},
    {44, [](const MeritInput& m) { return EH(m, "庚") && HH(m, "丙"); }, -2},
    {45, [](const MeritInput& m) { return HH(m, "庚") && CaptionHas(Earth(m), m.v.DayStem); }, -2},
    {46, [](const MeritInput& m) { return EH(m, "庚") && CaptionHas(Heaven(m), m.v.DayStem); }, -2},
    {47, [](const MeritInput& m) { return HH(m, "庚") && DeityIs(m, "直符"); }, -2},
    {48, [](const MeritInput& m) { return EH(m, "庚") && DeityIs(m, "直符"); }, -2},
    {49,
     [](const MeritInput& m) {
       return DeityIs(m, "直符") &&
              ((StarHas(m, "蓬") && In(m, 1)) || (StarHas(m, "任") && In(m, 8)) || (StarHas(m, "冲") && In(m, 3)) ||
               (StarHas(m, "辅") && In(m, 4)) || (StarHas(m, "英") && In(m, 9)) || (StarHas(m, "柱") && In(m, 7)) ||
               (StarHas(m, "心") && In(m, 6)) || (m.c.star == "芮禽" && In(m, 2)));
     },
     -1},
    {50,
     [](const MeritInput& m) {
       return DeityIs(m, "直符") &&
              ((StarHas(m, "蓬") && In(m, 9)) || (StarHas(m, "任") && In(m, 2)) || (StarHas(m, "冲") && In(m, 7)) ||
               (StarHas(m, "辅") && In(m, 6)) || (StarHas(m, "英") && In(m, 1)) || (StarHas(m, "柱") && In(m, 3)) ||
               (StarHas(m, "心") && In(m, 4)) || (m.c.star == "芮禽" && In(m, 8)));
     },
     -1},
    {51, [](const MeritInput& m) { return EH(m, "癸") && (HH(m, "癸") || m.lastDigit == "9"); }, -2},
    {52, [](const MeritInput& m) { return DeityIs(m, "直符") && HH(m, "戊") && m.lastDigit == "4"; }, 2},
    {53, [](const MeritInput& m) { return DeityIs(m, "直符") && HH(m, "己") && m.lastDigit == "5"; }, 2},
    {54, [](const MeritInput& m) { return DeityIs(m, "直符") && HH(m, "庚") && m.lastDigit == "6"; }, -2},
    {55,
     [](const MeritInput& m) {
       return DeityIs(m, "直符") && ((HH(m, "辛") && m.lastDigit == "7") || (HH(m, "壬") && m.lastDigit == "8") ||
                                     (HH(m, "癸") && m.lastDigit == "9"));
     },
     -2},
    {56, [](const MeritInput& m) { return (HH(m, "乙") && In(m, 6)) || (HH(m, "丙") && In(m, 1)); }, -2},
    {57, [](const MeritInput& m) { return (HH(m, "乙") && In(m, 2)) || (HH(m, "丙") && In(m, 6)) || (HH(m, "丁") && In(m, 8)); }, -2},
    {58, [](const MeritInput& m) { return HH(m, "乙") && (In(m, 4) || In(m, 9) || In(m, 6) || In(m, 3)); }, 2},
    {59, [](const MeritInput& m) { return HH(m, "丙") && (In(m, 4) || In(m, 9) || In(m, 2) || In(m, 3)); }, 2},
    {60, [](const MeritInput& m) { return HH(m, "丁") && (In(m, 4) || In(m, 2) || In(m, 6) || In(m, 3)); }, 2},
    {61, [](const MeritInput& m) { return HH(m, "丁") && In(m, 9); }, -2},
    {62, [](const MeritInput& m) { return HH(m, "乙") && (In(m, 2) || In(m, 7)); }, -2},
    {63, [](const MeritInput& m) { return HH(m, "丙") && (In(m, 7) || In(m, 6)); }, -2},
    // Base weights.
    {64, [](const MeritInput& m) { return DeityIs(m, "九天"); }, 4},
    {65, [](const MeritInput& m) { return DeityIs(m, "直符"); }, 5},
    {66, [](const MeritInput& m) { return DeityIs(m, "九地"); }, 4},
    {67, [](const MeritInput& m) { return DeityIs(m, "太阴"); }, 4},
    {68, [](const MeritInput& m) { return DeityIs(m, "六合"); }, 4},
    {69, [](const MeritInput& m) { return m.c.star == "辅"; }, 3},
    {70, [](const MeritInput& m) { return m.c.star == "心"; }, 3},
    {71, [](const MeritInput& m) { return m.c.star == "任"; }, 2},
    {72, [](const MeritInput& m) { return GateIs(m, "开"); }, 6},
    {73, [](const MeritInput& m) { return GateIs(m, "休"); }, 6},
    {74, [](const MeritInput& m) { return GateIs(m, "生"); }, 6},
    {75, [](const MeritInput& m) { return CaptionContains(Heaven(m), "乙"); }, 4},
    {76, [](const MeritInput& m) { return CaptionContains(Heaven(m), "丙"); }, 4},
    {77, [](const MeritInput& m) { return CaptionContains(Heaven(m), "丁"); }, 4},
    {78, [](const MeritInput& m) { return CaptionContains(Earth(m), "乙"); }, 1},
    {79, [](const MeritInput& m) { return CaptionContains(Earth(m), "丙"); }, 1},
    {80, [](const MeritInput& m) { return CaptionContains(Earth(m), "丁"); }, 1},
    {81, [](const MeritInput& m) { return m.c.envoyMark == "使"; }, 1},
};
static_assert(std::size(kMeritTests) == 81);

struct GradeRow {
  bool best;   // best: merit > bound; worst: merit < bound
  int bound;
  const char* heading;
  int points;  // added to Score
};
constexpr GradeRow kBestGrades[6] = {
    {true, 19, "                特吉之方（一等）：", 6}, {true, 17, "                特吉之方（二等）：", 5},
    {true, 15, "                特吉之方（三等）：", 4}, {true, 13, "                大吉之方（一等）：", 3},
    {true, 12, "                大吉之方（二等）：", 2}, {true, 11, "                大吉之方（三等）：", 1},
};
constexpr GradeRow kWorstGrades[4] = {
    {false, 1, "                特凶之方（一等）：", -5}, {false, 2, "                特凶之方（二等）：", -4},
    {false, 3, "                大凶之方（一等）：", -3}, {false, 4, "                大凶之方（二等）：", -2},
};

void GradeBy(const ChartWindowModel& chart, VerdictState& v, const GradeRow* grades, int count,
             const char* ending) {
  for (const int p : kOuterPalaces) {
    const int merit = PalaceMerit(chart, v, p);
    for (int i = 0; i < count; ++i) {
      const GradeRow& g = grades[i];
      if (g.best ? !(merit > g.bound) : !(merit < g.bound)) continue;
      v.Score += static_cast<float>(g.points);
      v.VerdictText += "\r\n";
      v.VerdictText += g.heading;
      v.VerdictText += ErrandPhrase(p);
      v.VerdictText += ending;
      break;
    }
  }
}

}  // namespace

int PalaceMerit(const ChartWindowModel& chart, const VerdictState& v, int palace) {
  const PalaceRead c = ReadPalace(chart, palace);
  const std::size_t n = Utf8Length(v.CurrentChartKey);
  MeritInput in{chart, v, c, 0, Utf8Mid(v.CurrentChartKey, n > 2 ? n - 2 : 0), LastChar(v.CurrentChartKey)};
  if (c.digit.size() == 1 && c.digit[0] >= '1' && c.digit[0] <= '9') in.cell = c.digit[0] - '0';
  int merit = 0;
  for (const MeritTest& t : kMeritTests)
    if (t.cond(in)) merit += t.points;
  return merit;
}

void GradeBestDirections(const ChartWindowModel& chart, VerdictState& v) {
  GradeBy(chart, v, kBestGrades, 6, "大吉大利。");
}

void GradeWorstDirections(const ChartWindowModel& chart, VerdictState& v) {
  GradeBy(chart, v, kWorstGrades, 4, "大凶。");
}

}  // namespace hx

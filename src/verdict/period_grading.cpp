// The grading of the best and worst directions of a period: the merit of
// each outer palace over 81 tests of its captions and of the period's keys,
// graded by two tables. These tests are the grading's own; the direction
// verdicts judge with theirs. Each palace's merit is computed once per report
// and serves both gradings.
#include <array>

#include "chart/chart_window_model.h"
#include "common/text.h"
#include "verdict/period_overall.h"
#include "verdict/verdict_caption.h"
#include "verdict/table_rows.h"
#include "verdict/verdict_palace.h"

namespace hx {

namespace {

// Bundles what one palace's merit tests read: its captions, the verdict state and the period keys.
// All three are references, so an instance lives only as long as the call that builds it, as in
// OwnMerit.
struct MeritInput {
  const PalaceRead& c;
  const VerdictState& v;
  const PeriodKeys& k;
};

// One numbered merit test: when `cond` holds for a palace, `points` (negative for bad signs) is
// added to its merit. Each lambda has its own type, so the tests sit in a std::tuple rather than
// an array.
template <typename Cond>
struct MeritTest {
  int number;
  Cond cond;  // bool(const MeritInput&)
  int points;
};
// Deduction guide: `MeritTest{1, lambda, 2}` deduces Cond from the lambda, which gives each entry
// of kMeritTests its own type.
template <typename Cond>
MeritTest(int, Cond, int) -> MeritTest<Cond>;

const StemCaption& Earth(const MeritInput& m) { return m.c.earth; }
const StemCaption& Heaven(const MeritInput& m) { return m.c.heaven; }
// EH and HH ask whether the earth or the heaven caption has a stem. The tests keep using Has,
// Contains, Begins and Ends as separate checks, so swapping one for another changes which palaces
// match.
bool EH(const MeritInput& m, StemId s) { return m.c.earth.Has(s); }
bool HH(const MeritInput& m, StemId s) { return m.c.heaven.Has(s); }
bool DeityIs(const MeritInput& m, DeityId d) { return m.c.DeityIs(d); }
bool GateIs(const MeritInput& m, GateId g) { return m.c.GateIs(g); }
// True when the palace being tested is the one numbered `palace`.
bool In(const MeritInput& m, int palace) { return m.c.cell == palace; }
// True when the gate is any one of 开, 休 or 生.
bool KaiXiuSheng(const MeritInput& m) { return GateIs(m, "开") || GateIs(m, "休") || GateIs(m, "生"); }

// Either earth 乙 alone, or earth 己 together with heaven 丁.
bool WindEscape(const MeritInput& m) { return EH(m, "乙") || (EH(m, "己") && HH(m, "丁")); }
bool CloudEscape(const MeritInput& m) { return EH(m, "辛") && HH(m, "乙"); }
// 真诈 / 重诈 / 休诈 stems.
bool TrickStems(const MeritInput& m) {
  return Earth(m).Begins("乙") || Heaven(m).Ends("乙") || EH(m, "丙") || EH(m, "丁");
}
// The seven 假 stems.
bool FeintStems(const MeritInput& m) {
  return Earth(m).Begins("丁") || Heaven(m).Ends("丁") || EH(m, "己") || EH(m, "癸");
}
// True when the earth caption begins with a or b, or the heaven caption ends with a or b. Test 24
// pairs it with the heaven stem.
bool Partner(const MeritInput& m, StemId a, StemId b) {
  return Earth(m).Begins(a) || Earth(m).Begins(b) || Heaven(m).Ends(a) || Heaven(m).Ends(b);
}
// StarHas tests for one star character. StarIs tests a whole star id, which lets tests 49 and 50
// match the combined 芮禽.
bool StarHas(const MeritInput& m, StarChar s) { return m.c.StarHas(s); }
bool StarIs(const MeritInput& m, StarId s) { return m.c.StarIs(s); }
// A stem the verdict state keeps as text (day stem, chart stem).
bool EarthHas(const MeritInput& m, const std::string& stem) { return Earth(m).HasText(stem); }
bool HeavenHas(const MeritInput& m, const std::string& stem) { return Heaven(m).HasText(stem); }

// The period tests read the keys and the chart as a whole: alike for every
// palace, they are run once per report.
struct PeriodInput {
  // The whole chart is passed because test 7 looks for 直符 in palaces other than the one being
  // graded.
  const ChartRead& chart;
  const VerdictState& v;
  const PeriodKeys& k;
};
// The period lambdas capture nothing, so they convert to a plain function pointer and fit in an
// ordinary array.
struct PeriodTest {
  int number;
  bool (*cond)(const PeriodInput&);
  int points;
};

// Exact string match against k.index, so "05" matches only "05" and not "5". An empty list gives
// false.
bool IndexOneOf(const PeriodInput& m, std::initializer_list<std::string_view> list) {
  for (std::string_view x : list)
    if (m.k.index == x) return true;
  return false;
}

// Five tests, numbered 4 to 8. Their summed points form the period merit that AllPalaceMerits adds
// to every outer palace.
const PeriodTest kPeriodTests[] = {
    {4, [](const PeriodInput& m) { return IndexOneOf(m, {"05", "20", "30", "40", "50"}); }, 2},
    {5, [](const PeriodInput& m) { return IndexOneOf(m, {"25", "22", "13", "28", "19", "34"}); }, -2},
    {6,
     [](const PeriodInput& m) {
       // Matches when the day stem's index is p[0] and the chart stem's index is p[1] in any row.
       // For example, day 甲 with chart 庚 gives -2.
       static constexpr StemId kPairs[10][2] = {{"甲", "庚"}, {"乙", "辛"}, {"丙", "壬"}, {"丁", "癸"}, {"戊", "甲"},
                                                {"己", "乙"}, {"庚", "丙"}, {"辛", "丁"}, {"壬", "戊"}, {"癸", "己"}};
       for (const auto& p : kPairs)
         if (m.k.dayStem == p[0].index && m.k.chartStem == p[1].index) return true;
       return false;
     },
     -2},
    {7,
     [](const PeriodInput& m) {
       // Each range of the index number pairs with the palace that must hold 直符. For example, with
       // n = 25 and 直符 in palace 8 the test holds. Values of n below 0 or from 60 up never match.
       const long long n = m.k.indexNumber;
       auto chief = [&](int p) { return m.chart[p].DeityIs("直符"); };
       return (chief(3) && n >= 0 && n < 10) || (chief(2) && n >= 10 && n < 20) || (chief(8) && n >= 20 && n < 30) ||
              (chief(9) && n >= 30 && n < 40) || (chief(4) && n >= 40 && n < 60);
     },
     -2},
    {8,
     [](const PeriodInput& m) {
       // p[0] is compared with dunJu and p[1] with xun, both as strings. For example, xun "4" with
       // dunJu "01" matches, and so does dunJu "19".
       static constexpr std::string_view kPairs[12][2] = {{"01", "4"}, {"02", "3"}, {"03", "2"}, {"04", "1"},
                                                          {"05", "0"}, {"09", "5"}, {"19", "4"}, {"18", "3"},
                                                          {"17", "2"}, {"16", "1"}, {"15", "0"}, {"11", "5"}};
       for (const auto& p : kPairs)
         if (m.k.xun == p[1] && m.k.dunJu == p[0]) return true;
       return false;
     },
     -2},
};

// The palace's own tests, summed by OwnMerit through SumRows. Points stack: one palace can pass
// many tests, for example 65 (+5) and 72 (+6) together.
const std::tuple kMeritTests{
    // Escapes, searched anywhere in the captions.
    MeritTest{1, [](const MeritInput& m) { return GateIs(m, "开") && Earth(m).Contains("己") && Heaven(m).Contains("乙"); }, 2},
    MeritTest{2, [](const MeritInput& m) { return GateIs(m, "生") && Earth(m).Contains("丁") && Heaven(m).Contains("丙"); }, 2},
    MeritTest{3, [](const MeritInput& m) { return GateIs(m, "休") && DeityIs(m, "太阴") && Heaven(m).Contains("丁"); }, 2},
    // Escapes bound to the gate.
    MeritTest{9, [](const MeritInput& m) { return GateIs(m, "开") && DeityIs(m, "九地") && HH(m, "乙"); }, 2},
    MeritTest{10, [](const MeritInput& m) { return GateIs(m, "开") && WindEscape(m); }, 2},
    MeritTest{11, [](const MeritInput& m) { return GateIs(m, "开") && CloudEscape(m); }, 2},
    MeritTest{12, [](const MeritInput& m) { return GateIs(m, "休") && DeityIs(m, "九地") && HH(m, "丁"); }, 3},
    MeritTest{13, [](const MeritInput& m) { return GateIs(m, "休") && WindEscape(m); }, 2},
    MeritTest{14, [](const MeritInput& m) { return GateIs(m, "休") && CloudEscape(m); }, 2},
    MeritTest{15, [](const MeritInput& m) { return GateIs(m, "休") && EH(m, "癸") && HH(m, "乙"); }, 2},
    MeritTest{16, [](const MeritInput& m) { return GateIs(m, "生") && DeityIs(m, "九天") && HH(m, "丙"); }, 2},
    MeritTest{17, [](const MeritInput& m) { return GateIs(m, "生") && WindEscape(m); }, 2},
    MeritTest{18, [](const MeritInput& m) { return GateIs(m, "生") && CloudEscape(m); }, 2},
    MeritTest{19, [](const MeritInput& m) { return GateIs(m, "生") && EH(m, "辛") && HH(m, "乙"); }, 2},
    MeritTest{20, [](const MeritInput& m) { return GateIs(m, "杜") && DeityIs(m, "九地") && HH(m, "乙"); }, 2},
    // Patterns.
    MeritTest{21, [](const MeritInput& m) { return DeityIs(m, "直符") && HH(m, "丙"); }, 2},
    MeritTest{22, [](const MeritInput& m) { return DeityIs(m, "直符") && EH(m, "丙") && KaiXiuSheng(m); }, 4},
    MeritTest{23, [](const MeritInput& m) { return m.c.envoy && EH(m, "丁"); }, 2},
    MeritTest{24,
     [](const MeritInput& m) {
       // 直符 with a heaven stem whose partner stems begin the earth caption or end the heaven
       // caption. For example, heaven 丙 with earth beginning 戊 holds.
       return DeityIs(m, "直符") && ((HH(m, "乙") && Partner(m, "己", "辛")) || (HH(m, "丙") && Partner(m, "戊", "庚")) ||
                                     (HH(m, "丁") && Partner(m, "壬", "癸")));
     },
     2},
    MeritTest{25, [](const MeritInput& m) { return DeityIs(m, "太阴") && KaiXiuSheng(m) && TrickStems(m); }, 2},
    MeritTest{26, [](const MeritInput& m) { return DeityIs(m, "九地") && KaiXiuSheng(m) && TrickStems(m); }, 2},
    MeritTest{27, [](const MeritInput& m) { return DeityIs(m, "六合") && KaiXiuSheng(m) && TrickStems(m); }, 2},
    MeritTest{28, [](const MeritInput& m) { return DeityIs(m, "九地") && GateIs(m, "杜") && FeintStems(m); }, 2},
    MeritTest{29, [](const MeritInput& m) { return DeityIs(m, "六合") && GateIs(m, "杜") && FeintStems(m); }, 2},
    MeritTest{30, [](const MeritInput& m) { return DeityIs(m, "九天") && GateIs(m, "景") && FeintStems(m); }, 2},
    MeritTest{31, [](const MeritInput& m) { return DeityIs(m, "九地") && GateIs(m, "伤") && FeintStems(m); }, 2},
    MeritTest{32, [](const MeritInput& m) { return DeityIs(m, "九天") && GateIs(m, "惊") && FeintStems(m); }, 2},
    MeritTest{33, [](const MeritInput& m) { return DeityIs(m, "太阴") && GateIs(m, "杜") && FeintStems(m); }, 2},
    MeritTest{34, [](const MeritInput& m) { return DeityIs(m, "九地") && GateIs(m, "死") && FeintStems(m); }, 2},
    MeritTest{35, [](const MeritInput& m) { return HH(m, "乙") && (EH(m, "辛") || EH(m, "庚")); }, -2},
    MeritTest{36, [](const MeritInput& m) { return EH(m, "乙") && HH(m, "辛"); }, -2},
    MeritTest{37, [](const MeritInput& m) { return HH(m, "丁") && EH(m, "癸"); }, -2},
    MeritTest{38, [](const MeritInput& m) { return EH(m, "丁") && HH(m, "癸"); }, -2},
    MeritTest{39, [](const MeritInput& m) { return HH(m, "庚") && EH(m, "癸"); }, -2},
    MeritTest{40, [](const MeritInput& m) { return HH(m, "庚") && EH(m, "壬"); }, -2},
    MeritTest{41, [](const MeritInput& m) { return HH(m, "庚") && (DeityIs(m, "直符") || EarthHas(m, m.v.ChartStem)); }, -2},
    MeritTest{42, [](const MeritInput& m) { return HH(m, "庚") && EH(m, "己"); }, -2},
    MeritTest{43, [](const MeritInput& m) { return HH(m, "庚") && EH(m, "丙"); }, -2},
    MeritTest{44, [](const MeritInput& m) { return EH(m, "庚") && HH(m, "丙"); }, -2},
    MeritTest{45, [](const MeritInput& m) { return HH(m, "庚") && EarthHas(m, m.v.DayStem); }, -2},
    MeritTest{46, [](const MeritInput& m) { return EH(m, "庚") && HeavenHas(m, m.v.DayStem); }, -2},
    MeritTest{47, [](const MeritInput& m) { return HH(m, "庚") && DeityIs(m, "直符"); }, -2},
    MeritTest{48, [](const MeritInput& m) { return EH(m, "庚") && DeityIs(m, "直符"); }, -2},
    MeritTest{49,
     [](const MeritInput& m) {
       // 直符 together with a star sitting in the palace listed for it here. 芮 and 禽 count only as
       // the combined id in palace 2. Each match costs one point.
       return DeityIs(m, "直符") &&
              ((StarHas(m, "蓬") && In(m, 1)) || (StarHas(m, "任") && In(m, 8)) || (StarHas(m, "冲") && In(m, 3)) ||
               (StarHas(m, "辅") && In(m, 4)) || (StarHas(m, "英") && In(m, 9)) || (StarHas(m, "柱") && In(m, 7)) ||
               (StarHas(m, "心") && In(m, 6)) || (StarIs(m, "芮禽") && In(m, 2)));
     },
     -1},
    MeritTest{50,
     [](const MeritInput& m) {
       // The same shape as test 49, with a different palace listed for each star.
       return DeityIs(m, "直符") &&
              ((StarHas(m, "蓬") && In(m, 9)) || (StarHas(m, "任") && In(m, 2)) || (StarHas(m, "冲") && In(m, 7)) ||
               (StarHas(m, "辅") && In(m, 6)) || (StarHas(m, "英") && In(m, 1)) || (StarHas(m, "柱") && In(m, 3)) ||
               (StarHas(m, "心") && In(m, 4)) || (StarIs(m, "芮禽") && In(m, 8)));
     },
     -1},
    MeritTest{51, [](const MeritInput& m) { return EH(m, "癸") && (HH(m, "癸") || m.k.lastDigit == 9); }, -2},
    MeritTest{52, [](const MeritInput& m) { return DeityIs(m, "直符") && HH(m, "戊") && m.k.lastDigit == 4; }, 2},
    MeritTest{53, [](const MeritInput& m) { return DeityIs(m, "直符") && HH(m, "己") && m.k.lastDigit == 5; }, 2},
    MeritTest{54, [](const MeritInput& m) { return DeityIs(m, "直符") && HH(m, "庚") && m.k.lastDigit == 6; }, -2},
    MeritTest{55,
     [](const MeritInput& m) {
       // Each heaven stem is tied to one last digit of the period. A stem with any other digit
       // does not match.
       return DeityIs(m, "直符") && ((HH(m, "辛") && m.k.lastDigit == 7) || (HH(m, "壬") && m.k.lastDigit == 8) ||
                                     (HH(m, "癸") && m.k.lastDigit == 9));
     },
     -2},
    MeritTest{56, [](const MeritInput& m) { return (HH(m, "乙") && In(m, 6)) || (HH(m, "丙") && In(m, 1)); }, -2},
    MeritTest{57, [](const MeritInput& m) { return (HH(m, "乙") && In(m, 2)) || (HH(m, "丙") && In(m, 6)) || (HH(m, "丁") && In(m, 8)); }, -2},
    MeritTest{58, [](const MeritInput& m) { return HH(m, "乙") && (In(m, 4) || In(m, 9) || In(m, 6) || In(m, 3)); }, 2},
    MeritTest{59, [](const MeritInput& m) { return HH(m, "丙") && (In(m, 4) || In(m, 9) || In(m, 2) || In(m, 3)); }, 2},
    MeritTest{60, [](const MeritInput& m) { return HH(m, "丁") && (In(m, 4) || In(m, 2) || In(m, 6) || In(m, 3)); }, 2},
    MeritTest{61, [](const MeritInput& m) { return HH(m, "丁") && In(m, 9); }, -2},
    MeritTest{62, [](const MeritInput& m) { return HH(m, "乙") && (In(m, 2) || In(m, 7)); }, -2},
    MeritTest{63, [](const MeritInput& m) { return HH(m, "丙") && (In(m, 7) || In(m, 6)); }, -2},
    // Base weights.
    MeritTest{64, [](const MeritInput& m) { return DeityIs(m, "九天"); }, 4},
    MeritTest{65, [](const MeritInput& m) { return DeityIs(m, "直符"); }, 5},
    MeritTest{66, [](const MeritInput& m) { return DeityIs(m, "九地"); }, 4},
    MeritTest{67, [](const MeritInput& m) { return DeityIs(m, "太阴"); }, 4},
    MeritTest{68, [](const MeritInput& m) { return DeityIs(m, "六合"); }, 4},
    MeritTest{69, [](const MeritInput& m) { return StarIs(m, "辅"); }, 3},
    MeritTest{70, [](const MeritInput& m) { return StarIs(m, "心"); }, 3},
    MeritTest{71, [](const MeritInput& m) { return StarIs(m, "任"); }, 2},
    MeritTest{72, [](const MeritInput& m) { return GateIs(m, "开"); }, 6},
    MeritTest{73, [](const MeritInput& m) { return GateIs(m, "休"); }, 6},
    MeritTest{74, [](const MeritInput& m) { return GateIs(m, "生"); }, 6},
    MeritTest{75, [](const MeritInput& m) { return Heaven(m).Contains("乙"); }, 4},
    MeritTest{76, [](const MeritInput& m) { return Heaven(m).Contains("丙"); }, 4},
    MeritTest{77, [](const MeritInput& m) { return Heaven(m).Contains("丁"); }, 4},
    MeritTest{78, [](const MeritInput& m) { return Earth(m).Contains("乙"); }, 1},
    MeritTest{79, [](const MeritInput& m) { return Earth(m).Contains("丙"); }, 1},
    MeritTest{80, [](const MeritInput& m) { return Earth(m).Contains("丁"); }, 1},
    MeritTest{81, [](const MeritInput& m) { return m.c.envoy; }, 1},
};
// 5 period tests + 76 merit tests = 81. Adding or dropping a test without changing the other list
// stops the build.
static_assert(std::size(kPeriodTests) + kRowCount<decltype(kMeritTests)> == 81);

// A best row matches when merit > bound, a worst row when merit < bound. The first matching row
// wins.
struct GradeRow {
  bool best;   // best: merit > bound; worst: merit < bound
  int bound;
  const char* heading;
  int points;  // added to Score
};
// Bounds fall from strictest to loosest. A merit of 16 fails 19 and 17 and passes 15, so it gets
// 特吉三等 and +4. A merit of exactly 11 passes no row.
constexpr GradeRow kBestGrades[6] = {
    {true, 19, "                特吉之方（一等）：", 6}, {true, 17, "                特吉之方（二等）：", 5},
    {true, 15, "                特吉之方（三等）：", 4}, {true, 13, "                大吉之方（一等）：", 3},
    {true, 12, "                大吉之方（二等）：", 2}, {true, 11, "                大吉之方（三等）：", 1},
};
// A merit of 0 hits the first row (-5). A merit of 3 fails the bounds 1, 2 and 3 and lands on 大凶二等
// (-2). Merits from 4 through 11 get neither a best nor a worst line.
constexpr GradeRow kWorstGrades[4] = {
    {false, 1, "                特凶之方（一等）：", -5}, {false, 2, "                特凶之方（二等）：", -4},
    {false, 3, "                大凶之方（一等）：", -3}, {false, 4, "                大凶之方（二等）：", -2},
};

// For each outer palace in turn, only the first row it passes adds its points to v.Score and
// appends "\r\n" + heading + ErrandPhrase(p) + ending. Each palace that qualifies adds its own
// points, so v.Score can move several times in one call.
void GradeBy(const PalaceMerits& merits, VerdictState& v, const GradeRow* grades, int count, const char* ending) {
  for (const int p : kOuterPalaces) {
    const int merit = merits[p];
    for (int i = 0; i < count; ++i) {
      const GradeRow& g = grades[i];
      // Skips rows whose comparison the merit fails. The negation keeps the strict > and < of
      // GradeRow.
      if (g.best ? !(merit > g.bound) : !(merit < g.bound)) continue;
      v.Score += static_cast<float>(g.points);
      v.VerdictText += "\r\n";
      v.VerdictText += g.heading;
      v.VerdictText += ErrandPhrase(p);
      v.VerdictText += ending;
      // Stops at the first match, so a palace gets at most one line per grading.
      break;
    }
  }
}

// Depends only on the keys and the whole chart, so the result is the same for every palace.
int PeriodMerit(const ChartRead& chart, const VerdictState& v, const PeriodKeys& k) {
  const PeriodInput in{chart, v, k};
  int merit = 0;
  for (const PeriodTest& t : kPeriodTests)
    if (t.cond(in)) merit += t.points;
  return merit;
}

// Adds the points of each merit test that holds for this palace's captions and keys.
int OwnMerit(const PalaceRead& c, const VerdictState& v, const PeriodKeys& k) {
  const MeritInput in{c, v, k};
  return SumRows(kMeritTests, [&in](const auto& t) { return t.cond(in) ? t.points : 0; });
}

}  // namespace

// Runs the period tests once and adds that sum to each outer palace's own merit. Entries of
// palaces outside kOuterPalaces keep their value-initialised state.
PalaceMerits AllPalaceMerits(const ChartRead& chart, const VerdictState& v, const PeriodKeys& k) {
  const int period = PeriodMerit(chart, v, k);
  PalaceMerits merits{};
  for (const int p : kOuterPalaces) merits[p] = period + OwnMerit(chart[p], v, k);
  return merits;
}

// Reads the whole chart for the period tests but only `palace` for its own tests. The result is
// the same sum AllPalaceMerits gives that palace.
int PalaceMerit(const ChartWindowModel& chart, const VerdictState& v, int palace) {
  const PeriodKeys k = ReadPeriodKeys(v);
  return PeriodMerit(ReadChart(chart), v, k) + OwnMerit(ReadPalace(chart, palace), v, k);
}

// Grades from merits already computed, so one AllPalaceMerits result can serve this call and
// GradeWorstDirections.
void GradeBestDirections(const PalaceMerits& merits, VerdictState& v) {
  GradeBy(merits, v, kBestGrades, 6, "大吉大利。");
}

void GradeWorstDirections(const PalaceMerits& merits, VerdictState& v) {
  GradeBy(merits, v, kWorstGrades, 4, "大凶。");
}

// Reads the chart and keys itself. Calling both of these overloads computes every merit twice.
void GradeBestDirections(const ChartWindowModel& chart, VerdictState& v) {
  GradeBestDirections(AllPalaceMerits(ReadChart(chart), v, ReadPeriodKeys(v)), v);
}

void GradeWorstDirections(const ChartWindowModel& chart, VerdictState& v) {
  GradeWorstDirections(AllPalaceMerits(ReadChart(chart), v, ReadPeriodKeys(v)), v);
}

}  // namespace hx

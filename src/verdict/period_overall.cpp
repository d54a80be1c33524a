// The overall verdict of the period: the period tests, the three escapes,
// the advantages of guest and host, then the grading of the directions, all
// headed by the period's fortune index line.
#include <array>
#include <initializer_list>

#include "chart/chart_window_model.h"
#include "common/ganzhi.h"
#include "common/text.h"
#include "verdict/period_overall.h"
#include "verdict/table_rows.h"
#include "verdict/verdict_caption.h"
#include "verdict/verdict_palace.h"

namespace hx {

namespace {

// One row per outer palace. The escape lines use errand. The time-stem and star lines on both
// sides and the host's month-star line use seat. Only the guest's month-star line uses attack.
struct PalacePhrases {
  int palace;
  const char* errand;
  const char* seat;
  const char* attack;
};
// There is no row for palace 5, so PhrasesOf gives null there and ErrandPhrase gives an empty
// text.
constexpr PalacePhrases kPhrases[8] = {
    {1, "去北方办事", "坐北向南大吉大利。", "攻向北大吉大利。"},
    {2, "去西南方办事", "坐西南向东北大吉大利。", "攻向西南大吉大利。"},
    {3, "去东方办事", "坐东向西大吉大利。", "攻向东大吉大利。"},
    {4, "去东南方办事", "坐东南向西北大吉大利。", "攻向东南大吉大利。"},
    {6, "去西北方办事", "坐西北向东南大吉大利。", "攻向西北大吉大利。"},
    {7, "去西方办事", "坐西向东大吉大利。", "攻向西大吉大利。"},
    {8, "去东北方办事", "坐东北向西南大吉大利。", "攻向东北大吉大利。"},
    {9, "去南方办事", "坐南向北大吉大利。", "攻向南大吉大利。"},
};

const PalacePhrases* PhrasesOf(int palace) {
  // Built once, at compile time, as palace number to row, with -1 for a palace no row names. For
  // example, palace 6 maps to row 4, and palaces 0 and 5 map to -1.
  static constexpr auto kRowOfPalace = RowsByKey<10>(kPhrases, [](const PalacePhrases& p) { return p.palace; });
  // The range check comes before indexing, so any number outside 0..9 gives null instead of
  // reading past the ten entries.
  const int row = palace >= 0 && palace <= 9 ? kRowOfPalace[palace] : -1;
  return row < 0 ? nullptr : &kPhrases[row];
}

// A set of whole star captions, written as names.
struct StarSet {
  unsigned bits = 0;
  consteval StarSet(std::initializer_list<StarId> stars) {
    for (StarId s : stars) bits |= 1u << s.index;
  }
  // A star index below 0 never matches, so a star caption the chart table did not recognise holds
  // no set.
  bool Holds(const PalaceRead& c) const { return c.star >= 0 && ((bits >> c.star) & 1); }
};

// 九星利客 / 九星利主: the envoy's star.
constexpr StarSet kGuestStars{"蓬", "任", "辅"};
constexpr StarSet kHostStars{"英", "柱", "心"};

// Exact comparison of whole texts, so a text that merely contains a listed one does not match.
bool OneOf(std::string_view s, std::initializer_list<std::string_view> list) {
  for (std::string_view x : list)
    if (s == x) return true;
  return false;
}

// 五不遇: the chart stem six places after the day stem (day stem first).
struct StemPair {
  StemId day, chart;
};
// One row per day stem. The test needs both indices to match, so an unrecognised stem (index -1)
// matches no row.
constexpr StemPair kFiveNotMeet[10] = {
    {"甲", "庚"}, {"乙", "辛"}, {"丙", "壬"}, {"丁", "癸"}, {"戊", "甲"},
    {"己", "乙"}, {"庚", "丙"}, {"辛", "丁"}, {"壬", "戊"}, {"癸", "己"},
};

// 六仪击刑: 直符 in the palace belonging to the index range [from, to).
struct PunishRange {
  int from, to, palace;
};
// For example, index number 15 falls in [10, 20), so palace 2 must hold 直符. A number of 60 or more
// matches no row.
constexpr PunishRange kPunish[5] = {{0, 10, 3}, {10, 20, 2}, {20, 30, 8}, {30, 40, 9}, {40, 60, 4}};

// 趋三避五: dun-ju with the xun whose leader stands in the centre.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kCentreLeader = {{
    {"01", "4"}, {"02", "3"}, {"03", "2"}, {"04", "1"}, {"05", "0"}, {"09", "5"},
    {"19", "4"}, {"18", "3"}, {"17", "2"}, {"16", "1"}, {"15", "0"}, {"11", "5"},
}};

// 遁甲利客 / 遁甲利主: a star (whole caption) in given palaces while the month
// number lies strictly between lo and hi.
struct MonthStar {
  StarSet stars;
  std::array<int, 2> palaces;
  // Both bounds are exclusive.
  long long lo, hi;
};
// Bounds outside any month number that two digits can give, so a row using them is open on that
// side.
constexpr long long kNone = -1000000, kAll = 1000000;
// For example, the first row means 蓬 in palace 9 while the month is above 8. A 0 pads a
// single-palace row, since no outer palace has cell 0.
constexpr MonthStar kGuestMonths[4] = {
    {{"蓬"}, {9, 0}, 8, kAll},
    {{"柱", "心"}, {3, 4}, 6, 10},
    {{"任", "芮禽"}, {1, 0}, 6, 8},
    {{"英"}, {7, 0}, 2, 8},
};
constexpr MonthStar kHostMonths[5] = {
    {{"蓬"}, {8, 0}, 6, 8},
    {{"柱", "心"}, {9, 0}, 2, 8},
    {{"任", "芮禽"}, {3, 4}, kNone, 6},
    {{"辅", "冲"}, {6, 7}, 6, 10},
    {{"英"}, {1, 0}, 8, kAll},
};

// Returns at the first matching row, so each table gives a palace at most one line however many
// rows fit.
bool MonthStarHolds(const MonthStar* rows, int count, const PalaceRead& c, long long m) {
  for (int i = 0; i < count; ++i) {
    const MonthStar& r = rows[i];
    if (r.stars.Holds(c) && (c.cell == r.palaces[0] || c.cell == r.palaces[1]) && r.lo < m && m < r.hi) return true;
  }
  return false;
}

bool ContainsAnyWonder(const StemCaption& caption) {
  return caption.Contains("乙") || caption.Contains("丙") || caption.Contains("丁");
}

// Every line, the first one included, starts with CR LF. Each call moves Score by change, positive
// or negative.
void AddLine(VerdictState& v, const char* head, std::initializer_list<std::string_view> pieces, int change) {
  v.VerdictText += "\r\n";
  v.VerdictText += head;
  for (std::string_view p : pieces) v.VerdictText += p;
  v.Score += static_cast<float>(change);
}

}  // namespace

const char* ErrandPhrase(int palace) {
  const PalacePhrases* p = PhrasesOf(palace);
  return p ? p->errand : "";
}

// The text fields are views into v's keys, so the result must not be used after those keys change
// or v is gone.
PeriodKeys ReadPeriodKeys(const VerdictState& v) {
  const std::string_view ck = v.CurrentChartKey;
  const std::size_t n = Utf8Length(ck);
  PeriodKeys k;
  // The last two characters. A key of two characters or fewer yields the whole key.
  k.index = Utf8Slice(ck, n > 2 ? n - 2 : 0);
  k.indexNumber = KeyNumber(k.index);
  k.dunJu = Utf8Slice(ck, 0, 2);
  k.xun = Utf8Slice(ck, 2, 1);
  // An ASCII byte at the end is the whole last character.
  k.lastDigit = !ck.empty() && ck.back() >= '0' && ck.back() <= '9' ? ck.back() - '0' : -1;
  // A key not ending in a digit counts as 0, which puts it on the guest side (below 5).
  k.stemDigit = k.lastDigit >= 0 ? k.lastDigit : 0;
  // KeyNumber gives 0 when these characters are not digits.
  k.month = KeyNumber(Utf8Slice(v.CurrentDateIndexKey, 2, 2));
  k.dayStem = StemIndexOf(v.DayStem);
  k.chartStem = StemIndexOf(v.ChartStem);
  return k;
}

void JudgeTimeSituation(const ChartWindowModel& chart, VerdictState& v, std::string_view unit) {
  JudgeTimeSituation(ReadChart(chart), v, unit);
}

void JudgeTimeSituation(const ChartRead& chart, VerdictState& v, std::string_view unit) {
  // Text and Score start over for each period. ScoreTotal is kept, since it already holds what was
  // added before this call.
  v.VerdictText.clear();
  v.Score = 0;
  const PeriodKeys k = ReadPeriodKeys(v);

  if (OneOf(k.index, {"05", "20", "30", "40", "50"}))
    AddLine(v, kSituationHead, {"天辅之", unit, "，此", unit, "有罪，皆能自释。"}, 2);
  if (OneOf(k.index, {"25", "22", "13", "28", "19", "34"}))
    AddLine(v, kSituationHead, {"干辰入墓，纵有奇门吉方，本时不可举兵，百事皆凶。"}, -2);
  // The break keeps this to at most one five-not-meet line.
  for (const StemPair& p : kFiveNotMeet) {
    if (k.dayStem == p.day.index && k.chartStem == p.chart.index) {
      AddLine(v, kSituationHead, {"五不遇，纵有奇门吉方不可行事，百事极凶。"}, -2);
      break;
    }
  }
  // Only a range that contains the index number and whose palace holds 直符 adds the line, and at
  // most once.
  for (const PunishRange& r : kPunish) {
    if (k.indexNumber >= r.from && k.indexNumber < r.to && chart[r.palace].DeityIs("直符")) {
      AddLine(v, kSituationHead, {"六仪击刑，纵有奇门吉方不可用事，此", unit, "极凶。"}, -2);
      break;
    }
  }
  for (const auto& [dunJu, xun] : kCentreLeader) {
    if (k.xun == xun && k.dunJu == dunJu) {
      AddLine(v, kSituationHead,
              {"趋三避五，此", unit, "直符直使皆在寄宫，纵有吉门吉方，位不正，吉不真，不可用事。"}, -2);
      break;
    }
  }

  // The three escapes, palace by palace.
  for (const int p : kOuterPalaces) {
    // The three escapes are tested independently, so one palace can add several escape lines at +2
    // each.
    const PalaceRead& c = chart[p];
    const char* errand = ErrandPhrase(c.cell);
    if (c.GateIs("开") && c.earth.Contains("己") && c.heaven.Contains("乙")) {
      AppendEscapeLines(v.VerdictText, kEarthEscape, v.DingHorseBranch, errand);
      v.Score += 2;
    }
    if (c.GateIs("生") && c.earth.Contains("丁") && c.heaven.Contains("丙")) {
      AppendEscapeLines(v.VerdictText, kHeavenEscape, v.DingHorseBranch, errand);
      v.Score += 2;
    }
    if (c.GateIs("休") && c.DeityIs("太阴") && c.heaven.Contains("丁")) {
      AppendEscapeLines(v.VerdictText, kHumanEscape, v.DingHorseBranch, errand);
      v.Score += 2;
    }
  }

  // The guest's advantage, then the host's.
  for (const int p : kOuterPalaces) {
    const PalaceRead& c = chart[p];
    const PalacePhrases* ph = PhrasesOf(c.cell);
    if (!ph) continue;
    // A palace is chief when it carries the envoy mark or the 直符 deity.
    const bool chief = c.envoy || c.DeityIs("直符");
    // Guest lines look for a wonder stem in heaven and need stemDigit 0..4. Host lines look for
    // one in earth and need 5..9. So a given stem digit can feed only one side's time-stem line.
    if (chief && k.stemDigit < 5 && ContainsAnyWonder(c.heaven))
      AddLine(v, kSituationHead, {"时干利客，先动者为客，宜先动，", ph->seat, "耀武扬威我必胜。"}, 2);
    if (c.envoy && kGuestStars.Holds(c) && ContainsAnyWonder(c.heaven))
      AddLine(v, kSituationHead, {"九星利客，先动者为客，宜先动，", ph->seat, "耀武扬威我必胜。"}, 2);
    if (MonthStarHolds(kGuestMonths, 4, c, k.month))
      AddLine(v, kSituationHead, {"遁甲利客，先动者为客，宜先动，", ph->attack, "耀武扬威我必胜。"}, 2);
  }
  for (const int p : kOuterPalaces) {
    const PalaceRead& c = chart[p];
    const PalacePhrases* ph = PhrasesOf(c.cell);
    if (!ph) continue;
    const bool chief = c.envoy || c.DeityIs("直符");
    if (chief && k.stemDigit > 4 && ContainsAnyWonder(c.earth))
      AddLine(v, kSituationHead, {"时干利主，后动者为主，宜后动，", ph->seat, "偃旗息鼓把敌惩。"}, 2);
    if (c.envoy && kHostStars.Holds(c) && ContainsAnyWonder(c.earth))
      AddLine(v, kSituationHead, {"九星利主，后动者为主，宜后动，", ph->seat, "偃旗息鼓把敌惩。"}, 2);
    if (MonthStarHolds(kHostMonths, 5, c, k.month))
      AddLine(v, kSituationHead, {"遁甲利主，后动者为主，宜后动，", ph->seat, "偃旗息鼓把敌惩。"}, 2);
  }

  // Each palace's merit once, for both gradings.
  const PalaceMerits merits = AllPalaceMerits(chart, v, k);
  GradeBestDirections(merits, v);
  GradeWorstDirections(merits, v);

  // For example, ScoreTotal of 6 before this line and Score of 4 give total 10, directions 6 and
  // own 4.
  v.ScoreTotal += v.Score;
  // The index line, six spaces in, goes in front of the period lines.
  const ScoreChars own(v.Score), directions(v.ScoreTotal - v.Score), total(v.ScoreTotal);
  // Inserted at offset 0, so the index line comes before every period line already written.
  InsertPieces(v.VerdictText, 0,
               {"      本", unit, "吉凶指数：时局“", own.view(), "”；格局“", directions.view(), "；总和“", total.view(),
                "”（正数越大越吉，负数越大越凶）\r\n"});
}

}  // namespace hx

// The overall verdict of the period: the period tests, the three escapes,
// the advantages of guest and host, then the grading of the directions, all
// headed by the period's fortune index line.
#include <array>

#include "chart/chart_window_model.h"
#include "common/text.h"
#include "verdict/period_overall.h"
#include "verdict/verdict_caption.h"
#include "verdict/verdict_palace.h"

namespace hx {

namespace {

struct PalacePhrases {
  int palace;
  const char* errand;
  const char* seat;
  const char* attack;
};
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
  for (const PalacePhrases& p : kPhrases)
    if (p.palace == palace) return &p;
  return nullptr;
}

// What the period tests read of the keys.
struct PeriodKeys {
  std::string index;  // last two characters of the chart key
  std::string dunJu;  // first two characters
  std::string xun;    // third character
  long long stemDigit;
  long long month;    // M: characters 3-4 of the date key
};

PeriodKeys ReadKeys(const VerdictState& v) {
  PeriodKeys k;
  const std::string& ck = v.CurrentChartKey;
  const std::size_t n = Utf8Length(ck);
  k.index = Utf8Mid(ck, n > 2 ? n - 2 : 0);
  k.dunJu = Utf8Mid(ck, 0, 2);
  k.xun = Utf8Mid(ck, 2, 1);
  k.stemDigit = KeyNumber(LastChar(ck));
  k.month = KeyNumber(Utf8Mid(v.CurrentDateIndexKey, 2, 2));
  return k;
}

bool OneOf(const std::string& s, std::initializer_list<const char*> list) {
  for (const char* x : list)
    if (s == x) return true;
  return false;
}

// 五不遇: the chart stem six places after the day stem (day stem first).
constexpr std::array<std::pair<const char*, const char*>, 10> kFiveNotMeet = {{
    {"甲", "庚"}, {"乙", "辛"}, {"丙", "壬"}, {"丁", "癸"}, {"戊", "甲"},
    {"己", "乙"}, {"庚", "丙"}, {"辛", "丁"}, {"壬", "戊"}, {"癸", "己"},
}};

// 六仪击刑: 直符 in the palace belonging to the index range [from, to).
struct PunishRange {
  int from, to, palace;
};
constexpr PunishRange kPunish[5] = {{0, 10, 3}, {10, 20, 2}, {20, 30, 8}, {30, 40, 9}, {40, 60, 4}};

// 趋三避五: dun-ju with the xun whose leader stands in the centre.
constexpr std::array<std::pair<const char*, const char*>, 12> kCentreLeader = {{
    {"01", "4"}, {"02", "3"}, {"03", "2"}, {"04", "1"}, {"05", "0"}, {"09", "5"},
    {"19", "4"}, {"18", "3"}, {"17", "2"}, {"16", "1"}, {"15", "0"}, {"11", "5"},
}};

// 遁甲利客 / 遁甲利主: a star (whole caption) in given palaces while the month
// number lies strictly between lo and hi.
struct MonthStar {
  std::array<const char*, 2> stars;
  std::array<int, 2> palaces;
  long long lo, hi;
};
constexpr long long kNone = -1000000, kAll = 1000000;
constexpr MonthStar kGuestMonths[4] = {
    {{"蓬", nullptr}, {9, 0}, 8, kAll},
    {{"柱", "心"}, {3, 4}, 6, 10},
    {{"任", "芮禽"}, {1, 0}, 6, 8},
    {{"英", nullptr}, {7, 0}, 2, 8},
};
constexpr MonthStar kHostMonths[5] = {
    {{"蓬", nullptr}, {8, 0}, 6, 8},
    {{"柱", "心"}, {9, 0}, 2, 8},
    {{"任", "芮禽"}, {3, 4}, kNone, 6},
    {{"辅", "冲"}, {6, 7}, 6, 10},
    {{"英", nullptr}, {1, 0}, 8, kAll},
};

bool MonthStarHolds(const MonthStar* rows, int count, const PalaceRead& c, int palace, long long m) {
  for (int i = 0; i < count; ++i) {
    const MonthStar& r = rows[i];
    const bool star = (r.stars[0] && c.star == r.stars[0]) || (r.stars[1] && c.star == r.stars[1]);
    const bool place = palace == r.palaces[0] || palace == r.palaces[1];
    if (star && place && r.lo < m && m < r.hi) return true;
  }
  return false;
}

bool ContainsAnyWonder(const std::string& caption) {
  return CaptionContains(caption, "乙") || CaptionContains(caption, "丙") || CaptionContains(caption, "丁");
}

void AddLine(VerdictState& v, const char* head, std::string_view text, int change) {
  v.VerdictText += "\r\n";
  v.VerdictText += head;
  v.VerdictText += text;
  v.Score += static_cast<float>(change);
}

int CellNumber(const PalaceRead& c) {
  return c.digit.size() == 1 && c.digit[0] >= '1' && c.digit[0] <= '9' ? c.digit[0] - '0' : 0;
}

}  // namespace

const char* ErrandPhrase(int palace) {
  const PalacePhrases* p = PhrasesOf(palace);
  return p ? p->errand : "";
}

void JudgeTimeSituation(const ChartWindowModel& chart, VerdictState& v, std::string_view unitView) {
  const std::string unit(unitView);
  v.VerdictText.clear();
  v.Score = 0;
  const PeriodKeys k = ReadKeys(v);

  if (OneOf(k.index, {"05", "20", "30", "40", "50"}))
    AddLine(v, kSituationHead, "天辅之" + unit + "，此" + unit + "有罪，皆能自释。", 2);
  if (OneOf(k.index, {"25", "22", "13", "28", "19", "34"}))
    AddLine(v, kSituationHead, "干辰入墓，纵有奇门吉方，本时不可举兵，百事皆凶。", -2);
  for (const auto& [day, chartStem] : kFiveNotMeet) {
    if (v.DayStem == day && v.ChartStem == chartStem) {
      AddLine(v, kSituationHead, "五不遇，纵有奇门吉方不可行事，百事极凶。", -2);
      break;
    }
  }
  const long long n = KeyNumber(k.index);
  for (const PunishRange& r : kPunish) {
    if (n >= r.from && n < r.to && chart.Caption(CaptionField::kDeity, r.palace) == "直符") {
      AddLine(v, kSituationHead, "六仪击刑，纵有奇门吉方不可用事，此" + unit + "极凶。", -2);
      break;
    }
  }
  for (const auto& [dunJu, xun] : kCentreLeader) {
    if (k.dunJu == dunJu && k.xun == xun) {
      AddLine(v, kSituationHead,
              "趋三避五，此" + unit + "直符直使皆在寄宫，纵有吉门吉方，位不正，吉不真，不可用事。", -2);
      break;
    }
  }

  // The three escapes, palace by palace.
  for (const int p : kOuterPalaces) {
    const PalaceRead c = ReadPalace(chart, p);
    const char* errand = ErrandPhrase(CellNumber(c));
    if (c.gate == "开" && CaptionContains(c.earthStem, "己") && CaptionContains(c.heavenStem, "乙")) {
      v.VerdictText += EscapeLines(kEarthEscape, v.DingHorseBranch, errand);
      v.Score += 2;
    }
    if (c.gate == "生" && CaptionContains(c.earthStem, "丁") && CaptionContains(c.heavenStem, "丙")) {
      v.VerdictText += EscapeLines(kHeavenEscape, v.DingHorseBranch, errand);
      v.Score += 2;
    }
    if (c.gate == "休" && c.deity == "太阴" && CaptionContains(c.heavenStem, "丁")) {
      v.VerdictText += EscapeLines(kHumanEscape, v.DingHorseBranch, errand);
      v.Score += 2;
    }
  }

  // The guest's advantage, then the host's.
  for (const int p : kOuterPalaces) {
    const PalaceRead c = ReadPalace(chart, p);
    const PalacePhrases* ph = PhrasesOf(CellNumber(c));
    if (!ph) continue;
    const bool chief = c.envoyMark == "使" || c.deity == "直符";
    if (chief && k.stemDigit < 5 && ContainsAnyWonder(c.heavenStem))
      AddLine(v, kSituationHead, std::string("时干利客，先动者为客，宜先动，") + ph->seat + "耀武扬威我必胜。", 2);
    if (c.envoyMark == "使" && OneOf(c.star, {"蓬", "任", "辅"}) && ContainsAnyWonder(c.heavenStem))
      AddLine(v, kSituationHead, std::string("九星利客，先动者为客，宜先动，") + ph->seat + "耀武扬威我必胜。", 2);
    if (MonthStarHolds(kGuestMonths, 4, c, CellNumber(c), k.month))
      AddLine(v, kSituationHead, std::string("遁甲利客，先动者为客，宜先动，") + ph->attack + "耀武扬威我必胜。", 2);
  }
  for (const int p : kOuterPalaces) {
    const PalaceRead c = ReadPalace(chart, p);
    const PalacePhrases* ph = PhrasesOf(CellNumber(c));
    if (!ph) continue;
    const bool chief = c.envoyMark == "使" || c.deity == "直符";
    if (chief && k.stemDigit > 4 && ContainsAnyWonder(c.earthStem))
      AddLine(v, kSituationHead, std::string("时干利主，后动者为主，宜后动，") + ph->seat + "偃旗息鼓把敌惩。", 2);
    if (c.envoyMark == "使" && OneOf(c.star, {"英", "柱", "心"}) && ContainsAnyWonder(c.earthStem))
      AddLine(v, kSituationHead, std::string("九星利主，后动者为主，宜后动，") + ph->seat + "偃旗息鼓把敌惩。", 2);
    if (MonthStarHolds(kHostMonths, 5, c, CellNumber(c), k.month))
      AddLine(v, kSituationHead, std::string("遁甲利主，后动者为主，宜后动，") + ph->seat + "偃旗息鼓把敌惩。", 2);
  }

  GradeBestDirections(chart, v);
  GradeWorstDirections(chart, v);

  v.ScoreTotal += v.Score;
  std::string head = Spaces(6);
  head += "本";
  head += unit;
  head += "吉凶指数：时局“";
  head += ScoreText(v.Score);
  head += "”；格局“";
  head += ScoreText(v.ScoreTotal - v.Score);
  head += "；总和“";
  head += ScoreText(v.ScoreTotal);
  head += "”（正数越大越吉，负数越大越凶）\r\n";
  v.VerdictText.insert(0, head);
}

}  // namespace hx

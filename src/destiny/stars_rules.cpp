/*
 * Decides, one function per star, where each of the 34 stars falls in a chart. Each rule builds
 * its lookup table once as a function-local static from stem and branch characters, turned into
 * 1-based numbers by S and B, then compares the chart's stems and branches against it. Results are
 * strings of place codes in a fixed order: 1 to 4 year, month, day and hour, 5 palace, 6
 * conception, 7 to 9 annual branches, B the chosen day. Stars held by the chart as a whole return
 * a bare 1; "0" means absent.
 */
#include "destiny/stars_rules.h"

#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "common/ganzhi.h"
#include "destiny/chart_util.h"

namespace hx::stars {
namespace {

using destiny::BranchAfter;
using destiny::SeasonOf;
using destiny::TrioOf;

// Stem and branch numbers from their characters, for readable tables.
int S(std::string_view name) { return StemIndexOf(name) + 1; }
// The lookups return 0-based indices, shifted here to the chart's 1-based numbering (1 甲, 1 子).
int B(std::string_view name) { return BranchIndexOf(name) + 1; }

// Equality compares both parts, so 甲子 and 甲午 differ; In relies on this.
struct Pillar {
  int stem, branch;
  bool operator==(const Pillar&) const = default;
};
Pillar P(std::string_view ganzhi) { return {S(ganzhi.substr(0, 3)), B(ganzhi.substr(3, 3))}; }

// The listed order is kept, which GongLu's pairs and the season tables index into.
std::vector<Pillar> Pillars(std::initializer_list<std::string_view> names) {
  std::vector<Pillar> v;
  for (auto n : names) v.push_back(P(n));
  return v;
}

// Linear scans; no set here holds more than twelve entries.
bool In(const std::vector<Pillar>& set, Pillar p) {
  for (const auto& q : set)
    if (q == p) return true;
  return false;
}

bool InList(const std::vector<int>& set, int x) {
  for (int v : set)
    if (v == x) return true;
  return false;
}

// Target branches keyed by a stem 1..10 (index 0 unused).
using StemTargets = std::array<std::vector<int>, 11>;

// Returns a copy, so callers may append the day stem's targets. An invalid stem gives no targets
// and therefore no marks.
std::vector<int> TargetsOf(const StemTargets& table, int stem) {
  if (stem < 1 || stem > 10) return {};
  return table[stem];
}

// A trio's target branch; trio index as TrioOf: 申子辰, 巳酉丑, 寅午戌, 亥卯未.
using TrioTargets = std::array<int, 4>;
// A branch outside every trio gives -1, which never equals a branch, so nothing is marked against
// it.
int TrioTarget(const TrioTargets& table, int branch) {
  const int t = TrioOf(branch);
  return t < 0 ? -1 : table[t];
}

// Turns an empty code string into "0", the rules' absent marker.
std::string OrNone(std::string s) { return s.empty() ? "0" : s; }

// Marks each of the four branches that is a target of the key.
std::string MarkBranches(const std::vector<int>& targets, Four b) {
  // Codes come out in place order, e.g. targets {丑, 未} with year 丑 and hour 未 give "14".
  std::string s;
  const std::array<int, 4> br = {b.year, b.month, b.day, b.hour};
  for (int i = 0; i < 4; ++i)
    if (InList(targets, br[i])) s += static_cast<char>('1' + i);
  return OrNone(s);
}

StemTargets MakeStemTargets(std::initializer_list<std::pair<std::string_view, std::string_view>> rows) {
  // Each row: the stems (characters) and their target branches (characters).
  StemTargets t;
  // A stem named in two rows collects the targets of both; the row {"甲戊", "丑未"} gives 甲 and 戊 each
  // the list 丑, 未.
  for (const auto& [stems, branches] : rows)
    for (std::size_t i = 0; i < stems.size(); i += 3) {
      const int s = S(stems.substr(i, 3));
      for (std::size_t j = 0; j < branches.size(); j += 3) t[s].push_back(B(branches.substr(j, 3)));
    }
  return t;
}

// Trio targets given as characters in the order 申子辰, 巳酉丑, 寅午戌, 亥卯未.
TrioTargets MakeTrio(std::string_view shenZiChen, std::string_view siYouChou, std::string_view yinWuXu,
                     std::string_view haiMaoWei) {
  // Each argument is one character: the target of the trio at that index.
  return {B(shenZiChen), B(siYouChou), B(yinWuXu), B(haiMaoWei)};
}

// Places 1..4 of the three trio stars: year by the day's trio, month and hour
// by either trio, day by the year's trio.
std::string TrioStar(const TrioTargets& table, Four b) {
  // Each place is measured against the other key's trio. For 华盖 with year 子 and day 午, the targets
  // are 辰 and 戌, so a month 戌 is marked 2 through the day.
  const int byYear = TrioTarget(table, b.year), byDay = TrioTarget(table, b.day);
  std::string s;
  if (b.year == byDay) s += '1';
  if (b.month == byYear || b.month == byDay) s += '2';
  if (b.day == byYear) s += '3';
  if (b.hour == byYear || b.hour == byDay) s += '4';
  return OrNone(s);
}

}  // namespace

// 0 天乙贵人
std::string TianYi(int dayStem, Four b, int palaceBranch, int conceptionBranch) {
  // The day stem's targets are tested on the four branches and then on palace and conception.
  static const StemTargets kTargets =
      MakeStemTargets({{"甲戊", "丑未"}, {"乙己", "子申"}, {"丙丁", "亥酉"}, {"庚辛", "寅午"}, {"壬癸", "卯巳"}});
  // targets is empty for an invalid day stem, so palace and conception stay unmarked too.
  const auto targets = TargetsOf(kTargets, dayStem);
  std::string s = MarkBranches(targets, b);
  // The "0" from MarkBranches is cleared first, so a palace-only hit reads "5", not "05".
  if (s == "0") s.clear();
  if (InList(targets, palaceBranch)) s += '5';
  if (InList(targets, conceptionBranch)) s += '6';
  return OrNone(s);
}

// 1 天德贵人: a stem target for eight months, a branch target for four.
std::string TianDe(int monthBranch, Four b, Four st) {
  struct Target {
    bool isBranch;
    std::string_view name;
  };
  // Indexed by month branch minus one, starting at 子; isBranch says whether the target is a branch
  // or a stem.
  static const std::array<Target, 12> kTargets = {{{true, "巳"}, {false, "庚"}, {false, "丁"}, {true, "申"},
                                                   {false, "壬"}, {false, "辛"}, {true, "亥"}, {false, "甲"},
                                                   {false, "癸"}, {true, "寅"}, {false, "丙"}, {false, "乙"}}};
  if (monthBranch < 1 || monthBranch > 12) return "0";
  const auto& t = kTargets[monthBranch - 1];
  // The target is compared with branches or stems by its kind, so month 子 marks the pillars whose
  // branch is 巳.
  const int target = t.isBranch ? B(t.name) : S(t.name);
  const std::array<int, 4> stems = {st.year, st.month, st.day, st.hour};
  const std::array<int, 4> branches = {b.year, b.month, b.day, b.hour};
  std::string s;
  for (int i = 0; i < 4; ++i)
    if ((t.isBranch ? branches[i] : stems[i]) == target) s += static_cast<char>('1' + i);
  return OrNone(s);
}

// 2 月德贵人
std::string YueDe(int monthBranch, Four st) {
  // Indexed by the month's trio in TrioOf order, so a month in 申子辰 looks for 壬 among the four
  // stems.
  static const std::array<int, 4> kStem = {S("壬"), S("庚"), S("丙"), S("甲")};
  const int t = TrioOf(monthBranch);
  if (t < 0) return "0";
  const std::array<int, 4> stems = {st.year, st.month, st.day, st.hour};
  std::string s;
  for (int i = 0; i < 4; ++i)
    if (stems[i] == kStem[t]) s += static_cast<char>('1' + i);
  return OrNone(s);
}

// 3 三奇贵人: 乙丙丁 in the stems or 卯巳午 in the branches of three pillars
// in a row; the later run wins.
std::string SanQi(Four b, Four st) {
  auto run = [](int x, int y, int z, int a1, int a2, int a3) { return x == a1 && y == a2 && z == a3; };
  const int yi = S("乙"), bing = S("丙"), ding = S("丁");
  const int mao = B("卯"), si = B("巳"), wu = B("午");
  std::string s = "0";
  // A run needs the three in pillar order, e.g. year 乙, month 丙, day 丁 gives "123".
  if (run(st.year, st.month, st.day, yi, bing, ding) || run(b.year, b.month, b.day, mao, si, wu)) s = "123";
  if (run(st.month, st.day, st.hour, yi, bing, ding) || run(b.month, b.day, b.hour, mao, si, wu)) s = "234";
  return s;
}

// 4 福星贵人: the year and day pillars.
std::string FuXing(int yearStem, int dayStem, int yearBranch, int dayBranch) {
  static const StemTargets kTargets = MakeStemTargets({{"甲丙", "子寅"},
                                                       {"乙癸", "丑卯"},
                                                       {"丁", "亥"},
                                                       {"戊", "申"},
                                                       {"己", "未"},
                                                       {"庚", "午"},
                                                       {"辛", "巳"},
                                                       {"壬", "辰"}});
  // Each pillar is keyed by its own stem: the year branch against the year stem's targets, the day
  // branch against the day stem's.
  std::string s;
  if (InList(TargetsOf(kTargets, yearStem), yearBranch)) s += '1';
  if (InList(TargetsOf(kTargets, dayStem), dayBranch)) s += '3';
  return OrNone(s);
}

// 5 太极贵人
std::string TaiJi(int dayStem, Four b) {
  static const StemTargets kTargets = MakeStemTargets(
      {{"甲乙", "子午"}, {"丙丁", "卯酉"}, {"戊己", "丑辰未戌"}, {"庚辛", "寅亥"}, {"壬癸", "巳申"}});
  return MarkBranches(TargetsOf(kTargets, dayStem), b);
}

// 6 文昌贵人: targets of the year stem or of the day stem.
std::string WenChang(int yearStem, int dayStem, Four b) {
  static const StemTargets kTargets = MakeStemTargets({{"甲乙", "巳午"},
                                                       {"丙戊", "申"},
                                                       {"丁己", "酉"},
                                                       {"庚", "亥"},
                                                       {"辛", "子"},
                                                       {"壬", "寅"},
                                                       {"癸", "卯"}});
  // Year-stem and day-stem targets are merged into one list, so a branch matching either key is
  // marked once.
  auto targets = TargetsOf(kTargets, yearStem);
  for (int t : TargetsOf(kTargets, dayStem)) targets.push_back(t);
  return MarkBranches(targets, b);
}

// 7 德秀贵人: a 德 stem and a 秀 stem among the four stems.
std::string DeXiu(int monthBranch, Four st) {
  struct Sets {
    std::vector<int> de, xiu;
  };
  auto stems = [](std::string_view names) {
    std::vector<int> v;
    for (std::size_t i = 0; i < names.size(); i += 3) v.push_back(S(names.substr(i, 3)));
    return v;
  };
  static const std::array<Sets, 4> kSets = {{
      {stems("戊己壬癸"), stems("甲丙辛")},  // 申子辰
      {stems("庚辛"), stems("乙")},          // 巳酉丑
      {stems("丙丁"), stems("戊癸")},        // 寅午戌
      {stems("甲乙"), stems("丁壬")},        // 亥卯未
  }};
  const int t = TrioOf(monthBranch);
  if (t < 0) return "0";
  bool de = false, xiu = false;
  // The 德 and 秀 stems may sit in different pillars; the result is a bare 1 or 0 without places.
  for (int s : {st.year, st.month, st.day, st.hour}) {
    de = de || InList(kSets[t].de, s);
    xiu = xiu || InList(kSets[t].xiu, s);
  }
  return (de && xiu) ? "1" : "0";
}

// 8 国印贵人
std::string GuoYin(int yearStem, int dayStem, Four b) {
  static const StemTargets kTargets = MakeStemTargets({{"甲", "戌"},
                                                       {"乙", "亥"},
                                                       {"丙戊", "丑"},
                                                       {"丁己", "寅"},
                                                       {"庚", "辰"},
                                                       {"辛", "巳"},
                                                       {"壬", "未"},
                                                       {"癸", "申"}});
  // Same merge of year and day targets as WenChang.
  auto targets = TargetsOf(kTargets, yearStem);
  for (int t : TargetsOf(kTargets, dayStem)) targets.push_back(t);
  return MarkBranches(targets, b);
}

// 9 魁罡贵人
std::string KuiGang(int dayStem, int dayBranch) {
  static const auto kDays = Pillars({"壬辰", "庚戌", "庚辰", "戊戌"});
  // Only the day pillar is tested, giving a bare 1 or 0.
  return In(kDays, {dayStem, dayBranch}) ? "1" : "0";
}

// 10 天赦: by the season of the month branch (spring, summer, autumn, winter).
std::string TianShe(int dayStem, int dayBranch, int monthBranch) {
  static const auto kDays = Pillars({"戊寅", "甲午", "戊申", "甲子"});
  const int season = SeasonOf(monthBranch);
  if (season < 0) return "0";
  // One day pillar per season, so a spring month wants 戊寅.
  return kDays[season] == Pillar{dayStem, dayBranch} ? "1" : "0";
}

// 11 拱禄: day pillar first, then hour pillar.
std::string GongLu(int dayStem, int hourStem, int dayBranch, int hourBranch) {
  static const auto kPairs =
      Pillars({"癸亥", "癸丑", "癸丑", "癸亥", "丁巳", "丁未", "己未", "己巳", "戊辰", "戊午"});
  // The table holds (day, hour) pairs; a 癸亥 day with a 癸丑 hour matches, and so does the reverse.
  for (std::size_t i = 0; i < kPairs.size(); i += 2)
    if (kPairs[i] == Pillar{dayStem, dayBranch} && kPairs[i + 1] == Pillar{hourStem, hourBranch}) return "1";
  return "0";
}

// 12 将星: a key branch is never compared with its own target.
std::string JiangXing(Four b) {
  static const TrioTargets kTargets = MakeTrio("子", "酉", "午", "卯");
  const int byYear = TrioTarget(kTargets, b.year), byDay = TrioTarget(kTargets, b.day);
  // The year's target is checked on month, day and hour, and the day's target on year, month and
  // hour.
  const bool fromYear = b.month == byYear || b.day == byYear || b.hour == byYear;
  const bool fromDay = b.year == byDay || b.month == byDay || b.hour == byDay;
  return (fromYear || fromDay) ? "1" : "0";
}

// 13 金神: the day and hour pillars.
std::string JinShen(int dayStem, int hourStem, int dayBranch, int hourBranch) {
  static const auto kDays = Pillars({"乙丑", "己巳", "癸酉"});
  std::string s;
  // Codes 3 and 4 mark a day or hour pillar among the listed days; both can be present.
  if (In(kDays, {dayStem, dayBranch})) s += '3';
  if (In(kDays, {hourStem, hourBranch})) s += '4';
  return OrNone(s);
}

// 14 金舆
std::string JinYu(int dayStem, Four b) {
  static const StemTargets kTargets = MakeStemTargets({{"甲", "辰"},
                                                       {"乙", "巳"},
                                                       {"丙", "未"},
                                                       {"丁", "申"},
                                                       {"戊", "未"},
                                                       {"己", "申"},
                                                       {"庚", "戌"},
                                                       {"辛", "亥"},
                                                       {"壬", "丑"},
                                                       {"癸", "寅"}});
  return MarkBranches(TargetsOf(kTargets, dayStem), b);
}

// 15 禄神
std::string LuShen(int dayStem, Four b) {
  static const StemTargets kTargets = MakeStemTargets({{"甲", "寅"},
                                                       {"乙", "卯"},
                                                       {"丙", "巳"},
                                                       {"丁", "午"},
                                                       {"戊", "巳"},
                                                       {"己", "午"},
                                                       {"庚", "申"},
                                                       {"辛", "酉"},
                                                       {"壬", "亥"},
                                                       {"癸", "子"}});
  return MarkBranches(TargetsOf(kTargets, dayStem), b);
}

// 16 天医: the branch just before the month branch.
std::string TianYi2(Four b) {
  if (b.month < 1 || b.month > 12) return "0";
  // Only year, day and hour are tested, giving a bare 1 or 0.
  const int target = BranchAfter(b.month, -1);
  return (b.year == target || b.day == target || b.hour == target) ? "1" : "0";
}

// 17 学堂词馆
std::string XueTang(int yearStem, int dayStem, int palaceStem, int palaceBranch) {
  static const std::array<std::vector<Pillar>, 5> kPalaces = {{
      Pillars({"己亥", "庚寅", "丁卯"}),
      Pillars({"丙寅", "乙巳", "戊午"}),
      Pillars({"戊申", "丁巳", "庚午"}),
      Pillars({"辛巳", "壬申", "癸酉"}),
      Pillars({"甲申", "癸亥", "壬戌"}),
  }};
  // Year and day stems must fall in the same consecutive pair (甲乙, 丙丁, ...), numbered (s - 1) / 2,
  // so 丙 (3) and 丁 (4) both give 1. The palace pillar is then looked up in that pair's list.
  if (yearStem < 1 || yearStem > 10 || dayStem < 1 || dayStem > 10) return "0";
  const int pair = (yearStem - 1) / 2;
  if (pair != (dayStem - 1) / 2) return "0";
  return In(kPalaces[pair], {palaceStem, palaceBranch}) ? "1" : "0";
}

// 18 空亡: the two branches the day's decade leaves unpaired.
std::string KongWang(int dayStem, Four b, int palaceBranch, int conceptionBranch) {
  // A real pillar's stem and branch share parity, so d is even; an odd d is an impossible pair and
  // nothing is reported. For 甲戌, stem 1 and branch 11, d = 10.
  const int d = FloorMod(b.day - dayStem, 12);
  if (d % 2 != 0) return "0";
  // d = 0 (甲子 decade) leaves 戌 and 亥; the pair moves on with d.
  const int e1 = BranchAfter(11, d), e2 = BranchAfter(12, d);
  std::string s;
  auto mark = [&](int branch, char code) {
    if (branch == e1 || branch == e2) s += code;
  };
  // The day branch is not tested, so code 3 never appears.
  mark(b.year, '1');
  mark(b.month, '2');
  mark(b.hour, '4');
  mark(palaceBranch, '5');
  mark(conceptionBranch, '6');
  return OrNone(s);
}

// 19 华盖
std::string HuaGai(Four b) {
  static const TrioTargets kTargets = MakeTrio("辰", "丑", "戌", "未");
  return TrioStar(kTargets, b);
}

// 20 驿马: the day branch by the year's trio, every other place by the day's.
std::string YiMa(Four b, int luck, int minorLuck, int chosenYear) {
  static const TrioTargets kTargets = MakeTrio("寅", "亥", "申", "巳");
  const int byYear = TrioTarget(kTargets, b.year), byDay = TrioTarget(kTargets, b.day);
  std::string s;
  if (b.year == byDay) s += '1';
  if (b.month == byDay) s += '2';
  if (b.day == byYear) s += '3';
  if (b.hour == byDay) s += '4';
  if (luck == byDay) s += '7';
  if (minorLuck == byDay) s += '8';
  if (chosenYear == byDay) s += '9';
  return OrNone(s);
}

// 21 十恶大败
std::string ShiEDaBai(int dayStem, int dayBranch, int chosenDayStem, int chosenDayBranch) {
  static const auto kDays =
      Pillars({"甲辰", "乙巳", "丙申", "丁亥", "戊戌", "己丑", "庚辰", "辛巳", "壬申", "癸酉"});
  std::string s;
  if (In(kDays, {dayStem, dayBranch})) s += '3';
  // B marks the chosen day pillar, kept apart from 3 for the natal day.
  if (In(kDays, {chosenDayStem, chosenDayBranch})) s += 'B';
  return OrNone(s);
}

// 22 天罗地网: 戌亥 for a man, 辰巳 for a woman; the day branch holds one
// member and the tested branch the other.
std::string TianLuoDiWang(Four b, int luck, int minorLuck, int chosenYear, const std::string& sex) {
  int x, y;
  // Any sex text other than 男 or 女 yields "0".
  if (sex == "男") {
    x = B("戌");
    y = B("亥");
  } else if (sex == "女") {
    x = B("辰");
    y = B("巳");
  } else {
    return "0";
  }
  int other;
  if (b.day == x)
    other = y;
  else if (b.day == y)
    other = x;
  else
    return "0";
  // The day branch is the key and is never marked, so code 3 does not occur.
  std::string s;
  if (b.year == other) s += '1';
  if (b.month == other) s += '2';
  if (b.hour == other) s += '4';
  if (luck == other) s += '7';
  if (minorLuck == other) s += '8';
  if (chosenYear == other) s += '9';
  return OrNone(s);
}

// 23 孤辰寡宿: by the season of the year branch.
std::string GuChenGuaSu(Four b) {
  static const std::array<std::array<int, 2>, 4> kTargets = {{
      {B("巳"), B("丑")},  // spring
      {B("申"), B("辰")},  // summer
      {B("亥"), B("未")},  // autumn
      {B("寅"), B("戌")},  // winter
  }};
  const int season = SeasonOf(b.year);
  if (season < 0) return "0";
  // Either target in month, day or hour sets a bare 1.
  for (int x : {b.month, b.day, b.hour})
    if (x == kTargets[season][0] || x == kTargets[season][1]) return "1";
  return "0";
}

// 24 勾绞煞: three and nine branches after the year branch.
std::string GouJiao(Four b, int luck, int minorLuck, int chosenYear) {
  // A year branch outside 1..12 gives "0" before BranchAfter is reached.
  if (b.year < 1 || b.year > 12) return "0";
  // The year branch is the key and is not marked; only month, day, hour and the annual branches
  // can be.
  const int t1 = BranchAfter(b.year, 3), t2 = BranchAfter(b.year, 9);
  std::string s;
  auto mark = [&](int branch, char code) {
    if (branch == t1 || branch == t2) s += code;
  };
  mark(b.month, '2');
  mark(b.day, '3');
  mark(b.hour, '4');
  mark(luck, '7');
  mark(minorLuck, '8');
  mark(chosenYear, '9');
  return OrNone(s);
}

// 25 孤鸾煞: two different pillars of the eight days.
std::string GuLuan(int dayStem, int hourStem, int dayBranch, int hourBranch) {
  static const auto kDays = Pillars({"乙巳", "丁巳", "辛亥", "戊申", "壬寅", "戊午", "壬子", "丙午"});
  const Pillar day{dayStem, dayBranch}, hour{hourStem, hourBranch};
  // The two pillars must differ, so a day and hour both 乙巳 do not count.
  return (In(kDays, day) && In(kDays, hour) && !(day == hour)) ? "1" : "0";
}

// 26 劫煞
std::string JieSha(Four b) {
  static const TrioTargets kTargets = MakeTrio("巳", "寅", "亥", "申");
  return TrioStar(kTargets, b);
}

// 27 四废: by the season of the month branch.
std::string SiFei(int dayStem, int dayBranch, int monthBranch) {
  static const std::array<std::vector<Pillar>, 4> kDays = {{
      Pillars({"庚申", "辛酉"}),
      Pillars({"壬子", "癸亥"}),
      Pillars({"甲寅", "乙卯"}),
      Pillars({"丙午", "丁巳"}),
  }};
  // Same season index as TianShe, with two day pillars per season.
  const int season = SeasonOf(monthBranch);
  if (season < 0) return "0";
  return In(kDays[season], {dayStem, dayBranch}) ? "1" : "0";
}

// 28 亡神: a whole trio among the other three branches and the tested
// branch its target.
std::string WangShen(Four b) {
  static const std::array<std::array<int, 3>, 4> kTrios = {{
      {B("申"), B("子"), B("辰")},
      {B("巳"), B("酉"), B("丑")},
      {B("寅"), B("午"), B("戌")},
      {B("亥"), B("卯"), B("未")},
  }};
  static const TrioTargets kTargets = MakeTrio("亥", "申", "巳", "寅");
  const std::array<int, 4> br = {b.year, b.month, b.day, b.hour};
  std::string s;
  // For each place, the other three branches must be a whole trio and the place's branch that
  // trio's target; the first such trio ends the search. For example, year 亥 with month 申, day 子
  // and hour 辰 marks 1.
  for (int i = 0; i < 4; ++i) {
    std::vector<int> others;
    for (int j = 0; j < 4; ++j)
      if (j != i) others.push_back(br[j]);
    for (int t = 0; t < 4; ++t) {
      bool whole = true;
      for (int x : kTrios[t]) whole = whole && InList(others, x);
      if (whole && br[i] == kTargets[t]) {
        s += static_cast<char>('1' + i);
        break;
      }
    }
  }
  return OrNone(s);
}

// 29 咸池
std::string XianChi(Four b) {
  static const TrioTargets kTargets = MakeTrio("酉", "午", "卯", "子");
  return TrioStar(kTargets, b);
}

// 30 羊刃
std::string YangRen(int dayStem, Four b) {
  static const StemTargets kTargets = MakeStemTargets({{"甲", "卯"},
                                                       {"乙", "寅"},
                                                       {"丙", "午"},
                                                       {"丁", "巳"},
                                                       {"戊", "午"},
                                                       {"己", "巳"},
                                                       {"庚", "酉"},
                                                       {"辛", "申"},
                                                       {"壬", "子"},
                                                       {"癸", "亥"}});
  return MarkBranches(TargetsOf(kTargets, dayStem), b);
}

// 31 阴阳差错
std::string YinYangChaCuo(int dayStem, int dayBranch) {
  static const auto kDays = Pillars(
      {"丙子", "丙午", "丁丑", "丁未", "戊寅", "戊申", "辛卯", "辛酉", "壬辰", "壬戌", "癸巳", "癸亥"});
  return In(kDays, {dayStem, dayBranch}) ? "1" : "0";
}

// 32 元辰大耗: seven branches after the year branch going forward, five
// going backward.
std::string YuanChen(int yearStem, Four b, const std::string& sex) {
  if (yearStem < 1 || yearStem > 10 || b.year < 1 || b.year > 12) return "0";
  // Odd stems count as yang, so 甲 (1) is yang and 乙 (2) is not. Yang men and yin women step seven
  // branches, and the other two pairings step five.
  const bool yang = yearStem % 2 == 1;
  int steps;
  if ((yang && sex == "男") || (!yang && sex == "女"))
    steps = 7;
  else if ((yang && sex == "女") || (!yang && sex == "男"))
    steps = 5;
  else
    return "0";
  const int target = BranchAfter(b.year, steps);
  std::string s;
  if (b.month == target) s += '2';
  if (b.day == target) s += '3';
  if (b.hour == target) s += '4';
  return OrNone(s);
}

// 33 灾煞
std::string ZaiSha(Four b) {
  static const TrioTargets kTargets = MakeTrio("子", "卯", "子", "酉");
  // Only the year's trio is consulted, and the year branch itself is never marked.
  const int target = TrioTarget(kTargets, b.year);
  std::string s;
  if (b.month == target) s += '2';
  if (b.day == target) s += '3';
  if (b.hour == target) s += '4';
  return OrNone(s);
}

}  // namespace hx::stars

// The pattern lines of a direction block: first the escapes tested by gate,
// the victories, deceptions, false configurations and the moods of the three
// wonders; then the inauspicious patterns, the patterns of the chief and the
// three escapes with the jade-maiden incantation.
#include <array>
#include <optional>

#include "verdict/direction_verdict.h"
#include "verdict/table_rows.h"
#include "verdict/verdict_caption.h"

namespace hx {

namespace {

using Cond = bool (*)(const DirectionRun&);

// Short accessors that keep the pattern conditions below readable. E is the earth caption, H the
// heaven caption.
const StemCaption& E(const DirectionRun& r) { return r.cap.earth; }
const StemCaption& H(const DirectionRun& r) { return r.cap.heaven; }
bool Deity(const DirectionRun& r, DeityId d) { return r.cap.DeityIs(d); }
bool Gate(const DirectionRun& r, GateId g) { return r.cap.GateIs(g); }
// True when the gate is 开, 休 or 生, the three gates the deception patterns require.
bool OpenRestLife(const DirectionRun& r) { return Gate(r, "开") || Gate(r, "休") || Gate(r, "生"); }
// Deceptions: earth begins with 乙, heaven ends with 乙, earth has 丙 or 丁.
bool DeceptionStems(const DirectionRun& r) {
  // Any one of the four tests is enough.
  return E(r).Begins("乙") || H(r).Ends("乙") || E(r).Has("丙") || E(r).Has("丁");
}
// False configurations: earth begins with 丁, heaven ends with 丁, earth has 己 or 癸.
bool FalseStems(const DirectionRun& r) {
  return E(r).Begins("丁") || H(r).Ends("丁") || E(r).Has("己") || E(r).Has("癸");
}
// 三奇得使: a wonder on the heaven plate with its partner at the start of the
// earth stem or at the end of the heaven stem.
bool PartnerOf(const DirectionRun& r, StemId a, StemId b) {
  // Either partner counts, at either place. For example, heaven 乙 with earth beginning 辛 satisfies
  // the 乙 case of pattern 17.
  return E(r).Begins(a) || H(r).Ends(a) || E(r).Begins(b) || H(r).Ends(b);
}

// Pattern 2 and the others that share this condition fire on earth 乙 alone, or on earth 己 together
// with heaven 丁.
bool Wind(const DirectionRun& r) { return E(r).Has("乙") || (E(r).Has("己") && H(r).Has("丁")); }
bool Cloud(const DirectionRun& r) { return E(r).Has("辛") && H(r).Has("乙"); }

// The captions of the palace opposite the direction's.
PalaceRead Opposite(const DirectionRun& r) {
  const int o = OppositePalace(r.palace);
  // When the run carries every palace's reads, the opposite palace is taken from them; otherwise
  // it is read from the chart afresh.
  return r.all ? (*r.all)[o] : ReadPalace(r.chart, o);
}

// The gate a test of the first step runs under; "" runs it under any gate.
struct GateFilter {
  int index;
  // An empty name gives index -1, which Passes treats as any gate.
  consteval GateFilter(const char* name) : index(*name ? GateId(name).index : -1) {}
  bool Passes(const PalaceRead& c) const { return index < 0 || c.gate == index; }
};

constexpr const char* kGhostText =
    "鬼遁，其方可以探机、偷营、劫寨、设伏、攻虚、密伺动静、诡诈文书、超亡、荐孤拔寡、以候鬼应。";
constexpr const char* kWindText =
    "风遁，其方可以默吸风云、沉呤听音、祷祭风伯雨师、敌垒站立锦旗，顺风迎敌、以候风应。";
constexpr const char* kCloudText =
    "云遁，其方可以默吸风云喷巽甲胃、音遥普遍。或记射雕为名，令士卒仰望，并利求雨泽、助农稼、建立营、造军器，以候云应。";
constexpr const char* kDragonText =
    "龙遁，其方可以祭龙神、祈雨泽、水战演敌、计量江面、把守河渡、教习水战、密运机谋、移舟转向、下船开江、造置水柜、祭祷鬼神、填堤塞河、修桥穿井，以应龙候。";
constexpr const char* kSpiritText =
    "神遁，其方可以祭神灵、用圣术、画地、立筹、步凤、置造坛场、刻鬼神、摄魔昧，自有威伏。更利攻虚、阴谋、密计、玄妙、开基、修建庙宇、塑书、褙表神像，以应神候。";
constexpr const char* kTigerText =
    "虎遁，其方可以招安、设伏、邀击、计度要害、据险守御、建立山寨、措置关隘、防险修凿，以候虎应。";

// One test of the first pattern step. `gate` empty: runs whatever the gate.
// `onlyPalace` 0: in every member.
template <typename FirstCond>
struct FirstPattern {
  // Tests are matched to their departures by id, so ids must be unique. This is also why
  // MemberDepartures has 72 slots.
  int id;  // 1..30; 71 is the northeast's extra 虎遁 under 休
  GateFilter gate;
  FirstCond cond;  // bool(const DirectionRun&)
  const char* text;  // nullptr: the mood text of the palace
  int change;
  int onlyPalace;
};
template <typename FirstCond>
FirstPattern(int, GateFilter, FirstCond, const char*, int, int) -> FirstPattern<FirstCond>;

// The rows are kept in a tuple because each lambda has its own type. Two pairs of rows share a
// condition: rows 11 and 71 both use Cloud with the tiger text, but 71 runs only in palace 8 under
// 休, while 11 runs everywhere under 生.
const std::tuple kFirstPatterns{
    FirstPattern{1, "开", [](const DirectionRun& r) { return Deity(r, "九地") && H(r).Has("乙"); }, kGhostText, 2, 0},
    FirstPattern{2, "开", Wind, kWindText, 2, 0},
    FirstPattern{3, "开", Cloud, kCloudText, 2, 0},
    FirstPattern{4, "休", [](const DirectionRun& r) { return Deity(r, "九地") && H(r).Has("丁"); }, kGhostText, 2, 0},
    FirstPattern{5, "休", Wind, kWindText, 2, 0},
    FirstPattern{6, "休", Cloud, kCloudText, 2, 0},
    FirstPattern{7, "休", [](const DirectionRun& r) { return E(r).Has("癸") && H(r).Has("乙"); }, kDragonText, 2, 0},
    FirstPattern{71, "休", Cloud, kTigerText, 2, 8},
    FirstPattern{8, "生", [](const DirectionRun& r) { return Deity(r, "九天") && H(r).Has("丙"); }, kSpiritText, 2, 0},
    FirstPattern{9, "生", Wind, kWindText, 2, 0},
    FirstPattern{10, "生", Cloud, kCloudText, 2, 0},
    FirstPattern{11, "生", Cloud, kTigerText, 2, 0},
    FirstPattern{12, "杜", [](const DirectionRun& r) { return Deity(r, "九地") && H(r).Has("乙"); }, kGhostText, 2, 0},
    FirstPattern{13, "",
     [](const DirectionRun& r) {
       // The direction must itself hold 直符, 九天 or gate 生. The opposite palace must hold none of
       // 直符, 九天, 九地 or gate 生, and must not be the envoy's palace.
       if (!(Deity(r, "直符") || Deity(r, "九天") || Gate(r, "生"))) return false;
       const PalaceRead o = Opposite(r);
       return !(o.DeityIs("直符") || o.DeityIs("九天") || o.DeityIs("九地") || o.GateIs("生") || o.envoy);
     },
     "三胜宫五不击，居此方攻击对方，百战百胜。", 2, 0},
    FirstPattern{14, "", [](const DirectionRun& r) { return Deity(r, "直符") && H(r).Has("丙"); },
     "飞鸟跌穴，可以从生门击死门，一敌万人，百战百胜。出兵、行营、远游百事俱吉。君子利，小人凶。", 2, 0},
    FirstPattern{15, "", [](const DirectionRun& r) { return Deity(r, "直符") && E(r).Has("丙") && OpenRestLife(r); },
     "青龙回首，利见大人、举兵、利客、扬威万里、从生门击死门，一敌万人，百事皆吉。", 4, 0},
    FirstPattern{16, "", [](const DirectionRun& r) { return r.cap.envoy && E(r).Has("丁"); },
     "玉女守门，其方可以从事阴私和合之事，大吉大利。", 2, 0},
    FirstPattern{17, "",
     [](const DirectionRun& r) {
       // Each wonder has its own pair of partners. 乙 needs 己 or 辛, 丙 needs 戊 or 庚, and 丁 needs 壬
       // or 癸.
       return Deity(r, "直符") && ((H(r).Has("乙") && PartnerOf(r, "己", "辛")) ||
                                   (H(r).Has("丙") && PartnerOf(r, "戊", "庚")) ||
                                   (H(r).Has("丁") && PartnerOf(r, "壬", "癸")));
     },
     "三奇得使，其方可以施恩赏功、发号施令，百事俱吉。", 2, 0},
    FirstPattern{18, "", [](const DirectionRun& r) { return Deity(r, "太阴") && OpenRestLife(r) && DeceptionStems(r); },
     "真诈，宜施恩、隐遁、求仙。", 2, 0},
    FirstPattern{19, "", [](const DirectionRun& r) { return Deity(r, "九地") && OpenRestLife(r) && DeceptionStems(r); },
     "重诈，宜进人口、取财、拜官、受爵。", 2, 0},
    FirstPattern{20, "", [](const DirectionRun& r) { return Deity(r, "六合") && OpenRestLife(r) && DeceptionStems(r); },
     "休诈，宜合药、治邪、祈禳之事。", 2, 0},
    FirstPattern{21, "", [](const DirectionRun& r) { return Deity(r, "九地") && Gate(r, "杜") && FalseStems(r); },
     "地假，宜潜伏、藏形、隐神。", 2, 0},
    FirstPattern{22, "", [](const DirectionRun& r) { return Deity(r, "六合") && Gate(r, "杜") && FalseStems(r); },
     "六合假，利逃亡。", 2, 0},
    FirstPattern{23, "", [](const DirectionRun& r) { return Deity(r, "九天") && Gate(r, "景") && FalseStems(r); },
     "天假，威德、威武、太阴，宜陈利、便进谒、干求。", 2, 0},
    FirstPattern{24, "", [](const DirectionRun& r) { return Deity(r, "九地") && Gate(r, "伤") && FalseStems(r); },
     "神假，利埋葬。", 2, 0},
    FirstPattern{25, "", [](const DirectionRun& r) { return Deity(r, "九天") && Gate(r, "惊") && FalseStems(r); },
     "人假，利捕逃亡。", 2, 0},
    FirstPattern{26, "", [](const DirectionRun& r) { return Deity(r, "太阴") && Gate(r, "杜") && FalseStems(r); },
     "太阴假，利遗人、间谍、探事。", 2, 0},
    FirstPattern{27, "", [](const DirectionRun& r) { return Deity(r, "九地") && Gate(r, "死") && FalseStems(r); },
     "鬼假，利超亡、荐度。", 2, 0},
    FirstPattern{28, "", [](const DirectionRun& r) { return H(r).Has("乙"); }, nullptr, 0, 0},
    FirstPattern{29, "", [](const DirectionRun& r) { return H(r).Has("丙"); }, nullptr, 0, 0},
    FirstPattern{30, "", [](const DirectionRun& r) { return H(r).Has("丁"); }, nullptr, 0, 0},
};

// Where a member departs from the common list: another condition, text or
// change, or no such test at all.
struct Departure {
  // Keyed by palace and test id. Any field left null or empty falls back to the common test.
  int palace;
  int id;
  Cond cond;          // nullptr: the common condition
  const char* text;   // nullptr: the common text
  std::optional<int> change;
  bool omitted;
};

// For example, palace 3 keeps test 4's condition and text but raises its change from 2 to 3.
// Palace 1 drops test 29 entirely, which matches its missing 丙 mood.
const Departure kDepartures[] = {
    {3, 2, nullptr,
     "风遁，其方可以默吸风云喷巽锦旗、沉呤听音、祷祭风伯雨师、敌垒站立旌旗，顺风迎敌、以候风应。", {}, false},
    {3, 4, nullptr, nullptr, 3, false},
    {4, 2, [](const DirectionRun& r) { return Wind(r) || H(r).Has("乙") || H(r).Has("丙"); }, nullptr, {},
     false},
    {4, 5, [](const DirectionRun& r) { return Wind(r) || H(r).Has("乙"); }, nullptr, {}, false},
    {4, 9, [](const DirectionRun& r) { return Wind(r) || H(r).Has("乙"); }, nullptr, {}, false},
    {4, 4, nullptr, nullptr, 3, false},
    {9, 29,
     [](const DirectionRun& r) {
       // Here the earth caption's whole text is compared, not a stem it contains. So an earth
       // caption of exactly 戊 or 辛 under 直符 blocks the south's 丙 mood.
       return H(r).Has("丙") && !(Deity(r, "直符") && (E(r).text == "戊" || E(r).text == "辛"));
     },
     nullptr, {}, false},
    {2, 2, [](const DirectionRun& r) { return Wind(r) || H(r).Has("丙"); }, nullptr, {}, false},
    {2, 3, [](const DirectionRun& r) { return H(r).Has("乙"); }, nullptr, {}, false},
    {7, 8, nullptr, nullptr, 3, false},
    {6, 8, nullptr, nullptr, 3, false},
    {1, 1, nullptr, nullptr, 3, false},
    {1, 7, [](const DirectionRun& r) { return H(r).Has("乙"); }, nullptr, {}, false},
    {1, 29, nullptr, nullptr, {}, true},
};

// The moods of the three wonders 乙 丙 丁 on the heaven plate, by palace.
struct Mood {
  const char* text;
  int change;
};
struct PalaceMoods {
  int palace;
  Mood wonder[3];  // 乙, 丙, 丁
};
// Found by palace number. The wonder index is the test id less 28: 28 is 乙, 29 is 丙, 30 is 丁.
const PalaceMoods kMoods[8] = {
    {3,
     {{"三奇喜怒，为白兔进宫，造作、谒见、出行吉。", 2},
      {"三奇喜怒，为月入雷门，架柱、修门、修营、永逢吉庆。", 2},
      {"三奇喜怒，为火之精，若修营此方，可用竹级七个，燃火前引，人夫行四步灭火，则兴工必有祥应。", 2}}},
    {4,
     {{"三奇喜怒，为玉兔乘风，百事吉。", 2},
      {"三奇喜怒，名火行，风起龙神助威发生之道，百事吉。", 2},
      {"三奇喜怒，名玉女，留神大风成象。", 2}}},
    {9,
     {{"三奇喜怒，为白兔当阳，宜作显扬、煅药、炼丹、百事宜良。", 2},
      {"三奇喜怒，为帝旺乡，百事吉。", 2},
      {"三奇喜怒，乘旺而太炎，能锁铄万物，燥暴不常。", -2}}},
    {2,
     {{"三奇喜怒，为玉兔暗目，又名入墓，上官、远行、市贾、适移、修作用之，立凶灾殃。", -2},
      {"三奇喜怒，为子居母腹，百事吉。", 2},
      {"三奇喜怒，为玉女游地户，百事吉。", 2}}},
    {7,
     {{"三奇喜怒，名受制，事多不利。", -2},
      {"三奇喜怒，名凤凰拆翅，事多不利。", -2},
      {"三奇喜怒，火死金旺之乡，能凶能吉。", 0}}},
    {6,
     {{"三奇喜怒，为玉兔入林，上官、远行、修筑并吉。", 2},
      {"三奇喜怒，为光明不全，又名入墓，凶不可用。", -2},
      {"三奇喜怒，名火照天门，又名玉女游天门，其妙异常之比。", 2}}},
    {1,
     {{"三奇喜怒，为玉兔饮泉，百事吉。", 2},
      {nullptr, 0},  // the north has no 丙 test
      {"三奇喜怒，威德收藏，可镇静勿显扬。", -2}}},
    {8,
     {{"三奇喜怒，为玉兔步青，百事吉。", 2},
      {"三奇喜怒，为凤入丹山，百事凶。", -2},
      {"三奇喜怒，为玉女游鬼门，百事凶。", -2}}},
};

// Gives nullptr for a palace with no row, such as 5, and for an empty slot. RateFirstPatterns then
// skips the test.
const Mood* MoodOf(int palace, int wonder) {
  for (const PalaceMoods& m : kMoods)
    if (m.palace == palace) return m.wonder[wonder].text ? &m.wonder[wonder] : nullptr;
  return nullptr;
}

// The departures of one member, by test id (ids run up to 71).
using MemberDepartures = std::array<const Departure*, 72>;
const MemberDepartures& DeparturesOf(int palace) {
  // Built once, on the first call. If kDepartures listed one palace and id twice, the later entry
  // would replace the earlier.
  static const auto kByRow = [] {
    std::array<MemberDepartures, 8> rows{};
    for (const Departure& d : kDepartures) rows[DirectionRow(d.palace)][d.id] = &d;
    return rows;
  }();
  static const MemberDepartures kNone{};
  const int row = DirectionRow(palace);
  // A palace without a direction row gets the all-null table, so every common test applies to it
  // unchanged.
  return row < 0 ? kNone : kByRow[row];
}

// Each pattern starts a new line behind kPatternHead.
void AppendPattern(DirectionRun& r, std::string_view text) {
  std::string& t = r.Text();
  t += "\r\n";
  t += kPatternHead;
  t += text;
}

// Second step. Form-B texts put the PeriodUnit between lead and tail.
template <typename SecondCond>
struct SecondPattern {
  SecondCond cond;  // bool(const DirectionRun&)
  const char* lead;
  // In form B the direction's periodUnit is inserted between lead and tail.
  const char* tail;  // nullptr: form A (lead is the whole text)
  int change;
};
template <typename SecondCond>
SecondPattern(SecondCond, const char*, const char*, int) -> SecondPattern<SecondCond>;

// An exact text comparison with the chart's stem.
bool ChartStemIs(const DirectionRun& r, std::string_view s) { return r.v.ChartStem == s; }
bool Chief(const DirectionRun& r) { return Deity(r, "直符"); }

// Home star of each palace; the star opposite its home is the home star of
// the opposite palace. "芮禽" is compared whole, the others by character.
struct HomeStar {
  // The empty names at 0 and 5 leave both fields at -1, so At is always false for them.
  int whole = -1, character = -1;
  consteval HomeStar(const char* name) {
    const std::string_view n = name;
    if (n == "芮禽")
      whole = StarId(name).index;
    else if (!n.empty())
      character = StarChar(name).index;
  }
  bool At(const PalaceRead& c) const {
    if (whole >= 0) return c.star == whole;
    // The star is tested by character bit in the caption's begin and end masks. This lets a star
    // character match at either end of the caption.
    return character >= 0 && (((c.starBegins | c.starEnds) >> character) & 1);
  }
};
constexpr HomeStar kHomeStar[10] = {"", "蓬", "芮禽", "冲", "辅", "", "心", "柱", "任", "英"};
bool StarAtHomeOf(const DirectionRun& r, int home) {
  // Palace 5 and any value outside 1..9 have no home star.
  if (home < 1 || home > 9 || home == 5) return false;
  // The palace is compared by its number cell.
  return kHomeStar[home].At(r.cap);
}
int PalaceOfCell(const DirectionRun& r) { return r.cap.cell; }

// Every row whose condition holds adds its line and its change, so several can fire together. For
// example, heaven 庚 over earth 癸 under 直符 matches 大隔, 时隔 and 伏宫格, for -6 in all.
const std::tuple kSecondPatterns{
    SecondPattern{[](const DirectionRun& r) { return H(r).Has("乙") && (E(r).Has("辛") || E(r).Has("庚")); },
     "青龙逃走，此", "不宜举兵，失财、遗亡、破败，主客俱伤百事凶。", -2},
    SecondPattern{[](const DirectionRun& r) { return H(r).Has("辛") && E(r).Has("乙"); }, "白虎猖狂，此",
     "不宜举事，主客俱伤，婚姻、修造大凶。", -2},
    SecondPattern{[](const DirectionRun& r) { return H(r).Has("丁") && E(r).Has("癸"); },
     "朱雀入江，文书失脱、文书牵连、惊恐怪梦、用兵防奸，口舌犹未能，官事使人愁，或有诉讼，自陷刑狱，或闻火起，不必往救，使人百事皆凶。",
     nullptr, -2},
    SecondPattern{[](const DirectionRun& r) { return H(r).Has("癸") && E(r).Has("丁"); },
     "螣蛇跃跻，跃跻迷路程，忧惶难进步，端坐却不宁，此", "百事不利。", -2},
    SecondPattern{[](const DirectionRun& r) { return H(r).Has("庚") && E(r).Has("癸"); },
     "大隔，图谋未可通，求人终不见，端坐即还宫。不宜远行，车破马死，造作人财破散。此", "不可用，百事皆凶。", -2},
    SecondPattern{[](const DirectionRun& r) { return H(r).Has("庚") && E(r).Has("壬"); }, "小隔，不宜出师。", nullptr,
     -2},
    SecondPattern{[](const DirectionRun& r) { return H(r).Has("庚") && (Chief(r) || E(r).HasText(r.v.ChartStem)); },
     "时隔，闻客先败，大凶。", nullptr, -2},
    SecondPattern{[](const DirectionRun& r) { return H(r).Has("庚") && E(r).Has("己"); }, "刑隔，此",
     "出师，车破马死，中道而止，士卒逃亡，慎勿追之，反招凶咎。求谋主失名、破财、疾病。", -2},
    SecondPattern{[](const DirectionRun& r) { return H(r).Has("庚") && E(r).Has("丙"); }, "白入荧，此",
     "对敌，宜防贼来。", -2},
    SecondPattern{[](const DirectionRun& r) { return H(r).Has("丙") && E(r).Has("庚"); }, "荧入白，此",
     "战宜回避，不宜冲击，占贼来信必虚诈。", -2},
    SecondPattern{[](const DirectionRun& r) { return H(r).Has("庚") && E(r).HasText(r.v.DayStem); }, "伏干格，此",
     "主客斗伤皆不利。若是战斗须不利，大都为主必遭擒。", -2},
    SecondPattern{[](const DirectionRun& r) { return H(r).HasText(r.v.DayStem) && E(r).Has("庚"); }, "飞干格，此",
     "战斗，主客两伤。", -2},
    SecondPattern{[](const DirectionRun& r) { return H(r).Has("庚") && Chief(r); }, "伏宫格，此",
     "主客皆不利，见人不在。交锋多不利，为客少成功。", -2},
    SecondPattern{[](const DirectionRun& r) { return E(r).Has("庚") && Chief(r); }, "飞宫格，此",
     "主客不利，宜固守，出则大将遭擒。", -2},
    SecondPattern{[](const DirectionRun& r) {
       return r.cap.envoy && (E(r).Has("庚") || H(r).Has("庚"));
     },
     "同宫格，宜固守，伏藏。", nullptr, 0},
    SecondPattern{[](const DirectionRun& r) {
       // These tests use the palace's number cell, not the run's palace field.
       return (r.cap.cell == 1 && H(r).Has("丙")) || (r.cap.cell == 6 && H(r).Has("乙"));
     },
     "三奇受制，万事不可举。", nullptr, -2},
    SecondPattern{[](const DirectionRun& r) {
       return (r.cap.cell == 2 && H(r).Has("乙")) || (r.cap.cell == 6 && H(r).Has("丙")) ||
              (r.cap.cell == 8 && H(r).Has("丁"));
     },
     "三奇入墓，不可举兵，百事皆凶。", nullptr, -2},
    SecondPattern{[](const DirectionRun& r) { return Chief(r) && StarAtHomeOf(r, PalaceOfCell(r)); },
     "伏呤格，宜收敛货财。不宜用兵，主孝服损人口。", nullptr, -1},
    SecondPattern{[](const DirectionRun& r) { return Chief(r) && PalaceOfCell(r) != 0 && StarAtHomeOf(r, 10 - PalaceOfCell(r)); },
     "反呤格，只宜散恤仓库。不宜举兵动众。", nullptr, -1},
    SecondPattern{[](const DirectionRun& r) {
       // The earth must hold 癸; the second 癸 may come from the heaven caption or from the chart's
       // stem.
       return E(r).Has("癸") && (H(r).Has("癸") || ChartStemIs(r, "癸"));
     },
     "天网四张，只宜避难、隐伏，若敌人来攻，当自溃败。天网四张不可当，此",
     "用事有灾殃，若是有人强出者，立便身躯见血光。", -2},
    SecondPattern{[](const DirectionRun& r) { return Chief(r) && H(r).Has("戊") && ChartStemIs(r, "戊"); },
     "六戊天门，宜远行万里，市贾，百事吉。乘龙万里，凶恶不敢害，鸡不鸣，犬不吠，将兵客胜，闻忧无，闻喜有，小人惊走亡命。",
     nullptr, 2},
    SecondPattern{[](const DirectionRun& r) { return Chief(r) && H(r).Has("己") && ChartStemIs(r, "己"); },
     "六己地户，宜深谋秘密之事，独出独入无有见者，利出官、嫁娶。不宜市贾，显扬之事，小人不利，亡命惊走。", nullptr, 2},
    SecondPattern{[](const DirectionRun& r) { return Chief(r) && H(r).Has("庚") && ChartStemIs(r, "庚"); },
     "六庚天狱，宜屯营、固守。闻忧有，闻喜无，不宜市贾、入官、嫁娶。强有出者，必见斗争，必遇刑罪，或被凌辱。", nullptr,
     -2},
    SecondPattern{[](const DirectionRun& r) {
       return Chief(r) && ((H(r).Has("辛") && ChartStemIs(r, "辛")) ||
                           (H(r).Has("壬") && ChartStemIs(r, "壬")) ||
                           (H(r).Has("癸") && ChartStemIs(r, "癸")));
     },
     "六辛至癸，此", "行兵、出入并凶，强有出者，斧锧在前，行为受累，行遇死人，罪罚缠身。", -2},
};

template <typename EscapeCond>
struct EscapeTest {
  EscapeCond cond;  // bool(const DirectionRun&)
  const EscapeTexts* texts;
};
template <typename EscapeCond>
EscapeTest(EscapeCond, const EscapeTexts*) -> EscapeTest<EscapeCond>;
// Each matching escape appends its lines through AppendEscapeLines with the run's DingHorseBranch
// and adds 2 to the score.
const std::tuple kEscapes{
    EscapeTest{[](const DirectionRun& r) {
       return Gate(r, "开") && E(r).Contains("己") && H(r).Contains("乙");
     },
     &kEarthEscape},
    EscapeTest{[](const DirectionRun& r) {
       return Gate(r, "生") && E(r).Contains("丁") && H(r).Contains("丙");
     },
     &kHeavenEscape},
    EscapeTest{[](const DirectionRun& r) {
       return Gate(r, "休") && Deity(r, "太阴") && H(r).Contains("丁");
     },
     &kHumanEscape},
};

}  // namespace

// For each row, the palace filter and the gate filter are checked first. Then an omitting
// departure ends the test, and a departure's condition replaces the common one. A departure's text
// wins over the row's. A row with no text takes both its text and change from the palace's mood.
// For example, palace 3 under 休 with 九地 and heaven 丁 appends the ghost text and scores 3.
void RateFirstPatterns(DirectionRun& r) {
  const MemberDepartures& departures = DeparturesOf(r.palace);
  ForEachRow(kFirstPatterns, [&](const auto& t) {
    if (t.onlyPalace != 0 && t.onlyPalace != r.palace) return;
    if (!t.gate.Passes(r.cap)) return;
    const Departure* d = departures[t.id];
    if (d && d->omitted) return;
    if (!(d && d->cond ? d->cond(r) : t.cond(r))) return;
    const char* text = d && d->text ? d->text : t.text;
    int change = t.change;
    if (!text) {  // one of the three wonders
      const Mood* m = MoodOf(r.palace, t.id - 28);
      if (!m) return;
      text = m->text;
      change = m->change;
    }
    // This override is applied after the mood lookup, so a departure's change also replaces a
    // mood's change.
    if (d && d->change) change = *d->change;
    AppendPattern(r, text);
    r.v.Score += static_cast<float>(change);
  });
}

// No gate or palace filter applies here; every condition is tested on every direction.
void RatePatternsII(DirectionRun& r) {
  ForEachRow(kSecondPatterns, [&r](const auto& t) {
    if (!t.cond(r)) return;
    std::string& text = r.Text();
    text += "\r\n";
    text += kPatternHead;
    text += t.lead;
    if (t.tail) {
      text += r.periodUnit;
      text += t.tail;
    }
    r.v.Score += static_cast<float>(t.change);
  });
  ForEachRow(kEscapes, [&r](const auto& e) {
    if (!e.cond(r)) return;
    AppendEscapeLines(r.Text(), *e.texts, r.v.DingHorseBranch, "");
    r.v.Score += 2;
  });
}

}  // namespace hx

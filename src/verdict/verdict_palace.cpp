#include "verdict/verdict_palace.h"

#include <cstdint>

namespace hx {

namespace {

using caption_names::Pack3;

// Names found by their code in one step: 64 slots and a multiplier, chosen
// while the program is built, that gives every name a slot of its own.
template <std::size_t N>
class CodeTable {
 public:
  constexpr explicit CodeTable(const std::array<std::uint64_t, N>& codes) {
    for (std::uint64_t m = 0x9E3779B97F4A7C15ULL;; m += 2) {
      if (Fill(codes, m)) return;
    }
  }
  // Index of the name with this code, or -1.
  constexpr int Find(std::uint64_t code) const {
    const Entry& e = slots_[SlotOf(code, multiplier_)];
    return e.code == code ? e.index : -1;
  }

 private:
  struct Entry {
    std::uint64_t code = 0;
    int index = -1;  // an empty slot answers -1 whatever it is asked
  };
  static constexpr std::size_t SlotOf(std::uint64_t code, std::uint64_t m) {
    return static_cast<std::size_t>((code * m) >> 58);
  }
  constexpr bool Fill(const std::array<std::uint64_t, N>& codes, std::uint64_t m) {
    slots_ = {};
    for (std::size_t i = 0; i < N; ++i) {
      Entry& e = slots_[SlotOf(codes[i], m)];
      if (e.index >= 0) return false;
      e = {codes[i], static_cast<int>(i)};
    }
    multiplier_ = m;
    return true;
  }

  std::array<Entry, 64> slots_{};
  std::uint64_t multiplier_ = 0;
};

// Stem names and star characters are three bytes each: a caption is read
// three bytes at a time, at every byte, as a text search would.
template <std::size_t N>
constexpr CodeTable<N> CharTable(const std::array<std::string_view, N>& names) {
  std::array<std::uint64_t, N> codes{};
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i].size() != 3) throw "a name of three bytes";
    codes[i] = Pack3(names[i]);
  }
  return CodeTable<N>(codes);
}

constexpr auto kStemTable = CharTable(kStemNames);
constexpr auto kStarCharTable = CharTable(caption_names::kStarChars);

// Bit of the name packed as `code`, or 0.
template <std::size_t N>
constexpr std::uint16_t BitOf(const CodeTable<N>& table, std::uint32_t code) {
  const int i = table.Find(code);
  return i < 0 ? 0 : static_cast<std::uint16_t>(1u << i);
}

StemCaption ReadStems(std::string_view text) {
  StemCaption c{text};
  if (text.size() < 3) return c;
  const std::size_t last = text.size() - 3;
  c.firstCode = Pack3(text.substr(0, 3));
  c.lastCode = Pack3(text.substr(last, 3));
  c.begins = BitOf(kStemTable, c.firstCode);
  c.ends = BitOf(kStemTable, c.lastCode);
  c.holds = c.begins | c.ends;
  for (std::size_t i = 1; i < last; ++i) c.holds |= BitOf(kStemTable, Pack3(text.substr(i, 3)));
  return c;
}

// A whole caption of up to seven bytes as one number (its length in the top
// byte); longer texts get a number no name has.
constexpr std::uint64_t WholeCode(std::string_view s) {
  if (s.size() > 7) return ~std::uint64_t{0};
  std::uint64_t code = static_cast<std::uint64_t>(s.size()) << 56;
  for (std::size_t i = 0; i < s.size(); ++i)
    code |= static_cast<std::uint64_t>(static_cast<unsigned char>(s[i])) << (8 * i);
  return code;
}

template <std::size_t N>
constexpr CodeTable<N> WholeTable(const std::array<std::string_view, N>& names) {
  std::array<std::uint64_t, N> codes{};
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i].size() > 7) throw "a short name";
    codes[i] = WholeCode(names[i]);
  }
  return CodeTable<N>(codes);
}

constexpr auto kGateTable = WholeTable(kGateCycle);
constexpr auto kDeityTable = WholeTable(kDeityOrder);
constexpr auto kStarTable = WholeTable(kStarCycle);

}  // namespace

namespace {

// The star characters each star caption begins and ends with.
struct StarChars {
  std::uint16_t begins, ends;
};
constexpr std::array<StarChars, 8> kStarCycleChars = [] {
  std::array<StarChars, 8> chars{};
  for (std::size_t i = 0; i < 8; ++i) {
    const std::string_view star = kStarCycle[i];
    chars[i] = {BitOf(kStarCharTable, Pack3(star)), BitOf(kStarCharTable, Pack3(star.substr(star.size() - 3)))};
  }
  return chars;
}();

// A stem caption laid by the rule: one or two whole stems. Between the two
// no stem's bytes can stand (a stem starts with a lead byte), so the stems
// it holds are the two.
StemCaption LaidStems(std::string_view text, const std::array<int, 2>& stems) {
  const int last = stems[1] >= 0 ? stems[1] : stems[0];
  StemCaption c{text};
  c.begins = static_cast<std::uint16_t>(1u << stems[0]);
  c.ends = static_cast<std::uint16_t>(1u << last);
  c.holds = c.begins | c.ends;
  c.firstCode = Pack3(kStemNames[stems[0]]);
  c.lastCode = Pack3(kStemNames[last]);
  return c;
}

// The captions as the window holds them, whatever they are.
PalaceRead ReadCaptions(const PalaceCaptions& c, int palace) {
  PalaceRead r;
  r.cell = palace;
  r.gate = kGateTable.Find(WholeCode(c.gate));
  r.deity = kDeityTable.Find(WholeCode(c.deity));
  r.star = kStarTable.Find(WholeCode(c.star));
  if (c.star.size() >= 3) {
    r.starBegins = BitOf(kStarCharTable, Pack3(c.star));
    r.starEnds = BitOf(kStarCharTable, Pack3(std::string_view(c.star).substr(c.star.size() - 3)));
  }
  r.envoy = c.envoyMark == "使";
  r.earth = ReadStems(c.earthStem);
  r.heaven = ReadStems(c.heavenStem);
  return r;
}

// The same, from the names the laying rule wrote there.
PalaceRead ReadLaid(const PalaceCaptions& c, const LaidPalace& n, int palace) {
  PalaceRead r;
  r.cell = palace;
  r.gate = n.gate;
  r.deity = n.deity;
  r.star = n.star;
  r.starBegins = kStarCycleChars[n.star].begins;
  r.starEnds = kStarCycleChars[n.star].ends;
  r.envoy = n.envoy;
  r.earth = LaidStems(c.earthStem, n.earthStems);
  r.heaven = LaidStems(c.heavenStem, n.heavenStems);
  return r;
}

}  // namespace

PalaceRead ReadPalace(const ChartWindowModel& chart, int palace) {
  if (palace < 1 || palace > 9 || palace == 5) return {};
  const PalaceCaptions& c = chart.Record()[palace];
  if (const ChartPlates* plates = chart.LaidPlates()) return ReadLaid(c, LaidNames(*plates, palace), palace);
  return ReadCaptions(c, palace);
}

ChartRead ReadChart(const ChartWindowModel& chart) {
  ChartRead r;
  for (int p : kOuterPalaces) r.palace[p] = ReadPalace(chart, p);
  return r;
}

const EscapeTexts kEarthEscape = {
    "地遁，有事呼本旬玉女丁",
    "慎勿反头。其方可以藏休兵钱、立寨安营。建府造、置仓库、筑垣墙、安坟开矿、修道求仙、逃亡绝迹、出阵攻城、百事大吉。"};
const EscapeTexts kHeavenEscape = {
    "天遁，有事呼本旬玉女丁",
    "慎勿反头。其方利朝君王、礼神求福、极利征战、使敌自伏。可以上书献策、求官进职、修身隐迹、剪恶除凶、市买出行、百事俱吉。婚姻入宅，往来此，大吉。"};
const EscapeTexts kHumanEscape = {
    "人遁，有事呼本旬玉女丁",
    "慎勿反头。其方可以选贤人、求猛将、隐形保身、通灵入梦、受道成功、说敌和仇、藏伏献策、嫫、谋结婚姻、添进人口、和合交易、利市十倍。天则随其所求，地则随其所视，人则随其所令，保持全胜之玄机也。"};

void AppendEscapeLines(std::string& out, const EscapeTexts& e, std::string_view ding, std::string_view errand) {
  out += "\r\n";
  out += kPatternHead;
  out += e.opening;
  out += ding;
  out += "而出，其神随护。";
  out += "\r\n        咒曰：“丁";
  out += ding;
  out += "玉女护我佑我，毋令伤我。视我者瞽，听我者反受其殃。”";
  out += "\r\n        咒毕行去，";
  out += errand;
  out += e.closingBody;
}

}  // namespace hx

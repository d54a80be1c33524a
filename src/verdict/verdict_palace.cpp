#include "verdict/verdict_palace.h"

#include <cstdint>

namespace hx {

namespace {

// Stem names and star characters are three bytes each: a caption is read
// three bytes at a time, at every byte, as a text search would.
constexpr std::uint32_t Pack(std::string_view s) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(s[0])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[2]));
}

template <std::size_t N>
constexpr std::array<std::uint32_t, N> Packed(const std::array<std::string_view, N>& names) {
  std::array<std::uint32_t, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i].size() != 3) throw "a name of three bytes";
    out[i] = Pack(names[i]);
  }
  return out;
}

constexpr auto kStemCodes = Packed(kStemNames);
constexpr auto kStarCharCodes = Packed(caption_names::kStarChars);

// Bit of the name the three bytes at i spell, or 0.
template <std::size_t N>
std::uint16_t BitAt(const std::array<std::uint32_t, N>& codes, std::string_view text, std::size_t i) {
  const std::uint32_t code = Pack(text.substr(i, 3));
  for (std::size_t k = 0; k < N; ++k)
    if (codes[k] == code) return static_cast<std::uint16_t>(1u << k);
  return 0;
}

StemCaption ReadStems(std::string_view text) {
  StemCaption c{text};
  if (text.size() < 3) return c;
  const std::size_t last = text.size() - 3;
  c.begins = BitAt(kStemCodes, text, 0);
  c.ends = BitAt(kStemCodes, text, last);
  c.holds = c.begins | c.ends;
  for (std::size_t i = 1; i < last; ++i) c.holds |= BitAt(kStemCodes, text, i);
  return c;
}

template <std::size_t N>
int WholeIndex(const std::array<std::string_view, N>& names, std::string_view text) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == text) return static_cast<int>(i);
  return -1;
}

}  // namespace

PalaceRead ReadPalace(const ChartWindowModel& chart, int palace) {
  PalaceRead r;
  if (palace < 1 || palace > 9 || palace == 5) return r;
  const PalaceCaptions& c = chart.Record()[palace];
  r.cell = palace;
  r.gate = WholeIndex(kGateCycle, c.gate);
  r.deity = WholeIndex(kDeityOrder, c.deity);
  r.star = WholeIndex(kStarCycle, c.star);
  if (c.star.size() >= 3) {
    r.starBegins = BitAt(kStarCharCodes, c.star, 0);
    r.starEnds = BitAt(kStarCharCodes, c.star, c.star.size() - 3);
  }
  r.envoy = c.envoyMark == "使";
  r.earth = ReadStems(c.earthStem);
  r.heaven = ReadStems(c.heavenStem);
  return r;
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

std::string EscapeLines(const EscapeTexts& e, const std::string& ding, const std::string& errand) {
  std::string out;
  AppendEscapeLines(out, e, ding, errand);
  return out;
}

}  // namespace hx

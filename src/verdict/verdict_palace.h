// The captions of one outer palace as a verdict writer reads them from the
// chart window, read once for a whole report: each caption becomes the index
// of the name it is (or -1) and, for stems and stars, the characters it
// begins with, ends with or holds. A chart as the laying rule left it gives
// these from the rule's own indices; captions set by hand are decoded. The
// tests of the verdicts then compare numbers; the texts stay at hand for the
// lines that print them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "chart/chart_window_model.h"
#include "chart/laying.h"
#include "common/ganzhi.h"
#include "verdict/verdict_caption.h"

namespace hx {

namespace caption_names {

// The star characters the verdicts test one by one ("芮禽" holds two).
inline constexpr std::array<std::string_view, 9> kStarChars = {"蓬", "任", "冲", "辅", "英",
                                                               "芮", "禽", "柱", "心"};

template <std::size_t N>
constexpr int IndexIn(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

// Three bytes (one stem or star character) as one number.
constexpr std::uint32_t Pack3(std::string_view s) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(s[0])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[2]));
}

// Stops the build when a literal names nothing.
consteval int Known(int index) {
  if (index < 0) throw "not a caption name";
  return index;
}

}  // namespace caption_names

// A name written as a literal in a verdict table or test, resolved while the
// program is built: StemId("乙") is stem 1.
struct StemId {
  int index;
  consteval StemId(const char* name) : index(caption_names::Known(caption_names::IndexIn(kStemNames, name))) {}
};
struct GateId {  // index in kGateCycle
  int index;
  consteval GateId(const char* name) : index(caption_names::Known(caption_names::IndexIn(kGateCycle, name))) {}
};
struct DeityId {  // index in kDeityOrder
  int index;
  consteval DeityId(const char* name)
      : index(caption_names::Known(caption_names::IndexIn(kDeityOrder, name))) {}
};
struct StarId {  // a whole star caption: index in kStarCycle
  int index;
  consteval StarId(const char* name) : index(caption_names::Known(caption_names::IndexIn(kStarCycle, name))) {}
};
struct StarChar {  // one star character: index in kStarChars
  int index;
  consteval StarChar(const char* name)
      : index(caption_names::Known(caption_names::IndexIn(caption_names::kStarChars, name))) {}
};

// A stem caption ("戊", or "戊己" where the centre's stem stands beside
// palace 2's) and the stems it begins with, ends with and holds anywhere.
struct StemCaption {
  std::string_view text;
  std::uint16_t begins = 0, ends = 0, holds = 0;  // bit i: stem i (甲 = 0)
  std::uint32_t firstCode = 0, lastCode = 0;      // Pack3 of the first and last three bytes

  bool Begins(StemId s) const { return (begins >> s.index) & 1; }
  bool Ends(StemId s) const { return (ends >> s.index) & 1; }
  // The first or the last character is the stem.
  bool Has(StemId s) const { return ((begins | ends) >> s.index) & 1; }
  bool Contains(StemId s) const { return (holds >> s.index) & 1; }
  // Has() for a stem the verdict state keeps as text (the day stem, the
  // chart stem); an empty text matches nothing.
  bool HasText(std::string_view stem) const {
    if (stem.size() != 3) return CaptionHas(text, stem);
    const std::uint32_t code = caption_names::Pack3(stem);
    return text.size() >= 3 && (code == firstCode || code == lastCode);
  }
  bool operator==(const StemCaption&) const = default;
};

struct PalaceRead {
  int cell = 0;    // the hidden number cell: the palace number, 0 for any other palace
  int gate = -1;   // index in kGateCycle of the whole caption, -1 for any other text
  int deity = -1;  // index in kDeityOrder
  int star = -1;   // index in kStarCycle
  std::uint16_t starBegins = 0, starEnds = 0;  // bit i: kStarChars[i]
  bool envoy = false;                          // the envoy mark is "使"
  StemCaption earth, heaven;

  bool GateIs(GateId g) const { return gate == g.index; }
  bool DeityIs(DeityId d) const { return deity == d.index; }
  bool StarIs(StarId s) const { return star == s.index; }
  bool StarBegins(StarChar c) const { return (starBegins >> c.index) & 1; }
  // The first or the last character of the star caption is c.
  bool StarHas(StarChar c) const { return ((starBegins | starEnds) >> c.index) & 1; }
  bool operator==(const PalaceRead&) const = default;
};

// A chart as the laying rule left it is read from the rule's own indices;
// once a caption has been set by hand, from the captions.
PalaceRead ReadPalace(const ChartWindowModel& chart, int palace);

// The eight outer palaces, read once for a whole report. The texts are views
// into the chart window, which no verdict changes while it judges.
struct ChartRead {
  std::array<PalaceRead, 10> palace{};  // by palace number; 5 stays unread
  const PalaceRead& operator[](int p) const { return palace[p]; }
};
ChartRead ReadChart(const ChartWindowModel& chart);

// Texts shared by the escapes of the overall verdict and of the direction
// verdicts: the opening, the incantation around the 丁 branch, and the body
// of the closing line after "咒毕行去，".
struct EscapeTexts {
  const char* opening;
  const char* closingBody;
};
extern const EscapeTexts kEarthEscape;  // 地遁
extern const EscapeTexts kHeavenEscape;  // 天遁
extern const EscapeTexts kHumanEscape;   // 人遁

// Appends the three lines of an escape, each after its own CR LF; `errand`
// stands between "咒毕行去，" and the closing body (empty in a direction
// block).
void AppendEscapeLines(std::string& out, const EscapeTexts& e, std::string_view dingHorseBranch,
                       std::string_view errand);

inline constexpr const char* kPatternHead = "    吉凶格局：";
inline constexpr const char* kSituationHead = "    吉凶时局：";

}  // namespace hx

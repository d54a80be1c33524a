// The rotating-plate rule: one routine lays the chart of any of the 1080
// chart codes ("0101".."0960" yang, "1101".."1960" yin).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_record.h"

namespace hx {

// True for exactly the 1080 valid codes (compared as text).
bool IsValidChartCode(std::string_view code);

// The numbers of the rule, from which every caption follows.
struct ChartPlates {
  bool yin = false;
  int ju = 1;             // 1..9
  int number = 1;         // NN, 1..60
  int xun = 0;            // 0..5
  std::array<int, 10> earthPlate{};  // stem index (0..9) per palace 1..9
  int dutyPalace = 1;     // 1..9, may be 5
  int hourPalace = 1;     // never 5

  int pillarStem = 0;     // t: stem index of the pillar, 0 (甲) .. 9 (癸)
  int leaderStem = 4;     // stem index the xun leader hides under
  int leaderBranch = 0;   // branch index of the xun leader
  int dutyRingPalace = 1; // dutyPalace with the centre read as 2
  int envoyPalace = 1;    // never 5
  int heavenTurn = 0;     // ring steps forward from dutyRingPalace to hourPalace
  int gateTurn = 0;       // ring steps forward from dutyRingPalace to envoyPalace
  // The outer palaces along the ring starting at the ju's palace (5 read as
  // 2), and the palace where each one's earth captions and home star land.
  std::array<int, 8> sourcePalaces{};
  std::array<int, 8> heavenDestinations{};
};

// The intermediate values of the rule with the captions, for tests and
// tooltips.
struct ChartLayout : ChartPlates {
  ChartRecord record;
  std::string dutyChief;  // star caption of the duty palace ("芮禽" for 2 or 5)
  std::string dutyEnvoy;  // gate caption of the duty palace ("死" for 2 or 5)
};

// Computes the whole chart of a code; nullopt for an invalid code.
std::optional<ChartLayout> LayChartLayout(std::string_view code);
std::optional<ChartRecord> LayChart(std::string_view code);
// Writes every caption of the outer palaces of a valid code into `record`,
// reusing its strings, and gives the plates; an invalid code writes nothing.
std::optional<ChartPlates> LayChartInto(std::string_view code, ChartRecord& record);

// What an outer palace shows, as indices into the name tables: the captions
// are these names.
struct LaidPalace {
  std::array<int, 2> earthStems{};   // the second is -1 but in palace 2 (the centre's)
  std::array<int, 2> heavenStems{};  // the earth stems of the palace they come from
  int star = 0;                      // kStarCycle
  int gate = 0;                      // kGateCycle
  int deity = 0;                     // kDeityOrder
  bool envoy = false;                // "使"
};
LaidPalace LaidNames(const ChartPlates& plates, int palace);

// One caption write of a chart procedure: field, palace, caption.
struct CaptionWrite {
  CaptionField field;
  int palace;
  std::string text;
  bool operator==(const CaptionWrite&) const = default;
};
// The 64 writes of a chart procedure in the order it performs them; empty for
// an invalid code. The window takes a whole chart at once (LayChartInto), so
// nothing in the program writes in this order: it is the order stated apart
// from the laying, which the tests hold to the logged writes and to the
// captions.
std::vector<CaptionWrite> ChartWriteOrder(std::string_view code);

}  // namespace hx

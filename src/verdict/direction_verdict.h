// The verdict of one outer palace: gate with the duty envoy, star, deity,
// stem pairing, star-and-gate pairing, the two pattern steps and the
// palace's fortune index. One routine serves the eight directions; the
// per-palace differences are table rows.
#pragma once

#include <string>
#include <string_view>

#include "chart/chart_window_model.h"
#include "verdict/verdict_palace.h"
#include "verdict/verdict_state.h"

namespace hx {

// One running direction verdict: the palace's captions read at its start and
// the rating word that the stem line carries from one sentence to the next.
struct DirectionRun {
  const ChartWindowModel& chart;
  VerdictState& v;
  std::string_view periodUnit;
  int palace;
  PalaceRead cap;
  std::string pairRating;
  // The whole chart when it has been read for the report; otherwise another
  // palace is read from the window when a test needs it.
  const ChartRead* all = nullptr;
  // Where the block goes: VerdictText, or the end of a report being written.
  std::string* out = nullptr;

  std::string& Text() { return out ? *out : v.VerdictText; }
};

// The eight members, in report order (E, SE, S, SW, W, NW, N, NE).
struct DirectionMember {
  int palace;
  const char* name;     // JudgeDirectionEast ...
  const char* word;     // direction word of the gate texts
  const char* heading;  // heading of the block in the report
};
extern const DirectionMember kDirectionMembers[8];
// Row of a palace in kDirectionMembers; -1 for palace 5 or out of range.
int DirectionRow(int palace);

// VerdictText := the block, Score := the direction's score, ScoreTotal += it.
// Each step appends to the block (RateGate starts it).
void JudgeDirection(const ChartWindowModel& chart, VerdictState& v, std::string_view periodUnit, int palace);
// The same with the whole chart already read, the block written at the end
// of `out` instead of into VerdictText.
void JudgeDirection(const ChartWindowModel& chart, const ChartRead& captions, VerdictState& v,
                    std::string_view periodUnit, int palace, std::string& out);

// The steps, in the order JudgeDirection runs them.
void RateGate(DirectionRun& r);
void RateStar(DirectionRun& r);
void RateDeity(DirectionRun& r);
void RateStemPairing(DirectionRun& r);      // direction_pairing.cpp
void RateStarGatePairing(DirectionRun& r);  // direction_pairing.cpp
void RateFirstPatterns(DirectionRun& r);    // direction_patterns.cpp
void RatePatternsII(DirectionRun& r);       // direction_patterns.cpp
void WriteDirectionIndex(DirectionRun& r);

// Appends the gate text of the gate with index `gate` in kGateCycle; nothing
// for -1 or a palace that is no direction.
void AppendDirectionGateText(std::string& out, int palace, int gate);

// Rating words and their score changes, shared by both pairings.
enum class Rating : unsigned char { kGreatGood, kGood, kBad, kGreatBad };
const char* RatingWord(Rating r);
int RatingChange(Rating r);
// The cell of the stem grid (heaven row, earth column, both 0 = 乙 .. 8 = 癸).
Rating StemPairCell(int heaven, int earth);

}  // namespace hx

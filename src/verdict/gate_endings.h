// The endings the period report's and the day report's gate texts share;
// their cores differ and stay with each report.
#pragma once

#include <string_view>

namespace hx::gate_ending {

inline constexpr std::string_view kFine = "，百事吉祥。";
inline constexpr std::string_view kGreat = "，百事大吉。";
inline constexpr std::string_view kFineTurning = "，百事吉祥。此方逢凶化吉，大吉之方。";
inline constexpr std::string_view kGreatTurning = "，百事大吉。此方逢凶化吉，大吉之方。";
// Where the gate's element overcomes the direction's.
inline constexpr std::string_view kPressedFair = "。因门受迫只得中平且余事不吉。";
inline constexpr std::string_view kPressedWorse = "因门受迫吉事不吉，凶事更凶。";

}  // namespace hx::gate_ending

// One Qimen chart as shown and judged: eight captions for each outer palace.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace hx {

// The eight caption fields of a palace, in their declaration order.
enum class CaptionField : int {
  kEarthStem = 0,
  kEarthBranch,
  kHeavenStem,
  kHeavenBranch,
  kStar,
  kGate,
  kEnvoyMark,
  kDeity,
};
inline constexpr int kCaptionFieldCount = 8;

struct PalaceCaptions {
  std::string earthStem, earthBranch, heavenStem, heavenBranch, star, gate, envoyMark, deity;

  std::string& Field(CaptionField f);
  const std::string& Field(CaptionField f) const;
  bool operator==(const PalaceCaptions&) const = default;
};

// Indexed by palace number 1..9; slots 0 and 5 stay empty and are never
// written or read as part of the chart.
struct ChartRecord {
  std::array<PalaceCaptions, 10> palace{};

  PalaceCaptions& operator[](int palaceNumber) { return palace[palaceNumber]; }
  const PalaceCaptions& operator[](int palaceNumber) const { return palace[palaceNumber]; }
  bool operator==(const ChartRecord&) const = default;
};

// The outer palaces in palace-number order (no 5).
inline constexpr std::array<int, 8> kOuterPalaces = {1, 2, 3, 4, 6, 7, 8, 9};
// The eight outer palaces in compass order N, NE, E, SE, S, SW, W, NW.
inline constexpr std::array<int, 8> kOuterRing = {1, 8, 3, 4, 9, 2, 7, 6};

// The stars and gates in the order of their home palaces round kOuterRing,
// and the deities in the order they are laid.
inline constexpr std::array<std::string_view, 8> kStarCycle = {"蓬", "任", "冲", "辅", "英", "芮禽", "柱", "心"};
inline constexpr std::array<std::string_view, 8> kGateCycle = {"休", "生", "伤", "杜", "景", "死", "惊", "开"};
inline constexpr std::array<std::string_view, 8> kDeityOrder = {"直符", "螣蛇", "太阴", "六合",
                                                                "勾陈", "朱雀", "九地", "九天"};

}  // namespace hx

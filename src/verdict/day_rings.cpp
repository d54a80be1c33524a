/*
 * Lays the day chart's rings from numbers read out of two keys. KeyNumber takes the day index and
 * a yuan digit from the DayCode, and the year, month and day numbers from the DateIndexKey. For
 * each ring a start cell is computed from those numbers and a fixed table, and LayRing writes the
 * ring's names from that cell on, wrapping round. A ring is laid only when all of its numbers
 * parse; otherwise it keeps its old contents. The two Place functions feed in the AppState's
 * ChartCode and the chart window's key.
 */
#include "verdict/day_rings.h"

#include <string>

#include "common/ganzhi.h"
#include "shell/app_state.h"
#include "verdict/day_report.h"

namespace hx::day {

std::optional<int> KeyNumber(std::string_view key, std::size_t pos, std::size_t len) {
  // An empty span, or one running past the key's end, gives nothing. Signs and spaces are rejected
  // as non-digits. For example, KeyNumber("A123", 1, 2) is 12.
  if (pos + len > key.size() || len == 0) return std::nullopt;
  int n = 0;
  for (std::size_t i = pos; i < pos + len; ++i) {
    if (key[i] < '0' || key[i] > '9') return std::nullopt;
    n = n * 10 + (key[i] - '0');
  }
  return n;
}

namespace {

// Writes the names in list order from cell `start` on, wrapping after the
// last cell; cells are numbered from 1 (element 0 is unused).
template <std::size_t Cells, std::size_t N>
void LayRing(std::array<std::string, Cells>& ring,
             const std::array<std::string_view, N>& names, int start) {
  static_assert(Cells == N + 1);
  // With start 3 and N 9, first is 2, so names[0] goes to cell 3, names[6] to cell 9 and names[7]
  // wraps to cell 1. Start 1 puts names[0] at cell 1.
  const int first = FloorMod(start - 1, static_cast<int>(N));
  for (int i = 0; i < static_cast<int>(N); ++i) ring[(first + i) % static_cast<int>(N) + 1] = names[i];
}

constexpr std::array<int, 8> kYangGateStart = {1, 6, 3, 4, 8, 7, 2, 5};
constexpr std::array<int, 8> kYinGateStart = {5, 2, 7, 8, 4, 3, 6, 1};
constexpr std::array<int, 9> kYinDayStarStart = {7, 6, 5, 4, 3, 2, 1, 9, 8};
constexpr std::array<int, 3> kYearStarBase = {5, 2, 8};   // by yuan
constexpr std::array<int, 3> kMonthStarBase = {7, 1, 4};  // by year-branch group
constexpr std::array<int, 10> kTwelveGodStart = {1, 2, 4, 5, 4, 5, 7, 8, 10, 11};

}  // namespace

void LayDayRings(DayChart& chart, bool yinDay, std::string_view dayCode,
                 std::string_view dateIndexKey) {
  const std::optional<int> codeDay = KeyNumber(dayCode, 2, 2);
  const std::optional<int> yuan = KeyNumber(dayCode, 1, 1);
  const std::optional<int> year = KeyNumber(dateIndexKey, 0, 2);
  const std::optional<int> month = KeyNumber(dateIndexKey, 2, 2);
  const std::optional<int> keyDay = KeyNumber(dateIndexKey, 4, 2);

  if (codeDay) {
    // codeDay % 24 lies in 0..23, and dividing by 3 gives 0..7, one entry of the eight-entry start
    // tables. For example, codeDay 35 gives 11, then g 3, then yang start 4.
    const int g = (*codeDay % 24) / 3;
    LayRing(chart.GateRing, kGateCycle, yinDay ? kYinGateStart[g] : kYangGateStart[g]);

    const int k = *codeDay % 9;
    if (yinDay)
      LayRing(chart.DayStarRing, kYinDayStars, kYinDayStarStart[k]);
    else
      LayRing(chart.DayStarRing, kYangDayStars, k + 3 > 9 ? k + 3 - 9 : k + 3);
  }

  // Only yuan 0, 1 or 2 can index kYearStarBase; any other digit leaves the year ring as it was.
  // For example, yuan 0 and year 7 give (4 + 7) mod 9 + 1 = 3.
  if (year && yuan && *yuan <= 2) {
    const int b = kYearStarBase[*yuan];
    LayRing(chart.YearStarRing, kFlyingStars, FloorMod(b - 1 + *year % 9, 9) + 1);
  }

  if (year && month) {
    // The year number mod 12, then mod 3, picks the base. Month 3 gives m 2 and k 0, so the ring
    // starts at the base itself.
    const int b = kMonthStarBase[(*year % 12) % 3];
    const int m = FloorMod(*month - 1, 12);  // the month's branch, 子 = 0
    const int k = FloorMod(m - 2, 12);       // months counted from 寅
    LayRing(chart.MonthStarRing, kFlyingStars, FloorMod(b - 1 + k, 9) + 1);
  }

  if (keyDay) {
    // keyDay 17 starts the twelve gods at kTwelveGodStart[7] = 8. 17 % 6 = 5 starts the hour gods
    // at cell 11; the hour-god start is always odd.
    LayRing(chart.TwelveGodRing, kTwelveGods, kTwelveGodStart[*keyDay % 10]);
    LayRing(chart.HourGodRing, kHourGods, 2 * (*keyDay % 6) + 1);
  }
}

}  // namespace hx::day

namespace hx {

void PlaceYangDayRings(AppState& s) {
  day::LayDayRings(s.dayChart, false, s.ChartCode, s.ChartWindow().dateIndexKey());
}

void PlaceYinDayRings(AppState& s) {
  day::LayDayRings(s.dayChart, true, s.ChartCode, s.ChartWindow().dateIndexKey());
}

}  // namespace hx

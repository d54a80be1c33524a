/*
 * Tests LayDayRings and the PlaceYang/PlaceYinDayRings wrappers, which fill a DayChart's gate,
 * day-star, year-star, month-star, twelve-god and hour-god rings from a DayCode and a
 * DateIndexKey. The rings are indexed from 1, so the helpers here skip element 0. The tests check
 * worked examples, the day periods after which each ring repeats, wraparound at the ring ends, a
 * table of real dates, and that a bad or empty key leaves its own rings untouched while the others
 * are relaid.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/ganzhi.h"
#include "shell/app_state.h"
#include "verdict/day_report.h"
#include "verdict/day_rings.h"

namespace hx::day {
namespace {

template <std::size_t Cells>
std::vector<std::string> Cells1(const std::array<std::string, Cells>& ring) {
  // Drops element 0 so the comparisons cover only the real cells.
  return std::vector<std::string>(ring.begin() + 1, ring.end());
}

using V = std::vector<std::string>;

DayChart Lay(bool yin, const std::string& dayCode, const std::string& dateIndexKey) {
  DayChart c;
  LayDayRings(c, yin, dayCode, dateIndexKey);
  return c;
}

TEST(DayRings, WorkedExampleYangAndYin) {
  // DD 15, yuan 2, year index 40, month number 3.
  const DayChart yang = Lay(false, "0215", "400315");
  // On DD 15 the gate cycle starts at cell 7 (休), wrapping 生 onto cell 8 and 伤 onto cell 1.
  EXPECT_EQ(Cells1(yang.GateRing), (V{"伤", "杜", "景", "死", "惊", "开", "休", "生"}));
  EXPECT_EQ(Cells1(yang.DayStarRing),
            (V{"青龙", "咸池", "太阴", "天乙", "太乙", "摄提", "轩辕", "招摇", "天符"}));
  EXPECT_EQ(Cells1(yang.YearStarRing), (V{"白", "紫", "白", "黑", "碧", "绿", "黄", "白", "赤"}));
  EXPECT_EQ(Cells1(yang.MonthStarRing), (V{"白", "黑", "碧", "绿", "黄", "白", "赤", "白", "紫"}));
  EXPECT_EQ(Cells1(yang.TwelveGodRing), (V{"风云", "唐符", "国印", "天关", "地锁", "天贼", "五符",
                                           "天曹", "地府", "风伯", "雨师", "雷公"}));
  EXPECT_EQ(Cells1(yang.HourGodRing), (V{"司命", "勾陈", "青龙", "明堂", "天刑", "朱雀", "金匮",
                                         "天德", "白虎", "玉堂", "天牢", "元武"}));

  // The same day on a yin dun shifts the gates four cells on and reverses the day-star order,
  // while the other four rings stay the same.
  const DayChart yin = Lay(true, "1215", "400315");
  EXPECT_EQ(Cells1(yin.GateRing), (V{"惊", "开", "休", "生", "伤", "杜", "景", "死"}));
  EXPECT_EQ(Cells1(yin.DayStarRing),
            (V{"天符", "招摇", "轩辕", "摄提", "太乙", "天乙", "太阴", "咸池", "青龙"}));
  EXPECT_EQ(yin.YearStarRing, yang.YearStarRing);
  EXPECT_EQ(yin.MonthStarRing, yang.MonthStarRing);
  EXPECT_EQ(yin.TwelveGodRing, yang.TwelveGodRing);
  EXPECT_EQ(yin.HourGodRing, yang.HourGodRing);
}

TEST(DayRings, JiaziYangDayStandsOnHomeCells) {
  // On 甲子 of a yang dun, 休 stands on cell 1 and the gates follow in cycle order.
  const DayChart c = Lay(false, "0000", "000100");
  EXPECT_EQ(Cells1(c.GateRing), (V{"休", "生", "伤", "杜", "景", "死", "惊", "开"}));
  EXPECT_EQ(c.DayStarRing[3], "天符");
  EXPECT_EQ(c.DayStarRing[2], "招摇");
  EXPECT_EQ(c.TwelveGodRing[1], "地锁");
  EXPECT_EQ(c.HourGodRing[1], "金匮");
}

// Returns the 1-based cell holding the name, or 0 if no cell has it.
int CellOf(const auto& ring, std::string_view name) {
  for (std::size_t i = 1; i < ring.size(); ++i)
    if (ring[i] == name) return static_cast<int>(i);
  return 0;
}

TEST(DayRings, StartsRepeatWithTheirPeriods) {
  // The gate period is 24 days and the day-star period 9. Since 60 is a multiple of neither,
  // wrapping past DD 59 would break those periods, so they are checked only while dd + step stays
  // under 60. Periods 10 and 6 divide 60, so those checks wrap with % 60.
  for (int dd = 0; dd < 60; ++dd) {
    const DayChart a = Lay(false, "00" + TwoDigit(dd), "0001" + TwoDigit(dd));
    const DayChart yin = Lay(true, "10" + TwoDigit(dd), "0001" + TwoDigit(dd));
    auto later = [&](int step) {
      const std::string day = TwoDigit((dd + step) % 60);
      return Lay(false, "00" + day, "0001" + day);
    };
    if (dd + 24 < 60) {
      EXPECT_EQ(a.GateRing, later(24).GateRing) << dd;
    }
    if (dd + 9 < 60) {
      EXPECT_EQ(a.DayStarRing, later(9).DayStarRing) << dd;
    }
    EXPECT_EQ(a.TwelveGodRing, later(10).TwelveGodRing) << dd;
    EXPECT_EQ(a.HourGodRing, later(6).HourGodRing) << dd;
    // A yin day turns the gates half way and moves each day star opposite.
    for (int cell = 1; cell <= 8; ++cell)
      EXPECT_EQ(yin.GateRing[(cell + 3) % 8 + 1], a.GateRing[cell]) << dd;
    // Palace p pairs with 10 - p, so 1 swaps with 9 and palace 5 holds the same star in both.
    for (int p = 1; p <= 9; ++p) EXPECT_EQ(yin.DayStarRing[10 - p], a.DayStarRing[p]) << dd;
  }
  // DD 23 is the last day of the gate cycle, DD 24 starts it again.
  EXPECT_EQ(CellOf(Lay(false, "0023", "000123").GateRing, "休"), 5);
  EXPECT_EQ(CellOf(Lay(false, "0024", "000124").GateRing, "休"), 1);
}

TEST(DayRings, StartCellsAtTheEndsAndWraps) {
  const DayChart yang59 = Lay(false, "0059", "000159");
  const DayChart yin59 = Lay(true, "1059", "000159");
  // DD 59 lies in the third gate cycle (59 - 48 = 11), and there 休 stands on cell 4.
  EXPECT_EQ(CellOf(yang59.GateRing, "休"), 4);
  EXPECT_EQ(CellOf(yin59.GateRing, "休"), 8);
  EXPECT_EQ(CellOf(yang59.DayStarRing, "天符"), 8);
  EXPECT_EQ(CellOf(yin59.DayStarRing, "天符"), 2);
  EXPECT_EQ(CellOf(yang59.TwelveGodRing, "地锁"), 11);
  EXPECT_EQ(CellOf(yang59.HourGodRing, "金匮"), 11);

  // g = 4 on a yang day: 休 in the northwest, 生 wraps to the north.
  const DayChart g4 = Lay(false, "0012", "000112");
  EXPECT_EQ(g4.GateRing[8], "休");
  EXPECT_EQ(g4.GateRing[1], "生");
  // k = 7 on a yin day: 天符 on palace 9, 招摇 wraps to palace 1.
  const DayChart k7 = Lay(true, "1007", "000107");
  EXPECT_EQ(k7.DayStarRing[9], "天符");
  EXPECT_EQ(k7.DayStarRing[1], "招摇");
}

TEST(DayRings, FirstWhiteOfTheYearAndMonthStars) {
  struct YearCase { const char* code; const char* key; int firstWhite; };
  // With year index 0, the yuan digit alone moves the first white: yuan 0 puts it on 5, yuan 1 on
  // 2, and yuan 2 on 8.
  for (const YearCase& c : {YearCase{"0000", "000100", 5}, YearCase{"0100", "000100", 2},
                            YearCase{"0200", "000100", 8}}) {
    const DayChart d = Lay(false, c.code, c.key);
    EXPECT_EQ(d.YearStarRing[c.firstWhite], "白") << c.code;
    // % 9 + 1 wraps the next cell from 9 back to 1.
    EXPECT_EQ(d.YearStarRing[c.firstWhite % 9 + 1], "黑") << c.code;  // star two follows star one
  }
  // Month star: 子 month (number 1) in a 丑 year (group 1); 丑 month (number 2)
  // in a 寅 year (group 2); 寅 month (number 3) in a 子 year (group 0).
  struct MonthCase { const char* key; int firstWhite; };
  // "016000" is year index 01 with month number 60; its first white lands on cell 1.
  for (const MonthCase& c : {MonthCase{"010100", 2}, MonthCase{"020200", 6}, MonthCase{"000300", 7},
                             MonthCase{"016000", 1}}) {
    const DayChart d = Lay(false, "0000", c.key);
    EXPECT_EQ(d.MonthStarRing[c.firstWhite], "白") << c.key;
    EXPECT_EQ(d.MonthStarRing[c.firstWhite % 9 + 1], "黑") << c.key;
  }
}

// Real days across both dun and all three yuan, with the cell each ring's
// first name stands on.
struct DayRow {
  // Each number is the cell on which the first name of that ring's cycle stands.
  const char* dayCode;
  const char* dateIndexKey;
  int gate, dayStar, yearWhite, monthWhite, twelveGod, hourGod;
  const char* date;
};
constexpr DayRow kDays[] = {
    {"0001", "590101", 1, 4, 1, 5, 2, 3, "1864-01-01 yang upper"},
    {"1052", "362252", 2, 9, 5, 5, 4, 9, "1900-10-10 yin upper"},
    {"0116", "461516", 7, 1, 3, 1, 7, 9, "1970-03-01 yang middle"},
    {"1118", "262118", 6, 7, 1, 1, 10, 1, "1950-08-15 yin middle"},
    {"0142", "062542", 2, 9, 8, 8, 4, 1, "1930-12-22 yang middle"},
    {"0244", "590244", 2, 2, 4, 6, 4, 5, "1984-01-15 yang lower"},
    {"0240", "400340", 7, 7, 3, 1, 1, 9, "2024-02-10 yang lower"},
    {"1255", "401355", 7, 6, 3, 2, 5, 3, "2024-12-21 yin lower"},
};

template <std::size_t Cells, std::size_t N>
void ExpectLaidFrom(const std::array<std::string, Cells>& ring,
                    const std::array<std::string_view, N>& names, int start, const char* what) {
  // Name i must sit at (start - 1 + i) % N + 1. For example, with N = 8 and start 7, names 0, 1
  // and 2 land on cells 7, 8 and 1.
  for (int i = 0; i < static_cast<int>(N); ++i)
    EXPECT_EQ(ring[(start - 1 + i) % N + 1], names[i]) << what << " name " << i;
}

TEST(DayRings, TableOfDays) {
  for (const DayRow& r : kDays) {
    SCOPED_TRACE(r.date);
    // Each row gets its own clock and AppState. The placers read ChartCode and the chart window's
    // DateIndexKey, not arguments.
    FixedClock clock({2024, 3, 1, 9, 5});
    AppState s(&clock);
    s.ChartCode = r.dayCode;
    s.ChartWindow().SetDateIndexKey(r.dateIndexKey);
    // The dun digit decides which placer runs and which day-star order is expected.
    const bool yin = r.dayCode[0] == '1';
    if (yin)
      PlaceYinDayRings(s);
    else
      PlaceYangDayRings(s);
    const DayChart& c = s.dayChart;
    ExpectLaidFrom(c.GateRing, kGateCycle, r.gate, "gates");
    ExpectLaidFrom(c.DayStarRing, yin ? kYinDayStars : kYangDayStars, r.dayStar, "day stars");
    ExpectLaidFrom(c.YearStarRing, kFlyingStars, r.yearWhite, "year stars");
    ExpectLaidFrom(c.MonthStarRing, kFlyingStars, r.monthWhite, "month stars");
    ExpectLaidFrom(c.TwelveGodRing, kTwelveGods, r.twelveGod, "twelve gods");
    ExpectLaidFrom(c.HourGodRing, kHourGods, r.hourGod, "hour gods");
  }
}

TEST(DayRings, EveryLayingOverwritesEveryCell) {
  // Laying over a used chart must equal laying a fresh one, so no cell may keep an earlier value.
  DayChart c = Lay(false, "0215", "400315");
  const DayChart fresh = Lay(true, "1059", "590159");
  LayDayRings(c, true, "1059", "590159");
  EXPECT_EQ(c, fresh);
}

TEST(DayRings, UnreadableKeysSkipOnlyTheirRings) {
  DayChart c = Lay(false, "0215", "400315");
  const DayChart before = c;
  // Yuan 7 has no base: the year stars stay; everything else is laid anew.
  LayDayRings(c, false, "0700", "000100");
  EXPECT_EQ(c.YearStarRing, before.YearStarRing);
  EXPECT_EQ(c.GateRing[1], "休");
  EXPECT_EQ(c.TwelveGodRing[1], "地锁");
  // Empty keys change nothing at all.
  const DayChart kept = c;
  LayDayRings(c, true, "", "");
  EXPECT_EQ(c, kept);
  // Month number 0 (no month) counts as the 亥 month: (0 - 1) and (11 - 2)
  // are taken by floor-mod.
  LayDayRings(c, false, "0000", "000000");
  // Month 0 is taken as 亥, which puts the first white on cell 7 and the second star on cell 8.
  EXPECT_EQ(c.MonthStarRing[7], "白");
  EXPECT_EQ(c.MonthStarRing[8], "黑");
}

}  // namespace
}  // namespace hx::day

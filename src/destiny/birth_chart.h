// A person's birth chart: every value the destiny analysis computes for one
// report run, and the functions over stems, branches and codes that compute
// and name them.
//
// Numbers: StemNumber 1 甲 .. 10 癸, BranchNumber 1 子 .. 12 亥,
// ElementCode 1..10 (1/9 water, 2/8 fire, 3/7 wood, 4/6 metal, 5/10 earth;
// 1..5 yang, 6..10 yin), ElementClass 1 水, 2 火, 3 木, 4 金, 5 土,
// ten-god codes 1 比肩 .. 10 正印. Every pillar takes two entries: stem, branch.
//
// Typical use by a report:
//   hx::BirthChart chart = hx::ComputeBirthChart(appState.request);
//   // or hx::ComputeBirthChart(hx::DestinyRequest{1984, 6, 15, 10, "男", 2024, 3, 1, 0});
#pragma once

#include <array>
#include <string>

#include "shell/request_record.h"

namespace hx {

// The entries of one birth chart. Initial values: every integer 0, every text
// "0"; an entry a stage finds nothing for keeps its initial value.
struct BirthChart {
  // 0 year stem, 1 year branch, 2 month stem, 3 month branch,
  // 4 day stem (the day master), 5 day branch, 6 hour stem, 7 hour branch.
  std::array<int, 8> pillars{};
  std::array<int, 2> lifePalace{};        // stem, branch of 命宫
  std::array<int, 2> conceptionPillar{};  // stem, branch of 胎元
  int luckDirection = 0;                  // 1 forward (顺), 2 backward (逆)
  std::array<int, 2> firstLuckPillar{};   // stem, branch
  std::array<int, 2> luckStartAge{};      // 0 years (0..10), 1 months (0, 4, 8)
  int minorLuckDirection = 0;             // 1 forward, 2 backward
  std::array<int, 2> firstMinorLuckPillar{};
  // Hidden stems of the year, month, day and hour branch as digit texts
  // ("1086" = 癸 辛 己: "10" is the one stem 癸).
  std::array<std::string, 4> hiddenStems{"0", "0", "0", "0"};
  // Index 0..7 the pillars, 8-9 life palace, 10-11 conception pillar.
  std::array<int, 12> natalElements{};  // ElementCode
  std::array<int, 12> natalTenGods{};   // ten-god code against the day master
  // 0-1 current ten-year luck pillar (0 before the luck starts), 2-3 minor
  // luck pillar, 4-5 target year, 6-7 target month, 8-9 target day,
  // 10-11 target hour.
  std::array<int, 12> annualPillars{};
  std::array<int, 12> annualElements{};
  std::array<int, 12> annualTenGods{};
  // 0 season (得令) 0..2, 1 roots (得地), 2 support (得生), 3 help (得助),
  // 4 grade: 1 weak, 2 strong.
  std::array<int, 5> strength{};
  // 0 useful god (ten-god code or list code 10912, 12109, 6587, 8734),
  // 1 all-families flag, 2 useful element (ElementClass), 3 favourable
  // element, 4 chart pattern (ten-god code, 0 none), 5 pattern element.
  std::array<int, 6> usefulGod{};
  // One text per star 0..33: "0" none, PositionCodes ("134", "3B"), the flag
  // "1", or "123"/"234" for 三奇贵人.
  std::array<std::string, 34> starPositions = [] {
    std::array<std::string, 34> a;
    a.fill("0");
    return a;
  }();
  // 0-2 stem combinations (ElementClass), 3 three meetings, 4 three
  // harmonies, 5-12 harmony code of pillar pairs P0..P7.
  std::array<int, 13> combinations{};
  // 0-7 clash, 8-15 harm of P0..P7, 16-21 punishment of the year, month,
  // day, hour, life-palace and conception branch.
  std::array<int, 22> branchRelations{};
  // 3n+a clash, 12+3n+a harm of natal branch n (year, month, day, hour) with
  // annual branch a (luck, minor luck, chosen year); 24-29 punishments.
  std::array<int, 30> punishmentsAndHarms{};
  // 3n+a harmony code of natal branch n with annual branch a.
  std::array<int, 12> annualRelations{};

  bool operator==(const BirthChart&) const = default;
};

// What the engine reads of a request, as plain numbers. Sex is "男" or "女".
struct DestinyRequest {
  int birthYear = 0, birthMonth = 0, birthDay = 0, birthHour = 0;
  std::string personSex;
  int targetYear = 0, targetMonth = 0, targetDay = 0, targetHour = 0;
};
DestinyRequest DestinyRequestOf(const RequestRecord& request);

// Runs the eleven stages in their fixed order on a copy of the request (the
// hour-23 moves never reach the caller's record) and returns the full chart.
BirthChart ComputeBirthChart(DestinyRequest request);
BirthChart ComputeBirthChart(const RequestRecord& request);

// The stages, in the order ComputeBirthChart runs them. ComputePillars and
// ComputeAnnualPillars move an hour 23 of the request to hour 0 of the next
// day (no carry into the month).
void ComputePillars(BirthChart& chart, DestinyRequest& request);
void ComputeCombinations(BirthChart& chart);
void ComputeBranchRelations(BirthChart& chart);
void ComputeNatalElements(BirthChart& chart);
void ComputeNatalTenGods(BirthChart& chart);
void ComputeAnnualPillars(BirthChart& chart, DestinyRequest& request);
void ComputeAnnualRelations(BirthChart& chart);
void ComputePunishmentsAndHarms(BirthChart& chart);
void ComputeStars(BirthChart& chart, const std::string& personSex);
void ComputeStrength(BirthChart& chart);
void ComputeUsefulGod(BirthChart& chart);

// --- Calendar of the destiny analysis -------------------------------------
// Day of the year after which the term opening the sexagenary month of
// Gregorian month m begins (1..13); 0 for m <= 1.
int MonthTermOffset(int month);
// Day number: 1 January 1864 is day 1; days past a month's end count on.
long long DestinyDayNumber(int year, int month, int day);
// "（农历癸亥年甲子月乙丑日丙子时）": the lunar-month text printed behind a
// birth or target date; hour 23 is the 子 hour of the same day.
std::string GanzhiCalendarText(int year, int month, int day, int hour);

// --- Hidden stems and luck ---------------------------------------------------
// Digit text of the hidden stems of a branch ("" outside 1..12).
std::string HiddenStemsOf(int branch);
// Names of a hidden-stem text: "1086" -> 癸辛己, "0" -> 无, "" -> "".
std::string HiddenStemNames(const std::string& text);
// "顺" for 1, "逆" for 2, "" otherwise.
std::string LuckDirectionWord(int direction);

// --- Elements and ten gods ---------------------------------------------------
// kind 1: a StemNumber, kind 2: a BranchNumber; 0 outside the range.
int ElementCodeOf(int number, int kind);
// Ten-god code 1..10 of `otherCode` against the day master's ElementCode;
// 0 when either code is outside 1..10.
int TenGodOf(int dayMasterCode, int otherCode);
// "比肩" .. "正印"; a list code names its leading code; anything else "外格".
std::string TenGodName(int code);
// Leading ten-god code of a list code (10912 -> 10, 12109 -> 1, 6587 -> 6);
// codes up to 10 unchanged.
int LeadingTenGod(int code);
// Counts over the counted characters (every pillar character but the day
// stem): entries equal to a plus entries equal to b.
int CountTenGods(const BirthChart& chart, int a, int b);
int CountElements(const BirthChart& chart, int a, int b);
// Palace characters (life palace, conception pillar) whose ten god is a.
int CountTenGodInPalaces(const BirthChart& chart, int a);

// --- Stars -------------------------------------------------------------------
// Name text of a star 0..33 ("  天乙贵人（吉）"); "" outside.
std::string StarNameText(int star);
// Star names at a list position: 1..4 the pillars, 100 life palace and
// conception pillar, 101 the annual pillars, 102 the chart as a whole;
// "无" when none.
std::string StarNamesAt(const BirthChart& chart, int position);

}  // namespace hx

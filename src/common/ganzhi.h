// Sexagenary helpers shared by every subsystem: floor arithmetic, stem and
// branch names, ganzhi text and the two-digit form used in codes and keys.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace hx {

// Floor division and modulo: the calendar and the day rings assume the
// result of a mod is never negative, which C++ '%' does not give.
long long FloorDiv(long long a, long long m);
int FloorMod(long long a, int m);

inline constexpr std::array<std::string_view, 10> kStemNames = {
    "甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
inline constexpr std::array<std::string_view, 12> kBranchNames = {
    "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

// Index 0 = 甲 / 子; any integer is reduced by floor-mod.
std::string_view StemName(int stemIndex);
std::string_view BranchName(int branchIndex);

// 甲子 = index 0 ... 癸亥 = 59; any integer reduced mod 60.
std::string GanzhiOfIndex(int sexagenaryIndex);
// 甲子 = number 1 ... 癸亥 = 60.
std::string GanzhiOfNumber(int sexagenaryNumber);
// The sexagenary index (0..59) whose stem is stemIndex and branch branchIndex
// (both 0-based); -1 when the parities differ (no such pair exists).
int SexagenaryIndexOf(int stemIndex, int branchIndex);
// 0-based stem / branch index of a name ("甲" -> 0); -1 when not a name.
int StemIndexOf(std::string_view name);
int BranchIndexOf(std::string_view name);

// "07" for 7, "00" for 0, plain decimal from 10 on (and for negatives).
std::string TwoDigit(int n);

// Chinese numerals 一..九 for 1..9 (ju numbers).
std::string_view ChineseDigit(int n);

}  // namespace hx

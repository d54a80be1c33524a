/*
 * Implements the sexagenary helpers on FloorDiv and FloorMod, which turn C++'s truncating division
 * into floor division, so the name lookups accept any integer.
 */
#include "common/ganzhi.h"

namespace hx {

long long FloorDiv(long long a, long long m) {
  long long q = a / m;
  // Truncation rounds toward zero; with a non-zero remainder and differing signs, step down once:
  // FloorDiv(-7, 2) gives -3 - 1 = -4.
  if ((a % m != 0) && ((a < 0) != (m < 0))) --q;
  return q;
}

int FloorMod(long long a, int m) {
  long long r = a % m;
  if (r != 0 && ((r < 0) != (m < 0))) r += m;
  return static_cast<int>(r);
}

std::string_view StemName(int stemIndex) { return kStemNames[FloorMod(stemIndex, 10)]; }
std::string_view BranchName(int branchIndex) { return kBranchNames[FloorMod(branchIndex, 12)]; }

std::string GanzhiOfIndex(int sexagenaryIndex) {
  int i = FloorMod(sexagenaryIndex, 60);
  std::string s(StemName(i % 10));
  s += BranchName(i % 12);
  return s;
}

std::string GanzhiOfNumber(int sexagenaryNumber) { return GanzhiOfIndex(sexagenaryNumber - 1); }

int SexagenaryIndexOf(int stemIndex, int branchIndex) {
  int s = FloorMod(stemIndex, 10), b = FloorMod(branchIndex, 12);
  // Stem and branch advance together through the cycle, so a pair of differing parity never
  // occurs.
  if ((s % 2) != (b % 2)) return -1;
  // The index has stem s, so it is s plus a multiple of 10; stem 2 with branch 4 tries 2, 12, 22,
  // 32 and 42, then stops at 52, since 52 % 12 = 4.
  for (int i = s; i < 60; i += 10)
    if (i % 12 == b) return i;
  return -1;
}

int StemIndexOf(std::string_view name) {
  for (int i = 0; i < 10; ++i)
    if (kStemNames[i] == name) return i;
  return -1;
}

int BranchIndexOf(std::string_view name) {
  for (int i = 0; i < 12; ++i)
    if (kBranchNames[i] == name) return i;
  return -1;
}

std::string TwoDigit(int n) {
  if (n >= 0 && n < 10) return "0" + std::to_string(n);
  return std::to_string(n);
}

std::string_view ChineseDigit(int n) {
  static constexpr std::array<std::string_view, 10> kDigits = {
      "〇", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  if (n < 0 || n > 9) return "";
  return kDigits[n];
}

}  // namespace hx

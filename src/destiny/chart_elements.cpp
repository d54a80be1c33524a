// Element codes of stems and branches, ten gods against the day master and
// the counts the useful god is chosen by.
#include <array>

#include "destiny/birth_chart.h"
#include "destiny/chart_util.h"

namespace hx {
namespace {

// ElementCode by StemNumber, index 0 unused; stems pair up by element, yang first: 1 gives 3 and 2
// gives 7, both wood.
constexpr std::array<int, 11> kStemElement = {0, 3, 7, 2, 8, 5, 10, 4, 6, 1, 9};
// ElementCode by BranchNumber, index 0 unused: 1 gives 9, 12 gives 1.
constexpr std::array<int, 13> kBranchElement = {0, 9, 10, 3, 7, 5, 2, 8, 10, 4, 6, 5, 1};

// Index 0 names every code whose leading ten god falls outside 1..10.
const std::array<const char*, 11> kTenGodNames = {
    "外格", "比肩", "劫财", "食神", "伤官", "偏财", "正财", "偏官(七杀)", "正官", "偏印", "正印"};

// Every pillar character except the day stem.
constexpr std::array<int, 7> kCounted = {0, 1, 2, 3, 5, 6, 7};

}  // namespace

// Any kind other than 1 or 2 gives 0, and TenGodOf turns a 0 into ten god 0.
int ElementCodeOf(int number, int kind) {
  if (kind == 1) return (number >= 1 && number <= 10) ? kStemElement[number] : 0;
  if (kind == 2) return (number >= 1 && number <= 12) ? kBranchElement[number] : 0;
  return 0;
}

// An equal code is 1; an equal class with a different code is 2. Otherwise the class relation
// picks a pair, and offset picks its odd member for equal polarity and its even member for
// opposite polarity. Example: day master 3 (wood), other 1 (water): water generates wood, so the
// result is 9 + 0 = 9.
int TenGodOf(int dayMasterCode, int otherCode) {
  using namespace destiny;
  const int dc = ClassOfCode(dayMasterCode), xc = ClassOfCode(otherCode);
  if (dc == 0 || xc == 0) return 0;
  if (otherCode == dayMasterCode) return 1;
  const bool samePolarity = (dayMasterCode <= 5) == (otherCode <= 5);
  const int offset = samePolarity ? 0 : 1;
  if (dc == xc) return 2;
  if (GeneratedClass(dc) == xc) return 3 + offset;
  if (ControlledClass(dc) == xc) return 5 + offset;
  if (ControlledClass(xc) == dc) return 7 + offset;
  return 9 + offset;  // the other element generates the day master
}

// Reads the decimal digits: a leading "10" gives 10, otherwise the first digit does, so 12109
// starts with "12" and gives 1.
int LeadingTenGod(int code) {
  if (code <= 10) return code;
  std::string digits = std::to_string(code);
  if (digits.compare(0, 2, "10") == 0) return 10;
  return digits[0] - '0';
}

std::string TenGodName(int code) {
  int lead = LeadingTenGod(code);
  return kTenGodNames[(lead >= 1 && lead <= 10) ? lead : 0];
}

void ComputeNatalElements(BirthChart& chart) {
  for (int i = 0; i < 12; ++i) {
    int number = i < 8 ? chart.pillars[i] : i < 10 ? chart.lifePalace[i - 8] : chart.conceptionPillar[i - 10];
    chart.natalElements[i] = ElementCodeOf(number, i % 2 == 0 ? 1 : 2);
  }
}

// Entry 4 compares the day master with itself, so it is 1 whenever its code is valid.
void ComputeNatalTenGods(BirthChart& chart) {
  for (int i = 0; i < 12; ++i) chart.natalTenGods[i] = TenGodOf(chart.natalElements[4], chart.natalElements[i]);
}

// An entry equal to both a and b counts twice.
int CountTenGods(const BirthChart& chart, int a, int b) {
  int n = 0;
  for (int i : kCounted) n += (chart.natalTenGods[i] == a) + (chart.natalTenGods[i] == b);
  return n;
}

int CountElements(const BirthChart& chart, int a, int b) {
  int n = 0;
  for (int i : kCounted) n += (chart.natalElements[i] == a) + (chart.natalElements[i] == b);
  return n;
}

int CountTenGodInPalaces(const BirthChart& chart, int a) {
  int n = 0;
  for (int i = 8; i < 12; ++i) n += chart.natalTenGods[i] == a;
  return n;
}

}  // namespace hx

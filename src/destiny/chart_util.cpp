/*
 * Lookup helpers for element classes and branches, plus readers of digit texts. TenGodOf combines
 * ClassOfCode, GeneratedClass and ControlledClass. The range-checked helpers answer 0, -1 or false
 * for input outside their range, while BranchAfter wraps any step.
 */
#include "destiny/chart_util.h"

#include "common/ganzhi.h"

namespace hx::destiny {

// ElementCodes c and 10 - c share a class for c 1..4; both 5 and 10 are earth.
int ClassOfCode(int code) {
  static constexpr int kClass[11] = {0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 5};
  return (code >= 1 && code <= 10) ? kClass[code] : 0;
}

int GeneratedClass(int cls) {
  static constexpr int kNext[6] = {0, 3, 5, 2, 1, 4};
  return (cls >= 1 && cls <= 5) ? kNext[cls] : 0;
}

int ControlledClass(int cls) {
  static constexpr int kNext[6] = {0, 2, 4, 5, 3, 1};
  return (cls >= 1 && cls <= 5) ? kNext[cls] : 0;
}

int TrioOf(int branch) {
  if (branch < 1 || branch > 12) return -1;
  return (branch - 1) % 4;
}

int SeasonOf(int branch) {
  if (branch < 1 || branch > 12) return -1;
  // 寅 (3) maps to 0, and 子 (1) gives FloorMod(-2, 12) = 10, which divided by 3 is season 3.
  return FloorMod(branch - 3, 12) / 3;
}

int BranchAfter(int b, int n) { return 1 + FloorMod(b - 1 + n, 12); }

// '0' counts as a digit and is kept as stem 0, so "0" gives {0}; the range check in HidesStem
// never matches it.
std::vector<int> ParseHiddenStems(const std::string& text) {
  std::vector<int> stems;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c < '0' || c > '9') continue;
    if (c == '1' && i + 1 < text.size() && text[i + 1] == '0') {
      stems.push_back(10);
      ++i;
    } else {
      stems.push_back(c - '0');
    }
  }
  return stems;
}

bool HidesStem(const std::string& text, int stem) {
  if (stem < 1 || stem > 10) return false;
  for (int s : ParseHiddenStems(text))
    if (s == stem) return true;
  return false;
}

// Digits that come after v reaches 100000000 are dropped, so "1234567890" gives 123456789; any
// non-digit makes the whole text 0.
int EntryValue(const std::string& text) {
  long long v = 0;
  if (text.empty()) return 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    if (v < 100000000) v = v * 10 + (c - '0');
  }
  return static_cast<int>(v);
}

}  // namespace hx::destiny

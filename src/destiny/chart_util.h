// Small shared facts of the destiny analysis: element classes of codes,
// three-harmony trios, seasons and cyclic branch steps.
#pragma once

#include <string>
#include <vector>

namespace hx::destiny {

// ElementClass (1 水 .. 5 土) of an ElementCode 1..10; 0 outside.
int ClassOfCode(int code);
// The class that `cls` generates (水→木→火→土→金→水) and controls
// (水→火→金→木→土→水); 0 for a class outside 1..5.
int GeneratedClass(int cls);
int ControlledClass(int cls);
// Three-harmony trio of a branch: 0 申子辰, 1 巳酉丑, 2 寅午戌, 3 亥卯未;
// -1 outside 1..12.
int TrioOf(int branch);
// Season of a branch: 0 spring 寅卯辰, 1 summer 巳午未, 2 autumn 申酉戌,
// 3 winter 亥子丑; -1 outside 1..12.
int SeasonOf(int branch);
// The branch n steps after b, counted cyclically (亥 + 1 = 子).
int BranchAfter(int b, int n);
// Stem numbers of a hidden-stem digit text, read from the left: "10" is 癸,
// any other digit d is stem d; characters that are not digits are skipped.
std::vector<int> ParseHiddenStems(const std::string& text);
bool HidesStem(const std::string& text, int stem);
// Numeric value of a short digit text ("123" -> 123); 0 when not a number.
int EntryValue(const std::string& text);

}  // namespace hx::destiny

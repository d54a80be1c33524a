// Strength of the day master: season, roots, support, help and the grade.
#pragma once

#include <array>
#include <string>

namespace hx {

struct BirthChart;

int SeasonScore(int dayStem, int monthBranch);
int RootScore(int dayStem, int yearBranch, int monthBranch, int dayBranch, int hourBranch,
              const std::string& yearHidden, const std::string& monthHidden, const std::string& dayHidden,
              const std::string& hourHidden);
int SupportScore(const std::array<int, 7>& tenGods);
int HelpScore(int yearStemCode, int monthStemCode, int dayMasterCode, int hourStemCode);
// 1 when a meeting or harmony of the branches (combinations 3, 4), or a stem
// combination (combinations 0..2), turns into the day master's element or
// the one that generates it.
int BranchTrioSupportsDayMaster(const BirthChart& chart);
int StemCombinationSupportsDayMaster(const BirthChart& chart);
// 1 weak, 2 strong.
int StrengthGrade(const BirthChart& chart, int season, int roots, int support, int help);

}  // namespace hx

// The rules of the 34 stars. Each takes the stems and branches it reads and
// returns the star's entry: "0" none, the position codes where it stands
// ("1".."4" pillars, "5" life palace, "6" conception, "7" luck, "8" minor
// luck, "9" chosen year, "B" chosen day), the flag "1", or "123"/"234".
#pragma once

#include <string>

namespace hx::stars {

// Pillars as (stem, branch) numbers.
struct Four {
  // Callers split a chart into two Four values, one of stems and one of branches, so a rule such
  // as TianDe can read both; fields run year, month, day, hour, matching position codes 1 to 4.
  int year, month, day, hour;
};

// The trailing number on each declaration is the star's index, 0 to 33. TianYi and KongWang also
// take the life palace and conception branches, the inputs behind position codes 5 and 6.
std::string TianYi(int dayStem, Four branches, int palaceBranch, int conceptionBranch);    // 0
std::string TianDe(int monthBranch, Four branches, Four stems);                             // 1
std::string YueDe(int monthBranch, Four stems);                                             // 2
std::string SanQi(Four branches, Four stems);                                               // 3
// Rules taking single stems and branches instead of a Four read only those pillars, here the year
// and the day.
std::string FuXing(int yearStem, int dayStem, int yearBranch, int dayBranch);               // 4
std::string TaiJi(int dayStem, Four branches);                                              // 5
std::string WenChang(int yearStem, int dayStem, Four branches);                             // 6
std::string DeXiu(int monthBranch, Four stems);                                             // 7
std::string GuoYin(int yearStem, int dayStem, Four branches);                               // 8
std::string KuiGang(int dayStem, int dayBranch);                                            // 9
std::string TianShe(int dayStem, int dayBranch, int monthBranch);                           // 10
std::string GongLu(int dayStem, int hourStem, int dayBranch, int hourBranch);               // 11
std::string JiangXing(Four branches);                                                       // 12
std::string JinShen(int dayStem, int hourStem, int dayBranch, int hourBranch);              // 13
std::string JinYu(int dayStem, Four branches);                                              // 14
std::string LuShen(int dayStem, Four branches);                                             // 15
// TianYi2 is star 16 and a separate rule from TianYi, star 0, so the two must not be swapped when
// indexing.
std::string TianYi2(Four branches);                                                         // 16 天医
std::string XueTang(int yearStem, int dayStem, int palaceStem, int palaceBranch);           // 17
std::string KongWang(int dayStem, Four branches, int palaceBranch, int conceptionBranch);  // 18
std::string HuaGai(Four branches);                                                          // 19
// YiMa, TianLuoDiWang and GouJiao also take the luck, minor luck and chosen year, the inputs
// behind position codes 7, 8 and 9.
std::string YiMa(Four branches, int luck, int minorLuck, int chosenYear);                   // 20
// Besides the natal day pillar this takes the chosen day's stem and branch, the input behind
// position code B.
std::string ShiEDaBai(int dayStem, int dayBranch, int chosenDayStem, int chosenDayBranch);  // 21
// TianLuoDiWang and YuanChen are the only rules that also take the sex string.
std::string TianLuoDiWang(Four branches, int luck, int minorLuck, int chosenYear, const std::string& sex);  // 22
std::string GuChenGuaSu(Four branches);                                                     // 23
std::string GouJiao(Four branches, int luck, int minorLuck, int chosenYear);                // 24
std::string GuLuan(int dayStem, int hourStem, int dayBranch, int hourBranch);               // 25
std::string JieSha(Four branches);                                                          // 26
std::string SiFei(int dayStem, int dayBranch, int monthBranch);                             // 27
std::string WangShen(Four branches);                                                        // 28
std::string XianChi(Four branches);                                                         // 29
std::string YangRen(int dayStem, Four branches);                                            // 30
std::string YinYangChaCuo(int dayStem, int dayBranch);                                      // 31
std::string YuanChen(int yearStem, Four branches, const std::string& sex);                  // 32
std::string ZaiSha(Four branches);                                                          // 33

}  // namespace hx::stars

/*
 * Writes the professional summary block from a computed BirthChart and renders the branch
 * relations it lists. Part1 reads the natal combination and relation arrays and Part2 the annual
 * ones, each appending space-led phrases in a fixed order. AppendProfessionalSummary strings
 * together ten gods, palace and conception pillars, the luck start, annual pillars and star lists
 * from StarNamesAt. It ends with the relations, strength and pattern lines. Nothing is stored;
 * each call only reads the chart and appends.
 */
#include "destiny/report_summary.h"

#include <array>
#include <string_view>

#include "destiny/report_format.h"
#include "destiny/report_texts.h"

namespace hx {

namespace {

// Pair order shared by the natal combination, clash and harm arrays: index 2 is year-hour, index 7
// day-conception.
constexpr std::array<std::string_view, 8> kPairs = {"年月", "年日", "年时", "月日",
                                                    "月时", "日时", "日命", "日胎"};
constexpr std::array<std::string_view, 3> kKinds = {"无恩", "恃势", "无礼"};
constexpr std::array<std::string_view, 6> kNatalBranches = {"年支", "月支", "日支",
                                                            "时支", "命支", "胎支"};
constexpr std::array<std::string_view, 6> kAnnualSufferers = {
    "生辰八字年支", "生辰八字月支", "生辰八字日支", "生辰八字时支", "命宫地支", "胎元地支"};
constexpr std::array<std::string_view, 3> kAnnualNames = {"大运", "小运", "流年"};
constexpr std::array<std::string_view, 4> kNatalNames = {"年", "月", "日", "时"};

// Punishment kinds 1..3 map to their names; 0 or anything else gives "", which callers use to skip
// the phrase.
std::string KindWord(int kind) {
  return kind >= 1 && kind <= 3 ? std::string(kKinds[kind - 1]) : std::string();
}

// " 当值大运地支与生辰八字年支相合" for entry 0 (natal major, annual minor).
std::string AnnualPhrase(int entry, std::string_view relation) {
  // entry % 3 picks the annual pillar and entry / 3 the natal one, so entry 5 reads 流年 against 月支;
  // entries 0..11 cover all twelve pairings.
  return " 当值" + std::string(kAnnualNames[entry % 3]) + "地支与生辰八字" +
         std::string(kNatalNames[entry / 3]) + "支" + std::string(relation);
}

std::string Part1(const BirthChart& c) {
  std::string out;
  constexpr std::array<std::string_view, 3> stems = {" 日干与月干化合为", " 日干与时干化合为",
                                                     " 年干与月干化合为"};
  // combinations holds the three stem combinations at 0..2, the meeting at 3, the harmony at 4 and
  // the eight pair combinations at 5..12. A value of 0 or below prints nothing.
  for (int i = 0; i < 3; ++i)
    if (c.combinations[i] > 0) out += std::string(stems[i]) + FormatGanzhiOrNone(c.combinations[i], 0, 2);
  if (c.combinations[3] > 0) out += " 地支三会为" + FormatGanzhiOrNone(c.combinations[3], 0, 2);
  if (c.combinations[4] > 0) out += " 地支三合为" + FormatGanzhiOrNone(c.combinations[4], 0, 2);
  for (int p = 0; p < 8; ++p)
    if (c.combinations[5 + p] > 0) out += " " + std::string(kPairs[p]) + "地支相合";
  // branchRelations holds clashes at 0..7, harms at 8..15 and punishment kinds at 16..21;
  // punishments are printed before harms.
  for (int p = 0; p < 8; ++p)
    if (c.branchRelations[p] > 0) out += " " + std::string(kPairs[p]) + "地支相冲";
  for (int i = 0; i < 6; ++i) {
    const std::string kind = KindWord(c.branchRelations[16 + i]);
    if (!kind.empty()) out += " " + std::string(kNatalBranches[i]) + "受" + kind + "之刑";
  }
  for (int p = 0; p < 8; ++p)
    if (c.branchRelations[8 + p] > 0) out += " " + std::string(kPairs[p]) + "地支相害";
  return out;
}

std::string Part2(const BirthChart& c) {
  std::string out;
  // The annual arrays follow AnnualPhrase entries: annualRelations 0..11 are combinations and
  // punishmentsAndHarms 0..11 are clashes. punishmentsAndHarms 12..23 are harms and 24..29 the
  // punishment kinds of the six natal places.
  for (int e = 0; e < 12; ++e)
    if (c.annualRelations[e] > 0) out += AnnualPhrase(e, "相合");
  for (int e = 0; e < 12; ++e)
    if (c.punishmentsAndHarms[e] > 0) out += AnnualPhrase(e, "相冲");
  for (int i = 0; i < 6; ++i) {
    const std::string kind = KindWord(c.punishmentsAndHarms[24 + i]);
    if (!kind.empty()) out += " " + std::string(kAnnualSufferers[i]) + "受当值流年运程的" + kind + "之刑";
  }
  for (int e = 0; e < 12; ++e)
    if (c.punishmentsAndHarms[12 + e] > 0) out += AnnualPhrase(e, "相害");
  return out;
}

// GZ gives 无 only when neither stem nor branch is in range; E gives 无 for any code outside the
// element mapping.
std::string GZ(int stem, int branch) { return FormatGanzhiOrNone(stem, branch, 1); }
std::string E(int code) { return FormatGanzhiOrNone(code, 0, 2); }
std::string TG(int code) { return TenGodName(code); }

// "大运：甲子(木水)" from the annual entries of pillar i (0..5).
std::string AnnualGanzhi(const BirthChart& c, int i, std::string_view heading) {
  // annualPillars and annualElements share the pair layout: index 2i is the stem and 2i+1 the
  // branch of pillar i.
  return std::string(heading) + GZ(c.annualPillars[2 * i], c.annualPillars[2 * i + 1]) + "(" +
         E(c.annualElements[2 * i]) + E(c.annualElements[2 * i + 1]) + ")";
}
std::string AnnualTenGods(const BirthChart& c, int i, std::string_view heading) {
  return std::string(heading) + TG(c.annualTenGods[2 * i]) + " " + TG(c.annualTenGods[2 * i + 1]);
}

}  // namespace

std::string RelationsText(const BirthChart& chart, int part) {
  if (part == 1) return Part1(chart);
  if (part == 2) return Part2(chart);
  return {};
}

void AppendProfessionalSummary(const BirthChart& c, std::string& reportText) {
  const std::string crlf = "\r\n";
  std::string line = "        八字十神： ";
  // Entries 0..7 follow the eight characters; entries 8..11 go on their own line further down.
  for (int i = 0; i < 8; ++i) line += (i ? " " : "") + TG(c.natalTenGods[i]);
  reportText += line + crlf;

  line = "        命宫、胎元、人元干支： " + GZ(c.lifePalace[0], c.lifePalace[1]) + " ( " +
         E(c.natalElements[8]) + " " + E(c.natalElements[9]) + " )  、 " +
         GZ(c.conceptionPillar[0], c.conceptionPillar[1]) + " ( " + E(c.natalElements[10]) + " " +
         E(c.natalElements[11]) + " )  、 ";
  // The four hiddenStems entries follow the palace and conception pillars on the same line.
  for (int i = 0; i < 4; ++i) line += (i ? " " : "") + HiddenStemNames(c.hiddenStems[i]);
  reportText += line + " " + crlf;

  line = "        命宫、胎元、人元十神： ";
  for (int i = 8; i < 12; ++i) line += (i > 8 ? " " : "") + TG(c.natalTenGods[i]);
  reportText += line + crlf;

  reportText += "        " + std::to_string(c.luckStartAge[0]) + " 周岁另 " +
                std::to_string(c.luckStartAge[1]) + " 个月起大运： " +
                GZ(c.firstLuckPillar[0], c.firstLuckPillar[1]) + "  " + LuckDirectionWord(c.luckDirection) +
                "行   、  满 1 周岁起小运： " + GZ(c.firstMinorLuckPillar[0], c.firstMinorLuckPillar[1]) +
                "  " + LuckDirectionWord(c.minorLuckDirection) + "行" + crlf;

  reportText += "        当值流年运程干支：  " + AnnualGanzhi(c, 0, "大运：") + "   " +
                AnnualGanzhi(c, 1, "小运：") + "   " + AnnualGanzhi(c, 2, "值年：") + crlf;
  reportText += "        当值流年运程十神：  " + AnnualTenGods(c, 0, "大运：") + "   " +
                AnnualTenGods(c, 1, "小运：") + "   " + AnnualTenGods(c, 2, "值年：") + crlf;
  reportText += "        当值流年运程干支：  " + AnnualGanzhi(c, 3, "值月：") + "   " +
                AnnualGanzhi(c, 4, "值日：") + "   " + AnnualGanzhi(c, 5, "值时：") + crlf;
  reportText += "        当值流年运程十神：  " + AnnualTenGods(c, 3, "值月：") + "   " +
                AnnualTenGods(c, 4, "值日：") + "   " + AnnualTenGods(c, 5, "值时：") + crlf;

  // Position 102 lists the whole-chart stars, 1..4 the pillars, 100 palace and conception, and 101
  // the annual pillars.
  reportText += "        神煞贵人综合出现： " + StarNamesAt(c, 102) + crlf;
  reportText += "        神煞贵人出现在年柱上： " + StarNamesAt(c, 1) + crlf;
  reportText += "        神煞贵人出现在月柱上： " + StarNamesAt(c, 2) + crlf;
  reportText += "        神煞贵人出现在日柱上： " + StarNamesAt(c, 3) + crlf;
  reportText += "        神煞贵人出现在时柱上： " + StarNamesAt(c, 4) + crlf;
  reportText += "        神煞贵人出现在命宫胎元： " + StarNamesAt(c, 100) + crlf;
  reportText += "        神煞贵人出现在流年运程： " + StarNamesAt(c, 101) + crlf;

  reportText += "        合冲刑害：" + RelationsText(c, 1) + RelationsText(c, 2) + crlf;
  reportText += "        日干旺衰：  " + StrengthTexts(c) + crlf;
  // usefulGod index 4 is the pattern, 0 the useful god and 3 the favourable element; the extra CR
  // LF leaves the empty line after the block.
  reportText += "        命局八格、用神、四柱喜：  " + TG(c.usefulGod[4]) + " 、 " + TG(c.usefulGod[0]) +
                " 、 " + E(c.usefulGod[3]) + crlf + crlf;
}

}  // namespace hx

/*
 * Assembles the prose sections of the destiny reports from the usefulGod fields and life palace of
 * a BirthChart. Each body is looked up in the text tables by key and given a heading.
 * StrengthTexts turns the four strength counters into one line.
 */
#include "destiny/report_texts.h"

#include "destiny/report_format.h"
#include "destiny/texts_destiny.h"

namespace hx {

namespace {

std::string ElementName(int value) { return FormatGanzhiOrNone(value, 0, 2); }

// A positive count prints the number, e.g. n = 2 with 处得地 gives 日干2处得地; zero or a negative count
// prints the none text.
std::string CountPart(int n, const char* none, const char* some) {
  return n > 0 ? "日干" + std::to_string(n) + some : std::string(none);
}

}  // namespace

std::string PatternSection(int pattern) {
  // An out-of-range key drops the whole line, whereas the later four sections always print their
  // heading line.
  if (pattern < 1 || pattern > 10) return {};
  return "        命局八格：" + TenGodName(pattern) + "：" + std::string(PatternText(pattern)) + "\r\n";
}

std::string PatternElementSection(int patternElement) {
  if (patternElement < 1 || patternElement > 5) return {};
  return "        八格五行：" + ElementName(patternElement) + "：" +
         std::string(PatternElementText(patternElement)) + "\r\n";
}

std::string UsefulGodText(int usefulGod) { return std::string(UsefulGodRow(LeadingTenGod(usefulGod))); }

std::string UsefulElementCareers(int usefulElement) { return std::string(CareersText(usefulElement)); }

std::string FavourableElementText(int favourableElement) {
  return std::string(FavourableAdvice(favourableElement));
}

std::string LifePalaceText(int branch) {
  if (branch < 1 || branch > 12) return {};
  return std::string(LifePalaceSketch(branch)) + "\r\n" + std::string(LifePalaceStudies(branch));
}

std::string StrengthTexts(const BirthChart& chart) {
  const auto& s = chart.strength;
  std::string out = s[0] > 0 ? "日干得令" : "日干不得令";
  out += "    " + CountPart(s[1], "日干不得地", "处得地");
  out += "    " + CountPart(s[2], "日干不得生", "处得生");
  out += "    " + CountPart(s[3], "日干不得助", "处得助");
  return out;
}

void AppendDestinyTexts(const BirthChart& chart, std::string& reportText) {
  // usefulGod indices: 0 useful god, 2 useful element, 3 favourable element, 4 pattern, 5 pattern
  // element.
  const auto& u = chart.usefulGod;
  reportText += PatternSection(u[4]);
  reportText += PatternElementSection(u[5]);
  reportText += "        用神：" + TenGodName(u[0]) + "：" + UsefulGodText(u[0]) + "\r\n";
  reportText += "        用神五行：" + ElementName(u[2]) + "：" + UsefulElementCareers(u[2]) + "\r\n";
  reportText += "        四柱喜五行：" + ElementName(u[3]) + "：" + FavourableElementText(u[3]) + "\r\n";
  // The palace body is keyed by the palace branch alone, so a bad branch leaves the heading and
  // ganzhi with an empty body.
  reportText += "        命宫：" + FormatGanzhiOrNone(chart.lifePalace[0], chart.lifePalace[1], 1) + "：" +
                LifePalaceText(chart.lifePalace[1]) + "\r\n";
}

}  // namespace hx

// The six prose sections every destiny report carries (pattern, pattern
// element, useful god, useful element, favourable element, life palace) and
// the day-master strength text of the professional summary.
#pragma once

#include <string>

#include "destiny/birth_chart.h"

namespace hx {

// Whole lines with heading and CR LF; "" for a key outside the table.
std::string PatternSection(int pattern);
std::string PatternElementSection(int patternElement);
// Bodies only. A list code of the useful god stands for its leading code.
std::string UsefulGodText(int usefulGod);
std::string UsefulElementCareers(int usefulElement);
std::string FavourableElementText(int favourableElement);
// Two paragraphs joined by CR LF; "" outside 1..12.
std::string LifePalaceText(int branch);
// "日干得令    日干2处得地    日干不得生    日干1处得助", no line end.
std::string StrengthTexts(const BirthChart& chart);

// Appends the six sections in their fixed order.
void AppendDestinyTexts(const BirthChart& chart, std::string& reportText);

}  // namespace hx

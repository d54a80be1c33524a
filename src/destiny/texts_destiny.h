// Fixed prose of the destiny reports, each table keyed by one code; a key
// outside a table gives the empty text.
#pragma once

#include <string_view>

namespace hx {

std::string_view PatternText(int tenGod);             // 1..10
std::string_view PatternElementText(int elementClass); // 1..5
std::string_view UsefulGodRow(int tenGod);            // 1..10, plain codes only
std::string_view CareersText(int elementClass);       // 1..5
std::string_view FavourableAdvice(int elementClass);  // 1..5
// The life palace text is two paragraphs: a sketch of the character, then a
// line on the ruling luminary with studies and careers (13 spaces first).
std::string_view LifePalaceSketch(int branch);   // 1..12
std::string_view LifePalaceStudies(int branch);  // 1..12

}  // namespace hx

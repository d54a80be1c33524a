// Lays the chart named by the ChartCode into the chart window, with the two
// values that depend on the code alone: the ChartKey and the DunJuTitle.
#pragma once

#include <string>
#include <string_view>

namespace hx {

class AppState;

// "0101" -> "0100", "1960" -> "1959"; empty for an invalid code.
std::string ChartKeyOf(std::string_view code);
// "0101" -> "阳遁一局：甲子年月日时"; empty for an invalid code.
std::string DunJuTitleOf(std::string_view code);

// An invalid or empty ChartCode changes nothing: no captions, key or title.
void SelectChart(AppState& s);

}  // namespace hx

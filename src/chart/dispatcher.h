// The two values that depend on a chart code alone: the ChartKey and the
// DunJuTitle.
#pragma once

#include <string>
#include <string_view>

namespace hx {

// "0101" -> "0100", "1960" -> "1959"; empty for an invalid code.
std::string ChartKeyOf(std::string_view code);
// "0101" -> "阳遁一局：甲子年月日时"; empty for an invalid code.
std::string DunJuTitleOf(std::string_view code);

}  // namespace hx

/*
 * Derives the ChartKey and the DunJuTitle from a chart code alone; both give an empty string for
 * an invalid code.
 */
#include "chart/dispatcher.h"

#include "chart/laying.h"
#include "common/ganzhi.h"

namespace hx {

std::string ChartKeyOf(std::string_view code) {
  if (!IsValidChartCode(code)) return {};
  // The last three digits less one follow the first digit: "1960" gives 960, so the key is "1" +
  // "959".
  int rest = (code[1] - '0') * 100 + (code[2] - '0') * 10 + (code[3] - '0');
  return std::string(1, code[0]) + std::to_string(rest - 1);
}

std::string DunJuTitleOf(std::string_view code) {
  if (!IsValidChartCode(code)) return {};
  int nn = (code[2] - '0') * 10 + (code[3] - '0');
  std::string title = code[0] == '0' ? "阳" : "阴";
  title += "遁";
  title += ChineseDigit(code[1] - '0');
  title += "局：";
  title += GanzhiOfNumber(nn);
  title += "年月日时";
  return title;
}

}  // namespace hx

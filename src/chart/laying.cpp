#include "chart/laying.h"

namespace hx {

bool IsValidChartCode(std::string_view code) {
  if (code.size() != 4) return false;
  for (char c : code)
    if (c < '0' || c > '9') return false;
  int jj = (code[0] - '0') * 10 + (code[1] - '0');
  int nn = (code[2] - '0') * 10 + (code[3] - '0');
  bool juOk = (jj >= 1 && jj <= 9) || (jj >= 11 && jj <= 19);
  return juOk && nn >= 1 && nn <= 60;
}

// Laying rule: to be filled in.
std::optional<ChartLayout> LayChartLayout(std::string_view) { return std::nullopt; }

std::optional<ChartRecord> LayChart(std::string_view code) {
  auto l = LayChartLayout(code);
  if (!l) return std::nullopt;
  return l->record;
}

std::vector<CaptionWrite> ChartWriteOrder(std::string_view) { return {}; }

}  // namespace hx

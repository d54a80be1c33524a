// Chart codes: any text handed to SelectChart and ChartWindowModel::WriteChart.
//
// Input: the first byte picks the chart already shown (one of the 1080, or
// none when it is 0); the rest is the ChartCode as given.
//
// Invariants: exactly the codes [01][1-9]NN with NN 01..60 are valid; an
// invalid code writes nothing (no caption, key, title, no change announced,
// no window made); a valid one writes the whole chart the rule lays, its key
// and its alternative title, announced once.
#include <string>

#include "chart/chart_window_model.h"
#include "chart/dispatcher.h"
#include "chart/laying.h"
#include "fuzz_check.h"
#include "shell/app_state.h"
#include "shell/chart_commands.h"

namespace hx {
namespace {

bool ExpectValid(std::string_view c) {
  if (c.size() != 4) return false;
  for (char ch : c)
    if (ch < '0' || ch > '9') return false;
  const int nn = (c[2] - '0') * 10 + (c[3] - '0');
  return (c[0] == '0' || c[0] == '1') && c[1] != '0' && nn >= 1 && nn <= 60;
}

// The n-th of the 1080 codes.
std::string NthCode(int n) {
  const int nn = n % 60 + 1, ju = n / 60 % 9 + 1, yin = n / 540;
  return std::to_string(yin) + std::to_string(ju) + (nn < 10 ? "0" : "") + std::to_string(nn);
}

struct WindowView {
  ChartRecord record;
  std::string chartTitle, dunJuTitle, chartKey, dateIndexKey;
  bool dunJuShown;
  bool operator==(const WindowView&) const = default;
  static WindowView Of(const ChartWindowModel& w) {
    return {w.Record(), w.chartTitle(), w.dunJuTitle(), w.chartKey(), w.dateIndexKey(), w.dunJuTitleShown()};
  }
};

}  // namespace
}  // namespace hx

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hx;
  if (size == 0) return 0;
  const int shown = data[0];
  const std::string code(reinterpret_cast<const char*>(data + 1), size - 1);
  const bool valid = ExpectValid(code);

  HX_FUZZ_CHECK(IsValidChartCode(code) == valid);
  HX_FUZZ_CHECK(ChartKeyOf(code).empty() == !valid);
  HX_FUZZ_CHECK(DunJuTitleOf(code).empty() == !valid);
  HX_FUZZ_CHECK(LayChart(code).has_value() == valid);
  const std::vector<CaptionWrite> writes = ChartWriteOrder(code);
  HX_FUZZ_CHECK(writes.size() == (valid ? 64u : 0u));

  // The window model on its own.
  ChartWindowModel w;
  if (shown) HX_FUZZ_CHECK(w.WriteChart(NthCode(shown * 4)));
  int changes = 0;
  w.SetChangeListener([&changes] { ++changes; });
  const WindowView before = WindowView::Of(w);
  HX_FUZZ_CHECK(w.WriteChart(code) == valid);
  if (!valid) {
    HX_FUZZ_CHECK(changes == 0 && WindowView::Of(w) == before);
  } else {
    HX_FUZZ_CHECK(changes == 1);
    HX_FUZZ_CHECK(w.Record() == *LayChart(code));
    for (const CaptionWrite& cw : writes) HX_FUZZ_CHECK(cw.palace >= 1 && cw.palace <= 9 && cw.palace != 5);
    WindowView expect = before;
    expect.record = w.Record();
    HX_FUZZ_CHECK(WindowView::Of(w) == expect);
  }

  // SelectChart on the program state.
  AppState s;
  if (shown) {
    s.ChartCode = NthCode(shown * 4 + 1);
    SelectChart(s);
    s.ChartWindow().SetChartTitle("旧标题");
    s.ChartWindow().ShowChartAltTitle();
  }
  const bool hadWindow = s.HasChartWindow();
  const std::optional<WindowView> old = hadWindow ? std::optional(WindowView::Of(s.ChartWindow())) : std::nullopt;
  s.ChartCode = code;
  SelectChart(s);
  HX_FUZZ_CHECK(s.ChartCode == code);
  if (!valid) {
    HX_FUZZ_CHECK(s.HasChartWindow() == hadWindow);
    if (hadWindow) HX_FUZZ_CHECK(WindowView::Of(s.ChartWindow()) == *old);
    return 0;
  }
  const ChartWindowModel& cw = s.ChartWindow();
  HX_FUZZ_CHECK(cw.Record() == *LayChart(code));
  HX_FUZZ_CHECK(cw.chartKey() == ChartKeyOf(code) && cw.dunJuTitle() == DunJuTitleOf(code));
  HX_FUZZ_CHECK(!cw.dunJuTitleShown());
  if (old) HX_FUZZ_CHECK(cw.chartTitle() == old->chartTitle && cw.dateIndexKey() == old->dateIndexKey);
  return 0;
}

// Laying charts: the whole table of 1080 codes, and every chart written into
// the chart window.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "chart/chart_window_model.h"
#include "chart/laying.h"
#include "common/ganzhi.h"

namespace {

const std::vector<std::string>& AllCodes() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> v;
    for (int dun = 0; dun < 2; ++dun)
      for (int ju = 1; ju <= 9; ++ju)
        for (int nn = 1; nn <= 60; ++nn) v.push_back(hx::TwoDigit(dun * 10 + ju) + hx::TwoDigit(nn));
    return v;
  }();
  return codes;
}

void BM_LayAllCharts(benchmark::State& state) {
  const auto& codes = AllCodes();
  for (auto _ : state)
    for (const auto& code : codes) {
      auto record = hx::LayChart(code);
      benchmark::DoNotOptimize(record);
    }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(codes.size()));
}
BENCHMARK(BM_LayAllCharts);

// What a request does with a chart: its captions written over the window's,
// reusing their strings.
void BM_WriteAllChartsIntoWindow(benchmark::State& state) {
  const auto& codes = AllCodes();
  hx::ChartWindowModel window;
  for (auto _ : state)
    for (const auto& code : codes) {
      window.WriteChart(code);
      benchmark::DoNotOptimize(window.Record());
    }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(codes.size()));
}
BENCHMARK(BM_WriteAllChartsIntoWindow);

}  // namespace

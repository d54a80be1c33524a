// Laying charts: the whole table of 1080 codes, and the writes of one chart.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "chart/laying.h"

namespace {

const std::vector<std::string>& AllCodes() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> v;
    for (int dun = 0; dun < 2; ++dun)
      for (int ju = 1; ju <= 9; ++ju)
        for (int nn = 1; nn <= 60; ++nn)
          v.push_back(std::to_string(dun) + std::to_string(ju) + (nn < 10 ? "0" : "") + std::to_string(nn));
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

void BM_WriteOrderAllCharts(benchmark::State& state) {
  const auto& codes = AllCodes();
  for (auto _ : state)
    for (const auto& code : codes) {
      auto writes = hx::ChartWriteOrder(code);
      benchmark::DoNotOptimize(writes);
    }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(codes.size()));
}
BENCHMARK(BM_WriteOrderAllCharts);

}  // namespace

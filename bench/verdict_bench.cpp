// Period verdict reports: one report, and 依图断吉凶 on all 1080 charts.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "alloc_count.h"
#include "chart/chart_window_model.h"
#include "common/clock.h"
#include "common/ganzhi.h"
#include "shell/app_state.h"
#include "shell/chart_commands.h"
#include "verdict/period_report.h"
#include "verdict/services.h"

namespace {

std::vector<std::string> AllChartCodes() {
  std::vector<std::string> codes;
  for (int dun = 0; dun < 2; ++dun)
    for (int ju = 1; ju <= 9; ++ju)
      for (int n = 1; n <= 60; ++n) codes.push_back(hx::TwoDigit(dun * 10 + ju) + hx::TwoDigit(n));
  return codes;
}

// The report writer alone, on one chart already in the window.
void BM_PeriodReport(benchmark::State& state) {
  hx::FixedClock clock({2024, 2, 14, 5, 30, 0});
  hx::AppState s(&clock);
  hx::VerdictState v;
  s.ChartCode = "0252";
  hx::SelectChart(s);
  s.ChartWindow().SetDateIndexKey("400344");
  s.PeriodUnit = "时";
  hx::bench::AllocCounter allocs;
  for (auto _ : state) {
    s.PillarsLine = std::string(30, ' ') + "（农历甲辰年丙寅月戊申日乙卯时吉凶方位）";
    hx::BuildVerdictReport(s, v);
    benchmark::DoNotOptimize(s.VerdictWindowText().data());
  }
  allocs.Report(state);
}
BENCHMARK(BM_PeriodReport);

// 依图断吉凶 on every chart: each is laid into the chart window and judged
// through the real report writers. The counters are per chart.
void BM_AllChartsJudged(benchmark::State& state) {
  const std::vector<std::string> codes = AllChartCodes();
  hx::FixedClock clock({2024, 2, 14, 5, 30, 0});
  hx::ReportServices services;
  hx::AppState s(&clock, &services);
  s.ChartWindow().SetDateIndexKey("400344");
  std::size_t bytes = 0;
  hx::bench::AllocCounter allocs;
  for (auto _ : state) {
    for (const std::string& code : codes) {
      s.ChartCode = code;
      hx::SelectChart(s);
      hx::JudgeShownChart(s);
      bytes += s.VerdictWindowText().size();
    }
  }
  benchmark::DoNotOptimize(bytes);
  allocs.Report(state, static_cast<std::int64_t>(codes.size()));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * codes.size()));
}
BENCHMARK(BM_AllChartsJudged)->Unit(benchmark::kMillisecond);

}  // namespace

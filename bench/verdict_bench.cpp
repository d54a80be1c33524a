// Period verdict reports: one report, and the reports of all 1080 charts.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "chart/chart_window_model.h"
#include "chart/dispatcher.h"
#include "shell/chart_commands.h"
#include "common/clock.h"
#include "common/ganzhi.h"
#include "shell/app_state.h"
#include "verdict/period_report.h"

namespace {

std::vector<std::string> AllChartCodes() {
  std::vector<std::string> codes;
  for (int dun = 0; dun < 2; ++dun)
    for (int ju = 1; ju <= 9; ++ju)
      for (int n = 1; n <= 60; ++n) codes.push_back(hx::TwoDigit(dun * 10 + ju) + hx::TwoDigit(n));
  return codes;
}

void BM_PeriodReport(benchmark::State& state) {
  hx::FixedClock clock({2024, 2, 14, 5, 30, 0});
  hx::AppState s(&clock);
  hx::VerdictState v;
  s.ChartCode = "0252";
  hx::SelectChart(s);
  s.ChartWindow().SetDateIndexKey("400344");
  s.PeriodUnit = "时";
  for (auto _ : state) {
    s.PillarsLine = std::string(30, ' ') + "（农历甲辰年丙寅月戊申日乙卯时吉凶方位）";
    hx::BuildVerdictReport(s, v);
    benchmark::DoNotOptimize(s.VerdictWindowText().data());
  }
}
BENCHMARK(BM_PeriodReport);

// Lays each chart into the window and judges it, as 依图断吉凶 does.
void BM_AllChartsJudged(benchmark::State& state) {
  const std::vector<std::string> codes = AllChartCodes();
  hx::FixedClock clock({2024, 2, 14, 5, 30, 0});
  hx::AppState s(&clock);
  hx::VerdictState v;
  s.PeriodUnit = "期";
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const std::string& code : codes) {
      s.ChartCode = code;
      hx::SelectChart(s);
      hx::BuildVerdictReport(s, v);
      bytes += s.VerdictWindowText().size();
    }
  }
  benchmark::DoNotOptimize(bytes);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * codes.size()));
}
BENCHMARK(BM_AllChartsJudged)->Unit(benchmark::kMillisecond);

}  // namespace

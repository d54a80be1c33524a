// Cost of one birth chart, the engine run of every destiny report, and of
// the detailed destiny report as the menu command writes it.
#include <benchmark/benchmark.h>

#include "alloc_count.h"
#include "common/clock.h"
#include "destiny/birth_chart.h"
#include "destiny/report_runs.h"
#include "shell/app_state.h"

namespace {

void BM_ComputeBirthChart(benchmark::State& state) {
  hx::DestinyRequest request{1984, 6, 15, 23, "男", 2024, 6, 1, 12};
  int day = 0;
  for (auto _ : state) {
    request.birthDay = 1 + day++ % 28;
    benchmark::DoNotOptimize(hx::ComputeBirthChart(request));
  }
}
BENCHMARK(BM_ComputeBirthChart);

void BM_ComputeBirthChartFromRecord(benchmark::State& state) {
  hx::RequestRecord record;
  record.BirthYear = hx::RequestField::FromNumber(1990);
  record.BirthMonth = hx::RequestField::FromNumber(2);
  record.BirthDay = hx::RequestField::FromNumber(3);
  record.BirthHour = hx::RequestField::FromNumber(23);
  record.PersonSex = "女";
  record.TargetYear = hx::RequestField::FromClock(2024, 4);
  record.TargetMonth = hx::RequestField::FromClock(6, 2);
  record.TargetDay = hx::RequestField::FromClock(1, 2);
  record.TargetHour = hx::RequestField::FromClock(0, 2);
  for (auto _ : state) benchmark::DoNotOptimize(hx::ComputeBirthChart(record));
}
BENCHMARK(BM_ComputeBirthChartFromRecord);

// 命运详解: the whole report into a new text window, for a person born on a
// different day each time; the window is closed again so that windows do
// not pile up.
void BM_DestinyDetailReport(benchmark::State& state) {
  hx::FixedClock clock({2025, 3, 8, 14, 5, 0});
  hx::AppState app(&clock);
  auto& r = app.request;
  r.PersonName = "李四";
  r.PersonSex = "男";
  r.BirthYear = hx::RequestField::FromNumber(1990);
  r.BirthMonth = hx::RequestField::FromNumber(2);
  r.BirthHour = hx::RequestField::FromNumber(23);
  r.TargetYear = hx::RequestField::FromNumber(2025);
  r.TargetMonth = hx::RequestField::FromNumber(3);
  r.TargetDay = hx::RequestField::FromNumber(8);
  r.TargetHour = hx::RequestField::FromNumber(14);
  int day = 0;
  hx::bench::AllocCounter allocs;
  for (auto _ : state) {
    r.BirthDay = hx::RequestField::FromNumber(1 + day++ % 28);
    hx::ReportDestinyDetail(app);
    const auto windows = app.TextWindows();
    benchmark::DoNotOptimize(windows.back()->text.data());
    app.CloseTextWindow(windows.back()->id);
  }
  allocs.Report(state);
}
BENCHMARK(BM_DestinyDetailReport);

void BM_GanzhiCalendarText(benchmark::State& state) {
  int day = 0;
  for (auto _ : state) benchmark::DoNotOptimize(hx::GanzhiCalendarText(1990, 1, 1 + day++ % 28, 23));
}
BENCHMARK(BM_GanzhiCalendarText);

}  // namespace

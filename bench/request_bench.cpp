#include <benchmark/benchmark.h>

#include "calendar/calendar.h"
#include "shell/requests.h"
#include "shell/app_state.h"

namespace {

// One hour request from the date to the chart, its keys and the pillars
// line (the report writers are not wired in here).
void BM_HourRequest(benchmark::State& st) {
  hx::AppState s;
  int day = 0;
  for (auto _ : st) {
    s.request.TargetYear = hx::RequestField::FromNumber(2024);
    s.request.TargetMonth = hx::RequestField::FromNumber(1 + day % 12);
    s.request.TargetDay = hx::RequestField::FromNumber(1 + day % 28);
    s.request.TargetHour = hx::RequestField::FromNumber(day % 24);
    hx::ComputeHourChart(s);
    benchmark::DoNotOptimize(s.PillarsLine);
    ++day;
  }
}
BENCHMARK(BM_HourRequest);

void BM_CalendarDay(benchmark::State& st) {
  int day = 0;
  for (auto _ : st) {
    auto c = hx::ComputeCalendarDay(1864 + day % 500, 1 + day % 12, 1 + day % 28);
    benchmark::DoNotOptimize(c);
    ++day;
  }
}
BENCHMARK(BM_CalendarDay);

}  // namespace

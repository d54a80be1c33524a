// Cost of one birth chart, the engine run of every destiny report.
#include <benchmark/benchmark.h>

#include "destiny/birth_chart.h"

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

void BM_GanzhiCalendarText(benchmark::State& state) {
  int day = 0;
  for (auto _ : state) benchmark::DoNotOptimize(hx::GanzhiCalendarText(1990, 1, 1 + day++ % 28, 23));
}
BENCHMARK(BM_GanzhiCalendarText);

}  // namespace

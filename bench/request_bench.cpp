// The requests end to end: calendar, chart, keys, pillars line and, through
// the real report writers, the reports the user reads. Dates vary from one
// iteration to the next over 1990-2030 so that no single chart or day is
// timed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "alloc_count.h"
#include "calendar/calendar.h"
#include "common/clock.h"
#include "shell/app_state.h"
#include "shell/requests.h"
#include "verdict/services.h"

namespace {

struct Date {
  int y, m, d, h;
};

// 997 dates a prime number of days apart (no cycle of the calendar lines up
// with the list), each with its own hour.
const std::vector<Date>& Dates() {
  static const std::vector<Date> dates = [] {
    std::vector<Date> v;
    int y = 1990, m = 1, d = 1;
    for (int i = 0; i < 997; ++i) {
      v.push_back({y, m, d, (i * 7) % 24});
      d += 13;
      while (d > 28) {  // every month is taken to have 28 days: all dates stay valid
        d -= 28;
        if (++m > 12) m = 1, ++y;
      }
    }
    return v;
  }();
  return dates;
}

void SetDate(hx::AppState& s, const Date& d) {
  s.request.TargetYear = hx::RequestField::FromNumber(d.y);
  s.request.TargetMonth = hx::RequestField::FromNumber(d.m);
  s.request.TargetDay = hx::RequestField::FromNumber(d.d);
  s.request.TargetHour = hx::RequestField::FromNumber(d.h);
}

struct Session {
  hx::FixedClock clock{{2024, 2, 14, 5, 30, 0}};
  hx::ReportServices services;
  hx::AppState s{&clock, &services};
};

// Runs `request` once per iteration, each time on the next date, and keeps
// the text `shown` reads from being optimised away.
template <typename Request, typename Shown>
void OverDates(benchmark::State& st, hx::AppState& s, Request request, Shown shown) {
  const auto& dates = Dates();
  std::size_t i = 0;
  hx::bench::AllocCounter allocs;
  for (auto _ : st) {
    SetDate(s, dates[i++ % dates.size()]);
    request(s);
    benchmark::DoNotOptimize(shown(s).data());
  }
  allocs.Report(st);
}

const std::string& ReportText(hx::AppState& s) { return s.VerdictWindowText(); }

// 按时辰: the hour chart, the period report, the day rings and the summary.
void BM_HourRequest(benchmark::State& st) {
  Session t;
  OverDates(st, t.s, [](hx::AppState& a) { hx::ComputeHourChart(a); }, ReportText);
}
BENCHMARK(BM_HourRequest);

// The same request with the report writers left out: calendar, chart, keys
// and pillars line only.
void BM_HourChartWithoutReports(benchmark::State& st) {
  hx::AppState s;
  OverDates(st, s, [](hx::AppState& a) { hx::ComputeHourChart(a); },
            [](hx::AppState& a) -> const std::string& { return a.PillarsLine; });
}
BENCHMARK(BM_HourChartWithoutReports);

// 按日: the day rings and the whole day report.
void BM_DayRequest(benchmark::State& st) {
  Session t;
  OverDates(st, t.s, [](hx::AppState& a) { hx::ComputeDayReport(a); }, ReportText);
}
BENCHMARK(BM_DayRequest);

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

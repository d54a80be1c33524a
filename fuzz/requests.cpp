// The request record and the four requests, fed arbitrary field texts.
//
// Input, one text per line:
//   0  what to run: 'Y' year, 'M' month, 'D' day, 'H' hour chart; a second
//      character '0' starts from a program with no chart window
//   1-4  target year, month, day, hour as typed
//
// Invariants: every field reads as the saturated number its text names; a
// request refused shows exactly the message of the first failing check and
// changes nothing and runs no report step; an accepted one lays a whole chart
// for the saturated date, the same chart it lays for those numbers typed
// plainly, titles it with the texts as typed, and runs its report steps in
// order, each with the pillars line written.
#include <optional>
#include <string>
#include <vector>

#include "chart/dispatcher.h"
#include "chart/laying.h"
#include "common/ganzhi.h"
#include "fuzz_check.h"
#include "shell/app_state.h"
#include "shell/request_record.h"
#include "shell/requests.h"

namespace hx {
namespace {

// The number a field text names, clamped to the limit: counted by digits, so
// no wider arithmetic is needed to know a text is past it.
int SaturatedValue(std::string_view t) {
  size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  bool neg = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) neg = t[i++] == '-';
  size_t end = i;
  while (end < t.size() && t[end] >= '0' && t[end] <= '9') ++end;
  while (i < end && t[i] == '0') ++i;
  int v = 0;
  if (end - i > 7) {
    v = kRequestFieldLimit;
  } else {
    for (; i < end; ++i) v = v * 10 + (t[i] - '0');
    if (v > kRequestFieldLimit) v = kRequestFieldLimit;
  }
  return neg ? -v : v;
}

bool IsDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// A DayCode: dun digit, yuan digit, day index 00..59.
bool IsDayCode(const std::string& c) {
  return c.size() == 4 && (c[0] == '0' || c[0] == '1') && c[1] >= '0' && c[1] <= '2' && c[2] >= '0' &&
         c[2] <= '5' && IsDigits(c.substr(3));
}

// A DateIndexKey: year index 00..59, then month number and day index.
bool IsDateIndexKey(const std::string& k) {
  return k.size() == 6 && IsDigits(k) && std::stoi(k.substr(0, 2)) < 60;
}

// The chart code a ChartKey was made from ("0100" from "0101").
std::string CodeOfKey(const std::string& key) {
  if (key.size() != 4 || !IsDigits(key)) return {};
  std::string rest = std::to_string(std::stoi(key.substr(1)) + 1);
  return rest.size() == 3 ? key.substr(0, 1) + rest : std::string();
}

// Stands in for the report writers: records which steps ran, each of which
// must find a laid chart's pillars line and a DayCode where it needs one.
class CheckedServices : public VerdictServices {
 public:
  std::vector<std::string> calls;
  void BuildVerdictReport(AppState& s) override { Step("report", s); }
  void WriteDayReport(AppState& s) override { Step("dayreport", s); }
  void AddDaySummary(AppState& s) override { Step("summary", s); }
  void PlaceYangDayRings(AppState& s) override { Rings("yang", '0', s); }
  void PlaceYinDayRings(AppState& s) override { Rings("yin", '1', s); }

 private:
  void Step(const char* name, const AppState& s) {
    HX_FUZZ_CHECK(s.PillarsLine.rfind(std::string(30, ' ') + "（农历", 0) == 0);
    calls.push_back(name);
  }
  void Rings(const char* name, char dun, const AppState& s) {
    HX_FUZZ_CHECK(s.ChartCode == s.DayCode && !s.DayCode.empty() && s.DayCode[0] == dun);
    calls.push_back(name);
  }
};

// Everything a request may change, apart from the windows' bookkeeping.
struct Snapshot {
  RequestRecord request;
  std::string chartCode, dayCode, periodUnit, pillars;
  bool window = false;
  ChartRecord record;
  std::string chartTitle, dunJuTitle, chartKey, dateIndexKey;
  bool dunJuShown = false;

  static Snapshot Of(AppState& s) {
    Snapshot n{s.request, s.ChartCode, s.DayCode, s.PeriodUnit, s.PillarsLine, s.HasChartWindow(), {}, {}, {}, {},
               {}, false};
    if (const ChartWindowModel* w = s.PeekChartWindow()) n.Window(*w);
    return n;
  }
  void Window(const ChartWindowModel& w) {
    window = true;
    record = w.Record();
    chartTitle = w.chartTitle();
    dunJuTitle = w.dunJuTitle();
    chartKey = w.chartKey();
    dateIndexKey = w.dateIndexKey();
    dunJuShown = w.dunJuTitleShown();
  }
  bool SameRecord(const RequestRecord& r) const {
    return r.TargetYear == request.TargetYear && r.TargetMonth == request.TargetMonth &&
           r.TargetDay == request.TargetDay && r.TargetHour == request.TargetHour && r.BirthYear == request.BirthYear &&
           r.BirthMonth == request.BirthMonth && r.BirthDay == request.BirthDay && r.BirthHour == request.BirthHour &&
           r.PersonName == request.PersonName && r.PersonSex == request.PersonSex;
  }
  bool SameChart(const Snapshot& o) const {
    return chartCode == o.chartCode && dayCode == o.dayCode && periodUnit == o.periodUnit && window == o.window &&
           record == o.record && dunJuTitle == o.dunJuTitle && chartKey == o.chartKey &&
           dateIndexKey == o.dateIndexKey && dunJuShown == o.dunJuShown;
  }
};

using Request = void (*)(AppState&);

struct Run {
  std::vector<std::string> messages, calls;
  Snapshot before, after;
};

Run RunRequest(Request request, bool fresh, const std::string (&typed)[4]) {
  CheckedServices services;
  AppState s(nullptr, &services);
  Run run;
  s.messageSink = [&run](const std::string& m) { run.messages.push_back(m); };
  if (!fresh) {
    // A program that has already shown an hour chart.
    s.request.TargetYear = RequestField::FromNumber(2024);
    s.request.TargetMonth = RequestField::FromNumber(2);
    s.request.TargetDay = RequestField::FromNumber(10);
    s.request.TargetHour = RequestField::FromNumber(9);
    ComputeHourChart(s);
    HX_FUZZ_CHECK(run.messages.empty());
  }
  s.request.TargetYear = RequestField::FromText(typed[0]);
  s.request.TargetMonth = RequestField::FromText(typed[1]);
  s.request.TargetDay = RequestField::FromText(typed[2]);
  s.request.TargetHour = RequestField::FromText(typed[3]);
  run.before = Snapshot::Of(s);
  services.calls.clear();
  request(s);
  run.after = Snapshot::Of(s);
  run.calls = services.calls;
  return run;
}

// The message of the first failing check, or nothing.
std::optional<std::string> ExpectedRefusal(char kind, int y, int m, int d, int h) {
  if (y < 1864) return kYearTooEarly;
  if (kind == 'Y') return std::nullopt;
  if (kind == 'M') {
    if (m < 0 || m > 12) return kBadMonth;
    return std::nullopt;
  }
  if (m < 1 || m > 12) return kBadMonth;
  if (d < 1 || d > 31) return kBadDay;
  if (kind == 'H' && (h < 0 || h > 23)) return kBadHour;
  return std::nullopt;
}

}  // namespace
}  // namespace hx

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hx;
  const fuzz::Lines lines(data, size);
  const std::string head = lines[0];
  const char kinds[] = {'Y', 'M', 'D', 'H'};
  char kind = head.empty() ? 'Y' : head[0];
  if (kind != 'Y' && kind != 'M' && kind != 'D' && kind != 'H') kind = kinds[static_cast<unsigned char>(kind) % 4];
  const bool fresh = head.size() > 1 && head[1] == '0';
  const Request request = kind == 'Y'   ? ComputeYearChart
                          : kind == 'M' ? ComputeMonthChart
                          : kind == 'D' ? ComputeDayReport
                                        : ComputeHourChart;

  std::string typed[4], plain[4];
  int v[4];
  for (int i = 0; i < 4; ++i) {
    typed[i] = lines[1 + i];
    const RequestField f = RequestField::FromText(typed[i]);
    v[i] = f.Value();
    HX_FUZZ_CHECK(v[i] == SaturatedValue(typed[i]));
    HX_FUZZ_CHECK(v[i] >= -kRequestFieldLimit && v[i] <= kRequestFieldLimit);
    HX_FUZZ_CHECK(f.Text() == typed[i]);
    HX_FUZZ_CHECK(RequestField::FromNumber(v[i]).Value() == v[i]);
    plain[i] = std::to_string(v[i]);
  }

  const Run run = RunRequest(request, fresh, typed);
  const Snapshot& a = run.after;
  if (const auto refusal = ExpectedRefusal(kind, v[0], v[1], v[2], v[3])) {
    HX_FUZZ_CHECK(run.messages == std::vector<std::string>{*refusal});
    HX_FUZZ_CHECK(a.SameRecord(run.before.request));
    if (run.before.window || kind == 'D') {
      HX_FUZZ_CHECK(a.SameChart(run.before) && a.chartTitle == run.before.chartTitle);
    } else {
      // A chart request shows its window first: a new one, as it starts.
      Snapshot initial = run.before;
      initial.Window(ChartWindowModel());
      HX_FUZZ_CHECK(a.SameChart(initial) && a.chartTitle == initial.chartTitle);
    }
    HX_FUZZ_CHECK(a.pillars == run.before.pillars);
    HX_FUZZ_CHECK(run.calls.empty());
    return 0;
  }

  HX_FUZZ_CHECK(run.messages.empty());
  const std::string rings = !a.dayCode.empty() && a.dayCode[0] == '0' ? "yang" : "yin";
  const std::vector<std::string> steps =
      kind == 'D' ? std::vector<std::string>{rings, "dayreport"}
      : kind == 'H' ? std::vector<std::string>{rings, "report", "summary"}
                    : std::vector<std::string>{"report"};
  HX_FUZZ_CHECK(run.calls == steps);
  const std::string& y = typed[0];
  switch (kind) {
    case 'Y':
      HX_FUZZ_CHECK(a.periodUnit == "年" && IsValidChartCode(a.chartCode));
      HX_FUZZ_CHECK(a.chartTitle == "公元" + y + "年吉凶方位（当年立春至来年立春）");
      HX_FUZZ_CHECK(a.dateIndexKey.substr(2) == "0000");
      HX_FUZZ_CHECK(a.chartCode.substr(2) == TwoDigit(std::stoi(a.dateIndexKey.substr(0, 2)) + 1));
      break;
    case 'M':
      HX_FUZZ_CHECK(a.periodUnit == "月" && IsValidChartCode(a.chartCode));
      HX_FUZZ_CHECK(a.dateIndexKey.substr(4) == "00" && a.dateIndexKey.substr(2, 2) == a.chartCode.substr(2));
      if (v[1] == 0) {
        // The twelfth month of the year before; the record keeps the rewrite.
        HX_FUZZ_CHECK(a.request.TargetYear.Value() == v[0] - 1 && a.request.TargetMonth.Text() == "12");
      } else {
        HX_FUZZ_CHECK(a.SameRecord(run.before.request));
      }
      HX_FUZZ_CHECK(a.chartTitle == "公元" + a.request.TargetYear.Text() + "年农历" + a.request.TargetMonth.Text() +
                                        "月吉凶方位");
      break;
    case 'D':
      HX_FUZZ_CHECK(a.periodUnit == "日" && IsDayCode(a.chartCode) && a.dayCode == a.chartCode);
      HX_FUZZ_CHECK(!a.window);
      break;
    case 'H':
      HX_FUZZ_CHECK(a.periodUnit == "时" && IsDayCode(a.chartCode) && a.dayCode == a.chartCode);
      HX_FUZZ_CHECK(a.chartTitle == "公元" + y + "年" + typed[1] + "月" + typed[2] + "日" + typed[3] + "时吉凶方位");
      break;
  }
  if (kind != 'M') HX_FUZZ_CHECK(a.SameRecord(run.before.request));
  if (a.window) {
    // The window holds one whole chart, named by its key and alternative title.
    HX_FUZZ_CHECK(IsDateIndexKey(a.dateIndexKey));
    const std::string code = CodeOfKey(a.chartKey);
    HX_FUZZ_CHECK(IsValidChartCode(code));
    HX_FUZZ_CHECK(a.record == *LayChart(code) && a.dunJuTitle == DunJuTitleOf(code) && !a.dunJuShown);
  }

  // The same numbers typed plainly lay the same chart.
  const Run same = RunRequest(request, fresh, plain);
  HX_FUZZ_CHECK(same.messages.empty() && a.SameChart(same.after) && a.pillars == same.after.pillars);
  return 0;
}

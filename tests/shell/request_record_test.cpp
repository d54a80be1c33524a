// Numbers typed into a request or a birth date: far too large or too small
// texts saturate, are refused with the message of the value they name, and
// never reach the calendar as a wrapped number. The sanitizer build runs
// these as its proof that no arithmetic overflows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "destiny/report_runs.h"
#include "destiny/weighing.h"
#include "shell/app_state.h"
#include "shell/date_dialog_model.h"
#include "shell/request_record.h"
#include "shell/requests.h"
#include "support/state_observers.h"
#include "verdict/services.h"

namespace hx {
namespace {

// Reading takes leading spaces, an optional sign and the leading digits, stops at the first other
// character, and clamps to ±kRequestFieldLimit: "1000000" is the limit and "999999" stays. Leading
// zeros never push a value past the limit, so a long run of zeros before 42 still reads 42.
TEST(RequestField, ValueSaturatesAtTheLimit) {
  struct Case {
    const char* text;
    int value;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {"  007", 7},
      {"+12x", 12},
      {"-0", 0},
      {"2024年", 2024},
      {"999999", 999999},
      {"1000000", kRequestFieldLimit},
      {"1000001", kRequestFieldLimit},
      {"99999999999", kRequestFieldLimit},  // once wrapped to 1410065407
      {"4294967297", kRequestFieldLimit},   // once wrapped to 1
      {"2147483648", kRequestFieldLimit},
      {"00000000000000000000000000042", 42},
      {"-1000001", -kRequestFieldLimit},
      {"-2147483648", -kRequestFieldLimit},
      {"-4294967295", -kRequestFieldLimit},  // once wrapped to 1
      {"-99999999999999999999999999999", -kRequestFieldLimit},
  };
  for (const Case& c : cases) EXPECT_EQ(RequestField::FromText(c.text).Value(), c.value) << c.text;
  // Fields built from numbers or from the clock are clamped the same way.
  EXPECT_EQ(RequestField::FromNumber(-2147483647 - 1).Value(), -kRequestFieldLimit);
  EXPECT_EQ(RequestField::FromClock(2147483647, 4).Value(), kRequestFieldLimit);
}

// The target fields of a request as typed.
struct Target {
  const char *y, *m, *d, *h;
};

// The fields keep the typed text; only Value() is clamped.
void SetTarget(RequestRecord& r, const Target& t) {
  r.TargetYear = RequestField::FromText(t.y);
  r.TargetMonth = RequestField::FromText(t.m);
  r.TargetDay = RequestField::FromText(t.d);
  r.TargetHour = RequestField::FromText(t.h);
}

// What a request leaves behind, apart from the titles (which copy the text).
struct Outcome {
  std::vector<std::string> messages;
  std::string chartCode, dayCode, periodUnit, pillars, dateIndexKey, chartKey, title;

  // Each run has a fresh state with real report services, so no case sees what an earlier one
  // left; the chart fields stay empty when no chart window exists.
  static Outcome Of(void (*request)(AppState&), const Target& t) {
    ReportServices reports;
    AppState s(nullptr, &reports);
    observe::MessageLog log{s};
    SetTarget(s.request, t);
    request(s);
    Outcome o{log.log, s.ChartCode, s.DayCode, s.PeriodUnit, s.PillarsLine, {}, {}, {}};
    if (const ChartWindowModel* w = s.PeekChartWindow()) {
      o.dateIndexKey = w->dateIndexKey();
      o.chartKey = w->chartKey();
      o.title = w->chartTitle();
    }
    return o;
  }
};

TEST(RequestLimits, HugeAndNegativeTextsGetTheMessageOfTheirValue) {
  struct Case {
    const char* what;
    void (*request)(AppState&);
    Target typed;
    const char* message;
  };
  const Case cases[] = {
      {"year", ComputeYearChart, {"-99999999999", "1", "1", "0"}, kYearTooEarly},
      {"year", ComputeYearChart, {"-2147483648", "1", "1", "0"}, kYearTooEarly},
      {"month", ComputeMonthChart, {"-2147483648", "1", "1", "0"}, kYearTooEarly},
      {"month", ComputeMonthChart, {"2024", "99999999999", "1", "0"}, kBadMonth},
      {"month", ComputeMonthChart, {"2024", "4294967297", "1", "0"}, kBadMonth},
      {"month", ComputeMonthChart, {"2024", "-4294967295", "1", "0"}, kBadMonth},
      {"day", ComputeDayReport, {"-99999999999", "99999999999", "99999999999", "0"}, kYearTooEarly},
      {"day", ComputeDayReport, {"2024", "-2147483648", "1", "0"}, kBadMonth},
      {"day", ComputeDayReport, {"2024", "1", "4294967297", "0"}, kBadDay},
      {"day", ComputeDayReport, {"2024", "1", "-2147483649", "0"}, kBadDay},
      {"hour", ComputeHourChart, {"2024", "1", "1", "4294967319"}, kBadHour},
      {"hour", ComputeHourChart, {"2024", "1", "1", "-99999999999"}, kBadHour},
      {"hour", ComputeHourChart, {"99999999999", "12", "99999999999", "99999999999"}, kBadDay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + c.typed.y + "/" + c.typed.m + "/" + c.typed.d + " " + c.typed.h);
    const Outcome o = Outcome::Of(c.request, c.typed);
    // Each request gives exactly one message, that of the clamped value: month "4294967297"
    // becomes the limit and is a bad month, not month 1. The year is checked first, then month,
    // day and hour: the last case has a year at the limit and month 12, so the huge day is
    // reported before the hour.
    EXPECT_EQ(o.messages, std::vector<std::string>{c.message});
    // A refused request computes nothing: no chart code and no period unit.
    EXPECT_EQ(o.chartCode, "");
    EXPECT_EQ(o.periodUnit, "");
  }
}

// A far-away year is laid as the year at the limit; the title keeps the text.
TEST(RequestLimits, HugeYearsAreLaidAtTheLimit) {
  struct Case {
    void (*request)(AppState&);
    Target typed, limit;
    const char* title;
  };
  const Case cases[] = {
      {ComputeYearChart, {"99999999999", "", "", ""}, {"1000000", "", "", ""},
       "公元99999999999年吉凶方位（当年立春至来年立春）"},
      {ComputeYearChart, {"4294969160", "", "", ""}, {"1000000", "", "", ""},
       "公元4294969160年吉凶方位（当年立春至来年立春）"},
      {ComputeMonthChart, {"2147483648", "12", "", ""}, {"1000000", "12", "", ""},
       "公元2147483648年农历12月吉凶方位"},
      {ComputeDayReport, {"99999999999", "2", "29", ""}, {"1000000", "2", "29", ""}, ""},
      {ComputeHourChart, {"99999999999", "12", "31", "23"}, {"1000000", "12", "31", "23"},
       "公元99999999999年12月31日23时吉凶方位"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.y);
    // The same request is run on the typed text and on the limit text "1000000"; every code and
    // key must match, while the title repeats the typed text.
    const Outcome typed = Outcome::Of(c.request, c.typed), limit = Outcome::Of(c.request, c.limit);
    EXPECT_TRUE(typed.messages.empty());
    EXPECT_FALSE(typed.chartCode.empty());
    EXPECT_EQ(typed.chartCode, limit.chartCode);
    EXPECT_EQ(typed.dayCode, limit.dayCode);
    EXPECT_EQ(typed.pillars, limit.pillars);
    EXPECT_EQ(typed.dateIndexKey, limit.dateIndexKey);
    EXPECT_EQ(typed.chartKey, limit.chartKey);
    // A day report opens no chart window, so its expected title is empty.
    EXPECT_EQ(typed.title, c.title);
  }
}

// The birth and target fields of a destiny request as typed.
struct Person {
  const char *by, *bm, *bd, *bh, *ty, *tm, *td, *th;
};

RequestRecord RecordOf(const Person& p, const char* sex) {
  RequestRecord r;
  r.PersonName = "孙七";
  r.PersonSex = sex;
  r.BirthYear = RequestField::FromText(p.by);
  r.BirthMonth = RequestField::FromText(p.bm);
  r.BirthDay = RequestField::FromText(p.bd);
  r.BirthHour = RequestField::FromText(p.bh);
  SetTarget(r, {p.ty, p.tm, p.td, p.th});
  return r;
}

// The clamped value as decimal text, for example "99999999999" gives "1000000".
std::string Saturated(const char* text) { return std::to_string(RequestField::FromText(text).Value()); }

// Every report on huge or negative dates is the report on the saturated
// values, and prints those values.
TEST(RequestLimits, DestinyReportsReadSaturatedValues) {
  // A fixed moment makes the reports the same on every run.
  constexpr LocalDateTime kNow{2025, 3, 8, 14, 5, 0};
  const Person people[] = {
      {"-2147483648", "1", "1", "0", "2147483647", "12", "31", "23"},
      {"99999999999", "99999999999", "99999999999", "99999999999", "-99999999999", "-99999999999",
       "-99999999999", "-99999999999"},
      {"1980", "-4294967295", "4294967297", "23", "99999999999", "2", "29", "-2147483648"},
      {"1864", "0", "0", "-1", "1864", "1", "3", "24"},
  };
  for (const Person& p : people) {
    SCOPED_TRACE(std::string(p.by) + "/" + p.bm + "/" + p.bd + " " + p.bh);
    std::string s[8];
    const char* typed[8] = {p.by, p.bm, p.bd, p.bh, p.ty, p.tm, p.td, p.th};
    for (int i = 0; i < 8; ++i) s[i] = Saturated(typed[i]);
    // saturated points into the strings in s, which must outlive it.
    const Person saturated{s[0].c_str(), s[1].c_str(), s[2].c_str(), s[3].c_str(),
                           s[4].c_str(), s[5].c_str(), s[6].c_str(), s[7].c_str()};
    for (const char* sex : {"男", "女"}) {
      const RequestRecord r = RecordOf(p, sex), rs = RecordOf(saturated, sex);
      for (DestinyReportKind kind :
           {DestinyReportKind::kDetail, DestinyReportKind::kAnnual, DestinyReportKind::kAnnualPro}) {
        const std::string text = DestinyReportText(kind, r, kNow);
        EXPECT_EQ(text, DestinyReportText(kind, rs, kNow));
        // The report prints the birth date with the clamped values, not the typed text.
        EXPECT_NE(text.find(s[0] + "年" + s[1] + "月" + s[2] + "日" + s[3] + "时"), std::string::npos);
      }
      WeighingRun run = WeighingRun::FromRequest(r), runSaturated = WeighingRun::FromRequest(rs);
      const std::string weighing = WeighingReportText(run, kNow);
      EXPECT_EQ(weighing, WeighingReportText(runSaturated, kNow));
      // The weighing report prints the birth date in its own form, with the lunar month.
      EXPECT_NE(weighing.find(s[0] + "年农历" + s[1] + "月" + s[2] + "日"), std::string::npos);
    }
  }
}

// The dialog compares the saturated values: a birth year past the limit is
// never taken for a year before the target.
TEST(RequestLimits, DialogComparesSaturatedDates) {
  struct Case {
    const char *birthYear, *targetYear;
    bool refused;
  };
  // Clamping decides the order: "3000000000" becomes 1000000, later than 2024, and is refused,
  // while "99999999999" and "1000000" both become the limit and count as the same moment.
  const Case cases[] = {
      {"3000000000", "2024", true},  // once wrapped below the target
      {"2024", "3000000000", false},
      {"99999999999", "1000000", false},  // equal at the limit: the same moment
      {"-99999999999", "-1000000", false},
      {"1000000", "999999", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.birthYear) + " " + c.targetYear);
    AppState s;
    observe::MessageLog messages{s};
    DateDialogModel m;
    m.Prepare(kKindAnnual, {2024, 3, 31, 14, 25, 0});
    m.name = "钱八";
    m.lists[DateDialogModel::kBirthYear] = {{c.birthYear}, {c.birthYear}, 0};
    m.lists[DateDialogModel::kTargetYear] = {{c.targetYear}, {c.targetYear}, 0};
    // A refusal returns kNone with one message; otherwise the dialog starts the annual fortune
    // calculation.
    EXPECT_EQ(m.Confirm(s), c.refused ? DateCalculation::kNone : DateCalculation::kAnnualFortune);
    EXPECT_EQ(messages.log.size(), c.refused ? 1u : 0u);
    // The request keeps the birth year exactly as typed, refused or not.
    EXPECT_EQ(s.request.BirthYear.Text(), c.birthYear);
  }
}

}  // namespace
}  // namespace hx

// Whole-output fingerprints of the verdict writers: every chart judged under
// several date keys, the year, month, day and hour requests over many dates,
// and charts of hand-set captions. Each run hashes the bytes the user would
// see (FNV-1a, 64 bits); a change of any byte anywhere changes a hash. When a
// report is changed on purpose, the new values are printed by the failure.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "chart/laying.h"
#include "common/clock.h"
#include "common/ganzhi.h"
#include "shell/app_state.h"
#include "shell/chart_commands.h"
#include "shell/requests.h"
#include "verdict/period_report.h"
#include "verdict/verdict_palace.h"
#include "verdict/services.h"

namespace hx {
namespace {

class Fnv64 {
 public:
  void Add(std::string_view bytes) {
    for (unsigned char c : bytes) {
      h_ ^= c;
      h_ *= 0x100000001b3ULL;
    }
    // A separator, so that moving a byte from one text to the next shows.
    h_ ^= 0xFF;
    h_ *= 0x100000001b3ULL;
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

std::string Hex(std::uint64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "0x%016llxULL", static_cast<unsigned long long>(v));
  return buf;
}

const LocalDateTime kPrintTime{2024, 3, 5, 9, 7, 0};

std::vector<std::string> AllChartCodes() {
  std::vector<std::string> codes;
  for (int dun = 0; dun < 2; ++dun)
    for (int ju = 1; ju <= 9; ++ju)
      for (int n = 1; n <= 60; ++n) codes.push_back(TwoDigit(dun * 10 + ju) + TwoDigit(n));
  return codes;
}

struct Session {
  FixedClock clock{kPrintTime};
  ReportServices services;
  AppState s{&clock, &services};
};

void AddChart(Fnv64& h, AppState& s) {
  const ChartRecord& rec = s.ChartWindow().Record();
  for (int p : kOuterPalaces)
    for (int f = 0; f < kCaptionFieldCount; ++f) h.Add(rec[p].Field(static_cast<CaptionField>(f)));
  h.Add(s.ChartWindow().chartKey());
  h.Add(s.ChartWindow().dunJuTitle());
}

// 依图断吉凶 on every chart in turn, under one date key. The day stem of a
// key without a day carries over from the key before, so the keys run in
// one session in this order.
TEST(GoldenOutput, EveryChartJudgedUnderSeveralDateKeys) {
  struct KeyCase {
    const char* dateKey;
    std::uint64_t hash;
  };
  const KeyCase cases[] = {
      {"000000", 0x7c6c3012e602a9a7ULL},  // the first report: no day stem yet
      {"400344", 0x6770ac66c896db33ULL},
      {"000000", 0xbc503b02624a5a0aULL},  // keeps 戊 from the key before
      {"150700", 0xb8073e4607cc43d5ULL},
      {"590959", 0x3655621c3d818c26ULL},
      {"231201", 0xe3771903e928e000ULL},
      {"071105", 0xb5b142f9bf06d283ULL},
      {"321032", 0xd33864865514a551ULL},
  };
  Session t;
  const std::vector<std::string> codes = AllChartCodes();
  Fnv64 charts;
  for (const KeyCase& c : cases) {
    Fnv64 h;
    for (const std::string& code : codes) {
      t.s.ChartCode = code;
      SelectChart(t.s);
      t.s.ChartWindow().SetDateIndexKey(c.dateKey);
      JudgeShownChart(t.s);
      h.Add(t.s.VerdictWindowText());
      h.Add(t.s.VerdictWindow().caption);
      if (&c == &cases[0]) AddChart(charts, t.s);
    }
    EXPECT_EQ(Hex(h.value()), Hex(c.hash)) << c.dateKey;
  }
  EXPECT_EQ(Hex(charts.value()), Hex(0x8f2303f59c47cd49ULL)) << "the 1080 laid charts";
}

struct Date {
  int y, m, d;
};

// Every 7th day from 1 January 1990 to the end of 2030.
std::vector<Date> EveryWeek() {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  auto length = [&](int y, int m) {
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return kDays[m - 1] + (m == 2 && leap ? 1 : 0);
  };
  std::vector<Date> out;
  for (Date d{1990, 1, 1}; d.y <= 2030;) {
    out.push_back(d);
    d.d += 7;
    while (d.d > length(d.y, d.m)) {
      d.d -= length(d.y, d.m);
      if (++d.m > 12) {
        d.m = 1;
        ++d.y;
      }
    }
  }
  return out;
}

void SetDate(AppState& s, const Date& d, int hour) {
  s.request.TargetYear = RequestField::FromNumber(d.y);
  s.request.TargetMonth = RequestField::FromNumber(d.m);
  s.request.TargetDay = RequestField::FromNumber(d.d);
  s.request.TargetHour = RequestField::FromNumber(hour);
}

TEST(GoldenOutput, HourRequestsEveryWeekAtSeveralHours) {
  const std::vector<Date> dates = EveryWeek();
  ASSERT_EQ(dates.size(), 2140u);
  struct HourCase {
    int hour;
    std::uint64_t hash;
  };
  const HourCase cases[] = {
      {0, 0xffbf35afd8af1aa5ULL},  {5, 0x0fd19339bf452191ULL},  {12, 0x6bfbc932c7e174a3ULL},
      {17, 0x132408e607c19a25ULL}, {23, 0x72e15dc33403ac11ULL},
  };
  Session t;
  for (const HourCase& c : cases) {
    Fnv64 h;
    for (const Date& d : dates) {
      SetDate(t.s, d, c.hour);
      ComputeHourChart(t.s);
      h.Add(t.s.VerdictWindowText());
      h.Add(t.s.VerdictWindow().caption);
      h.Add(t.s.dayChart.DayReportText);
    }
    EXPECT_EQ(Hex(h.value()), Hex(c.hash)) << "hour " << c.hour;
  }
}

TEST(GoldenOutput, DayRequestsEveryWeek) {
  Session t;
  Fnv64 h;
  for (const Date& d : EveryWeek()) {
    SetDate(t.s, d, 0);
    ComputeDayReport(t.s);
    h.Add(t.s.VerdictWindowText());
    h.Add(t.s.VerdictWindow().caption);
  }
  EXPECT_EQ(Hex(h.value()), Hex(0x5018f613f254bca0ULL));
}

TEST(GoldenOutput, YearAndMonthRequests) {
  Session t;
  Fnv64 years, months;
  for (int y = 1864; y <= 2100; ++y) {
    t.s.request.TargetYear = RequestField::FromNumber(y);
    ComputeYearChart(t.s);
    years.Add(t.s.VerdictWindowText());
  }
  for (int y = 1980; y <= 2040; ++y)
    for (int m = 0; m <= 12; ++m) {
      t.s.request.TargetYear = RequestField::FromNumber(y);
      t.s.request.TargetMonth = RequestField::FromNumber(m);
      ComputeMonthChart(t.s);
      months.Add(t.s.VerdictWindowText());
    }
  EXPECT_EQ(Hex(years.value()), Hex(0xc53b18f3c53f9052ULL));
  EXPECT_EQ(Hex(months.value()), Hex(0xe67e818123362286ULL));
}

// Captions the laying rule never writes (empty cells, one character of a
// joint star, stems in odd places, words that are no caption) and odd keys:
// the verdicts judge the captions the window holds, whatever they are.
TEST(GoldenOutput, HandSetCaptionsAndKeys) {
  static constexpr std::array<const char*, 14> kStems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛",
                                                         "壬", "癸", "戊己", "乙丙", "", "丁癸"};
  static constexpr std::array<const char*, 13> kStars = {"蓬", "任", "冲", "辅", "英", "芮禽", "柱",
                                                         "心", "芮", "禽", "", "蓬心", "天"};
  static constexpr std::array<const char*, 10> kGates = {"休", "生", "伤", "杜", "景", "死", "惊", "开", "", "开门"};
  static constexpr std::array<const char*, 10> kDeities = {"直符", "螣蛇", "太阴", "六合", "勾陈",
                                                           "朱雀", "九地", "九天", "", "直"};
  static constexpr std::array<const char*, 3> kMarks = {"", "使", "使者"};
  static constexpr std::array<const char*, 12> kChartKeys = {"0100", "1959", "0125", "0905", "1350", "0444",
                                                             "0000", "",     "7",    "12x4", "01234", "0119"};
  static constexpr std::array<const char*, 9> kDateKeys = {"000000", "400344", "150700", "",      "59",
                                                           "4003x4", "000001", "231201", "1234567"};
  static constexpr std::array<const char*, 5> kUnits = {"期", "时", "年", "月", "日"};

  std::uint64_t seed = 12345;
  auto next = [&](std::size_t n) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::size_t>((seed >> 33) % n);
  };

  Session t;
  Fnv64 h;
  const std::vector<std::string> codes = AllChartCodes();
  for (int round = 0; round < 1500; ++round) {
    t.s.ChartCode = codes[next(codes.size())];
    SelectChart(t.s);
    ChartWindowModel& w = t.s.ChartWindow();
    // Most palaces keep their laid captions; a few cells are replaced.
    const int changes = static_cast<int>(next(12));
    for (int k = 0; k < changes; ++k) {
      const int p = kOuterPalaces[next(8)];
      switch (next(6)) {
        case 0: w.SetCaption(CaptionField::kEarthStem, p, kStems[next(kStems.size())]); break;
        case 1: w.SetCaption(CaptionField::kHeavenStem, p, kStems[next(kStems.size())]); break;
        case 2: w.SetCaption(CaptionField::kStar, p, kStars[next(kStars.size())]); break;
        case 3: w.SetCaption(CaptionField::kGate, p, kGates[next(kGates.size())]); break;
        case 4: w.SetCaption(CaptionField::kDeity, p, kDeities[next(kDeities.size())]); break;
        default: w.SetCaption(CaptionField::kEnvoyMark, p, kMarks[next(kMarks.size())]); break;
      }
    }
    if (next(3) == 0) w.SetChartKey(kChartKeys[next(kChartKeys.size())]);
    w.SetDateIndexKey(kDateKeys[next(kDateKeys.size())]);
    t.s.PeriodUnit = kUnits[next(kUnits.size())];
    t.s.PillarsLine = next(2) ? "（农历甲辰年丙寅月戊申日乙卯时吉凶方位）" : "";
    t.services.BuildVerdictReport(t.s);
    h.Add(t.s.VerdictWindowText());
  }
  EXPECT_EQ(Hex(h.value()), Hex(0xe146e8f98c93639dULL));
}

// A chart as the rule lays it is read from the rule's indices; the verdicts
// must see exactly what reading its captions gives.
TEST(GoldenOutput, LaidChartsReadAsTheirCaptions) {
  for (const std::string& code : AllChartCodes()) {
    ChartWindowModel laid;
    ASSERT_TRUE(laid.WriteChart(code));
    ChartWindowModel byHand = laid;
    // Setting a caption to what it already is makes the window forget the
    // rule's indices.
    byHand.SetCaption(CaptionField::kGate, 1, laid.Caption(CaptionField::kGate, 1));
    ASSERT_NE(laid.LaidPlates(), nullptr);
    ASSERT_EQ(byHand.LaidPlates(), nullptr);
    for (int p : kOuterPalaces) EXPECT_TRUE(ReadPalace(laid, p) == ReadPalace(byHand, p)) << code << " palace " << p;
  }
}

// The print-time line is written digit by digit; it reads as printf would
// write it for any clock, odd ones included.
TEST(GoldenOutput, PrintTimeLineAsPrintfWritesIt) {
  const LocalDateTime times[] = {
      {2024, 3, 5, 9, 7, 0},  {1, 1, 1, 0, 0, 0},         {12345, 12, 31, 23, 59, 0},
      {-5, -1, 0, 100, -12, 0}, {-2147483647 - 1, 2147483647, 7, 7, 7, 0},
  };
  for (const LocalDateTime& t : times) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%04d年%02d月%02d日%02d时%02d分。", t.year, t.month, t.day, t.hour, t.minute);
    EXPECT_EQ(PrintTimeLine(t), std::string("        打  印  时  间：    公元") + buf + "\r\n\r\n") << buf;
  }
}

}  // namespace
}  // namespace hx

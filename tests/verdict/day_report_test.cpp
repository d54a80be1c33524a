/*
 * Tests the day summary, the full day report, and how a day request runs through AppState and the
 * verdict services. DayServices passes the day writers on to the real hx functions, but writes a
 * fixed hour report and empties PillarsLine. That lets a test see where the day summary lands
 * relative to the hour report. Summary tests call day::BuildDaySummary directly with a DayChart, a
 * four-character DayCode (dun digit, yuan digit, two-digit day index) and a six-digit DateIndexKey
 * (year index, month number, day index). Report tests drive ComputeDayReport or ComputeHourChart
 * through a fixture with a fixed clock and compare whole window texts against golden strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/requests.h"
#include "common/ganzhi.h"
#include "common/text.h"
#include "shell/app_state.h"
#include "verdict/day_report.h"
#include "verdict/day_rings.h"
#include "verdict/day_summary.h"

namespace hx {
namespace {

// Hands the requests to the day writers; the hour report is a stand-in line.
class DayServices : public VerdictServices {
 public:
  // Writes a fixed hour text and empties PillarsLine, so a test can find the hour report's place
  // in the window and see whether the pillars line was touched.
  void BuildVerdictReport(AppState& s) override {
    s.SetVerdictWindowText("HOUR REPORT\r\n");
    s.PillarsLine.clear();
  }
  void WriteDayReport(AppState& s) override { hx::WriteDayReport(s); }
  void AddDaySummary(AppState& s) override { hx::AddDaySummary(s); }
  void PlaceYangDayRings(AppState& s) override { hx::PlaceYangDayRings(s); }
  void PlaceYinDayRings(AppState& s) override { hx::PlaceYinDayRings(s); }
};

// Joins the lines, ending each with CRLF, so an empty entry adds a bare "\r\n"; for example {"",
// "a"} gives "\r\na\r\n".
std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// Every summary line starts with this 16-space indent.
const std::string S16 = Spaces(16);

// ---- the day summary ----

TEST(DaySummary, LinesInOrderWithTheirWhitesAndHours) {
  DayChart c;
  // In the year line, cells 1, 4 and 6 read as 北, 东南 and 西北; in the month line, cell 5 reads as
  // 中央.
  for (int p : {1, 4, 6}) c.YearStarRing[p] = "白";
  for (int p : {4, 5, 6}) c.MonthStarRing[p] = "白";
  // 金匮 on cell 1 puts the 子 hour in as both 0-1点 and 23-24点, and 玉堂 on cell 12 gives 21-23点. 白虎 on
  // cell 3 adds nothing, so only some hour gods count as good hours.
  c.HourGodRing[1] = "金匮";
  c.HourGodRing[12] = "玉堂";
  c.HourGodRing[3] = "白虎";
  // Key "400300" gives year index 40 (甲辰), month number 03 (丙寅) and day index 00 (甲子). The day
  // line is the yang row for index 00, looked up by dun digit plus day index.
  EXPECT_EQ(day::BuildDaySummary(c, "0200", "400300"),
            "\r\n" + S16 + "甲辰年：出北、东南、西北、三白方大吉。" +
            "\r\n" + S16 + "丙寅月：出东南、中央、西北、三白方大吉。" +
            "\r\n" + S16 + "甲子日：天恩、福、月德、生气，宜。东北生门大吉。" +
            "\r\n" + S16 + "本日吉时：0-1点、23-24点、21-23点、办事大吉。" +
            "\r\n" + S16 + "年吉不如月吉，月吉不如日吉，日吉不如时吉。\r\n");
}

TEST(DaySummary, KeysAndEmptyLists) {
  const DayChart empty;
  // Yin and yang days of the same index differ; the yuan digit plays no part.
  EXPECT_TRUE(Contains(day::BuildDaySummary(empty, "0100", "000100"), "甲子日：天恩、福、月德、生气，宜。"));
  EXPECT_TRUE(Contains(day::BuildDaySummary(empty, "1100", "000100"), "甲子日：天恩、福德、生气，宜。"));
  EXPECT_EQ(day::BuildDaySummary(empty, "0013", "000100"), day::BuildDaySummary(empty, "0213", "000100"));
  // Year index 00 is 甲子, month number 60 is 癸亥; nothing white, no good hour.
  const std::string noVerdict = day::BuildDaySummary(empty, "2013", "006000");
  EXPECT_EQ(noVerdict, "\r\n" + S16 + "甲子年：出三白方大吉。" + "\r\n" + S16 + "癸亥月：出三白方大吉。" +
                           "\r\n" + S16 + "本日吉时：办事大吉。" + "\r\n" + S16 +
                           "年吉不如月吉，月吉不如日吉，日吉不如时吉。\r\n");
  // Day index 60 lies past the table's 0 to 59 range, so it drops the day line the same way as dun
  // digit 2.
  EXPECT_EQ(day::BuildDaySummary(empty, "0060", "006000"), noVerdict);
}

// Counts non-overlapping matches, stepping past each match by its byte length, so a multibyte mark
// like "、" counts once.
int Count(std::string_view s, std::string_view what) {
  int n = 0;
  for (std::size_t p = s.find(what); p != std::string_view::npos; p = s.find(what, p + what.size())) ++n;
  return n;
}

// Covers all 120 dun and day-index pairs while lay and summary read the same code and key; only
// the shape of the text is checked here, not its exact wording.
TEST(DaySummary, LaidRingsGiveThreeWhitesAndSixHours) {
  for (int dun = 0; dun <= 1; ++dun) {
    for (int dd = 0; dd < 60; ++dd) {
      // The yuan digit cycles through 0 to 2, and the month number dd + 1 runs through 1 to 60.
      const std::string code = std::to_string(dun) + std::to_string(dd % 3) + TwoDigit(dd);
      const std::string key = TwoDigit((dd * 7) % 60) + TwoDigit(dd + 1) + TwoDigit(dd);
      DayChart c;
      day::LayDayRings(c, dun == 1, code, key);
      const std::string text = day::BuildDaySummary(c, code, key);
      std::vector<std::string> lines;
      // Splits on CRLF. Because the text starts with CRLF, lines[0] is empty and the five summary
      // lines follow it.
      for (std::size_t p = 0, q; (q = text.find("\r\n", p)) != std::string::npos; p = q + 2)
        lines.push_back(text.substr(p, q - p));
      ASSERT_EQ(lines.size(), 6u) << code;
      EXPECT_EQ(lines[0], "");
      // Three "、" means exactly three white directions, since each listed direction and the
      // closing 三白方 are separated by one mark.
      EXPECT_EQ(Count(lines[1], "、"), 3) << lines[1];
      EXPECT_EQ(Count(lines[2], "、"), 3) << lines[2];
      EXPECT_EQ(lines[3], S16 + std::string(day::DayVerdictText(code.substr(0, 1) + code.substr(2))));
      // Six good hours; the 子 hour names both of its ends.
      const bool ziGood = Contains(lines[4], "0-1点、23-24点、");
      // Every good hour ends in "点、", and 子 contributes two, so six good hours give 7 when 子 is
      // among them.
      EXPECT_EQ(Count(lines[4], "点、"), ziGood ? 7 : 6) << lines[4];
    }
  }
}

// ---- the day report ----

const char* const kVerses[] = {
    // 天符, 青龙, 摄提, 招摇, 天乙, 太阴, 轩辕, 太乙
    "五符号天符，当门妇人谋，相克无好事，行人阻路途；走失难寻觅，路逢一尼姑，前行七八里，可见一亲故。凡出天符（土）星者，主见妇人谋害、行人阻滞、官非口舌不利。",
    "门中见青龙，求事喜重重，投人逢酒肉，赌博见兴隆；更遇相生位，钱财得不空，前路五六里，医人路上逢。凡出青龙（金）星者，主见酒食、赌博胜、上官、迁移、求财、百事大吉。",
    "门中见摄提，百事必迟疑，相生犹自可，相克有灾危；远行多不利，耕地损牛犁，死门相并见，老妇哭悲啼。凡出摄提（土）星者不吉。",
    "招摇土木星，当门事不成，远行三五里，阴人口舌迎；怪梦虚惊怕，门鸣户作声，前行数十里，必见二亲人。凡出招摇（木）星者，主见妇人口舌、怪梦、惊恐、邻家釜甑鸣、不吉。",
    "门中见天乙，相生百事成，求财皆和顺，茶酒自来迎；行去数十里，路逢戴孝人，除服无不验，灾祸甚分明。凡出天乙（火）星者，行三二里主见一妇人著五色衣服抱小儿，百事大吉。",
    "门中太阴星，百事并不侵，求财皆成就，知交自己寻；前行七八里，牵牛小子临，机审牢收取，此法值千金。凡出太阴（土）星者，行七八里逢小儿牵牛，求干钱财成就吉。",
    "门中见轩辕，做事必牵缠，相生能克主，相克主熬煎；远行途阻滞，赌博自输钱，但行三五里，路逢一官员。凡出轩辕（木）星者，远行阻滞、求财不利、更防自己灾危不吉。",
    "门中见太乙，星曜号贪狼，赌博钱财遂，婚姻大吉昌；远行无阻滞，参谒见贤良，远行三五里，著早辨阴阳。凡出太乙（水）星者，行数里见皂衣人来，求请、进用、婚姻、谒见贤良大吉。",
};

// 1 March 2024 (from the clock): a 甲子 yang day of the lower yuan in a 甲辰
// year and 丙寅 month: DayCode "0200", DateIndexKey "400300".
const std::string kNortheastBlock =
    "东北方（生门土）宜营造、婚姻嫁娶、谋事、求事、访贵，百事吉祥。此方逢凶化吉，大吉之方。\r\n    九星：" +
    std::string(kVerses[7]) + "\r\n    十二神：天贼，偏北方凶；五符，偏东方吉。    九气：本年该方白气，大吉；本月该方白气，大吉。";

// The layout is two centred title lines, a blank line, the summary, a blank line, the centre, then
// the eight directions from east round to northeast, and a print-time line from the fixed clock.
// Single-god directions put 十二神 on an S16 line with the qi joined by four spaces; corner
// directions name two gods and join the qi with "；".
const std::string kGoldenDayReport = Lines({
    Spaces(34) + "公元2024年03月01日吉凶方位",
    Spaces(30) + "（农历甲辰年丙寅月甲子日吉凶方位）",
    "",
    S16 + "甲辰年：出北、东、东北、三白方大吉。",
    S16 + "丙寅月：出北、西北、东北、三白方大吉。",
    S16 + "甲子日：天恩、福、月德、生气，宜。东北生门大吉。",
    S16 + "本日吉时：0-1点、23-24点、1-3点、5-7点、11-13点、15-17点、17-19点、办事大吉。",
    S16 + "年吉不如月吉，月吉不如日吉，日吉不如时吉。",
    "",
    "中央（土）：",
    Spaces(8) + "九星：咸池（金）星灾危。    九气：本年中宫碧气，不吉。    本月中宫黄气，不吉。",
    "正东方（木）：",
    "    八门：东方（伤门木）宜捕鱼、打猎、捉贼、索债、博戏吉；忌修造、埋葬、上官、出行凶。余事有凶，易得病、遭灾、受伤、招惹是非。",
    "    九星：" + std::string(kVerses[0]),
    S16 + "十二神：天曹，吉。    九气：本年该方白气，大吉。    本月该方碧气，不吉。",
    "东南方（木）：",
    "    八门：东南方（杜门木）宜诸伐凶逆、掩捕断奸吉。余事有凶。",
    "    九星：" + std::string(kVerses[1]),
    "    十二神：地府，偏东方吉；风伯，偏南方凶。    九气：本年该方黑气，不吉；本月该方绿气，不吉。",
    "正南方（火）：",
    "    八门：南方（景门火）宜上书、献策、选士、博戏吉；忌出行、修造、嫁娶凶。余事不吉。",
    "    九星：" + std::string(kVerses[2]),
    S16 + "十二神：雨师，凶。    九气：本年该方赤气，不吉。    本月该方紫气，不吉。",
    "西南方（土）：",
    "    八门：西南方（死门土）宜行刑、送葬、打猎吉；忌远行、修造、嫁娶大凶。余事有凶，伤人损财。",
    "    九星：" + std::string(kVerses[3]),
    "    十二神：雷公，偏南方凶；风云，偏西方吉。    九气：本年该方紫气，不吉；本月该方黑气，不吉。",
    "正西方（金）：",
    "    八门：西方（惊门金）宜博戏、捕捉、斗讼吉；忌出行、谋事凶。余事有凶，遇惊烦恼。",
    "    九星：" + std::string(kVerses[4]),
    S16 + "十二神：唐符，吉。    九气：本年该方黄气，不吉。    本月该方赤气，不吉。",
    "西北方（金）：",
    "    八门：西北方（开门金）宜远行、求财、访贵，百事吉祥。",
    "    九星：" + std::string(kVerses[5]),
    "    十二神：国印，偏西方吉；天关，偏北方凶。    九气：本年该方绿气，不吉；本月该方白气，大吉。",
    "正北方（水）：",
    "    八门：北方（休门水）宜修造、进取、聚会、拜谒、求财、嫁娶，百事吉祥。",
    "    九星：" + std::string(kVerses[6]),
    S16 + "十二神：地锁，凶。    九气：本年该方白气，大吉。    本月该方白气，大吉。",
    "东北方（土）：",
    "    八门：" + kNortheastBlock,
    "        打  印  时  间：    公元2024年03月01日09时05分。",
    "",
});

// AppState keeps pointers to the clock and services, so those members must be declared, and thus
// built, before s.
struct DayRequestFixture : ::testing::Test {
  FixedClock clock{{2024, 3, 1, 9, 5, 0}};
  DayServices services;
  AppState s{&clock, &services};

  // Fills the target date as clock-sourced fields, then builds the day report from them.
  void RequestDay(int y, int m, int d) {
    s.request.TargetYear = RequestField::FromClock(y, 4);
    s.request.TargetMonth = RequestField::FromClock(m, 2);
    s.request.TargetDay = RequestField::FromClock(d, 2);
    ComputeDayReport(s);
  }
};

TEST_F(DayRequestFixture, GoldenDayReport) {
  // Pre-filled text shows that the day report replaces the window text rather than appending to
  // it.
  s.SetVerdictWindowText("an earlier hour report\r\n");
  RequestDay(2024, 3, 1);
  EXPECT_EQ(s.ChartCode, "0200");
  EXPECT_EQ(s.VerdictWindowText(), kGoldenDayReport);
  EXPECT_EQ(s.VerdictWindow().caption, "公元2024年03月01日吉凶方位.txt");
  EXPECT_TRUE(s.VerdictWindow().maximised);
  EXPECT_EQ(s.ActiveWindow(), s.VerdictWindowId());  // in front
  EXPECT_EQ(s.PillarsLine, "");
  // After the full report, DayReportText holds only the northeast block, not the whole window
  // text.
  EXPECT_EQ(s.dayChart.DayReportText, kNortheastBlock);
  // A day request opens no chart window.
  EXPECT_FALSE(s.HasChartWindow());
}

// The yang rings are laid by hand first because AddDaySummary reads them; the caption and
// PillarsLine are set to check that AddDaySummary leaves them alone.
TEST_F(DayRequestFixture, SummaryStandsInFrontOfTheHourReport) {
  s.ChartCode = "0200";
  s.ChartWindow().SetDateIndexKey("400300");
  PlaceYangDayRings(s);
  s.SetVerdictCaption("公元2024年03月01日09时吉凶方位.txt");
  s.SetVerdictWindowText("HOUR REPORT\r\n");
  s.PillarsLine = "kept";
  AddDaySummary(s);
  const std::string summary = Lines({
      "",
      S16 + "甲辰年：出北、东、东北、三白方大吉。",
      S16 + "丙寅月：出北、西北、东北、三白方大吉。",
      S16 + "甲子日：天恩、福、月德、生气，宜。东北生门大吉。",
      S16 + "本日吉时：0-1点、23-24点、1-3点、5-7点、11-13点、15-17点、17-19点、办事大吉。",
      S16 + "年吉不如月吉，月吉不如日吉，日吉不如时吉。",
  });
  EXPECT_EQ(s.dayChart.DayReportText, summary);
  // The summary goes in front, with one empty line between it and the hour report.
  EXPECT_EQ(s.VerdictWindowText(), summary + "\r\nHOUR REPORT\r\n");
  EXPECT_EQ(s.VerdictWindow().caption, "公元2024年03月01日09时吉凶方位.txt");
  EXPECT_EQ(s.PillarsLine, "kept");
}

TEST_F(DayRequestFixture, HourRequestGetsTheSummaryOfItsDay) {
  // 7 March 2023 at hour 0: a 甲子 yang day in a 癸卯 year and 甲寅 month.
  s.request.TargetYear = RequestField::FromNumber(2023);
  s.request.TargetMonth = RequestField::FromNumber(3);
  s.request.TargetDay = RequestField::FromNumber(7);
  s.request.TargetHour = RequestField::FromNumber(0);
  // Routing an hour request ends with the day summary in front of the hour report. The day and
  // hour lines match 1 March 2024, another 甲子 yang day; only the year and month lines differ.
  ComputeHourChart(s);
  EXPECT_EQ(s.ChartCode, "0200");
  EXPECT_EQ(s.VerdictWindowText(), Lines({
                                       "",
                                       S16 + "癸卯年：出西南、西、南、三白方大吉。",
                                       S16 + "甲寅月：出东、中央、西、三白方大吉。",
                                       S16 + "甲子日：天恩、福、月德、生气，宜。东北生门大吉。",
                                       S16 + "本日吉时：0-1点、23-24点、1-3点、5-7点、11-13点、15-17点、17-19点、办事大吉。",
                                       S16 + "年吉不如月吉，月吉不如日吉，日吉不如时吉。",
                                       "",
                                       "HOUR REPORT",
                                   }));
}

TEST_F(DayRequestFixture, YinDayUsesItsOwnGatesAndVerdict) {
  // 21 December 2024 is the last yin day of the year: DayCode "1255".
  RequestDay(2024, 12, 21);
  EXPECT_EQ(s.ChartCode, "1255");
  const std::string& text = s.VerdictWindowText();
  // The verdict key is the dun digit plus the day index: "1255" gives "155".
  EXPECT_TRUE(Contains(text, "\r\n" + S16 + std::string(day::DayVerdictText("155")) + "\r\n"));
  // Gate start 7 on a yin day with index 55: 休 in the west.
  EXPECT_TRUE(Contains(text, "正西方（金）：\r\n    八门：西方（休门水）"));
  // The title carries the date only, with no hour.
  EXPECT_TRUE(text.starts_with(Spaces(34) + "公元2024年12月21日吉凶方位\r\n"));
}

}  // namespace
}  // namespace hx

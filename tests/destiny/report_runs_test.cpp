#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/clock.h"
#include "common/text.h"
#include "destiny/report_runs.h"
#include "shell/app_state.h"
#include "support/state_observers.h"

namespace hx {
namespace {

std::string Golden(const std::string& name) {
  std::ifstream in(std::string(HX_SOURCE_DIR) + "/tests/destiny/golden/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
    out.push_back(text.substr(start, at - start));
  EXPECT_EQ(start, text.size()) << "text ends without CR LF";
  return out;
}

class DestinyRun : public ::testing::Test {
 public:
  FixedClock clock{LocalDateTime{2025, 3, 8, 14, 5, 0}};
  AppState app{&clock};
  observe::MessageLog messages{app};

  void Person(const char* name, const char* sex, int by, int bm, int bd, int bh, int ty, int tm, int td,
              int th) {
    auto& r = app.request;
    r.PersonName = name;
    r.PersonSex = sex;
    r.BirthYear = RequestField::FromNumber(by);
    r.BirthMonth = RequestField::FromNumber(bm);
    r.BirthDay = RequestField::FromNumber(bd);
    r.BirthHour = RequestField::FromNumber(bh);
    r.TargetYear = RequestField::FromNumber(ty);
    r.TargetMonth = RequestField::FromNumber(tm);
    r.TargetDay = RequestField::FromNumber(td);
    r.TargetHour = RequestField::FromNumber(th);
  }
  void Man() { Person("李四", "男", 1990, 2, 3, 23, 2025, 3, 8, 14); }
  void Woman() { Person("王芳", "女", 1985, 12, 31, 23, 2025, 2, 3, 23); }
  const TextWindowModel& Last() { return *app.TextWindows().back(); }
};

// Whole texts, byte for byte. The samples were checked piece by piece: the
// man born 3 February 1990 at hour 23 counts as 4 February at hour 0 (庚午
// 戊寅 庚子 丙子), starts his forward luck at 9 years 8 months (c = 64 - 35
// days) from 己卯 and stands in 辛巳 on 8 March 2025; the woman born 31
// December 1985 at hour 23 counts as 1 January 1986 (乙丑 戊子 乙巳 丙子), has
// no pattern, useful god 比肩, and her target 3 February 2025 at hour 23
// takes the new year 乙巳 and the 子 hour of 4 February.
TEST_F(DestinyRun, GoldenTexts) {
  struct Case {
    void (DestinyRun::*person)();
    void (*report)(AppState&);
    const char* golden;
    const char* caption;
  };
  const Case cases[] = {
      {&DestinyRun::Man, ReportDestinyDetail, "man_detail.txt", "李四命运详解.txt"},
      {&DestinyRun::Man, ReportAnnualFortune, "man_annual.txt", "李四流年运程.txt"},
      {&DestinyRun::Man, ReportAnnualFortunePro, "man_pro.txt", "李四流年命运专业详解.txt"},
      {&DestinyRun::Woman, ReportDestinyDetail, "woman_detail.txt", "王芳命运详解.txt"},
      {&DestinyRun::Woman, ReportAnnualFortune, "woman_annual.txt", "王芳流年运程.txt"},
      {&DestinyRun::Woman, ReportAnnualFortunePro, "woman_pro.txt", "王芳流年命运专业详解.txt"},
  };
  for (const Case& c : cases) {
    (this->*c.person)();
    c.report(app);
    EXPECT_EQ(Last().caption, c.caption);
    EXPECT_EQ(Last().text, Golden(c.golden)) << c.golden;
    EXPECT_EQ(Last().font.size, 12);
  }
  EXPECT_EQ(app.TextWindows().size(), 6u);
  EXPECT_TRUE(messages.log.empty());
}

TEST_F(DestinyRun, HeaderLinesOfTheAnnualReport) {
  Man();
  ReportAnnualFortune(app);
  auto lines = Lines(Last().text);
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], Spaces(40) + "李四流年运程");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "        打印时间：  公元2025年03月08日14时05分。");
  EXPECT_EQ(lines[4], "");
  // Hour 23 is printed as entered, with the calendar text of the entered day.
  EXPECT_EQ(lines[5], "        李四  男  1990年2月3日23时出生。（农历庚午年戊寅月己亥日甲子时）");
  EXPECT_EQ(lines[6], "        流年：2025年3月8日14时。（农历乙巳年己卯月丙子日乙未时）");
  EXPECT_EQ(lines[7], "");
  // The eight characters use hour 0 of the next day.
  EXPECT_EQ(lines[8],
            "        生辰八字： 庚午    戊寅    庚子    丙子  (  金  火  土  木  金  水  火  水  )  ");
  EXPECT_EQ(lines[9].substr(0, std::string("        命局八格：偏印：").size()), "        命局八格：偏印：");
}

TEST_F(DestinyRun, DetailedReportSetsTheTargetToTodayAndPutsTheHeadingOverTheCharacters) {
  Man();
  ReportDestinyDetail(app);
  EXPECT_EQ(app.request.TargetYear.Text(), "2025");
  EXPECT_EQ(app.request.TargetMonth.Text(), "03");
  EXPECT_EQ(app.request.TargetDay.Text(), "08");
  EXPECT_EQ(app.request.TargetHour.Value(), 0);
  // The engine works on a copy: the birth stays as entered.
  EXPECT_EQ(app.request.BirthHour.Value(), 23);
  EXPECT_EQ(app.request.BirthDay.Value(), 3);
  auto lines = Lines(Last().text);
  EXPECT_EQ(lines[1], Spaces(40) + "李四命运详解");
  EXPECT_EQ(lines[5], "        李四  男  1990年2月3日23时左右出生。（农历庚午年戊寅月己亥日甲子时）");
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], Spaces(40) + "李四命运描述");
  EXPECT_TRUE(lines[8].starts_with("        生辰八字： 庚午"));
}

TEST_F(DestinyRun, ProfessionalTitleHas36Spaces) {
  Woman();
  ReportAnnualFortunePro(app);
  auto lines = Lines(Last().text);
  EXPECT_EQ(lines[1], Spaces(36) + "王芳流年命运专业详解");
  EXPECT_EQ(lines[6], "        流年：2025年2月3日23时。（农历乙巳年戊寅月癸卯日壬子时）");
  EXPECT_TRUE(lines[9].starts_with("        八字十神： "));
}

TEST_F(DestinyRun, EveryReportClosesAnOpenChartWindow) {
  Man();
  for (auto report : {ReportDestinyDetail, ReportAnnualFortune, ReportAnnualFortunePro}) {
    app.VerdictShown = kFlagSet;
    app.ChartWindow();  // opens active
    ASSERT_TRUE(app.chartToggleMenu().visible);
    report(app);
    EXPECT_FALSE(app.HasChartWindow());
    EXPECT_EQ(app.ChartWindowOpen, "");
    EXPECT_FALSE(app.chartToggleMenu().visible);
  }
  // Two runs for the same person give two windows with the same caption.
  ReportAnnualFortune(app);
  ASSERT_EQ(app.TextWindows().size(), 4u);
  EXPECT_EQ(app.TextWindows()[1]->caption, app.TextWindows()[3]->caption);
  EXPECT_NE(app.TextWindows()[1]->id, app.TextWindows()[3]->id);
}

// The dialog refuses such targets for the annual reports, and the detailed
// report may meet a birth after today; either way the run completes and the
// luck pillar that has not begun reads "无".
TEST_F(DestinyRun, TargetBeforeTheBirthGivesNoneTexts) {
  Man();
  app.request.TargetYear = RequestField::FromNumber(1980);
  app.request.TargetMonth = RequestField::FromNumber(1);
  app.request.TargetDay = RequestField::FromNumber(1);
  app.request.TargetHour = RequestField::FromNumber(0);
  for (auto report : {ReportAnnualFortune, ReportAnnualFortunePro}) {
    report(app);
    EXPECT_TRUE(Contains(Last().text, "\r\n    大运：无()\r\n        \r\n    小运：")) << Last().caption;
  }
  EXPECT_TRUE(Contains(Last().text, "        当值流年运程干支：  大运：无(无无)   小运："));
  EXPECT_TRUE(Contains(Last().text, "        当值流年运程十神：  大运：外格 外格   小运："));

  app.request.BirthYear = RequestField::FromNumber(2200);  // born after "today"
  ReportDestinyDetail(app);
  EXPECT_TRUE(Contains(Last().text, "2200年2月3日23时左右出生。"));
  EXPECT_TRUE(messages.log.empty());
}

TEST(EightCharacters, UnknownElementLeavesItsSpaces) {
  BirthChart c;
  c.pillars = {7, 7, 5, 3, 7, 1, 3, 1};
  c.natalElements = {4, 8, 5, 3, 4, 9, 2, 9};
  EXPECT_EQ(EightCharactersLine(c),
            "        生辰八字： 庚午    戊寅    庚子    丙子  (  金  火  土  木  金  水  火  水  )  \r\n");
  c.natalElements[0] = 0;
  c.natalElements[7] = 11;
  c.pillars[0] = 0;
  EXPECT_EQ(EightCharactersLine(c),
            "        生辰八字： 午    戊寅    庚子    丙子  (    火  土  木  金  水  火    )  \r\n");
}

}  // namespace
}  // namespace hx

/*
 * Tests DateDialogModel, which prepares the date dialog for one of seven request kinds from a
 * clock time. On Confirm it writes the chosen values into AppState::request and returns the
 * calculation to run. Each test calls Prepare, picks entries by index, then confirms against an
 * AppState built on a FixedClock, with observe::MessageLog catching any message shown. Years are
 * chosen by offset from 1864, the first entry of every year list, and months and days by value
 * minus one. Request fields start as text markers so that fields Confirm leaves alone can be told
 * from fields it writes. The dialog launchers and AppState's memory of the active text window are
 * checked at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/app_state.h"
#include "support/state_observers.h"
#include "shell/date_dialog_model.h"
#include "shell/dialog_launchers.h"
#include "shell/request_record.h"

namespace hx {
namespace {

using L = DateDialogModel::ListIndex;

// The 31st matters: lunar day lists stop at 30, so their preset differs from the plain lists'.
constexpr LocalDateTime kNow{2024, 3, 31, 14, 25, 0};

// Each kind's arrangement: what is shown, where and with which lists.
struct Arrangement {
  const char* kind;
  const char* caption;
  bool birthPanel;
  // Frame rectangles are in twips; frame1 belongs to the birth panel and frame2 to the target
  // panel.
  TwipRect frame1;
  bool targetPanel;
  TwipRect frame2;
  const char* heading;
  bool monthShown, dayShown, hourShown;  // target lists
  // The test also expects the style list to be filled exactly when it is shown.
  bool styleShown;
  // Month and day lists filled: "" none, "plain", "lunar".
  const char* birthMonths;
  const char* birthDays;
  const char* targetMonths;
  const char* targetDays;
};

// A kind that shows one panel moves it, and a hidden panel keeps its default rectangle. kF1Low is
// kF1 moved 500 down and cut 500 shorter, so both end at 2325 (630+1695 = 1130+1195); kF2High sits
// higher and shorter than kF2.
constexpr TwipRect kF1{210, 630, 7155, 1695};
constexpr TwipRect kF1Low{210, 1130, 7155, 1195};
constexpr TwipRect kF2{210, 2310, 7155, 435};
constexpr TwipRect kF2High{210, 1510, 7155, 355};

// Only 流年运程 shows both panels and the style list. The weighing kind fills lunar birth lists and no
// target month or day list. The year kind fills no month or day list at all.
const Arrangement kArrangements[] = {
    {kKindDestiny, "命运详解", true, kF1Low, false, kF2, "选择流年", true, true, true, false, "plain", "plain", "plain", "plain"},
    {kKindAnnual, "流年运程", true, kF1, true, kF2, "选择流年", true, true, true, true, "plain", "plain", "plain", "plain"},
    {kKindWeighing, "八字秤命", true, kF1Low, false, kF2, "选择流年", true, true, true, false, "lunar", "lunar", "", ""},
    {kKindYear, "指定年吉凶", false, kF1, true, kF2High, "指定年份", false, false, false, false, "", "", "", ""},
    {kKindMonth, "指定月吉凶", false, kF1, true, kF2High, "指定年月", true, false, false, false, "", "", "lunar", ""},
    {kKindDay, "指定日吉凶", false, kF1, true, kF2High, "指定日期", true, true, false, false, "", "", "plain", "plain"},
    {kKindHour, "指定时吉凶", false, kF1, true, kF2High, "指定时间", true, true, true, false, "", "", "plain", "plain"},
};

// "" when the list is empty, else "plain"/"lunar" by its first entry.
std::string ListForm(const DialogList& l) {
  // An unfilled list gives "". Otherwise rfind with position 0 tests whether the first entry
  // starts with 农历.
  if (!l.Filled()) return "";
  return l.entries.front().rfind("农历", 0) == 0 ? "lunar" : "plain";
}

TEST(DateDialogModel, ArrangesEachKind) {
  for (const auto& a : kArrangements) {
    SCOPED_TRACE(a.kind);
    // A fresh model per kind keeps any earlier Prepare from leaking in.
    DateDialogModel m;
    m.Prepare(a.kind, kNow);
    EXPECT_EQ(m.caption, a.caption);
    EXPECT_EQ(m.frame1Visible, a.birthPanel);
    EXPECT_EQ(m.frame1, a.frame1);
    EXPECT_EQ(m.frame2Visible, a.targetPanel);
    EXPECT_EQ(m.frame2, a.frame2);
    EXPECT_EQ(m.frame2Heading, a.heading);
    EXPECT_EQ(m.targetMonthVisible, a.monthShown);
    EXPECT_EQ(m.targetDayVisible, a.dayShown);
    EXPECT_EQ(m.targetHourVisible, a.hourShown);
    EXPECT_EQ(m.styleVisible, a.styleShown);
    EXPECT_EQ(ListForm(m.lists[L::kBirthMonth]), a.birthMonths);
    EXPECT_EQ(ListForm(m.lists[L::kBirthDay]), a.birthDays);
    EXPECT_EQ(ListForm(m.lists[L::kTargetMonth]), a.targetMonths);
    EXPECT_EQ(ListForm(m.lists[L::kTargetDay]), a.targetDays);
    EXPECT_EQ(m.style.Filled(), a.styleShown);

    // Presets from the clock: this year and hour, "男", this month and day
    // (the lunar list has no 31st and presets its 30th).
    EXPECT_EQ(*m.lists[L::kBirthYear].SelectedValue(), "2024");
    EXPECT_EQ(*m.lists[L::kTargetYear].SelectedValue(), "2024");
    EXPECT_EQ(*m.lists[L::kBirthHour].SelectedValue(), "14");
    EXPECT_EQ(*m.lists[L::kTargetHour].SelectedValue(), "14");
    EXPECT_EQ(*m.lists[L::kSex].SelectedValue(), "男");
    EXPECT_EQ(m.name, "");
    // Month lists preset to 3, whether plain or lunar.
    for (L i : {L::kBirthMonth, L::kTargetMonth})
      if (m.lists[i].Filled()) { EXPECT_EQ(*m.lists[i].SelectedValue(), "3"); }
    for (L i : {L::kBirthDay, L::kTargetDay}) {
      if (!m.lists[i].Filled()) continue;
      const DialogList& l = m.lists[i];
      // A lunar day list has only 30 entries, so for kNow's 31st it presets its last entry, shown
      // as 农历30 with value 30.
      EXPECT_EQ(*l.SelectedValue(), ListForm(l) == "lunar" ? "30" : "31");
      EXPECT_EQ(l.entries[l.selected], ListForm(l) == "lunar" ? "农历30" : "31");
    }
    // The style list presets its first entry.
    if (a.styleShown) { EXPECT_EQ(m.style.selected, 0); }
  }
}

TEST(DateDialogModel, ListEntriesAndValues) {
  DateDialogModel m;
  m.Prepare(kKindAnnual, kNow);
  const DialogList& years = m.lists[L::kBirthYear];
  // Year lists run from 1864 to 2324 inclusive, 461 entries, and each value equals its text.
  ASSERT_EQ(years.entries.size(), 2324u - 1864u + 1u);
  EXPECT_EQ(years.entries.front(), "1864");
  EXPECT_EQ(years.values.front(), "1864");
  EXPECT_EQ(years.entries.back(), "2324");
  const DialogList& hours = m.lists[L::kTargetHour];
  ASSERT_EQ(hours.entries.size(), 24u);
  // Hour entries are spans such as 23-24, while their values are the starting hour.
  EXPECT_EQ(hours.entries[0], "0-1");
  EXPECT_EQ(hours.entries[23], "23-24");
  EXPECT_EQ(hours.values[23], "23");
  EXPECT_EQ(m.lists[L::kSex].entries, (std::vector<std::string>{"男", "女"}));
  EXPECT_EQ(m.lists[L::kBirthDay].entries.size(), 31u);
  EXPECT_EQ(m.style.entries, (std::vector<std::string>{"服务大众型", "专业研究型"}));

  // Re-preparing the same model for the weighing kind swaps in lunar lists: the months run 农历1 to
  // value 12, and there are 30 days.
  m.Prepare(kKindWeighing, kNow);
  EXPECT_EQ(m.lists[L::kBirthMonth].entries.front(), "农历1");
  EXPECT_EQ(m.lists[L::kBirthMonth].values.back(), "12");
  EXPECT_EQ(m.lists[L::kBirthDay].entries.size(), 30u);
}

TEST(DateDialogModel, PreparingAgainStartsFresh) {
  DateDialogModel m;
  m.Prepare(kKindAnnual, kNow);
  m.name = "张三";
  m.lists[L::kBirthYear].Select(0);
  // The second Prepare clears the name, restores presets and empties lists the new kind does not
  // fill.
  m.Prepare(kKindYear, kNow);
  EXPECT_EQ(m.name, "");
  EXPECT_EQ(*m.lists[L::kBirthYear].SelectedValue(), "2024");
  EXPECT_FALSE(m.style.Filled());
  EXPECT_FALSE(m.lists[L::kTargetMonth].Filled());
}

// The request before a confirmation: every field holds a marker so that a
// kept field can be told from a written one.
RequestRecord Markers() {
  // A field still reading bm, say, after Confirm was never written by it.
  RequestRecord r;
  r.TargetYear = RequestField::FromText("ty");
  r.TargetMonth = RequestField::FromText("tm");
  r.TargetDay = RequestField::FromText("td");
  r.TargetHour = RequestField::FromText("th");
  r.BirthYear = RequestField::FromText("by");
  r.BirthMonth = RequestField::FromText("bm");
  r.BirthDay = RequestField::FromText("bd");
  r.BirthHour = RequestField::FromText("bh");
  r.PersonName = "old";
  r.PersonSex = "old";
  return r;
}

// Chooses the entries a user would for every list that is filled.
void Enter(DateDialogModel& m) {
  // The name carries outer spaces, which Confirm is expected to trim to 李四.
  m.name = "  李四 ";
  m.lists[L::kSex].Select(1);
  // Year 1980 sits 1980-1864 = 116 entries in. Month and day indices are the value minus one, and
  // hour indices equal the hour.
  m.lists[L::kBirthYear].Select(1980 - 1864);
  m.lists[L::kBirthMonth].Select(4);   // 5
  m.lists[L::kBirthDay].Select(9);     // 10
  m.lists[L::kBirthHour].Select(8);
  m.lists[L::kTargetYear].Select(2030 - 1864);
  m.lists[L::kTargetMonth].Select(11);  // 12
  m.lists[L::kTargetDay].Select(1);     // 2
  m.lists[L::kTargetHour].Select(6);
}

// Expected field texts after Confirm for one kind; a marker such as tm means the field was kept.
struct Written {
  const char* kind;
  DateCalculation run;
  const char* name;
  const char* sex;
  const char* birthYear;
  const char* birthMonth;
  const char* birthDay;
  const char* birthHour;
  const char* targetYear;
  const char* targetMonth;
  const char* targetDay;
  const char* targetHour;
};

// Hidden lists give their presets (2024, March, the 31st, hour 14).
const Written kWritten[] = {
    {kKindDestiny, DateCalculation::kDestinyDetail, "李四", "女", "1980", "5", "10", "8", "2024", "3", "31", "14"},
    {kKindAnnual, DateCalculation::kAnnualFortune, "李四", "女", "1980", "5", "10", "8", "2030", "12", "2", "6"},
    {kKindWeighing, DateCalculation::kWeighing, "李四", "女", "1980", "5", "10", "8", "2024", "tm", "td", "14"},
    {kKindYear, DateCalculation::kYearChart, "", "男", "2024", "bm", "bd", "14", "2030", "tm", "td", "14"},
    {kKindMonth, DateCalculation::kMonthChart, "", "男", "2024", "bm", "bd", "14", "2030", "12", "td", "14"},
    {kKindDay, DateCalculation::kDayReport, "", "男", "2024", "bm", "bd", "14", "2030", "12", "2", "14"},
    {kKindHour, DateCalculation::kHourChart, "", "男", "2024", "bm", "bd", "14", "2030", "12", "2", "6"},
};

TEST(DateDialogModel, ConfirmWritesTheFieldsOfItsKind) {
  FixedClock clock(kNow);
  for (const auto& w : kWritten) {
    SCOPED_TRACE(w.kind);
    // Each kind gets a fresh AppState whose request starts from Markers.
    AppState s(&clock);
    observe::MessageLog messages{s};
    s.request = Markers();
    DateDialogModel m;
    m.Prepare(w.kind, kNow);
    // Only what the kind shows can be entered; hidden lists keep presets.
    DateDialogModel shown = m;
    Enter(shown);
    if (!m.frame1Visible) {
      shown.name = m.name;
      for (L i : {L::kSex, L::kBirthYear, L::kBirthMonth, L::kBirthDay, L::kBirthHour}) shown.lists[i] = m.lists[i];
    }
    if (!m.frame2Visible)
      for (L i : {L::kTargetYear, L::kTargetMonth, L::kTargetDay, L::kTargetHour}) shown.lists[i] = m.lists[i];
    if (!m.targetHourVisible) shown.lists[L::kTargetHour] = m.lists[L::kTargetHour];

    // An empty message log afterwards shows that none of these inputs is refused.
    EXPECT_EQ(shown.Confirm(s), w.run);
    const RequestRecord& r = s.request;
    // Chart kinds still write an empty name, 男, and the birth year and hour from their hidden
    // presets. Fields whose lists are unfilled keep their markers: bm and bd for the chart kinds,
    // and tm and td for weighing.
    EXPECT_EQ(r.PersonName, w.name);
    EXPECT_EQ(r.PersonSex, w.sex);
    EXPECT_EQ(r.BirthYear.Text(), w.birthYear);
    EXPECT_EQ(r.BirthMonth.Text(), w.birthMonth);
    EXPECT_EQ(r.BirthDay.Text(), w.birthDay);
    EXPECT_EQ(r.BirthHour.Text(), w.birthHour);
    EXPECT_EQ(r.TargetYear.Text(), w.targetYear);
    EXPECT_EQ(r.TargetMonth.Text(), w.targetMonth);
    EXPECT_EQ(r.TargetDay.Text(), w.targetDay);
    EXPECT_EQ(r.TargetHour.Text(), w.targetHour);
    EXPECT_TRUE(messages.log.empty());
  }
}

TEST(DateDialogModel, ProfessionalStyleRunsTheProfessionalReport) {
  FixedClock clock(kNow);
  AppState s(&clock);
  observe::MessageLog messages{s};
  DateDialogModel m;
  m.Prepare(kKindAnnual, kNow);
  m.name = "王五";
  m.lists[L::kBirthYear].Select(1990 - 1864);
  // Picking the second style entry switches the annual kind to kAnnualFortunePro.
  m.style.Select(1);
  EXPECT_EQ(m.Confirm(s), DateCalculation::kAnnualFortunePro);
}

// A dialog for `kind` with a name and a birth of 1980-5-10 at hour 8.
DateDialogModel Birth1980(const char* kind, const char* name) {
  DateDialogModel m;
  m.Prepare(kind, kNow);
  m.name = name;
  // Month index 4 is May, day index 9 the 10th, and hour index 8 is 8.
  m.lists[L::kBirthYear].Select(1980 - 1864);
  m.lists[L::kBirthMonth].Select(4);
  m.lists[L::kBirthDay].Select(9);
  m.lists[L::kBirthHour].Select(8);
  return m;
}

TEST(DateDialogModel, RefusesAMissingName) {
  FixedClock clock(kNow);
  for (const char* kind : {kKindDestiny, kKindAnnual, kKindWeighing}) {
    // An empty name and an all-space name get the same single message.
    for (const char* name : {"", "   "}) {
      SCOPED_TRACE(std::string(kind) + " [" + name + "]");
      AppState s(&clock);
      observe::MessageLog messages{s};
      DateDialogModel m = Birth1980(kind, name);
      // Target before the birth as well: the name is checked first.
      m.lists[L::kTargetYear].Select(0);
      EXPECT_EQ(m.Confirm(s), DateCalculation::kNone);
      EXPECT_EQ(messages.log, std::vector<std::string>{"请输入算命者的姓名！！！"});
      // The refused confirmation has written the request all the same.
      EXPECT_EQ(s.request.PersonName, "");
      EXPECT_EQ(s.request.BirthYear.Text(), "1980");
    }
  }
  // The chart kinds ask for no name.
  AppState s(&clock);
  observe::MessageLog messages{s};
  DateDialogModel m;
  // The hour kind confirms with nothing entered and no name.
  m.Prepare(kKindHour, kNow);
  EXPECT_EQ(m.Confirm(s), DateCalculation::kHourChart);
}

TEST(DateDialogModel, AnnualTargetMayNotPrecedeTheBirth) {
  FixedClock clock(kNow);
  // Target and birth are compared from the year down to the hour, and the first field that differs
  // decides. That is why 1980-6-1 at hour 0 passes even though its day and hour are below the
  // birth's 10 and 8.
  struct Case {
    int year, month, day, hour;
    bool refused;
  } cases[] = {
      {1980, 5, 10, 7, true},   // one hour early
      {1980, 5, 10, 8, false},  // the same moment passes
      {1980, 5, 9, 23, true},
      {1980, 4, 30, 23, true},
      {1979, 12, 31, 23, true},
      {1980, 6, 1, 0, false},   // a later month wins over an earlier day
      {1981, 1, 1, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day) + " " +
                 std::to_string(c.hour));
    AppState s(&clock);
    observe::MessageLog messages{s};
    DateDialogModel m = Birth1980(kKindAnnual, "赵六");
    // Each field is selected by value: the year offset from 1864, month and day minus one, and the
    // hour as is.
    m.lists[L::kTargetYear].Select(c.year - 1864);
    m.lists[L::kTargetMonth].Select(c.month - 1);
    m.lists[L::kTargetDay].Select(c.day - 1);
    m.lists[L::kTargetHour].Select(c.hour);
    EXPECT_EQ(m.Confirm(s), c.refused ? DateCalculation::kNone : DateCalculation::kAnnualFortune);
    // A refusal shows its message exactly once.
    EXPECT_EQ(messages.log, c.refused ? std::vector<std::string>{"选择的流年日期不得早于出生日期！！"}
                                      : std::vector<std::string>{});
  }
}

TEST(DateDialogModel, LunarMonthChartSendsTwelve) {
  FixedClock clock(kNow);
  AppState s(&clock);
  observe::MessageLog messages{s};
  DateDialogModel m;
  m.Prepare(kKindMonth, kNow);
  // The lunar list shows 农历12 at index 11, but Confirm writes only the number.
  EXPECT_EQ(m.lists[L::kTargetMonth].entries[11], "农历12");
  m.lists[L::kTargetMonth].Select(11);
  EXPECT_EQ(m.Confirm(s), DateCalculation::kMonthChart);
  EXPECT_EQ(s.request.TargetMonth.Text(), "12");
  EXPECT_EQ(s.request.TargetYear.Text(), "2024");  // a number, not a clock text
}

TEST(DateDialogModel, AClockBeforeTheFirstYearLeavesTheYearUnselected) {
  // The preset fails quietly; the confirmation then keeps the old year.
  const LocalDateTime early{1800, 1, 5, 9, 0, 0};
  // The clock year 1800 lies before the list's first year, 1864. For the year kind the list ends
  // at 2100, not 2324.
  FixedClock clock(early);
  AppState s(&clock);
  observe::MessageLog messages{s};
  s.request.TargetYear = RequestField::FromText("1999");
  DateDialogModel m;
  m.Prepare(kKindYear, early);
  EXPECT_EQ(m.lists[L::kTargetYear].entries.front(), "1864");
  EXPECT_EQ(m.lists[L::kTargetYear].entries.back(), "2100");
  // SelectedValue gives nullptr when nothing is selected.
  EXPECT_EQ(m.lists[L::kTargetYear].SelectedValue(), nullptr);
  // The year chart still runs, but TargetYear keeps 1999.
  EXPECT_EQ(m.Confirm(s), DateCalculation::kYearChart);
  EXPECT_EQ(s.request.TargetYear.Text(), "1999");
}

TEST(DialogLaunchers, SetTheKindThenShowTheDialog) {
  const std::pair<void (*)(AppState&, const ShowDateDialog&), const char*> launchers[] = {
      {RequestSpecifiedYearChart, "年吉凶图"}, {RequestSpecifiedMonthChart, "月吉凶图"},
      {RequestSpecifiedDayReport, "日吉凶图"}, {RequestSpecifiedHourChart, "时吉凶图"},
      {RequestDestinyDetail, "命运详解"},      {RequestAnnualFortune, "流年运程"},
      {RequestBoneWeighing, "八字秤命"},
  };
  // Each launcher receives a ShowDateDialog callback that reads RequestKind when it runs, which
  // proves the kind is set before the dialog is shown.
  for (const auto& [launch, kind] : launchers) {
    AppState s;
    observe::MessageLog messages{s};
    std::string seen;
    launch(s, [&] { seen = s.RequestKind; });
    EXPECT_EQ(seen, kind);
  }
  // The table holds seven launchers, and FindDialogLauncher gives nullptr for a caption with no
  // launcher.
  ASSERT_EQ(DialogLaunchers().size(), 7u);
  const DialogLauncher* year = FindDialogLauncher("年吉凶图");
  ASSERT_NE(year, nullptr);
  EXPECT_STREQ(year->menuCaption, "指定年吉凶");
  EXPECT_STREQ(year->label, "Label5");
  EXPECT_STREQ(FindDialogLauncher("八字秤命")->label, "Label14");
  EXPECT_EQ(FindDialogLauncher("奇门符咒"), nullptr);
}

// The remembered text window and the active document kind.
TEST(TextWindowState, ActivationAndChangesRememberTheWindow) {
  AppState s;
  const int page = s.RegisterCataloguePage();
  // Opening the window empty and filling it in two calls shows that the order of caption and text
  // decides whether ActiveTextCaption updates at once.
  int a = s.OpenTextWindow("", "", 12).id;
  // Caption before text: the change event records the final caption.
  s.SetTextWindowCaption(a, "甲命运详解.txt");
  s.SetTextWindowText(a, "一\r\n");
  EXPECT_EQ(s.ActiveTextCaption, "甲命运详解.txt");
  EXPECT_EQ(s.ActiveTextContent, "一\r\n");
  EXPECT_EQ(s.ActiveTextWindowId, a);

  // Caption after text: recorded only at the next activation.
  int b = s.OpenTextWindow("", "", 12).id;
  s.SetTextWindowText(b, "二\r\n");
  s.SetTextWindowCaption(b, "乙流年运程.txt");
  EXPECT_EQ(s.ActiveTextCaption, "");
  EXPECT_EQ(s.ActiveTextContent, "二\r\n");
  s.WindowActivated(page);
  s.WindowActivated(b);
  // After reactivation, ActiveDocumentKind reads 占卜断言 and the caption is current.
  EXPECT_EQ(s.ActiveDocumentKind, "占卜断言");
  EXPECT_EQ(s.ActiveTextCaption, "乙流年运程.txt");

  // Another window takes over (the catalogue page): the kind empties, the
  // remembered window stays.
  s.WindowActivated(page);
  EXPECT_EQ(s.ActiveDocumentKind, "");
  EXPECT_EQ(s.ActiveTextCaption, "乙流年运程.txt");
  EXPECT_EQ(s.ActiveTextWindowId, b);

  // A window opened with its text is remembered at once; two windows with
  // one caption are told apart.
  int c = s.OpenTextWindow("甲命运详解.txt", "三\r\n", 12).id;
  EXPECT_EQ(s.ActiveTextWindowId, c);
  // Both a and c now carry 甲命运详解.txt, yet activating c remembers c by its id, not a by the shared
  // caption.
  s.WindowActivated(a);
  s.WindowActivated(c);
  EXPECT_EQ(s.ActiveTextWindowId, c);
  EXPECT_EQ(s.ActiveTextContent, "三\r\n");
  // Closing it hands activation to the window behind it.
  s.CloseTextWindow(c);
  // a becomes active again and its text is remembered once more.
  EXPECT_EQ(s.ActiveWindow(), a);
  EXPECT_EQ(s.ActiveTextWindowId, a);
  EXPECT_EQ(s.ActiveTextContent, "一\r\n");
}

}  // namespace
}  // namespace hx

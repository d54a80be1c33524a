/*
 * Checks the chart picker: its two option lists, the code and title built from one choice in each,
 * and the commands that show, cancel or judge a picked chart. Dun-ju options run from index 0 to
 * 17, yang first with code parts 01 to 09 and yin with 11 to 19, while sexagenary options run from
 * index 1 to 60 with code parts 01 to 60. A code is the two parts joined, so the 18 × 60 choices
 * give 1080 distinct valid codes. PickChart runs a callback in the place of the dialog, and
 * ConfirmChartPick or CancelChartPick inside it decide what reaches the state.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "chart/dispatcher.h"
#include "chart/laying.h"
#include "shell/chart_commands.h"
#include "support/state_observers.h"
#include "shell/app_state.h"

namespace hx {
namespace {

TEST(ChartPickerModel, OptionsAndDefaults) {
  const auto& dj = DunJuOptions();
  EXPECT_EQ(dj[0].caption, "阳一局");
  EXPECT_EQ(dj[0].codePart, "01");
  EXPECT_EQ(dj[0].titlePrefix, "阳遁一局：");
  EXPECT_EQ(dj[8].caption, "阳九局");
  EXPECT_EQ(dj[9].caption, "阴一局");
  EXPECT_EQ(dj[9].codePart, "11");
  EXPECT_EQ(dj[17].codePart, "19");
  EXPECT_EQ(dj[17].titlePrefix, "阴遁九局：");
  const auto& sx = SexagenaryOptions();
  EXPECT_EQ(sx[1].caption, "甲子");
  EXPECT_EQ(sx[1].codePart, "01");
  EXPECT_EQ(sx[11].caption, "甲戌");
  EXPECT_EQ(sx[60].caption, "癸亥");
  EXPECT_EQ(sx[60].codePart, "60");

  ChartPickerModel p;
  // With no selection the code is the first option of each list, "01" + "01".
  EXPECT_EQ(p.Code(), "0101");
  EXPECT_EQ(p.Title(), "阳遁一局：甲子年月日时吉凶图");
  p.SelectDunJu(18);
  // Indexes outside either list are ignored, including sexagenary 0, so the first choices stay.
  p.SelectDunJu(-1);
  p.SelectSexagenary(0);
  p.SelectSexagenary(61);
  EXPECT_EQ(p.Code(), "0101");  // a group never loses its choice
}

TEST(ChartPickerModel, EveryDunJuButton) {
  const char* const captions[kDunJuOptionCount] = {"阳一局", "阳二局", "阳三局", "阳四局", "阳五局", "阳六局",
                                                    "阳七局", "阳八局", "阳九局", "阴一局", "阴二局", "阴三局",
                                                    "阴四局", "阴五局", "阴六局", "阴七局", "阴八局", "阴九局"};
  const char* const prefixes[kDunJuOptionCount] = {
      "阳遁一局：", "阳遁二局：", "阳遁三局：", "阳遁四局：", "阳遁五局：", "阳遁六局：",
      "阳遁七局：", "阳遁八局：", "阳遁九局：", "阴遁一局：", "阴遁二局：", "阴遁三局：",
      "阴遁四局：", "阴遁五局：", "阴遁六局：", "阴遁七局：", "阴遁八局：", "阴遁九局："};
  const char* const codes[kDunJuOptionCount] = {"01", "02", "03", "04", "05", "06", "07", "08", "09",
                                                "11", "12", "13", "14", "15", "16", "17", "18", "19"};
  for (int i = 0; i < kDunJuOptionCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(DunJuOptions()[i].caption, captions[i]);
    EXPECT_EQ(DunJuOptions()[i].titlePrefix, prefixes[i]);
    EXPECT_EQ(DunJuOptions()[i].codePart, codes[i]);
  }
}

TEST(ChartPickerModel, EveryChoiceNamesOneValidChart) {
  std::set<std::string> codes;
  ChartPickerModel p;
  for (int i = 0; i < kDunJuOptionCount; ++i)
    for (int j = 1; j <= kSexagenaryOptionCount; ++j) {
      p.SelectDunJu(i);
      p.SelectSexagenary(j);
      // Every code must be accepted by IsValidChartCode, and the set shows no two choices give the
      // same code.
      EXPECT_TRUE(IsValidChartCode(p.Code())) << p.Code();
      codes.insert(p.Code());
    }
  EXPECT_EQ(codes.size(), 1080u);
}

class RecordingServices : public NullVerdictServices {
 public:
  std::vector<std::string> judged;  // period and title at each report
  void BuildVerdictReport(AppState& s) override {
    // Records the period unit, title and chart key as they stand when a report is built.
    judged.push_back(s.PeriodUnit + "|" + s.ChartWindow().chartTitle() + "|" + s.ChartWindow().chartKey());
  }
};

class PickChartTest : public ::testing::Test {
 protected:
  // state is declared after services, so the pointer it takes is already valid.
  PickChartTest() : state(nullptr, &services) {}
  RecordingServices services;
  AppState state;
  observe::EventLog log{state};
};

TEST_F(PickChartTest, ConfirmShowsThePickedChartInFront) {
  PickChart(state, [](AppState& s) {
    ChartPickerModel p;
    p.SelectDunJu(17);
    p.SelectSexagenary(60);
    ConfirmChartPick(s, p);
  });
  // Dun-ju 17 gives part "19" and sexagenary 60 gives part "60", so the code is "1960".
  EXPECT_EQ(state.ChartCode, "1960");
  EXPECT_EQ(state.PickedChartTitle, "阴遁九局：癸亥年月日时吉凶图");
  ASSERT_TRUE(state.HasChartWindow());
  const ChartWindowModel& w = *state.PeekChartWindow();
  EXPECT_EQ(w.Record(), *LayChart("1960"));
  EXPECT_EQ(w.chartTitle(), "阴遁九局：癸亥年月日时吉凶图");
  EXPECT_EQ(w.dunJuTitle(), "阴遁九局：癸亥年月日时");
  EXPECT_EQ(w.chartKey(), "1959");
  EXPECT_EQ(w.dateIndexKey(), "000000");
  EXPECT_FALSE(w.dunJuTitleShown());
  ASSERT_FALSE(log.events.empty());
  // The chart window is raised last, so it ends up in front.
  EXPECT_EQ(log.events.back(), (UiEvent{UiEventType::kWindowRaise, state.ChartWindowId()}));
  EXPECT_TRUE(services.judged.empty());  // a pick writes no report
}

TEST_F(PickChartTest, PickingShowsTheChartTitleAgainAndKeepsTheDateKey) {
  ChartWindowModel& w = state.ChartWindow();
  // A date key and the alternative title set before picking.
  w.SetDateIndexKey("401321");
  w.ShowChartAltTitle();
  state.PeriodUnit = "时";
  state.PillarsLine = "x";
  PickChart(state, [](AppState& s) { ConfirmChartPick(s, ChartPickerModel{}); });
  EXPECT_EQ(w.chartTitle(), "阳遁一局：甲子年月日时吉凶图");
  EXPECT_FALSE(w.dunJuTitleShown());
  // Picking replaces the title but keeps the date key, the period unit and the pillars line.
  EXPECT_EQ(w.dateIndexKey(), "401321");
  EXPECT_EQ(state.PeriodUnit, "时");
  EXPECT_EQ(state.PillarsLine, "x");
}

TEST_F(PickChartTest, CancelOrCloseBoxChangesNothing) {
  state.ChartCode = "0305";
  state.PickedChartTitle = "old";
  // Cancel, then the close box (the dialog closes without touching either).
  PickChart(state, [](AppState& s) { CancelChartPick(s); });
  EXPECT_EQ(state.ChartCode, "");
  EXPECT_EQ(state.PickedChartTitle, "");
  // Closing without either call leaves the already empty values as they are, opens no window and
  // raises nothing.
  PickChart(state, [](AppState&) {});
  EXPECT_EQ(state.ChartCode, "");
  EXPECT_EQ(state.PickedChartTitle, "");
  EXPECT_FALSE(state.HasChartWindow());
  EXPECT_TRUE(log.events.empty());
}

TEST_F(PickChartTest, JudgingWithoutAChartWindowJudgesTheInitialChart) {
  state.PeriodUnit = "时";
  JudgeShownChart(state);
  // With no chart window the period unit becomes "期" and the report is built on the initial chart,
  // whose title and key are shown below.
  EXPECT_EQ(state.PeriodUnit, "期");
  ASSERT_EQ(services.judged.size(), 1u);
  EXPECT_EQ(services.judged[0], "期|甲子年甲子月甲子日甲子时|0000");
}

}  // namespace
}  // namespace hx

// The talisman window's model: loading a category, choosing entries, the
// side panel's views and the proportional layout.
#include "talisman/window_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace hx::talisman {
namespace {

using C = WindowChange;

// Side panel views with short texts; the model only moves them around.
const PanelView kPanel[] = {
    {PanelViewKind::kMain, "Command7", "返  回", 77, 1.75, nullptr, {Tag::kUsage, 1, 2, 0, "    主用"},
     {Tag::kIncantation, 1, 2, 0, "    主咒"}},
    {PanelViewKind::kDailyChart, "Command1", "子丑日", 79, 2.5, nullptr, {}, {}},
    {PanelViewKind::kDailyChart, "Command2", "寅卯日", 80, 2.5, nullptr, {}, {}},
    {PanelViewKind::kDailyChart, "Command3", "辰巳日", 81, 2.5, nullptr, {}, {}},
    {PanelViewKind::kDailyChart, "Command4", "午未日", 82, 2.5, nullptr, {}, {}},
    {PanelViewKind::kDailyChart, "Command5", "申酉日", 83, 2.5, nullptr, {}, {}},
    {PanelViewKind::kDailyChart, "Command6", "戌亥日", 84, 2.5, nullptr, {}, {}},
    {PanelViewKind::kQiTalisman, "Command8", "乙  奇", 74, 1, "乙奇符式", {Tag::kUsage, 1, 1, 0, "    乙"},
     {Tag::kIncantation, 1, 1, 0, "    乙"}},
    {PanelViewKind::kQiTalisman, "Command9", "丙  奇", 75, 1, "丙奇符式", {Tag::kUsage, 1, 1, 0, "    丙"},
     {Tag::kIncantation, 1, 1, 0, "    丙"}},
    {PanelViewKind::kQiTalisman, "Command10", "丁  奇", 76, 1, "丁奇符式", {Tag::kUsage, 1, 1, 0, "    丁"},
     {Tag::kIncantation, 1, 1, 0, "    丁"}},
    {PanelViewKind::kYuGang, "Command11", "禹  罡", 73, 1, "禹罡式", {Tag::kUsage, 1, 1, 0, "    禹"},
     {Tag::kIncantation, 1, 1, 0, "    禹"}},
    {PanelViewKind::kGrid, "Command12", "四纵五横", 72, 1, "四纵五横", {Tag::kUsage, 1, 1, 0, "    横"},
     {Tag::kIncantation, 1, 1, 0, "    横"}},
};

// Every attempt is recorded before it can fail, so loads also lists missing pictures, and onLoad
// lets a test sample the model's state at the moment of loading.
class FakePictures : public PictureSource {
 public:
  std::set<int> missing;
  std::vector<int> loads;           // every attempt
  std::function<void()> onLoad;     // runs at each attempt

  bool Load(int number, std::string* error) override {
    loads.push_back(number);
    if (onLoad) onLoad();
    if (missing.count(number)) {
      *error = "文件未找到：" + std::to_string(number);
      return false;
    }
    return true;
  }
};

// One window's model with what it loaded, said and announced.
struct Window {
  FakePictures pictures;
  std::vector<std::string> messages;
  std::vector<C> changes;
  // Declared last: members are built in declaration order, so pictures, messages and changes
  // already exist when the model takes them.
  TalismanWindowModel model;

  // The two lambdas record every message and change notice; the model sees the real catalogue with
  // the short fake panel views above.
  Window()
      : model(
            pictures, [this](const std::string& m) { messages.push_back(m); },
            [this](C c) { changes.push_back(c); }, TalismanData{Catalogue(), kPanel}) {}

  // Linear search of the displayed rows; a missing title fails the test and yields -1.
  int RowOf(std::string_view title) const {
    const auto& rows = model.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i] == title) return static_cast<int>(i);
    ADD_FAILURE() << "no row " << title;
    return -1;
  }
  void Select(std::string_view title) { model.ShowSelectedEntry(RowOf(title)); }
  // Drops what setup recorded so the assertions after it see only the call under test.
  void Clear() {
    pictures.loads.clear();
    messages.clear();
    changes.clear();
  }
};

// Throws instead of returning null so callers can bind a reference.
const EntryData& Entry(std::string_view category, std::string_view title) {
  const CategoryData* c = FindCategory(category);
  const EntryData* e = c ? FindEntry(*c, title) : nullptr;
  if (!e) throw std::runtime_error("catalogue lacks " + std::string(title));
  return *e;
}

// Text before the first CRLF; with no CRLF, find gives npos and the whole text is kept.
std::string HeadingLine(const std::string& text) { return text.substr(0, text.find("\r\n")); }

// The measured controls: Label1 525 high, Combo1 360, Label2 315.
WindowRects Measured() {
  WindowRects r;
  r.label1 = {0, 0, 3000, 525};
  r.combo1 = {0, 0, 4260, 360};
  r.label2 = {0, 0, 2400, 315};
  // Only frame1's width is preset; LayoutWindow fills its place and height.
  r.frame1 = {0, 0, kFrame1Width, 0};
  return r;
}

// Picture width as a share of W from the model's layout input; by the layout table below that is
// 0.28 per unit of scale.
double ImageWidthShare(const TalismanWindowModel& m, double W, double H) {
  return LayoutWindow(m.Layout(W, H), Measured()).image1.width / W;
}

TEST(TalismanWindowLoad, FirstEntryShownTwiceWhileOneRowThenWholeList) {
  Window w;
  std::vector<std::size_t> rowsAtLoad;
  w.pictures.onLoad = [&] { rowsAtLoad.push_back(w.model.Rows().size()); };
  w.model.LoadCategory("奇门遁甲");

  // The first entry is shown twice while the list holds just that row, before kList announces the
  // full list.
  EXPECT_EQ(w.pictures.loads, (std::vector<int>{78, 78}));
  EXPECT_EQ(rowsAtLoad, (std::vector<std::size_t>{1, 1}));
  EXPECT_EQ(w.changes, (std::vector<C>{C::kHeading, C::kList, C::kSelection, C::kLayout, C::kPanel, C::kPicture,
                                       C::kTexts, C::kPicture, C::kTexts, C::kList}));
  const auto& m = w.model;
  EXPECT_EQ(m.Heading(), "奇门遁甲符咒：");
  EXPECT_EQ(m.Rows(), (std::vector<std::string>{"真人步斗法", "玉女反闭诀"}));
  EXPECT_EQ(m.CurrentIndex(), 0);
  EXPECT_EQ(m.SelectedTitle(), "真人步斗法");
  EXPECT_EQ(m.Picture(), 78);
  const EntryData& e = Entry("奇门遁甲", "真人步斗法");
  EXPECT_EQ(m.Text3(), SectionText("真人步斗法", e.first));
  EXPECT_EQ(m.Text2(), SectionText("真人步斗法", e.second));
  EXPECT_FALSE(m.Frame1Visible());
  EXPECT_EQ(m.PictureScale(), 1);
  EXPECT_EQ(m.PanelReserve(), 0);
  EXPECT_FALSE(m.SavedPictureScale().has_value());
  EXPECT_TRUE(w.messages.empty());
}

TEST(TalismanWindowLoad, EveryCategoryGetsItsHeadingAndRowsInOrder) {
  for (const CategoryData& c : Catalogue()) {
    SCOPED_TRACE(c.key);
    Window w;
    w.model.LoadCategory(c.key);
    EXPECT_EQ(w.model.Heading(), c.heading);
    std::vector<std::string> titles;
    for (const EntryData& e : c.entries) titles.emplace_back(e.title);
    EXPECT_EQ(w.model.Rows(), titles);
    // Empty categories have no first entry, so only heading and rows are compared.
    if (c.entries.empty()) continue;
    EXPECT_EQ(w.model.CurrentIndex(), 0);
    EXPECT_EQ(w.model.SelectedTitle(), titles.front());
    EXPECT_EQ(w.model.Picture(), c.entries.front().picture);
  }
  Window w;
  w.model.LoadCategory("祝由秘字");
  EXPECT_EQ(w.model.Heading(), "祝由秘字：");
}

// An unknown key changes nothing: no notices, no loads, index -1 and the design captions stay.
TEST(TalismanWindowLoad, UnknownCategoryKeepsTheDesignCaptions) {
  Window w;
  w.model.LoadCategory("符咒大全");
  EXPECT_EQ(w.model.Heading(), "符咒大全分类");
  EXPECT_EQ(w.model.SelectedTitle(), "具体的符咒大全内容标题");
  EXPECT_TRUE(w.model.Rows().empty());
  EXPECT_EQ(w.model.CurrentIndex(), -1);
  EXPECT_FALSE(w.model.Picture().has_value());
  EXPECT_EQ(w.model.Text3(), "");
  EXPECT_EQ(w.model.Text2(), "");
  EXPECT_TRUE(w.changes.empty());
  EXPECT_TRUE(w.pictures.loads.empty());
}

TEST(TalismanWindowSelect, ChoosingTheSameRowAgainShowsItAgain) {
  Window w;
  w.model.LoadCategory("奇门遁甲");
  w.Clear();
  w.model.ShowSelectedEntry(0);
  // The same row chosen twice is not skipped; both times the full notice sequence and a load
  // follow.
  w.model.ShowSelectedEntry(0);
  EXPECT_EQ(w.pictures.loads, (std::vector<int>{78, 78}));
  const std::vector<C> once{C::kSelection, C::kLayout, C::kPanel, C::kPicture, C::kTexts};
  std::vector<C> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(w.changes, twice);
}

TEST(TalismanWindowSelect, DoubledPictureIsLaidOutBeforeItLoadsAndKeepsItsShareOnResize) {
  Window w;
  w.model.LoadCategory("问世通灵");
  std::vector<double> scaleAtLoad;
  w.pictures.onLoad = [&] { scaleAtLoad.push_back(w.model.PictureScale()); };
  w.Clear();
  w.Select("令五鬼相随灵符");
  // The doubled scale is already set when the picture loads, and a second kLayout is announced
  // before kPicture.
  EXPECT_EQ(scaleAtLoad, (std::vector<double>{2}));
  EXPECT_EQ(w.changes, (std::vector<C>{C::kSelection, C::kLayout, C::kPanel, C::kLayout, C::kPicture, C::kTexts}));
  EXPECT_EQ(w.model.Picture(), 244);
  for (auto [W, H] : {std::pair{kDesignClientWidth, kDesignClientHeight}, std::pair{20000.0, 9000.0},
                      std::pair{6000.0, 4000.0}})
    EXPECT_NEAR(ImageWidthShare(w.model, W, H), 0.56, 1e-9) << W;

  w.model.ShowSelectedEntry(0);
  EXPECT_EQ(w.model.PictureScale(), 1);
  EXPECT_NEAR(ImageWidthShare(w.model, 20000, 9000), 0.28, 1e-9);
}

TEST(TalismanWindowSelect, MissingPictureLeavesThePreviousEntryOnScreen) {
  Window w;
  w.model.LoadCategory("祝由秘字");
  const std::string text3 = w.model.Text3(), text2 = w.model.Text2();
  const std::size_t rows = w.model.Rows().size();
  w.pictures.missing = {86};
  w.Clear();
  w.Select("治病总符");
  // A failed load reports the message but keeps the previous picture and texts; only the title and
  // scale move on.
  EXPECT_EQ(w.messages, (std::vector<std::string>{"文件未找到：86"}));
  EXPECT_EQ(w.model.SelectedTitle(), "治病总符");
  EXPECT_EQ(w.model.Picture(), 85);
  EXPECT_EQ(w.model.Text3(), text3);
  EXPECT_EQ(w.model.Text2(), text2);
  EXPECT_EQ(w.model.Rows().size(), rows);
  // The doubled width was already in force when the picture failed.
  EXPECT_EQ(w.model.PictureScale(), 2);

  // The side panel's main view fails the same way, after its layout.
  Window q;
  q.model.LoadCategory("奇门遁甲");
  q.pictures.missing = {77};
  q.Clear();
  q.Select("玉女反闭诀");
  EXPECT_EQ(q.messages.size(), 1u);
  // The main view's picture failed, so 真人步斗法's picture and texts stay while the panel, scale and
  // saved scale are already in place.
  EXPECT_EQ(q.model.Picture(), 78);
  EXPECT_EQ(HeadingLine(q.model.Text3()), "真人步斗法[用法]:");
  EXPECT_TRUE(q.model.Frame1Visible());
  EXPECT_EQ(q.model.PictureScale(), 1.75);
  EXPECT_EQ(q.model.SavedPictureScale(), 1.75);

  // So does a button's view pressed while the picture is hidden: its caption,
  // scale and saved scale stand, with the main view's picture and texts.
  Window v;
  v.model.LoadCategory("奇门遁甲");
  v.Select("玉女反闭诀");
  // Hides the picture before the failing press.
  v.model.TogglePicture();
  v.pictures.missing = {75};
  v.Clear();
  v.model.ShowQiTalisman(1);
  EXPECT_EQ(v.messages.size(), 1u);
  EXPECT_EQ(v.model.Command13Caption(), "隐藏图形");
  EXPECT_EQ(v.model.PictureScale(), 1);
  EXPECT_EQ(v.model.SavedPictureScale(), 1);
  EXPECT_EQ(v.model.PanelReserve(), kFrame1Width);
  EXPECT_EQ(v.model.Picture(), 77);
  EXPECT_EQ(HeadingLine(v.model.Text3()), "玉女反闭诀[用法]:");
  EXPECT_EQ(HeadingLine(v.model.Text2()), "玉女反闭诀[咒语]:");
}

TEST(TalismanWindowLoad, MissingFirstPictureIsReportedByBothShowingsAndTheListStillFills) {
  Window w;
  w.pictures.missing = {85};
  w.model.LoadCategory("祝由秘字");
  // The two showings during loading each report the missing picture once.
  EXPECT_EQ(w.messages, (std::vector<std::string>{"文件未找到：85", "文件未找到：85"}));
  EXPECT_EQ(w.model.Rows().size(), FindCategory("祝由秘字")->entries.size());
  EXPECT_EQ(w.model.SelectedTitle(), "数术功治病");
  EXPECT_FALSE(w.model.Picture().has_value());
  EXPECT_EQ(w.model.Text3(), "");
}

// Side panel: from the main view (玉女反闭诀 just chosen), a sequence of
// presses and what the window then shows.
enum class Press { kMain, kDay1, kDay6, kYi, kBing, kDing, kYuGang, kGrid, kToggle, kFirstEntry, kJadeMaiden };

struct PanelCase {
  std::vector<Press> presses;
  int picture;
  double scale;
  const char* caption;
  bool panel;
  const char* text3Heading;  // heading line of Text3
  // Empty when no scale is saved.
  std::optional<double> saved;
};

TEST(TalismanSidePanel, PressSequences) {
  // Hiding sets the scale to 0 and keeps the last scale saved, and a second toggle restores it
  // (Day6: 2.5). A view pressed while hidden brings back its own scale and caption. A plain entry
  // closes the panel and keeps the caption and saved 1.75, which returns with 玉女反闭诀.
  const PanelCase cases[] = {
      {{}, 77, 1.75, "隐藏图形", true, "玉女反闭诀[用法]:", 1.75},
      {{Press::kDay1}, 79, 2.5, "隐藏图形", true, "玉女反闭诀[用法]:", 2.5},
      {{Press::kYi}, 74, 1, "隐藏图形", true, "乙奇符式[用法]:", 1},
      {{Press::kYi, Press::kDay6}, 84, 2.5, "隐藏图形", true, "乙奇符式[用法]:", 2.5},
      {{Press::kDing}, 76, 1, "隐藏图形", true, "丁奇符式[用法]:", 1},
      {{Press::kYuGang}, 73, 1, "隐藏图形", true, "禹罡式[用法]:", 1},
      {{Press::kGrid}, 72, 1, "隐藏图形", true, "四纵五横[用法]:", 1},
      {{Press::kYi, Press::kMain}, 77, 1.75, "隐藏图形", true, "玉女反闭诀[用法]:", 1.75},
      {{Press::kDay6, Press::kToggle}, 84, 0, "显示图形", true, "玉女反闭诀[用法]:", 2.5},
      {{Press::kDay6, Press::kToggle, Press::kToggle}, 84, 2.5, "隐藏图形", true, "玉女反闭诀[用法]:", 2.5},
      {{Press::kToggle, Press::kBing}, 75, 1, "隐藏图形", true, "丙奇符式[用法]:", 1},
      {{Press::kToggle, Press::kFirstEntry}, 78, 1, "显示图形", false, "真人步斗法[用法]:", 1.75},
      {{Press::kToggle, Press::kFirstEntry, Press::kJadeMaiden}, 77, 1.75, "隐藏图形", true, "玉女反闭诀[用法]:",
       1.75},
  };
  for (const PanelCase& c : cases) {
    Window w;
    w.model.LoadCategory("奇门遁甲");
    w.Select("玉女反闭诀");
    std::string trace;
    for (Press p : c.presses) {
      // The enum's number stands for each press in the trace.
      trace += std::to_string(static_cast<int>(p)) + " ";
      switch (p) {
        case Press::kMain: w.model.ShowJadeMaidenMain(); break;
        case Press::kDay1: w.model.ShowDailyChart(1); break;
        case Press::kDay6: w.model.ShowDailyChart(6); break;
        case Press::kYi: w.model.ShowQiTalisman(0); break;
        case Press::kBing: w.model.ShowQiTalisman(1); break;
        case Press::kDing: w.model.ShowQiTalisman(2); break;
        case Press::kYuGang: w.model.ShowYuGang(); break;
        case Press::kGrid: w.model.ShowFourFiveGrid(); break;
        case Press::kToggle: w.model.TogglePicture(); break;
        case Press::kFirstEntry: w.Select("真人步斗法"); break;
        case Press::kJadeMaiden: w.Select("玉女反闭诀"); break;
      }
    }
    SCOPED_TRACE("presses: " + trace);
    const auto& m = w.model;
    EXPECT_EQ(m.Picture(), c.picture);
    EXPECT_EQ(m.PictureScale(), c.scale);
    EXPECT_EQ(m.Command13Caption(), c.caption);
    EXPECT_EQ(m.Frame1Visible(), c.panel);
    EXPECT_EQ(m.PanelReserve(), c.panel ? kFrame1Width : 0);
    EXPECT_EQ(HeadingLine(m.Text3()), c.text3Heading);
    EXPECT_EQ(m.SavedPictureScale(), c.saved);
    // No picture is missing here, so every press must pass without a message.
    EXPECT_TRUE(w.messages.empty());
  }
}

TEST(TalismanSidePanel, ViewsWriteBothTextsInTheirOwnHeadings) {
  Window w;
  w.model.LoadCategory("奇门遁甲");
  w.Select("玉女反闭诀");
  // The main view's texts take the entry title as heading; a qi view's texts take the view's own
  // heading.
  EXPECT_EQ(w.model.Text3(), "玉女反闭诀[用法]:\r\n    主用");
  EXPECT_EQ(w.model.Text2(), "玉女反闭诀[咒语]:\r\n    主咒");
  w.model.ShowQiTalisman(1);
  EXPECT_EQ(w.model.Text3(), "丙奇符式[用法]:\r\n    丙");
  EXPECT_EQ(w.model.Text2(), "丙奇符式[咒语]:\r\n    丙");
}

TEST(TalismanWindowModel, TwoWindowsKeepTheirOwnState) {
  Window a, b;
  a.model.LoadCategory("问世通灵");
  a.Select("令五鬼相随灵符");
  b.model.LoadCategory("奇门遁甲");
  b.Select("玉女反闭诀");
  // Day chart 3 is Command3, picture 81, scale 2.5, and that scale is saved.
  b.model.ShowDailyChart(3);
  EXPECT_EQ(a.model.PictureScale(), 2);
  EXPECT_EQ(a.model.PanelReserve(), 0);
  EXPECT_FALSE(a.model.SavedPictureScale().has_value());
  EXPECT_EQ(b.model.PictureScale(), 2.5);
  EXPECT_EQ(b.model.PanelReserve(), kFrame1Width);
  EXPECT_EQ(b.model.SavedPictureScale(), 2.5);

  // A window finds its entries through its own heading, whatever opened since.
  a.model.ShowSelectedEntry(0);
  EXPECT_EQ(a.model.Heading(), "问世通灵符咒：");
  // Row 0 of 问世通灵 again, found through a's own heading although b loaded 奇门遁甲 since.
  EXPECT_EQ(a.model.Picture(), Entry("问世通灵", a.model.Rows()[0]).picture);
  EXPECT_EQ(b.model.Picture(), 81);
  EXPECT_EQ(b.model.PictureScale(), 2.5);
}

// Layout at the design client size, every scale with and without the panel.
TEST(TalismanLayout, SharesPerScaleAtDesignSize) {
  struct Row {
    double scale, picture, textLeft, textWidth;  // shares of W
  };
  // picture = 0.28 × scale, textLeft = picture + 0.02, textWidth = 0.99 − textLeft; for example
  // scale 1.75 gives 0.49, 0.51 and 0.48, and the hidden scale 0 gives no picture width.
  const Row rows[] = {{1, 0.28, 0.30, 0.69}, {2, 0.56, 0.58, 0.41}, {1.75, 0.49, 0.51, 0.48},
                      {2.5, 0.70, 0.72, 0.27}, {0, 0, 0.02, 0.97}};
  const double W = kDesignClientWidth, H = kDesignClientHeight, eps = 1e-6;
  for (const Row& row : rows) {
    for (double reserve : {0.0, kFrame1Width}) {
      SCOPED_TRACE(testing::Message() << "scale " << row.scale << " reserve " << reserve);
      const WindowRects r = LayoutWindow({W, H, row.scale, reserve}, Measured());
      EXPECT_NEAR(r.image1.left, 0.01 * W, eps);
      EXPECT_NEAR(r.image1.width, row.picture * W, eps);
      for (const LayoutRect* t : {&r.text3, &r.text2}) {
        EXPECT_NEAR(t->left, row.textLeft * W, eps);
        // The panel's reserve comes off both boxes' widths.
        EXPECT_NEAR(t->width, row.textWidth * W - reserve, eps);
      }
      // Header row: Label1 at the corner, Combo1 and Label2 centred on it.
      EXPECT_EQ(r.label1, (LayoutRect{0, 0, 3000, 525}));
      // Combo1's top is (525 − 360) / 2 = 82.5 and Label2's is (525 − 315) / 2 = 105; the lefts
      // are 3000 and 3000 + 4260.
      EXPECT_EQ(r.combo1, (LayoutRect{3000, 82.5, 4260, 360}));
      EXPECT_EQ(r.label2, (LayoutRect{7260, 105, 2400, 315}));
      // Picture and boxes below the header down to 0.99 H; Text3 to half height.
      EXPECT_NEAR(r.image1.top, 525, eps);
      EXPECT_NEAR(r.image1.height, 0.99 * H - 525, eps);
      EXPECT_NEAR(r.text3.top, 525, eps);
      EXPECT_NEAR(r.text3.height, 0.5 * H - 525, eps);
      // Text2 runs from 0.51 H for 0.48 H, ending at 0.99 H like the picture.
      EXPECT_NEAR(r.text2.top, 0.51 * H, eps);
      EXPECT_NEAR(r.text2.height, 0.48 * H, eps);
      // The panel stands as tall as the picture, 0.005 W right of the boxes.
      EXPECT_NEAR(r.frame1.top, r.image1.top, eps);
      EXPECT_NEAR(r.frame1.height, r.image1.height, eps);
      // That is 0.005 W + textLeft + (0.99 W − textLeft − reserve).
      EXPECT_NEAR(r.frame1.left, 0.995 * W - reserve, eps);
      EXPECT_EQ(r.frame1.width, kFrame1Width);
    }
  }
}

TEST(TalismanLayout, NegativeSizesLeaveTheControlAsItWas) {
  WindowRects before = Measured();
  before.image1 = {1, 2, 333, 444};
  before.text3 = {5, 6, 555, 666};
  before.text2 = {7, 8, 777, 888};
  before.frame1 = {9, 10, kFrame1Width, 999};
  struct Case {
    const char* name;
    LayoutInput in;
    bool imageHeightKept, textWidthsKept, text3HeightKept;
  };
  const Case cases[] = {
      // 0.99 × 400 and 0.5 × 400 are both less than Label1's 525.
      {"low window", {8000, 400, 1, 0}, true, false, true},
      // The panel takes more than the boxes have.
      {"narrow with panel", {1000, 6000, 1, kFrame1Width}, false, true, false},
      {"tiny", {100, 100, 2.5, kFrame1Width}, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowRects r = LayoutWindow(c.in, before);
    const double W = c.in.width, H = c.in.height;
    // Places are always set; a refused size keeps the old one, and the steps
    // after it read the old one.
    EXPECT_DOUBLE_EQ(r.image1.left, 0.01 * W);
    EXPECT_DOUBLE_EQ(r.image1.width, 0.28 * W * c.in.pictureScale);
    EXPECT_DOUBLE_EQ(r.image1.height, c.imageHeightKept ? 444 : 0.99 * H - 525);
    // Reads image1.width, which is set in all three cases.
    EXPECT_DOUBLE_EQ(r.text3.left, 0.02 * W + r.image1.width);
    EXPECT_DOUBLE_EQ(r.text3.width, c.textWidthsKept ? 555 : 0.99 * W - r.text3.left - c.in.panelReserve);
    EXPECT_DOUBLE_EQ(r.text2.width, c.textWidthsKept ? 777 : 0.99 * W - r.text2.left - c.in.panelReserve);
    EXPECT_DOUBLE_EQ(r.text3.height, c.text3HeightKept ? 666 : 0.5 * H - 525);
    EXPECT_DOUBLE_EQ(r.frame1.height, r.image1.height);
    // Uses text3.width as it ends up, the kept 555 when the new width is refused.
    EXPECT_DOUBLE_EQ(r.frame1.left, 0.005 * W + r.text3.width + r.text3.left);
  }
}

}  // namespace
}  // namespace hx::talisman

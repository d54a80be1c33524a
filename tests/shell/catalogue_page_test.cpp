#include "shell/catalogue_page.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace hx {
namespace {

// ---- Label table -------------------------------------------------------------

TEST(CatalogueLabels, TableIsWholeAndConsistent) {
  const auto labels = CatalogueLabels();
  ASSERT_EQ(labels.size(), 29u);
  std::set<std::string_view> names, commands;
  std::map<CatalogueLabelPlace, std::set<int>> slots;
  for (const CatalogueLabel& l : labels) {
    EXPECT_TRUE(names.insert(l.name).second) << l.name;
    EXPECT_TRUE(commands.insert(l.command).second) << l.command;
    EXPECT_TRUE(slots[l.place].insert(l.position).second) << l.name;
    EXPECT_EQ(FindCatalogueLabel(l.name), &l);
    EXPECT_GE(CatalogueControlIndex(l.name), 2);
    // Links are small and magenta; everything else is large.
    const bool link = l.place == CatalogueLabelPlace::kLinkRow1 || l.place == CatalogueLabelPlace::kLinkRow2;
    EXPECT_EQ(l.style, link ? CatalogueLabelStyle::kSmall : CatalogueLabelStyle::kLarge) << l.name;
    if (link) {
      EXPECT_EQ(l.colour, kCatalogueMagenta) << l.name;
    }
  }
  EXPECT_EQ(slots[CatalogueLabelPlace::kLeftColumn].size(), 10u);
  EXPECT_EQ(slots[CatalogueLabelPlace::kRightColumn].size(), 10u);
  EXPECT_EQ(slots[CatalogueLabelPlace::kLinkRow1], (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(slots[CatalogueLabelPlace::kLinkRow2], (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(FindCatalogueLabel("Label11"), nullptr);
  EXPECT_EQ(CatalogueControlIndex("Image1"), 0);
  EXPECT_EQ(CatalogueControlIndex("Image2"), 1);
  EXPECT_EQ(CatalogueControlIndex("Label15"), -1);
}

TEST(CatalogueLabels, CaptionsColoursAndTwins) {
  struct Row {
    const char* name;
    const char* caption;
    uint32_t colour;
    const char* command;
  };
  // The three red destiny labels, a sample of the blue ones and links.
  const Row rows[] = {
      {"Label16", "奇门符咒", kCatalogueBlue, "OpenQimenTalismanCategory"},
      {"Label1", "当年吉凶", kCatalogueBlue, "RequestCurrentYearChart"},
      {"Label2", "指定时间", kCatalogueBlue, "RequestSpecifiedHourChart"},
      {"Label9", "命运详解", kCatalogueRed, "RequestDestinyDetail"},
      {"Label30", "祝由秘字", kCatalogueBlue, "OpenSecretScriptCategory"},
      {"Label17", "隐身飞升", kCatalogueBlue, "OpenConcealmentCategory"},
      {"Label14", "八字秤命", kCatalogueRed, "RequestBoneWeighing"},
      {"Label10", "流年运程", kCatalogueRed, "RequestAnnualFortune"},
      {"Label26", "打开文档", kCatalogueMagenta, "OpenTextFile"},
      {"Label34", "奇门格局", kCatalogueMagenta, "PickChart"},
  };
  for (const Row& r : rows) {
    const CatalogueLabel* l = FindCatalogueLabel(r.name);
    ASSERT_NE(l, nullptr) << r.name;
    EXPECT_EQ(l->caption, r.caption) << r.name;
    EXPECT_EQ(l->colour, r.colour) << r.name;
    EXPECT_EQ(l->command, r.command) << r.name;
  }
  // &H00BBGGRR&: the high byte is blue.
  EXPECT_EQ(RgbOfBgr(kCatalogueBlue), (Rgb8{0, 0, 255}));
  EXPECT_EQ(RgbOfBgr(kCatalogueRed), (Rgb8{255, 0, 0}));
  EXPECT_EQ(RgbOfBgr(kCatalogueMagenta), (Rgb8{255, 0, 255}));
  EXPECT_EQ(RgbOfBgr(kCatalogueBackground), (Rgb8{0, 255, 255}));
}

// ---- Layout ------------------------------------------------------------------

constexpr double kW = 1740, kH = 435;  // a large label
constexpr double kWs = 840, kHs = 210;  // a link

// Every label at its measured size; the pictures where `image1`/`image2` say.
CatalogueLayoutInput Input(double W, double H, CataloguePlace image1 = {}, CataloguePlace image2 = {}) {
  CatalogueLayoutInput in;
  in.W = W;
  in.H = H;
  for (const CatalogueLabel& l : CatalogueLabels()) {
    const bool small = l.style == CatalogueLabelStyle::kSmall;
    in.current[l.name] = {-1, -1, small ? kWs : kW, small ? kHs : kH};
  }
  in.current["Image1"] = image1;
  in.current["Image2"] = image2;
  return in;
}

double Right(const CataloguePlace& p) { return p.left + p.width; }
double Bottom(const CataloguePlace& p) { return p.top + p.height; }

std::vector<std::string> Column(CatalogueLabelPlace place) {
  std::vector<std::string> out(10);
  for (const CatalogueLabel& l : CatalogueLabels())
    if (l.place == place) out[static_cast<size_t>(l.position - 1)] = std::string(l.name);
  return out;
}

TEST(CatalogueLayout, EqualLabelsFillThePage) {
  const double W = 11520, H = 7200;
  const CatalogueLayout L = LayoutCataloguePage(Input(W, H));
  const CataloguePlaces& p = L.places;
  ASSERT_GT(L.gv, 0);
  ASSERT_GT(L.gh, 0);

  // Ten rows and their gaps fill the height, half a gap above and below.
  for (CatalogueLabelPlace side : {CatalogueLabelPlace::kLeftColumn, CatalogueLabelPlace::kRightColumn}) {
    const std::vector<std::string> col = Column(side);
    EXPECT_DOUBLE_EQ(p[col[0]].top, L.gv / 2);
    for (size_t i = 1; i < col.size(); ++i) EXPECT_DOUBLE_EQ(p[col[i]].top - Bottom(p[col[i - 1]]), L.gv) << col[i];
    EXPECT_DOUBLE_EQ(H - Bottom(p[col[9]]), L.gv / 2);
    for (const std::string& name : col) EXPECT_DOUBLE_EQ(p[name].left, p[col[0]].left) << name;
  }
  // Half a gap at each side, one between a column and the links, one
  // between the links.
  EXPECT_DOUBLE_EQ(p["Label16"].left, L.gh / 2);
  EXPECT_DOUBLE_EQ(W - Right(p["Label14"]), L.gh / 2);
  const char* row1[] = {"Label31", "Label26", "Label27", "Label29"};
  const char* row2[] = {"Label32", "Label34", "Label28", "Label33"};
  EXPECT_DOUBLE_EQ(p["Label31"].left - Right(p["Label16"]), L.gh);
  for (int i = 1; i < 4; ++i) EXPECT_DOUBLE_EQ(p[row1[i]].left - Right(p[row1[i - 1]]), L.gh);
  EXPECT_DOUBLE_EQ(p["Label30"].left - Right(p["Label29"]), L.gh);
  // The two link rows take the first row's height and one gap.
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(p[row2[i]].left, p[row1[i]].left);
    EXPECT_DOUBLE_EQ(p[row1[i]].top, L.gs / 2);
    EXPECT_DOUBLE_EQ(p[row2[i]].top - Bottom(p[row1[i]]), L.gs);
    EXPECT_DOUBLE_EQ(Bottom(p[row2[i]]) + L.gs / 2, kH + L.gv);
  }
  // Label10 centred between the bottom corners.
  EXPECT_DOUBLE_EQ(p["Label10"].top, p["Label9"].top);
  EXPECT_DOUBLE_EQ(p["Label10"].left - Right(p["Label9"]), L.gb);
  EXPECT_DOUBLE_EQ(p["Label14"].left - Right(p["Label10"]), L.gb);
  // The chart picture half a gap inside the columns and the outer rows; the
  // logo inset by two horizontal gaps.
  const CataloguePlace& i2 = p["Image2"];
  EXPECT_DOUBLE_EQ(i2.left - Right(p["Label16"]), L.gh / 2);
  EXPECT_DOUBLE_EQ(p["Label30"].left - Right(i2), L.gh / 2);
  EXPECT_DOUBLE_EQ(i2.top - Bottom(p["Label16"]), L.gv / 2);
  EXPECT_DOUBLE_EQ(p["Label9"].top - Bottom(i2), L.gv / 2);
  const CataloguePlace logo{i2.left + 2 * L.gh, i2.top + 2 * L.gh, i2.width - 4 * L.gh, i2.height - 4 * L.gh};
  EXPECT_EQ(p["Image1"], logo);
  // Sizes of labels stay as measured.
  EXPECT_EQ(p["Label31"].width, kWs);
  EXPECT_EQ(p["Label1"].height, kH);
}

TEST(CatalogueLayout, ShrinkingKeepsTheEdgesAndShrinksThePicture) {
  const CatalogueLayout big = LayoutCataloguePage(Input(11520, 7200));
  const CatalogueLayout small = LayoutCataloguePage(Input(9600, 6000, big.places["Image1"], big.places["Image2"]));
  EXPECT_DOUBLE_EQ(9600 - Right(small.places["Label14"]), small.gh / 2);
  EXPECT_DOUBLE_EQ(6000 - Bottom(small.places["Label10"]), small.gv / 2);
  EXPECT_DOUBLE_EQ(small.places["Label31"].top, small.gs / 2);
  EXPECT_LT(small.places["Image2"].width, big.places["Image2"].width);
  EXPECT_LT(small.places["Image2"].height, big.places["Image2"].height);
}

TEST(CatalogueLayout, RefusedSizesKeepTheirValuesAndTheRestRuns) {
  const CataloguePlace was1{1, 2, 3000, 2000}, was2{5, 6, 4000, 3000};
  struct Case {
    const char* what;
    double W, H;
    bool image2Width, image1Height;  // refused?
  };
  // Below 10 label heights the vertical gap is negative. With equal labels
  // the picture's height is 4/5 of the page and the logo's width four link
  // widths, so those always pass; the logo's height fails on a short page,
  // the picture's width on a narrow one.
  const Case cases[] = {
      {"roomy", 11520, 7200, false, false},
      {"short", 11520, 2000, false, true},
      {"narrow", 1500, 7200, true, false},
      {"short and narrow", 1500, 2000, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CatalogueLayout L = LayoutCataloguePage(Input(c.W, c.H, was1, was2));
    const CataloguePlaces& p = L.places;
    const CataloguePlace& i1 = p["Image1"];
    const CataloguePlace& i2 = p["Image2"];
    EXPECT_DOUBLE_EQ(i2.left, L.gh + kW);
    EXPECT_DOUBLE_EQ(i2.top, L.gv + kH);
    EXPECT_DOUBLE_EQ(i2.width, c.image2Width ? was2.width : c.W - 2 * i2.left);
    EXPECT_DOUBLE_EQ(i2.height, c.H - 2 * i2.top);
    EXPECT_DOUBLE_EQ(i1.left, i2.left + 2 * L.gh);
    EXPECT_DOUBLE_EQ(i1.top, i2.top + 2 * L.gh);
    // The logo follows the picture's width, kept or new.
    EXPECT_DOUBLE_EQ(i1.width, i2.width - 4 * L.gh);
    EXPECT_DOUBLE_EQ(i1.height, c.image1Height ? was1.height : i2.height - 4 * L.gh);
    // The labels are still laid: chained tops, right column, links.
    EXPECT_DOUBLE_EQ(p["Label16"].top, L.gv / 2);
    EXPECT_DOUBLE_EQ(p["Label9"].top, L.gv / 2 + 9 * (kH + L.gv));
    EXPECT_DOUBLE_EQ(p["Label14"].left, c.W - kW - L.gh / 2);
    EXPECT_DOUBLE_EQ(p["Label10"].left, L.gh / 2 + kW + L.gb);
    EXPECT_DOUBLE_EQ(p["Label33"].top, L.gs / 2 + kHs + L.gs);
    EXPECT_DOUBLE_EQ(p["Label33"].left, p["Label29"].left);
  }
  // A tall first label pushes the picture's top past the middle: its height
  // is refused and the logo's comes from the height it kept.
  CatalogueLayoutInput tall = Input(7440, 5000, was1, was2);
  tall.current["Label16"].height = 3000;
  const CatalogueLayout T = LayoutCataloguePage(tall);
  EXPECT_DOUBLE_EQ(T.places["Image2"].top, T.gv + 3000);
  EXPECT_DOUBLE_EQ(T.places["Image2"].height, was2.height);
  EXPECT_DOUBLE_EQ(T.places["Image1"].height, was2.height - 4 * T.gh);

  // Too short for the rows: they overlap.
  const CatalogueLayout L = LayoutCataloguePage(Input(11520, 2000, was1, was2));
  EXPECT_LT(L.gv, 0);
  EXPECT_LT(L.places["Label1"].top, Bottom(L.places["Label16"]));
}

// ---- Logo animation ----------------------------------------------------------

// Records the frames asked for; frames in `missing` fail.
struct FakeFrames {
  std::vector<std::string> loaded;
  std::set<std::string> missing;
  LogoFrameLoader Loader() {
    return [this](std::string_view file) -> std::optional<std::string> {
      if (missing.count(std::string(file))) return "找不到图片文件：" + std::string(file);
      loaded.emplace_back(file);
      return std::nullopt;
    };
  }
};

// Ticks n times, returning the frames shown.
std::vector<std::string> Ticks(CatalogueAnimation& a, FakeFrames& f, int n) {
  f.loaded.clear();
  for (int i = 0; i < n; ++i) EXPECT_FALSE(a.Tick().has_value());
  return f.loaded;
}

using Frames = std::vector<std::string>;

TEST(CatalogueAnimation, LoadsFrameAThenCyclesFromD) {
  FakeFrames f;
  CatalogueAnimation a(f.Loader());
  EXPECT_EQ(a.counter(), 0);
  EXPECT_FALSE(a.timerRunning());
  EXPECT_EQ(a.timerInterval(), 0);
  EXPECT_EQ(a.toggleCaption(), "显示目录");
  a.Load();
  EXPECT_EQ(f.loaded, Frames{"hxpja.gif"});
  EXPECT_TRUE(a.logoVisible());
  EXPECT_FALSE(a.pictureVisible());
  EXPECT_EQ(a.counter(), 0);

  a.Activate();
  EXPECT_EQ(a.toggleCaption(), "显示文档");
  EXPECT_TRUE(a.timerRunning());
  EXPECT_EQ(a.timerInterval(), 100);
  EXPECT_EQ(Ticks(a, f, 6), (Frames{"hxpjd.gif", "hxpja.gif", "hxpjb.gif", "hxpjc.gif", "hxpjd.gif", "hxpja.gif"}));
  EXPECT_EQ(a.counter(), 2);
}

TEST(CatalogueAnimation, DeactivationStopsAndReactivationGoesOn) {
  FakeFrames f;
  CatalogueAnimation a(f.Loader());
  a.Load();
  a.Activate();
  Ticks(a, f, 3);  // d, a, b
  a.Deactivate();
  EXPECT_EQ(a.toggleCaption(), "显示目录");
  EXPECT_FALSE(a.timerRunning());
  EXPECT_EQ(a.timerInterval(), 0);
  EXPECT_EQ(a.shownFrame(), "hxpjb.gif");
  EXPECT_EQ(Ticks(a, f, 2), Frames{});  // a late tick changes nothing
  a.Activate();
  EXPECT_EQ(Ticks(a, f, 2), (Frames{"hxpjc.gif", "hxpjd.gif"}));
}

TEST(CatalogueAnimation, ChartPicturePausesTheLogo) {
  FakeFrames f;
  CatalogueAnimation a(f.Loader());
  a.Load();
  a.Activate();
  Ticks(a, f, 2);  // d, a
  a.ShowPicture();
  EXPECT_FALSE(a.logoVisible());
  EXPECT_TRUE(a.pictureVisible());
  EXPECT_TRUE(a.timerRunning());
  EXPECT_EQ(Ticks(a, f, 3), Frames{});
  a.ShowLogo();
  EXPECT_TRUE(a.logoVisible());
  EXPECT_FALSE(a.pictureVisible());
  EXPECT_EQ(Ticks(a, f, 2), (Frames{"hxpjb.gif", "hxpjc.gif"}));
}

TEST(CatalogueAnimation, MissingFrameIsReportedOnceAndRetriedOnActivation) {
  FakeFrames f;
  f.missing = {"hxpjb.gif"};
  CatalogueAnimation a(f.Loader());
  a.Load();
  a.Activate();
  Ticks(a, f, 2);  // d, a
  const auto message = a.Tick();
  EXPECT_EQ(message, std::optional<std::string>("找不到图片文件：hxpjb.gif"));
  EXPECT_FALSE(a.timerRunning());
  EXPECT_EQ(a.counter(), 2);  // still on b
  EXPECT_EQ(a.toggleCaption(), "显示文档");
  EXPECT_EQ(Ticks(a, f, 5), Frames{});  // no second message

  // Next activation tries b again: still missing, reported once more.
  a.Deactivate();
  a.Activate();
  EXPECT_TRUE(a.Tick().has_value());
  EXPECT_FALSE(a.timerRunning());
  // Once it is back, the animation goes on from b.
  f.missing.clear();
  a.Activate();
  EXPECT_EQ(Ticks(a, f, 3), (Frames{"hxpjb.gif", "hxpjc.gif", "hxpjd.gif"}));
}

TEST(CatalogueAnimation, MissingFirstFrameAtLoadIsSilent) {
  FakeFrames f;
  f.missing = {"hxpja.gif"};
  CatalogueAnimation a(f.Loader());
  a.Load();
  EXPECT_TRUE(f.loaded.empty());
  EXPECT_EQ(a.shownFrame(), "");
  EXPECT_TRUE(a.logoVisible());
}

}  // namespace
}  // namespace hx

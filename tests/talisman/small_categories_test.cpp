// The six small categories (奇门遁甲, 夜行护身, 修身养性, 隐身飞升, 问世通灵,
// 驱煞转运) and the side panel of 玉女反闭诀: list order, pictures, section
// kinds and sizes, the stored texts against those sizes, and the fixed lines.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "common/text.h"
#include "talisman/catalogue.h"
#include "talisman/count_check.h"
#include "talisman/side_panel.h"

namespace hx::talisman {
namespace {

// One-letter aliases keep the rows below to one line each.
constexpr Tag U = Tag::kUsage;
constexpr Tag E = Tag::kExplanation;
constexpr Tag I = Tag::kIncantation;
constexpr Tag N = Tag::kNone;

// Expected tag, line count, char count and closing count of one section. WholeSectionTexts shows
// that closing counts the bare "\r\n    " lines that follow the last stored line.
struct Size {
  Tag tag;
  int lines;
  int chars;
  int closing;
};
// Marks an entry that has no such section; SectionText gives an empty string for it, as the check
// of 夜行护身灵符 shows.
constexpr Size kNoSection{N, 0, 0, 0};

// pictureScale and sidePanel default, so only the five-ghosts row (scale 2) and 玉女反闭诀 (panel)
// spell them out.
struct Row {
  const char* title;
  int picture;
  Size first;
  Size second;
  int pictureScale = 1;
  bool sidePanel = false;
};

// 玉女反闭诀 has no sections of its own; its texts come from the side panel's main view, whose picture
// is also 77.
const Row kQimenRows[] = {
    {"真人步斗法", 78, {U, 1, 104, 3}, {I, 7, 142, 1}},
    {"玉女反闭诀", 77, kNoSection, kNoSection, 1, true},
};

const Row kNightTravelRows[] = {
    {"压鬼怪祟人法", 23, {U, 1, 30, 1}, {E, 1, 64, 1}},
    {"夜行护身灵符", 225, {U, 1, 30, 1}, kNoSection},
    {"镇出门凶煞灵符", 153, {U, 1, 20, 1}, kNoSection},
    {"禳狐祟迷人灵符", 180, {U, 1, 31, 1}, {I, 1, 29, 1}},
    {"禳鬼祟迷人灵符", 179, {U, 1, 23, 1}, {I, 1, 27, 1}},
    {"防渡江恐惶灵符", 198, {U, 1, 15, 1}, kNoSection},
    {"防恶犬吠啮灵符", 202, {U, 1, 28, 1}, kNoSection},
    {"压谋害之鬼法", 41, {U, 1, 17, 1}, {E, 1, 19, 1}},
};

// Unlike most explanation sections, those of 镇疫气百杂之鬼法 and 压肚腹饮食不下法 end with no closing line.
const Row kCultivationRows[] = {
    {"镇官司缠身法", 56, {U, 1, 32, 1}, {E, 1, 41, 1}},
    {"神仙火玩符", 242, {U, 1, 50, 1}, {I, 1, 54, 0}},
    {"镇疫气百杂之鬼法", 63, {U, 1, 25, 1}, {E, 4, 207, 0}},
    {"镇子女夭折法", 8, {U, 1, 20, 1}, {E, 3, 204, 1}},
    {"压肚腹饮食不下法", 64, {U, 1, 28, 1}, {E, 4, 188, 0}},
    {"压疾病沉重并延福寿命法", 54, {U, 1, 15, 1}, {E, 2, 76, 1}},
};

// The first eight rows here have closing 0 in both sections; only the last four end their usage
// with one closing line.
const Row kConcealmentRows[] = {
    {"诸葛隐身法", 112, {U, 3, 142, 0}, {I, 1, 47, 0}},
    {"煮豆隐遁法", 113, {U, 4, 335, 0}, {I, 6, 216, 0}},
    {"黄石避兵法", 114, {U, 2, 52, 0}, {I, 1, 42, 0}},
    {"长房隐形法", 115, {U, 3, 63, 0}, {I, 1, 33, 0}},
    {"乌卵隐遁符", 116, {U, 1, 47, 0}, kNoSection},
    {"执柳隐遁法", 117, {U, 2, 55, 0}, {I, 1, 31, 0}},
    {"鞋遁神秘符", 243, {U, 2, 108, 0}, {I, 1, 32, 0}},
    {"阴遁法符咒", 245, {U, 2, 140, 0}, {I, 3, 149, 0}},
    {"阳遁法符咒", 246, {U, 1, 149, 1}, {I, 1, 25, 0}},
    {"五行遁符咒", 247, {U, 1, 47, 1}, {I, 1, 51, 0}},
    {"金蝉脱壳遁符咒", 248, {U, 1, 45, 1}, {I, 1, 32, 0}},
    {"穿山透壁遁符咒", 249, {U, 1, 45, 1}, {I, 1, 38, 0}},
};

// 令五鬼相随灵符 is the only row in these tables with a doubled picture and no closing line in either
// section.
const Row kSpiritRows[] = {
    {"镇龙神法", 26, {U, 1, 15, 1}, {E, 3, 215, 1}},
    {"镇伏尸杀伤之鬼法", 10, {U, 1, 33, 1}, {E, 4, 223, 0}},
    {"镇天魔地覆法", 39, {U, 1, 14, 1}, {E, 3, 201, 1}},
    {"令樟柳神童报吉凶灵符", 236, {U, 1, 78, 1}, kNoSection},
    {"令五鬼相随灵符", 244, {U, 1, 124, 0}, {I, 1, 77, 0}, 2},
    {"令人相思灵符", 221, {U, 1, 159, 1}, {I, 1, 33, 0}},
    {"令人爱慕灵符", 228, {U, 1, 60, 1}, kNoSection},
    {"令人和好灵符", 229, {U, 1, 32, 1}, kNoSection},
    {"令男女相思灵符", 233, {U, 1, 72, 1}, kNoSection},
    {"令美人自来灵符", 234, {U, 1, 38, 1}, {I, 1, 31, 0}},
    {"令梦中相会灵符", 235, {U, 1, 68, 1}, {I, 1, 14, 0}},
    {"茶引春心符", 239, {U, 1, 22, 1}, kNoSection},
    {"男女移胎灵符", 231, {U, 1, 44, 1}, kNoSection},
    {"色摇大会符", 237, {U, 1, 29, 1}, kNoSection},
    {"掷骰得彩符", 238, {U, 1, 27, 1}, {I, 1, 9, 0}},
    {"摄酒取食符", 240, {U, 1, 31, 1}, {I, 1, 39, 0}},
    {"无匙开锁灵符", 220, {U, 1, 39, 1}, {I, 1, 24, 0}},
};

// Picture numbers do not follow list order, so each is checked by index rather than derived.
const Row kFortuneRows[] = {
    {"镇诸凶星辰之鬼法", 19, {U, 2, 35, 0}, {E, 3, 213, 1}},
    {"命宫关煞灵符（男）", 127, {U, 1, 16, 1}, kNoSection},
    {"命宫关煞灵符（女）", 129, {U, 1, 16, 1}, kNoSection},
    {"镇白衣煞灵符", 132, {U, 1, 39, 1}, kNoSection},
    {"镇麻衣煞灵符", 133, {U, 1, 37, 1}, kNoSection},
    {"镇羊刃星灵符", 136, {U, 1, 21, 1}, kNoSection},
    {"镇白虎星灵符", 137, {U, 1, 23, 1}, kNoSection},
    {"镇扫帚星灵符", 138, {U, 1, 25, 1}, kNoSection},
    {"镇披麻星灵符", 139, {U, 1, 23, 1}, kNoSection},
    {"镇望门鳏灵符", 130, {U, 1, 15, 1}, kNoSection},
    {"镇望门寡灵符", 131, {U, 1, 15, 1}, kNoSection},
    {"镇妻克夫灵符", 140, {U, 1, 24, 1}, kNoSection},
    {"镇夫克妻灵符", 141, {U, 1, 24, 1}, kNoSection},
    {"镇坟墓灵符", 142, {U, 1, 32, 1}, kNoSection},
    {"镇墓道冲破灵符", 143, {U, 1, 30, 1}, kNoSection},
    {"镇无端祸害之鬼灵法", 15, {U, 1, 30, 1}, {E, 2, 67, 1}},
    {"保人口、安舍户法", 17, {U, 1, 24, 1}, {E, 2, 132, 2}},
    {"镇人口损伤法", 18, {U, 1, 15, 1}, {E, 1, 98, 1}},
    {"压产耗鬼作祟法", 35, {U, 1, 32, 1}, {E, 3, 196, 1}},
    {"大招官职法", 58, {U, 1, 45, 1}, {E, 2, 162, 1}},
    {"金银自入富贵吉利法", 70, {U, 1, 23, 1}, {E, 3, 207, 1}},
};

struct CategoryCase {
  const char* key;
  const char* heading;
  // The span views the static tables above without copying them.
  std::span<const Row> rows;
};

const CategoryCase kCategories[] = {
    {"奇门遁甲", "奇门遁甲符咒：", kQimenRows},
    {"夜行护身", "夜行护身符咒：", kNightTravelRows},
    {"修身养性", "修身养性符咒：", kCultivationRows},
    {"隐身飞升", "隐身飞升符咒：", kConcealmentRows},
    {"问世通灵", "问世通灵符咒：", kSpiritRows},
    {"驱煞转运", "驱煞转运符咒：", kFortuneRows},
};

// where labels every failure with category, row and section, since one loop covers all six tables.
void ExpectSize(const std::string& where, const SectionData& s, const Size& want) {
  EXPECT_EQ(s.tag, want.tag) << where;
  EXPECT_EQ(s.lines, want.lines) << where;
  EXPECT_EQ(s.chars, want.chars) << where;
  EXPECT_EQ(s.closing, want.closing) << where;
}

TEST(SmallCategoriesTable, RowsInListOrder) {
  for (const CategoryCase& c : kCategories) {
    const CategoryData* category = FindCategory(c.key);
    ASSERT_NE(category, nullptr) << c.key;
    EXPECT_STREQ(category->heading, c.heading);
    // ASSERT keeps the indexing of entries below in range for this category.
    ASSERT_EQ(category->entries.size(), c.rows.size()) << c.key;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      const EntryData& e = category->entries[i];
      const Row& r = c.rows[i];
      // For example "夜行护身 row 2 夜行护身灵符".
      std::string where = std::string(c.key) + " row " + std::to_string(i + 1) + " " + r.title;
      EXPECT_STREQ(e.title, r.title) << where;
      EXPECT_EQ(e.picture, r.picture) << where;
      ExpectSize(where + " first", e.first, r.first);
      ExpectSize(where + " second", e.second, r.second);
      EXPECT_EQ(e.pictureScale, r.pictureScale) << where;
      EXPECT_EQ(e.sidePanel, r.sidePanel) << where;
      EXPECT_EQ(e.headingTitle, nullptr) << where;
      EXPECT_EQ(FindEntry(*category, r.title), &e) << where;
    }
  }
}

// FindEntry compares the whole title text within one category: no prefix match, no ASCII
// substitute for full-width brackets, no dropped 、 and no trailing space.
TEST(SmallCategoriesTable, TitlesMatchOnlyAsWholeTexts) {
  const CategoryData& fortune = *FindCategory("驱煞转运");
  EXPECT_EQ(FindEntry(fortune, "命宫关煞灵符"), nullptr);
  EXPECT_EQ(FindEntry(fortune, "命宫关煞灵符(男)"), nullptr);  // ASCII brackets
  EXPECT_EQ(FindEntry(fortune, "保人口安舍户法"), nullptr);
  EXPECT_EQ(FindEntry(*FindCategory("奇门遁甲"), "真人步斗法 "), nullptr);
  // A title of another category is not found here.
  EXPECT_EQ(FindEntry(*FindCategory("夜行护身"), "真人步斗法"), nullptr);
}

// CheckCategory compares each stored text with its recorded sizes and returns the sums; 154 is the
// sum of the lines columns of the six tables.
TEST(SmallCategoriesTexts, StoredTextsFillTheirSizes) {
  testing::Totals all;
  for (const CategoryCase& c : kCategories) {
    testing::Totals t = testing::CheckCategory(*FindCategory(c.key));
    all.lines += t.lines;
    all.chars += t.chars;
  }
  EXPECT_EQ(all.lines, 154);
  EXPECT_EQ(all.chars, 6813);
}

struct Quote {
  const char* category;
  const char* title;
  int section;  // 1: Text3, 2: Text2
  int line;     // 0-based among the stored lines
  const char* text;
};

const Quote kQuotes[] = {
    {"奇门遁甲", "真人步斗法", 1, 0,
     "    步斗可以通神，当以夜半居星下，白场画地作九斗，星间相去三尺，天蓬从天罡始，随作次第布（如左图）。人居魁前（天英位），正立歌咏下面斗咒；当咏至......（详细内容见“祝由须知”）。此法为之百日，则与神人相通。"},
    {"奇门遁甲", "真人步斗法", 2, 0,
     "    斗咒："},
    {"奇门遁甲", "真人步斗法", 2, 1,
     "    斗要妙兮十二神  承光明兮威武陈  气仿佛兮如浮云"},
    {"奇门遁甲", "真人步斗法", 2, 2,
     "    七变动兮上应天  知变化兮有吉凶  入斗宿兮过天关"},
    {"奇门遁甲", "真人步斗法", 2, 3,
     "    合律吕兮治甲荣  履天英兮度天任  清冷渊兮可陵况"},
    {"奇门遁甲", "真人步斗法", 2, 4,
     "    枝天柱兮拥天心  从此度兮登天禽  倚天辅兮望天冲"},
    {"奇门遁甲", "真人步斗法", 2, 5,
     "    入天芮兮出天蓬  斗道咏兮刚柔际  天福禄兮流后世"},
    {"奇门遁甲", "真人步斗法", 2, 6,
     "    出冥明兮千万岁  急急如律令"},
    {"夜行护身", "压鬼怪祟人法", 1, 0,
     "    人不可昧心，一昧心则会遇其不测。灵符带身，不昧心，自然不惧。"},
    {"夜行护身", "压鬼怪祟人法", 2, 0,
     "    凡是出远门，或需要途径听说不干净（曾出人命或车祸频繁）的地方和坟场、丧事所在等鬼煞出没频繁的地方，随身携带本道灵符，以镇压鬼祟。"},
    {"夜行护身", "夜行护身灵符", 1, 0,
     "    凡夜中行走，最怕鬼魅作祟，佩带此符再诵多心经则鬼祟退避三舍。"},
    {"夜行护身", "禳鬼祟迷人灵符", 1, 0,
     "    如夜行忽遇鬼祟迷人，速诵咒并以指向空画符立解。"},
    {"夜行护身", "禳鬼祟迷人灵符", 2, 0,
     "    速住速住 住则仍为鬼 来则为聻(jian) 聻 聻 聻"},
};

TEST(SmallCategoriesTexts, QuotedLinesExact) {
  for (const Quote& q : kQuotes) {
    const EntryData* e = FindEntry(*FindCategory(q.category), q.title);
    ASSERT_NE(e, nullptr) << q.title;
    auto lines = SectionLines(q.section == 1 ? e->first : e->second);
    ASSERT_LT(q.line, static_cast<int>(lines.size())) << q.title;
    EXPECT_EQ(lines[q.line], q.text) << q.title << " section " << q.section << " line " << q.line;
  }
}

// Common tags take the ASCII colon; 真人步斗法's usage, with closing 3, ends in three bare indent
// lines, and its incantation, with closing 1, in one.
TEST(SmallCategoriesTexts, WholeSectionTexts) {
  const CategoryData& qimen = *FindCategory("奇门遁甲");
  const EntryData& step = *FindEntry(qimen, "真人步斗法");
  std::string text3 = SectionText(step.title, step.first);
  EXPECT_TRUE(text3.starts_with("真人步斗法[用法]:\r\n    步斗可以通神")) << text3;
  EXPECT_TRUE(text3.ends_with("则与神人相通。\r\n    \r\n    \r\n    ")) << text3;
  std::string text2 = SectionText(step.title, step.second);
  EXPECT_TRUE(text2.starts_with("真人步斗法[咒语]:\r\n    斗咒：\r\n    斗要妙兮十二神  "));
  EXPECT_TRUE(text2.ends_with("\r\n    出冥明兮千万岁  急急如律令\r\n    ")) << text2;

  const CategoryData& night = *FindCategory("夜行护身");
  const EntryData& guard = *FindEntry(night, "夜行护身灵符");
  EXPECT_EQ(SectionText(guard.title, guard.first),
            "夜行护身灵符[用法]:\r\n    凡夜中行走，最怕鬼魅作祟，佩带此符再诵多心经则鬼祟退避三舍。\r\n    ");
  EXPECT_EQ(SectionText(guard.title, guard.second), "");

  const EntryData& ghost = *FindEntry(night, "禳鬼祟迷人灵符");
  EXPECT_EQ(SectionText(ghost.title, ghost.second),
            "禳鬼祟迷人灵符[咒语]:\r\n    速住速住 住则仍为鬼 来则为聻(jian) 聻 聻 聻\r\n    ");

  // Five ghosts: no closing line in either section.
  const EntryData& five = *FindEntry(*FindCategory("问世通灵"), "令五鬼相随灵符");
  // With closing 0 both texts end on their last stored line.
  EXPECT_FALSE(SectionText(five.title, five.first).ends_with("\r\n    "));
  EXPECT_FALSE(SectionText(five.title, five.second).ends_with("\r\n    "));
}

// The side panel.

struct ViewCase {
  PanelViewKind kind;
  const char* button;
  const char* caption;
  int picture;
  // A double because the panel uses 1.75 and 2.5 besides whole scales.
  double scale;
  const char* heading;  // null: the list's item, or no texts
  Size usage;
  Size incantation;
};

// The order is the order of PanelViews(): the Command7 main view first, then Command1–6, then
// Command8–12, so view indexes elsewhere (7–9 for the qi views, 10 for 禹罡, 11 for the grid) refer
// to this order.
const ViewCase kViews[] = {
    {PanelViewKind::kMain, "Command7", "返  回", 77, 1.75, nullptr, {U, 13, 962, 1}, {I, 21, 1038, 1}},
    {PanelViewKind::kDailyChart, "Command1", "子丑日", 79, 2.5, nullptr, kNoSection, kNoSection},
    {PanelViewKind::kDailyChart, "Command2", "寅卯日", 80, 2.5, nullptr, kNoSection, kNoSection},
    {PanelViewKind::kDailyChart, "Command3", "辰巳日", 81, 2.5, nullptr, kNoSection, kNoSection},
    {PanelViewKind::kDailyChart, "Command4", "午未日", 82, 2.5, nullptr, kNoSection, kNoSection},
    {PanelViewKind::kDailyChart, "Command5", "申酉日", 83, 2.5, nullptr, kNoSection, kNoSection},
    {PanelViewKind::kDailyChart, "Command6", "戌亥日", 84, 2.5, nullptr, kNoSection, kNoSection},
    {PanelViewKind::kQiTalisman, "Command8", "乙  奇", 74, 1, "乙奇符式", {U, 1, 33, 0}, {I, 2, 99, 1}},
    {PanelViewKind::kQiTalisman, "Command9", "丙  奇", 75, 1, "丙奇符式", {U, 1, 33, 0}, {I, 2, 115, 1}},
    {PanelViewKind::kQiTalisman, "Command10", "丁  奇", 76, 1, "丁奇符式", {U, 1, 33, 0}, {I, 2, 111, 1}},
    {PanelViewKind::kYuGang, "Command11", "禹  罡", 73, 1, "禹罡式", {U, 2, 181, 2}, {I, 2, 225, 1}},
    {PanelViewKind::kGrid, "Command12", "四纵五横", 72, 1, "四纵五横", {U, 1, 75, 1}, {I, 2, 111, 1}},
};

TEST(JadeMaidenPanel, ViewsInButtonOrder) {
  auto views = PanelViews();
  ASSERT_EQ(views.size(), std::size(kViews));
  for (std::size_t i = 0; i < views.size(); ++i) {
    const PanelView& v = views[i];
    const ViewCase& c = kViews[i];
    std::string where = std::string(c.button) + " " + c.caption;
    EXPECT_EQ(v.kind, c.kind) << where;
    EXPECT_STREQ(v.button, c.button) << where;
    EXPECT_STREQ(v.caption, c.caption) << where;
    EXPECT_EQ(v.picture, c.picture) << where;
    EXPECT_DOUBLE_EQ(v.pictureScale, c.scale) << where;
    if (c.heading) {
      EXPECT_STREQ(v.headingTitle, c.heading) << where;
    } else {
      EXPECT_EQ(v.headingTitle, nullptr) << where;
    }
    ExpectSize(where + " usage", v.usage, c.usage);
    ExpectSize(where + " incantation", v.incantation, c.incantation);
  }
  // MainPanelView must refer to the first element itself, not to a copy.
  EXPECT_EQ(&MainPanelView(), &views[0]);
}

TEST(JadeMaidenPanel, EntryOpensTheMainView) {
  const EntryData& e = *FindEntry(*FindCategory("奇门遁甲"), "玉女反闭诀");
  EXPECT_TRUE(e.sidePanel);
  // Choosing the entry shows the main view, so the two picture numbers must agree.
  EXPECT_EQ(e.picture, MainPanelView().picture);
  // The main view is headed by the list's item.
  const PanelView& main = MainPanelView();
  // The main view's headingTitle is null, so the list item's title heads its texts.
  EXPECT_TRUE(SectionText(e.title, main.usage).starts_with("玉女反闭诀[用法]:\r\n    凡遇急事"));
  EXPECT_TRUE(SectionText(e.title, main.incantation).starts_with("玉女反闭诀[咒语]:\r\n    布阵咒：\r\n"));
}

// The sums match the Size columns of kViews: 50 lines (34 main + 9 qi + 4 禹罡 + 3 grid) and 3016
// chars (2000 + 424 + 406 + 186).
TEST(JadeMaidenPanel, TextsFillTheirSizes) {
  testing::Totals all;
  for (const PanelView& v : PanelViews()) {
    for (const SectionData* s : {&v.usage, &v.incantation}) {
      testing::Totals t = testing::CheckSection(v.caption, *s);
      all.lines += t.lines;
      all.chars += t.chars;
    }
  }
  EXPECT_EQ(all.lines, 50);
  EXPECT_EQ(all.chars, 3016);
}

struct PanelQuote {
  int view;     // index in PanelViews()
  int section;  // 1: usage (Text3), 2: incantation (Text2)
  int line;     // 0-based
  const char* text;
};

const PanelQuote kPanelQuotes[] = {
    {7, 2, 0, "    天地威神  诛灭鬼贼  六乙相扶  天道赞德  吾令所行  无攻不克  急急如玄女律令"},
    {7, 2, 1, "    又咒：白虎蹲踞  青龙踊跃  前遮后卫  遵克存纳  仁德洋洋  太虚寥廓  天乙追摄  万祥俱作  急急如律令"},
    {8, 2, 0, "    吾德天助  前后遮罗  青龙白虎  左右驱魔  朱雀导前  使吾会他  天威助我  六丙除疴  急急如玄女律令"},
    {8, 2, 1, "    又咒：天罡扬威  玄武后随  玉彩摇曵（yi）  荧惑流辉  神光照耀  太白成瑞  六丙来迎  百福攸归  急急如律令"},
    {9, 2, 0, "    天帝弟子  部领天兵  赏善罚恶  出幽入冥  来护我者  玉女六丁  有犯我者  自灭其形  急急如玄女律令"},
    {9, 2, 1, "    又咒：玉女灵神  太阴渊默  华盖静覆  我形不忒  我气浩然  悠然寰域  六丁前导  善福来格  急急如律令"},
    {11, 1, 0, "    叩齿完毕，右手持刀画四纵五横于地（如左图），先横后竖，先上后下，先左后右，边画边念咒语，最好同时结束。再念“又咒”，向前方而去，一百二十步内不要回头。"},
    {11, 2, 0, "    律令律令  四纵五横  万鬼潜行  吾去千里者回  万里者归  呵吾者死  恶吾者自受其殃  急急如律令  "},
    {11, 2, 1, "    又咒：律令律令  四纵五横  猛火烈兵  游行天下  搜捉邪精  一切妖魔外道  并向吾天罡敕下灭  急急如律令 "},
    {10, 1, 1, "    再念“又咒”完毕，叩齿七遍，上应北斗天罡。紧接四纵五横法。"},
};

// Any number other than 1 selects the incantation.
const SectionData& SectionOf(const PanelView& v, int section) { return section == 1 ? v.usage : v.incantation; }

TEST(JadeMaidenPanel, QuotedLinesExact) {
  auto views = PanelViews();
  for (const PanelQuote& q : kPanelQuotes) {
    // Bounds the view index before views is indexed.
    ASSERT_LT(q.view, static_cast<int>(views.size()));
    auto lines = SectionLines(SectionOf(views[q.view], q.section));
    ASSERT_LT(q.line, static_cast<int>(lines.size())) << q.view << "/" << q.section;
    EXPECT_EQ(lines[q.line], q.text) << "view " << q.view << " section " << q.section << " line " << q.line;
  }
}

// Views 7–9 are the qi views; their usage has closing 0, so the text ends at the sentence, and all
// three share it under their own heading.
TEST(JadeMaidenPanel, QiUsageTextHasNoClosingLine) {
  auto views = PanelViews();
  for (int i = 7; i <= 9; ++i) {
    const PanelView& v = views[i];
    EXPECT_EQ(SectionText(v.headingTitle, v.usage),
              std::string(v.headingTitle) +
                  "[用法]:\r\n    用雷霹枣木方圆各一寸二分官雕此符为佳；如不然，但以黄素纸书之也可。");
    EXPECT_TRUE(SectionText(v.headingTitle, v.incantation).starts_with(std::string(v.headingTitle) + "[咒语]:\r\n    "));
  }
}

// Lines whose length and first words are fixed while the rest is free text.
struct LineShape {
  int view;
  int section;
  int line;
  const char* prefix;
  int chars;  // without the four-space indent
};

// chars counts everything after the indent, the prefix included; for example "    布阵步骤：" is 5
// characters, and a bare "    " with 0 is an empty line.
const LineShape kShapes[] = {
    {0, 1, 0, "    凡遇急事（入阵、掩捕、出入、远行、见贵、上官、赴任等）", 67},
    {0, 1, 1, "    布阵步骤：", 5},
    {0, 1, 2, "    1、", 74},
    {0, 1, 3, "    2、", 132},
    {0, 1, 4, "    3、", 128},
    {0, 1, 5, "    4、", 187},
    {0, 1, 6, "    ", 0},
    {0, 1, 7, "    用阵方法：", 5},
    {0, 1, 8, "    1、", 68},
    {0, 1, 9, "    2、", 68},
    {0, 1, 10, "    3、", 71},
    {0, 1, 11, "    4、", 76},
    {0, 1, 12, "    5、", 81},
    {0, 2, 0, "    布阵咒：", 4},
    {0, 2, 1, "    1、起初布阵安筹咒：", 10},
    {0, 2, 2, "    ", 105},
    {0, 2, 3, "    2、启请咒：", 6},
    {0, 2, 4, "    X年X月X日X时（布阵年月日时）", 339},
    {0, 2, 5, "    3、四方咒：", 6},
    {0, 2, 6, "    东", 26},
    {0, 2, 7, "    南", 26},
    {0, 2, 8, "    西", 26},
    {0, 2, 9, "    北", 26},
    {0, 2, 10, "    4、移筹咒：", 6},
    {0, 2, 11, "    鼠行失穴入狗市", 106},
    {0, 2, 12, "    ", 0},
    {0, 2, 13, "    用阵咒：", 4},
    {0, 2, 14, "    1、吉事咒：", 6},
    {0, 2, 15, "    ", 55},
    {0, 2, 16, "    2、凶事咒：", 6},
    {0, 2, 17, "    ", 65},
    {0, 2, 18, "    3、玉女咒：", 6},
    {0, 2, 19, "    ", 65},
    {0, 2, 20, "    XXX上玉女", 145},
    {10, 1, 0, "    九迹禹步，符在心中，第一迹双足并立，", 152},
    {10, 2, 0, "    禹步相催登阳明  白气混沌灌我行", 73},
    {10, 2, 1, "    又咒：六甲九章  天圆地方", 152},
};

TEST(JadeMaidenPanel, LinesOfGivenShape) {
  auto views = PanelViews();
  for (const LineShape& s : kShapes) {
    auto lines = SectionLines(SectionOf(views[s.view], s.section));
    ASSERT_LT(s.line, static_cast<int>(lines.size()));
    std::string_view line = lines[s.line];
    EXPECT_TRUE(line.starts_with(s.prefix)) << s.view << "/" << s.section << "/" << s.line << ": " << line;
    EXPECT_EQ(Utf8Length(line.substr(4)), static_cast<std::size_t>(s.chars)) << s.view << "/" << s.section << "/"
                                                                              << s.line;
  }
  // The four direction lines end alike, with one ASCII space inside.
  auto invocation = SectionLines(MainPanelView().incantation);
  for (int i = 6; i <= 9; ++i) EXPECT_TRUE(invocation[i].ends_with("降于局所 侍卫我身")) << invocation[i];
}

}  // namespace
}  // namespace hx::talisman

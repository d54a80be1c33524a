// 镇宅兴家: list order, pictures, section sizes and texts, the fixed headings
// of one entry, and the entries it shares with other categories.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "talisman/catalogue.h"
#include "talisman/count_check.h"

namespace hx::talisman {
namespace {

// Checks the 镇宅兴家 category: kRows gives, for each 1-based position, the title, picture and sizes
// of the usage and explanation sections. The tests compare that table with the entries, re-measure
// the stored texts through testing::CheckCategory, and quote chosen paragraphs. HouseGuard
// dereferences FindCategory without a null check, so RowsInListOrder asserts the lookup first.
// Every SectionText call here renders under HeadingOf, and the last test confirms that four titles
// are the same entry as in another category.
const CategoryData& HouseGuard() { return *FindCategory("镇宅兴家"); }

// Only position 26 sets headingTitle, as RowsInListOrder checks, so that entry renders under a
// heading with commas while its list title has none.
std::string_view HeadingOf(const EntryData& e) { return e.headingTitle ? e.headingTitle : e.title; }

struct Size {
  int lines;
  int chars;
  int closing;
};
// Marks a missing explanation; RowsInListOrder derives the kNone tag from lines being 0.
constexpr Size kNoSection{0, 0, 0};

struct Row {
  int position;
  const char* title;
  int picture;
  Size usage;
  Size explanation;  // kNoSection: Text2 is emptied
};

// Row 33's usage {2, 35, 0} is two content lines of 19 and 16 characters with no closing line,
// matching the lines quoted in kQuotes.
const Row kRows[] = {
    {1, "镇本宅土煞凶神法", 65, {1, 11, 1}, {4, 221, 0}},
    {2, "东岳泰山符", 124, {1, 8, 1}, kNoSection},
    {3, "镇东方土气精耗之鬼法", 67, {1, 10, 1}, {2, 72, 1}},
    {4, "西岳华山符", 125, {1, 8, 1}, kNoSection},
    {5, "镇西方土气损伤人口法", 68, {1, 10, 1}, {4, 116, 0}},
    {6, "南岳衡山符", 126, {1, 8, 1}, kNoSection},
    {7, "镇南方土气耗损人口法", 66, {1, 34, 1}, {3, 156, 1}},
    {8, "北岳恒山符", 128, {1, 8, 1}, kNoSection},
    {9, "镇北方土气财之害法", 69, {1, 10, 1}, {2, 81, 1}},
    {10, "镇宅安家符（室中狐狸）", 121, {1, 27, 1}, kNoSection},
    {11, "镇宅安家符（室中鬼祟）", 122, {1, 31, 1}, kNoSection},
    {12, "镇宅安家符（室中死亡）", 120, {1, 28, 1}, kNoSection},
    {13, "解工匠压胜灵符", 123, {1, 35, 1}, kNoSection},
    {14, "防工匠镇压灵符", 206, {1, 22, 1}, kNoSection},
    {15, "镇宅不兴旺灵符", 146, {1, 19, 1}, kNoSection},
    {16, "镇新宅失利灵符", 164, {1, 31, 1}, kNoSection},
    {17, "镇水道不利灵符", 150, {1, 31, 1}, kNoSection},
    {18, "镇山气被克灵符", 152, {1, 28, 1}, kNoSection},
    {19, "镇宅外诸邪灵符", 147, {1, 28, 1}, kNoSection},
    {20, "兴家祛魅灵符", 232, {1, 26, 1}, kNoSection},
    {21, "除鸟兽入宅灵符", 218, {1, 37, 1}, kNoSection},
    {22, "镇鸡犬狐狸鸣怪上屋法", 45, {1, 15, 1}, {2, 91, 1}},
    {23, "镇丘冢伏尸之鬼法", 34, {1, 30, 1}, {3, 244, 1}},
    {24, "镇伏尸鬼害人口法", 36, {1, 33, 1}, {3, 213, 1}},
    {25, "镇家鬼克害人口不利法", 9, {1, 18, 1}, {4, 212, 0}},
    {26, "镇刀兵舌谋害恶毕和之鬼法", 30, {1, 33, 1}, {3, 213, 1}},
    {27, "镇鬼神法", 11, {1, 31, 1}, {3, 218, 1}},
    {28, "镇家中妖异灵符", 149, {1, 30, 1}, kNoSection},
    {29, "镇精怪出现灵符", 155, {1, 29, 1}, kNoSection},
    {30, "镇蛇蝎盘踞灵符", 156, {1, 28, 1}, kNoSection},
    {31, "老狐自退灵符", 226, {1, 22, 1}, kNoSection},
    {32, "镇祠鬼凶害法", 14, {1, 26, 1}, {3, 205, 1}},
    {33, "镇诸凶星辰之鬼法", 19, {2, 35, 0}, {3, 213, 1}},
    {34, "压诸鬼侵害法", 32, {1, 36, 1}, {2, 88, 1}},
    {35, "压亡夫克害人之鬼法", 20, {1, 15, 1}, {3, 183, 1}},
    {36, "斩百煞鬼怪法", 21, {1, 22, 1}, {3, 222, 1}},
    {37, "镇凶恶鬼灵侵害法", 22, {1, 25, 1}, {3, 209, 1}},
    {38, "镇耗祠鬼法", 25, {1, 18, 1}, {3, 216, 1}},
    {39, "镇百怪法", 27, {1, 19, 1}, {4, 203, 0}},
    {40, "镇风、光、怪法", 28, {1, 28, 1}, {2, 197, 1}},
    {41, "镇三光百灵雷电不侵法", 33, {1, 18, 1}, {2, 135, 1}},
    {42, "镇祸害法", 37, {1, 17, 1}, {3, 171, 1}},
    {43, "压邪精百鬼法", 38, {1, 16, 1}, {3, 211, 1}},
    {44, "镇树神精魅之鬼法", 50, {1, 17, 1}, {3, 169, 1}},
    {45, "镇蛇作怪法", 5, {1, 16, 1}, {1, 98, 1}},
    {46, "镇三光一切鬼法", 29, {1, 17, 1}, {3, 245, 1}},
    {47, "压水火光怪法", 40, {1, 26, 1}, {1, 89, 1}},
    {48, "镇猪日食午怪法", 43, {1, 14, 1}, {1, 7, 1}},
    {49, "压产妇胎坚之鬼法", 4, {1, 25, 1}, {1, 127, 1}},
    {50, "压精怪耗损法", 6, {1, 14, 1}, {2, 171, 1}},
    {51, "镇梦寐惊人之鬼法", 12, {1, 19, 1}, {3, 221, 1}},
    {52, "镇官司、疫病法", 57, {1, 20, 1}, {3, 128, 1}},
    {53, "镇时气不和法", 1, {1, 18, 1}, {3, 186, 1}},
    {54, "镇四时行气阴阳不利法", 2, {1, 25, 1}, {3, 124, 1}},
    {55, "镇贼盗口舌无端之鬼法", 44, {1, 37, 1}, {4, 232, 0}},
    {56, "镇盗贼常临灵符", 163, {1, 30, 1}, kNoSection},
    {57, "镇盗贼侵害法", 3, {1, 22, 1}, {3, 145, 1}},
    {58, "压疾病盗贼虚耗法", 60, {1, 16, 1}, {4, 141, 0}},
    {59, "令人畏惧灵符", 227, {1, 34, 1}, kNoSection},
    {60, "布迷魂阵灵符", 241, {1, 31, 1}, kNoSection},
    {61, "压不祥牛畜生产之鬼法", 46, {1, 15, 1}, {2, 112, 1}},
    {62, "镇牛马六畜奴仆逃亡法", 47, {1, 12, 1}, {3, 177, 1}},
    {63, "镇六畜兴旺法", 48, {1, 24, 1}, {3, 154, 1}},
    {64, "镇田蚕不熟损耗之鬼法", 51, {1, 10, 1}, {1, 10, 1}},
    {65, "镇养茧不成之鬼法", 52, {1, 23, 1}, {1, 37, 1}},
    {66, "镇六畜不旺法", 53, {1, 8, 1}, {2, 53, 1}},
    {67, "镇不详之兆法", 13, {1, 13, 1}, {3, 220, 1}},
    {68, "大显和睦长吉法", 0, {1, 24, 1}, {3, 178, 1}},
    {69, "招金银入宅富贵法", 71, {1, 10, 1}, {3, 212, 1}},
};

TEST(HouseGuardTable, RowsInListOrder) {
  ASSERT_NE(FindCategory("镇宅兴家"), nullptr);
  EXPECT_EQ(FindCategoryByHeading("镇宅兴家符咒："), &HouseGuard());
  auto entries = HouseGuard().entries;
  // The length check keeps entries[r.position - 1] in range for positions 1 to 69.
  ASSERT_EQ(entries.size(), std::size(kRows));
  for (const Row& r : kRows) {
    const EntryData& e = entries[r.position - 1];
    SCOPED_TRACE(r.position);
    EXPECT_STREQ(e.title, r.title);
    EXPECT_EQ(e.picture, r.picture);
    EXPECT_EQ(e.pictureScale, 1);
    EXPECT_FALSE(e.sidePanel);
    // True only at 26; every other entry must leave headingTitle null.
    EXPECT_EQ(e.headingTitle != nullptr, r.position == 26);
    testing::ExpectSize("usage", e.first, {Tag::kUsage, r.usage.lines, r.usage.chars, r.usage.closing});
    // A row with zero explanation lines expects tag kNone, any other expects kExplanation, and
    // closing is taken from the row in both cases.
    const bool explained = r.explanation.lines > 0;
    testing::ExpectSize("explanation", e.second,
                        {explained ? Tag::kExplanation : Tag::kNone, r.explanation.lines, r.explanation.chars,
                         r.explanation.closing});
    EXPECT_EQ(FindEntry(HouseGuard(), r.title), &e);
  }
}

// Titles and pictures must each be unique within the category; a failed insert names the entry
// that repeats one.
TEST(HouseGuardTable, TitlesAndPicturesDistinct) {
  std::set<std::string_view> titles;
  std::set<int> pictures;
  for (const EntryData& e : HouseGuard().entries) {
    EXPECT_TRUE(titles.insert(e.title).second) << e.title;
    EXPECT_TRUE(pictures.insert(e.picture).second) << e.title;
  }
  // The list shows the title without the commas its headings carry.
  EXPECT_EQ(FindEntry(HouseGuard(), "镇刀兵、舌谋、害恶、毕和之鬼法"), nullptr);
  // Lookup is exact, so 不祥, which differs by one character from the stored 不详, finds nothing.
  EXPECT_EQ(FindEntry(HouseGuard(), "镇不祥之兆法"), nullptr);
}

TEST(HouseGuardTexts, StoredTextsFillTheirSizes) {
  testing::Totals t = testing::CheckCategory(HouseGuard());
  // The 193 lines are 70 usage lines (69 entries, plus one for row 33's two-line usage) and 123
  // explanation lines summed over the 46 explained rows.
  EXPECT_EQ(t.lines, 193);
  EXPECT_EQ(t.chars, 8840);
  int unexplained = 0;
  for (const EntryData& e : HouseGuard().entries) unexplained += e.second.tag == Tag::kNone;
  // Matches the 23 rows in kRows that carry kNoSection.
  EXPECT_EQ(unexplained, 23);
}

// Four-paragraph explanations and the one two-paragraph usage end on their
// last paragraph; every other section on a line of four spaces.
TEST(HouseGuardTexts, SectionsWithoutClosingLine) {
  // Collects the pairs whose last line is content rather than four spaces. Empty sections are
  // skipped, so kNone entries never appear.
  std::set<std::pair<int, int>> open;  // (position, 1 usage / 2 explanation)
  auto entries = HouseGuard().entries;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    int section = 1;
    for (const SectionData* s : {&entries[i].first, &entries[i].second}) {
      auto lines = SectionLines(*s);
      if (!lines.empty() && lines.back() != "    ") open.insert({static_cast<int>(i) + 1, section});
      ++section;
    }
  }
  EXPECT_EQ(open, (std::set<std::pair<int, int>>{{1, 2}, {5, 2}, {25, 2}, {33, 1}, {39, 2}, {55, 2}, {58, 2}}));
}

// One paragraph to check: when whole is true the full line, indent included, must match; otherwise
// only its beginning.
struct Quote {
  int position;
  int section;  // 1 usage, 2 explanation
  int paragraph;  // 0-based
  const char* text;
  bool whole;  // false: the paragraph begins with the text
};

const Quote kQuotes[] = {
    {1, 1, 0, "    符镇宅内，宜黄纸书写。", true},
    {1, 2, 0, "    住宅是我们安身立命", false},
    {1, 2, 1, "    但是，住宅有拆卸", false},
    {1, 2, 2, "    倘若，我们的住宅", false},
    {1, 2, 3, "    书妥本符后“祭祀”供奉，能保家居和乐。", true},
    {2, 1, 0, "    埋土压东方土神。", true},
    {4, 1, 0, "    埋土压西方土神。", true},
    {6, 1, 0, "    埋土压南方土神。", true},
    {8, 1, 0, "    埋土压北方土神。", true},
    {26, 1, 0, "    此符置于门楣上方，可保四季平安，唯年节祭祀时，勿忘祝祷“好兄弟”。", true},
    {26, 2, 0, "    “鬼魂”能于幽冥之中", false},
    {26, 2, 1, "    枉死的亡灵", false},
    {26, 2, 2, "    遇到以上的情况", false},
    {33, 1, 0, "    人若不顺，此符带身，能使逆境转为顺境。", true},
    {33, 1, 1, "    家如不详，门楣贴立或置厅前上方。", true},
    {33, 2, 0, "    凡人逢喜事或诸事顺利", false},
    {33, 2, 1, "    在我们一生之祸福荣辱", false},
    {33, 2, 2, "    本符之制化主为", false},
    {48, 1, 0, "    宜用红纸书写，能镇异幻灾厄。", true},
    {48, 2, 0, "    置于怪异之处。", true},
    {64, 1, 0, "    此符贴在养蚕处上方。", true},
    {64, 2, 0, "    产茧顺利，喜获丰收。", true},
};

TEST(HouseGuardTexts, QuotedParagraphs) {
  for (const Quote& q : kQuotes) {
    SCOPED_TRACE(std::to_string(q.position) + "/" + std::to_string(q.section) + "/" + std::to_string(q.paragraph));
    const EntryData& e = HouseGuard().entries[q.position - 1];
    const SectionData& s = q.section == 1 ? e.first : e.second;
    auto lines = SectionLines(s);
    // Requires paragraph to be below the declared content count, so a quote never targets a
    // closing line.
    ASSERT_LT(q.paragraph, s.lines);
    ASSERT_LT(static_cast<std::size_t>(q.paragraph), lines.size());
    if (q.whole)
      EXPECT_EQ(lines[q.paragraph], q.text);
    else
      EXPECT_TRUE(lines[q.paragraph].starts_with(q.text)) << lines[q.paragraph];
  }
}

TEST(HouseGuardTexts, WholeSectionTexts) {
  const EntryData& east = *FindEntry(HouseGuard(), "东岳泰山符");
  // With a closing line, the rendered text ends in CRLF followed by four spaces; a kNone section
  // renders empty.
  EXPECT_EQ(SectionText(HeadingOf(east), east.first), "东岳泰山符[用法]:\r\n    埋土压东方土神。\r\n    ");
  EXPECT_EQ(SectionText(HeadingOf(east), east.second), "");

  const EntryData& pig = *FindEntry(HouseGuard(), "镇猪日食午怪法");
  EXPECT_EQ(SectionText(HeadingOf(pig), pig.first), "镇猪日食午怪法[用法]:\r\n    宜用红纸书写，能镇异幻灾厄。\r\n    ");
  EXPECT_EQ(SectionText(HeadingOf(pig), pig.second), "镇猪日食午怪法[解说]:\r\n    置于怪异之处。\r\n    ");

  // No closing line: the text ends on the last paragraph.
  const EntryData& earth = *FindEntry(HouseGuard(), "镇本宅土煞凶神法");
  std::string text = SectionText(HeadingOf(earth), earth.second);
  EXPECT_TRUE(text.starts_with("镇本宅土煞凶神法[解说]:\r\n    住宅是我们安身立命"));
  EXPECT_TRUE(text.ends_with("\r\n    书妥本符后“祭祀”供奉，能保家居和乐。"));
}

TEST(HouseGuardTexts, FixedHeadingsKeepTheCommas) {
  // Index 25 is position 26, the one entry with a fixed heading.
  const EntryData& e = HouseGuard().entries[25];
  EXPECT_STREQ(e.title, "镇刀兵舌谋害恶毕和之鬼法");
  EXPECT_EQ(SectionText(HeadingOf(e), e.first),
            "镇刀兵、舌谋、害恶、毕和之鬼法[用法]:\r\n"
            "    此符置于门楣上方，可保四季平安，唯年节祭祀时，勿忘祝祷“好兄弟”。\r\n"
            "    ");
  EXPECT_TRUE(SectionText(HeadingOf(e), e.second).starts_with("镇刀兵、舌谋、害恶、毕和之鬼法[解说]:\r\n    “鬼魂”"));
  // Every other entry renders under its plain list title.
  for (const EntryData& other : HouseGuard().entries) {
    if (&other == &e) continue;
    EXPECT_EQ(HeadingOf(other), other.title);
  }
}

TEST(HouseGuardTexts, NoParagraphInTwoEntries) {
  std::map<std::string_view, std::string_view> owner;
  for (const EntryData& e : HouseGuard().entries) {
    for (const SectionData* s : {&e.first, &e.second}) {
      auto lines = SectionLines(*s);
      // Only the first s->lines lines are content; closing lines are left out because most
      // sections end on the same four spaces.
      for (int i = 0; i < s->lines && i < static_cast<int>(lines.size()); ++i) {
        auto [it, fresh] = owner.emplace(lines[i], e.title);
        EXPECT_TRUE(fresh) << e.title << " repeats a paragraph of " << it->second;
      }
    }
  }
}

// A title's 1-based position here and in the named other category.
struct SharedPlace {
  const char* title;
  int position;
  const char* other;
  int otherPosition;
};

const SharedPlace kSharedPlaces[] = {
    {"镇诸凶星辰之鬼法", 33, "驱煞转运", 1},
    {"压产妇胎坚之鬼法", 49, "治病驱魔", 5},
    {"镇梦寐惊人之鬼法", 51, "治病驱魔", 23},
    {"镇不详之兆法", 67, "日常琐事", 5},
};

TEST(HouseGuardShared, SameEntryInTheOtherCategory) {
  for (const SharedPlace& p : kSharedPlaces) {
    SCOPED_TRACE(p.title);
    const EntryData* here = FindEntry(HouseGuard(), p.title);
    ASSERT_NE(here, nullptr);
    EXPECT_EQ(here, &HouseGuard().entries[p.position - 1]);
    const CategoryData* other = FindCategory(p.other);
    ASSERT_NE(other, nullptr);
    const EntryData* there = FindEntry(*other, p.title);
    ASSERT_NE(there, nullptr);
    // Confirms the other list is long enough before indexing entries[otherPosition - 1].
    ASSERT_GE(other->entries.size(), static_cast<std::size_t>(p.otherPosition));
    // Requires pointer equality with that row, not only a title match.
    EXPECT_EQ(there, &other->entries[p.otherPosition - 1]);
    EXPECT_EQ(there->picture, here->picture);
    // Both sides render through HeadingOf, so a fixed heading would also have to agree.
    EXPECT_EQ(SectionText(HeadingOf(*there), there->first), SectionText(HeadingOf(*here), here->first));
    EXPECT_EQ(SectionText(HeadingOf(*there), there->second), SectionText(HeadingOf(*here), here->second));
  }
}

}  // namespace
}  // namespace hx::talisman

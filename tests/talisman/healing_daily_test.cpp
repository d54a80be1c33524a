// 治病驱魔 and 日常琐事: list order, pictures, section kinds, texts and sizes,
// and the four entries listed in two categories.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "talisman/catalogue.h"
#include "talisman/count_check.h"
#include "talisman/texts/shared_entries.h"

namespace hx::talisman {
namespace {

// Checks two catalogue categories, 治病驱魔 and 日常琐事, against per-entry tables and quoted texts.
// Healing and Daily look each category up by key and dereference the result without a null check,
// so the first test asserts that both lookups succeed. Row tables give, in list order, each
// entry's title, picture number and the sizes of its usage section and optional second section.
// ExpectRows compares these field by field, and testing::CheckCategory re-measures the stored text
// against them. The remaining tests compare whole strings from SectionLines and SectionText, and
// check that each title listed in two categories is one EntryData.
const CategoryData& Healing() { return *FindCategory("治病驱魔"); }
const CategoryData& Daily() { return *FindCategory("日常琐事"); }

constexpr Tag E = Tag::kExplanation;
constexpr Tag I = Tag::kIncantation;

// Content lines, their characters without the indent, closing lines.
struct UsageSize {
  int lines;
  int chars;
  int closing;
};

using SecondSize = testing::SectionSize;
// A missing second section has tag kNone and all sizes zero, which CheckSection pairs with empty
// text.
constexpr SecondSize kNoSection{Tag::kNone, 0, 0, 0};

// One entry of a category table; position is 1-based, so row n checks entries[n - 1].
struct Row {
  int position;
  const char* title;
  int picture;
  UsageSize usage;
  SecondSize second;
};

// A usage of {1, 32, 1} means one content line of 32 characters after the four-space indent, then
// one closing line of four spaces. Row 12 is the two-line case: its usage lines of 17 and 24
// characters sum to 41, with no closing line.
const Row kHealingRows[] = {
    {1, "压耗疾疫病连绵法", 62, {1, 32, 1}, {E, 4, 196, 0}},
    {2, "镇不生子嗣灵符", 151, {1, 30, 1}, kNoSection},
    {3, "立刻催生灵符", 215, {1, 86, 1}, kNoSection},
    {4, "防堕胎难产灵符", 199, {1, 18, 1}, kNoSection},
    {5, "压产妇胎坚之鬼法", 4, {1, 25, 1}, {E, 1, 127, 1}},
    {6, "镇狡兔食蚕腹肿夫妇不利法", 49, {1, 29, 1}, {E, 4, 260, 0}},
    {7, "镇小儿夜啼灵符", 159, {1, 28, 1}, kNoSection},
    {8, "防小儿夜啼灵符", 200, {1, 26, 1}, kNoSection},
    {9, "防小儿遗尿灵符", 207, {1, 25, 1}, kNoSection},
    {10, "除小儿睡魔灵符", 216, {1, 32, 1}, kNoSection},
    {11, "防小儿天花灵符", 197, {1, 27, 1}, kNoSection},
    {12, "除三阴疟疾", 118, {2, 41, 0}, {I, 1, 48, 0}},
    {13, "防疟疾缠染灵符", 201, {1, 19, 1}, kNoSection},
    {14, "除兽鱼骨梗", 119, {1, 54, 0}, {I, 1, 34, 0}},
    {15, "防时疫流行灵符", 195, {1, 29, 1}, kNoSection},
    {16, "镇脓血鬼灵符", 134, {1, 21, 1}, kNoSection},
    {17, "镇寒热鬼灵符", 135, {1, 22, 1}, kNoSection},
    {18, "除酒后眩晕灵符", 211, {1, 28, 1}, kNoSection},
    {19, "除面上黑气灵符", 214, {1, 31, 1}, kNoSection},
    {20, "除食物百毒灵符", 217, {1, 35, 1}, kNoSection},
    {21, "压疾病口舌法", 61, {1, 10, 1}, {E, 1, 83, 1}},
    {22, "令人睡眠灵符", 230, {1, 48, 1}, {I, 1, 13, 0}},
    {23, "镇梦寐惊人之鬼法", 12, {1, 19, 1}, {E, 3, 221, 1}},
    {24, "镇梦惊人无损法", 42, {1, 19, 1}, {E, 2, 142, 1}},
    {25, "禳狐精交媾灵符", 182, {1, 36, 1}, kNoSection},
    {26, "防诸邪鬼缠灵符", 196, {1, 31, 1}, kNoSection},
    {27, "镇惊恐之鬼法", 24, {1, 22, 1}, {E, 3, 153, 1}},
};

// The twelve rows with usage {1, 5, 1} share one text, which BurnOrPasteEntriesShareOneText
// checks.
const Row kDailyRows[] = {
    {1, "镇刑克法", 55, {1, 24, 1}, {E, 2, 67, 1}},
    {2, "镇食井不利灵符", 161, {1, 37, 1}, kNoSection},
    {3, "镇舟车不利灵符", 162, {1, 28, 1}, kNoSection},
    {4, "压恶鬼为害法", 7, {1, 16, 1}, {E, 3, 220, 1}},
    {5, "镇不详之兆法", 13, {1, 13, 1}, {E, 3, 220, 1}},
    {6, "镇火地四禄灵符", 160, {1, 33, 1}, kNoSection},
    {7, "禳釜鸣甑鸣灵符", 172, {1, 37, 1}, kNoSection},
    {8, "禳刀鸣釜鸣灵符", 183, {1, 5, 1}, kNoSection},
    {9, "禳日食月耗灵符", 185, {1, 5, 1}, kNoSection},
    {10, "禳四方土气灵符", 186, {1, 5, 1}, kNoSection},
    {11, "防蛇咬蝎咬灵符", 208, {1, 27, 1}, kNoSection},
    {12, "防蛇虫入灶灵符", 209, {1, 32, 1}, kNoSection},
    {13, "防精怪侵犯灵符", 210, {1, 21, 1}, kNoSection},
    {14, "除臭虫夜出灵符", 212, {1, 56, 1}, {I, 1, 18, 0}},
    {15, "除白虱灵符", 213, {1, 42, 1}, kNoSection},
    {16, "禳死鬼作害灵符", 190, {1, 5, 1}, kNoSection},
    {17, "镇凶殃鬼不妄侵害法", 31, {1, 32, 1}, {E, 3, 102, 1}},
    {18, "压官呼火速之事法", 59, {1, 28, 1}, {E, 1, 67, 1}},
    {19, "防婢仆窃物灵符", 205, {1, 23, 1}, kNoSection},
    {20, "除小儿食乳灵符", 219, {1, 44, 1}, kNoSection},
    {21, "逃人自至灵符", 222, {1, 85, 1}, kNoSection},
    {22, "见烟自厌灵符", 223, {1, 47, 1}, kNoSection},
    {23, "花卉除虫灵符", 224, {1, 33, 1}, kNoSection},
    {24, "禳婚嫁冲犯灵符", 165, {1, 38, 1}, kNoSection},
    {25, "镇送丧犯忌灵符", 144, {1, 30, 1}, kNoSection},
    {26, "镇人影入棺灵符", 145, {1, 37, 1}, kNoSection},
    {27, "禳妇妨翁姑灵符", 166, {1, 27, 1}, kNoSection},
    {28, "镇邪心邪念灵符", 148, {1, 33, 1}, kNoSection},
    {29, "禳鸟粪污顶灵符", 173, {1, 37, 1}, kNoSection},
    {30, "禳鬼唤人名灵符", 174, {1, 37, 1}, kNoSection},
    {31, "禳禽兽登灶灵符", 175, {1, 36, 1}, kNoSection},
    {32, "禳路见蛇交灵符", 176, {1, 29, 1}, kNoSection},
    {33, "禳六畜人言灵符", 177, {1, 27, 1}, kNoSection},
    {34, "禳骨髅相打灵符", 178, {1, 23, 1}, {I, 1, 25, 0}},
    {35, "禳鸡犬上屋灵符", 181, {1, 31, 1}, kNoSection},
    {36, "禳龟蛇相盘灵符", 167, {1, 33, 1}, kNoSection},
    {37, "禳黄昏鸡叫灵符", 168, {1, 33, 1}, kNoSection},
    {38, "禳夜闻犬哭灵符", 169, {1, 37, 1}, kNoSection},
    {39, "禳童鸡相斗灵符", 170, {1, 29, 1}, kNoSection},
    {40, "禳猫犬作怪灵符", 171, {1, 37, 1}, kNoSection},
    {41, "禳蛇鼠侵耗灵符", 189, {1, 5, 1}, kNoSection},
    {42, "防猫犬偷食灵符", 204, {1, 28, 1}, kNoSection},
    {43, "镇夫妇不和灵符", 154, {1, 30, 1}, kNoSection},
    {44, "禳口舌凶事灵符", 187, {1, 5, 1}, kNoSection},
    {45, "禳灯花结炭灵符", 193, {1, 5, 1}, kNoSection},
    {46, "防衣服蛀伤灵符", 203, {1, 30, 1}, kNoSection},
    {47, "镇梦境不详灵符", 157, {1, 29, 1}, kNoSection},
    {48, "禳夜梦不详灵符", 192, {1, 5, 1}, kNoSection},
    {49, "禳田蚕失利灵符", 188, {1, 5, 1}, kNoSection},
    {50, "镇六畜多病灵符", 158, {1, 23, 1}, kNoSection},
    {51, "禳牛马死亡灵符", 184, {1, 5, 1}, kNoSection},
    {52, "禳猪羊瘟疫灵符", 191, {1, 5, 1}, kNoSection},
    {53, "镇盗贼惊恐人口法", 16, {1, 15, 1}, {E, 2, 70, 1}},
    {54, "禳盗贼觊觎灵符", 194, {1, 5, 1}, kNoSection},
};

// ASSERT_EQ stops before any indexing when table and category differ in length, so
// entries[r.position - 1] stays in range for positions 1..size. The usage tag is always kUsage, so
// only its three sizes come from the row.
void ExpectRows(const CategoryData& c, std::span<const Row> rows) {
  ASSERT_EQ(c.entries.size(), rows.size()) << c.key;
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(r.position) + " " + r.title);
    const EntryData& e = c.entries[r.position - 1];
    EXPECT_STREQ(e.title, r.title);
    EXPECT_EQ(e.picture, r.picture);
    testing::ExpectSize("usage", e.first, {Tag::kUsage, r.usage.lines, r.usage.chars, r.usage.closing});
    testing::ExpectSize("second", e.second, r.second);
    // Every entry in these two categories is drawn at scale 1, uses its own title as heading and
    // is not a side panel, so CheckCategory counts all of them.
    EXPECT_EQ(e.pictureScale, 1);
    EXPECT_EQ(e.headingTitle, nullptr);
    EXPECT_FALSE(e.sidePanel);
    // Titles are the lookup key: each must find its own row.
    EXPECT_EQ(FindEntry(c, r.title), &e);
  }
}

// Both categories must exist under their keys and also be reached from their heading strings,
// which end in a full-width colon. The entry counts fix the list lengths that the row tables rely
// on.
TEST(HealingDailyTable, CategoriesOpenUnderTheirHeadings) {
  ASSERT_NE(FindCategory("治病驱魔"), nullptr);
  ASSERT_NE(FindCategory("日常琐事"), nullptr);
  EXPECT_EQ(FindCategoryByHeading("治病驱魔符咒："), FindCategory("治病驱魔"));
  EXPECT_EQ(FindCategoryByHeading("日常琐事符咒："), FindCategory("日常琐事"));
  EXPECT_EQ(Healing().entries.size(), 27u);
  EXPECT_EQ(Daily().entries.size(), 54u);
}

TEST(HealingDailyTable, RowsInListOrder) {
  ExpectRows(Healing(), kHealingRows);
  ExpectRows(Daily(), kDailyRows);
}

// Lookup is exact and limited to one category. A title from the other category, the same title
// with a trailing space, or one with a single character changed all give nullptr.
TEST(HealingDailyTable, UnknownTitleFindsNothing) {
  EXPECT_EQ(FindEntry(Healing(), "镇刑克法"), nullptr);  // a 日常琐事 title
  EXPECT_EQ(FindEntry(Daily(), "镇刑克法 "), nullptr);
  EXPECT_EQ(FindEntry(Daily(), "镇不祥之兆法"), nullptr);  // the title is written 不详
}

// Expected counts for one category: its entries grouped by second-section tag, then the summed
// content lines and characters of all its sections.
struct Sizes {
  const char* key;
  int usageOnly, withExplanation, withIncantation;
  int lines, chars;
};

TEST(HealingDailyTable, TotalsOfEachCategory) {
  // The kind counts follow from the rows: Healing has 17 kNoSection rows, 7 E and 3 I, which add
  // to 27. Its 49 lines are 28 usage lines (row 12 has two) plus 18 explanation and 3 incantation
  // lines.
  for (const Sizes& s : {Sizes{"治病驱魔", 17, 7, 3, 49, 2100}, Sizes{"日常琐事", 46, 6, 2, 70, 2216}}) {
    SCOPED_TRACE(s.key);
    const CategoryData& c = *FindCategory(s.key);
    std::map<Tag, int> kinds;
    // map operator[] inserts zero for a tag that never occurs, so a kind absent from the category
    // compares as 0.
    for (const EntryData& e : c.entries) ++kinds[e.second.tag];
    EXPECT_EQ(kinds[Tag::kNone], s.usageOnly);
    EXPECT_EQ(kinds[Tag::kExplanation], s.withExplanation);
    EXPECT_EQ(kinds[Tag::kIncantation], s.withIncantation);
    // CheckCategory also runs the per-section checks, so one wrong size is reported both at its
    // section and in these totals.
    testing::Totals t = testing::CheckCategory(c);
    EXPECT_EQ(t.lines, s.lines);
    EXPECT_EQ(t.chars, s.chars);
  }
}

// Sections end in one closing line, except the usage sections of two
// entries and the explanation sections of two others; incantations never.
TEST(HealingDailyTexts, WhichSectionsHaveNoClosingLine) {
  const std::set<std::string_view> bareUsage = {"除三阴疟疾", "除兽鱼骨梗"};
  const std::set<std::string_view> bareExplanation = {"压耗疾疫病连绵法", "镇狡兔食蚕腹肿夫妇不利法"};
  // Counts the four-space lines at the end of a section, stopping at the first content line; an
  // empty section gives 0.
  auto trailing = [](const SectionData& s) {
    auto lines = SectionLines(s);
    int n = 0;
    while (n < static_cast<int>(lines.size()) && lines[lines.size() - 1 - n] == "    ") ++n;
    return n;
  };
  for (const CategoryData* c : {&Healing(), &Daily()}) {
    for (const EntryData& e : c->entries) {
      SCOPED_TRACE(e.title);
      // Usage is checked for every entry and the second section by its tag; any tag other than the
      // two kinds must be kNone.
      EXPECT_EQ(trailing(e.first), bareUsage.count(e.title) ? 0 : 1);
      switch (e.second.tag) {
        case Tag::kExplanation:
          EXPECT_EQ(trailing(e.second), bareExplanation.count(e.title) ? 0 : 1);
          break;
        case Tag::kIncantation: EXPECT_EQ(trailing(e.second), 0); break;
        default: EXPECT_EQ(e.second.tag, Tag::kNone);
      }
    }
  }
}

// Addresses one content line of one entry by category and title; text holds the full line,
// including its four-space indent.
struct Quote {
  const char* category;
  const char* title;
  bool second;  // false: usage section
  int line;     // content line, from 0
  const char* text;
};

const Quote kQuotes[] = {
    {"治病驱魔", "压疾病口舌法", false, 0, "    此符可除病灾、口舌。"},
    {"治病驱魔", "压疾病口舌法", true, 0,
     "    在待人、接物、处世各方面，感到不够圆满顺畅，总是有些滞碍之处；又有或大或小的疾病缠身；同时，又难免有口舌是非之麻烦；遭到这三种状况时，施用本符压制疏化，可求符到灾除。"},
    {"治病驱魔", "镇小儿夜啼灵符", false, 0, "    如有小儿夜啼不止，可以此符贴床脚上，隔日即止，百试百效。"},
    {"治病驱魔", "除三阴疟疾", false, 0, "    用朱砂画于薄黄纸上，随画随念咒语。"},
    {"治病驱魔", "除三阴疟疾", false, 1, "    发疟之日清晨，不用四眼见，对日饮之。或白天吞服。"},
    {"治病驱魔", "除三阴疟疾", true, 0,
     "    吾从东方来 路逢一池水 水中有一龙 九头十八尾 问他吃什么 专吃疟疾鬼 吾奉太上老君急急如律令敕"},
    {"治病驱魔", "令人睡眠灵符", false, 0,
     "    如深夜不寐最伤精神，速以此符置枕下，闭目念咒一百遍（不用记数，至睡眠即可），不用他心，自然有效。"},
    {"治病驱魔", "令人睡眠灵符", true, 0, "    结缔结缔 结缔自在将军在此"},
    {"日常琐事", "镇刑克法", false, 0, "    为人不把亏心使，灵符带身，不犯官司、渎职、欺诈。"},
    {"日常琐事", "镇刑克法", true, 0, "    身凡官司，若缠讼不休，或因而身陷囹圄，遭受刑伤，实是悲事。"},
    {"日常琐事", "镇刑克法", true, 1, "    避免官司刑伤之鬼祟作害，奉持本符，身行诸善，诸恶不作，就能免于“牢狱之灾”！"},
    {"日常琐事", "除臭虫夜出灵符", false, 0,
     "    凡人家忽然臭虫成群而出，使人不得安眠，最为可恶。择危室日朱书或樟脑水书此符，置枕下，诵咒七遍，臭虫自匿迹不敢出。"},
    {"日常琐事", "除臭虫夜出灵符", true, 0, "    危室日生 危室日死 鸡头铁脚将军在此"},
    {"日常琐事", "禳刀鸣釜鸣灵符", false, 0, "    焚贴均可。"},
};

TEST(HealingDailyTexts, QuotedParagraphsExact) {
  for (const Quote& q : kQuotes) {
    SCOPED_TRACE(std::string(q.title) + (q.second ? " second " : " usage ") + std::to_string(q.line));
    const EntryData* e = FindEntry(*FindCategory(q.category), q.title);
    ASSERT_NE(e, nullptr);
    auto lines = SectionLines(q.second ? e->second : e->first);
    // Keeps the index inside the returned lines, so a short section fails here instead of reading
    // past the end.
    ASSERT_LT(q.line, static_cast<int>(lines.size()));
    EXPECT_EQ(lines[q.line], q.text);
  }
}

TEST(HealingDailyTexts, WholeSectionTexts) {
  const EntryData& malaria = *FindEntry(Healing(), "除三阴疟疾");
  // SectionText writes the title, a bracketed label and a colon, then each line prefixed by CRLF.
  // A section with no closing line therefore ends on its last paragraph's text.
  EXPECT_EQ(SectionText(malaria.title, malaria.first),
            "除三阴疟疾[用法]:\r\n    用朱砂画于薄黄纸上，随画随念咒语。\r\n"
            "    发疟之日清晨，不用四眼见，对日饮之。或白天吞服。");
  EXPECT_EQ(SectionText(malaria.title, malaria.second),
            "除三阴疟疾[咒语]:\r\n    吾从东方来 路逢一池水 水中有一龙 九头十八尾 问他吃什么 专吃疟疾鬼 "
            "吾奉太上老君急急如律令敕");

  const EntryData& cry = *FindEntry(Healing(), "镇小儿夜啼灵符");
  EXPECT_EQ(SectionText(cry.title, cry.first),
            "镇小儿夜啼灵符[用法]:\r\n    如有小儿夜啼不止，可以此符贴床脚上，隔日即止，百试百效。\r\n    ");
  // A kNone section renders as an empty string, not as a bare heading.
  EXPECT_EQ(SectionText(cry.title, cry.second), "");

  // entries[0] is 压耗疾疫病连绵法; its row {E, 4, 196, 0} gives four paragraphs and no closing line.
  const EntryData& first = Healing().entries[0];
  std::string explanation = SectionText(first.title, first.second);
  EXPECT_TRUE(explanation.starts_with("压耗疾疫病连绵法[解说]:\r\n    "));
  EXPECT_FALSE(explanation.ends_with("\r\n    "));  // ends on its fourth paragraph
}

// One text serves the twelve entries that only say to burn or paste the
// talisman; no other paragraph of either category is used twice.
TEST(HealingDailyTexts, BurnOrPasteEntriesShareOneText) {
  // These are 1-based positions in 日常琐事. entries[7] is position 8, the first of them, and its text
  // pointer is the one the others must share.
  const std::set<int> positions = {8, 9, 10, 16, 41, 44, 45, 48, 49, 51, 52, 54};
  const char* shared = Daily().entries[7].first.text;
  for (std::size_t i = 0; i < Daily().entries.size(); ++i) {
    const EntryData& e = Daily().entries[i];
    SCOPED_TRACE(e.title);
    if (positions.count(static_cast<int>(i) + 1)) {
      // Compares pointers, not contents: each of these entries must point at the same stored text.
      EXPECT_EQ(e.first.text, shared);
      EXPECT_EQ(SectionLines(e.first), (std::vector<std::string_view>{"    焚贴均可。", "    "}));
      EXPECT_EQ(e.second.tag, Tag::kNone);
      EXPECT_EQ(SectionText(e.title, e.first), std::string(e.title) + "[用法]:\r\n    焚贴均可。\r\n    ");
    } else {
      EXPECT_NE(SectionLines(e.first).front(), "    焚贴均可。");
    }
  }

  // Maps each content line to the first title that used it. Closing lines are skipped because most
  // sections end on one, and entries using the shared text are skipped whole because their second
  // sections are empty. Any later insert that finds the line already present is a repeated
  // paragraph.
  std::map<std::string_view, std::string> seen;
  for (const CategoryData* c : {&Healing(), &Daily()}) {
    for (const EntryData& e : c->entries) {
      if (e.first.text == shared) continue;
      for (const SectionData* s : {&e.first, &e.second}) {
        for (std::string_view line : SectionLines(*s)) {
          if (line == "    ") continue;
          auto [it, fresh] = seen.emplace(line, e.title);
          EXPECT_TRUE(fresh) << e.title << " repeats a paragraph of " << it->second;
        }
      }
    }
  }
}

// Our own incantations follow the quoted ones: phrases apart by one space.
TEST(HealingDailyTexts, IncantationPhrasesSeparatedBySingleSpaces) {
  // Each incantation line must have no double space, at least one space, and no space at either
  // end. The 除三阴疟疾 line, for example, has seven phrases and six single spaces in its 48
  // characters.
  for (const CategoryData* c : {&Healing(), &Daily()}) {
    for (const EntryData& e : c->entries) {
      if (e.second.tag != Tag::kIncantation) continue;
      for (std::string_view line : SectionLines(e.second)) {
        std::string_view body = line.substr(4);
        EXPECT_EQ(body.find("  "), std::string_view::npos) << e.title;
        EXPECT_NE(body.find(' '), std::string_view::npos) << e.title;
        EXPECT_NE(body.front(), ' ') << e.title;
        EXPECT_NE(body.back(), ' ') << e.title;
      }
    }
  }
}

// healingPosition and dailyPosition are 1-based; 0 means the title must not be found in that
// category.
struct SharedCase {
  const EntryData* entry;
  const char* title;
  int picture;
  int usageLines, usageChars, usageClosing;
  int explanationLines, explanationChars;
  // where it stands in the categories of this test; 0: not here
  int healingPosition, dailyPosition;
};

// The first entry appears in neither of these two categories; its usage has two lines and no
// closing line.
const SharedCase kShared[] = {
    {&kZhenZhuXiongXingChen, "镇诸凶星辰之鬼法", 19, 2, 35, 0, 3, 213, 0, 0},
    {&kYaChanFuTaiJian, "压产妇胎坚之鬼法", 4, 1, 25, 1, 1, 127, 5, 0},
    {&kZhenMengMeiJingRen, "镇梦寐惊人之鬼法", 12, 1, 19, 1, 3, 221, 23, 0},
    {&kZhenBuXiangZhiZhao, "镇不详之兆法", 13, 1, 13, 1, 3, 220, 0, 5},
};

TEST(SharedTalismanEntries, SizesAndPlaces) {
  for (const SharedCase& s : kShared) {
    SCOPED_TRACE(s.title);
    const EntryData& e = *s.entry;
    EXPECT_STREQ(e.title, s.title);
    EXPECT_EQ(e.picture, s.picture);
    EXPECT_EQ(e.first.tag, Tag::kUsage);
    EXPECT_EQ(e.first.lines, s.usageLines);
    EXPECT_EQ(e.first.chars, s.usageChars);
    EXPECT_EQ(e.first.closing, s.usageClosing);
    EXPECT_EQ(e.second.tag, Tag::kExplanation);
    EXPECT_EQ(e.second.lines, s.explanationLines);
    EXPECT_EQ(e.second.chars, s.explanationChars);
    EXPECT_EQ(e.second.closing, 1);
    // Re-measures the stored texts against the sizes checked above; the returned totals are not
    // needed here.
    testing::CheckEntry("shared", e);
    // Each pair is a category and the position the entry must hold there; position 0 only requires
    // the title to be absent.
    for (auto [category, position] : {std::pair{&Healing(), s.healingPosition}, std::pair{&Daily(), s.dailyPosition}}) {
      if (position == 0) {
        EXPECT_EQ(FindEntry(*category, s.title), nullptr);
        continue;
      }
      const EntryData& row = category->entries[position - 1];
      // Pointer equality shows the category's row and the shared object use the same stored
      // strings.
      EXPECT_EQ(row.first.text, e.first.text);
      EXPECT_EQ(row.second.text, e.second.text);
      EXPECT_EQ(row.picture, e.picture);
    }
  }
}

// Checks the full usage lines and the openings of three of the four explanation paragraphs.
TEST(SharedTalismanEntries, QuotedLinesOfTheStarEntry) {
  auto usage = SectionLines(kZhenZhuXiongXingChen.first);
  EXPECT_EQ(usage, (std::vector<std::string_view>{"    人若不顺，此符带身，能使逆境转为顺境。",
                                                  "    家如不详，门楣贴立或置厅前上方。"}));
  auto explanation = SectionLines(kZhenZhuXiongXingChen.second);
  ASSERT_EQ(explanation.size(), 4u);
  EXPECT_TRUE(explanation[0].starts_with("    凡人逢喜事或诸事顺利"));
  EXPECT_TRUE(explanation[1].starts_with("    在我们一生之祸福荣辱"));
  EXPECT_TRUE(explanation[2].starts_with("    本符之制化主为"));
}

// A title listed in two categories is one entry: the same picture and the
// same texts in both windows.
TEST(SharedTalismanEntries, SameEntryInEveryCategoryThatListsIt) {
  // first keeps the first EntryData seen for each title across the whole catalogue. Every later
  // sighting is counted in listings and compared with it by picture and rendered text.
  std::map<std::string_view, const EntryData*> first;
  std::map<std::string_view, int> listings;
  for (const CategoryData& c : Catalogue()) {
    for (const EntryData& e : c.entries) {
      auto [it, fresh] = first.emplace(e.title, &e);
      if (fresh) continue;
      ++listings[e.title];
      SCOPED_TRACE(std::string(c.key) + "/" + e.title);
      EXPECT_EQ(e.picture, it->second->picture);
      EXPECT_EQ(SectionText(e.title, e.first), SectionText(it->second->title, it->second->first));
      EXPECT_EQ(SectionText(e.title, e.second), SectionText(it->second->title, it->second->second));
    }
  }
  // Exactly the four titles stand in a second category, none in a third.
  EXPECT_EQ(listings, (std::map<std::string_view, int>{
                          {"压产妇胎坚之鬼法", 1}, {"镇不详之兆法", 1}, {"镇梦寐惊人之鬼法", 1}, {"镇诸凶星辰之鬼法", 1}}));
}

}  // namespace
}  // namespace hx::talisman

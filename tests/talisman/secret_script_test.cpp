/*
 * Checks the secret-script category of the catalogue against the hand-written table kRows and
 * quoted lines. The tables give each entry's position, picture, scale, section sizes and item
 * numbers. The checks cover display order and stored sizes, the totals summed by the count
 * checker, and the numbered steps of the first entry. They also cover item numbering that runs on
 * from one entry into the next, the few lines that two entries share, and exact quoted lines. The
 * first row (pos 1) is handled apart from the others because its sections carry the common
 * usage/incantation tags and a closing line instead of paired numbered items. ItemNumber reads the
 * "    N：" prefix, which both the numbering check and the shared-line check depend on.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "talisman/catalogue.h"
#include "talisman/count_check.h"

namespace hx::talisman {
namespace {

// Every test reaches the category through this lookup by its key, never by an index into the
// catalogue.
const CategoryData& Secret() {
  const CategoryData* c = FindCategory("祝由秘字");
  EXPECT_NE(c, nullptr);
  return *c;
}

// One row of the category's list. items/first/last are 0 for the entry that
// is not a numbered list (数术功治病) and first/last 0 for the unnumbered one.
struct Row {
  // 1-based position in the displayed list; the tests read the entry as entries[pos - 1], so rows
  // must stay in list order.
  int pos;
  const char* title;
  // Each row here holds 84 + pos, and RowsInDisplayOrder checks both that formula and the stored
  // number.
  int picture;
  // 1 for the first row and for 壮阳补肾秘字, 2 for every other row.
  int scale;
  // Line count of each section; the note and usage sections of a numbered entry hold the same
  // number of lines.
  int items;
  // Numbers of the first and last item, so last = first + items - 1; for example row 20 runs
  // 11..22 over 12 items.
  int first;
  int last;
  // Stored character counts of the first and second section; row 1's 519 + 134 = 653 is what
  // StoredSizesAndTotals expects for that entry alone.
  int firstChars;
  int secondChars;
};

// Row 14 (治各种疼痛秘字) starts at 5 although its title carries no 再 or 又, which is why ItemNumbering
// names it outright.
const Row kRows[] = {
    {1, "数术功治病", 85, 1, 0, 0, 0, 519, 134},
    {2, "治病总符", 86, 2, 6, 1, 6, 55, 253},
    {3, "治传染病秘字", 87, 2, 6, 1, 6, 44, 68},
    {4, "治呼吸系统病秘字", 88, 2, 8, 1, 8, 50, 58},
    {5, "提高免疫力秘字", 89, 2, 7, 1, 7, 43, 66},
    {6, "治三焦火胜秘字", 90, 2, 4, 1, 4, 28, 34},
    {7, "治皮肤病秘字", 91, 2, 2, 1, 2, 12, 15},
    {8, "治精神疾病秘字", 92, 2, 10, 1, 10, 70, 73},
    {9, "壮阳补肾秘字", 93, 1, 1, 0, 0, 4, 6},
    {10, "治外感风寒秘字", 94, 2, 5, 1, 5, 32, 73},
    {11, "治邪病秘字", 95, 2, 5, 1, 5, 48, 52},
    {12, "治小儿杂症秘字", 96, 2, 7, 1, 7, 58, 53},
    {13, "治脑风痧气等秘字", 97, 2, 4, 1, 4, 31, 30},
    {14, "治各种疼痛秘字", 98, 2, 5, 5, 9, 30, 37},
    {15, "治耳目鼻喉舌牙秘字", 99, 2, 4, 1, 4, 33, 24},
    {16, "治耳目鼻喉舌牙再秘字", 100, 2, 4, 5, 8, 31, 23},
    {17, "治耳目鼻喉舌牙又秘字", 101, 2, 5, 9, 13, 36, 36},
    {18, "治消化系统病秘字", 102, 2, 5, 1, 5, 41, 42},
    {19, "治消化系统病再秘字", 103, 2, 5, 6, 10, 31, 42},
    {20, "治消化系统病又秘字", 104, 2, 12, 11, 22, 86, 96},
    {21, "治咬伤及外伤秘字", 105, 2, 4, 1, 4, 27, 34},
    {22, "治咬伤及外伤又秘字", 106, 2, 15, 5, 19, 108, 124},
    {23, "治疮痈肿毒秘字", 107, 2, 4, 1, 4, 31, 25},
    {24, "治疮痈肿毒再秘字", 108, 2, 5, 5, 9, 42, 161},
    {25, "治疮痈肿毒又秘字", 109, 2, 8, 10, 17, 60, 85},
    {26, "治妇产科疾病秘字", 110, 2, 3, 1, 3, 26, 19},
    {27, "治妇产科疾病又秘字", 111, 2, 4, 4, 7, 26, 34},
};

TEST(SecretScriptCatalogue, RowsInDisplayOrder) {
  const CategoryData& c = Secret();
  EXPECT_STREQ(c.heading, "祝由秘字：");
  // ASSERT stops the test on a size mismatch, so entries[r.pos - 1] below stays in range.
  ASSERT_EQ(c.entries.size(), std::size(kRows));
  for (const Row& r : kRows) {
    const EntryData& e = c.entries[r.pos - 1];
    SCOPED_TRACE(r.title);
    EXPECT_STREQ(e.title, r.title);
    // FindEntry must hand back this very element, so the title must not also match an earlier
    // entry.
    EXPECT_EQ(FindEntry(c, r.title), &e);
    EXPECT_EQ(e.picture, 84 + r.pos);
    EXPECT_EQ(e.picture, r.picture);
    EXPECT_EQ(e.pictureScale, r.scale);
    EXPECT_EQ(e.headingTitle, nullptr);
    EXPECT_FALSE(e.sidePanel);
    EXPECT_EQ(e.first.chars, r.firstChars);
    EXPECT_EQ(e.second.chars, r.secondChars);
    // Row 1 carries other tags and a closing line; HealingStepsAndIncantations covers it.
    if (r.pos == 1) continue;
    EXPECT_EQ(e.first.tag, Tag::kSecretNote);
    EXPECT_EQ(e.second.tag, Tag::kSecretUsage);
    EXPECT_EQ(e.first.lines, r.items);
    EXPECT_EQ(e.second.lines, r.items);
    EXPECT_EQ(e.first.closing, 0);
    EXPECT_EQ(e.second.closing, 0);
  }
}

TEST(SecretScriptCatalogue, StoredSizesAndTotals) {
  const CategoryData& c = Secret();
  testing::Totals all = testing::CheckCategory(c);
  // 296 is 2 × 148 item lines, plus the first entry's 9; 2646 is the sum of both char columns over
  // rows 2–27 (1083 + 1563).
  EXPECT_EQ(all.lines, 296 + 9);
  EXPECT_EQ(all.chars, 2646 + 653);

  testing::Totals first = testing::CheckEntry(c.key, c.entries[0]);
  EXPECT_EQ(first.lines, 9);
  EXPECT_EQ(first.chars, 653);

  int items = 0;
  // subspan(1) skips the first entry; only first sections are summed, so 148 is half of the 296
  // above.
  for (const EntryData& e : c.entries.subspan(1)) items += e.first.lines;
  EXPECT_EQ(items, 148);
}

TEST(SecretScriptCatalogue, HealingStepsAndIncantations) {
  const EntryData& e = Secret().entries[0];
  EXPECT_EQ(e.first.tag, Tag::kUsage);
  EXPECT_EQ(e.second.tag, Tag::kIncantation);
  EXPECT_EQ(e.first.closing, 1);
  EXPECT_EQ(e.second.closing, 0);

  auto steps = SectionLines(e.first);
  ASSERT_EQ(steps.size(), 6u);
  // Code-point counts after the four-space indent, the "N、" prefix included; the sixth line is
  // checked separately.
  const int kStepChars[] = {26, 78, 262, 91, 62};
  for (int i = 0; i < 5; ++i) {
    std::string prefix = "    " + std::to_string(i + 1) + "、";
    EXPECT_EQ(steps[i].substr(0, prefix.size()), prefix) << "step " << i + 1;
    // substr(4) drops only the ASCII indent, and Utf8Length counts characters, not bytes.
    EXPECT_EQ(Utf8Length(steps[i].substr(4)), static_cast<std::size_t>(kStepChars[i])) << "step " << i + 1;
  }
  // The sixth stored line is the bare indent with no text.
  EXPECT_EQ(steps[5], "    ");

  // The ASCII colon of the common tags, the full-width one of the numbered lists.
  EXPECT_TRUE(SectionText(e.title, e.first).starts_with("数术功治病[用法]:\r\n    1、"));
  EXPECT_TRUE(SectionText(e.title, e.second).starts_with("数术功治病[咒语]:\r\n    1、开笔咒："));
  const EntryData* pill = FindEntry(Secret(), "壮阳补肾秘字");
  ASSERT_NE(pill, nullptr);
  // With closing 0 the whole text is just the heading line plus the one stored line, and nothing
  // follows it.
  EXPECT_EQ(SectionText(pill->title, pill->first), "壮阳补肾秘字[说明]：\r\n    治遗精。");
  EXPECT_EQ(SectionText(pill->title, pill->second), "壮阳补肾秘字[用法]：\r\n    莲子灯心下。");
}

// "    N：text" gives N; a line without a number gives nothing.
std::optional<int> ItemNumber(std::string_view line) {
  std::string_view body = line.substr(4);
  std::size_t colon = body.find("：");
  // A colon at byte 0 leaves no digits to read.
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  int n = 0;
  auto [end, ec] = std::from_chars(body.data(), body.data() + colon, n);
  // end must land exactly on the colon, so a number followed by other text before the colon is
  // rejected.
  if (ec != std::errc() || end != body.data() + colon) return std::nullopt;
  return n;
}

// previousLast carries over from row to row in table order, so the check depends on kRows
// following the list.
TEST(SecretScriptCatalogue, ItemNumbering) {
  const CategoryData& c = Secret();
  int previousLast = 0;
  for (const Row& r : kRows) {
    if (r.pos == 1) continue;
    const EntryData& e = c.entries[r.pos - 1];
    SCOPED_TRACE(e.title);
    auto notes = SectionLines(e.first);
    auto usage = SectionLines(e.second);
    ASSERT_EQ(notes.size(), usage.size());
    ASSERT_EQ(static_cast<int>(notes.size()), r.items);

    // first == 0 marks the one unnumbered entry; it skips the previousLast update below, so row 10
    // is compared with row 8's last, though it starts a new list at 1 anyway.
    if (r.first == 0) {  // 壮阳补肾秘字
      for (auto line : notes) EXPECT_FALSE(ItemNumber(line)) << line;
      for (auto line : usage) EXPECT_FALSE(ItemNumber(line)) << line;
      continue;
    }
    for (std::size_t k = 0; k < notes.size(); ++k) {
      // The optional from ItemNumber compares equal only when it holds that number, so an
      // unnumbered line fails here.
      EXPECT_EQ(ItemNumber(notes[k]), r.first + static_cast<int>(k)) << notes[k];
      EXPECT_EQ(ItemNumber(usage[k]), r.first + static_cast<int>(k)) << usage[k];
    }
    EXPECT_EQ(ItemNumber(notes.back()), r.last);

    std::string_view title = e.title;
    // A 再 or 又 in the title means the numbers run on from the row before; for example row 17
    // starts at 9 after row 16 ends at 8.
    bool continued = Contains(title, "再") || Contains(title, "又");
    if (continued)
      EXPECT_EQ(r.first, previousLast + 1);
    else if (title == "治各种疼痛秘字")
      EXPECT_EQ(r.first, 5);
    else
      EXPECT_EQ(r.first, 1);
    // Updated for every numbered row, including rows that start a fresh list at 1.
    previousLast = r.last;
  }
}

// Maps every line of both sections of the numbered entries to the titles that contain it; the four
// listed lines must occur in exactly two entries, and every other line in only one.
TEST(SecretScriptCatalogue, LinesSharedByTwoEntriesOnly) {
  const std::set<std::string_view> kShared = {
      "    4：米汤下。", "    8：水冲服。", "    1：或贴或佩。", "    15：和土涂。"};
  std::map<std::string_view, std::vector<std::string_view>> owners;
  for (const EntryData& e : Secret().entries) {
    // The tag test leaves out the first entry, whose sections use the common tags.
    if (e.first.tag != Tag::kSecretNote) continue;
    for (const SectionData* s : {&e.first, &e.second})
      for (auto line : SectionLines(*s)) owners[line].push_back(e.title);
  }
  for (auto line : kShared) {
    ASSERT_EQ(owners[line].size(), 2u) << line;
    // Two owners that are the same title would mean a line repeated inside one entry rather than
    // shared.
    EXPECT_NE(owners[line][0], owners[line][1]) << line;
  }
  for (const auto& [line, entries] : owners) {
    if (!kShared.count(line)) {
      EXPECT_EQ(entries.size(), 1u) << line;
    }
  }
}

struct QuotedLine {
  const char* title;
  int section;  // 1: Text3, 2: Text2
  int index;    // content line, from 0
  const char* text;
};

const QuotedLine kQuoted[] = {
    {"数术功治病", 1, 0, "    1、画符之人最好功力深厚（练功方法见“祝由须知”）。"},
    {"数术功治病", 1, 4, "    5、点数完了以后，放下毛笔，双手扶按在符纸的两边，并聚精会神地默念“收笔咒”，咒毕，吸天气一口入腹后复出布（或呵）于符纸上。"},
    {"数术功治病", 2, 0, "    1、开笔咒："},
    {"数术功治病", 2, 1, "    无量度人数术功  师祖助我显神通  白气混沌灌我形  天人合一体通明  体有金光传到手  手有金光传到笔  笔有金光传到纸"},
    {"数术功治病", 2, 2, "    2、收笔咒："},
    {"数术功治病", 2, 3, "    满纸金光载气药  气到病除降邪魔  有求必应气显圣  有应必灵气显神  功德无量传芳名  感谢师祖道长存  数术功无量度人"},
    {"治病总符", 1, 0, "    1：秘字纲领，治男女一切疾病。"},
    {"治病总符", 1, 1, "    2：治一切恶症。"},
    {"治病总符", 1, 2, "    3：治一切恶疾。"},
    {"治病总符", 1, 3, "    4：治上部病符。"},
    {"治病总符", 1, 4, "    5：治中部病符。"},
    {"治病总符", 1, 5, "    6：治下部病符。"},
    {"治病总符", 2, 0, "    1：男用米汤或姜汤或酒服之，女用香附汤服之。"},
    {"治病总符", 2, 1, "    2：焚贴匀可，画符时念咒“唵風宗利那南敏攝 唵喩嗔羅母元明攝”。"},
    {"治病总符", 2, 2, "    3：焚贴匀可，画符时念咒“唵婆羅尊母萬光攝 唵至吉春才朱明光攝”。"},
    {"治病总符", 2, 3, "    4：画符时念咒“上丹明台 白帝除凶 六宮明淨 道化長生 百病速去 使汝長生 吾奉三山九侯元君急急如律令勅”。"},
    {"治病总符", 2, 4, "    5：画符时念咒“中丹赤子 皇帝天仙 預曉吉凶 淨肅心元 丹晶一液 保命延生 吾奉三山九侯元君律令勅”。"},
    {"治病总符", 2, 5, "    6：画符时念咒“下元玄元 黑帝除災 靈海浩湧 濤並三台 尸神滅爽 鬼妖上骸 下元生炁 守其玄關 吾奉三山九侯元君律令勅”。"},
    {"治皮肤病秘字", 1, 0, "    1：治脚气。"},
    {"治皮肤病秘字", 1, 1, "    2：治冻疮。"},
    {"治皮肤病秘字", 2, 0, "    1：木瓜汤送下。"},
    {"治皮肤病秘字", 2, 1, "    2：化灰涂之。"},
    {"壮阳补肾秘字", 1, 0, "    治遗精。"},
    {"壮阳补肾秘字", 2, 0, "    莲子灯心下。"},
    {"治各种疼痛秘字", 1, 0, "    5：治背疼。"},
    {"治各种疼痛秘字", 1, 1, "    6：治头疼。"},
    {"治各种疼痛秘字", 1, 2, "    7：治臂痛。"},
    {"治各种疼痛秘字", 1, 3, "    8：治心疼。"},
    {"治各种疼痛秘字", 1, 4, "    9：治筋疼。"},
    {"治各种疼痛秘字", 2, 0, "    5：羌活汤送下。"},
    {"治各种疼痛秘字", 2, 1, "    6：苏梗汤送下。"},
    {"治各种疼痛秘字", 2, 2, "    7：桂枝汤送下。"},
    {"治各种疼痛秘字", 2, 3, "    8：杳枸汤下。"},
    {"治各种疼痛秘字", 2, 4, "    9：米汤下。"},
    {"治妇产科疾病秘字", 1, 0, "    1：治胎前各疫。"},
    {"治妇产科疾病秘字", 1, 1, "    2：治产后各症。"},
    {"治妇产科疾病秘字", 1, 2, "    3：破积血，生新血。"},
    {"治妇产科疾病秘字", 2, 0, "    1：冲服。"},
    {"治妇产科疾病秘字", 2, 1, "    2：冲服。"},
    {"治妇产科疾病秘字", 2, 2, "    3：和桃仁汁饮下。"},
    {"治妇产科疾病又秘字", 1, 0, "    4：保产。"},
    {"治妇产科疾病又秘字", 1, 1, "    5：催生。"},
    {"治妇产科疾病又秘字", 1, 2, "    6：治妇人诸疾。"},
    {"治妇产科疾病又秘字", 1, 3, "    7：治妇人乳痈。"},
    {"治妇产科疾病又秘字", 2, 0, "    4：砂仁汤送下。"},
    {"治妇产科疾病又秘字", 2, 1, "    5：当归汤下之。"},
    {"治妇产科疾病又秘字", 2, 2, "    6：随症用引送下。"},
    {"治妇产科疾病又秘字", 2, 3, "    7：烧灰用酒服之。"},
};

TEST(SecretScriptCatalogue, FixedLines) {
  for (const QuotedLine& q : kQuoted) {
    const EntryData* e = FindEntry(Secret(), q.title);
    ASSERT_NE(e, nullptr) << q.title;
    auto lines = SectionLines(q.section == 1 ? e->first : e->second);
    // ASSERT guards the index before the line is read.
    ASSERT_LT(q.index, static_cast<int>(lines.size())) << q.title;
    EXPECT_EQ(lines[q.index], q.text) << q.title << " section " << q.section;
  }
}

}  // namespace
}  // namespace hx::talisman

/*
 * Checks the text pieces of the destiny report. These include pillar names in each display mode,
 * and the verdict sentence built from the elements of a pillar's stem, branch and useful god. They
 * also cover the luck-pillar list and the current annual pillars taken from a BirthChart, the
 * fixed text sections picked by codes, and the relations and summary lines. Most tests start from
 * a default BirthChart, set a few fields, and compare whole strings or count markers in them with
 * CountOf. Zero codes throughout are expected to print "无", "外格" or nothing instead of failing.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/text.h"
#include "destiny/report_format.h"
#include "destiny/report_luck.h"
#include "destiny/report_summary.h"
#include "destiny/report_texts.h"
#include "destiny/texts_destiny.h"

namespace hx {
namespace {

// Counts non-overlapping occurrences, because each search resumes just past the previous match; so
// "aaaa" holds "aa" twice, not three times.
int CountOf(const std::string& text, const std::string& piece) {
  int n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
  return n;
}

TEST(FormatGanzhi, ModesAndNone) {
  EXPECT_EQ(FormatGanzhi(1, 1, 1), "甲子");
  EXPECT_EQ(FormatGanzhi(10, 12, 1), "癸亥");
  // A stem code of 0 drops the stem and leaves only the branch name. A stem of 11 is out of range
  // and yields an empty string, which the OrNone variant turns into "无".
  EXPECT_EQ(FormatGanzhi(0, 3, 1), "寅");
  EXPECT_EQ(FormatGanzhi(11, 0, 1), "");
  EXPECT_EQ(FormatGanzhiOrNone(0, 0, 1), "无");
  const char* names[] = {"", "水", "火", "木", "金", "土", "金", "木", "火", "水", "土", ""};
  for (int code = 0; code <= 11; ++code) {
    // Mode 2 ignores the branch and looks the first code up in the table above. Codes 0 and 11
    // give an empty string, which FormatGanzhiOrNone replaces with "无".
    EXPECT_EQ(FormatGanzhi(code, 0, 2), names[code]) << code;
    EXPECT_EQ(FormatGanzhiOrNone(code, 0, 2), code >= 1 && code <= 10 ? names[code] : "无");
  }
  // Mode 3 yields nothing even for a valid pillar, and OrNone with mode 0 falls back to "无" as
  // well.
  EXPECT_EQ(FormatGanzhi(1, 1, 3), "");
  EXPECT_EQ(FormatGanzhiOrNone(1, 1, 0), "无");
  // Month, day, hour and minute are padded to two digits, and the seconds field does not appear in
  // the line.
  EXPECT_EQ(DestinyPrintTimeLine({2001, 2, 3, 4, 5, 6}), "        打印时间：  公元2001年02月03日04时05分。");
}

TEST(PillarVerdict, ExamplesAndOpenings) {
  EXPECT_EQ(PillarVerdict(1, 2, 1, "大运", "十年"),
            "大运天干为水，地支为火，用神为水，大运天干克害地支，相互交战，大运天干虽辅助用神，力度不大。"
            "这十年运气一般，只要作事努力，还是能够取得一些成绩。");
  // With 土 over 木 the sentence says the branch controls the stem and the closing outlook turns
  // poor. The label and span arguments fill "大运" and "这十年".
  EXPECT_EQ(PillarVerdict(5, 3, 1, "大运", "十年"),
            "大运天干为土，地支为木，用神为水，大运地支克害天干，相互交战，天干虽克害用神，力度不大。"
            "这十年运气不佳，作事还需处处小心，很难顺心如意。");
  // When the useful god equals the stem's element the wording becomes "用神也为", and the span "一日"
  // gives "这一日".
  EXPECT_TRUE(PillarVerdict(3, 3, 3, "值日", "一日").starts_with("值日天干为木，地支为木，用神也为木，值日辅助用神。这一日"));
  EXPECT_TRUE(PillarVerdict(3, 1, 3, "小运", "一年").starts_with("小运天干为木，地支为水，用神为木，"));
  // An element outside 1 to 5 in any of the three positions yields an empty string, not a partial
  // sentence.
  for (int bad : {0, 6, -1}) {
    EXPECT_EQ(PillarVerdict(bad, 1, 1, "大运", "十年"), "");
    EXPECT_EQ(PillarVerdict(1, bad, 1, "大运", "十年"), "");
    EXPECT_EQ(PillarVerdict(1, 1, bad, "大运", "十年"), "");
  }
}

// Every one of the 125 cells gives a sentence of the right frame; the cells
// whose verdict depends on the stem name it, and the water row keeps its own
// wording ("可说是", the others "可说时").
TEST(PillarVerdict, EveryCellIsFramed) {
  // Element names indexed as the verdict prints them: 1 水, 2 火, 3 木, 4 金, 5 土.
  const char* names[] = {"", "水", "火", "木", "金", "土"};
  std::set<std::string> texts;
  for (int s = 1; s <= 5; ++s)
    for (int b = 1; b <= 5; ++b)
      for (int u = 1; u <= 5; ++u) {
        std::string t = PillarVerdict(s, b, u, "值年", "一年");
        EXPECT_TRUE(t.starts_with(std::string("值年天干为") + names[s])) << t;
        EXPECT_TRUE(Contains(t, "这一年运气")) << t;
        EXPECT_EQ(LastChar(t), "。");
        texts.insert(t);
      }
  // 5 × 5 × 5 = 125 distinct sentences, so no two cells share a text.
  EXPECT_EQ(texts.size(), 125u);
  // R3 C1: S generates U, B = S.
  EXPECT_TRUE(Contains(PillarVerdict(1, 1, 3, "大运", "十年"), "可说是要风得风"));
  // The same cell shape with 火 as stem and branch and 土 as useful god shows the wording used
  // outside the water row.
  EXPECT_TRUE(Contains(PillarVerdict(2, 2, 5, "大运", "十年"), "可说时要风得风"));
  // R2 C1 and R2 C4 by the stem: 水 controls 火; 金 generates 水.
  EXPECT_TRUE(Contains(PillarVerdict(1, 1, 2, "大运", "十年"), "远离池塘、河流以及有关水类生意。"));
  // Stem 水 with useful 火 names 水 in the warning, while stem 土 with useful 水 below names 土, so the
  // closing sentence takes the stem's element.
  EXPECT_TRUE(PillarVerdict(1, 4, 2, "大运", "十年")
                  .ends_with("如日干也为火而其他运程也都为水的话，恐怕很难度过此关。"));
  EXPECT_TRUE(PillarVerdict(5, 2, 1, "大运", "十年")
                  .ends_with("如日干也为水而其他运程也都为土的话，恐怕很难度过此关。"));
}

TEST(PillarElements, NamesAndClasses) {
  // The stem's element comes first and the branch's second: stem 1 gives 木 and branch 1 gives 水.
  EXPECT_EQ(PillarElementNames(1, 1), "木水");
  EXPECT_EQ(PillarElementNames(3, 3), "火木");
  // A zero stem leaves just the branch element, and codes past 10 stems or 12 branches give
  // nothing.
  EXPECT_EQ(PillarElementNames(0, 5), "土");
  EXPECT_EQ(PillarElementNames(11, 13), "");
  // The second argument selects stems (1) or branches (2), and results use the element numbering
  // above. So stem 7 gives 4 (金) and branch 12 gives 1 (水), while an out-of-range code or kind 3
  // gives 0.
  EXPECT_EQ(ElementClassOf(7, 1), 4);
  EXPECT_EQ(ElementClassOf(10, 1), 1);
  EXPECT_EQ(ElementClassOf(2, 2), 5);
  EXPECT_EQ(ElementClassOf(12, 2), 1);
  EXPECT_EQ(ElementClassOf(11, 1), 0);
  EXPECT_EQ(ElementClassOf(1, 3), 0);
}

TEST(LuckPillars, EntryAndList) {
  BirthChart c;
  // usefulGod[2] holds the useful element the verdicts compare against; the annual test shows the
  // value 1 printing 用神为水.
  c.usefulGod[2] = 2;
  // The arguments are stem, branch, years, months and useful element. A nonzero month count adds
  // the "另8个月" part, and the verdict sits on its own line indented eight spaces.
  EXPECT_TRUE(FormatLuckPillarEntry(3, 3, 3, 8, 2).starts_with("    3周岁另8个月起大运：丙寅(火木)\r\n        大运天干为火"));

  c.firstLuckPillar = {10, 12};  // 癸亥, forward from age 0
  c.luckDirection = 1;
  std::string text;
  AppendLuckPillars(c, text);
  // Starting at age 0 the entries run every ten years up to 100, which makes 11; with zero months
  // no "另" appears.
  EXPECT_EQ(CountOf(text, "起大运："), 11);
  EXPECT_FALSE(Contains(text, "另"));
  EXPECT_TRUE(text.starts_with("    0周岁起大运：癸亥(水水)\r\n"));
  // Stepping forward from 癸亥 wraps around to 甲子.
  EXPECT_TRUE(Contains(text, "\r\n    10周岁起大运：甲子(木水)\r\n"));
  EXPECT_TRUE(Contains(text, "\r\n    100周岁起大运："));

  c.firstLuckPillar = {1, 1};  // 甲子, backward from 7 years 4 months
  c.luckDirection = 2;
  c.luckStartAge = {7, 4};
  text.clear();
  AppendLuckPillars(c, text);
  // From 7 years the ages run 7, 17, …, 97, and the next one, 107, would pass 100. So only 10
  // entries appear, each keeping the 4 months.
  EXPECT_EQ(CountOf(text, "起大运："), 10);
  EXPECT_EQ(CountOf(text, "另4个月起大运："), 10);
  // Direction 2 steps backward, so 甲子 is followed by 癸亥.
  EXPECT_TRUE(Contains(text, "\r\n    17周岁另4个月起大运：癸亥(水水)\r\n"));
  EXPECT_TRUE(Contains(text, "\r\n    97周岁另4个月起大运："));
  EXPECT_FALSE(Contains(text, "107周岁"));

  c.luckDirection = 0;  // no direction: the pillar stays
  text.clear();
  AppendLuckPillars(c, text);
  // All ten entries repeat the first pillar because no step is taken between them.
  EXPECT_EQ(CountOf(text, "起大运：甲子(木水)"), 10);

  BirthChart empty;  // stems and branches of 0: "无" and an empty verdict
  text.clear();
  AppendLuckPillars(empty, text);
  // A default chart gives 11 entries, as in the age-0 case, and each verdict line holds only the
  // eight-space indent.
  EXPECT_EQ(CountOf(text, "起大运：无()\r\n        \r\n"), 11);
}

TEST(AnnualFortune, SixRowsUnderTheHeading) {
  BirthChart c;
  // Useful element 1 (水) for every verdict below.
  c.usefulGod[2] = 1;
  // Six stem-branch pairs, in the order 大运, 小运, 值年, 值月, 值日, 值时. The first pair is 0,0 and prints
  // "无()" with an empty verdict.
  c.annualPillars = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
  std::string text;
  AppendAnnualFortune(c, text);
  // One line break after the heading plus two per row, one for the name and one for the verdict: 1
  // + 6 × 2 = 13.
  EXPECT_EQ(CountOf(text, "\r\n"), 13);
  EXPECT_TRUE(text.starts_with("       当值流年运程：\r\n    大运：无()\r\n        \r\n    小运：甲子(木水)\r\n        小运天干为木"));
  EXPECT_TRUE(Contains(text, "\r\n    值年：乙丑(木土)\r\n        值年天干为木，地支为土，用神为水，"));
  EXPECT_TRUE(Contains(text, "这一年运气"));
  EXPECT_TRUE(Contains(text, "\r\n    值月：丙寅(火木)\r\n        值月"));
  EXPECT_TRUE(Contains(text, "这一月运气"));
  EXPECT_TRUE(Contains(text, "这一日运气"));
  EXPECT_TRUE(Contains(text, "\r\n    值时：戊辰(土土)\r\n        值时天干为土，地支为土，用神为水，"));
  EXPECT_TRUE(Contains(text, "这两个小时运气"));

  // The luck pillar of the list is judged for ten years, here for one.
  c.annualPillars[0] = 3;
  c.annualPillars[1] = 3;
  text.clear();
  AppendAnnualFortune(c, text);
  // 丙寅 has stem element 2 (火) and branch element 3 (木), hence the arguments 2, 3, 1. Only the span
  // differs from the luck-list entry checked below.
  std::string verdict = PillarVerdict(2, 3, 1, "大运", "一年");
  EXPECT_TRUE(Contains(text, "    大运：丙寅(火木)\r\n        " + verdict + "\r\n"));
  EXPECT_TRUE(Contains(FormatLuckPillarEntry(3, 3, 0, 0, 1), PillarVerdict(2, 3, 1, "大运", "十年")));
}

TEST(DestinyTexts, SectionsAndEmptyKeys) {
  BirthChart c;  // pattern 0, useful god 0, elements 0, life palace 0
  std::string text;
  AppendDestinyTexts(c, text);
  // Sections whose code is 0 are left out entirely. The useful god, its element, the favourable
  // element and the life palace still print a heading, with "外格" or "无" and an empty text.
  EXPECT_EQ(text,
            "        用神：外格：\r\n"
            "        用神五行：无：\r\n"
            "        四柱喜五行：无：\r\n"
            "        命宫：无：\r\n");

  // The pattern line takes 9 and the pattern element 2 from the last two entries, and 10912 yields
  // useful-god row 10. The values 3 and 4 pick the careers of 木 and the advice for 金, as the
  // expected string lays out.
  c.usefulGod = {10912, 0, 3, 4, 9, 2};
  // Life palace 甲子 adds the sketch and, on a second line with its own 13-space indent, the studies
  // text for 子.
  c.lifePalace = {1, 1};
  text.clear();
  AppendDestinyTexts(c, text);
  auto expected = "        命局八格：偏印：" + std::string(PatternText(9)) + "\r\n" +
                  "        八格五行：火：" + std::string(PatternElementText(2)) + "\r\n" +
                  "        用神：正印：" + std::string(UsefulGodRow(10)) + "\r\n" +
                  "        用神五行：木：" + std::string(CareersText(3)) + "\r\n" +
                  "        四柱喜五行：金：" + std::string(FavourableAdvice(4)) + "\r\n" +
                  "        命宫：甲子：" + std::string(LifePalaceSketch(1)) + "\r\n" +
                  "             子宫, 土星之垣也, 生于此垣, 以土为主. 其为人也, 才擅专门, 宜习农林, 矿产, "
                  "铁路, 工程, 地质, 建筑等学科, 造诣必高。\r\n";
  EXPECT_EQ(text, expected);

  // The test expects UsefulGodText to give the same text for 6587 as for 6, for 8734 as for 8, and
  // for both 12109 and 11 as for 1. Code 0 gives an empty string.
  EXPECT_EQ(UsefulGodText(6587), UsefulGodText(6));
  EXPECT_EQ(UsefulGodText(8734), UsefulGodText(8));
  EXPECT_EQ(UsefulGodText(12109), UsefulGodText(1));
  EXPECT_EQ(UsefulGodText(0), "");
  EXPECT_EQ(UsefulGodText(11), UsefulGodText(1));
  // Section builders return empty strings for codes outside their tables: patterns 1 to 10,
  // pattern elements up to 5, palaces up to 12.
  EXPECT_EQ(PatternSection(0), "");
  EXPECT_EQ(PatternSection(11), "");
  EXPECT_TRUE(PatternSection(7).starts_with("        命局八格：偏官(七杀)：偏官心性, "));
  EXPECT_EQ(PatternElementSection(6), "");
  EXPECT_EQ(LifePalaceText(13), "");
  EXPECT_EQ(FavourableElementText(0), "");
  EXPECT_EQ(UsefulElementCareers(6), "");
}

TEST(DestinyTexts, StrengthText) {
  BirthChart c;
  // Entry 0 decides 得令: 0 means not, while 1 and 2 both print 得令. Entries 1 to 3 are counts
  // printed as "N处", with 0 printed as 不得. The four phrases are joined by four spaces.
  EXPECT_EQ(StrengthTexts(c), "日干不得令    日干不得地    日干不得生    日干不得助");
  c.strength = {1, 2, 0, 1, 2};
  EXPECT_EQ(StrengthTexts(c), "日干得令    日干2处得地    日干不得生    日干1处得助");
  c.strength = {2, 12, 7, 3, 2};
  EXPECT_EQ(StrengthTexts(c), "日干得令    日干12处得地    日干7处得生    日干3处得助");
}

TEST(RelationsText, NothingPresent) {
  BirthChart c;
  // Part 1 holds the natal relations and part 2 those with the current annual pillars. An empty
  // chart gives nothing for either, and the summary still prints the heading line.
  EXPECT_EQ(RelationsText(c, 1), "");
  EXPECT_EQ(RelationsText(c, 2), "");
  std::string text;
  AppendProfessionalSummary(c, text);
  EXPECT_TRUE(Contains(text, "\r\n        合冲刑害：\r\n"));
}

TEST(RelationsText, PhrasesAndOrder) {
  BirthChart c;
  c.combinations[0] = 5;
  // The combination value names the element of the result, so 5 gives 土 and 1 gives 水.
  EXPECT_EQ(RelationsText(c, 1), " 日干与月干化合为土");
  c.combinations[0] = 1;
  EXPECT_EQ(RelationsText(c, 1), " 日干与月干化合为水");
  c.combinations[0] = 0;
  c.branchRelations[16] = 4;  // no such kind
  EXPECT_EQ(RelationsText(c, 1), "");
  // Parts other than 1 and 2 give an empty string.
  EXPECT_EQ(RelationsText(c, 3), "");
  EXPECT_EQ(RelationsText(c, 0), "");

  // Harms come after the punishments although their entries come first.
  c.branchRelations[8] = 1;
  c.branchRelations[21] = 3;
  c.branchRelations[5] = 2;
  c.combinations[12] = 1;
  c.combinations[4] = 2;
  // Each phrase starts with a space. combinations[4] = 2 gives the 三合 phrase with 火 and
  // combinations[12] the 日胎 combination; then branchRelations entries 5, 21 and 8 follow in that
  // order.
  EXPECT_EQ(RelationsText(c, 1), " 地支三合为火 日胎地支相合 日时地支相冲 胎支受无礼之刑 年月地支相害");

  BirthChart a;
  a.annualRelations[0] = 1;
  a.annualRelations[11] = 2;
  a.punishmentsAndHarms[1] = 3;
  a.punishmentsAndHarms[23] = 1;
  a.punishmentsAndHarms[24] = 1;
  a.punishmentsAndHarms[29] = 3;
  // Each of the six entries of annualRelations and punishmentsAndHarms yields one phrase, shown
  // only in part 2.
  EXPECT_EQ(RelationsText(a, 2),
            " 当值大运地支与生辰八字年支相合 当值流年地支与生辰八字时支相合 当值小运地支与生辰八字年支相冲"
            " 生辰八字年支受当值流年运程的无恩之刑 胎元地支受当值流年运程的无礼之刑"
            " 当值流年地支与生辰八字时支相害");
  // The same chart gives nothing for part 1, since it holds no natal entries.
  EXPECT_EQ(RelationsText(a, 1), "");
}

// The 101 fixed phrases: 47 of part 1 (the five combination headings carry
// an element name) and 54 of part 2. With every entry present each phrase
// appears once; over the kinds 1 to 3 the headings meet 水, 火 and 木.
TEST(RelationsText, EveryPhraseOnce) {
  std::set<std::string> phrases;
  // Phrases of one text, each checked to appear once in it.
  auto collect = [&](const std::string& text) {
    std::set<std::string> own;
    int n = 0;
    // A phrase runs from its leading space to the next space or the end, so no phrase may contain
    // an inner space; n counts them.
    for (std::size_t start = 0; start < text.size(); ++n) {
      EXPECT_EQ(text[start], ' ');
      std::size_t next = text.find(' ', start + 1);
      if (next == std::string::npos) next = text.size();
      std::string phrase = text.substr(start, next - start);
      EXPECT_TRUE(own.insert(phrase).second) << phrase;
      phrases.insert(phrase);
      start = next;
    }
    return n;
  };
  for (int kind = 1; kind <= 3; ++kind) {
    BirthChart c;
    // Filling every array with one kind marks every entry as present at once.
    c.combinations.fill(kind);
    c.branchRelations.fill(kind);
    c.annualRelations.fill(kind);
    c.punishmentsAndHarms.fill(kind);
    // Per kind there are 35 phrases for part 1 and 42 for part 2.
    EXPECT_EQ(collect(RelationsText(c, 1)), 3 + 2 + 8 + 8 + 6 + 8);
    EXPECT_EQ(collect(RelationsText(c, 2)), 12 + 12 + 6 + 12);
  }
  // 101 fixed phrases, less the 5 combination headings, plus those 5 in three element forms: 96 +
  // 15 = 111.
  EXPECT_EQ(phrases.size(), 101u - 5u + 5u * 3u);
  EXPECT_TRUE(phrases.count(" 生辰八字年支受当值流年运程的无恩之刑"));
  EXPECT_TRUE(phrases.count(" 胎元地支受当值流年运程的无礼之刑"));
  EXPECT_TRUE(phrases.count(" 命支受恃势之刑"));
  EXPECT_TRUE(phrases.count(" 当值流年地支与生辰八字时支相害"));
  EXPECT_TRUE(phrases.count(" 地支三会为木"));
}

TEST(ProfessionalSummary, Lines) {
  BirthChart c;
  // Pattern 0 prints 外格 in the final line, useful god 10912 prints 正印, and favourable element 4
  // prints 金.
  c.usefulGod = {10912, 0, 3, 4, 0, 0};
  c.luckStartAge = {7, 0};
  c.firstLuckPillar = {1, 1};
  c.luckDirection = 1;
  c.firstMinorLuckPillar = {2, 2};
  c.minorLuckDirection = 2;
  c.lifePalace = {3, 3};
  // Elements 2 and 3 at positions 8 and 9 print as the life palace's (火 木).
  c.natalElements[8] = 2;
  c.natalElements[9] = 3;
  // A code string holding several codes prints several stems run together, "0" prints 无, and an
  // empty string prints nothing.
  c.hiddenStems = {"10", "1086", "0", ""};
  std::string text;
  AppendProfessionalSummary(c, text);
  EXPECT_EQ(CountOf(text, "\r\n"), 19);
  // The summary ends with the pattern, useful god and favourable element line followed by an empty
  // line.
  EXPECT_TRUE(text.ends_with("        命局八格、用神、四柱喜：  外格 、 正印 、 金\r\n\r\n"));
  // Direction 1 prints 顺行 and 2 prints 逆行, and the minor luck is printed as starting at 满 1 周岁.
  EXPECT_TRUE(text.starts_with("        八字十神： 外格 外格 外格 外格 外格 外格 外格 外格\r\n"
                               "        命宫、胎元、人元干支： 丙寅 ( 火 木 )  、 无 ( 无 无 )  、 癸 癸辛己 无  \r\n"
                               "        命宫、胎元、人元十神： 外格 外格 外格 外格\r\n"
                               "        7 周岁另 0 个月起大运： 甲子  顺行   、  满 1 周岁起小运： 乙丑  逆行\r\n"
                               "        当值流年运程干支：  大运：无(无无)   小运：无(无无)   值年：无(无无)\r\n"
                               "        当值流年运程十神：  大运：外格 外格   小运：外格 外格   值年：外格 外格\r\n"
                               "        当值流年运程干支：  值月：无(无无)   值日：无(无无)   值时：无(无无)\r\n"
                               "        当值流年运程十神：  值月：外格 外格   值日：外格 外格   值时：外格 外格\r\n"
                               "        神煞贵人综合出现： 无\r\n"
                               "        神煞贵人出现在年柱上： 无\r\n"));
  EXPECT_TRUE(Contains(text, "\r\n        神煞贵人出现在流年运程： 无\r\n        合冲刑害：\r\n"
                             "        日干旺衰：  日干不得令    日干不得地    日干不得生    日干不得助\r\n"));
}

}  // namespace
}  // namespace hx

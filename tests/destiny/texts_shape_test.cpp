// Shape of every fixed text of the destiny reports and the bone-weight
// verdict: counts, lengths, punctuation, openings, and no text twice.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/text.h"
#include "destiny/texts_destiny.h"
#include "destiny/texts_weighing.h"

namespace hx {
namespace {

// Matches one character, as split by Utf8Chars, against full-width and ASCII punctuation and the
// space. It is used to check that verse phrases hold only text characters.
bool IsPunctuationOrSpace(const std::string& ch) {
  static const std::set<std::string> marks = {"，", "。", "；", "、", "：", "！", "？", " ", ",", ".", ";"};
  return marks.count(ch) > 0;
}

TEST(VerseTable, KeysVersesAndExplanations) {
  auto all = AllBoneVerses();
  // Two sets of 50 weights each (21, then 23 to 71), offset by 0 and 100: 2 × 50 = 100 entries.
  ASSERT_EQ(all.size(), 100u);
  std::set<int> keys;
  std::map<std::string, int> openings;
  std::set<std::string> texts;
  int explanations = 0;
  for (const BoneVerse& e : all) {
    ASSERT_TRUE(keys.insert(e.key).second) << e.key;
    // The last two digits are the weight and the hundreds digit the set, so 140 is weight 40 in
    // the second set.
    const int w = e.key % 100;
    EXPECT_TRUE(w == 21 || (w >= 23 && w <= 71)) << e.key;
    EXPECT_TRUE(e.key / 100 == 0 || e.key / 100 == 1) << e.key;

    // Four spaces, then four phrases of seven characters closed by ，；，。
    auto chars = Utf8Chars(e.verse);
    // 4 spaces + 4 phrases × (7 characters + 1 closer) = 36 characters.
    ASSERT_EQ(chars.size(), 36u) << e.key;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(chars[i], " ") << e.key;
    const char* closers[] = {"，", "；", "，", "。"};
    for (int p = 0; p < 4; ++p) {
      for (int k = 0; k < 7; ++k)
        EXPECT_FALSE(IsPunctuationOrSpace(chars[4 + 8 * p + k])) << e.key << " phrase " << p;
      // Phrase p occupies characters 4 + 8p to 4 + 8p + 6, and its closer sits at 4 + 8p + 7; for
      // p = 3 that is 35, the last one.
      EXPECT_EQ(chars[4 + 8 * p + 7], closers[p]) << e.key;
    }
    EXPECT_TRUE(texts.insert(e.verse).second) << "verse twice: " << e.key;

    // Weights 26 to 68 carry an explanation, 43 per set, which makes the 86 counted below.
    const bool explained = w >= 26 && w <= 68;
    ASSERT_EQ(e.explanation != nullptr, explained) << e.key;
    if (!explained) continue;
    ++explanations;
    std::string x = e.explanation;
    // An explanation is one line indented four spaces with no line break of its own; the report
    // appends CRLF after it.
    ASSERT_TRUE(x.starts_with("    ")) << e.key;
    std::string body = x.substr(4);
    EXPECT_NE(body[0], ' ') << e.key;
    // Bounds are in characters, not UTF-8 bytes.
    EXPECT_GE(Utf8Length(body), 61u) << e.key;
    EXPECT_LE(Utf8Length(body), 179u) << e.key;
    EXPECT_FALSE(Contains(x, "\r") || Contains(x, "\n")) << e.key;
    EXPECT_EQ(LastChar(x), "。") << e.key;
    // Tallies the first two characters of each body; only three openings occur, with the counts
    // fixed below.
    ++openings[Utf8Mid(body, 0, 2)];
    EXPECT_TRUE(texts.insert(x).second) << "explanation twice: " << e.key;
  }
  EXPECT_EQ(keys.size(), 100u);
  EXPECT_EQ(explanations, 86);
  // 100 verses and 86 explanations, all distinct: 186.
  EXPECT_EQ(texts.size(), 186u);
  EXPECT_EQ(openings["此命"], 79);
  EXPECT_EQ(openings["女命"], 6);
  EXPECT_EQ(openings["八字"], 1);
  EXPECT_EQ(openings.size(), 3u);
}

// Light weights read hard and heavy ones fortunate, in both sets.
TEST(VerseTable, VersesFitTheirWeight) {
  for (int base : {0, 100}) {
    for (int w = 21; w <= 25; ++w) {
      // Weight 22 has no key of its own; FindBoneVerse hands back the weight-21 entry for it.
      std::string v = FindBoneVerse(base + w)->verse;
      EXPECT_TRUE(Contains(v, "苦") || Contains(v, "孤") || Contains(v, "寒") || Contains(v, "穷") ||
                  Contains(v, "薄") || Contains(v, "劳") || Contains(v, "难") || Contains(v, "非"))
          << base + w << v;
    }
    for (int w = 60; w <= 71; ++w) {
      std::string v = FindBoneVerse(base + w)->verse;
      EXPECT_TRUE(Contains(v, "贵") || Contains(v, "福") || Contains(v, "荣")) << base + w << v;
      // A heavy verse may hold 苦 only inside 苦劳.
      EXPECT_FALSE(Contains(v, "苦") && !Contains(v, "苦劳")) << base + w << v;
    }
  }
}

// Copies a string_view into a std::string so the tests can compare, slice and measure the table
// texts as strings.
std::string S(std::string_view v) { return std::string(v); }

TEST(DestinyTextTables, PatternTexts) {
  const char* first[] = {
      "比肩心性, 稳健刚毅, 勇敢冒险, 积极进取, 但易流于孤僻, 缺乏合群, 反为孤立寡合。",
      "劫财心性, 热诚坦直, 坚韧志旺, 奋斗不屈, 但易流于盲目, 缺乏理智, 反为蛮横冲动。",
      "食神心性, 温文随和, 带人宽厚, 善良体贴, 但易流于虚伪, 缺乏是非, 反为迂腐懦弱。",
      "伤官心性, 聪明活跃, 才华横溢, 逞强好胜, 但易流于任性, 缺乏约束, 反为桀傲不驯。",
      "偏财心性, 慷慨重情, 聪明机灵, 乐观开朗, 但易流于虚浮, 缺乏节制, 反为浮华。",
      "正财心性, 勤劳节俭, 踏实保守, 任劳任怨, 但易流于苟且, 缺乏进取, 反为懦弱无能。",
      "偏官心性, 豪爽侠义, 积极进取, 威严机敏, 但易流于偏激, 叛逆霸道, 反为堕落极端。",
      "正官心性, 正直负责, 端庄严肃, 循规蹈矩, 但易流于刻板, 墨守成规, 反为意志不坚。",
      "偏印心性, 精明干练, 反应机敏, 多才多艺, 但易流于孤独, 缺乏人情, 反为自私冷漠。",
      "正印心性, 聪颖仁慈, 淡薄名利, 逆来顺受, 但易流于庸碌, 缺乏进取, 反为迟钝消极。",
  };
  for (int k = 1; k <= 10; ++k) {
    std::string t = S(PatternText(k));
    // Each pattern text opens with the listed sentence and continues past it.
    EXPECT_TRUE(t.starts_with(first[k - 1])) << k;
    EXPECT_GT(t.size(), std::string(first[k - 1]).size()) << k;
    EXPECT_GE(Utf8Length(t), 114u) << k;
    EXPECT_LE(Utf8Length(t), 311u) << k;
  }
  // Codes outside 1 to 10 give an empty text.
  EXPECT_EQ(PatternText(0), "");
  EXPECT_EQ(PatternText(11), "");
}

TEST(DestinyTextTables, PatternElementTexts) {
  const char* opening[] = {"水主智, 其性聪, 其情善, 其味咸, 其色黑.", "火主礼, 其性急, 其情恭, 其味苦, 其色赤.",
                           "木主仁, 其性直, 其情和, 其味酸, 其色青.", "金主义, 其性刚, 其情烈, 其味辣, 其色白.",
                           "土主信, 其性重, 其情厚, 其味甘, 其色黄."};
  const char* names[] = {"水", "火", "木", "金", "土"};
  for (int k = 1; k <= 5; ++k) {
    std::string t = S(PatternElementText(k));
    EXPECT_TRUE(t.starts_with(opening[k - 1])) << k;
    EXPECT_GE(Utf8Length(t), 96u) << k;
    EXPECT_LE(Utf8Length(t), 151u) << k;
    // strong, too strong and too weak
    EXPECT_TRUE(Contains(t, std::string(names[k - 1]) + "旺")) << k;
    EXPECT_TRUE(Contains(t, "过旺")) << k;
    EXPECT_TRUE(Contains(t, "不足")) << k;
  }
  EXPECT_EQ(PatternElementText(6), "");
}

TEST(DestinyTextTables, UsefulGodTexts) {
  const char* first[] = {
      "代表朋友, 兄弟, 同辈,我的合作伙伴,女命之姐妹。",
      "代表男命之姐妹, 女命之兄弟, 并代表朋友, 同辈，竞争对手。",
      "代表福寿、发胖、退休、食禄、晚辈, 学生, 部属，女命之女儿，被我管，受我帮。",
      "代表晚辈, 学生, 部属,男命之祖母, 孙女, 女命之儿子，需我管教，损我精力。",
      "代表横财、爆发、中奖，耗我精力，为我支配，男命之父亲, 女命之婆婆。",
      "代表俸禄、产业、财运、薪资，男命之妻子, 女命之父亲。",
      "代表严厉威武、豪迈爽直、积极进取、叛逆违纪、偏激霸道、机警猜忌，教我管我害我。",
      "代表长官, 上司, 师长、官位、职位、考试、选举、学位、名誉、地位，女命的丈夫, 男命的女儿，能够约身引善。",
      "代表艺术、医业、律师、宗教、技艺、自由业、服务业方面的成就，能够帮我助我，女命之母亲, 男命之祖父, "
      "或本族长辈, 或意外的帮助力量。",
      "代表权力、地位、学业、学术、事业、名誉、福寿，长辈, 贵人, 师长, 男命代表母亲, 女命代表祖父, 女婿，"
      "能够帮我助我。",
  };
  for (int k = 1; k <= 10; ++k) {
    std::string t = S(UsefulGodRow(k));
    // Every row is the entry's description followed by "即为用神，" and a piece of advice.
    EXPECT_TRUE(t.starts_with(std::string(first[k - 1]) + "即为用神，")) << k;
    EXPECT_GE(Utf8Length(t), 49u) << k;
    EXPECT_LE(Utf8Length(t), 146u) << k;
    EXPECT_EQ(LastChar(t), "。") << k;
  }
  EXPECT_EQ(S(UsefulGodRow(1)),
            "代表朋友, 兄弟, 同辈,我的合作伙伴,女命之姐妹。即为用神，就要多与人沟通、合作，不要单独行事。");
  EXPECT_EQ(S(UsefulGodRow(8)),
            "代表长官, 上司, 师长、官位、职位、考试、选举、学位、名誉、地位，女命的丈夫, 男命的女儿，"
            "能够约身引善。即为用神，宜向商界、政界发展。");
}

TEST(DestinyTextTables, CareerTexts) {
  struct Row { const char* opening; const char* ending; };
  const Row rows[] = {
      {"宜水者, 喜北方. 可从事航海, 鱼类, 水产, 水利,冷藏,", "医生, 护士, 占卜等方面的经营和工作。"},
      {"宜火者, 喜南方. 可从事放光, 照明, 光学, 高热, 易燃,", "出版, 公务, 正界等方面的经营和事业。"},
      {"宜木者, 喜东方. 可从事木材,", "等经营和事业。"},
      {"宜金者, 喜西方. 可从事金属工具材料, 坚硬, 决断, 武术, 鉴定,总管,", "伐木, 机械等方面的经营和工作。"},
      {"宜土者, 喜中央之地, 本地. 可从事土产, 地产, 农业, 畜牧,", "墓地管理, 僧尼等方面的经营和事业。"},
  };
  for (int k = 1; k <= 5; ++k) {
    std::string t = S(CareersText(k));
    EXPECT_TRUE(t.starts_with(rows[k - 1].opening)) << k;
    EXPECT_TRUE(t.ends_with(rows[k - 1].ending)) << k;
    EXPECT_GE(Utf8Length(t), 73u) << k;
    EXPECT_LE(Utf8Length(t), 176u) << k;
    // The trades are a list: no full stop or full-width comma inside it.
    std::string list = t.substr(t.find("可从事"));
    EXPECT_FALSE(Contains(list.substr(0, list.size() - 3), "。")) << k;
    EXPECT_FALSE(Contains(list, "，")) << k;
  }
  EXPECT_EQ(S(CareersText(3)),
            "宜木者, 喜东方. 可从事木材, 木器, 家具, 装潢, 木成品, 纸业, 种植,养花, 育树苗, 敬神物品, 香料, "
            "植物性素食品等经营和事业。");
}

TEST(DestinyTextTables, FavourableAdviceIsGivenWhole) {
  const char* texts[] = {
      "四柱喜水, 有利的方位是北方, 不利西南; 其人喜黑色, 不利红色, 黄色,喜居住座北超南的房子, 床的放置南北向, "
      "床头在北, 名字加水字旁有利。",
      "四柱喜火, 有利的方位是南方, 不利北方; 其人喜红色, 不利黑色, 白色,喜居住座南超北的房子, 床的放置南北向, "
      "床头在南, 名字加火字旁有利。",
      "四柱喜木, 有利的方位是东方, 不利西南; 其人喜绿色, 不利白色, 黄色,喜居住座东超西的房子, 床的放置东西向, "
      "床头在东, 名字加木字旁有利。",
      "四柱喜金, 有利的方位是西方, 不利东南; 其人喜白色, 不利红色, 绿色,喜居住座西超东的房子, 床的放置东西向, "
      "床头在西, 名字加金字旁有利。",
      "四柱喜土, 有利的方位是南方, 不利北方; 其人喜红色, 黄色, 不利绿色,白色, 黑色, 喜居住座南超北的房子, "
      "床的放置南北向, 床头在南, 名字加土字旁有利。",
  };
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(S(FavourableAdvice(k)), texts[k - 1]) << k;
    // The length bounds apply to the expected literals, which the equality above ties to the
    // table.
    EXPECT_GE(Utf8Length(texts[k - 1]), 74u);
    EXPECT_LE(Utf8Length(texts[k - 1]), 82u);
  }
}

TEST(DestinyTextTables, LifePalaceTexts) {
  const char* opening[] = {
      "子宫, 天贵星, 志气不凡, 富裕清吉.", "丑宫, 天厄星, 先难得吉, 离祖劳心, 晚年吉.",
      "寅宫, 天权星, 聪明大器, 中年有权柄.", "卯宫, 天赦星, 慷慨疏财, 得权时需谦虚为上.",
      "辰宫, 天如星, 事多反复, 机谋多能.", "巳宫, 天文星, 文章振发, 女命有好夫.",
      "午宫, 天福星, 荣华吉命.", "未宫, 天驿星, 一生劳碌, 离祖始安.",
      "申宫, 天孤星, 不宜早婚, 女命妨夫.", "酉宫, 天秘星, 性情刚直, 时有是非.",
      "戌宫, 天艺星, 心性平和, 艺道有名.", "亥宫, 天寿星, 心慈明悟, 克己助人.",
  };
  // Ruler named in each palace's studies text: 12 branches share 7 rulers.
  const char* rulers[] = {"土星", "土星", "木星", "火星", "金星", "水星",
                          "太阳", "太阴", "水星", "金星", "火星", "木星"};
  const char* branches[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
  std::map<std::string, std::string> byRuler;  // second paragraph without the palace name
  for (int b = 1; b <= 12; ++b) {
    std::string sketch = S(LifePalaceSketch(b));
    const std::string branch = branches[b - 1];
    // A sketch opens with the listed sentence, a space, then the branch name and "宫之人, ".
    EXPECT_TRUE(sketch.starts_with(std::string(opening[b - 1]) + " " + branch + "宫之人, ")) << b;
    EXPECT_GE(Utf8Length(sketch), 190u) << b;
    EXPECT_LE(Utf8Length(sketch), 249u) << b;
    // The last sentence, after the final ". ", must warn of illness with 须防.
    EXPECT_TRUE(Contains(sketch.substr(sketch.rfind(". ")), "须防")) << b;  // illnesses close it
    EXPECT_EQ(LastChar(sketch), "。");

    std::string studies = S(LifePalaceStudies(b));
    // The studies text is indented 13 spaces and opens with the palace of the branch and its
    // ruler.
    const std::string head = Spaces(13) + branch + "宫, " + rulers[b - 1] + "之垣也, 生于此垣, ";
    ASSERT_TRUE(studies.starts_with(head)) << b;
    EXPECT_GE(Utf8Length(studies), 66u) << b;
    EXPECT_LE(Utf8Length(studies), 92u) << b;
    EXPECT_TRUE(Contains(studies, "学科")) << b;
    // Drops the indent and the branch character, so palaces under the same ruler must leave
    // identical remainders.
    std::string rest = studies.substr(Spaces(13).size() + branch.size());
    auto [it, fresh] = byRuler.emplace(rulers[b - 1], rest);
    if (!fresh) { EXPECT_EQ(it->second, rest) << b; }
    for (const std::string& t : {sketch, studies}) EXPECT_FALSE(Contains(t, "\r") || Contains(t, "\n"));
  }
  // Seven distinct rulers, each with one shared remainder.
  EXPECT_EQ(byRuler.size(), 7u);
  EXPECT_EQ(S(LifePalaceStudies(1)),
            "             子宫, 土星之垣也, 生于此垣, 以土为主. 其为人也, 才擅专门, 宜习农林, 矿产, 铁路, "
            "工程, 地质, 建筑等学科, 造诣必高。");
  // 13 spaces plus 子 (3 bytes in UTF-8) make 16 bytes. Putting 丑 in front of the rest gives palace
  // 2's text, both palaces being under 土星.
  EXPECT_EQ(S(LifePalaceStudies(2)), "             丑" + S(LifePalaceStudies(1)).substr(16));
  EXPECT_EQ(LifePalaceSketch(0), "");
  EXPECT_EQ(LifePalaceStudies(13), "");
}

TEST(DestinyTextTables, NoTextTwice) {
  std::set<std::string> seen;
  int count = 0;
  auto add = [&](std::string_view t) {
    ++count;
    EXPECT_TRUE(seen.insert(std::string(t)).second) << t;
  };
  // 10 pattern texts and 10 useful-god rows.
  for (int k = 1; k <= 10; ++k) add(PatternText(k)), add(UsefulGodRow(k));
  for (int k = 1; k <= 5; ++k) add(PatternElementText(k)), add(CareersText(k)), add(FavourableAdvice(k));
  for (int b = 1; b <= 12; ++b) add(LifePalaceSketch(b));
  for (const BoneVerse& e : AllBoneVerses()) {
    add(e.verse);
    if (e.explanation) add(e.explanation);
  }
  // 20 + 15 + 12 + 186 = 233 texts, none repeated.
  EXPECT_EQ(count, 20 + 15 + 12 + 186);
}

}  // namespace
}  // namespace hx

// The 34 star rules and the star-name lists.
#include <gtest/gtest.h>

#include "destiny/birth_chart.h"
#include "destiny/stars_rules.h"

namespace hx {
namespace {

using stars::Four;
// Branch numbers 1 to 12, in the order of the other test files' enums.
enum { Zi = 1, Chou, Yin, Mao, Chen, Si, Wu, Wei, Shen, You, Xu, Hai };
// Stem numbers 1 to 10. The fifth is Wu5 because Wu already names branch 7 in the same scope, and
// a second Wu would not compile.
enum { Jia = 1, Yi, Bing, Ding, Wu5, Ji, Geng, Xin, Ren, Gui };

// Each rule returns a text of position digits, or "0" when no position qualifies. In the calls
// here, digits 1 to 4 follow the four branches or stems in the order they are passed, and 5 and 6
// follow the extra branch arguments.
TEST(StarRules, Stars0To17) {
  using namespace stars;
  // For a 甲 stem, the year 丑, the hour 未 and the fifth argument 未 match, giving 1, 4 and 5. The
  // month 寅, the day 子 and the sixth argument 巳 do not.
  EXPECT_EQ(TianYi(Jia, {Chou, Yin, Zi, Wei}, Wei, Si), "145");
  EXPECT_EQ(TianYi(Bing, {You, Hai, You, Zi}, Chou, Hai), "1236");
  // A rule with no match still returns "0", never an empty text; StarNamesAt depends on this
  // digit.
  EXPECT_EQ(TianYi(Ren, {Zi, Zi, Zi, Zi}, Zi, Zi), "0");

  EXPECT_EQ(TianDe(Yin, {Zi, Yin, Zi, Zi}, {Ding, Jia, Ding, Jia}), "13");
  EXPECT_EQ(TianDe(Mao, {Zi, Yin, Shen, Zi}, {Ding, Ding, Ding, Ding}), "3");
  EXPECT_EQ(YueDe(Wu, {Bing, Jia, Bing, Bing}), "134");
  EXPECT_EQ(YueDe(Hai, {Bing, Jia, Bing, Bing}), "2");

  EXPECT_EQ(SanQi({Zi, Zi, Zi, Zi}, {Yi, Bing, Ding, Yi}), "123");
  EXPECT_EQ(SanQi({Zi, Zi, Zi, Zi}, {Jia, Yi, Bing, Ding}), "234");
  EXPECT_EQ(SanQi({Mao, Si, Wu, Si}, {Jia, Jia, Jia, Jia}), "123");
  EXPECT_EQ(SanQi({Zi, Zi, Zi, Zi}, {Yi, Bing, Ding, Ding}), "123");
  EXPECT_EQ(SanQi({Mao, Mao, Si, Wu}, {Yi, Bing, Ding, Jia}), "234");
  // The same stems as a run in falling order give nothing, so the order of the pillars decides,
  // not only which stems appear.
  EXPECT_EQ(SanQi({Zi, Zi, Zi, Zi}, {Ding, Bing, Yi, Jia}), "0");

  EXPECT_EQ(FuXing(Jia, Bing, Zi, Yin), "13");
  EXPECT_EQ(FuXing(Jia, Jia, Chou, Chou), "0");
  EXPECT_EQ(FuXing(Gui, Ren, Mao, Chen), "13");

  EXPECT_EQ(TaiJi(Wu5, {Chou, Chen, Wei, Zi}), "123");
  EXPECT_EQ(WenChang(Jia, Geng, {Wu, Zi, Zi, Hai}), "14");
  EXPECT_EQ(WenChang(Yi, Yi, {Si, Wu, Zi, Zi}), "12");

  EXPECT_EQ(DeXiu(Wu, {Bing, Jia, Gui, Geng}), "1");
  EXPECT_EQ(DeXiu(Wu, {Bing, Ding, Jia, Geng}), "0");
  EXPECT_EQ(DeXiu(Chou, {Geng, Yi, Jia, Jia}), "1");

  EXPECT_EQ(GuoYin(Jia, Gui, {Xu, Shen, Zi, Zi}), "12");
  EXPECT_EQ(KuiGang(Geng, Xu), "1");
  EXPECT_EQ(KuiGang(Geng, Wu), "0");
  EXPECT_EQ(TianShe(Wu5, Yin, Mao), "1");
  // The same stem and month with a 午 day give nothing, so the day branch takes part in this rule.
  EXPECT_EQ(TianShe(Wu5, Yin, Wu), "0");
  EXPECT_EQ(TianShe(Jia, Zi, Chou), "1");

  EXPECT_EQ(GongLu(Ding, Ding, Si, Wei), "1");
  // Swapping the two branches loses the star, so the rule compares them in one direction only.
  EXPECT_EQ(GongLu(Ding, Ding, Wei, Si), "0");
  EXPECT_EQ(GongLu(Gui, Gui, Chou, Hai), "1");

  EXPECT_EQ(JiangXing({Shen, Zi, Mao, Mao}), "1");
  EXPECT_EQ(JiangXing({Zi, Chou, Mao, Chou}), "0");
  EXPECT_EQ(JiangXing({Zi, Chou, Mao, Mao}), "1");  // day 卯's trio target 卯 in the hour

  EXPECT_EQ(JinShen(Ji, Gui, Si, You), "34");
  EXPECT_EQ(JinShen(Jia, Gui, Si, You), "4");
  EXPECT_EQ(JinYu(Jia, {Chen, Zi, Chen, Zi}), "13");
  EXPECT_EQ(LuShen(Gui, {Zi, Zi, Chou, Zi}), "124");

  EXPECT_EQ(TianYi2({Hai, Zi, Wu, Wu}), "1");
  EXPECT_EQ(TianYi2({Wu, Chou, Zi, Wu}), "1");
  EXPECT_EQ(TianYi2({Wu, Chou, Wu, Zi}), "1");
  EXPECT_EQ(TianYi2({Wu, Chou, Wu, Wu}), "0");

  EXPECT_EQ(XueTang(Jia, Geng, Ji, Hai), "0");
  EXPECT_EQ(XueTang(Jia, Yi, Ji, Hai), "1");
  EXPECT_EQ(XueTang(Gui, Ren, Ren, Xu), "1");
  EXPECT_EQ(XueTang(Gui, Ren, Ren, Zi), "0");
}

TEST(StarRules, Stars18To33) {
  using namespace stars;
  EXPECT_EQ(KongWang(Jia, {Shen, Zi, Xu, You}, Zi, Zi), "14");  // day 甲戌
  EXPECT_EQ(KongWang(Gui, {Wu, Wu, Hai, Wu}, Zi, Chou), "56");  // day 癸亥
  EXPECT_EQ(KongWang(Jia, {Xu, Hai, Zi, Xu}, Hai, Xu), "12456");
  // The hour 丑 is the only change from the line above, and it turns "12456" into "0".
  EXPECT_EQ(KongWang(Jia, {Xu, Hai, Chou, Xu}, Hai, Xu), "0");  // parities differ

  EXPECT_EQ(HuaGai({Yin, Xu, Zi, Chen}), "24");
  EXPECT_EQ(HuaGai({Xu, Zi, Zi, Zi}), "0");  // the year is not compared with its own trio
  EXPECT_EQ(JieSha({Si, Zi, Zi, Zi}), "1");
  EXPECT_EQ(XianChi({Zi, Mao, Yin, You}), "24");

  EXPECT_EQ(YiMa({Wu, Yin, Zi, Yin}, Zi, Zi, Yin), "249");
  EXPECT_EQ(YiMa({Wu, Wu, Shen, Wu}, Yin, 0, 0), "37");

  // Besides digits, a rule can return the letter B. StarNamesAt reads it separately from the digit
  // 3.
  EXPECT_EQ(ShiEDaBai(Ren, Shen, Jia, Chen), "3B");
  EXPECT_EQ(ShiEDaBai(Jia, Zi, Jia, Chen), "B");
  EXPECT_EQ(ShiEDaBai(Gui, Hai, Gui, You), "B");
  // With zero for the two extra stem and branch arguments, the rule returns "0".
  EXPECT_EQ(ShiEDaBai(Gui, Hai, 0, 0), "0");

  EXPECT_EQ(TianLuoDiWang({Hai, Zi, Xu, Zi}, 0, Hai, Zi, "男"), "18");
  EXPECT_EQ(TianLuoDiWang({Hai, Zi, Xu, Zi}, 0, Hai, Zi, "女"), "0");
  EXPECT_EQ(TianLuoDiWang({Si, Si, Chen, Si}, Si, Si, Si, "女"), "124789");
  // An empty sex text gives "0" even where "女" gives six positions.
  EXPECT_EQ(TianLuoDiWang({Si, Si, Chen, Si}, Si, Si, Si, ""), "0");

  EXPECT_EQ(GuChenGuaSu({Zi, Yin, Wu, Wu}), "1");
  EXPECT_EQ(GuChenGuaSu({Zi, Wu, Wu, Wu}), "0");

  EXPECT_EQ(GouJiao({Shen, Hai, Zi, Si}, 0, 0, 0), "24");
  EXPECT_EQ(GouJiao({Yin, Zi, Zi, Zi}, 0, Zi, Hai), "9");
  EXPECT_EQ(GouJiao({Zi, Mao, You, Zi}, Mao, You, Zi), "2378");

  EXPECT_EQ(GuLuan(Ren, Ren, Zi, Zi), "0");
  EXPECT_EQ(GuLuan(Ren, Bing, Zi, Wu), "1");
  EXPECT_EQ(GuLuan(Ren, Jia, Zi, Zi), "0");

  EXPECT_EQ(SiFei(Geng, Shen, Yin), "1");
  EXPECT_EQ(SiFei(Geng, Shen, Wu), "0");
  EXPECT_EQ(SiFei(Ding, Si, Zi), "1");

  EXPECT_EQ(WangShen({Si, Yin, Wu, Xu}), "1");
  EXPECT_EQ(WangShen({Si, Xu, Yin, Wu}), "1");
  EXPECT_EQ(WangShen({Si, Yin, Wu, Wu}), "0");
  EXPECT_EQ(WangShen({Yin, Hai, Mao, Wei}), "1");

  EXPECT_EQ(YangRen(Jia, {Mao, Zi, Mao, Yin}), "13");
  EXPECT_EQ(YinYangChaCuo(Gui, Hai), "1");
  EXPECT_EQ(YinYangChaCuo(Gui, You), "0");

  EXPECT_EQ(YuanChen(Jia, {Zi, Wei, Zi, Zi}, "男"), "2");
  EXPECT_EQ(YuanChen(Jia, {Zi, Si, Si, Wei}, "女"), "23");
  EXPECT_EQ(YuanChen(Yi, {Chou, Wu, Zi, Zi}, "男"), "2");
  // The same holds here: without "男" or "女" the rule returns "0".
  EXPECT_EQ(YuanChen(Jia, {Zi, Wei, Zi, Zi}, ""), "0");

  EXPECT_EQ(ZaiSha({Chen, Zi, Zi, Zi}), "234");
  EXPECT_EQ(ZaiSha({Wu, Zi, Wu, Wu}), "2");
  EXPECT_EQ(ZaiSha({Wei, You, Wu, You}), "24");
}

TEST(StarNames, NameTexts) {
  EXPECT_EQ(StarNameText(0), "  天乙贵人（吉）");
  EXPECT_EQ(StarNameText(18), "  空亡（平）");
  EXPECT_EQ(StarNameText(20), "  驿马（吉）");
  EXPECT_EQ(StarNameText(33), "  灾煞（凶）");
  // Index 34 is one past the last star, and it yields an empty text rather than a name.
  EXPECT_EQ(StarNameText(34), "");
}

TEST(StarNames, Lists) {
  BirthChart c;
  // A default chart gives "无" for every list, including the three summary lists 100 to 102.
  for (int pos : {1, 2, 3, 4, 100, 101, 102}) EXPECT_EQ(StarNamesAt(c, pos), "无") << pos;

  // "15" puts star 0 on the year list (digit 1) and on list 100 (digit 5). The lists for digits 2
  // to 4 stay "无".
  c.starPositions[0] = "15";
  EXPECT_EQ(StarNamesAt(c, 1), "  天乙贵人（吉）");
  EXPECT_EQ(StarNamesAt(c, 100), "  天乙贵人（吉）");
  EXPECT_EQ(StarNamesAt(c, 2), "无");
  EXPECT_EQ(StarNamesAt(c, 3), "无");
  EXPECT_EQ(StarNamesAt(c, 4), "无");

  BirthChart d;
  d.starPositions[21] = "3B";
  // With "3B", the 3 places the star on list 3 and the B on list 101. With "B" alone, list 3
  // returns to "无".
  EXPECT_EQ(StarNamesAt(d, 3), "  十恶大败（凶）");
  EXPECT_EQ(StarNamesAt(d, 101), "  十恶大败（凶）");
  d.starPositions[21] = "B";
  EXPECT_EQ(StarNamesAt(d, 3), "无");
  EXPECT_EQ(StarNamesAt(d, 101), "  十恶大败（凶）");

  BirthChart e;
  e.starPositions[18] = "5";
  EXPECT_EQ(StarNamesAt(e, 100), "  空亡（平）");
  e.starPositions[18] = "6";
  // Digits 5 and 6 both lead to list 100.
  EXPECT_EQ(StarNamesAt(e, 100), "  空亡（平）");
  e.starPositions[0] = "6";
  EXPECT_EQ(StarNamesAt(e, 100), "  天乙贵人（吉）  空亡（平）");

  BirthChart f;
  f.starPositions[20] = "1";
  f.starPositions[18] = "14";
  f.starPositions[15] = "1";
  f.starPositions[19] = "1";
  EXPECT_EQ(StarNamesAt(f, 1), "  禄神（吉）  驿马（吉）  空亡（平）  华盖（平）");
  // Only 空亡 has a 4 in its text ("14"), so it alone reaches list 4.
  EXPECT_EQ(StarNamesAt(f, 4), "  空亡（平）");

  BirthChart g;
  for (int s : {31, 27, 25, 23, 17, 16, 12, 11, 10, 9, 7}) g.starPositions[s] = "1";
  g.starPositions[3] = "234";
  // List 102 prints the names by rising star index (3, 7, 9, … 31), not in the order the loop set
  // them.
  EXPECT_EQ(StarNamesAt(g, 102),
            "  三奇贵人（吉）  德秀贵人（吉）  魁罡贵人（吉）  天赦（吉）  拱禄（吉）  将星（吉）  天医（吉）"
            "  学堂词馆（吉）  孤辰寡宿（凶）  孤鸾煞（凶）  四废（凶）  阴阳差错（凶）");
  // Flag and run stars are never on the pillar lists, even with entry "1" or "234".
  for (int pos : {1, 2, 3, 4, 100, 101}) EXPECT_EQ(StarNamesAt(g, pos), "无") << pos;

  BirthChart h;
  // Star 1 counts by position, so its entry "1" stays off the flag list 102.
  h.starPositions[1] = "1";  // a places star never on list 102
  EXPECT_EQ(StarNamesAt(h, 102), "无");
  h.starPositions[20] = "9";
  h.starPositions[22] = "7";
  h.starPositions[24] = "8";
  // Digits 7, 8 and 9 all lead to list 101.
  EXPECT_EQ(StarNamesAt(h, 101), "  驿马（吉）  天罗地网（凶）  勾绞煞（凶）");
}

TEST(StarNames, TwoPeopleShareNothing) {
  DestinyRequest a{1984, 6, 15, 10, "男", 2024, 6, 1, 12};
  DestinyRequest b{1990, 1, 20, 23, "女", 2024, 6, 1, 12};
  // Running b between two runs of a must leave a's result equal to the first, so no state from one
  // run carries into the next.
  const BirthChart first = ComputeBirthChart(a);
  ComputeBirthChart(b);
  EXPECT_EQ(ComputeBirthChart(a), first);
}

}  // namespace
}  // namespace hx

// The 34 stars of a birth chart and the lists of their names.
#include <array>

#include "destiny/birth_chart.h"
#include "destiny/chart_util.h"
#include "destiny/stars_rules.h"

namespace hx {
namespace {

// Indexed by star number 0..33, the same slots ComputeStars fills. Each name carries two leading
// spaces, so concatenated lists stay separated.
const std::array<const char*, 34> kStarNames = {
    "  天乙贵人（吉）", "  天德贵人（吉）", "  月德贵人（吉）", "  三奇贵人（吉）", "  福星贵人（吉）",
    "  太极贵人（吉）", "  文昌贵人（吉）", "  德秀贵人（吉）", "  国印贵人（吉）", "  魁罡贵人（吉）",
    "  天赦（吉）",     "  拱禄（吉）",     "  将星（吉）",     "  金神（吉）",     "  金舆（吉）",
    "  禄神（吉）",     "  天医（吉）",     "  学堂词馆（吉）", "  空亡（平）",     "  华盖（平）",
    "  驿马（吉）",     "  十恶大败（凶）", "  天罗地网（凶）", "  孤辰寡宿（凶）", "  勾绞煞（凶）",
    "  孤鸾煞（凶）",   "  劫煞（凶）",     "  四废（凶）",     "  亡神（凶）",     "  咸池（凶）",
    "  羊刃（凶）",     "  阴阳差错（凶）", "  元辰大耗（凶）", "  灾煞（凶）"};

// Stars that hold for the chart as a whole, in the order list 102 names them.
constexpr std::array<int, 12> kWholeChartStars = {3, 7, 9, 10, 11, 12, 16, 17, 23, 25, 27, 31};
// Stars found at places, in the order the place lists name them (驿马 before 空亡).
constexpr std::array<int, 22> kPlaceStars = {0,  1,  2,  4,  5,  6,  8,  13, 14, 15, 20,
                                             18, 19, 21, 22, 24, 26, 28, 29, 30, 32, 33};

// Place codes are single characters, so a substring search tests one code in an entry: "134" holds
// 3 but not 2.
bool Has(const std::string& entry, std::string_view code) { return entry.find(code) != std::string::npos; }
// Codes 7, 8 and 9 mark the luck, minor luck and chosen-year branches.
bool HasAnnual(const std::string& entry) { return Has(entry, "7") || Has(entry, "8") || Has(entry, "9"); }

}  // namespace

std::string StarNameText(int star) { return (star >= 0 && star < 34) ? kStarNames[star] : ""; }

void ComputeStars(BirthChart& chart, const std::string& personSex) {
  using namespace stars;
  // pillars holds stem then branch for year, month, day and hour, so p[3] is the month branch and
  // p[4], p[5] the day pillar.
  const auto& p = chart.pillars;
  const auto& a = chart.annualPillars;
  const Four st{p[0], p[2], p[4], p[6]};
  const Four br{p[1], p[3], p[5], p[7]};
  const int ds = p[4], db = p[5], hs = p[6], hb = p[7];
  const int palace = chart.lifePalace[1], conception = chart.conceptionPillar[1];
  // The annual branches sit at odd indices of annualPillars; a[8] and a[9] form the chosen day
  // pillar, which ShiEDaBai marks as B.
  const int luck = a[1], minorLuck = a[3], chosenYear = a[5];
  auto& e = chart.starPositions;
  e[0] = TianYi(ds, br, palace, conception);
  e[1] = TianDe(p[3], br, st);
  e[2] = YueDe(p[3], st);
  e[3] = SanQi(br, st);
  e[4] = FuXing(p[0], ds, p[1], db);
  e[5] = TaiJi(ds, br);
  e[6] = WenChang(p[0], ds, br);
  e[7] = DeXiu(p[3], st);
  e[8] = GuoYin(p[0], ds, br);
  e[9] = KuiGang(ds, db);
  e[10] = TianShe(ds, db, p[3]);
  e[11] = GongLu(ds, hs, db, hb);
  e[12] = JiangXing(br);
  e[13] = JinShen(ds, hs, db, hb);
  e[14] = JinYu(ds, br);
  e[15] = LuShen(ds, br);
  e[16] = TianYi2(br);
  e[17] = XueTang(p[0], ds, chart.lifePalace[0], palace);
  e[18] = KongWang(ds, br, palace, conception);
  e[19] = HuaGai(br);
  e[20] = YiMa(br, luck, minorLuck, chosenYear);
  e[21] = ShiEDaBai(ds, db, a[8], a[9]);
  e[22] = TianLuoDiWang(br, luck, minorLuck, chosenYear, personSex);
  e[23] = GuChenGuaSu(br);
  e[24] = GouJiao(br, luck, minorLuck, chosenYear);
  e[25] = GuLuan(ds, hs, db, hb);
  e[26] = JieSha(br);
  e[27] = SiFei(ds, db, p[3]);
  e[28] = WangShen(br);
  e[29] = XianChi(br);
  e[30] = YangRen(ds, br);
  e[31] = YinYangChaCuo(ds, db);
  e[32] = YuanChen(p[0], br, personSex);
  e[33] = ZaiSha(br);
}

std::string StarNamesAt(const BirthChart& chart, int position) {
  const auto& e = chart.starPositions;
  std::string names;
  // List 102 asks each whole-chart star for a positive value rather than for a place code.
  if (position == 102)
    for (int star : kWholeChartStars)
      if (destiny::EntryValue(e[star]) > 0) names += kStarNames[star];
  // List 101 gathers the annual hits of the four stars that test annual pillars, with B standing
  // for the chosen day.
  if (position == 101) {
    if (HasAnnual(e[20])) names += kStarNames[20];
    if (Has(e[21], "B")) names += kStarNames[21];
    if (HasAnnual(e[22])) names += kStarNames[22];
    if (HasAnnual(e[24])) names += kStarNames[24];
  }
  // Only 天乙 and 空亡 test palace and conception, with codes 5 and 6.
  if (position == 100) {
    if (Has(e[0], "5") || Has(e[0], "6")) names += kStarNames[0];
    if (Has(e[18], "5") || Has(e[18], "6")) names += kStarNames[18];
  }
  // Every position also runs the place-star search with its decimal code, so positions 1..6 match
  // their single digit. Names follow kPlaceStars order, not star number.
  const std::string code = std::to_string(position);
  for (int star : kPlaceStars)
    if (Has(e[star], code)) names += kStarNames[star];
  return names.empty() ? "无" : names;
}

}  // namespace hx

/*
 * Matches deity, gate and star captions against three fixed eight-row tables and keeps the matched
 * text per palace. Refresh reads one field from every outer palace of the shown chart and
 * overwrites only the palaces whose caption matches a row. Palaces with an unmatched caption keep
 * their earlier text, and a slot never written stays empty.
 */
#include "chart/tooltips.h"

#include <utility>

namespace hx {

namespace {

using Row = std::pair<std::string_view, std::string>;

// Each table is built on the first call and lives until the program ends, so TooltipText can hand
// out pointers into it.
const std::array<Row, 8>& Table(TooltipKind kind) {
  static const std::array<Row, 8> kDeities = {{
      {"直符", "直符，天乙之神，诸神之首，大吉之神。事急，宜从此方而出，所到之处百祸消除。"},
      {"九天", "九天，威捍之神，可以扬兵、呐喊、摇旗，出兵布阵。"},
      {"九地", "九地，坚牢之神，可以屯兵、固守、藏形。"},
      {"太阴", "太阴，阴佑之神，可以履符禁敌，闭城藏兵，人有急难，可从此方避之，免其祸患。"},
      {"六合", "六合，护卫之神，可以埋伏、提防不测人，宜婚娶、交易，有急事宜于此方避之，免其害。"},
      {"螣蛇",
       "螣蛇，虚诈之神，司惊恐怪异之事，出此方者，多主精神恍惚，恶梦惊悸。若得奇门会合不忌。"},
      {"勾陈",
       "勾陈，凶猛之神，可以防备贼兵偷营劫寨。主兵戈争斗杀伐病死，若得奇门会合不忌。"},
      {"朱雀",
       "朱雀，奸盗之神，可以提防奸细、窥觇军情。主盗贼、兆亡、口财之事，若得奇门会合不忌。"},
  }};
  static const std::array<Row, 8> kGates = {{
      {"开", "（开门）宜远行、求财、访贵，百事吉祥。"},
      {"休", "（休门）宜修造、进取、聚会、拜谒、求财、嫁娶，百事吉祥。"},
      {"生", "（生门）宜营造、婚姻、嫁娶、谋事、求事、访贵，百事吉祥。此方逢凶化吉，大吉之方。"},
      {"伤",
       "（伤门）宜捕鱼、打猎、捉贼、索债、博戏吉；忌修造、埋葬、上官、出行凶。余事有凶，易得病、"
       "遭灾、受伤、招惹是非。"},
      {"杜", "（杜门）宜诸伐凶逆、掩捕断奸吉。余事有凶。因门受迫吉事不吉，凶事更凶。"},
      {"景", "（景门）宜上书、献策、选士、博戏吉；忌出行、修造、嫁娶凶。余事不吉。"},
      {"死", "（死门）宜行刑、送葬、打猎吉；忌远行、修造、嫁娶大凶。余事有凶，伤人损财。"},
      {"惊", "（惊门）宜博戏、捕捉、斗讼吉；忌出行、谋事凶。余事有凶，遇惊烦恼。"},
  }};
  static const std::array<Row, 8> kStars = {{
      {"辅", "天辅之星远行良，修造埋葬福绵长。    上官移徙皆吉利，喜溢人财百事昌。"},
      {"英", "天英之星嫁娶凶，远行移徙不宜逢。    上官商贾凶败死，造作求财一场空。"},
      {"芮禽",
       "天禽远行偏得利，坐贾行商皆得意。移徙入官嫁娶吉，修造埋葬都丰裕。天芮受道交结宜，嫁娶移徙秋"
       "冬吉。春夏出行皆不利，求其吉事皆虚为。"},
      {"柱", "天柱屯兵藏形利，嫁娶修造祭祀宜。    远行移徙皆不利，入官商贾见凶危。"},
      {"心", "天心求仙合药当，商途客旅财禄昌。    嫁娶迁葬皆吉利，万事秋冬尽高强。"},
      {"蓬",
       "讼庭争竞遇天蓬，胜捷名威万里同。春夏用之皆为吉，秋冬用之半为凶。嫁娶远行皆不利，修造埋葬亦"
       "间空。须得生门同丙乙，用之万事皆昌隆。"},
      {"任", "天任吉星事皆通，祭祀求官嫁娶同。    断灭群凶移徙事，商贾造葬喜重重。"},
      {"冲", "天冲领兵春夏胜，秋冬嫁娶产女惊。    修造埋葬皆不利，移徙入官市贾凶。"},
  }};
  switch (kind) {
    case TooltipKind::kDeity: return kDeities;
    case TooltipKind::kGate: return kGates;
    case TooltipKind::kStar: return kStars;
  }
  // Only a value outside the three enumerators reaches this line; it falls back to the deity
  // table.
  return kDeities;
}

}  // namespace

const std::string* TooltipText(TooltipKind kind, std::string_view caption) {
  // Compares the whole caption with each row key, so a partial caption finds nothing.
  for (const auto& [key, text] : Table(kind))
    if (key == caption) return &text;
  return nullptr;
}

CaptionField TooltipField(TooltipKind kind) {
  switch (kind) {
    case TooltipKind::kDeity: return CaptionField::kDeity;
    case TooltipKind::kGate: return CaptionField::kGate;
    case TooltipKind::kStar: return CaptionField::kStar;
  }
  return CaptionField::kDeity;
}

void ChartTooltips::Refresh(TooltipKind kind, const ChartRecord& chart) {
  // The enumerator value (0..2) selects one of text_'s three rows.
  auto& texts = text_[static_cast<int>(kind)];
  for (int p : kOuterPalaces)
    if (const std::string* t = TooltipText(kind, chart[p].Field(TooltipField(kind)))) texts[p] = *t;
}

const std::string& ChartTooltips::Of(TooltipKind kind, int palace) const {
  static const std::string kNone;
  // Palaces 0 and 5 pass this check; Refresh never writes their slots, so they return empty text.
  if (palace < 0 || palace > 9) return kNone;
  return text_[static_cast<int>(kind)][palace];
}

}  // namespace hx

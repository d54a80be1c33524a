#include "verdict/verdict_palace.h"

namespace hx {

PalaceRead ReadPalace(const ChartWindowModel& chart, int palace) {
  PalaceRead r;
  r.digit = chart.PalaceDigit(palace);
  r.gate = chart.Caption(CaptionField::kGate, palace);
  r.envoyMark = chart.Caption(CaptionField::kEnvoyMark, palace);
  r.star = chart.Caption(CaptionField::kStar, palace);
  r.deity = chart.Caption(CaptionField::kDeity, palace);
  r.earthStem = chart.Caption(CaptionField::kEarthStem, palace);
  r.heavenStem = chart.Caption(CaptionField::kHeavenStem, palace);
  return r;
}

const EscapeTexts kEarthEscape = {
    "地遁，有事呼本旬玉女丁",
    "慎勿反头。其方可以藏休兵钱、立寨安营。建府造、置仓库、筑垣墙、安坟开矿、修道求仙、逃亡绝迹、出阵攻城、百事大吉。"};
const EscapeTexts kHeavenEscape = {
    "天遁，有事呼本旬玉女丁",
    "慎勿反头。其方利朝君王、礼神求福、极利征战、使敌自伏。可以上书献策、求官进职、修身隐迹、剪恶除凶、市买出行、百事俱吉。婚姻入宅，往来此，大吉。"};
const EscapeTexts kHumanEscape = {
    "人遁，有事呼本旬玉女丁",
    "慎勿反头。其方可以选贤人、求猛将、隐形保身、通灵入梦、受道成功、说敌和仇、藏伏献策、嫫、谋结婚姻、添进人口、和合交易、利市十倍。天则随其所求，地则随其所视，人则随其所令，保持全胜之玄机也。"};

std::string EscapeLines(const EscapeTexts& e, const std::string& ding, const std::string& errand) {
  std::string out;
  out += "\r\n";
  out += kPatternHead;
  out += e.opening;
  out += ding;
  out += "而出，其神随护。";
  out += "\r\n        咒曰：“丁";
  out += ding;
  out += "玉女护我佑我，毋令伤我。视我者瞽，听我者反受其殃。”";
  out += "\r\n        咒毕行去，";
  out += errand;
  out += e.closingBody;
  return out;
}

}  // namespace hx

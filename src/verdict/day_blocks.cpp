/*
 * Builds the centre and direction blocks of the day report from the rings of a DayChart. kCells
 * gives each DayDirection the cells it reads from each ring and the texts that frame them.
 * AppendDirection reads six cells for one direction and appends, in order, the gate text, the
 * day-star verse, the twelve-god line and the year and month colour lines. AppendCentre does the
 * same for cell 5 of the three star rings. Every ring read goes through Cell, so an unlaid or
 * out-of-range cell gives empty text and its line is left out. The functions only append; clearing
 * the buffer is up to the caller.
 */
#include "verdict/day_blocks.h"

#include <algorithm>

#include "common/text.h"
#include "verdict/gate_endings.h"

namespace hx::day {

namespace {

// CellsOf indexes this table by the enumerator's value, so the rows must stay in DayDirection
// order. A cardinal row has godCells[1] == 0 and empty side endings. A diagonal row names two
// twelve-god cells and an ending for each. For example, the southeast reads palace 4, gate cell 4
// and gods 5 and 6.
constexpr DirectionCells kCells[8] = {
    {"正东方（木）：", "东方", 3, 3, {4, 0}, {}, {}},
    {"东南方（木）：", "东南方", 4, 4, {5, 6}, {"，偏东方吉；", "，偏南方吉。"}, {"，偏东方凶；", "，偏南方凶。"}},
    {"正南方（火）：", "南方", 9, 5, {7, 0}, {}, {}},
    {"西南方（土）：", "西南方", 2, 6, {8, 9}, {"，偏南方吉；", "，偏西方吉。"}, {"，偏南方凶；", "，偏西方凶。"}},
    {"正西方（金）：", "西方", 7, 7, {10, 0}, {}, {}},
    {"西北方（金）：", "西北方", 6, 8, {11, 12}, {"，偏西方吉；", "，偏北方吉。"}, {"，偏西方凶；", "，偏北方凶。"}},
    {"正北方（水）：", "北方", 1, 1, {1, 0}, {}, {}},
    {"东北方（土）：", "东北方", 8, 2, {2, 3}, {"，偏北方吉；", "，偏东方吉。"}, {"，偏北方凶；", "，偏东方凶。"}},
};

struct GateCore {
  std::string_view gate;
  std::string_view core;
};

// AppendGateText uses the row it matches here as the row of kEndings, so these rows must keep the
// kEndings row order 开 休 生 伤 杜 景 死 惊.
constexpr GateCore kCores[8] = {
    {"开", "（开门金）宜远行、求财、访贵"},
    {"休", "（休门水）宜修造、进取、聚会、拜谒、求财、嫁娶"},
    {"生", "（生门土）宜营造、婚姻嫁娶、谋事、求事、访贵"},
    {"伤", "（伤门木）宜捕鱼、打猎、捉贼、索债、博戏吉；忌修造、埋葬、上官、出行凶。余事有凶，易得病、遭灾、受伤、招惹是非。"},
    {"杜", "（杜门木）宜诸伐凶逆、掩捕断奸吉。余事有凶。"},
    {"景", "（景门火）宜上书、献策、选士、博戏吉；忌出行、修造、嫁娶凶。余事不吉。"},
    {"死", "（死门土）宜行刑、送葬、打猎吉；忌远行、修造、嫁娶大凶。余事有凶，伤人损财。"},
    {"惊", "（惊门金）宜博戏、捕捉、斗讼吉；忌出行、谋事凶。余事有凶，遇惊烦恼。"},
};
// The east alone warns of 谋事 under 惊 more strongly.
constexpr std::string_view kEastStartleCore =
    "（惊门金）宜博戏、捕捉、斗讼吉；忌出行、谋事大凶。余事有凶，遇惊烦恼。";

// Each enumerator indexes kEndingTexts, so the two must list their entries in the same order.
// kNone maps to the empty text, which adds nothing.
enum Ending { kNone, kA, kAPlus, kG, kGPlus, kP, kX };
constexpr std::string_view kEndingTexts[] = {
    "",
    gate_ending::kFine,
    gate_ending::kGreat,
    gate_ending::kFineTurning,
    gate_ending::kGreatTurning,
    gate_ending::kPressedFair,
    gate_ending::kPressedWorse,
};

// Rows by gate (开 休 生 伤 杜 景 死 惊), columns in report order
// (E SE S SW W NW N NE). P and X stand where the gate's element overcomes
// the direction's.
constexpr Ending kEndings[8][8] = {
    {kP, kP, kA, kA, kA, kA, kAPlus, kA},
    {kAPlus, kA, kP, kA, kA, kA, kA, kA},
    {kG, kG, kG, kG, kGPlus, kGPlus, kP, kG},
    {kNone, kNone, kNone, kX, kNone, kNone, kNone, kX},
    {kNone, kNone, kNone, kX, kNone, kNone, kNone, kX},
    {kNone, kNone, kNone, kNone, kX, kX, kNone, kNone},
    {kNone, kNone, kNone, kNone, kNone, kNone, kX, kNone},
    {kX, kX, kNone, kNone, kNone, kNone, kNone, kNone},
};

struct DayStarText {
  std::string_view star;
  std::string_view centreLine;
  std::string_view verse;
};

// Looked up by star name through FindDayStar. A ring cell that names no star here gets no star
// line at all.
constexpr DayStarText kDayStars[9] = {
    {"太乙", "九星：太乙（水）星大吉。",
     "门中见太乙，星曜号贪狼，赌博钱财遂，婚姻大吉昌；远行无阻滞，参谒见贤良，远行三五里，著早辨阴阳。凡出太乙（水）星者，行数里见皂衣人来，求请、进用、婚姻、谒见贤良大吉。"},
    {"摄提", "九星：摄提（土）星不吉。",
     "门中见摄提，百事必迟疑，相生犹自可，相克有灾危；远行多不利，耕地损牛犁，死门相并见，老妇哭悲啼。凡出摄提（土）星者不吉。"},
    {"轩辕", "九星：轩辕（木）星不吉。",
     "门中见轩辕，做事必牵缠，相生能克主，相克主熬煎；远行途阻滞，赌博自输钱，但行三五里，路逢一官员。凡出轩辕（木）星者，远行阻滞、求财不利、更防自己灾危不吉。"},
    {"招摇", "九星：招摇（木）星不吉。",
     "招摇土木星，当门事不成，远行三五里，阴人口舌迎；怪梦虚惊怕，门鸣户作声，前行数十里，必见二亲人。凡出招摇（木）星者，主见妇人口舌、怪梦、惊恐、邻家釜甑鸣、不吉。"},
    {"天符", "九星：天符（土）星不利。",
     "五符号天符，当门妇人谋，相克无好事，行人阻路途；走失难寻觅，路逢一尼姑，前行七八里，可见一亲故。凡出天符（土）星者，主见妇人谋害、行人阻滞、官非口舌不利。"},
    {"青龙", "九星：青龙（金）星大吉。",
     "门中见青龙，求事喜重重，投人逢酒肉，赌博见兴隆；更遇相生位，钱财得不空，前路五六里，医人路上逢。凡出青龙（金）星者，主见酒食、赌博胜、上官、迁移、求财、百事大吉。"},
    {"咸池", "九星：咸池（金）星灾危。",
     "星门号咸池，当门并不宜，远行多不利，相克有灾危；赌博全输光，求财空手归，神仙真妙诀，愚人莫与知。凡出咸池（金）星者，出行求财、赌博空手而归，损失财物、遭病患、堤防自己灾危。"},
    {"太阴", "九星：太阴（土）星大吉。",
     "门中太阴星，百事并不侵，求财皆成就，知交自己寻；前行七八里，牵牛小子临，机审牢收取，此法值千金。凡出太阴（土）星者，行七八里逢小儿牵牛，求干钱财成就吉。"},
    {"天乙", "九星：天乙（火）星大吉。",
     "门中见天乙，相生百事成，求财皆和顺，茶酒自来迎；行去数十里，路逢戴孝人，除服无不验，灾祸甚分明。凡出天乙（火）星者，行三二里主见一妇人著五色衣服抱小儿，百事大吉。"},
};

// Linear search over the nine entries. Returns nullptr for an empty or unknown name, and every
// caller checks for that.
const DayStarText* FindDayStar(std::string_view star) {
  for (const auto& t : kDayStars)
    if (t.star == star) return &t;
  return nullptr;
}

// The lucky and unlucky lists together hold twelve names. IsGod is true only for these names, so
// any other cell text gets no god line.
constexpr std::string_view kLuckyGods[] = {"五符", "天曹", "地府", "风云", "唐符", "国印"};
constexpr std::string_view kUnluckyGods[] = {"风伯", "雨师", "雷公", "天关", "地锁", "天贼"};
// These are seven distinct colours. AppendColour gives 大吉 only to 白; every other colour gets 不吉.
constexpr std::string_view kColours[] = {"白", "黑", "碧", "绿", "黄", "赤", "紫"};

template <std::size_t N>
bool OneOf(std::string_view s, const std::string_view (&list)[N]) {
  // Exact byte comparison against each entry, with no trimming or partial match.
  return std::find(std::begin(list), std::end(list), s) != std::end(list);
}

bool IsLuckyGod(std::string_view g) { return OneOf(g, kLuckyGods); }
bool IsGod(std::string_view g) { return IsLuckyGod(g) || OneOf(g, kUnluckyGods); }
bool IsColour(std::string_view c) { return OneOf(c, kColours); }

// Ring cells are read through here so that a cell outside the ring reads as
// an empty text instead of failing.
template <std::size_t Cells>
std::string_view Cell(const std::array<std::string, Cells>& ring, int i) {
  // Index 0 reads as empty as well, because ring element 0 is never filled. This also lets a
  // cardinal side's godCells[1] of 0 fall through harmlessly.
  return (i >= 1 && i < static_cast<int>(Cells)) ? std::string_view(ring[i]) : std::string_view();
}

// "<lead><colour>气，大吉" for 白, "…气，不吉" for any other colour, then
// `end`; nothing when the cell holds no colour.
void AppendColour(std::string& text, std::string_view lead, std::string_view colour, std::string_view end) {
  // An empty cell, such as one in a ring that was never laid, adds nothing: neither the lead nor
  // the end.
  if (!IsColour(colour)) return;
  text += lead;
  text += colour;
  text += colour == "白" ? "气，大吉" : "气，不吉";
  text += end;
}

}  // namespace

// No bounds check: `d` must be one of the eight enumerators.
const DirectionCells& CellsOf(DayDirection d) { return kCells[static_cast<int>(d)]; }

void AppendGateText(std::string& text, DayDirection d, std::string_view gate) {
  // The gate is matched by exact text. A gate cell holding anything else leaves `text` unchanged,
  // so the direction block begins with the star line.
  for (int g = 0; g < 8; ++g) {
    if (kCores[g].gate != gate) continue;
    text += CellsOf(d).word;
    text += (gate == "惊" && d == DayDirection::kEast) ? kEastStartleCore : kCores[g].core;
    // The row comes from the matched gate and the column from the direction. For example, 开 in the
    // east selects kP, which appends gate_ending::kPressedFair.
    text += kEndingTexts[kEndings[g][static_cast<int>(d)]];
    return;
  }
}

void AppendCentre(std::string& text, const DayChart& chart) {
  // Cell 5 of the day-star, year and month rings is the centre.
  const std::string_view star = Cell(chart.DayStarRing, 5);
  const std::string_view year = Cell(chart.YearStarRing, 5);
  const std::string_view month = Cell(chart.MonthStarRing, 5);
  if (const DayStarText* t = FindDayStar(star)) {
    text += kCrLf;
    // The star line gets eight spaces. The two colour lines follow on the same line, each with its
    // own lead. For example, year 白 and month 黑 give "    九气：本年中宫白气，大吉。    本月中宫黑气，不吉。".
    text.append(8, ' ');
    text += t->centreLine;
  }
  AppendColour(text, "    九气：本年中宫", year, "。");
  AppendColour(text, "    本月中宫", month, "。");
}

void AppendDirection(std::string& text, const DayChart& chart, DayDirection d) {
  const DirectionCells& c = CellsOf(d);
  // Whether the side is diagonal is read from the second god cell, not from the enum.
  const bool diagonal = c.godCells[1] != 0;
  const std::string_view god1 = Cell(chart.TwelveGodRing, c.godCells[0]);
  const std::string_view god2 = diagonal ? Cell(chart.TwelveGodRing, c.godCells[1]) : std::string_view();
  const std::string_view month = Cell(chart.MonthStarRing, c.palace);
  const std::string_view year = Cell(chart.YearStarRing, c.palace);
  const std::string_view star = Cell(chart.DayStarRing, c.palace);
  const std::string_view gate = Cell(chart.GateRing, c.compassCell);

  // The gate text comes first with no line break. The report writer puts the heading and "八门：" in
  // front of the piece.
  AppendGateText(text, d, gate);
  if (const DayStarText* t = FindDayStar(star)) {
    text += kCrLf;
    text += "    九星：";
    text += t->verse;
  }
  // On a cardinal side there is one god, on its own line indented sixteen spaces. Both colour
  // sentences end with 。.
  if (!diagonal) {
    if (IsGod(god1)) {
      text += kCrLf;
      text.append(16, ' ');
      text += "十二神：";
      text += god1;
      text += IsLuckyGod(god1) ? "，吉。" : "，凶。";
    }
    AppendColour(text, "    九气：本年该方", year, "。");
    AppendColour(text, "    本月该方", month, "。");
    return;
  }
  // On a diagonal side each god is followed by its side ending. For example, cell 5 holding 五符 and
  // cell 6 holding 风伯 in the southeast give "    十二神：五符，偏东方吉；风伯，偏南方凶。". The second god has no line
  // break of its own.
  if (IsGod(god1)) {
    text += kCrLf;
    text += "    十二神：";
    text += god1;
    text += IsLuckyGod(god1) ? c.sideLucky[0] : c.sideUnlucky[0];
  }
  if (IsGod(god2)) {
    text += god2;
    text += IsLuckyGod(god2) ? c.sideLucky[1] : c.sideUnlucky[1];
  }
  // The year sentence ends with ；, and the month lead has no indent, so the two read as one
  // sentence.
  AppendColour(text, "    九气：本年该方", year, "；");
  AppendColour(text, "本月该方", month, "。");
}

}  // namespace hx::day

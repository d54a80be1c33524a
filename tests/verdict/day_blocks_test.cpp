/*
 * Checks the texts the day report builds from a DayChart: the centre block from the star rings,
 * each direction's block of gate text, day-star verse, twelve gods and year and month qi, and the
 * gate sentence for each gate and direction. The Append functions add to a string, so small
 * wrappers start each call from an empty string and compare exactly what was added. The gate tests
 * pin the whole eight-by-eight grid of gates and directions: the opening words of each sentence,
 * when a gate counts as pressed by its element, and which ending each cell takes.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/text.h"
#include "verdict/day_blocks.h"
#include "verdict/day_rings.h"
#include "verdict/day_summary.h"

namespace hx::day {
namespace {

// The full text expected for 太乙 as a direction's day star, shared by three direction tests.
constexpr std::string_view kTaiyiVerse =
    "门中见太乙，星曜号贪狼，赌博钱财遂，婚姻大吉昌；远行无阻滞，参谒见贤良，远行三五里，著早辨阴阳。凡出太乙（水）星者，行数里见皂衣人来，求请、进用、婚姻、谒见贤良大吉。";

std::string GateText(DayDirection d, std::string_view gate) {
  std::string text;
  AppendGateText(text, d, gate);
  return text;
}

std::string DescribeCentre(const DayChart& chart) {
  std::string text;
  AppendCentre(text, chart);
  return text;
}

std::string DescribeDirection(const DayChart& chart, DayDirection d) {
  std::string text;
  AppendDirection(text, chart, d);
  return text;
}

// The size check comes first so substr never starts past the end, and an empty suffix always
// matches.
bool EndsWith(std::string_view s, std::string_view e) {
  return s.size() >= e.size() && s.substr(s.size() - e.size()) == e;
}

TEST(DayCentreBlock, DayStarLineCarriesTheFlyingStars) {
  DayChart c;
  // Index 5 of each star ring is the centre cell. The day-star line opens with CRLF and eight
  // spaces, and the qi parts follow it after four spaces each.
  c.DayStarRing[5] = "太乙";
  c.YearStarRing[5] = "白";
  c.MonthStarRing[5] = "黄";
  EXPECT_EQ(DescribeCentre(c),
            "\r\n        九星：太乙（水）星大吉。    九气：本年中宫白气，大吉。    本月中宫黄气，不吉。");
  struct Row { const char* star; const char* line; };
  for (const Row& r : {Row{"青龙", "九星：青龙（金）星大吉。"}, Row{"太阴", "九星：太阴（土）星大吉。"},
                       Row{"天乙", "九星：天乙（火）星大吉。"}, Row{"天符", "九星：天符（土）星不利。"},
                       Row{"咸池", "九星：咸池（金）星灾危。"}, Row{"摄提", "九星：摄提（土）星不吉。"},
                       Row{"轩辕", "九星：轩辕（木）星不吉。"}, Row{"招摇", "九星：招摇（木）星不吉。"}}) {
    DayChart d;
    d.DayStarRing[5] = r.star;
    EXPECT_EQ(DescribeCentre(d), std::string("\r\n        ") + r.line);
  }
  // Cells that hold nothing known contribute nothing.
  DayChart empty;
  // An empty chart adds nothing. With only a month qi set, the text starts with its four spaces
  // and no line break.
  EXPECT_EQ(DescribeCentre(empty), "");
  empty.MonthStarRing[5] = "白";
  EXPECT_EQ(DescribeCentre(empty), "    本月中宫白气，大吉。");
}

// The east reads index 3 of the gate and star rings but index 4 of the twelve-god ring. Its god
// line is indented sixteen spaces, and the god is judged 吉 for 五符 and 凶 for 天贼.
TEST(DayDirectionBlock, CardinalBlockHasThreeLines) {
  DayChart c;
  c.GateRing[3] = "开";
  c.DayStarRing[3] = "太乙";
  c.TwelveGodRing[4] = "五符";
  c.YearStarRing[3] = "紫";
  c.MonthStarRing[3] = "白";
  EXPECT_EQ(DescribeDirection(c, DayDirection::kEast),
            "东方（开门金）宜远行、求财、访贵。因门受迫只得中平且余事不吉。\r\n    九星：" +
                std::string(kTaiyiVerse) +
                "\r\n                十二神：五符，吉。    九气：本年该方紫气，不吉。    本月该方白气，大吉。");
  c.TwelveGodRing[4] = "天贼";
  EXPECT_TRUE(Contains(DescribeDirection(c, DayDirection::kEast), "十二神：天贼，凶。"));
}

// The southeast reads gate and star index 4 and gods 5 and 6. Its two gods are named 偏东 and then
// 偏南, and the year and month qi are joined by ；.
TEST(DayDirectionBlock, DiagonalBlockReadsTwoGodsAndJoinsTheStars) {
  DayChart c;
  c.GateRing[4] = "杜";
  c.DayStarRing[4] = "太乙";
  c.TwelveGodRing[5] = "风伯";
  c.TwelveGodRing[6] = "国印";
  c.YearStarRing[4] = "白";
  c.MonthStarRing[4] = "赤";
  EXPECT_EQ(DescribeDirection(c, DayDirection::kSoutheast),
            "东南方（杜门木）宜诸伐凶逆、掩捕断奸吉。余事有凶。\r\n    九星：" + std::string(kTaiyiVerse) +
                "\r\n    十二神：风伯，偏东方凶；国印，偏南方吉。    九气：本年该方白气，大吉；本月该方赤气，不吉。");

  // Each diagonal reads two neighbouring god cells: southwest 8 and 9, northwest 11 and 12,
  // northeast 2 and 3. With only gods set, the block is CRLF followed by the god line.
  struct Side { DayDirection d; int first, second; const char* text; };
  for (const Side& s : {Side{DayDirection::kSouthwest, 8, 9, "    十二神：天关，偏南方凶；唐符，偏西方吉。"},
                        Side{DayDirection::kNorthwest, 11, 12, "    十二神：天关，偏西方凶；唐符，偏北方吉。"},
                        Side{DayDirection::kNortheast, 2, 3, "    十二神：天关，偏北方凶；唐符，偏东方吉。"}}) {
    DayChart d;
    d.TwelveGodRing[s.first] = "天关";
    d.TwelveGodRing[s.second] = "唐符";
    EXPECT_EQ(DescribeDirection(d, s.d), std::string("\r\n") + s.text);
  }
}

TEST(DayDirectionBlock, MissingCellsLeaveNoTrace) {
  DayChart c;
  c.DayStarRing[8] = "太乙";
  // Only god cell 3 is set, so the northeast's god line has no 十二神 heading and follows straight
  // after the verse.
  c.TwelveGodRing[3] = "五符";  // only the second cell of the northeast
  // No gate: the block starts with the verse's line break, so the report's
  // "    八门：" stands alone; the second god follows the verse directly.
  EXPECT_EQ(DescribeDirection(c, DayDirection::kNortheast),
            "\r\n    九星：" + std::string(kTaiyiVerse) + "五符，偏东方吉。");
  // An unrecognised gate at northeast index 2 adds no text.
  c.GateRing[2] = "X";
  EXPECT_EQ(DescribeDirection(c, DayDirection::kNortheast),
            "\r\n    九星：" + std::string(kTaiyiVerse) + "五符，偏东方吉。");
}

TEST(DayGateTexts, ExamplesAndTheEasternStartle) {
  EXPECT_EQ(GateText(DayDirection::kEast, "开"), "东方（开门金）宜远行、求财、访贵。因门受迫只得中平且余事不吉。");
  EXPECT_EQ(GateText(DayDirection::kSouthwest, "伤"),
            "西南方（伤门木）宜捕鱼、打猎、捉贼、索债、博戏吉；忌修造、埋葬、上官、出行凶。余事有凶，易得病、遭灾、受伤、招惹是非。因门受迫吉事不吉，凶事更凶。");
  EXPECT_EQ(GateText(DayDirection::kNorth, "开"), "北方（开门金）宜远行、求财、访贵，百事大吉。");
  EXPECT_EQ(GateText(DayDirection::kEast, "惊"),
            "东方（惊门金）宜博戏、捕捉、斗讼吉；忌出行、谋事大凶。余事有凶，遇惊烦恼。因门受迫吉事不吉，凶事更凶。");
  EXPECT_EQ(GateText(DayDirection::kSoutheast, "惊"),
            "东南方（惊门金）宜博戏、捕捉、斗讼吉；忌出行、谋事凶。余事有凶，遇惊烦恼。因门受迫吉事不吉，凶事更凶。");
  EXPECT_EQ(GateText(DayDirection::kNorth, "生"),
            "北方（生门土）宜营造、婚姻嫁娶、谋事、求事、访贵。因门受迫只得中平且余事不吉。");
  EXPECT_EQ(GateText(DayDirection::kWest, "生"),
            "西方（生门土）宜营造、婚姻嫁娶、谋事、求事、访贵，百事大吉。此方逢凶化吉，大吉之方。");
  EXPECT_EQ(GateText(DayDirection::kSouth, "休"),
            "南方（休门水）宜修造、进取、聚会、拜谒、求财、嫁娶。因门受迫只得中平且余事不吉。");
  EXPECT_EQ(GateText(DayDirection::kEast, "休"), "东方（休门水）宜修造、进取、聚会、拜谒、求财、嫁娶，百事大吉。");
  EXPECT_EQ(GateText(DayDirection::kSouth, "景"), "南方（景门火）宜上书、献策、选士、博戏吉；忌出行、修造、嫁娶凶。余事不吉。");
  // Only the one-character gate name is recognised: "休门" gives an empty text.
  EXPECT_EQ(GateText(DayDirection::kEast, "休门"), "");
}

// A gate is pressed exactly where its element overcomes the direction's.
TEST(DayGateTexts, PressedWhereTheGateOvercomesTheDirection) {
  const std::string gates[8] = {"开", "休", "生", "伤", "杜", "景", "死", "惊"};
  // Each gate's element sits beside it, and dirElement lists the directions in report order (E SE
  // S SW W NW N NE).
  const char* gateElement[8] = {"金", "水", "土", "木", "木", "火", "土", "金"};
  const char* dirElement[8] = {"木", "木", "火", "土", "金", "金", "水", "土"};  // report order
  // Metal overcomes wood, wood overcomes earth, earth overcomes water, water overcomes fire and
  // fire overcomes metal. For example, 开 (metal) in the east (wood) is pressed, as is 休 (water) in
  // the south (fire).
  auto overcomes = [](std::string_view a, std::string_view b) {
    return (a == "金" && b == "木") || (a == "木" && b == "土") || (a == "土" && b == "水") ||
           (a == "水" && b == "火") || (a == "火" && b == "金");
  };
  for (int g = 0; g < 8; ++g) {
    for (int d = 0; d < 8; ++d) {
      const DayDirection dir = kReportOrder[d];
      const std::string text = GateText(dir, gates[g]);
      SCOPED_TRACE(text);
      EXPECT_TRUE(text.starts_with(std::string(CellsOf(dir).word) + "（" + gates[g] + "门" + gateElement[g] + "）"));
      // Either pressed ending counts: the mild ending or the severe one.
      const bool pressed = EndsWith(text, "。因门受迫只得中平且余事不吉。") || EndsWith(text, "因门受迫吉事不吉，凶事更凶。");
      EXPECT_EQ(pressed, overcomes(gateElement[g], dirElement[d]));
      // A 生 gate that is not pressed always adds the 逢凶化吉 sentence, as the G and G+ cells of the
      // table below also show.
      if (gates[g] == "生" && !pressed) {
        EXPECT_TRUE(EndsWith(text, "此方逢凶化吉，大吉之方。"));
      }
    }
  }
}

// Every direction and gate ends as the table of endings says; a swapped
// 吉祥 / 大吉 cell reads just as well, so each cell is pinned here.
TEST(DayGateTexts, EndingOfEveryDirectionAndGate) {
  const std::string_view gates[8] = {"开", "休", "生", "伤", "杜", "景", "死", "惊"};
  // Rows by gate, columns in report order E SE S SW W NW N NE.
  const char* const table[8][8] = {
      {"P", "P", "A", "A", "A", "A", "A+", "A"},     {"A+", "A", "P", "A", "A", "A", "A", "A"},
      {"G", "G", "G", "G", "G+", "G+", "P", "G"},    {"-", "-", "-", "X", "-", "-", "-", "X"},
      {"-", "-", "-", "X", "-", "-", "-", "X"},      {"-", "-", "-", "-", "X", "X", "-", "-"},
      {"-", "-", "-", "-", "-", "-", "X", "-"},      {"X", "X", "-", "-", "-", "-", "-", "-"},
  };
  const std::map<std::string_view, std::string_view> endings = {
      {"A", "，百事吉祥。"},
      {"A+", "，百事大吉。"},
      {"G", "，百事吉祥。此方逢凶化吉，大吉之方。"},
      {"G+", "，百事大吉。此方逢凶化吉，大吉之方。"},
      {"P", "。因门受迫只得中平且余事不吉。"},
      {"X", "因门受迫吉事不吉，凶事更凶。"},
  };
  for (int g = 0; g < 8; ++g) {
    for (int d = 0; d < 8; ++d) {
      const std::string text = GateText(kReportOrder[d], gates[g]);
      SCOPED_TRACE(text);
      const std::string_view cell = table[g][d];
      // A - cell is the core sentence alone. It ends with 。 but with none of the six endings.
      if (cell == "-") {
        // The core alone, which itself ends in a full stop.
        EXPECT_TRUE(EndsWith(text, "。"));
        for (const auto& [name, ending] : endings) {
          EXPECT_FALSE(EndsWith(text, ending)) << name;
        }
        continue;
      }
      EXPECT_TRUE(EndsWith(text, endings.at(cell)));
      // A and P cells must not carry the 逢凶化吉 sentence, which keeps them apart from G and from a
      // pressed 生.
      if (cell == "A" || cell == "P") {
        EXPECT_FALSE(EndsWith(text, "此方逢凶化吉，大吉之方。"));
      }
    }
  }
}

}  // namespace
}  // namespace hx::day

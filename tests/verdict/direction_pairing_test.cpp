/*
 * Checks the stem pairing and star-gate pairing steps of a direction verdict. Cases lay captions
 * on a plain or cleared chart, then either call one step through RunStep, which reports that
 * step's rating word, score change and text, or build a DirectionRun so that both steps append in
 * order to one VerdictState. When there is no star or gate, the star-gate step repeats the word
 * the stem step gave.
 */
#include <gtest/gtest.h>

#include <map>

#include "direction_fixtures.h"
#include "verdict/direction_verdict.h"

namespace hx {
namespace {

using testing::Captions;
using testing::PlainChart;
using testing::RunStep;
using testing::SetPalace;

// Each of the 81 cells of the 9 by 9 table carries one of four words: 7 + 24 + 43 + 7 = 81.
TEST(StemPairing, GridCounts) {
  std::map<std::string, int> count;
  for (int h = 0; h < 9; ++h)
    for (int e = 0; e < 9; ++e) ++count[RatingWord(StemPairCell(h, e))];
  EXPECT_EQ(count["大吉"], 7);
  EXPECT_EQ(count["吉"], 24);
  EXPECT_EQ(count["凶"], 43);
  EXPECT_EQ(count["大凶"], 7);
  // Not symmetric: 乙 over 丙 is 吉, 丙 over 乙 is 大吉.
  EXPECT_EQ(StemPairCell(0, 1), Rating::kGood);
  EXPECT_EQ(StemPairCell(1, 0), Rating::kGreatGood);
}

TEST(StemPairing, Cases) {
  struct Case {
    const char* heaven;
    const char* earth;
    const char* rating;
    float change;
  };
  // One stem over one stem changes the score by +2, +1, -1 or -2 for 大吉, 吉, 凶 and 大凶. Two-stem
  // captions give one word but a summed change, so 丁戊 over 丁戊 reads 凶 yet adds 3. An empty heaven
  // gives no word and no change.
  const Case cases[] = {
      {"乙", "丁", "大吉", 2}, {"乙", "丙", "吉", 1},  {"丙", "乙", "大吉", 2}, {"乙", "丁戊", "吉", 3},
      {"己壬", "丙", "大凶", -4}, {"癸乙", "丙", "凶", 0}, {"丁戊", "丁戊", "凶", 3}, {"", "丙", "", 0},
      {"癸", "癸", "凶", -1}, {"壬", "乙", "大凶", -2},
  };
  VerdictState v;
  ChartWindowModel w = PlainChart();
  for (const Case& c : cases) {
    for (int p : kOuterPalaces) {  // the same in every direction
      SetPalace(w, p, {.earthStem = c.earth, .heavenStem = c.heaven});
      // v is shared by all runs, so the expected change is this step's own change and not a
      // running sum.
      const auto r = RunStep(RateStemPairing, w, p, v);
      SCOPED_TRACE(std::string(c.heaven) + "/" + c.earth + " palace " + std::to_string(p));
      EXPECT_EQ(r.pairRating, c.rating);
      EXPECT_EQ(r.score, c.change);
      EXPECT_EQ(r.text, std::string("\r\n    三奇六仪：天上") + c.heaven + "，地上" + c.earth + "。三奇六仪相配则" +
                            c.rating + "。");
    }
  }
}

TEST(StarGatePairing, FinishesTheStemLine) {
  VerdictState v;
  ChartWindowModel w = PlainChart();
  SetPalace(w, 6, {.gate = "死", .star = "心", .earthStem = "丙", .heavenStem = "己"});
  // Both steps write to v in turn: 己 over 丙 is 大凶 at -2, and 心 under 死 is 凶 at -1, which gives -3.
  DirectionRun r{w, v, "时", 6, ReadPalace(w, 6), {}};
  RateStemPairing(r);
  RateStarGatePairing(r);
  EXPECT_EQ(v.VerdictText, "\r\n    三奇六仪：天上己，地上丙。三奇六仪相配则大凶。九星八门相配则凶。");
  EXPECT_EQ(v.Score, -3);
}

TEST(StarGatePairing, Cases) {
  struct Case {
    const char* star;
    const char* gate;
    const char* rating;
    float change;
  };
  const Case cases[] = {
      {"芮禽", "杜", "凶", -1}, {"芮禽", "景", "吉", 1}, {"芮禽", "死", "大凶", -2}, {"蓬", "景", "大凶", -2},
      {"英", "景", "大凶", -2}, {"辅", "开", "凶", -1},  {"心", "开", "凶", -1},    {"柱", "开", "大吉", 2},
      {"冲", "惊", "大凶", -2}, {"任", "休", "大吉", 2},
  };
  VerdictState v;
  ChartWindowModel w = PlainChart();
  for (const Case& c : cases) {
    SetPalace(w, 2, {.gate = c.gate, .star = c.star});
    // The run starts with the word 吉, but cases such as 芮禽 under 杜 expect 凶, so a present star and
    // gate give their own word.
    DirectionRun r{w, v, "时", 2, ReadPalace(w, 2), "吉"};
    v.VerdictText.clear();
    v.Score = 0;
    RateStarGatePairing(r);
    EXPECT_EQ(r.pairRating, c.rating) << c.star << c.gate;
    EXPECT_EQ(v.Score, c.change) << c.star << c.gate;
    EXPECT_EQ(v.VerdictText, std::string("九星八门相配则") + c.rating + "。");
  }
}

// 吉 only with 景 (for 芮 冲 辅 心 柱 任); 开 is 大吉 but for 辅 and 心; every
// pair of a drawn chart moves the score by one of ±1, ±2.
TEST(StarGatePairing, TableShape) {
  const char* stars[] = {"蓬", "芮禽", "冲", "辅", "心", "柱", "任", "英"};
  const char* gates[] = {"休", "生", "伤", "杜", "景", "死", "惊", "开"};
  VerdictState v;
  ChartWindowModel w = PlainChart();
  int good = 0;
  for (const char* s : stars)
    for (const char* g : gates) {
      SetPalace(w, 4, {.gate = g, .star = s});
      const auto r = RunStep(RateStarGatePairing, w, 4, v);
      EXPECT_TRUE(r.score == 2 || r.score == 1 || r.score == -1 || r.score == -2);
      if (r.pairRating == "吉") {
        ++good;
        EXPECT_STREQ(g, "景");
      }
      if (std::string(g) == "开") {
        const bool weak = std::string(s) == "辅" || std::string(s) == "心";
        EXPECT_EQ(r.pairRating, weak ? "凶" : "大吉") << s;
      }
    }
  EXPECT_EQ(good, 6);
}

TEST(StarGatePairing, EmptyCaptionsRepeatTheStemWord) {
  VerdictState v;
  ChartWindowModel w;
  testing::ClearChart(w);
  // With star and gate empty, the second sentence repeats 大吉 and adds nothing to the +2 of 乙 over
  // 丁.
  SetPalace(w, 9, {.gate = "", .star = "", .earthStem = "丁", .heavenStem = "乙"});
  DirectionRun r{w, v, "时", 9, ReadPalace(w, 9), {}};
  RateStemPairing(r);
  RateStarGatePairing(r);
  EXPECT_EQ(v.VerdictText, "\r\n    三奇六仪：天上乙，地上丁。三奇六仪相配则大吉。九星八门相配则大吉。");
  EXPECT_EQ(v.Score, 2);
}

}  // namespace
}  // namespace hx

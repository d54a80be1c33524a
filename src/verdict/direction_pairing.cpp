// The stem line of a direction block: the heaven stem over the earth stem
// (三奇六仪), then the star with the gate (九星八门).
#include <array>
#include <bit>

#include "verdict/direction_verdict.h"
#include "verdict/table_rows.h"
#include "verdict/verdict_caption.h"

namespace hx {

namespace {

constexpr std::array<StemId, 9> kStems = {"乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};

// A 大吉, B 吉, C 凶, D 大凶.
// Rows: heaven stem 乙..癸; columns: earth stem 乙..癸.
constexpr std::array<const char*, 9> kStemGrid = {
    "DBABACCBC",  // 乙
    "ADAABCBBC",  // 丙
    "ABABCBCBC",  // 丁
    "BBBCCCCBC",  // 戊
    "BDBBCCCCC",  // 己
    "BDBCCCCCC",  // 庚
    "DBBCCCCCC",  // 辛
    "DDBBCCCCC",  // 壬
    "CCCBCCCCC",  // 癸
};

// Rows by the first character of the star caption, tried in this order;
// columns by gate 休 生 伤 杜 景 死 惊 开. The 禽 row is kept in its place
// although no caption begins with 禽 ("芮禽" is judged by its 芮).
struct StarGateRow {
  StarChar star;
  const char* cells;
};
constexpr std::array<StarGateRow, 9> kStarGateGrid = {{
    {"蓬", "CACCDCCA"},
    {"芮", "ACCCBDCA"},
    {"冲", "AADCBCDA"},
    {"辅", "AACDBCCC"},
    {"禽", "CCDDDDDC"},
    {"心", "AACDBCCC"},
    {"柱", "AADCBCDA"},
    {"任", "ACCCBDCA"},
    {"英", "CACCDCCA"},
}};

// kStems[i] is stem i + 1: the grid leaves out 甲.
constexpr bool StemsFromYi() {
  for (int i = 0; i < 9; ++i)
    if (kStems[i].index != i + 1) return false;
  return true;
}
static_assert(StemsFromYi());

// Bit i: the caption has kStems[i] at its start or end.
unsigned HasMask(const StemCaption& c) { return ((c.begins | c.ends) >> 1) & 0x1FFu; }

Rating FromLetter(char c) {
  switch (c) {
    case 'A': return Rating::kGreatGood;
    case 'B': return Rating::kGood;
    case 'C': return Rating::kBad;
    default: return Rating::kGreatBad;
  }
}

}  // namespace

const char* RatingWord(Rating r) {
  switch (r) {
    case Rating::kGreatGood: return "大吉";
    case Rating::kGood: return "吉";
    case Rating::kBad: return "凶";
    case Rating::kGreatBad: return "大凶";
  }
  return "";
}

int RatingChange(Rating r) {
  switch (r) {
    case Rating::kGreatGood: return 2;
    case Rating::kGood: return 1;
    case Rating::kBad: return -1;
    case Rating::kGreatBad: return -2;
  }
  return 0;
}

Rating StemPairCell(int heaven, int earth) { return FromLetter(kStemGrid[heaven][earth]); }

void RateStemPairing(DirectionRun& r) {
  const StemCaption& heaven = r.cap.heaven;
  const StemCaption& earth = r.cap.earth;
  // Every pair of a stem the heaven caption has with one the earth caption
  // has, in grid order.
  for (unsigned hs = HasMask(heaven); hs != 0; hs &= hs - 1) {
    for (unsigned es = HasMask(earth); es != 0; es &= es - 1) {
      const Rating rating = StemPairCell(std::countr_zero(hs), std::countr_zero(es));
      r.pairRating = RatingWord(rating);
      r.v.Score += static_cast<float>(RatingChange(rating));
    }
  }
  std::string& t = r.Text();
  t += "\r\n    三奇六仪：天上";
  t += heaven.text;
  t += "，地上";
  t += earth.text;
  t += "。三奇六仪相配则";
  t += r.pairRating;
  t += "。";
}

void RateStarGatePairing(DirectionRun& r) {
  // A caption begins with one star character at most, so one row at most
  // applies: the row of that character. Columns follow kGateCycle; a caption
  // that is no gate has none.
  static constexpr auto kRowOfStarChar = RowsByKey<9>(kStarGateGrid, [](const StarGateRow& r) { return r.star.index; });
  if (r.cap.starBegins != 0 && r.cap.gate >= 0) {
    const StarGateRow& row = kStarGateGrid[kRowOfStarChar[std::countr_zero(r.cap.starBegins)]];
    const Rating rating = FromLetter(row.cells[r.cap.gate]);
    r.pairRating = RatingWord(rating);
    r.v.Score += static_cast<float>(RatingChange(rating));
  }
  std::string& t = r.Text();
  t += "九星八门相配则";
  t += r.pairRating;
  t += "。";
}

}  // namespace hx

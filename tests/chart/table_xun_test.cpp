// The xun tables and earth plates: what every chart of a xun, or of a ju,
// shares.
#include <gtest/gtest.h>

#include "chart/laying.h"
#include "common/ganzhi.h"
#include "fixtures/table_support.h"
#include "fixtures/xun_tables.h"

namespace hx {
namespace fixtures {
// Makes gtest print a failing row as its first..last code range.
inline void PrintTo(const XunRow& x, std::ostream* os) { *os << x.first << ".." << x.last; }
inline void PrintTo(const EarthPlate& e, std::ostream* os) { *os << e.jj; }
}  // namespace fixtures

namespace {

using fixtures::XunRow;

class TableXun : public ::testing::TestWithParam<XunRow> {};

TEST_P(TableXun, EveryChartOfTheXunSharesItsRow) {
  const XunRow& x = GetParam();
  const auto codes = fixtures::CodesBetween(x.first, x.last);
  ASSERT_FALSE(codes.empty());
  for (const std::string& code : codes) {
    SCOPED_TRACE(code);
    auto l = LayChartLayout(code);
    ASSERT_TRUE(l.has_value());
    // The leader stem is compared with the index of the row's hidden stem.
    EXPECT_EQ(l->leaderStem, StemIndexOf(x.hiddenStem));
    // xun * 10 is the sexagenary index of the xun's leader. For example, xun 4 gives index 40,
    // which is 甲辰.
    EXPECT_EQ(GanzhiOfIndex(l->xun * 10), x.leader);
    EXPECT_EQ(l->dutyPalace, x.dutyPalace);
    // On the ring the centre stands in palace 2.
    EXPECT_EQ(l->dutyRingPalace, x.dutyPalace == 5 ? 2 : x.dutyPalace);
    EXPECT_EQ(l->dutyChief, x.dutyChief);
    EXPECT_EQ(l->dutyEnvoy, x.dutyEnvoy);
    const ChartRecord& r = l->record;
    // The row's earth arrays are in kOuterPalaces order: entry i belongs to palace
    // kOuterPalaces[i].
    for (int i = 0; i < 8; ++i) {
      const int p = kOuterPalaces[i];
      EXPECT_EQ(r[p].earthBranch, x.earthBranch[i]) << "palace " << p;
      // A row whose first earth-stem entry is null pins only the branches.
      if (x.earthStem[0]) {
        EXPECT_EQ(r[p].earthStem, x.earthStem[i]) << "palace " << p;
      }
    }
    // The duty chief lands under 直符, the duty envoy under 使.
    const int chief = fixtures::PalaceHolding(r, CaptionField::kDeity, "直符");
    // A result of 0 means no palace holds 直符; the assert stops before r[0] would be read.
    ASSERT_NE(chief, 0);
    EXPECT_EQ(r[chief].star, x.dutyChief);
    const int envoy = fixtures::PalaceHolding(r, CaptionField::kEnvoyMark, "使");
    ASSERT_NE(envoy, 0);
    EXPECT_EQ(r[envoy].gate, x.dutyEnvoy);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, TableXun, ::testing::ValuesIn(fixtures::kXunRows),
                         [](const auto& info) {
                           return std::string("c") + info.param.first + "_" + info.param.last;
                         });

class TableEarthPlate : public ::testing::TestWithParam<fixtures::EarthPlate> {};

TEST_P(TableEarthPlate, SameStemsInAllSixtyCharts) {
  const fixtures::EarthPlate& e = GetParam();
  const std::string jj = e.jj;
  // Lays all sixty codes of the ju. For example, jj "05" with nn 7 gives code "0507".
  for (int nn = 1; nn <= 60; ++nn) {
    const std::string code = jj + TwoDigit(nn);
    SCOPED_TRACE(code);
    auto l = LayChartLayout(code);
    ASSERT_TRUE(l.has_value());
    // earthPlate is indexed by palace 1..9, while the fixture's stems are 0-based, hence p - 1.
    for (int p = 1; p <= 9; ++p) EXPECT_EQ(l->earthPlate[p], StemIndexOf(e.stems[p - 1])) << "palace " << p;
    // 戊 stands on the ju's palace.
    EXPECT_EQ(std::string(e.stems[jj[1] - '1']), "戊");
    // Only the eight outer palaces have caption cells; the centre's stem shows up inside palace
    // 2's caption.
    for (int p : kOuterPalaces) {
      std::string caption = e.stems[p - 1];
      if (p == 2) caption += e.stems[4];  // the centre's stem after palace 2's own
      EXPECT_EQ(l->record[p].earthStem, caption) << "palace " << p;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Plates, TableEarthPlate, ::testing::ValuesIn(fixtures::kEarthPlates),
                         [](const auto& info) { return std::string("jj") + info.param.jj; });

}  // namespace
}  // namespace hx

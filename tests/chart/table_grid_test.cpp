// The landing grids: per code, the palace of the duty chief and 直符 (the
// hour palace), the palace of the duty envoy and 使, and the turns of the
// heaven plate and of the gates where a grid gives them.
#include <gtest/gtest.h>

#include "chart/laying.h"
#include "fixtures/landing_grids.h"
#include "fixtures/table_support.h"

namespace hx {
namespace fixtures {
inline void PrintTo(const Landing& g, std::ostream* os) {
  *os << g.code << " hour " << g.hourPalace << " envoy " << g.envoyPalace;
}
}  // namespace fixtures

namespace {

using fixtures::Landing;
using fixtures::PalaceHolding;
using fixtures::RingSteps;

class TableLanding : public ::testing::TestWithParam<Landing> {};

TEST_P(TableLanding, ChiefAndEnvoyLandWhereTheGridSays) {
  const Landing& g = GetParam();
  auto l = LayChartLayout(g.code);
  ASSERT_TRUE(l.has_value()) << g.code;
  const ChartRecord& r = l->record;
  if (g.hourPalace > 0) {
    EXPECT_EQ(l->hourPalace, g.hourPalace);
    EXPECT_EQ(PalaceHolding(r, CaptionField::kDeity, "直符"), g.hourPalace);
    EXPECT_EQ(r[g.hourPalace].star, l->dutyChief);
  }
  EXPECT_EQ(l->envoyPalace, g.envoyPalace);
  EXPECT_EQ(PalaceHolding(r, CaptionField::kEnvoyMark, "使"), g.envoyPalace);
  EXPECT_EQ(r[g.envoyPalace].gate, l->dutyEnvoy);
  if (g.heavenTurn >= 0) {
    EXPECT_EQ(l->heavenTurn, g.heavenTurn);
    // 芮禽 leaves palace 2 by the heaven turn.
    EXPECT_EQ(RingSteps(2, PalaceHolding(r, CaptionField::kStar, "芮禽")), g.heavenTurn);
  }
  if (g.gateTurn >= 0) {
    EXPECT_EQ(l->gateTurn, g.gateTurn);
    EXPECT_EQ(RingSteps(2, PalaceHolding(r, CaptionField::kGate, "死")), g.gateTurn);
  }
}

INSTANTIATE_TEST_SUITE_P(Grids, TableLanding, ::testing::ValuesIn(fixtures::kLandings),
                         [](const auto& info) {
                           return std::string("c") + info.param.code + "_" +
                                  std::to_string(info.index);
                         });

}  // namespace
}  // namespace hx

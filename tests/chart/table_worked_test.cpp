// Every whole chart worked out by hand is laid by the one
// routine, caption for caption.
#include <gtest/gtest.h>

#include "chart/laying.h"
#include "fixtures/table_support.h"
#include "fixtures/worked_charts.h"

namespace hx {
namespace fixtures {
inline void PrintTo(const WorkedChart& w, std::ostream* os) { *os << w.code; }
}  // namespace fixtures

namespace {

using fixtures::FieldName;
using fixtures::WorkedChart;

// Maps a caption field to the matching column of a fixture row. The trailing empty string is
// reached only for a value outside these eight cases.
const char* Expected(const fixtures::PalaceRow& row, CaptionField f) {
  switch (f) {
    case CaptionField::kEarthStem: return row.earthStem;
    case CaptionField::kEarthBranch: return row.earthBranch;
    case CaptionField::kHeavenStem: return row.heavenStem;
    case CaptionField::kHeavenBranch: return row.heavenBranch;
    case CaptionField::kStar: return row.star;
    case CaptionField::kGate: return row.gate;
    case CaptionField::kEnvoyMark: return row.envoyMark;
    case CaptionField::kDeity: return row.deity;
  }
  return "";
}

class TableWorkedChart : public ::testing::TestWithParam<WorkedChart> {};

// Each fixture row is compared field by field, over kAllFields, with the chart laid from the row's
// code.
TEST_P(TableWorkedChart, AllSixtyFourCaptions) {
  const WorkedChart& w = GetParam();
  auto rec = LayChart(w.code);
  ASSERT_TRUE(rec.has_value()) << w.code;
  int palacesSeen = 0;
  for (const auto& row : w.rows) {
    // Sets one bit per palace number. The expected mask has bits 1–4 and 6–9 set, so a missing
    // outer palace or a row for palace 5 fails. A repeated palace adds no new bit.
    palacesSeen |= 1 << row.palace;
    for (CaptionField f : fixtures::kAllFields)
      EXPECT_EQ((*rec)[row.palace].Field(f), Expected(row, f))
          << w.code << " palace " << row.palace << " " << FieldName(f);
  }
  // The fixture itself names each outer palace once.
  EXPECT_EQ(palacesSeen, 0b1111011110);
}

INSTANTIATE_TEST_SUITE_P(Charts, TableWorkedChart, ::testing::ValuesIn(fixtures::kWorkedCharts),
                         [](const auto& info) { return std::string("c") + info.param.code; });

}  // namespace
}  // namespace hx

// Lists of codes that share a property (unturned heaven plates, gates at
// home, envoy counts ending on the centre, identical charts, charts that
// share some layers) and single captions worth pinning.
#include <gtest/gtest.h>

#include <algorithm>

#include "chart/laying.h"
#include "fixtures/code_lists.h"
#include "fixtures/spot_captions.h"
#include "fixtures/table_support.h"

namespace hx {
namespace {

using fixtures::CodeSet;
using fixtures::FieldName;

// Copies the codes up to the first null pointer, so a set may fill only part of its array; a null
// first entry gives an empty list, which CheckSet rejects.
std::vector<std::string> Listed(const CodeSet& s) {
  std::vector<std::string> out;
  for (const char* c : s.codes) {
    if (!c) break;
    out.emplace_back(c);
  }
  return out;
}

// A chart counts as unturned only if every outer palace has heaven stem and branch equal to the
// earth ones and holds its home star; one mismatch returns false.
bool Unturned(const ChartRecord& r) {
  for (int p : kOuterPalaces)
    if (r[p].heavenStem != r[p].earthStem || r[p].heavenBranch != r[p].earthBranch ||
        r[p].star != fixtures::HomeStar(p))
      return false;
  return true;
}

// True only when every outer palace holds its home gate.
bool GatesAtHome(const ChartRecord& r) {
  for (int p : kOuterPalaces)
    if (r[p].gate != fixtures::HomeGate(p)) return false;
  return true;
}

// Checks every listed code, and for an exhaustive set every other code of
// its run as well.
template <typename Pred>
void CheckSet(const CodeSet& s, Pred has, const char* property) {
  SCOPED_TRACE(s.what);
  const auto listed = Listed(s);
  ASSERT_FALSE(listed.empty());
  // A listed code must have the property. In an exhaustive set, every unlisted code of the
  // first..last run is laid too and must lack it. In any other set, unlisted codes are skipped.
  for (const std::string& code : fixtures::CodesBetween(s.first, s.last)) {
    const bool inList = std::find(listed.begin(), listed.end(), code) != listed.end();
    if (!inList && !s.exhaustive) continue;
    auto l = LayChartLayout(code);
    ASSERT_TRUE(l.has_value()) << code;
    EXPECT_EQ(has(*l), inList) << code << (inList ? " should be " : " should not be ") << property;
  }
  // Checked on their own, so a listed code outside the first..last run, which the loop never
  // reaches, must still be a valid code.
  for (const std::string& code : listed) EXPECT_TRUE(IsValidChartCode(code)) << code;
}

TEST(TableLists, UnturnedHeavenPlates) {
  for (const CodeSet& s : fixtures::kUnturned)
    CheckSet(s, [](const ChartLayout& l) {
      // The captions alone are not enough: the layout must also report a heaven turn of 0.
      return Unturned(l.record) && l.heavenTurn == 0;
    }, "unturned");
}

TEST(TableLists, GatesAtHome) {
  for (const CodeSet& s : fixtures::kGatesAtHome)
    CheckSet(s, [](const ChartLayout& l) {
      // A centre duty palace is read as palace 2 for the envoy mark. For example, dutyPalace 5
      // looks for 使 in palace 2, and dutyPalace 7 looks in palace 7.
      const int home = l.dutyPalace == 5 ? 2 : l.dutyPalace;
      return GatesAtHome(l.record) && l.gateTurn == 0 && l.record[home].envoyMark == "使";
    }, "with its gates at home");
}

TEST(TableLists, EnvoyCountsEndingOnTheCentreShowInPalace2) {
  for (const CodeSet& s : fixtures::kEnvoyOnCentre)
    CheckSet(s, [](const ChartLayout& l) {
      return l.envoyPalace == 2 && l.record[2].envoyMark == "使" &&
             l.record[2].gate == l.dutyEnvoy;
    }, "with 使 in palace 2");
}

TEST(TableLists, CodesThatWriteTheSameChart) {
  for (const auto& same : fixtures::kSameCharts) {
    auto first = LayChart(same.codes[0]);
    ASSERT_TRUE(first.has_value()) << same.codes[0];
    // A group holds at most four codes and ends early at a null. Each code is compared with the
    // first, so all of them must write one identical chart.
    for (int i = 1; i < 4 && same.codes[i]; ++i) {
      auto other = LayChart(same.codes[i]);
      ASSERT_TRUE(other.has_value()) << same.codes[i];
      EXPECT_TRUE(*other == *first) << same.codes[0] << " and " << same.codes[i];
    }
  }
}

TEST(TableLists, ChartsSharingSomeLayers) {
  for (const auto& s : fixtures::kSharedLayers) {
    SCOPED_TRACE(std::string(s.a) + " / " + s.b);
    auto a = LayChart(s.a);
    auto b = LayChart(s.b);
    ASSERT_TRUE(a && b);
    // A field named as shared must match in every outer palace. A field named as differing only
    // needs one palace where the two charts disagree.
    for (int i = 0; i < s.sameCount; ++i)
      for (int p : kOuterPalaces)
        EXPECT_EQ((*a)[p].Field(s.same[i]), (*b)[p].Field(s.same[i]))
            << FieldName(s.same[i]) << " palace " << p;
    for (int i = 0; i < s.differCount; ++i) {
      bool differs = false;
      for (int p : kOuterPalaces) differs |= (*a)[p].Field(s.differ[i]) != (*b)[p].Field(s.differ[i]);
      EXPECT_TRUE(differs) << FieldName(s.differ[i]) << " should differ";
    }
  }
}

TEST(TableLists, SpotCaptions) {
  for (const auto& c : fixtures::kSpotCaptions) {
    auto r = LayChart(c.code);
    ASSERT_TRUE(r.has_value()) << c.code;
    EXPECT_EQ((*r)[c.palace].Field(c.field), c.text)
        << c.code << " palace " << c.palace << " " << FieldName(c.field);
  }
}

}  // namespace
}  // namespace hx

// The catalogue as a whole: its rows, the kinds of their sections, closing
// lines over all sections, shared titles and the pictures of entries and
// side panel together.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "talisman/catalogue.h"
#include "talisman/side_panel.h"

namespace hx::talisman {
namespace {

TEST(TalismanCatalogue, RowsAndKindsOfSections) {
  int rows = 0, usageOnly = 0, usageExplanation = 0, usageIncantation = 0, secret = 0, panel = 0;
  std::map<int, int> closing;  // closing lines -> sections
  for (const CategoryData& c : Catalogue()) {
    for (const EntryData& e : c.entries) {
      ++rows;
      if (e.sidePanel) {
        ++panel;
        continue;
      }
      switch (e.second.tag) {
        case Tag::kNone: ++usageOnly; break;
        case Tag::kExplanation: ++usageExplanation; break;
        case Tag::kIncantation: ++usageIncantation; break;
        case Tag::kSecretUsage: ++secret; break;
        default: ADD_FAILURE() << e.title;
      }
      EXPECT_TRUE(e.first.tag == Tag::kUsage || e.first.tag == Tag::kSecretNote) << e.title;
      ++closing[e.first.closing];
      if (e.second.tag != Tag::kNone) ++closing[e.second.closing];
    }
  }
  EXPECT_EQ(rows, 243);
  EXPECT_EQ(usageOnly, 112);
  EXPECT_EQ(usageExplanation, 76);
  EXPECT_EQ(usageIncantation, 28);
  EXPECT_EQ(secret, 26);
  EXPECT_EQ(panel, 1);
  // 372 sections with text: 269 with one closing line, 101 with none, one
  // with two and one with three.
  EXPECT_EQ(closing, (std::map<int, int>{{0, 101}, {1, 269}, {2, 1}, {3, 1}}));
}

TEST(TalismanCatalogue, FourTitlesStandInTwoCategoriesAndEveryPictureOnce) {
  std::map<std::string, int> categoriesOfTitle;
  std::map<int, std::string> ownerOfPicture;
  for (const CategoryData& c : Catalogue()) {
    for (const EntryData& e : c.entries) {
      ++categoriesOfTitle[e.title];
      if (e.sidePanel) continue;  // its picture is the main view's
      const auto [it, fresh] = ownerOfPicture.emplace(e.picture, e.title);
      // A picture shared by two rows belongs to one title.
      if (!fresh) {
        EXPECT_EQ(it->second, e.title) << e.picture;
      }
    }
  }
  std::set<std::string> shared;
  for (const auto& [title, n] : categoriesOfTitle) {
    EXPECT_LE(n, 2) << title;
    if (n == 2) shared.insert(title);
  }
  EXPECT_EQ(shared, (std::set<std::string>{"压产妇胎坚之鬼法", "镇梦寐惊人之鬼法", "镇不详之兆法", "镇诸凶星辰之鬼法"}));
  EXPECT_EQ(categoriesOfTitle.size(), 239u);
  EXPECT_EQ(ownerOfPicture.size(), 238u);

  for (const PanelView& v : PanelViews()) {
    const bool fresh = ownerOfPicture.emplace(v.picture, v.caption).second;
    EXPECT_TRUE(fresh) << v.picture;
  }
  EXPECT_EQ(ownerOfPicture.size(), 250u);
  EXPECT_EQ(ownerOfPicture.begin()->first, 0);
  EXPECT_EQ(ownerOfPicture.rbegin()->first, 249);
}

}  // namespace
}  // namespace hx::talisman

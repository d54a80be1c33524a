// Checks a category's stored texts against the sizes its table promises.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/text.h"
#include "talisman/catalogue.h"

namespace hx::talisman::testing {

struct Totals {
  int lines = 0;  // content lines (paragraphs, items)
  int chars = 0;  // their characters without the four-space indent
};

// Every section: content lines and characters as declared, closing lines of
// exactly four spaces as declared, every line indented by four spaces, no
// empty or CR/LF-bearing line. Returns the summed content sizes.
inline Totals CheckSection(std::string_view where, const SectionData& s) {
  Totals t;
  if (s.tag == Tag::kNone) {
    EXPECT_TRUE(std::string_view(s.text).empty()) << where;
    return t;
  }
  auto lines = SectionLines(s);
  EXPECT_EQ(static_cast<int>(lines.size()), s.lines + s.closing) << where;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    EXPECT_EQ(line.substr(0, 4), "    ") << where << " line " << i + 1;
    EXPECT_EQ(line.find('\r'), std::string_view::npos) << where << " line " << i + 1;
    if (static_cast<int>(i) >= s.lines) {
      EXPECT_EQ(line, "    ") << where << " closing line " << i + 1;
    } else {
      ++t.lines;
      t.chars += static_cast<int>(Utf8Length(line.substr(4)));
    }
  }
  EXPECT_EQ(t.lines, s.lines) << where;
  EXPECT_EQ(t.chars, s.chars) << where << " characters";
  return t;
}

// The sizes a category's table gives one section.
struct SectionSize {
  Tag tag;
  int lines;
  int chars;
  int closing;
};

inline void ExpectSize(std::string_view where, const SectionData& s, const SectionSize& want) {
  EXPECT_EQ(s.tag, want.tag) << where;
  EXPECT_EQ(s.lines, want.lines) << where;
  EXPECT_EQ(s.chars, want.chars) << where;
  EXPECT_EQ(s.closing, want.closing) << where;
}

inline Totals CheckEntry(std::string_view category, const EntryData& e) {
  std::string where = std::string(category) + "/" + e.title;
  Totals a = CheckSection(where + " first", e.first);
  Totals b = CheckSection(where + " second", e.second);
  return {a.lines + b.lines, a.chars + b.chars};
}

inline Totals CheckCategory(const CategoryData& c) {
  Totals t;
  for (const EntryData& e : c.entries) {
    if (e.sidePanel) continue;  // counted with the side panel
    Totals x = CheckEntry(c.key, e);
    t.lines += x.lines;
    t.chars += x.chars;
  }
  return t;
}

}  // namespace hx::talisman::testing

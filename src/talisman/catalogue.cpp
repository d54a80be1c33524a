/*
 * Turns the catalogue tables into lookups and text-box contents. Catalogue keeps the ten
 * categories in a function-local static array built on first call. Each Find function scans its
 * span in order and returns the first exact string match. SectionText builds the heading line from
 * the title and TagText, then appends each line that SectionLines cuts from the stored text.
 */
#include "talisman/catalogue.h"

#include <array>

namespace hx::talisman {

// The two secret-script tags end in a full-width colon and the others in an ASCII colon; kNone,
// and any value outside the enum, falls through to an empty string.
std::string_view TagText(Tag tag) {
  switch (tag) {
    case Tag::kUsage: return "[用法]:";
    case Tag::kExplanation: return "[解说]:";
    case Tag::kIncantation: return "[咒语]:";
    case Tag::kSecretNote: return "[说明]：";
    case Tag::kSecretUsage: return "[用法]：";
    case Tag::kNone: break;
  }
  return "";
}

std::span<const CategoryData> Catalogue() {
  // Static, so the returned span stays valid for the whole run; each category's span is the one
  // its per-file function returns.
  static const std::array<CategoryData, 10> kCategories = {{
      {"奇门遁甲", "奇门遁甲符咒：", QimenEntries()},
      {"祝由秘字", "祝由秘字：", SecretScriptEntries()},
      {"镇宅兴家", "镇宅兴家符咒：", HouseGuardEntries()},
      {"夜行护身", "夜行护身符咒：", NightTravelEntries()},
      {"日常琐事", "日常琐事符咒：", DailyMattersEntries()},
      {"治病驱魔", "治病驱魔符咒：", HealingEntries()},
      {"驱煞转运", "驱煞转运符咒：", FortuneEntries()},
      {"问世通灵", "问世通灵符咒：", SpiritEntries()},
      {"修身养性", "修身养性符咒：", CultivationEntries()},
      {"隐身飞升", "隐身飞升符咒：", ConcealmentEntries()},
  }};
  return kCategories;
}

// Null when no key matches or the span is empty.
const CategoryData* FindCategory(std::string_view key, std::span<const CategoryData> categories) {
  for (const CategoryData& c : categories)
    if (key == c.key) return &c;
  return nullptr;
}

const CategoryData* FindCategoryByHeading(std::string_view heading, std::span<const CategoryData> categories) {
  for (const CategoryData& c : categories)
    if (heading == c.heading) return &c;
  return nullptr;
}

const EntryData* FindEntry(const CategoryData& category, std::string_view title) {
  for (const EntryData& e : category.entries)
    if (title == e.title) return &e;
  return nullptr;
}

// A null text counts as empty and yields no lines. Otherwise n '\n' yield n+1 views into the
// stored text: "a\nb" gives {"a", "b"}, and a trailing '\n' gives a final empty line.
std::vector<std::string_view> SectionLines(const SectionData& section) {
  std::vector<std::string_view> lines;
  std::string_view rest = section.text ? section.text : "";
  if (rest.empty()) return lines;
  for (;;) {
    std::size_t nl = rest.find('\n');
    lines.push_back(rest.substr(0, nl));
    if (nl == std::string_view::npos) break;
    rest.remove_prefix(nl + 1);
  }
  return lines;
}

// Example: title T, tag kUsage, text "    x\n    " gives "T[用法]:" then CR LF "    x" then CR LF "
// ", with nothing after the last line.
std::string SectionText(std::string_view headingTitle, const SectionData& section) {
  if (section.tag == Tag::kNone) return {};
  std::string out(headingTitle);
  out += TagText(section.tag);
  for (std::string_view line : SectionLines(section)) {
    out += "\r\n";
    out += line;
  }
  return out;
}

}  // namespace hx::talisman

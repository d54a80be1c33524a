// The talisman encyclopedia as data: ten categories of list rows, each row an
// entry with a picture and one or two text sections. Texts are stored as their
// content and closing lines; the heading line is built from the title and tag.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hx::talisman {

enum class Tag {
  kNone,         // no second section: Text2 is emptied
  kUsage,        // "[用法]:"
  kExplanation,  // "[解说]:"
  kIncantation,  // "[咒语]:"
  kSecretNote,   // "[说明]：" (祝由秘字)
  kSecretUsage,  // "[用法]：" (祝由秘字)
};

std::string_view TagText(Tag tag);

// One section as stored: `text` holds the content lines followed by the
// closing lines, one per '\n' (no '\n' after the last). Every line begins
// with four ASCII spaces; a closing line is exactly four spaces. `lines`,
// `chars` and `closing` are the sizes the catalogue promises for the text:
// content lines, their characters without the indent, closing lines.
struct SectionData {
  Tag tag = Tag::kNone;
  int lines = 0;
  int chars = 0;
  int closing = 0;
  const char* text = "";
};

struct EntryData {
  const char* title;
  int picture;  // 0..249, the file picture/NNN.jpg
  SectionData first;
  SectionData second;  // tag kNone when the entry has none
  int pictureScale = 1;  // 1, or 2 for a doubled picture
  const char* headingTitle = nullptr;  // fixed heading text; null: the title
  bool sidePanel = false;  // 玉女反闭诀: sections come from the side panel
};

struct CategoryData {
  const char* key;      // TalismanCategory
  const char* heading;  // Label1
  std::span<const EntryData> entries;  // display order
};

// The ten categories in the order the window tests them.
std::span<const CategoryData> Catalogue();
// Finds a category by its key or its heading among `categories`.
const CategoryData* FindCategory(std::string_view key, std::span<const CategoryData> categories = Catalogue());
const CategoryData* FindCategoryByHeading(std::string_view heading,
                                          std::span<const CategoryData> categories = Catalogue());
const EntryData* FindEntry(const CategoryData& category, std::string_view title);

// The text a text box receives: heading line, content and closing lines,
// joined by CR LF, no CR LF after the last line. Empty for Tag::kNone.
std::string SectionText(std::string_view headingTitle, const SectionData& section);
// Lines of a stored section text (split at '\n').
std::vector<std::string_view> SectionLines(const SectionData& section);

// Per-category entry tables, one source file each under texts/.
std::span<const EntryData> QimenEntries();         // 奇门遁甲
std::span<const EntryData> SecretScriptEntries();  // 祝由秘字
std::span<const EntryData> HouseGuardEntries();    // 镇宅兴家
std::span<const EntryData> NightTravelEntries();   // 夜行护身
std::span<const EntryData> DailyMattersEntries();  // 日常琐事
std::span<const EntryData> HealingEntries();       // 治病驱魔
std::span<const EntryData> FortuneEntries();       // 驱煞转运
std::span<const EntryData> SpiritEntries();        // 问世通灵
std::span<const EntryData> CultivationEntries();   // 修身养性
std::span<const EntryData> ConcealmentEntries();   // 隐身飞升

}  // namespace hx::talisman

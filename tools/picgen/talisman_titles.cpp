/*
 * Works out the title each talisman picture number is drawn under. TalismanPictureUses gathers
 * every use of a number: first the catalogue rows not flagged sidePanel, then each side panel
 * view. OwnersByPicture folds these uses into the distinct, non-empty titles for each in-range
 * number. TalismanTitle takes the first of those titles from a table built on its first call, and
 * otherwise falls back to FallbackTitle's fixed or numbered label.
 */
#include "talisman_titles.h"

#include <algorithm>
#include <string_view>

#include "talisman/catalogue.h"
#include "talisman/side_panel.h"

namespace hx::picgen {

namespace {

std::string WithoutSpaces(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

// The title of the row whose sections are the side panel's.
std::string SidePanelEntryTitle() {
  // Returns the title of the first catalogue row that is flagged sidePanel and has a title; the
  // literal is used only when no such row exists.
  for (const talisman::CategoryData& c : talisman::Catalogue())
    for (const talisman::EntryData& e : c.entries)
      if (e.sidePanel && e.title) return e.title;
  return "玉女反闭诀";
}

}  // namespace

std::vector<PictureUse> TalismanPictureUses() {
  std::vector<PictureUse> uses;
  for (const talisman::CategoryData& c : talisman::Catalogue())
    for (const talisman::EntryData& e : c.entries)
      if (!e.sidePanel) uses.push_back({e.picture, e.title ? e.title : "", c.key});
  for (const talisman::PanelView& v : talisman::PanelViews()) {
    std::string owner;
    // The main view stands for the side panel row itself, so it takes that row's title. Other
    // views use their heading title, or else their caption with the spaces dropped.
    if (v.kind == talisman::PanelViewKind::kMain) {
      owner = SidePanelEntryTitle();
    } else if (v.headingTitle) {
      owner = v.headingTitle;
    } else {
      owner = WithoutSpaces(v.caption ? v.caption : "");
    }
    uses.push_back({v.picture, owner, "side panel"});
  }
  return uses;
}

std::array<std::vector<std::string>, kTalismanPictureCount> OwnersByPicture() {
  std::array<std::vector<std::string>, kTalismanPictureCount> owners;
  for (const PictureUse& u : TalismanPictureUses()) {
    // Negative or too-large numbers and untitled uses are skipped, so a row without a title never
    // claims a number.
    if (u.picture < 0 || u.picture >= kTalismanPictureCount || u.owner.empty()) continue;
    auto& list = owners[static_cast<size_t>(u.picture)];
    // Rows listed in two categories are one entry.
    if (std::find(list.begin(), list.end(), u.owner) == list.end()) list.push_back(u.owner);
  }
  return owners;
}

QString FallbackTitle(int number) {
  // The side panel's pictures are what they are, catalogue or not.
  switch (number) {
    case 72: return QStringLiteral("四纵五横");
    case 73: return QStringLiteral("禹罡式");
    case 74: return QStringLiteral("乙奇符式");
    case 75: return QStringLiteral("丙奇符式");
    case 76: return QStringLiteral("丁奇符式");
    case 77: return QStringLiteral("玉女反闭诀");
    case 79: return QStringLiteral("子丑日");
    case 80: return QStringLiteral("寅卯日");
    case 81: return QStringLiteral("辰巳日");
    case 82: return QStringLiteral("午未日");
    case 83: return QStringLiteral("申酉日");
    case 84: return QStringLiteral("戌亥日");
    default: break;
  }
  static const QString kDigits = QStringLiteral("〇一二三四五六七八九");
  QString label = QStringLiteral("灵符");
  // Pads the number to three digits and maps each digit to a character of kDigits: 5 becomes
  // "005", giving 灵符 followed by the characters for 0, 0 and 5.
  for (const QChar d : QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'))) label += kDigits[d.digitValue()];
  return label;
}

QString TalismanTitle(int number) {
  // Built once, on the first call, and reused for every later number.
  static const auto owners = OwnersByPicture();
  if (number >= 0 && number < kTalismanPictureCount && !owners[static_cast<size_t>(number)].empty())
    return QString::fromStdString(owners[static_cast<size_t>(number)].front());
  return FallbackTitle(number);
}

// Pads to three digits, so 42 becomes "042.jpg".
QString TalismanFileName(int number) { return QStringLiteral("%1.jpg").arg(number, 3, 10, QLatin1Char('0')); }

}  // namespace hx::picgen

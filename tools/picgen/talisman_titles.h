// Which talisman picture belongs to what: the catalogue's entries and the
// side panel's views, by picture number.
#pragma once

#include <QString>
#include <array>
#include <string>
#include <vector>

namespace hx::picgen {

constexpr int kTalismanPictureCount = 250;  // 000.jpg .. 249.jpg

// One use of a picture number: a catalogue row or a side panel view, named by
// the title it shows under (the entry's title, the view's heading title, a
// day chart's button caption).
struct PictureUse {
  int picture;
  std::string owner;
  std::string where;  // category or "side panel", for messages
};

// Every use, catalogue rows first. 玉女反闭诀's row shows the side panel's main
// view, so it is counted there, once.
std::vector<PictureUse> TalismanPictureUses();

// The distinct owners of each number; a complete catalogue gives each
// number exactly one.
std::array<std::vector<std::string>, kTalismanPictureCount> OwnersByPicture();

// What a picture shows: its owner's title, or, while the catalogue lacks it,
// a label of its own, so that the picture is drawn either way.
QString TalismanTitle(int number);
QString FallbackTitle(int number);

// "042.jpg".
QString TalismanFileName(int number);

}  // namespace hx::picgen

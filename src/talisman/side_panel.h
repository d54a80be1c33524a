// The side panel of 玉女反闭诀: the views its buttons show.
#pragma once

#include <span>

#include "talisman/catalogue.h"

namespace hx::talisman {

enum class PanelViewKind { kMain, kDailyChart, kQiTalisman, kYuGang, kGrid };

struct PanelView {
  PanelViewKind kind;
  const char* button;        // control name, "Command1" ... "Command12"
  const char* caption;       // the button's caption
  int picture;               // 72..84
  double pictureScale;       // 1.75, 2.5 or 1
  // Heading title of both sections; null for the main view (the list's
  // current item) and for the day charts (which leave the texts alone).
  const char* headingTitle;
  SectionData usage;         // Text3; tag kNone for the day charts
  SectionData incantation;   // Text2; tag kNone for the day charts
};

// Main view first, then the buttons from top to bottom: 子丑日 ... 戌亥日,
// 乙奇, 丙奇, 丁奇, 禹罡, 四纵五横.
std::span<const PanelView> PanelViews();
const PanelView& MainPanelView();

}  // namespace hx::talisman

#include "talisman/window_model.h"

#include <string>
#include <utility>

namespace hx::talisman {

namespace {

// The window system refuses a negative size; the control keeps the one it has.
void SetWidth(LayoutRect& r, double w) {
  if (w >= 0) r.width = w;
}
void SetHeight(LayoutRect& r, double h) {
  if (h >= 0) r.height = h;
}

}  // namespace

WindowRects LayoutWindow(const LayoutInput& in, const WindowRects& current) {
  const double W = in.width, H = in.height, s = in.pictureScale, r = in.panelReserve;
  WindowRects c = current;
  c.image1.left = 0.01 * W;                              // 1
  SetWidth(c.image1, 0.28 * W * s);                      // 2
  c.image1.top = c.label1.height;                        // 3
  SetHeight(c.image1, 0.99 * H - c.image1.top);          // 4
  c.text2.left = 0.02 * W + c.image1.width;              // 5
  c.text3.left = 0.02 * W + c.image1.width;              // 6
  SetWidth(c.text2, 0.99 * W - c.text2.left - r);        // 7
  SetWidth(c.text3, 0.99 * W - c.text3.left - r);        // 8
  c.text3.top = c.label1.height;                         // 9
  SetHeight(c.text3, 0.5 * H - c.text3.top);             // 10
  c.text2.top = 0.51 * H;                                // 11
  SetHeight(c.text2, 0.99 * H - c.text2.top);            // 12
  c.label1.left = 0;                                     // 13
  c.label1.top = 0;
  c.combo1.left = c.label1.left + c.label1.width;        // 14
  c.combo1.top = (c.label1.height - c.combo1.height) / 2;  // 15
  c.label2.left = c.combo1.left + c.combo1.width;        // 16
  c.label2.top = (c.label1.height - c.label2.height) / 2;  // 17
  c.frame1.top = c.image1.top;                           // 18
  SetHeight(c.frame1, c.image1.height);
  c.frame1.left = 0.005 * W + c.text3.width + c.text3.left;  // 19
  // With the panel's picture hidden the text boxes are not moved any further
  // left: scale 0 has already given them the picture's width, and the old
  // fixed shift of 1500 units would carry both boxes out of the window,
  // leaving nothing but the header row and the panel to read.
  return c;
}

TalismanData TalismanData::BuiltIn() { return {Catalogue(), PanelViews()}; }

TalismanWindowModel::TalismanWindowModel(PictureSource& pictures, MessageSink messages, Listener listener,
                                         TalismanData data)
    : pictures_(pictures), messages_(std::move(messages)), listener_(std::move(listener)), data_(data) {}

void TalismanWindowModel::Announce(WindowChange change) const {
  if (listener_) listener_(change);
}

void TalismanWindowModel::Message(const std::string& text) const {
  if (messages_) messages_(text);
}

LayoutInput TalismanWindowModel::Layout(double width, double height) const {
  return {width, height, pictureScale_, panelReserve_};
}

void TalismanWindowModel::LoadCategory(std::string_view talismanCategory) {
  pictureScale_ = 1;
  panelReserve_ = 0;
  const CategoryData* category = FindCategory(talismanCategory, data_.categories);
  if (!category) return;
  heading_ = category->heading;
  Announce(WindowChange::kHeading);
  if (category->entries.empty()) return;
  const EntryData& first = category->entries.front();
  rows_.emplace_back(first.title);
  Announce(WindowChange::kList);
  // Selecting from code shows the entry at once, while the list holds only
  // this row; then the first entry is shown once more from the table.
  ShowSelectedEntry(0);
  ShowPictureAndTexts(first, first.title);
  // A picture that failed above never keeps the list from filling.
  for (const EntryData& e : category->entries.subspan(1)) rows_.emplace_back(e.title);
  Announce(WindowChange::kList);
}

void TalismanWindowModel::ShowSelectedEntry(int index) {
  if (index < 0 || index >= static_cast<int>(rows_.size())) return;
  current_ = index;
  title_ = rows_[index];
  Announce(WindowChange::kSelection);
  pictureScale_ = 1;
  panelReserve_ = 0;
  Announce(WindowChange::kLayout);
  frame1Visible_ = false;
  Announce(WindowChange::kPanel);
  // The window's own heading picks the category: the category of a later
  // opener does not concern this window.
  const CategoryData* category = FindCategoryByHeading(heading_, data_.categories);
  if (!category) return;
  if (const EntryData* entry = FindEntry(*category, title_)) ShowEntry(*entry);
}

bool TalismanWindowModel::LoadPicture(int number) {
  std::string error;
  if (!pictures_.Load(number, &error)) {
    Message(error);
    return false;
  }
  picture_ = number;
  Announce(WindowChange::kPicture);
  return true;
}

void TalismanWindowModel::SetTexts(std::string text3, std::string text2) {
  text3_ = std::move(text3);
  text2_ = std::move(text2);
  Announce(WindowChange::kTexts);
}

void TalismanWindowModel::ShowEntry(const EntryData& entry) {
  if (entry.sidePanel) {
    frame1Visible_ = true;
    Announce(WindowChange::kPanel);
    ShowJadeMaidenMain();
    return;
  }
  // The doubled width is in force before the picture arrives, so a picture
  // that fails leaves the old one stretched to it.
  if (entry.pictureScale == 2) SetScaleAndLayOut(2);
  ShowPictureAndTexts(entry, title_);
}

void TalismanWindowModel::ShowPictureAndTexts(const EntryData& entry, std::string_view title) {
  if (!LoadPicture(entry.picture)) return;
  const std::string_view heading = entry.headingTitle ? entry.headingTitle : title;
  SetTexts(SectionText(heading, entry.first), SectionText(heading, entry.second));
}

const PanelView* TalismanWindowModel::FindView(std::string_view button) const {
  for (const PanelView& v : data_.panelViews)
    if (button == v.button) return &v;
  return nullptr;
}

void TalismanWindowModel::SetScaleAndLayOut(double scale) {
  pictureScale_ = scale;
  Announce(WindowChange::kLayout);
}

void TalismanWindowModel::ShowView(std::string_view button) {
  const PanelView* view = FindView(button);
  if (!view) return;
  command13_ = kHidePicture;
  Announce(WindowChange::kPanel);
  // The main view takes the panel's width from the text boxes; the other
  // views leave it so while the panel is shown.
  if (view->kind == PanelViewKind::kMain) panelReserve_ = kFrame1Width;
  SetScaleAndLayOut(view->pictureScale);
  savedPictureScale_ = pictureScale_;
  if (!LoadPicture(view->picture)) return;
  // The day charts keep the texts of the view shown before.
  if (view->kind == PanelViewKind::kDailyChart) return;
  // The main view is headed by the list's current item, the others by their own titles.
  const std::string_view heading =
      view->headingTitle ? std::string_view(view->headingTitle)
                         : (current_ >= 0 ? std::string_view(rows_[current_]) : std::string_view());
  SetTexts(SectionText(heading, view->usage), SectionText(heading, view->incantation));
}

void TalismanWindowModel::ShowJadeMaidenMain() { ShowView("Command7"); }

void TalismanWindowModel::ShowDailyChart(int button) {
  if (button < 1 || button > 6) return;
  ShowView("Command" + std::to_string(button));
}

void TalismanWindowModel::ShowQiTalisman(int qi) {
  if (qi < 0 || qi > 2) return;
  ShowView("Command" + std::to_string(8 + qi));
}

void TalismanWindowModel::ShowYuGang() { ShowView("Command11"); }

void TalismanWindowModel::ShowFourFiveGrid() { ShowView("Command12"); }

void TalismanWindowModel::TogglePicture() {
  const bool hide = command13_ == kHidePicture;
  command13_ = hide ? kShowPicture : kHidePicture;
  Announce(WindowChange::kPanel);
  // Before any view has stored a scale there is nothing to return to.
  SetScaleAndLayOut(hide ? 0 : savedPictureScale_.value_or(0));
}

}  // namespace hx::talisman

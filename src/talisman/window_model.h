// The talisman window Ffzdq as a model: one category's heading and list, the
// selected entry's picture and two texts, the proportional layout and the
// side panel of 玉女反闭诀. Each window owns one model; nothing is shared.
//
// Layout unit: twips (1/1440 inch) of the window's client area, kept with
// their fractions; the window converts them to pixels.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "talisman/catalogue.h"
#include "talisman/side_panel.h"

namespace hx::talisman {

inline constexpr std::string_view kDesignHeading = "符咒大全分类";            // Label1
inline constexpr std::string_view kDesignTitle = "具体的符咒大全内容标题";  // Label2
inline constexpr std::string_view kHidePicture = "隐藏图形";                // Command13
inline constexpr std::string_view kShowPicture = "显示图形";
inline constexpr std::string_view kCaptionPrefix = "符咒大全-";
inline constexpr double kFrame1Width = 855;  // twips
inline constexpr double kDesignClientWidth = 11880;
inline constexpr double kDesignClientHeight = 8055;

// --- Layout -------------------------------------------------------------

struct LayoutRect {
  double left = 0, top = 0, width = 0, height = 0;
  bool operator==(const LayoutRect&) const = default;
};

struct WindowRects {
  LayoutRect label1, combo1, label2, image1, text3, text2, frame1;
  bool operator==(const WindowRects&) const = default;
};

struct LayoutInput {
  double width = 0, height = 0;  // client area
  double pictureScale = 1;
  double panelReserve = 0;
};

// Places every control for the client size. `current` holds the controls as
// they stand: the sizes Label1, Combo1 and Label2 took from their texts and
// fonts, Frame1's width, and the rectangles of the last layout. A width or
// height that would come out negative is not applied: that control keeps its
// size and the later steps read it as it is. Pure.
WindowRects LayoutWindow(const LayoutInput& in, const WindowRects& current);

// --- Model --------------------------------------------------------------

// What a change touched, so the window refreshes that and nothing else.
enum class WindowChange {
  kHeading,    // Label1
  kList,       // Combo1's rows
  kSelection,  // Combo1's current row and Label2
  kPicture,    // Image1
  kTexts,      // Text3 and Text2
  kLayout,     // scale or reserve changed: lay the window out now
  kPanel,      // Frame1 shown or hidden, Command13's caption
};

// Loads a picture NNN.jpg of the program folder into the window's image box.
// On failure it leaves the box as it was and describes the error.
class PictureSource {
 public:
  virtual ~PictureSource() = default;
  virtual bool Load(int number, std::string* errorDescription) = 0;
};

// The tables a window reads: the ten categories and the side panel's views.
struct TalismanData {
  std::span<const CategoryData> categories;
  std::span<const PanelView> panelViews;
  static TalismanData BuiltIn();
};

class TalismanWindowModel {
 public:
  using MessageSink = std::function<void(const std::string&)>;
  using Listener = std::function<void(WindowChange)>;

  TalismanWindowModel(PictureSource& pictures, MessageSink messages, Listener listener = {},
                      TalismanData data = TalismanData::BuiltIn());

  // Runs once as the window opens: heading, the first entry, then the rest
  // of the list. An unknown category leaves the window as designed.
  void LoadCategory(std::string_view talismanCategory);
  // A row of Combo1 was chosen, by the user or from code; a row chosen again
  // is shown again.
  void ShowSelectedEntry(int index);

  // Side panel buttons.
  void ShowJadeMaidenMain();        // Command7
  void ShowDailyChart(int button);  // Command1..Command6: 1..6
  void ShowQiTalisman(int qi);      // Command8..Command10: 0 乙, 1 丙, 2 丁
  void ShowYuGang();                // Command11
  void ShowFourFiveGrid();          // Command12
  void TogglePicture();             // Command13

  const std::string& Heading() const { return heading_; }
  const std::vector<std::string>& Rows() const { return rows_; }
  int CurrentIndex() const { return current_; }
  const std::string& SelectedTitle() const { return title_; }
  std::optional<int> Picture() const { return picture_; }
  const std::string& Text3() const { return text3_; }
  const std::string& Text2() const { return text2_; }
  double PictureScale() const { return pictureScale_; }
  double PanelReserve() const { return panelReserve_; }
  std::optional<double> SavedPictureScale() const { return savedPictureScale_; }
  bool Frame1Visible() const { return frame1Visible_; }
  const std::string& Command13Caption() const { return command13_; }

  // The layout parameters in force for a client size.
  LayoutInput Layout(double width, double height) const;

 private:
  void Announce(WindowChange change) const;
  void Message(const std::string& text) const;
  const PanelView* FindView(std::string_view button) const;
  // Loads picture `number`; false (after the message) when it cannot.
  bool LoadPicture(int number);
  void SetTexts(std::string text3, std::string text2);
  void ShowEntry(const EntryData& entry);
  // The entry's picture, then both texts headed by `title` (or the entry's
  // fixed heading); a picture that fails leaves the texts shown before.
  void ShowPictureAndTexts(const EntryData& entry, std::string_view title);
  void ShowView(std::string_view button);
  void SetScaleAndLayOut(double scale);

  PictureSource& pictures_;
  MessageSink messages_;
  Listener listener_;
  TalismanData data_;

  std::string heading_{kDesignHeading};
  std::vector<std::string> rows_;
  int current_ = -1;
  std::string title_{kDesignTitle};
  std::optional<int> picture_;
  std::string text3_, text2_;
  double pictureScale_ = 1;
  double panelReserve_ = 0;
  std::optional<double> savedPictureScale_;
  bool frame1Visible_ = false;
  std::string command13_{kHidePicture};
};

}  // namespace hx::talisman

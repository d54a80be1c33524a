// The catalogue page Fmulu without its widgets: the table of its labels, the
// layout of every control for a page size, and the logo animation with the
// picture toggle and the caption it gives the menu 目录.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hx {

enum class CatalogueLabelStyle { kLarge, kSmall };  // 隶书 21.75 / 宋体 10.5

// Where a label stands: a column of large labels, the bottom row between the
// columns, or one of the two rows of links at the top.
enum class CatalogueLabelPlace { kLeftColumn, kRightColumn, kBottomMiddle, kLinkRow1, kLinkRow2 };

struct CatalogueLabel {
  std::string_view name;     // "Label16"
  std::string_view caption;  // "奇门符咒"
  CatalogueLabelStyle style;
  uint32_t colour;  // &H00BBGGRR&
  CatalogueLabelPlace place;
  int position;  // row 1..10 in a column, 10 for the bottom row, 1..4 in a link row
  std::string_view command;  // what its twin in the menu bar runs
};

inline constexpr uint32_t kCatalogueBlue = 0x00FF0000;
inline constexpr uint32_t kCatalogueRed = 0x000000FF;
inline constexpr uint32_t kCatalogueMagenta = 0x00FF00FF;
inline constexpr uint32_t kCatalogueBackground = 0x00FFFF00;

struct Rgb8 {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb8&) const = default;
};
// A colour written &H00BBGGRR& as red, green and blue.
constexpr Rgb8 RgbOfBgr(uint32_t bgr) {
  return {static_cast<uint8_t>(bgr & 0xFF), static_cast<uint8_t>((bgr >> 8) & 0xFF),
          static_cast<uint8_t>((bgr >> 16) & 0xFF)};
}

// The 29 labels of the page, left column, right column, bottom row, links.
std::span<const CatalogueLabel> CatalogueLabels();
// The label of that name, or nullptr.
const CatalogueLabel* FindCatalogueLabel(std::string_view name);

inline constexpr const char* kCatalogueCaption = "目录";
inline constexpr const char* kLogoTooltip = "点击鼠标显示奇门盾甲定位图";
inline constexpr const char* kChartPictureTooltip = "点击鼠标显示程序图标";
inline constexpr const char* kGlobePicture = "globe.wmf";
inline constexpr const char* kChartPicture = "qmgj.gif";
inline constexpr std::array<const char*, 4> kLogoFrames = {"hxpja.gif", "hxpjb.gif", "hxpjc.gif", "hxpjd.gif"};

// ---- Layout ----------------------------------------------------------------

// Left, top, width and height in twips.
struct CataloguePlace {
  double left = 0, top = 0, width = 0, height = 0;
  bool operator==(const CataloguePlace&) const = default;
};

// Image1, Image2, then the labels in the order of CatalogueLabels().
inline constexpr int kCatalogueControlCount = 31;
// The index of a control by name ("Image1", "Label16"), or -1.
int CatalogueControlIndex(std::string_view name);

struct CataloguePlaces {
  std::array<CataloguePlace, kCatalogueControlCount> controls{};
  // By control name; throws std::out_of_range for a name the page lacks.
  CataloguePlace& operator[](std::string_view name);
  const CataloguePlace& operator[](std::string_view name) const;
  bool operator==(const CataloguePlaces&) const = default;
};

struct CatalogueLayoutInput {
  double W = 0, H = 0;  // the page's inner size
  // Every control where it stands now; a label's width and height are its
  // size as measured for its caption.
  CataloguePlaces current;
};

struct CatalogueLayout {
  double gv = 0, gs = 0, gh = 0, gb = 0;  // vertical, link, horizontal, bottom gaps
  CataloguePlaces places;
};

// Places every control for the page's size. Each assignment stands alone: a
// negative width or height is refused and leaves that value as it was, and
// the assignments after it still run. Label sizes are never changed. Pure.
CatalogueLayout LayoutCataloguePage(const CatalogueLayoutInput& in);

// ---- Logo animation --------------------------------------------------------

inline constexpr const char* kShowDocumentsCaption = "显示文档";
inline constexpr const char* kShowCatalogueCaption = "显示目录";
inline constexpr int kLogoInterval = 100;  // ms

// Loads a logo frame file (one of kLogoFrames) into Image1; the description
// of the failure, or nothing when the frame is shown.
using LogoFrameLoader = std::function<std::optional<std::string>(std::string_view file)>;

class CatalogueAnimation {
 public:
  explicit CatalogueAnimation(LogoFrameLoader loader);

  // The page's load: frame a, the logo shown, the chart picture hidden. A
  // frame that cannot be read leaves the logo empty without a word.
  void Load();
  // The page became the active window / stopped being it.
  void Activate();
  void Deactivate();
  // One timer tick. Returns the message to show when a frame fails to load;
  // a failure is reported once, and the timer stays stopped until the next
  // activation, which tries the same frame again.
  std::optional<std::string> Tick();
  // Clicks on Image1 and on Image2.
  void ShowPicture();
  void ShowLogo();

  // 0: empty (never ticked); otherwise 1..4, the frame the next tick loads
  // (1 a, 2 b, 3 c, anything else d).
  int counter() const { return counter_; }
  bool logoVisible() const { return logoVisible_; }        // Image1
  bool pictureVisible() const { return !logoVisible_; }    // Image2
  bool timerRunning() const { return timerRunning_; }
  // The interval stays set after a failed frame stops the timer.
  int timerInterval() const { return active_ ? kLogoInterval : 0; }
  // The caption the menu 目录 should read.
  std::string_view toggleCaption() const { return active_ ? kShowDocumentsCaption : kShowCatalogueCaption; }
  // The frame file shown last, empty before any was shown.
  const std::string& shownFrame() const { return shownFrame_; }

 private:
  LogoFrameLoader loader_;
  int counter_ = 0;
  bool active_ = false;  // the page is the active window
  bool logoVisible_ = true;
  bool timerRunning_ = false;
  std::string shownFrame_;
};

}  // namespace hx

/*
 * Holds the catalogue page's fixed label table, looks controls up by name, lays every control out
 * for a given inner page size, and drives the logo animation. Control names map to slots of a
 * fixed-size array, the two images first and then the labels in table order. Every layout step
 * reads and writes places through that name lookup, so a name absent from the table throws. The
 * layout starts from the current places and derives four gaps from the page size and the measured
 * label sizes. It then places the images, the two columns, the bottom-middle label and the link
 * rows, in an order where later steps read positions set by earlier ones. The animation is a small
 * state machine of activation, logo visibility and a frame counter, advanced by timer ticks
 * through an injected frame loader.
 */
#include "shell/catalogue_page.h"

#include <stdexcept>
#include <utility>

namespace hx {

namespace {

using enum CatalogueLabelStyle;
using enum CatalogueLabelPlace;

// Table order fixes each label's control slot (its position plus two), so reordering rows moves a
// label within CataloguePlaces. The position field is not read by the layout below, which uses the
// name orders that follow.
constexpr CatalogueLabel kLabels[] = {
    {"Label16", "奇门符咒", kLarge, kCatalogueBlue, kLeftColumn, 1, "OpenQimenTalismanCategory"},
    {"Label1", "当年吉凶", kLarge, kCatalogueBlue, kLeftColumn, 2, "RequestCurrentYearChart"},
    {"Label8", "当月吉凶", kLarge, kCatalogueBlue, kLeftColumn, 3, "RequestCurrentMonthChart"},
    {"Label7", "当日吉凶", kLarge, kCatalogueBlue, kLeftColumn, 4, "RequestCurrentDayReport"},
    {"Label6", "当时吉凶", kLarge, kCatalogueBlue, kLeftColumn, 5, "RequestCurrentHourChart"},
    {"Label5", "指定年份", kLarge, kCatalogueBlue, kLeftColumn, 6, "RequestSpecifiedYearChart"},
    {"Label4", "指定月份", kLarge, kCatalogueBlue, kLeftColumn, 7, "RequestSpecifiedMonthChart"},
    {"Label3", "指定日期", kLarge, kCatalogueBlue, kLeftColumn, 8, "RequestSpecifiedDayReport"},
    {"Label2", "指定时间", kLarge, kCatalogueBlue, kLeftColumn, 9, "RequestSpecifiedHourChart"},
    {"Label9", "命运详解", kLarge, kCatalogueRed, kLeftColumn, 10, "RequestDestinyDetail"},
    {"Label30", "祝由秘字", kLarge, kCatalogueBlue, kRightColumn, 1, "OpenSecretScriptCategory"},
    {"Label18", "镇宅兴家", kLarge, kCatalogueBlue, kRightColumn, 2, "OpenHouseGuardCategory"},
    {"Label19", "夜行护身", kLarge, kCatalogueBlue, kRightColumn, 3, "OpenNightTravelCategory"},
    {"Label22", "日常琐事", kLarge, kCatalogueBlue, kRightColumn, 4, "OpenDailyMattersCategory"},
    {"Label23", "治病驱魔", kLarge, kCatalogueBlue, kRightColumn, 5, "OpenHealingCategory"},
    {"Label21", "驱煞转运", kLarge, kCatalogueBlue, kRightColumn, 6, "OpenFortuneCategory"},
    {"Label24", "问世通灵", kLarge, kCatalogueBlue, kRightColumn, 7, "OpenSpiritCategory"},
    {"Label25", "修身养性", kLarge, kCatalogueBlue, kRightColumn, 8, "OpenCultivationCategory"},
    {"Label17", "隐身飞升", kLarge, kCatalogueBlue, kRightColumn, 9, "OpenConcealmentCategory"},
    {"Label14", "八字秤命", kLarge, kCatalogueRed, kRightColumn, 10, "RequestBoneWeighing"},
    {"Label10", "流年运程", kLarge, kCatalogueRed, kBottomMiddle, 10, "RequestAnnualFortune"},
    {"Label31", "使用说明", kSmall, kCatalogueMagenta, kLinkRow1, 1, "ShowUserGuidePage"},
    {"Label26", "打开文档", kSmall, kCatalogueMagenta, kLinkRow1, 2, "OpenTextFile"},
    {"Label27", "奇门理论", kSmall, kCatalogueMagenta, kLinkRow1, 3, "ShowQimenTheoryText"},
    {"Label29", "符咒心得", kSmall, kCatalogueMagenta, kLinkRow1, 4, "ShowTalismanNotesPage"},
    {"Label32", "三世因果", kSmall, kCatalogueMagenta, kLinkRow2, 1, "ShowKarmaExhortationText"},
    {"Label34", "奇门格局", kSmall, kCatalogueMagenta, kLinkRow2, 2, "PickChart"},
    {"Label28", "命理基础", kSmall, kCatalogueMagenta, kLinkRow2, 3, "ShowDestinyBasicsText"},
    {"Label33", "祝由须知", kSmall, kCatalogueMagenta, kLinkRow2, 4, "ShowIncantationNoticePage"},
};
// Ties the table to the fixed slot count: the two images plus every label must fill all 31 slots,
// or compilation fails.
static_assert(std::size(kLabels) + 2 == kCatalogueControlCount);

// The orders in which the column tops are chained, row 1 first.
constexpr const char* kLeftColumnOrder[] = {"Label16", "Label1", "Label8", "Label7", "Label6",
                                            "Label5",  "Label4", "Label3", "Label2", "Label9"};
constexpr const char* kRightColumnOrder[] = {"Label30", "Label18", "Label19", "Label22", "Label23",
                                             "Label21", "Label24", "Label25", "Label17", "Label14"};
constexpr const char* kLinks1[] = {"Label31", "Label26", "Label27", "Label29"};
constexpr const char* kLinks2[] = {"Label32", "Label34", "Label28", "Label33"};

// A control refuses a negative size and keeps the one it had.
void SetSize(double& field, double value) {
  if (value >= 0) field = value;
}

}  // namespace

std::span<const CatalogueLabel> CatalogueLabels() { return kLabels; }

const CatalogueLabel* FindCatalogueLabel(std::string_view name) {
  for (const CatalogueLabel& l : kLabels)
    if (l.name == name) return &l;
  return nullptr;
}

// Image1 and Image2 take slots 0 and 1, and a label takes its table position plus two: Label1,
// second in the table, gets slot 3.
int CatalogueControlIndex(std::string_view name) {
  if (name == "Image1") return 0;
  if (name == "Image2") return 1;
  for (size_t i = 0; i < std::size(kLabels); ++i)
    if (kLabels[i].name == name) return static_cast<int>(i) + 2;
  return -1;
}

CataloguePlace& CataloguePlaces::operator[](std::string_view name) {
  const int i = CatalogueControlIndex(name);
  if (i < 0) throw std::out_of_range("no such control on the catalogue page");
  return controls[static_cast<size_t>(i)];
}

const CataloguePlace& CataloguePlaces::operator[](std::string_view name) const {
  // Reuses the non-const lookup, so an unknown name throws the same out_of_range here.
  return const_cast<CataloguePlaces&>(*this)[name];
}

CatalogueLayout LayoutCataloguePage(const CatalogueLayoutInput& in) {
  CatalogueLayout out;
  out.places = in.current;
  CataloguePlaces& p = out.places;
  const double W = in.W, H = in.H;
  const double w = p["Label1"].width, h = p["Label1"].height;
  const double ws = p["Label31"].width, hs = p["Label31"].height;
  const double w16 = p["Label16"].width, h16 = p["Label16"].height;
  const double w14 = p["Label14"].width, w9 = p["Label9"].width;

  // 1. Gaps.
  const double gv = out.gv = (H - 10 * h) / 10;
  // Two link rows and their gaps (half above, one between, half below) fill one large row plus one
  // gap. With h 500, gv 100 and hs 200, gs is 100, so the rows stand at 50 and 350.
  const double gs = out.gs = (h + gv - 2 * hs) / 2;
  // Across the page, two column labels and four links share the width with six gaps (two halves at
  // the edges, five whole ones). W 9000, w 1500 and ws 600 give gh 600.
  const double gh = out.gh = (W - 2 * w - 4 * ws) / 6;
  // The bottom row holds three large labels, with half a horizontal gap at each edge and two gaps
  // of gb between them. With the numbers above, gb is (9000 - 4500 - 600) / 2 = 1950.
  const double gb = out.gb = (W - 3 * w - gh) / 2;

  // 2. The chart picture, half a gap inside the columns and the outer rows.
  CataloguePlace& image2 = p["Image2"];
  image2.left = gh + w16;
  // A width of W - 2·left mirrors the left margin on the right, so the picture stays centred. On a
  // page too small, the result is negative: SetSize keeps the old width while the left still
  // moves.
  SetSize(image2.width, W - 2 * image2.left);
  image2.top = gv + h16;
  SetSize(image2.height, H - 2 * image2.top);

  // 3. The logo inside it; the horizontal gap is the inset both ways.
  CataloguePlace& image1 = p["Image1"];
  // Image1 is inset by 2·gh on every side of Image2, vertically as well, so it is 4·gh smaller
  // each way; with gh 600 that is 2400 twips less in width and in height.
  image1.left = image2.left + 2 * gh;
  SetSize(image1.width, image2.width - 4 * gh);
  image1.top = image2.top + 2 * gh;
  SetSize(image1.height, image2.height - 4 * gh);

  // 4, 5. Column lefts.
  for (const char* name : kLeftColumnOrder) p[name].left = gh / 2;
  // Label14 is placed first so that its left, half a gap from the right edge, can serve as the
  // left of the whole right column, Label14 included.
  p["Label14"].left = W - w14 - gh / 2;
  for (const char* name : kRightColumnOrder) p[name].left = p["Label14"].left;

  // 6, 7. Column tops, each row one label height and one gap below the last.
  using Column = std::span<const char* const>;
  for (const Column column : {Column(kLeftColumnOrder), Column(kRightColumnOrder)}) {
    // Both columns start half a gap down and step by Label16's height plus one gap. Row 10
    // therefore stands at gv/2 + 9·(h16 + gv), which is 5450 with h16 500 and gv 100.
    p[column[0]].top = gv / 2;
    for (size_t i = 1; i < column.size(); ++i) p[column[i]].top = p[column[i - 1]].top + h16 + gv;
  }

  // 8. The bottom row's middle label.
  p["Label10"].left = p["Label9"].left + w9 + gb;
  p["Label10"].top = p["Label9"].top;

  // 9, 10. The links: four across between the columns, two rows in the
  // height of the first row and one gap.
  p[kLinks1[0]].left = p["Label16"].left + w16 + gh;
  for (size_t i = 1; i < std::size(kLinks1); ++i) p[kLinks1[i]].left = p[kLinks1[i - 1]].left + ws + gh;
  for (size_t i = 0; i < std::size(kLinks2); ++i) p[kLinks2[i]].left = p[kLinks1[i]].left;
  for (const char* name : kLinks1) p[name].top = gs / 2;
  // The second row sits one link height and one link gap below the first.
  for (const char* name : kLinks2) p[name].top = p[kLinks1[0]].top + hs + gs;
  return out;
}

CatalogueAnimation::CatalogueAnimation(LogoFrameLoader loader) : loader_(std::move(loader)) {}

void CatalogueAnimation::Load() {
  logoVisible_ = true;
  // Only a successful load records the frame. The counter stays 0, so the first tick shows frame
  // d, not b.
  if (!loader_(kLogoFrames[0])) shownFrame_ = kLogoFrames[0];
}

// Restarts the timer even after a failed frame stopped it. The counter is untouched, so the failed
// frame is the first one retried.
void CatalogueAnimation::Activate() { active_ = timerRunning_ = true; }

void CatalogueAnimation::Deactivate() { active_ = timerRunning_ = false; }

std::optional<std::string> CatalogueAnimation::Tick() {
  // While the chart picture is shown, the timer keeps running but ticks do nothing, so the counter
  // holds and the animation resumes at the same frame once the logo returns.
  if (!timerRunning_ || !logoVisible_) return std::nullopt;
  // 1 → a, 2 → b, 3 → c; empty or 4 → d, and round again.
  const int frame = counter_ >= 1 && counter_ <= 3 ? counter_ - 1 : 3;
  if (std::optional<std::string> error = loader_(kLogoFrames[static_cast<size_t>(frame)])) {
    // The counter stays on this frame; the timer waits for the next
    // activation so the message is not repeated ten times a second.
    timerRunning_ = false;
    return error;
  }
  shownFrame_ = kLogoFrames[static_cast<size_t>(frame)];
  // Moves the counter to the frame after the one just shown: a → 2, b → 3, c → 4, d → 1. From an
  // empty start the loop runs d, a, b, c, d.
  counter_ = frame == 3 ? 1 : frame + 2;
  return std::nullopt;
}

void CatalogueAnimation::ShowPicture() { logoVisible_ = false; }

void CatalogueAnimation::ShowLogo() { logoVisible_ = true; }

}  // namespace hx

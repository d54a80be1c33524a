// The catalogue page: its labels and what a click on each says, the layout
// in pixels, the logo animation driven through the page, and the page without
// its pictures.
#include "ui/catalogue_page.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ui/clickable_label.h"
#include "ui/twips.h"

namespace hx {
namespace {

// Takes an explicit length from the view, so the text needs no terminating zero; the names and
// captions from CatalogueLabels() go through it.
QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The colours the four logo frames are painted in, a to d.
const QColor kFrameColours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

// A program folder of our own: the built globe and chart picture and four
// one-colour logo frames, each of them left out on request.
class ProgramFolder {
 public:
  // Each instance owns a fresh temporary folder with a picture subfolder, and every name in
  // leaveOut is simply not written, so the page finds that file missing. The globe and chart
  // pictures are copied from the picture folder beside the test program. The four logo frames are
  // drawn here, frame i filled with kFrameColours[i], so one sampled pixel shows which frame is on
  // screen.
  explicit ProgramFolder(QStringList leaveOut = {}) {
    QDir(dir_.path()).mkpath(QStringLiteral("picture"));
    const QString built = QCoreApplication::applicationDirPath() + QStringLiteral("/picture/");
    for (const char* name : {kGlobePicture, kChartPicture})
      if (!leaveOut.contains(QLatin1String(name))) QFile::copy(built + QLatin1String(name), Picture(name));
    for (int i = 0; i < 4; ++i) {
      const QString name = QLatin1String(kLogoFrames[static_cast<size_t>(i)]);
      if (leaveOut.contains(name)) continue;
      QImage frame(40, 30, QImage::Format_RGB32);
      frame.fill(kFrameColours[i]);
      frame.save(Picture(name), "PNG");  // read by content, not by name
    }
  }
  QString path() const { return dir_.path(); }
  // The full path of a picture inside this folder; tests use it to add or damage files after the
  // folder is built.
  QString Picture(const QString& name) const { return dir_.filePath(QStringLiteral("picture/") + name); }

 private:
  // The folder and all its files are removed when the ProgramFolder is destroyed, so no test sees
  // another's pictures.
  QTemporaryDir dir_;
};

// Every frame is a single colour, so the pixel at (5, 5) of the shown pixmap tells which frame it
// is.
QColor ShownColour(const QLabel* image) { return image->pixmap().toImage().pixelColor(5, 5); }

struct Page {
  explicit Page(const QString& folder) : page(folder) {
    // Messages are collected rather than shown, so a test can count them.
    page.showMessage = [this](const QString& text) { messages << text; };
    page.resize(1280, 800);
    // Shown at 1280×800 so that geometry and visibility checks have a real size.
    page.show();
  }
  CataloguePage page;
  QStringList messages;
};

TEST(CataloguePage, LabelsShowTheirCaptionsAndReportTheirClicks) {
  ProgramFolder folder;
  Page p(folder.path());
  EXPECT_EQ(p.page.objectName(), QStringLiteral("Fmulu"));
  EXPECT_EQ(p.page.windowTitle(), QStringLiteral("目录"));
  EXPECT_EQ(p.page.palette().color(QPalette::Window), QColor(0, 255, 255));
  QSignalSpy clicks(&p.page, &CataloguePage::labelClicked);
  for (const CatalogueLabel& entry : CatalogueLabels()) {
    const QString name = Utf8(entry.name);
    SCOPED_TRACE(name.toStdString());
    ClickableLabel* l = p.page.label(name);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->text(), Utf8(entry.caption));
    // Large labels use 隶书 at 21.75 pt; all others use 宋体 at 10.5 pt.
    const bool large = entry.style == CatalogueLabelStyle::kLarge;
    EXPECT_EQ(l->font().family(), large ? QStringLiteral("隶书") : QStringLiteral("宋体"));
    EXPECT_DOUBLE_EQ(l->font().pointSizeF(), large ? 21.75 : 10.5);
    // The table stores each colour in BGR order; RgbOfBgr reorders it before it is compared with
    // the palette.
    const Rgb8 c = RgbOfBgr(entry.colour);
    EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(c.r, c.g, c.b));
    EXPECT_FALSE(l->autoFillBackground());
    EXPECT_EQ(l->size(), l->sizeHint());  // sized to the caption
    EXPECT_EQ(l->cursor().shape(), p.page.logo()->cursor().shape());
    // A real mouse click must emit labelClicked exactly once with the label's name; takeFirst
    // empties the spy, so the next label again expects one.
    QTest::mouseClick(l, Qt::LeftButton);
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.takeFirst().at(0).toString(), name);
  }
  // Label11 is not in the table, and label() answers nullptr for a name it does not hold.
  EXPECT_EQ(p.page.label(QStringLiteral("Label11")), nullptr);
}

TEST(CataloguePage, PointerIsTheProgramsIconWhenPresent) {
  ProgramFolder plain;
  Page without(plain.path());
  // Without hand.png in the picture folder, the pointer falls back to the pointing hand.
  EXPECT_EQ(without.page.logo()->cursor().shape(), Qt::PointingHandCursor);

  ProgramFolder withHand;
  QImage hand(32, 32, QImage::Format_ARGB32);
  hand.fill(Qt::transparent);
  // A black bar keeps the cursor image from being wholly transparent.
  QPainter(&hand).fillRect(12, 2, 8, 28, Qt::black);
  ASSERT_TRUE(hand.save(withHand.Picture(QStringLiteral("hand.png"))));
  Page with(withHand.path());
  // The logo, the picture box and a label all get a bitmap cursor the size of hand.png.
  for (QWidget* w : {static_cast<QWidget*>(with.page.logo()), static_cast<QWidget*>(with.page.picture()),
                     static_cast<QWidget*>(with.page.label(QStringLiteral("Label33")))}) {
    EXPECT_EQ(w->cursor().shape(), Qt::BitmapCursor) << w->objectName().toStdString();
    EXPECT_EQ(w->cursor().pixmap().size(), QSize(32, 32));
  }
}

TEST(CataloguePage, LayoutFollowsThePageSize) {
  ProgramFolder folder;
  Page p(folder.path());
  for (const QSize size : {QSize(1280, 800), QSize(900, 640)}) {
    p.page.resize(size);
    const CatalogueLayout& L = p.page.layout();
    // h is one row's height in twips, taken from Label1.
    const double h = PixelsToTwipsY(&p.page, p.page.label("Label1")->height());
    // gv is the gap left per row once ten label heights are taken from the page height: (H − 10·h)
    // / 10. For example, a 12000-twip page with 240-twip labels gives (12000 − 2400) / 10 = 960.
    EXPECT_DOUBLE_EQ(L.gv, (PixelsToTwipsY(&p.page, size.height()) - 10 * h) / 10);
    // The columns at the edges, the bottom row at the bottom.
    const QRect l16 = p.page.label("Label16")->geometry();
    const QRect l14 = p.page.label("Label14")->geometry();
    // QRect::right() is left + width − 1, so size − 1 − right() is the margin on the far side;
    // Label16's left and top margins must match Label14's right and bottom margins within a pixel.
    EXPECT_NEAR(l16.left(), size.width() - 1 - l14.right(), 1);
    EXPECT_NEAR(l16.top(), size.height() - 1 - l14.bottom(), 1);
    EXPECT_EQ(p.page.label("Label10")->y(), p.page.label("Label9")->y());
    // The pictures where the layout puts them.
    for (QLabel* image : {static_cast<QLabel*>(p.page.logo()), static_cast<QLabel*>(p.page.picture())}) {
      // Places are looked up by the image's object name; the position must match exactly and the
      // size within a pixel of rounding.
      const CataloguePlace& place = L.places[image->objectName().toStdString()];
      EXPECT_EQ(image->x(), TwipsToPixelsX(&p.page, place.left));
      EXPECT_EQ(image->y(), TwipsToPixelsY(&p.page, place.top));
      EXPECT_NEAR(image->width(), TwipsToPixelsX(&p.page, place.width), 1);
      EXPECT_NEAR(image->height(), TwipsToPixelsY(&p.page, place.height), 1);
    }
  }
  // Too short for ten rows: the logo keeps its last height.
  const double logoHeight = p.page.layout().places["Image1"].height;
  // At 200 pixels ten rows no longer fit, so gv turns negative, yet the logo keeps the height from
  // the last layout.
  p.page.resize(900, 200);
  EXPECT_LT(p.page.layout().gv, 0);
  EXPECT_EQ(p.page.layout().places["Image1"].height, logoHeight);
  EXPECT_NEAR(p.page.logo()->height(), TwipsToPixelsY(&p.page, logoHeight), 1);
}

TEST(CataloguePage, LogoAnimatesWhileActiveAndTogglesWithThePicture) {
  ProgramFolder folder;
  Page p(folder.path());
  QLabel* logo = p.page.logo();
  QLabel* chart = p.page.picture();
  // Before activation the logo shows frame a, the chart picture is loaded but hidden, the timer is
  // idle and the caption offers 显示目录.
  EXPECT_EQ(logo->toolTip(), QStringLiteral("点击鼠标显示奇门盾甲定位图"));
  EXPECT_EQ(chart->toolTip(), QStringLiteral("点击鼠标显示程序图标"));
  EXPECT_EQ(chart->frameShape(), QFrame::Box);
  EXPECT_TRUE(logo->isVisible());
  EXPECT_FALSE(chart->isVisible());
  EXPECT_FALSE(chart->pixmap().isNull());
  EXPECT_EQ(ShownColour(logo), kFrameColours[0]);
  EXPECT_FALSE(p.page.timer()->isActive());
  EXPECT_EQ(p.page.toggleCaption(), QStringLiteral("显示目录"));

  QSignalSpy captions(&p.page, &CataloguePage::toggleCaptionChanged);
  // Activation starts the timer at 100 ms and changes the caption once, to 显示文档.
  p.page.activated();
  EXPECT_TRUE(p.page.timer()->isActive());
  EXPECT_EQ(p.page.timer()->interval(), 100);
  ASSERT_EQ(captions.size(), 1);
  EXPECT_EQ(captions.takeFirst().at(0).toString(), QStringLiteral("显示文档"));
  // Ticks are driven directly: from frame a the first shows frame d (yellow), the next frame a
  // again.
  p.page.animateLogo();
  EXPECT_EQ(ShownColour(logo), kFrameColours[3]);
  p.page.animateLogo();
  EXPECT_EQ(ShownColour(logo), kFrameColours[0]);

  // A logo click swaps in the chart picture; a tick while it is shown leaves the logo's frame
  // alone, and a click on the chart swaps back to frame a.
  QTest::mouseClick(logo, Qt::LeftButton);
  EXPECT_FALSE(logo->isVisible());
  EXPECT_TRUE(chart->isVisible());
  p.page.animateLogo();  // paused
  QTest::mouseClick(chart, Qt::LeftButton);
  EXPECT_TRUE(logo->isVisible());
  EXPECT_FALSE(chart->isVisible());
  EXPECT_EQ(ShownColour(logo), kFrameColours[0]);

  // Deactivation stops the timer, sets its interval to 0 and sends a single caption change back to
  // 显示目录.
  p.page.deactivated();
  EXPECT_FALSE(p.page.timer()->isActive());
  EXPECT_EQ(p.page.timer()->interval(), 0);
  ASSERT_EQ(captions.size(), 1);
  EXPECT_EQ(captions.takeFirst().at(0).toString(), QStringLiteral("显示目录"));
  p.page.activated();
  // After reactivation the next tick shows frame b (green).
  p.page.animateLogo();
  EXPECT_EQ(ShownColour(logo), kFrameColours[1]);
  EXPECT_TRUE(p.messages.isEmpty());
}

TEST(CataloguePage, MissingFrameIsReportedOnceAndStopsTheLogo) {
  // Frame d is left out, so the first tick after activation reaches a missing file.
  ProgramFolder folder({QStringLiteral("hxpjd.gif")});
  Page p(folder.path());
  p.page.activated();
  p.page.animateLogo();  // d is missing
  // It is reported once, the timer stops and the logo keeps frame a; a further direct tick adds no
  // second message.
  ASSERT_EQ(p.messages, QStringList{QStringLiteral("找不到图片文件：hxpjd.gif")});
  EXPECT_FALSE(p.page.timer()->isActive());
  EXPECT_EQ(ShownColour(p.page.logo()), kFrameColours[0]);
  p.page.animateLogo();
  EXPECT_EQ(p.messages.size(), 1);

  // Damaged rather than missing; it comes back on the next activation.
  QFile damaged(folder.Picture(QStringLiteral("hxpjd.gif")));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  // Only the GIF signature is written, so the file exists but cannot be read as an image, which
  // gives a different message.
  damaged.write("GIF89a");
  damaged.close();
  // Deactivating and activating again re-arms the logo, and the next tick tries the damaged frame.
  p.page.deactivated();
  p.page.activated();
  p.page.animateLogo();
  ASSERT_EQ(p.messages.size(), 2);
  EXPECT_EQ(p.messages[1], QStringLiteral("无法读取图片文件：hxpjd.gif"));
}

TEST(CataloguePage, WorksWithoutItsPictures) {
  struct Case {
    const char* what;
    QStringList leaveOut;
  };
  const QStringList everything = {QStringLiteral("globe.wmf"), QStringLiteral("qmgj.gif"),
                                   QStringLiteral("hxpja.gif"), QStringLiteral("hxpjb.gif"),
                                   QStringLiteral("hxpjc.gif"), QStringLiteral("hxpjd.gif")};
  const Case cases[] = {
      {"no globe", {QStringLiteral("globe.wmf")}},
      {"no chart picture", {QStringLiteral("qmgj.gif")}},
      {"nothing at all", everything},
  };
  // The top left corner (labels and the globe's Dipper, no picture box) of
  // a page without any picture.
  const QRect corner(0, 0, 200, 200);
  ProgramFolder emptyFolder(everything);
  // The temporary Page is grabbed and destroyed within the statement; only its top-left corner is
  // kept as the reference.
  const QImage bare = Page(emptyFolder.path()).page.grab().toImage().copy(corner);
  // The reference corner still shows the cyan background at (195, 199).
  EXPECT_EQ(bare.pixelColor(195, 199), QColor(0, 255, 255));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramFolder folder(c.leaveOut);
    Page p(folder.path());
    const bool globe = !c.leaveOut.contains(QStringLiteral("globe.wmf"));
    // Only the globe paints inside this corner, so the corner differs from the reference exactly
    // when the globe file is present.
    EXPECT_EQ(p.page.grab().toImage().copy(corner) != bare, globe);
    EXPECT_EQ(p.page.picture()->pixmap().isNull(), c.leaveOut.contains(QStringLiteral("qmgj.gif")));
    EXPECT_EQ(p.page.logo()->pixmap().isNull(), c.leaveOut.contains(QStringLiteral("hxpja.gif")));
    // The layout does not depend on the pictures: Label14 stays in the right half.
    EXPECT_GT(p.page.label("Label14")->x(), 1280 / 2);
    QSignalSpy clicks(&p.page, &CataloguePage::labelClicked);
    QTest::mouseClick(p.page.label("Label10"), Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 1);
    // A logo click still brings up the picture box when the pixmaps are empty.
    QTest::mouseClick(p.page.logo(), Qt::LeftButton);
    EXPECT_TRUE(p.page.picture()->isVisible());
    EXPECT_TRUE(p.messages.isEmpty());  // nothing said at load
  }
}

// With HX_SCREENSHOT_DIR set, the page with the program's own pictures.
TEST(CataloguePage, Screenshot) {
  const QString shots = qEnvironmentVariable("HX_SCREENSHOT_DIR");
  if (shots.isEmpty()) GTEST_SKIP() << "HX_SCREENSHOT_DIR not set";
  // This uses the program's own folder rather than a ProgramFolder, so the shots show the real
  // pictures.
  Page p(QCoreApplication::applicationDirPath());
  QDir().mkpath(shots);
  p.page.grab().save(QDir(shots).filePath(QStringLiteral("catalogue_page.png")));
  // The second shot is taken after a logo click, with the chart picture in place of the logo.
  QTest::mouseClick(p.page.logo(), Qt::LeftButton);
  p.page.grab().save(QDir(shots).filePath(QStringLiteral("catalogue_page_chart.png")));
}

}  // namespace
}  // namespace hx

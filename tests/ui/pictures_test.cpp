// The program folder's pictures: the generator's writers, the files the build
// puts beside the program, and the chart window with and without them.
#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>

#include "common/clock.h"
#include "picgen/gif_writer.h"
#include "picgen/pictures.h"
#include "shell/app_state.h"
#include "shell/wmf.h"
#include "ui/chart_window.h"
#include "ui/clickable_label.h"
#include "ui/main_window.h"
#include "ui/picture_compare.h"
#include "ui/wmf_render.h"
#include "verdict/services.h"

namespace hx {
namespace {

// The build draws the pictures beside the programs, test_ui included.
QString BuiltPictureFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/picture"); }

QImage ReadGif(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "gif");
  return reader.read();
}

QImage Indexed(int w, int h, int colours, const std::function<int(int, int)>& index) {
  QImage img(w, h, QImage::Format_Indexed8);
  QList<QRgb> table;
  for (int i = 0; i < colours; ++i) table.push_back(qRgb(i * 37 % 256, i * 91 % 256, 255 - i));
  img.setColorTable(table);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, static_cast<uint>(index(x, y)));
  return img;
}

// Qt's own GIF reader must see exactly the pixels we wrote: single pixels,
// long runs, and noise that fills the code table and makes it start again.
TEST(Pictures, GifWriterRoundTripsThroughQtsReader) {
  QRandomGenerator rng(7);
  struct Case {
    const char* what;
    QImage image;
  };
  const Case cases[] = {
      {"one pixel", Indexed(1, 1, 1, [](int, int) { return 0; })},
      {"two colours of a four-colour table", Indexed(3, 2, 4, [](int x, int y) { return (x + y) % 2; })},
      {"one long run", Indexed(640, 200, 2, [](int, int) { return 1; })},
      {"stripes", Indexed(257, 33, 16, [](int x, int y) { return (x / 3 + y) % 16; })},
      {"noise over 256 colours", Indexed(300, 300, 256, [&](int, int) { return rng.bounded(256); })},
      {"noise over 3 colours", Indexed(500, 400, 3, [&](int, int) { return rng.bounded(3); })},
  };
  for (const Case& c : cases) {
    const QImage back = ReadGif(picgen::EncodeGif(c.image));
    ASSERT_FALSE(back.isNull()) << c.what;
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), c.image.convertToFormat(QImage::Format_RGB32)) << c.what;
  }
  EXPECT_THROW(picgen::EncodeGif(QImage(4, 4, QImage::Format_RGB32)), std::invalid_argument);
}

TEST(Pictures, FewColoursSurviveThePalette) {
  QImage img(40, 30, QImage::Format_RGB32);
  img.fill(QColor(250, 244, 226));
  for (int x = 0; x < 40; ++x) img.setPixelColor(x, 10, QColor(30, 44, 112));
  const QImage indexed = picgen::ToIndexed(img);
  EXPECT_EQ(indexed.format(), QImage::Format_Indexed8);
  EXPECT_EQ(indexed.colorCount(), 2);
  EXPECT_EQ(indexed.convertToFormat(QImage::Format_RGB32), img);
}

TEST(Pictures, BuiltFilesLoadAtTheirSizes) {
  const QDir folder(BuiltPictureFolder());

  QImageReader gif(folder.filePath(QStringLiteral("qmgj.gif")));
  EXPECT_EQ(gif.format(), QByteArray("gif"));
  EXPECT_EQ(gif.size(), QSize(picgen::kNinePalacesWidth, picgen::kNinePalacesHeight));
  const QImage nine = gif.read();
  ASSERT_FALSE(nine.isNull()) << gif.errorString().toStdString();
  // The file is the drawing, palette and all.
  EXPECT_EQ(nine.convertToFormat(QImage::Format_RGB32),
            picgen::ToIndexed(picgen::DrawNinePalaces()).convertToFormat(QImage::Format_RGB32));

  QFile wmfFile(folder.filePath(QStringLiteral("globe.wmf")));
  ASSERT_TRUE(wmfFile.open(QIODevice::ReadOnly));
  const QByteArray bytes = wmfFile.readAll();
  EXPECT_EQ(bytes.toStdString(), picgen::DrawGlobe());
  const auto globe = wmf::ReadPicture(std::string_view(bytes.constData(), bytes.size()));
  ASSERT_TRUE(globe.has_value());
  EXPECT_GT(globe->commands.size(), 50u);
  for (const double dpi : {96.0, 144.0}) {
    const QImage img = RenderWmf(*globe, dpi, dpi);
    EXPECT_EQ(img.size(), QSize(picgen::kGlobeWidthPixels * dpi / 96, picgen::kGlobeHeightPixels * dpi / 96)) << dpi;
  }

  // A quiet background: transparent where nothing is drawn, and nothing
  // drawn dark enough to fight with the chart's text.
  const QImage img = RenderWmf(*globe, 96, 96);
  EXPECT_EQ(qAlpha(img.pixel(0, img.height() / 2)), 0);
  EXPECT_EQ(qAlpha(img.pixel(img.width() / 2, img.height() / 2)), 255);
  int darkest = 255;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = img.pixel(x, y);
      if (qAlpha(c) == 255) darkest = std::min(darkest, qGray(c));
    }
  EXPECT_GE(darkest, 170);

  // Through the program's own loader, at the screen's resolution.
  const QString before = ProgramPath();
  SetProgramPath(QCoreApplication::applicationDirPath());
  const double dpiX = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
  const double dpiY = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
  EXPECT_EQ(LoadProgramPicture(QStringLiteral("globe.wmf")).size(),
            QSize(std::lround(picgen::kGlobeWidthPixels * dpiX / 96), std::lround(picgen::kGlobeHeightPixels * dpiY / 96)));
  EXPECT_EQ(LoadProgramPicture(QStringLiteral("qmgj.gif")).size(),
            QSize(picgen::kNinePalacesWidth, picgen::kNinePalacesHeight));
  SetProgramPath(before);
}

// The four logo frames are one animation: same size, each its own, the name
// standing still while the ring turns, and the fourth leading back into the
// first.
TEST(Pictures, LogoFramesTurnTheRingOnly) {
  const QDir folder(BuiltPictureFolder());
  std::vector<QImage> frames;
  for (int f = 0; f < picgen::kLogoFrameCount; ++f) {
    QImageReader reader(folder.filePath(QLatin1String(picgen::kLogoFrameNames[f])));
    EXPECT_EQ(reader.format(), QByteArray("gif")) << f;
    const QImage img = reader.read();
    ASSERT_FALSE(img.isNull()) << f << " " << reader.errorString().toStdString();
    EXPECT_EQ(img.size(), QSize(picgen::kLogoWidth, picgen::kLogoHeight)) << f;
    EXPECT_LT(test::MeanDifference(img, picgen::DrawLogoFrame(f)), 2.0) << f;
    frames.push_back(img);
  }
  // Each file takes its own palette, so the name is compared as drawn.
  const QRect name(picgen::kLogoWidth * 3 / 4, 0, picgen::kLogoWidth / 4, picgen::kLogoHeight);
  for (size_t i = 0; i < frames.size(); ++i)
    for (size_t j = i + 1; j < frames.size(); ++j) {
      EXPECT_GT(test::ChangedShare(frames[i], frames[j]), 0.01) << i << " and " << j;
      EXPECT_EQ(picgen::DrawLogoFrame(static_cast<int>(i)).copy(name),
                picgen::DrawLogoFrame(static_cast<int>(j)).copy(name))
          << i << " and " << j;
    }
  // Between the last frame and the first the ring turns one more quarter
  // step, no more and no less.
  EXPECT_LT(test::MeanDifference(picgen::DrawLogoFrame(picgen::kLogoFrameCount), picgen::DrawLogoFrame(0)), 0.5);
  EXPECT_GT(test::ChangedShare(picgen::DrawLogoFrame(picgen::kLogoFrameCount - 1), picgen::DrawLogoFrame(0)), 0.01);
}

TEST(Pictures, PointerAndIconStandOnTransparentGround) {
  const QDir folder(BuiltPictureFolder());
  struct Case {
    const char* file;
    int size;
    QPoint opaque;  // a point the picture must cover
  };
  const Case cases[] = {
      {"hand.png", picgen::kHandPointerSize, picgen::kHandPointerHotSpot},
      {"hengxuan.png", picgen::kProgramIconSize, {picgen::kProgramIconSize / 2, picgen::kProgramIconSize / 2}},
  };
  for (const Case& c : cases) {
    const QImage img = QImage(folder.filePath(QLatin1String(c.file))).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(img.isNull()) << c.file;
    EXPECT_EQ(img.size(), QSize(c.size, c.size)) << c.file;
    const int last = c.size - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(last, last), QPoint(0, last)})
      EXPECT_EQ(qAlpha(img.pixel(corner)), 0) << c.file;
    EXPECT_GT(qAlpha(img.pixel(c.opaque)), 128) << c.file;
  }
  // The hot spot is the fingertip: nothing of the hand above it, nor on its
  // row beyond the finger.
  const QImage hand = picgen::DrawHandPointer().convertToFormat(QImage::Format_ARGB32);
  const QPoint hot = picgen::kHandPointerHotSpot;
  for (int x = 0; x < picgen::kHandPointerSize; ++x) {
    for (int y = 0; y < hot.y(); ++y) EXPECT_EQ(qAlpha(hand.pixel(x, y)), 0) << x << "," << y;
    if (std::abs(x - hot.x()) > 3) {
      EXPECT_EQ(qAlpha(hand.pixel(x, hot.y())), 0) << x;
    }
  }
}

TEST(Pictures, DamagedMetafilesGiveNoPicture) {
  QTemporaryDir dir;
  QFile good(BuiltPictureFolder() + QStringLiteral("/globe.wmf"));
  ASSERT_TRUE(good.open(QIODevice::ReadOnly));
  const QByteArray bytes = good.readAll();
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  QByteArray bent = bytes;
  bent[40] = '\0';  // first record of size 0
  bent[41] = '\0';
  const Case cases[] = {
      {"empty", QByteArray()},
      {"header only", bytes.left(22)},
      {"cut in the middle", bytes.left(bytes.size() / 2)},
      {"end record missing", bytes.left(bytes.size() - 6)},
      {"record size zero", bent},
  };
  for (const Case& c : cases) {
    const QString path = dir.filePath(QStringLiteral("bad.wmf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.bytes);
    f.close();
    EXPECT_TRUE(ReadPictureFile(path, 96, 96).isNull()) << c.what;
  }
  EXPECT_TRUE(ReadPictureFile(dir.filePath(QStringLiteral("none.wmf")), 96, 96).isNull());
}

class ChartPictures : public ::testing::Test {
 protected:
  ChartPictures() : clock({2024, 3, 5, 7, 41, 0}), state(&clock, &reports), mw(state) {
    state.messageSink = [this](const std::string& m) { messages.push_back(m); };
    mw.resize(1200, 850);
    mw.show();
  }
  ~ChartPictures() override {
    SetProgramPath(before);
    mw.mdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Opens a fresh chart window with the pictures of `folder` and grabs it.
  QImage OpenChart(const QString& folder) {
    if (mw.chartSubWindow()) {
      mw.chartSubWindow()->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SetProgramPath(folder);
    mw.action(QStringLiteral("依图断吉凶"))->trigger();
    mw.action(QStringLiteral("图表"))->trigger();  // the chart window in front
    QCoreApplication::processEvents();
    return mw.chartWindow() ? mw.chartWindow()->grab().toImage() : QImage();
  }

  // The chart's own elements, which must look the same over any background.
  std::vector<QWidget*> ChartCells() const {
    std::vector<QWidget*> cells;
    for (int f = 0; f < kCaptionFieldCount; ++f)
      for (int p : kOuterPalaces) cells.push_back(mw.chartWindow()->cell(static_cast<CaptionField>(f), p));
    return cells;
  }

  FixedClock clock;
  ReportServices reports;
  AppState state;
  MainWindow mw;
  std::vector<std::string> messages;
  const QString before = ProgramPath();
};

TEST_F(ChartPictures, ShownWhenPresentAndQuietlyAbsentOtherwise) {
  QTemporaryDir empty;
  const QImage bare = OpenChart(empty.path());
  ASSERT_NE(mw.chartWindow(), nullptr);
  EXPECT_TRUE(mw.chartWindow()->picture()->pixmap().isNull());

  const QImage dressed = OpenChart(QCoreApplication::applicationDirPath());
  ChartWindow* cw = mw.chartWindow();
  ASSERT_NE(cw, nullptr);
  ASSERT_EQ(dressed.size(), bare.size());
  EXPECT_EQ(cw->picture()->pixmap().size(), QSize(picgen::kNinePalacesWidth, picgen::kNinePalacesHeight));
  EXPECT_TRUE(cw->picture()->hasScaledContents());  // stretched to fill its box
  // The globe shows in the window: its top left corner (the Dipper) differs
  // from the bare window.
  const QRect corner(0, 0, 200, 200);
  EXPECT_NE(dressed.copy(corner), bare.copy(corner));
  // Every chart cell is opaque: not a pixel of it changes over the globe.
  for (QWidget* c : ChartCells())
    EXPECT_EQ(dressed.copy(c->geometry()), bare.copy(c->geometry())) << c->objectName().toStdString();

  const QString shots = qEnvironmentVariable("HX_SCREENSHOT_DIR");
  if (!shots.isEmpty()) {
    QDir().mkpath(shots);
    dressed.save(QDir(shots).filePath(QStringLiteral("chart_with_pictures.png")));
    bare.save(QDir(shots).filePath(QStringLiteral("chart_without_pictures.png")));
    mw.grab().save(QDir(shots).filePath(QStringLiteral("main_with_pictures.png")));
    const QRect topLeft(0, 0, dressed.width() / 2, dressed.height() / 2);
    dressed.copy(topLeft).scaled(topLeft.size() * 2).save(QDir(shots).filePath(QStringLiteral("chart_top_left.png")));
    QImage globe = LoadProgramPicture(QStringLiteral("globe.wmf")).toImage();
    globe.save(QDir(shots).filePath(QStringLiteral("globe.png")));
  }

  // Damaged files: the window opens whole, without pictures and without a word.
  QTemporaryDir broken;
  ASSERT_TRUE(QDir(broken.path()).mkpath(QStringLiteral("picture")));
  for (const char* name : {"globe.wmf", "qmgj.gif"}) {
    QFile src(BuiltPictureFolder() + QLatin1Char('/') + QLatin1String(name));
    ASSERT_TRUE(src.open(QIODevice::ReadOnly));
    QFile dst(broken.filePath(QStringLiteral("picture/")) + QLatin1String(name));
    ASSERT_TRUE(dst.open(QIODevice::WriteOnly));
    dst.write(src.read(60));
  }
  const QImage damaged = OpenChart(broken.path());
  ASSERT_NE(mw.chartWindow(), nullptr);
  EXPECT_TRUE(mw.chartWindow()->picture()->pixmap().isNull());
  EXPECT_EQ(damaged, bare);
  EXPECT_EQ(state.ChartWindowOpen, "AA");
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace hx

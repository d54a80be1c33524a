/*
 * Builds the start page: a background picture, clickable labels whose captions, fonts, colours and
 * places come from the engine, a logo and a chart picture that swap on click, and a timer that
 * animates the logo. The engine's CatalogueAnimation holds the animation state. Each event that
 * changes it (a click, activation, a timer tick) is followed by SyncAnimation, which copies
 * visibility, timer state and the menu caption onto the widgets. The layout is computed in twips
 * by LayoutCataloguePage from the label sizes and the page size, then converted to pixels on every
 * resize.
 */
#include "ui/catalogue_page.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <cmath>

#include "ui/clickable_label.h"
#include "ui/twips.h"
#include "ui/fonts.h"
#include "ui/wmf_render.h"
#include "ui/message_boxes.h"

namespace hx {

namespace {

// The view is read by its length, so the text need not end in a null character.
QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QColor ColourOf(uint32_t bgr) {
  const Rgb8 c = RgbOfBgr(bgr);
  return QColor(c.r, c.g, c.b);
}

void SetTextColour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
  QPalette pal = w->palette();
  pal.setColor(role, colour);
  w->setPalette(pal);
}

// The page as designed, before the main window first sizes it: the pictures
// start with the boxes this size gives them.
constexpr double kDesignWidth = 7965;
constexpr double kDesignHeight = 4755;

}  // namespace

CataloguePage::CataloguePage(const QString& programPath, QWidget* parent)
    : QWidget(parent),
      pictureFolder_(programPath + QStringLiteral("/picture")),
      image1_(new ClickableLabel(this)),
      image2_(new ClickableLabel(this)),
      timer1_(new QTimer(this)),
      animation_([this](std::string_view file) { return LoadLogoFrame(file); }),
      caption_(Utf8(animation_.toggleCaption())) {
  setObjectName(QStringLiteral("Fmulu"));
  setWindowTitle(QString::fromUtf8(kCatalogueCaption));
  setAutoFillBackground(true);
  SetTextColour(this, QPalette::Window, ColourOf(kCatalogueBackground));

  showMessage = [this](const QString& text) {
    ShowOkMessage(this, text);
  };

  // The pointer over everything clickable; the system's hand while the
  // program's own icon is missing. The icon's index fingertip, at (11, 1) of
  // its 32 pixels, is the hot spot.
  const QPixmap hand(pictureFolder_ + QStringLiteral("/hand.png"));
  // The hot spot scales with the image: a 64-pixel icon gives (22, 2) by the same integer
  // arithmetic.
  pointer_ = hand.isNull() ? QCursor(Qt::PointingHandCursor)
                           : QCursor(hand, hand.width() * 11 / 32, hand.height() / 32);

  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setScaledContents(true);
  image1_->setToolTip(QString::fromUtf8(kLogoTooltip));
  image1_->setCursor(pointer_);
  image2_->setObjectName(QStringLiteral("Image2"));
  image2_->setScaledContents(true);
  image2_->setFrameStyle(QFrame::Box | QFrame::Plain);
  image2_->setLineWidth(1);
  SetTextColour(image2_, QPalette::WindowText, Qt::black);
  image2_->setToolTip(QString::fromUtf8(kChartPictureTooltip));
  image2_->setCursor(pointer_);
  // A logo click asks the model for the picture, and a picture click asks it for the logo;
  // SyncAnimation then shows whichever the model says is visible.
  connect(image1_, &ClickableLabel::clicked, this, [this] {
    animation_.ShowPicture();
    SyncAnimation();
  });
  connect(image2_, &ClickableLabel::clicked, this, [this] {
    animation_.ShowLogo();
    SyncAnimation();
  });

  const QFont large = DesignFont(QStringLiteral("隶书"), 21.75);
  const QFont small = DesignFont(QStringLiteral("宋体"), 10.5);
  for (const CatalogueLabel& entry : CatalogueLabels()) {
    const QString name = Utf8(entry.name);
    auto* l = new ClickableLabel(Utf8(entry.caption), this);
    l->setObjectName(name);
    l->setFont(entry.style == CatalogueLabelStyle::kLarge ? large : small);
    SetTextColour(l, QPalette::WindowText, ColourOf(entry.colour));
    l->setAlignment(Qt::AlignCenter);
    // adjustSize fits each label to its caption before the design layout below reads the label
    // sizes.
    l->adjustSize();
    l->setCursor(pointer_);
    // The name is captured by value, so each label reports its own object name.
    connect(l, &ClickableLabel::clicked, this, [this, name] { emit labelClicked(name); });
    labels_[name] = l;
  }

  timer1_->setObjectName(QStringLiteral("Timer1"));
  connect(timer1_, &QTimer::timeout, this, &CataloguePage::animateLogo);

  // Load: the background, the first logo frame, the chart picture; a missing
  // file leaves that picture empty.
  background_ = LoadPicture(QString::fromUtf8(kGlobePicture));
  animation_.Load();
  image2_->setPixmap(LoadPicture(QString::fromUtf8(kChartPicture)));

  // The first layout runs on the design size with every label at (0, 0) and its measured size, so
  // layout_ already holds places for the labels and pictures when the first resize calls
  // LayoutPage, which starts from those places.
  CatalogueLayoutInput design;
  design.W = kDesignWidth;
  design.H = kDesignHeight;
  for (const auto& [name, l] : labels_)
    design.current[name.toStdString()] = {0, 0, PixelsToTwipsX(this, l->width()),
                                          PixelsToTwipsY(this, l->height())};
  layout_ = LayoutCataloguePage(design);
  SyncAnimation();
}

ClickableLabel* CataloguePage::label(const QString& name) const {
  const auto it = labels_.find(name);
  return it == labels_.end() ? nullptr : it->second;
}

QString CataloguePage::toggleCaption() const { return caption_; }

QPixmap CataloguePage::LoadPicture(const QString& name) const {
  return ReadPictureFile(pictureFolder_ + QLatin1Char('/') + name, logicalDpiX(), logicalDpiY());
}

std::optional<std::string> CataloguePage::LoadLogoFrame(std::string_view file) {
  const QString name = Utf8(file);
  // A missing file and an unreadable one give different messages; in both cases image1_ keeps its
  // previous frame.
  if (!QFileInfo::exists(pictureFolder_ + QLatin1Char('/') + name))
    return "找不到图片文件：" + std::string(file);
  const QPixmap frame = LoadPicture(name);
  if (frame.isNull()) return "无法读取图片文件：" + std::string(file);
  image1_->setPixmap(frame);
  return std::nullopt;
}

void CataloguePage::activated() {
  animation_.Activate();
  SyncAnimation();
}

void CataloguePage::deactivated() {
  animation_.Deactivate();
  SyncAnimation();
}

void CataloguePage::animateLogo() {
  const std::optional<std::string> error = animation_.Tick();
  // The timer is stopped before the message box opens its own event loop.
  SyncAnimation();
  if (error && showMessage) showMessage(QString::fromStdString(*error));
}

void CataloguePage::SyncAnimation() {
  image1_->setVisible(animation_.logoVisible());
  image2_->setVisible(animation_.pictureVisible());
  if (animation_.timerRunning()) {
    // Restarting a running QTimer resets its countdown, so it is restarted only when stopped or
    // when the model's interval changed; otherwise a sync between ticks would push the next tick
    // back.
    if (!timer1_->isActive() || timer1_->interval() != animation_.timerInterval())
      timer1_->start(animation_.timerInterval());
  } else {
    timer1_->stop();
    // The interval is kept in line even while stopped, so timer() reports the model's interval.
    timer1_->setInterval(animation_.timerInterval());
  }
  const QString caption = Utf8(animation_.toggleCaption());
  // The signal fires only when the caption actually changes.
  if (caption != caption_) {
    caption_ = caption;
    emit toggleCaptionChanged(caption_);
  }
}

void CataloguePage::LayoutPage() {
  CatalogueLayoutInput in;
  in.W = PixelsToTwipsX(this, width());
  in.H = PixelsToTwipsY(this, height());
  // Places from the last layout seed the input and only the label sizes are refreshed, so the
  // pictures keep the boxes the previous layout gave them.
  in.current = layout_.places;
  // Labels size themselves to their captions.
  for (const auto& [name, l] : labels_) {
    CataloguePlace& p = in.current[name.toStdString()];
    p.width = PixelsToTwipsX(this, l->width());
    p.height = PixelsToTwipsY(this, l->height());
  }
  layout_ = LayoutCataloguePage(in);

  for (const auto& [name, l] : labels_) {
    const CataloguePlace& p = layout_.places[name.toStdString()];
    l->move(TwipsToPixelsX(this, p.left), TwipsToPixelsY(this, p.top));
  }
  for (ClickableLabel* image : {image1_, image2_}) {
    const CataloguePlace& p = layout_.places[image->objectName().toStdString()];
    const int left = TwipsToPixelsX(this, p.left), top = TwipsToPixelsY(this, p.top);
    // Both edges are converted and then subtracted, so the pixel size is the difference of the
    // converted edges, not a separately converted width.
    image->setGeometry(left, top, TwipsToPixelsX(this, p.left + p.width) - left,
                       TwipsToPixelsY(this, p.top + p.height) - top);
  }
}

void CataloguePage::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  LayoutPage();
}

void CataloguePage::paintEvent(QPaintEvent*) {
  // Without a background nothing is drawn here; setAutoFillBackground has already filled the page
  // with the catalogue colour.
  if (background_.isNull()) return;
  QPainter p(this);
  p.drawPixmap(0, 0, background_);
}

}  // namespace hx

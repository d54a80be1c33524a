/*
 * Shows a chart as a grid of caption cells for each outer palace over a background picture, with
 * mountain labels, direction words, two alternative titles and a layer of ring lines. The texts
 * come from the ChartWindowModel that AppState hands out through PeekChartWindow. Refresh copies
 * them onto the widgets, and each method that reads the model does nothing when there is none. On
 * every resize, LayoutChartWindow measures the widgets in twips, lets LayoutChart place
 * everything, moves the widgets and repaints RingLines, which draws from the stored layout. Cell
 * tooltips are rebuilt for one kind whenever the pointer moves over a cell of that kind.
 */
#include "ui/chart_window.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <cmath>

#include "shell/app_state.h"
#include "ui/clickable_label.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/twips.h"

namespace hx {

namespace {

const QColor kGreen(0, 128, 0);
const QColor kLightBlue(128, 128, 255);
const QColor kRed(255, 0, 0);

// The label array of each caption field.
const char* ArrayName(CaptionField f) {
  switch (f) {
    case CaptionField::kEarthStem: return "Label7";
    case CaptionField::kEarthBranch: return "Label5";
    case CaptionField::kHeavenStem: return "Label12";
    case CaptionField::kHeavenBranch: return "Label6";
    case CaptionField::kStar: return "Label13";
    case CaptionField::kGate: return "Label10";
    case CaptionField::kEnvoyMark: return "Label11";
    case CaptionField::kDeity: return "Label14";
  }
  // A value outside the enum gives an empty array name.
  return "";
}

QString ArrayElementName(const char* array, int index) {
  // The element name joins the array name and the index; for example, the earth stem of palace 3
  // is "Label7_3".
  return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index);
}

QPoint PixelPoint(const ChartWindow* w, const TwipPoint& p) { return {w->PixelsX(p.x), w->PixelsY(p.y)}; }

// A mountain label: its 195-twip box is lower than a line of 宋体 10.5, so the
// glyphs' ink, not the line, is centred; otherwise the bottom strokes of 壬,
// 子 or 辛 are cut off.
class MountainLabel : public QLabel {
 public:
  MountainLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    // The outlines give the ink exactly; the metrics' tight box is coarser.
    QPainterPath outline;
    outline.addText(0, 0, font(), text());
    const QRectF ink = outline.boundingRect();
    // Horizontally the advance width is centred, as a plain label would do; only the vertical
    // position uses the ink.
    const double x = (width() - QFontMetricsF(font()).horizontalAdvance(text())) / 2;
    // addText at (0, 0) puts the baseline at y = 0, so ink.top() is negative. For a 13-pixel box
    // with ink from -11 to 1, the baseline is (13 - 12) / 2 + 11 = 11.5, and the ink spans 0.5 to
    // 12.5.
    const double baseline = (height() - ink.height()) / 2 - ink.top();
    p.drawText(QPointF(x, baseline), text());
  }
};

}  // namespace

// The four rings of lines, drawn under the cells so no caption is crossed.
class RingLines : public QWidget {
 public:
  explicit RingLines(ChartWindow* chart) : QWidget(chart), chart_(chart) {
    // Mouse events pass through the line layer to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("Lines"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // Rings 2 and 4 take the menu text colour; ring 3 takes the chart window's own text colour.
    const QColor menuText = QApplication::palette("QMenu").color(QPalette::WindowText);
    const QColor windowText = chart_->palette().color(QPalette::WindowText);
    const ChartWindowLayout& l = chart_->layout_;
    for (int k = 1; k <= 4; ++k) {
      QPen pen;
      if (k == 1) {
        // Ring 1 is the heavy 5-pixel blue line; square caps extend each segment past its ends so
        // the corners close.
        pen = QPen(QColor(0, 0, 255), 5, Qt::SolidLine, Qt::SquareCap);
      } else {
        pen = QPen(k == 3 ? windowText : menuText, 1);
      }
      p.setPen(pen);
      // lines is indexed by ring number, 1 to 4.
      for (const TwipLine& line : l.lines[k])
        p.drawLine(PixelPoint(chart_, line.from), PixelPoint(chart_, line.to));
    }
  }

 private:
  ChartWindow* chart_;
};

ChartWindow::ChartWindow(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
  setObjectName(QStringLiteral("Fqmgj"));
  setWindowTitle(QString::fromUtf8(kChartWindowCaption.data(), kChartWindowCaption.size()));
  setFont(DesignFont(QStringLiteral("隶书"), 21.75));

  // Background and centre pictures; a missing file leaves that picture empty.
  background_ = LoadProgramPicture(QStringLiteral("globe.wmf"));
  picture_ = new QLabel(this);
  picture_->setObjectName(QStringLiteral("Image1"));
  picture_->setScaledContents(true);
  picture_->setPixmap(LoadProgramPicture(QStringLiteral("qmgj.gif")));

  const QFont cellFont = DesignFont(QStringLiteral("隶书"), 15.75, true);
  // cells_ is indexed by field number and then palace. Branch cells are light blue, all other
  // cells are green, and every cell has red text.
  for (int fi = 0; fi < kCaptionFieldCount; ++fi) {
    const auto field = static_cast<CaptionField>(fi);
    const bool branch = field == CaptionField::kEarthBranch || field == CaptionField::kHeavenBranch;
    for (int p : kOuterPalaces) {
      auto* c = new ClickableLabel(this);
      c->setObjectName(ArrayElementName(ArrayName(field), p));
      c->setFont(cellFont);
      c->setAlignment(Qt::AlignCenter);
      c->setWordWrap(true);
      c->setAutoFillBackground(true);
      QPalette pal = c->palette();
      pal.setColor(QPalette::Window, branch ? kLightBlue : kGreen);
      pal.setColor(QPalette::WindowText, kRed);
      c->setPalette(pal);
      const TwipSize size = ChartCellSize(field, p);
      // Cell sizes come from the engine and are fixed once here; the layout only moves the cells.
      c->setFixedSize(PixelsX(size.w), PixelsY(size.h));
      cells_[fi][p] = c;
    }
  }
  // Only the deity, gate and star cells carry tooltips; moving the pointer over any of them
  // rebuilds that kind's tooltips from the model's current record.
  for (TooltipKind kind : {TooltipKind::kDeity, TooltipKind::kGate, TooltipKind::kStar})
    for (int p : kOuterPalaces)
      connect(cell(TooltipField(kind), p), &ClickableLabel::pointerMoved, this,
              [this, kind] { RefreshTooltips(kind); });

  // Palace digits: hidden, never changed; digit 9 gives the cell unit.
  for (int p : kOuterPalaces) {
    auto* d = new QLabel(QString::number(p), this);
    d->setObjectName(ArrayElementName("Label1", p));
    // These hidden 375-twip squares are measured in LayoutChartWindow, where digit 9 supplies the
    // cell unit u and height h.
    d->setFixedSize(PixelsX(375), PixelsY(375));
    d->hide();
    digits_[p] = d;
  }

  QFont mountainFont = DesignFont(QStringLiteral("宋体"), 10.5, true);
  // Unhinted glyphs keep the height of their outlines, which just fits.
  mountainFont.setHintingPreference(QFont::PreferNoHinting);
  for (int p : kOuterPalaces) {
    auto* m = new MountainLabel(QString::fromStdString(MountainCaption(p)), this);
    m->setObjectName(ArrayElementName("Label25", p));
    m->setFont(mountainFont);
    m->setAlignment(Qt::AlignCenter);
    m->setFixedSize(PixelsX(735), PixelsY(195));
    mountain_[p] = m;
  }
  for (int i = 0; i < 4; ++i) {
    auto* d = new QLabel(QString::fromStdString(DirectionWord(i)), this);
    d->setObjectName(ArrayElementName("Label27", i));
    d->adjustSize();
    direction_[i] = d;
  }

  const QFont titleFont = DesignFont(QStringLiteral("隶书"), 21.75, true);
  auto makeTitle = [&](const char* name) {
    auto* t = new ClickableLabel(this);
    t->setObjectName(QLatin1String(name));
    t->setFont(titleFont);
    QPalette pal = t->palette();
    pal.setColor(QPalette::WindowText, kRed);
    t->setPalette(pal);
    t->setToolTip(QStringLiteral("标题转换"));
    t->setClickable(true);
    return t;
  };
  chartTitle_ = makeTitle("Label15");
  dunJuTitle_ = makeTitle("Label31");
  connect(chartTitle_, &ClickableLabel::clicked, this, [this] {
    // Without a model, a title click does nothing.
    if (ChartWindowModel* m = state_.PeekChartWindow()) m->ShowChartAltTitle();
  });
  connect(dunJuTitle_, &ClickableLabel::clicked, this, [this] {
    if (ChartWindowModel* m = state_.PeekChartWindow()) m->ShowChartDateTitle();
  });

  chartKey_ = new QLabel(this);
  chartKey_->setObjectName(QStringLiteral("Label8"));
  chartKey_->hide();
  dateIndexKey_ = new QLabel(this);
  dateIndexKey_->setObjectName(QStringLiteral("Label9"));
  dateIndexKey_->hide();

  lines_ = new RingLines(this);
  // Refresh sets the titles' texts and sizes before the first resize, so the first layout measures
  // their real widths.
  Refresh();
}

ClickableLabel* ChartWindow::cell(CaptionField field, int palace) const {
  // A palace outside 1 to 9 gives nullptr instead of an index past the arrays.
  if (palace < 1 || palace > 9) return nullptr;
  return cells_[static_cast<int>(field)][palace];
}

int ChartWindow::PixelsX(double twips) const { return TwipsToPixelsX(this, twips); }
int ChartWindow::PixelsY(double twips) const { return TwipsToPixelsY(this, twips); }
double ChartWindow::TwipsX(int pixels) const { return PixelsToTwipsX(this, pixels); }
double ChartWindow::TwipsY(int pixels) const { return PixelsToTwipsY(this, pixels); }

void ChartWindow::Refresh() {
  const ChartWindowModel* m = state_.PeekChartWindow();
  if (!m) return;
  for (int fi = 0; fi < kCaptionFieldCount; ++fi)
    for (int p : kOuterPalaces) {
      const QString text = QString::fromStdString(m->Caption(static_cast<CaptionField>(fi), p));
      // Text is set only when it differs, which avoids needless updates.
      if (cells_[fi][p]->text() != text) cells_[fi][p]->setText(text);
    }
  // A title sized to its text grows from the left edge the last layout gave.
  auto setTitle = [](QLabel* label, const std::string& text) {
    const QString t = QString::fromStdString(text);
    if (label->text() != t) {
      label->setText(t);
      label->adjustSize();
    }
  };
  setTitle(chartTitle_, m->chartTitle());
  setTitle(dunJuTitle_, m->dunJuTitle());
  // Exactly one of the two titles is visible, as dunJuTitleShown chooses.
  chartTitle_->setVisible(!m->dunJuTitleShown());
  dunJuTitle_->setVisible(m->dunJuTitleShown());
  // The key labels stay hidden; they only carry the model's keys as text.
  chartKey_->setText(QString::fromStdString(m->chartKey()));
  dateIndexKey_->setText(QString::fromStdString(m->dateIndexKey()));
}

void ChartWindow::RefreshTooltips(TooltipKind kind) {
  const ChartWindowModel* m = state_.PeekChartWindow();
  if (!m) return;
  tooltips_.Refresh(kind, m->Record());
  for (int p : kOuterPalaces) {
    const QString t = QString::fromStdString(tooltips_.Of(kind, p));
    ClickableLabel* c = cell(TooltipField(kind), p);
    if (c->toolTip() != t) c->setToolTip(t);
  }
}

void ChartWindow::LayoutChartWindow() {
  // Every measurement goes in as twips; LayoutChart works in twips, and its results are converted
  // back with PixelPoint.
  ChartLayoutInput in = ChartLayoutInput::Standard(TwipsX(width()), TwipsY(height()));
  in.u = TwipsX(digits_[9]->width());
  in.h = TwipsY(digits_[9]->height());
  in.T = TwipsY(chartTitle_->height());
  // mountain_[4] stands for all mountain labels, which share one fixed size.
  in.m = TwipsY(mountain_[4]->height());
  in.mw = TwipsX(mountain_[4]->width());
  in.chartTitleWidth = TwipsX(chartTitle_->width());
  in.dunJuTitleWidth = TwipsX(dunJuTitle_->width());
  for (int p : kOuterPalaces) {
    const QLabel* es = cell(CaptionField::kEarthStem, p);
    const QLabel* eb = cell(CaptionField::kEarthBranch, p);
    in.earthStem[p] = {TwipsX(es->width()), TwipsY(es->height())};
    in.earthBranch[p] = {TwipsX(eb->width()), TwipsY(eb->height())};
  }
  layout_ = LayoutChart(in);

  chartTitle_->move(PixelPoint(this, layout_.chartTitle));
  dunJuTitle_->move(PixelPoint(this, layout_.dunJuTitle));
  picture_->move(PixelPoint(this, layout_.picturePos));
  if (layout_.pictureSized)
    picture_->resize(PixelsX(layout_.pictureSize.w), PixelsY(layout_.pictureSize.h));
  for (int fi = 0; fi < kCaptionFieldCount; ++fi)
    for (int p : kOuterPalaces) cells_[fi][p]->move(PixelPoint(this, layout_.cell[p][fi]));
  for (int p : kOuterPalaces) mountain_[p]->move(PixelPoint(this, layout_.mountain[p]));
  for (int i = 0; i < 4; ++i) direction_[i]->move(PixelPoint(this, layout_.directionWord[i]));
  lines_->setGeometry(rect());
  // picture_ was the first child created, so stacking the line layer just under it puts the lines
  // beneath every cell, title and label.
  lines_->stackUnder(picture_);
  // The layer is repainted explicitly, because its geometry can stay the same while the layout's
  // lines have moved.
  lines_->update();
}

void ChartWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  LayoutChartWindow();
}

void ChartWindow::paintEvent(QPaintEvent*) {
  // Without a background, only the widget's default background shows.
  if (background_.isNull()) return;
  QPainter p(this);
  p.drawPixmap(0, 0, background_);
}

}  // namespace hx

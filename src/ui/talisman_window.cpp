/*
 * Builds the talisman window as a fixed tree of widgets placed in design twips, then hands all
 * behaviour to a talisman::TalismanWindowModel. The model reads pictures through the Pictures
 * source, reports errors through the message callback and announces each change as a WindowChange,
 * which OnChange turns into an update of one group of widgets. The list and the buttons call the
 * model's Show methods. The model is made only after every widget exists, and LoadCategory runs
 * last, after the signals are wired. LayOut gives the current geometry to the model's layout in
 * twips and writes back only the rects that moved.
 */
#include "ui/talisman_window.h"

#include <QComboBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <utility>

#include "ui/fonts.h"
#include "ui/twips.h"

namespace hx {

namespace {

using talisman::LayoutRect;
using talisman::WindowChange;

// Passes the view's size rather than relying on a terminator, so a string_view that is not
// null-terminated still converts whole.
QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Changes one background role and one text role on a copy of the widget's palette and installs the
// copy, so every other role keeps its value.
void SetColours(QWidget* w, QPalette::ColorRole background, const QColor& back, QPalette::ColorRole text,
                const QColor& fore) {
  QPalette p = w->palette();
  p.setColor(background, back);
  p.setColor(text, fore);
  w->setPalette(p);
}

// Label1 and Label2: transparent, centred, sized to their text.
QLabel* MakeHeaderLabel(QWidget* parent, const char* name, std::string_view caption, const QFont& font,
                        const QColor& fore) {
  auto* l = new QLabel(FromUtf8(caption), parent);
  l->setObjectName(QLatin1String(name));
  l->setFont(font);
  l->setAlignment(Qt::AlignCenter);
  // Without autofill the label paints no background, which is what keeps it transparent; only the
  // text colour is set.
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, fore);
  l->setPalette(p);
  // Sizes the label to its text now; OnChange repeats this whenever the model changes the text.
  l->adjustSize();
  return l;
}

// A read-only box for the model's texts: the vertical bar is always shown, there is no horizontal
// bar, and lines wrap at the widget's width.
QPlainTextEdit* MakeTextBox(QWidget* parent, const char* name, const QFont& font, const QColor& back,
                            const QColor& fore) {
  auto* t = new QPlainTextEdit(parent);
  t->setObjectName(QLatin1String(name));
  t->setReadOnly(true);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  t->setFont(font);
  SetColours(t, QPalette::Base, back, QPalette::Text, fore);
  return t;
}

// The panel's caption "每日布局速成图" is wider than the panel and wraps onto
// two lines; a label's own line height would not let two lines fit its
// 435-twip height, so the lines are set one em apart, centred as a block.
class PanelCaption : public QLabel {
 public:
  PanelCaption(const QString& text, QWidget* parent) : QLabel(text, parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF fm(font());
    QStringList lines{QString()};
    // Greedy wrap by character: a new line starts when the next character would pass the label's
    // width, but a line is never left empty, so a single character wider than the label still gets
    // a line of its own.
    for (QChar c : text()) {
      if (!lines.back().isEmpty() && fm.horizontalAdvance(lines.back() + c) > width()) lines << QString();
      lines.back() += c;
    }
    // The line pitch is the font's pixel size; e.g. two lines with an em of 14 in a 29-pixel-high
    // label give top = (29 − 28) / 2 = 0.5, which centres the block.
    const double em = QFontInfo(font()).pixelSize();
    const double top = (height() - em * lines.size()) / 2;
    for (int i = 0; i < lines.size(); ++i)
      p.drawText(QRectF(0, top + i * em, width(), em), Qt::AlignCenter, lines[i]);
  }
};

}  // namespace

// Reads programPath/picture/NNN.jpg; the last picture read is the one the
// window shows when the model reports a new picture.
class TalismanWindow::Pictures : public talisman::PictureSource {
 public:
  explicit Pictures(QString programPath) : programPath_(std::move(programPath)) {}

  // A missing file and an unreadable image give different descriptions; on either failure false is
  // returned and last_ keeps the previous picture.
  bool Load(int number, std::string* errorDescription) override {
    // Zero-padded to three digits: 7 gives picture/007.jpg, while 1234 stays picture/1234.jpg
    // because the field width is only a minimum.
    const QString name = QStringLiteral("picture/%1.jpg").arg(number, 3, 10, QLatin1Char('0'));
    const QString path = programPath_ + QLatin1Char('/') + name;
    if (!QFileInfo::exists(path)) {
      *errorDescription = (QStringLiteral("文件未找到：") + name).toStdString();
      return false;
    }
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
      *errorDescription = (QStringLiteral("图片无法读取：") + name).toStdString();
      return false;
    }
    // Replaced only on success, so the window always shows the picture of the latest successful
    // Load.
    last_ = QPixmap::fromImage(image);
    return true;
  }

  const QPixmap& last() const { return last_; }

 private:
  QString programPath_;
  QPixmap last_;
};

TalismanWindow::TalismanWindow(const QString& category, const QString& programPath, MessageFunction message,
                               QWidget* parent, talisman::TalismanData data)
    : QWidget(parent), message_(std::move(message)), pictures_(std::make_unique<Pictures>(programPath)) {
  setObjectName(QStringLiteral("Ffzdq"));
  setWindowTitle(FromUtf8(talisman::kCaptionPrefix) + category);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(224, 224, 224));
  setPalette(p);
  // The client size comes from the design in twips, so it scales with the screen's logical DPI.
  resize(TwipsToPixelsX(this, talisman::kDesignClientWidth),
         TwipsToPixelsY(this, talisman::kDesignClientHeight));

  label1_ = MakeHeaderLabel(this, "Label1", talisman::kDesignHeading, DesignFont(QStringLiteral("隶书"), 26.25),
                            QColor(0, 0, 255));

  combo1_ = new QComboBox(this);
  combo1_->setObjectName(QStringLiteral("Combo1"));
  combo1_->setFont(DesignFont(QStringLiteral("楷体_GB2312"), 15));
  // Only the width (4260 twips) comes from the design; the height follows the combo's own size
  // hint for its font.
  combo1_->resize(TwipsToPixelsX(this, 4260), combo1_->sizeHint().height());

  label2_ = MakeHeaderLabel(this, "Label2", talisman::kDesignTitle, DesignFont(QStringLiteral("楷体_GB2312"), 15.75),
                            QColor(0, 0, 192));

  image1_ = new QLabel(this);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setScaledContents(true);
  image1_->setFrameShape(QFrame::Box);
  image1_->setLineWidth(1);
  image1_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The picture starts at zero size and gets its place from the first LayOut; it ignores the mouse
  // so that clicks pass to whatever lies beneath it.
  image1_->resize(0, 0);

  text3_ = MakeTextBox(this, "Text3", DesignFont(QStringLiteral("楷体_GB2312"), 15), QColor(192, 255, 255),
                       QColor(255, 0, 255));
  text2_ = MakeTextBox(this, "Text2", DesignFont(QStringLiteral("宋体"), 12), QColor(192, 255, 192),
                       QColor(255, 0, 0));

  // The side panel: a borderless column whose children keep their design
  // places; what is wider than the panel is cut off at its edge.
  frame1_ = new QWidget(this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  frame1_->resize(TwipsToPixelsX(this, talisman::kFrame1Width), 0);
  // Stays hidden until the model reports kPanel with Frame1Visible true.
  frame1_->hide();
  AddPanelButton(QStringLiteral("Command7"), QStringLiteral("返  回"), 0, 855, 10.5);
  AddPanelButton(QStringLiteral("Command13"), FromUtf8(talisman::kHidePicture), 480, 868, 9);
  label3_ = new PanelCaption(QStringLiteral("每日布局速成图"), frame1_);
  label3_->setObjectName(QStringLiteral("Label3"));
  label3_->setFont(DesignFont(QStringLiteral("宋体"), 10.5));
  label3_->setAlignment(Qt::AlignCenter);
  label3_->setAutoFillBackground(true);
  SetColours(label3_, QPalette::Window, QColor(0, 255, 0), QPalette::WindowText, QColor(0, 0, 192));
  // The caption spans 960 to 1395 twips, just above the first day button at 1440.
  label3_->setGeometry(0, TwipsToPixelsY(this, 960), TwipsToPixelsX(this, 915), TwipsToPixelsY(this, 435));
  const char* days[] = {"子丑日", "寅卯日", "辰巳日", "午未日", "申酉日", "戌亥日"};
  // Day buttons are 480 twips apart: Command1 is at 1440 and Command6 at 1440 + 480 × 5 = 3840.
  for (int i = 0; i < 6; ++i)
    AddPanelButton(QStringLiteral("Command%1").arg(i + 1), QString::fromUtf8(days[i]), 1440 + 480 * i, 855, 10.5);
  AddPanelButton(QStringLiteral("Command8"), QStringLiteral("乙  奇"), 4440, 855, 10.5);
  AddPanelButton(QStringLiteral("Command9"), QStringLiteral("丙  奇"), 4920, 855, 10.5);
  AddPanelButton(QStringLiteral("Command10"), QStringLiteral("丁  奇"), 5400, 855, 10.5);
  AddPanelButton(QStringLiteral("Command11"), QStringLiteral("禹  罡"), 5880, 855, 10.5);
  AddPanelButton(QStringLiteral("Command12"), QStringLiteral("四纵五横"), 6360, 868, 9);
  // AddPanelButton's result is not kept, so the buttons are found again by object name;
  // commands_[0] stays null, so each index matches its Command number.
  for (int i = 1; i <= 13; ++i)
    commands_[i] = frame1_->findChild<QPushButton*>(QStringLiteral("Command%1").arg(i));

  // Made after every widget because its change callback runs OnChange on them; pictures_ is
  // declared before model_, so it is destroyed after the model that reads from it.
  model_ = std::make_unique<talisman::TalismanWindowModel>(
      *pictures_,
      [this](const std::string& text) {
        const QString t = QString::fromStdString(text);
        // A given message function takes every error; otherwise a modal box, its button retitled,
        // blocks until it is dismissed.
        if (message_) {
          message_(t);
          return;
        }
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("衡玄盘鉴"), t, QMessageBox::Ok, this);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
        box.exec();
      },
      [this](WindowChange c) { OnChange(c); }, data);

  // A row chosen again is shown again, so the list's activation is used, not
  // its change of index; rows selected from code reach the model directly.
  connect(combo1_, &QComboBox::activated, this, [this](int index) { model_->ShowSelectedEntry(index); });
  connect(commands_[7], &QPushButton::clicked, this, [this] { model_->ShowJadeMaidenMain(); });
  for (int i = 1; i <= 6; ++i)
    connect(commands_[i], &QPushButton::clicked, this, [this, i] { model_->ShowDailyChart(i); });
  // Command8, Command9 and Command10 call ShowQiTalisman with 0, 1 and 2.
  for (int qi = 0; qi < 3; ++qi)
    connect(commands_[8 + qi], &QPushButton::clicked, this, [this, qi] { model_->ShowQiTalisman(qi); });
  connect(commands_[11], &QPushButton::clicked, this, [this] { model_->ShowYuGang(); });
  connect(commands_[12], &QPushButton::clicked, this, [this] { model_->ShowFourFiveGrid(); });
  connect(commands_[13], &QPushButton::clicked, this, [this] { model_->TogglePicture(); });

  // Runs last, so the changes it announces find every widget and connection in place.
  model_->LoadCategory(category.toStdString());
}

// Defined here, where Pictures is a complete type, because unique_ptr needs the full type to
// delete it.
TalismanWindow::~TalismanWindow() = default;

// Buttons sit at the panel's left edge and are 435 twips high, which is 29 pixels at 96 DPI; top
// and width are in design twips. TabFocus keeps a click from taking the keyboard focus.
QPushButton* TalismanWindow::AddPanelButton(const QString& name, const QString& caption, int top, int width,
                                            double points) {
  auto* b = new QPushButton(caption, frame1_);
  b->setObjectName(name);
  b->setFont(DesignFont(QStringLiteral("宋体"), points));
  b->setGeometry(0, TwipsToPixelsY(this, top), TwipsToPixelsX(this, width), TwipsToPixelsY(this, 435));
  b->setFocusPolicy(Qt::TabFocus);
  return b;
}

// Each WindowChange refreshes only its own widgets and reads their current values from the model.
void TalismanWindow::OnChange(WindowChange change) {
  const talisman::TalismanWindowModel& m = *model_;
  switch (change) {
    case WindowChange::kHeading:
      label1_->setText(QString::fromStdString(m.Heading()));
      // Labels are sized to their text, so a new text needs a new size before the layout places
      // the label.
      label1_->adjustSize();
      break;
    case WindowChange::kList:
      RefreshList();
      break;
    case WindowChange::kSelection:
      // Setting the index from code does not emit activated, so this does not call back into the
      // model.
      combo1_->setCurrentIndex(m.CurrentIndex());
      label2_->setText(QString::fromStdString(m.SelectedTitle()));
      label2_->adjustSize();
      break;
    case WindowChange::kPicture:
      // Shows whatever the model last loaded through pictures_; the window reads no picture file
      // itself.
      image1_->setPixmap(pictures_->last());
      break;
    case WindowChange::kTexts: {
      auto show = [](QPlainTextEdit* box, const std::string& text) {
        QString t = QString::fromStdString(text);
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        box->setPlainText(t);
      };
      show(text3_, m.Text3());
      show(text2_, m.Text2());
      break;
    }
    case WindowChange::kLayout:
      LayOut();
      break;
    case WindowChange::kPanel:
      frame1_->setVisible(m.Frame1Visible());
      // The panel's visibility and Command13's caption are both refreshed by the model's one panel
      // change.
      commands_[13]->setText(QString::fromStdString(m.Command13Caption()));
      break;
  }
}

void TalismanWindow::RefreshList() {
  // Rows are only ever added at the end: append what the box lacks.
  const std::vector<std::string>& rows = model_->Rows();
  const int index = model_->CurrentIndex();
  // E.g. with 3 rows in the box and 5 in the model, rows 3 and 4 are added; rows already in the
  // box are neither read again nor removed.
  for (int i = combo1_->count(); i < static_cast<int>(rows.size()); ++i)
    combo1_->addItem(QString::fromStdString(rows[i]));
  // Adding to an empty box selects its first row; the model's index stands.
  if (combo1_->currentIndex() != index) combo1_->setCurrentIndex(index);
}

void TalismanWindow::LayOut() {
  // Returns while the constructor has not yet made model_.
  if (!model_) return;
  using talisman::WindowRects;
  // Each control is paired with its member of WindowRects, so one table drives both the reading
  // and the writing of geometry.
  const std::pair<QWidget*, LayoutRect WindowRects::*> controls[] = {
      {label1_, &WindowRects::label1}, {combo1_, &WindowRects::combo1}, {label2_, &WindowRects::label2},
      {image1_, &WindowRects::image1}, {text3_, &WindowRects::text3},   {text2_, &WindowRects::text2},
      {frame1_, &WindowRects::frame1}};
  WindowRects current;
  // Geometry goes to the layout in twips; at 96 DPI a 29-pixel height becomes 435 twips and
  // converts back to 29 pixels, so controls the layout leaves alone keep their pixels.
  for (auto [w, rect] : controls) {
    const QRect g = w->geometry();
    current.*rect = {PixelsToTwipsX(this, g.x()), PixelsToTwipsY(this, g.y()), PixelsToTwipsX(this, g.width()),
                     PixelsToTwipsY(this, g.height())};
  }
  // LayoutWindow applies the model's layout for the current client size on top of the rects just
  // read.
  const WindowRects laid = talisman::LayoutWindow(
      model_->Layout(PixelsToTwipsX(this, width()), PixelsToTwipsY(this, height())), current);
  for (auto [w, rect] : controls) {
    const LayoutRect& r = laid.*rect;
    const QRect g(TwipsToPixelsX(this, r.left), TwipsToPixelsY(this, r.top), TwipsToPixelsX(this, r.width),
                  TwipsToPixelsY(this, r.height));
    // Only controls that moved are set, which avoids needless geometry and resize events.
    if (w->geometry() != g) w->setGeometry(g);
  }
}

void TalismanWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Runs after the base handler, so width() and height() already hold the new size.
  LayOut();
}

}  // namespace hx

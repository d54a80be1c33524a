/*
 * Builds the modal about dialog: a fixed-size window whose labels and button are placed by design
 * coordinates in twips, converted to pixels for this widget by Px and Py, over a background
 * picture that paintEvent draws before anything else. AddLabel creates each coloured, word-wrapped
 * label, and the one button accepts the dialog.
 */
#include "ui/about_box.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/twips.h"

namespace hx {

namespace {

// The same title text fills both the title label and the window caption.
const char* kProgramTitle = "衡玄盘鉴";

QString Spaces(int n) { return QString(n, QLatin1Char(' ')); }

}  // namespace

AboutBox::AboutBox(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FrmAbout1"));
  setModal(true);
  // A twip is 1/1440 inch, so at 96 dpi 15 twips make one pixel and the box is 578 by 432 pixels.
  setFixedSize(Px(8670), Py(6480));
  background_ = LoadProgramPicture(QStringLiteral("globe.wmf"));
  const QString title = QString::fromUtf8(kProgramTitle);
  setWindowTitle(QStringLiteral("关于 ") + title);

  const QColor red(255, 0, 0), blue(0, 0, 255), black(0, 0, 0);
  AddLabel("lblTitle", title, DesignFont(QStringLiteral("楷体_GB2312"), 26.25), red, 1800, 225, 4845, 600)
      ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  AddLabel("lblVersion",
           QStringLiteral("版本 %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision),
           DesignFont(QStringLiteral("仿宋_GB2312"), 15.75), red, 1800, 855, 4845, 465)
      ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  AddLabel("lblDescription",
           QStringLiteral("    方术，是中国传统文化的一个组成部分，它对中国社会生活有着极其深刻的影响，"
                          "要了解中国的政治、经济、科学文化，就必须了解中国古代的方术。"),
           DesignFont(QStringLiteral("隶书"), 21.75), blue, 480, 2160, 7725, 1890);
  // With word wrap on, where the verse breaks into lines depends on these runs of spaces and on
  // the label's 3855-twip width.
  AddLabel("lblDisclaimer",
           QStringLiteral("警告：") + Spaces(23) + QStringLiteral("天地备兮难量！") + Spaces(10) +
               QStringLiteral("神机妙兮莫测！") + Spaces(10) + QStringLiteral("非贤人兮莫传！") + Spaces(10) +
               QStringLiteral("不听劝兮有凶！"),
           DesignFont(QStringLiteral("楷体_GB2312"), 15.75), black, 1575, 4185, 3855, 2025);

  ok_ = new QPushButton(QStringLiteral("确定"), this);
  ok_->setObjectName(QStringLiteral("cmdOK"));
  ok_->setFont(DesignFont(QStringLiteral("宋体"), 10.5));
  ok_->setGeometry(Px(5535), Py(4920), Px(1500), Py(465));
  ok_->setDefault(true);  // Enter; Esc closes any dialog
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

// Every label starts left- and top-aligned; callers that want another alignment set it on the
// returned pointer, as the title and version do. The geometry arguments are in twips.
QLabel* AboutBox::AddLabel(const char* name, const QString& text, const QFont& font, const QColor& colour,
                           int left, int top, int width, int height) {
  auto* l = new QLabel(text, this);
  l->setObjectName(QLatin1String(name));
  l->setFont(font);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, colour);
  l->setPalette(p);
  l->setGeometry(Px(left), Py(top), Px(width), Py(height));
  return l;
}

int AboutBox::Px(double twips) const { return TwipsToPixelsX(this, twips); }
int AboutBox::Py(double twips) const { return TwipsToPixelsY(this, twips); }

void AboutBox::paintEvent(QPaintEvent* e) {
  // A background that failed to load is skipped, and only the dialog's own painting happens.
  if (!background_.isNull()) {
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
  }
  QDialog::paintEvent(e);
}

}  // namespace hx

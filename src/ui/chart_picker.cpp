/*
 * Builds the modal chart picker: two exclusive radio groups, the dun-ju options in two rows and
 * the sexagenary options in rows of ten, plus confirm and cancel buttons. Each user click on a
 * radio button passes the group id to ChartPickerModel. The two buttons hand the state and model
 * to ConfirmChartPick or CancelChartPick before closing. Positions are design coordinates in
 * twips, converted for this widget by Px and Py.
 */
#include "ui/chart_picker.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "ui/fonts.h"
#include "ui/twips.h"

namespace hx {

ChartPickerDialog::ChartPickerDialog(AppState& state, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      state_(state) {
  setObjectName(QStringLiteral("Fgjxz"));
  setWindowTitle(QString::fromUtf8(kChartPickerCaption));
  setModal(true);
  // RunChartPickerDialog keeps the dialog on its stack, so Qt must not delete it on close.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFixedSize(Px(9015), Py(6915));

  auto* instruction = new QLabel(QString::fromUtf8(kChartPickerInstruction), this);
  instruction->setObjectName(QStringLiteral("Label1"));
  instruction->setFont(DesignFont(QStringLiteral("隶书"), 21.75, true));
  instruction->setAlignment(Qt::AlignCenter);
  instruction->setWordWrap(true);
  QPalette red = instruction->palette();
  red.setColor(QPalette::WindowText, QColor(255, 0, 0));
  instruction->setPalette(red);
  // Centred: (9015 - 5895) / 2 = 1560 twips from the left edge.
  instruction->setGeometry(Px((9015 - 5895) / 2.0), Py(60), Px(5895), Py(975));

  // Dun and ju: yang in the first row, yin in the second.
  auto* frame1 = new QFrame(this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  frame1->setFrameShape(QFrame::Box);
  frame1->setGeometry(Px(60), Py(1035), Px(8895), Py(1215));
  auto* group1 = new QButtonGroup(this);
  group1->setExclusive(true);
  const QPalette base = palette();
  for (int i = 0; i < kDunJuOptionCount; ++i) {
    auto* b = new QRadioButton(QString::fromStdString(DunJuOptions()[i].caption), frame1);
    b->setObjectName(QStringLiteral("Option1_%1").arg(i));
    // Index i picks the row (yang below 9, yin from 9) and column k: for i = 10, k = 2 and yin, so
    // the button sits at 1200, 840 twips inside the frame.
    const int k = i % 9 + 1;
    const bool yin = i >= 9;
    b->setGeometry(Px(240 + 960 * (k - 1)), Py(yin ? 840 : 360), Px(855), Py(255));
    // Row colours from the system palette; the indicator is drawn here so it
    // stays visible on the dark row.
    const QColor back = base.color(yin ? QPalette::ButtonText : QPalette::HighlightedText);
    const QColor text = base.color(yin ? QPalette::HighlightedText : QPalette::WindowText);
    b->setStyleSheet(QStringLiteral(
                         "QRadioButton { background: %1; color: %2; }"
                         "QRadioButton::indicator { width: 10px; height: 10px; border: 1px solid gray;"
                         " border-radius: 6px; background: white; }"
                         "QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5,"
                         " radius:0.5, fx:0.5, fy:0.5, stop:0 black, stop:0.45 black, stop:0.55 white,"
                         " stop:1 white); }")
                         .arg(back.name(), text.name()));
    group1->addButton(b, i);
    dunJu_[i] = b;
  }
  // setChecked emits no idClicked, so these initial checks are not sent to the model.
  dunJu_[0]->setChecked(true);
  // The group ids are the option indices, so the model receives the index directly.
  connect(group1, &QButtonGroup::idClicked, this, [this](int id) { model_.SelectDunJu(id); });

  // The sixty stem-branch pairs, six rows of ten.
  auto* frame2 = new QFrame(this);
  frame2->setObjectName(QStringLiteral("Frame2"));
  frame2->setFrameShape(QFrame::Box);
  frame2->setGeometry(Px(120), Py(2295), Px(8775), Py(3855));
  auto* group2 = new QButtonGroup(this);
  group2->setExclusive(true);
  for (int j = 1; j <= kSexagenaryOptionCount; ++j) {
    auto* b = new QRadioButton(QString::fromStdString(SexagenaryOptions()[j].caption), frame2);
    b->setObjectName(QStringLiteral("Option2_%1").arg(j));
    // For j = 23, row 2 and column 2 place the button at 2160, 1560 twips inside the frame.
    const int row = (j - 1) / 10, column = (j - 1) % 10;
    // Wide enough for the indicator and both characters on one line.
    b->setGeometry(Px(480 + 840 * column), Py(360 + 600 * row), Px(780), Py(375));
    group2->addButton(b, j);
    // sexagenary_ is indexed by option number, starting at 1; slot 0 stays null.
    sexagenary_[j] = b;
  }
  sexagenary_[1]->setChecked(true);
  connect(group2, &QButtonGroup::idClicked, this, [this](int id) { model_.SelectSexagenary(id); });

  const QFont buttonFont = DesignFont(QStringLiteral("宋体"), 21.75, true);
  confirm_ = new QPushButton(QStringLiteral("确定"), this);
  confirm_->setObjectName(QStringLiteral("Command1"));
  cancel_ = new QPushButton(QStringLiteral("取消"), this);
  cancel_->setObjectName(QStringLiteral("Command2"));
  for (QPushButton* b : {confirm_, cancel_}) {
    b->setFont(buttonFont);
    // Without auto-default, a focused button does not take Enter for itself, so Enter reaches the
    // default confirm button.
    b->setAutoDefault(false);
  }
  // Enter confirms.
  confirm_->setDefault(true);
  // The buttons sit 600 twips either side of the centre: the confirm button's left edge is 4507.5
  // - 2175 = 2332.5 twips and the cancel button's is 5107.5.
  confirm_->setGeometry(Px(9015 / 2.0 - 1575 - 600), Py(6210), Px(1575), Py(615));
  cancel_->setGeometry(Px(9015 / 2.0 + 600), Py(6210), Px(1575), Py(615));
  connect(confirm_, &QPushButton::clicked, this, [this] {
    // The choice is handed over before accept, so RunChartPickerDialog returns only after the
    // engine has it.
    ConfirmChartPick(state_, model_);
    accept();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    CancelChartPick(state_);
    reject();
  });
}

int ChartPickerDialog::Px(double twips) const { return TwipsToPixelsX(this, twips); }
int ChartPickerDialog::Py(double twips) const { return TwipsToPixelsY(this, twips); }

void RunChartPickerDialog(AppState& state, QWidget* owner) {
  // A new dialog each time: it always opens on "阳一局" and "甲子". The close
  // box and Esc close it without touching the choice.
  ChartPickerDialog dialog(state, owner);
  dialog.exec();
}

}  // namespace hx

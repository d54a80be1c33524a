/*
 * Builds the Frqsr dialog's controls at fixed twip positions converted to pixels, then mirrors a
 * DateDialogModel into them. The constructor's order matters: BuildControls creates every widget,
 * Prepare fills the model for the request kind and the current time, and ShowModel pushes the
 * caption, panel geometry, list entries, selections and visibility into the widgets. Edits flow
 * back through the connected lambdas, which write the name and each selected index into the model.
 * Confirm then hands the model, as the user left it, to DateDialogModel::Confirm.
 */
#include "ui/date_dialog.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "shell/app_state.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/twips.h"

namespace hx {

namespace {

using L = DateDialogModel::ListIndex;

constexpr int kComboWidth = 1150;  // twips; leaves room for the unit label
constexpr int kStyleWidth = 1755;  // fits between the two buttons
constexpr int kComboHeight = 360;  // one line of 宋体 12
const QColor kPanelColour(0x00, 0xC0, 0xC0);

}  // namespace

DateDialog::DateDialog(AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("Frqsr"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  setFont(DesignFont(QStringLiteral("宋体"), 12));

  // The background picture is a decoration: without it the dialog works.
  background_ = LoadProgramPicture(QStringLiteral("globe.wmf"));

  BuildControls();
  model_.Prepare(state_.RequestKind, state_.clock().Now());
  // ShowModel dereferences combos_, labels_ and both frames, so it can only run after
  // BuildControls has filled them.
  ShowModel();
}

void DateDialog::paintEvent(QPaintEvent* e) {
  // At its own size from the top left corner, not tiled.
  if (!background_.isNull()) {
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
  }
  QDialog::paintEvent(e);
}

// The horizontal twip scale is used for both axes: every height in this dialog also goes through
// Px.
int DateDialog::Px(int twips) const { return TwipsToPixelsX(this, twips); }

void DateDialog::BuildControls() {
  // The base size comes from the model's kWidth and kHeight; ShowModel may later grow the height
  // but never makes it smaller than kHeight.
  resize(Px(DateDialogModel::kWidth), Px(DateDialogModel::kHeight));

  auto panel = [&](const char* name) {
    auto* f = new QFrame(this);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::NoFrame);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, kPanelColour);
    f->setPalette(p);
    return f;
  };
  frame1_ = panel("Frame1");
  frame2_ = panel("Frame2");

  // Each label is stored in labels_ under the index given here, and ShowModel relies on these
  // indices: 7 is the frame2 heading, and 9 to 11 are the target month, day and hour units.
  auto label = [&](int index, QWidget* parent, const QString& text, int left, int top) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("Label1(%1)").arg(index));
    l->move(Px(left), Px(top));
    l->adjustSize();
    labels_[index] = l;
    return l;
  };
  auto combo = [&](int index, QWidget* parent, int left, int top) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QStringLiteral("Combo1(%1)").arg(index));
    c->setEditable(false);
    c->setGeometry(Px(left), Px(top), Px(kComboWidth), Px(kComboHeight));
    // Each combo captures its own index, so it writes only its own entry of model_.lists. The
    // refills in ShowModel block signals, so they do not arrive here.
    connect(c, &QComboBox::currentIndexChanged, this, [this, index](int i) { model_.lists[index].selected = i; });
    combos_[index] = c;
    return c;
  };
  // A list with its unit label just right of it.
  auto unitCombo = [&](int comboIndex, int labelIndex, QWidget* parent, const QString& unit, int left, int top) {
    combo(comboIndex, parent, left, top);
    // The unit label starts 30 twips past the combo's right edge: for the birth year at left 1050
    // it starts at 1050 + 1150 + 30 = 2230 twips.
    QLabel* l = label(labelIndex, parent, unit, left + kComboWidth + 30, top);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // After adjustSize the label is stretched to the combo's height, so AlignVCenter centres the
    // unit against the list.
    l->resize(l->width(), Px(kComboHeight));
  };

  label(0, frame1_, QStringLiteral("姓    名"), 0, 105);
  name_ = new QLineEdit(frame1_);
  name_->setObjectName(QStringLiteral("Text2"));
  name_->setGeometry(Px(1050), 0, Px(1695), Px(360));
  connect(name_, &QLineEdit::textChanged, this, [this](const QString& t) { model_.name = t.toStdString(); });
  label(1, frame1_, QStringLiteral("性别"), 4935, 105);
  combo(L::kSex, frame1_, 5670, 0);
  label(2, frame1_, QStringLiteral("出生日期"), 0, 840);
  unitCombo(L::kBirthYear, 3, frame1_, QStringLiteral("年"), 1050, 840);
  unitCombo(L::kBirthMonth, 4, frame1_, QStringLiteral("月"), 2625, 840);
  unitCombo(L::kBirthDay, 5, frame1_, QStringLiteral("日"), 4200, 840);
  unitCombo(L::kBirthHour, 6, frame1_, QStringLiteral("时"), 5670, 840);

  label(7, frame2_, QStringLiteral("选择流年"), 0, 0);
  unitCombo(L::kTargetYear, 8, frame2_, QStringLiteral("年"), 1050, 0);
  unitCombo(L::kTargetMonth, 9, frame2_, QStringLiteral("月"), 2625, 0);
  unitCombo(L::kTargetDay, 10, frame2_, QStringLiteral("日"), 4200, 0);
  unitCombo(L::kTargetHour, 11, frame2_, QStringLiteral("时"), 5670, 0);

  style_ = new QComboBox(this);
  style_->setObjectName(QStringLiteral("Combo2"));
  style_->setGeometry(Px(3120), Px(3480), Px(kStyleWidth), Px(kComboHeight));
  // The style list starts hidden; ShowModel shows it only when the model's styleVisible is set.
  style_->hide();
  connect(style_, &QComboBox::currentIndexChanged, this, [this](int i) { model_.style.selected = i; });

  const QFont big = DesignFont(QStringLiteral("宋体"), 21.75);
  auto button = [&](const char* name, const QString& text, int left) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(big);
    // With autoDefault off, a focused button does not take over Enter; Enter stays bound to the
    // single default button set below.
    b->setAutoDefault(false);
    b->setGeometry(Px(left), Px(3360), Px(1905), Px(645));
    return b;
  };
  ok_ = button("Command1", QStringLiteral("确  定"), 1080);
  cancel_ = button("Command2", QStringLiteral("取  消"), 4920);
  // Enter confirms.
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &DateDialog::Confirm);
  // Cancel rejects without touching calculation_, so the caller reads kNone.
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void DateDialog::ShowModel() {
  setWindowTitle(QString::fromStdString(model_.caption));
  // Panel positions and visibility are taken from the model each time it is shown, not fixed when
  // the controls are built.
  auto place = [&](QFrame* f, const TwipRect& r, bool visible) {
    f->setGeometry(Px(r.left), Px(r.top), Px(r.width), Px(r.height));
    f->setVisible(visible);
  };
  place(frame1_, model_.frame1, model_.frame1Visible);
  place(frame2_, model_.frame2, model_.frame2Visible);
  labels_[7]->setText(QString::fromStdString(model_.frame2Heading));
  // The heading text comes from the model and can change, so the label is resized to fit it.
  labels_[7]->adjustSize();

  auto fill = [](QComboBox* c, const DialogList& l) {
    // Blocking signals keeps clear() and setCurrentIndex from firing currentIndexChanged.
    // Otherwise they would write -1 and then the same index back into the model's selection.
    const QSignalBlocker block(c);
    c->clear();
    for (const std::string& e : l.entries) c->addItem(QString::fromStdString(e));
    c->setCurrentIndex(l.selected);
  };
  for (int i = 0; i < DateDialogModel::kListCount; ++i) fill(combos_[i], model_.lists[i]);
  fill(style_, model_.style);
  style_->setVisible(model_.styleVisible);

  // Only the target month, day and hour lists and their unit labels are toggled here; the other
  // rows follow only their panel's visibility.
  combos_[L::kTargetMonth]->setVisible(model_.targetMonthVisible);
  labels_[9]->setVisible(model_.targetMonthVisible);
  combos_[L::kTargetDay]->setVisible(model_.targetDayVisible);
  labels_[10]->setVisible(model_.targetDayVisible);
  combos_[L::kTargetHour]->setVisible(model_.targetHourVisible);
  labels_[11]->setVisible(model_.targetHourVisible);

  // setText fires textChanged, which writes the same string back into model_.name.
  name_->setText(QString::fromStdString(model_.name));

  // Rows moved down inside a panel keep their places; the panel, and then
  // the dialog, grow so that the lowest list is not cut off.
  const int margin = Px(60);
  int bottom = Px(DateDialogModel::kHeight);
  // Hidden panels are skipped, so they neither grow nor push the dialog down. For a visible panel
  // 400 px tall whose lowest child ends at y 410, with a 4 px margin, 410 + 4 > 400, so the panel
  // grows to 414 px.
  for (QFrame* f : {frame1_, frame2_}) {
    if (f->isHidden()) continue;
    const QRect kids = f->childrenRect();
    if (!kids.isEmpty() && kids.bottom() + margin > f->height()) f->resize(f->width(), kids.bottom() + margin);
    // geometry() is in dialog coordinates, so this bottom measures the panel's lower edge within
    // the dialog, and the largest one wins.
    bottom = std::max(bottom, f->geometry().bottom() + margin);
  }
  // Only the height changes; the width stays at what BuildControls set.
  resize(width(), bottom);
}

void DateDialog::Confirm() {
  // The model judges the entries and picks the calculation, and it receives the application state
  // so that an accepted confirmation can write the request.
  calculation_ = model_.Confirm(state_);
  // A refusal has shown its message; the user's entries stay for a retry.
  if (calculation_ == DateCalculation::kNone) return;
  accept();
}

}  // namespace hx

/*
 * Shows the AppState's verdict window model read-only in one text box, using the text window's
 * font and text helpers; when there is no verdict model, Refresh leaves the window as it is.
 */
#include "ui/verdict_window.h"

#include <QPlainTextEdit>

#include "shell/app_state.h"
#include "ui/fonts.h"
#include "ui/text_window.h"
#include "ui/twips.h"

namespace hx {

VerdictWindow::VerdictWindow(AppState& state, QWidget* parent)
    : QWidget(parent), state_(state), text_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("Ftext0"));
  setWindowTitle(QStringLiteral("吉凶断言"));
  text_->setObjectName(QStringLiteral("Text1"));
  text_->setReadOnly(true);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Refresh();
}

void VerdictWindow::Refresh() {
  if (!state_.HasVerdictWindow()) return;
  const VerdictWindowModel& m = state_.VerdictWindow();
  setWindowTitle(QString::fromStdString(m.caption));
  ApplyFontValues(text_, m.font);
  ShowModelText(text_, m.text, &shownText_);
}

void VerdictWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // A 20-twip margin at the right and bottom; too small a window keeps the box.
  const int margin = TwipsToPixelsX(this, 20);
  const int w = width() - margin, h = height() - margin;
  // The same rule as the text window follows: the X conversion gives both margins.
  if (w > 0 && h > 0) text_->setGeometry(0, 0, w, h);
}

}  // namespace hx

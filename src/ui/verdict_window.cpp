#include "ui/verdict_window.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

#include "shell/app_state.h"
#include "ui/fonts.h"

namespace hx {

VerdictWindow::VerdictWindow(AppState& state, QWidget* parent)
    : QWidget(parent), state_(state), text_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("Ftext0"));
  setWindowTitle(QStringLiteral("吉凶断言"));
  text_->setObjectName(QStringLiteral("Text1"));
  text_->setReadOnly(true);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setFont(DesignFont(QStringLiteral("宋体"), 12));
  QPalette p = text_->palette();
  p.setColor(QPalette::Text, QColor(0xFF, 0, 0));
  p.setColor(QPalette::Base, Qt::white);
  text_->setPalette(p);
  Refresh();
}

void VerdictWindow::Refresh() {
  if (!state_.HasVerdictWindow()) return;
  const VerdictWindowModel& m = state_.VerdictWindow();
  const QString caption = QString::fromStdString(m.caption);
  setWindowTitle(caption);
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->setWindowTitle(caption);
  if (m.text != shownText_) {
    shownText_ = m.text;
    // The box shows LF line ends; the model keeps the CR LF text.
    QString t = QString::fromStdString(m.text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text_->setPlainText(t);
  }
}

void VerdictWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // A 20-twip margin at the right and bottom; too small a window keeps the box.
  const int margin = 20 * logicalDpiX() / 1440;
  const int w = width() - margin, h = height() - margin;
  if (w > 0 && h > 0) text_->setGeometry(0, 0, w, h);
}

void VerdictWindow::closeEvent(QCloseEvent* e) {
  state_.CloseVerdictWindow();
  e->accept();
}

}  // namespace hx

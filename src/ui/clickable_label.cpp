/*
 * Turns Qt's press and release events into a clicked signal, and every pointer move or entry into
 * pointerMoved. Both constructors switch on mouse tracking, so moves arrive even without a held
 * button.
 */
#include "ui/clickable_label.h"

#include <QMouseEvent>

namespace hx {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setMouseTracking(true);
}

void ClickableLabel::setClickable(bool on) {
  if (on)
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
}

void ClickableLabel::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) pressed_ = true;
  QLabel::mousePressEvent(e);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* e) {
  // A click needs a left press and a left release on this label, with the release inside its
  // rectangle. Pressing, dragging out and releasing outside emits nothing.
  const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(e);
  if (click) emit clicked();
}

void ClickableLabel::mouseMoveEvent(QMouseEvent* e) {
  emit pointerMoved();
  QLabel::mouseMoveEvent(e);
}

void ClickableLabel::enterEvent(QEnterEvent* e) {
  // Entering counts as a move: the tooltip is ready before it is asked for.
  emit pointerMoved();
  QLabel::enterEvent(e);
}

}  // namespace hx

// A label that reports clicks and pointer movement, with the pointer icon
// that all clickable labels of the program share.
#pragma once

#include <QLabel>

namespace hx {

class ClickableLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickableLabel(QWidget* parent = nullptr);
  explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);
  // Shows the shared pointer icon over the label.
  void setClickable(bool on);

 signals:
  void clicked();
  void pointerMoved();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;

 private:
  bool pressed_ = false;
};

}  // namespace hx

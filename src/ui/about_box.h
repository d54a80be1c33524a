// The about box FrmAbout1: title, version, a short description and a warning
// verse; "确定", Enter, Esc and the close box close it.
#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

namespace hx {

inline constexpr int kVersionMajor = 2, kVersionMinor = 0, kVersionRevision = 0;

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* owner);
  QPushButton* okButton() const { return ok_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QLabel* AddLabel(const char* name, const QString& text, const QFont& font, const QColor& colour, int left,
                   int top, int width, int height);
  int Px(double twips) const;
  int Py(double twips) const;

  QPixmap background_;
  QPushButton* ok_;
};

}  // namespace hx

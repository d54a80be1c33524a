#pragma once

#include <QMainWindow>

class QMdiArea;

namespace hx {

class AppState;

// The main window MDIForm1: menu bar and the child-window area.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(AppState& state, QWidget* parent = nullptr);
  QMdiArea* mdiArea() const { return mdi_; }

 private:
  AppState& state_;
  QMdiArea* mdi_;
};

}  // namespace hx

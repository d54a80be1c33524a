#include "ui/main_window.h"

#include <QMdiArea>

#include "shell/app_state.h"

namespace hx {

MainWindow::MainWindow(AppState& state, QWidget* parent)
    : QMainWindow(parent), state_(state), mdi_(new QMdiArea(this)) {
  setWindowTitle(QStringLiteral("衡玄盘鉴"));
  setCentralWidget(mdi_);
}

}  // namespace hx

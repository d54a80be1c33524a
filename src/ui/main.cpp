#include <QApplication>

#include "shell/app_state.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  hx::AppState state;
  hx::MainWindow w(state);
  w.showMaximized();
  return app.exec();
}

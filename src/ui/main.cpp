#include <QApplication>

#include "shell/app_state.h"
#include "ui/fonts.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  hx::RegisterFontSubstitutions();
  hx::SetProgramPath(QCoreApplication::applicationDirPath());
  hx::AppState state;
  hx::MainWindow w(state);
  w.showMaximized();
  return app.exec();
}

#include <QApplication>

#include "shell/app_state.h"
#include "ui/dialog_commands.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "verdict/services.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  hx::RegisterFontSubstitutions();
  hx::SetProgramPath(QCoreApplication::applicationDirPath());
  hx::ReportServices reports;
  hx::AppState state(nullptr, &reports);
  hx::MainWindow w(state);
  hx::InstallDialogCommands(w, state);
  w.showMaximized();
  return app.exec();
}

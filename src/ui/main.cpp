#include <QApplication>
#include <QFont>
#include <QIcon>
#include <unistd.h>

#include "shell/app_state.h"
#include "ui/dialog_commands.h"
#include "ui/file_commands.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/program_windows.h"
#include "verdict/services.h"

int main(int argc, char** argv) {
  // The web view's sandbox cannot run as root.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QApplication app(argc, argv);
  hx::RegisterFontSubstitutions();
  // Menus, tooltips and option labels in a CJK sans face; the controls that
  // name a font of their own keep it.
  QApplication::setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 10));
  hx::SetProgramPath(QCoreApplication::applicationDirPath());
  QApplication::setWindowIcon(QIcon(hx::ProgramPath() + QStringLiteral("/picture/hengxuan.png")));
  hx::ReportServices reports;
  hx::AppState state(nullptr, &reports);
  state.ProgramPath = hx::ProgramPath().toStdString();
  hx::MainWindow w(state);
  hx::InstallDialogCommands(w, state);
  hx::InstallFileCommands(w, state);
  hx::InstallTalismanWindows(w, state);
  w.showMaximized();
  hx::LoadCataloguePage(w, state);
  return app.exec();
}

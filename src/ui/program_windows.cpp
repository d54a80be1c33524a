#include "ui/program_windows.h"

#include <QMdiSubWindow>
#include <QPointer>

#include "shell/app_state.h"
#include "shell/catalogue_page.h"
#include "ui/catalogue_page.h"
#include "ui/file_commands.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"
#include "ui/talisman_window.h"

namespace hx {

void InstallTalismanWindows(MainWindow& window, AppState& state) {
  window.setWindowFactory(WindowKind::kTalisman, [&window, &state](int) -> QWidget* {
    // The window reads the category while it loads; a later opener does not
    // change it.
    return new TalismanWindow(QString::fromStdString(state.TalismanCategory), ProgramPath(),
                              [&window](const QString& text) { ShowOkMessage(&window, text); });
  });
}

CataloguePage* LoadCataloguePage(MainWindow& window, AppState& state) {
  window.setWindowFactory(WindowKind::kCatalogue, [&window](int) -> QWidget* {
    auto* p = new CataloguePage(ProgramPath());
    p->showMessage = [&window](const QString& text) { ShowOkMessage(&window, text); };
    QObject::connect(p, &CataloguePage::labelClicked, &window, [&window](const QString& name) {
      const CatalogueLabel* l = FindCatalogueLabel(name.toStdString());
      if (!l) return;
      // 打开文档 names the page as the holder of its message.
      if (l->command == "OpenTextFile" && RunFileCommand(window, l->command, QStringLiteral("目录"))) return;
      window.runCommand(QString::fromUtf8(l->command.data(), static_cast<int>(l->command.size())));
    });
    return p;
  });
  const int id = state.RegisterCataloguePage();
  QMdiSubWindow* sub = window.subWindow(id);
  auto* p = sub ? qobject_cast<CataloguePage*>(sub->widget()) : nullptr;
  if (!p) return nullptr;
  // The logo moves only while the page is the active window.
  state.Subscribe([id, guard = QPointer<CataloguePage>(p)](const UiEvent& e) {
    if (!guard || e.window != id) return;
    if (e.type == UiEventType::kWindowActivated) guard->activated();
    if (e.type == UiEventType::kWindowDeactivated) guard->deactivated();
  });
  if (state.ActiveWindow() == id) p->activated();
  return p;
}

}  // namespace hx

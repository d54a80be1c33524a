/*
 * Connects each dialog launcher's menu action to LaunchDateDialog. The callback given to it shows
 * the modal date dialog and, once the dialog has closed, dispatches the calculation named by its
 * confirmation to the matching chart or report function. The dialog object lives only inside
 * ShowDateDialogAndRun, so nothing of it remains between openings.
 */
#include "ui/dialog_commands.h"

#include <QAction>
#include <QPointer>

#include "shell/requests.h"
#include "destiny/report_runs.h"
#include "destiny/weighing.h"
#include "shell/app_state.h"
#include "shell/dialog_launchers.h"
#include "ui/date_dialog.h"
#include "ui/main_window.h"

namespace hx {

void RunDateCalculation(AppState& state, DateCalculation calculation) {
  // kNone, which a cancelled or closed dialog leaves, runs nothing.
  switch (calculation) {
    case DateCalculation::kNone:
      break;
    case DateCalculation::kYearChart:
      ComputeYearChart(state);
      break;
    case DateCalculation::kMonthChart:
      ComputeMonthChart(state);
      break;
    case DateCalculation::kDayReport:
      ComputeDayReport(state);
      break;
    case DateCalculation::kHourChart:
      ComputeHourChart(state);
      break;
    case DateCalculation::kDestinyDetail:
      ReportDestinyDetail(state);
      break;
    case DateCalculation::kAnnualFortune:
      ReportAnnualFortune(state);
      break;
    case DateCalculation::kAnnualFortunePro:
      ReportAnnualFortunePro(state);
      break;
    case DateCalculation::kWeighing:
      ReportWeighing(state);
      break;
  }
}

void ShowDateDialogAndRun(AppState& state, QWidget* parent) {
  DateCalculation calculation = DateCalculation::kNone;
  {
    // The dialog is gone before the calculation runs: every opening starts
    // from fresh lists and presets.
    DateDialog dialog(state, parent);
    // exec blocks in a local event loop until accept or reject, so calculation is read only once
    // the user is done.
    dialog.exec();
    calculation = dialog.calculation();
  }
  RunDateCalculation(state, calculation);
}

void InstallDialogCommands(MainWindow& window, AppState& state) {
  for (const DialogLauncher& launcher : DialogLaunchers()) {
    QAction* action = window.action(QString::fromUtf8(launcher.menuItem));
    // A launcher whose menu item the window lacks is skipped and stays unconnected.
    if (!action) continue;
    action->setEnabled(true);
    QObject::connect(action, &QAction::triggered, &window, [&window, &state, &launcher] {
      // LaunchDateDialog receives the launcher and a callback that opens the dialog; whether and
      // when the callback runs is decided there.
      LaunchDateDialog(state, launcher, [&] { ShowDateDialogAndRun(state, &window); });
    });
  }
}

}  // namespace hx

// Wires the commands that go through the date dialog: the seven dialog
// launchers of the menus 奇门术数 and 命运分析, the calculations the dialog
// starts, and the text windows the destiny reports open.
#pragma once

#include "shell/date_dialog_model.h"

class QWidget;

namespace hx {

class AppState;
class MainWindow;

// Runs what a confirmed dialog names (nothing for kNone).
void RunDateCalculation(AppState& state, DateCalculation calculation);

// Shows the date dialog for the state's RequestKind modally; once it has
// closed, runs the calculation its confirmation named.
void ShowDateDialogAndRun(AppState& state, QWidget* parent);

// Enables and connects the dialog launchers' menu actions (found by their
// object names).
void InstallDialogCommands(MainWindow& window, AppState& state);

}  // namespace hx

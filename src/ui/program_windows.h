// The child windows the main window makes on the state's request beyond the
// chart, verdict and text windows: the catalogue page and the talisman
// windows.
#pragma once

namespace hx {

class AppState;
class CataloguePage;
class MainWindow;

// Talisman windows open for the state's TalismanCategory.
void InstallTalismanWindows(MainWindow& window, AppState& state);

// Loads the catalogue page at start: it fills the client area, stays behind
// the other windows when they are arranged, animates its logo while it is
// active and runs each label's command as its twin in the menu bar does.
CataloguePage* LoadCataloguePage(MainWindow& window, AppState& state);

}  // namespace hx

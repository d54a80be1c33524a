// The commands that ask for a date or a person's birth data: each sets the
// RequestKind and shows the date dialog modally; the dialog fills the request
// and starts the calculation.
#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace hx {

class AppState;

struct DialogLauncher {
  const char* command;       // the command's name
  const char* menuItem;      // the menu item (its object name)
  const char* menuCaption;
  const char* label;         // its twin on the catalogue page
  const char* labelCaption;
  const char* kind;          // the RequestKind it sets
};

// The seven launchers in menu order.
std::span<const DialogLauncher> DialogLaunchers();
// The launcher of a menu item, or nullptr.
const DialogLauncher* FindDialogLauncher(std::string_view menuItem);

// Shows the date dialog modally and returns once it has closed.
using ShowDateDialog = std::function<void()>;

// Sets the RequestKind, then shows the dialog.
void LaunchDateDialog(AppState& state, const DialogLauncher& launcher, const ShowDateDialog& show);

void RequestSpecifiedYearChart(AppState& state, const ShowDateDialog& show);
void RequestSpecifiedMonthChart(AppState& state, const ShowDateDialog& show);
void RequestSpecifiedDayReport(AppState& state, const ShowDateDialog& show);
void RequestSpecifiedHourChart(AppState& state, const ShowDateDialog& show);
void RequestDestinyDetail(AppState& state, const ShowDateDialog& show);
void RequestAnnualFortune(AppState& state, const ShowDateDialog& show);
void RequestBoneWeighing(AppState& state, const ShowDateDialog& show);

}  // namespace hx

/*
 * Keeps the table of the seven date-dialog commands and starts each one. Every Request function
 * passes a fixed table row to LaunchDateDialog. That function stores the row's kind in the state
 * before showing the dialog, so the dialog can read the kind as it opens.
 */
#include "shell/dialog_launchers.h"

#include <array>

#include "shell/app_state.h"
#include "shell/request_record.h"

namespace hx {

namespace {

// The Request functions below address rows by index, so reordering the rows changes the kind each
// command sets.
constexpr std::array<DialogLauncher, 7> kLaunchers{{
    {"RequestSpecifiedYearChart", "年吉凶图", "指定年吉凶", "Label5", "指定年份", kKindYear},
    {"RequestSpecifiedMonthChart", "月吉凶图", "指定月吉凶", "Label4", "指定月份", kKindMonth},
    {"RequestSpecifiedDayReport", "日吉凶图", "指定日吉凶", "Label3", "指定日期", kKindDay},
    {"RequestSpecifiedHourChart", "时吉凶图", "指定时吉凶", "Label2", "指定时间", kKindHour},
    {"RequestDestinyDetail", "命运详解", "命运详解", "Label9", "命运详解", kKindDestiny},
    {"RequestAnnualFortune", "流年运程", "流年运程", "Label10", "流年运程", kKindAnnual},
    {"RequestBoneWeighing", "八字秤命", "八字秤命", "Label14", "八字秤命", kKindWeighing},
}};

}  // namespace

std::span<const DialogLauncher> DialogLaunchers() { return kLaunchers; }

const DialogLauncher* FindDialogLauncher(std::string_view menuItem) {
  // Linear search in which the first row with a matching menu item wins.
  for (const auto& l : kLaunchers)
    if (menuItem == l.menuItem) return &l;
  return nullptr;
}

void LaunchDateDialog(AppState& state, const DialogLauncher& launcher, const ShowDateDialog& show) {
  state.RequestKind = launcher.kind;
  // Without a show callback, only the RequestKind changes.
  if (show) show();
}

void RequestSpecifiedYearChart(AppState& s, const ShowDateDialog& show) { LaunchDateDialog(s, kLaunchers[0], show); }
void RequestSpecifiedMonthChart(AppState& s, const ShowDateDialog& show) { LaunchDateDialog(s, kLaunchers[1], show); }
void RequestSpecifiedDayReport(AppState& s, const ShowDateDialog& show) { LaunchDateDialog(s, kLaunchers[2], show); }
void RequestSpecifiedHourChart(AppState& s, const ShowDateDialog& show) { LaunchDateDialog(s, kLaunchers[3], show); }
void RequestDestinyDetail(AppState& s, const ShowDateDialog& show) { LaunchDateDialog(s, kLaunchers[4], show); }
void RequestAnnualFortune(AppState& s, const ShowDateDialog& show) { LaunchDateDialog(s, kLaunchers[5], show); }
void RequestBoneWeighing(AppState& s, const ShowDateDialog& show) { LaunchDateDialog(s, kLaunchers[6], show); }

}  // namespace hx

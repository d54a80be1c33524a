#include "shell/app_state.h"

namespace hx {

AppState::AppState(const Clock* clock, VerdictServices* verdict)
    : clock_(clock ? clock : &systemClock_), verdict_(verdict ? verdict : &nullVerdict_) {}

void AppState::setClock(const Clock* c) { clock_ = c ? c : &systemClock_; }
void AppState::setVerdictServices(VerdictServices* v) { verdict_ = v ? v : &nullVerdict_; }

ChartWindowModel& AppState::ChartWindow() {
  if (!chartWindow_) {
    chartWindow_.emplace();
    ChartWindowOpen = kFlagSet;
    Emit(UiEvent::kChartWindowShown);
  }
  return *chartWindow_;
}

void AppState::ShowChartWindow() {
  bool existed = HasChartWindow();
  ChartWindow();
  if (existed) Emit(UiEvent::kChartWindowShown);
}

void AppState::CloseChartWindow() {
  if (!chartWindow_) return;
  chartWindow_.reset();
  chartToggleMenu.visible = false;
  ChartWindowOpen.clear();
  Emit(UiEvent::kChartWindowClosed);
  Emit(UiEvent::kMenuChanged);
}

void AppState::ChartWindowActivated() {
  if (VerdictShown == kFlagSet) {
    chartToggleMenu.caption = "显示解说";
    chartToggleMenu.visible = true;
    Emit(UiEvent::kMenuChanged);
  }
}

void AppState::ChartWindowDeactivated() {
  chartToggleMenu.visible = false;
  Emit(UiEvent::kMenuChanged);
}

void AppState::RaiseChartWindow() {
  ChartWindow();
  Emit(UiEvent::kChartWindowRaise);
}

void AppState::ToggleChartAndVerdict() {
  const std::string caption = chartToggleMenu.caption;
  if (caption == "显示图表") {
    ChartWindow();
    Emit(UiEvent::kChartWindowRaise);
  } else if (caption == "显示解说") {
    if (HasChartWindow()) Emit(UiEvent::kChartWindowLower);
  }
}

VerdictWindowModel& AppState::VerdictWindow() {
  if (!verdictWindow_) {
    verdictWindow_.emplace();
    Emit(UiEvent::kVerdictWindowShown);
    VerdictWindowOpened();
  }
  return *verdictWindow_;
}

void AppState::VerdictWindowOpened() {
  ActiveDocumentKind = "吉凶断言";
  if (PeriodUnit != "日") {
    VerdictShown = kFlagSet;
    if (ChartWindowOpen == kFlagSet) {
      chartToggleMenu.caption = "显示图表";
      chartToggleMenu.visible = true;
      Emit(UiEvent::kMenuChanged);
    }
  }
}

void AppState::MaximiseVerdictWindow() {
  VerdictWindow().maximised = true;
  Emit(UiEvent::kVerdictWindowShown);
}

void AppState::RaiseVerdictWindow() {
  ++VerdictWindow().raiseCount;
  Emit(UiEvent::kVerdictWindowRaise);
  // Coming to the front makes it the active child window.
  VerdictWindowActivated();
}

void AppState::SetVerdictCaption(const std::string& caption) {
  VerdictWindow().caption = caption;
  Emit(UiEvent::kVerdictWindowChanged);
}

const std::string& AppState::VerdictWindowText() { return VerdictWindow().text; }

void AppState::SetVerdictWindowText(std::string text) {
  VerdictWindow().text = std::move(text);
  Emit(UiEvent::kVerdictWindowChanged);
}

void AppState::VerdictWindowActivated() {
  if (!verdictWindow_) return;
  VerdictWindowOpened();
}

void AppState::VerdictWindowDeactivated() {
  if (ActiveDocumentKind == "吉凶断言") ActiveDocumentKind.clear();
  chartToggleMenu.visible = false;
  Emit(UiEvent::kMenuChanged);
}

void AppState::CloseVerdictWindow() {
  if (!verdictWindow_) return;
  verdictWindow_.reset();
  if (ActiveDocumentKind == "吉凶断言") ActiveDocumentKind.clear();
  chartToggleMenu.visible = false;
  VerdictShown.clear();
  Emit(UiEvent::kVerdictWindowClosed);
  Emit(UiEvent::kMenuChanged);
}

TextWindowModel& AppState::OpenTextWindow(std::string caption, std::string text, int fontSize) {
  auto w = std::make_unique<TextWindowModel>();
  w->id = nextTextWindowId_++;
  w->caption = std::move(caption);
  w->text = std::move(text);
  w->fontSize = fontSize;
  textWindows_.push_back(std::move(w));
  TextWindowModel& opened = *textWindows_.back();
  // A window opened with its text has had its change event.
  if (!opened.text.empty()) {
    ActiveTextWindowId = opened.id;
    ActiveTextCaption = opened.caption;
    ActiveTextContent = opened.text;
  }
  TextEventWindowId = opened.id;
  Emit(UiEvent::kTextWindowOpened);
  return *textWindows_.back();
}

void AppState::SetTextWindowCaption(int id, std::string caption) {
  TextWindowModel* w = FindTextWindow(id);
  if (!w) return;
  w->caption = std::move(caption);
  TextEventWindowId = id;
  Emit(UiEvent::kTextWindowChanged);
}

void AppState::SetTextWindowText(int id, std::string text) {
  TextWindowModel* w = FindTextWindow(id);
  if (!w) return;
  w->text = std::move(text);
  // A change of text remembers the window with its caption and text.
  ActiveTextWindowId = id;
  ActiveTextCaption = w->caption;
  ActiveTextContent = w->text;
  TextEventWindowId = id;
  Emit(UiEvent::kTextWindowChanged);
}

void AppState::SetTextWindowFontSize(int id, int size) {
  TextWindowModel* w = FindTextWindow(id);
  if (!w) return;
  w->fontSize = size;
  TextEventWindowId = id;
  Emit(UiEvent::kTextWindowChanged);
}

void AppState::FocusTextWindow(int id) {
  if (!FindTextWindow(id)) return;
  TextEventWindowId = id;
  Emit(UiEvent::kTextWindowFocus);
  TextWindowActivated(id);
}

void AppState::TextWindowActivated(int id) {
  TextWindowModel* w = FindTextWindow(id);
  if (!w) return;
  ActiveDocumentKind = "占卜断言";
  ActiveTextWindowId = id;
  ActiveTextCaption = w->caption;
  ActiveTextContent = w->text;
}

void AppState::TextWindowDeactivated(int /*id*/) {
  // Only a text window's own kind is cleared: another document window that
  // has already been activated keeps its kind whatever order the events
  // arrive in.
  if (ActiveDocumentKind == "占卜断言") ActiveDocumentKind.clear();
}

TextWindowModel* AppState::FindTextWindow(int id) {
  for (auto& w : textWindows_)
    if (w->id == id) return w.get();
  return nullptr;
}

void AppState::CloseTextWindow(int id) {
  if (!FindTextWindow(id)) return;
  std::erase_if(textWindows_, [id](const auto& w) { return w->id == id; });
  if (ActiveDocumentKind == "占卜断言") ActiveDocumentKind.clear();
}

void AppState::ShowMessage(const std::string& text) {
  messageLog.push_back(text);
  if (messageSink) messageSink(text);
}

}  // namespace hx

/*
 * Holds the models of every child window (chart, verdict, text, web page, talisman, catalogue)
 * with a registry of their captions and stacking order, and tracks which one is active. Calls from
 * the Qt side and from program code go through Activate and Forget. These run per-kind
 * Deactivated/Activated hooks that keep ActiveDocumentKind, the chart toggle menu and the
 * catalogue caption in step. Each change is then announced as a UiEvent to the subscribed
 * listeners. The chart and verdict windows are single instances created on first access, and
 * closing any window deactivates it before it is removed.
 */
#include "shell/app_state.h"

#include <algorithm>

namespace hx {

// A null clock or verdict service falls back to the state's own members, so clock() and verdict()
// always have an object to return.
AppState::AppState(const Clock* clock, VerdictServices* verdict)
    : clock_(clock ? clock : &systemClock_), verdict_(verdict ? verdict : &nullVerdict_) {}

void AppState::setClock(const Clock* c) { clock_ = c ? c : &systemClock_; }
void AppState::setVerdictServices(VerdictServices* v) { verdict_ = v ? v : &nullVerdict_; }

int AppState::Subscribe(std::function<void(const UiEvent&)> listener) {
  // Tokens start at 1 and only grow, so no token is reused and 0 is never issued.
  const int token = nextToken_++;
  listeners_.emplace_back(token, std::move(listener));
  return token;
}

void AppState::Unsubscribe(int token) {
  std::erase_if(listeners_, [token](const auto& l) { return l.first == token; });
}

void AppState::Emit(UiEventType type, int window) {
  const UiEvent e{type, window};
  // A listener may subscribe or unsubscribe while it is told.
  const auto listeners = listeners_;
  for (const auto& l : listeners)
    if (l.second) l.second(e);
}

void AppState::ShowMessage(const std::string& text) {
  if (messageSink) messageSink(text);
}

// ---- activation -----------------------------------------------------------

void AppState::WindowActivated(int id) {
  // Unknown ids are ignored, so a late report about a closed window changes nothing.
  if (!registry_.Find(id)) return;
  Activate(id);
}

void AppState::Activate(int id) {
  // Id 0 means "no window", so callers can pass FrontVisible() even when nothing is left.
  // Re-activating the active window emits nothing.
  if (id == 0 || id == active_) return;
  const ChildWindow* next = registry_.Find(id);
  if (!next) return;
  if (const ChildWindow* old = registry_.Find(active_)) {
    // The old window is handled as a copy while active_ is 0, so during its deactivation hooks and
    // event no window counts as active.
    const ChildWindow copy = *old;
    active_ = 0;
    Deactivated(copy);
    Emit(UiEventType::kWindowDeactivated, copy.id);
  }
  active_ = id;
  registry_.ToFront(id);
  // The hooks run before kWindowActivated, so listeners already see the new ActiveDocumentKind and
  // menu state.
  if (const ChildWindow* w = registry_.Find(id)) Activated(*w);
  Emit(UiEventType::kWindowActivated, id);
}

void AppState::Activated(const ChildWindow& w) {
  switch (w.kind) {
    case WindowKind::kChart:
      ChartWindowActivated();
      break;
    case WindowKind::kVerdict:
      VerdictWindowActivated();
      break;
    case WindowKind::kText:
      if (TextWindowModel* t = FindTextWindow(w.id)) {
        ActiveDocumentKind = kTextKind;
        ActiveTextWindowId = t->id;
        ActiveTextCaption = t->caption;
        ActiveTextContent = t->text;
      }
      break;
    case WindowKind::kWebPage:
      ActiveDocumentKind = kWebKind;
      break;
    case WindowKind::kCatalogue:
      // ToggleCataloguePage reads this caption: "显示文档" while the catalogue is active makes the
      // next toggle lower it.
      catalogueCaption_ = "显示文档";
      Emit(UiEventType::kMenuChanged);
      break;
    case WindowKind::kTalisman:
      break;
  }
}

void AppState::Deactivated(const ChildWindow& w) {
  switch (w.kind) {
    case WindowKind::kChart:
      ChartWindowDeactivated();
      break;
    case WindowKind::kVerdict:
      if (ActiveDocumentKind == kVerdictKind) ActiveDocumentKind.clear();
      // The menu is hidden but its caption kept, so a later ChartWindowActivated or
      // VerdictWindowOpened sets the caption anew.
      SetChartToggleMenu(chartToggleMenu_.caption, false);
      break;
    case WindowKind::kText:
      // Only a text window's own kind is cleared: another document window
      // that is already active keeps its kind.
      if (ActiveDocumentKind == kTextKind) ActiveDocumentKind.clear();
      break;
    case WindowKind::kWebPage:
      if (ActiveDocumentKind == kWebKind) ActiveDocumentKind.clear();
      break;
    case WindowKind::kCatalogue:
      catalogueCaption_ = "显示目录";
      Emit(UiEventType::kMenuChanged);
      break;
    case WindowKind::kTalisman:
      break;
  }
}

void AppState::WindowMinimised(int id, bool minimised) {
  ChildWindow* w = registry_.Find(id);
  // Repeated reports of the same state are ignored.
  if (!w || w->minimised == minimised) return;
  w->minimised = minimised;
  // A minimised active window hands activation to the window behind it.
  if (minimised && id == active_) {
    // If FrontVisible returns 0, nothing is raised and active_ stays on the minimised window.
    const int next = registry_.FrontVisible();
    if (next) RaiseWindow(next);
  }
}

void AppState::RaiseWindow(int id) {
  ChildWindow* w = registry_.Find(id);
  if (!w) return;
  registry_.ToFront(id);
  Emit(UiEventType::kWindowRaise, id);
  // Activate also brings the window to the front; it does nothing if the window is already active,
  // leaving only the raise event.
  Activate(id);
}

void AppState::LowerWindow(int id) {
  if (!registry_.Find(id)) return;
  registry_.ToBack(id);
  Emit(UiEventType::kWindowLower, id);
  // The window now in front becomes the active one.
  const int next = registry_.FrontVisible();
  // When the lowered window is still the front visible one, for example the only one, it stays
  // active.
  if (next && next != id) RaiseWindow(next);
}

void AppState::SetWindowCaption(int id, std::string caption) {
  ChildWindow* w = registry_.Find(id);
  if (!w) return;
  // The models that show their caption keep it beside the registry's.
  if (TextWindowModel* t = FindTextWindow(id))
    t->caption = caption;
  else if (WebPageModel* p = FindWebPage(id))
    p->caption = caption;
  else if (id == verdictId_ && verdictWindow_)
    verdictWindow_->caption = caption;
  w->caption = std::move(caption);
  Emit(UiEventType::kWindowChanged, id);
}

void AppState::Forget(int id) {
  const ChildWindow* w = registry_.Find(id);
  if (!w) return;
  const bool wasActive = id == active_;
  if (wasActive) {
    const ChildWindow copy = *w;
    active_ = 0;
    // Deactivation hooks run while the window is still registered. kWindowClosed follows the
    // removal, and the front visible window takes over; with none, active_ stays 0.
    Deactivated(copy);
  }
  registry_.Remove(id);
  Emit(UiEventType::kWindowClosed, id);
  if (wasActive) Activate(registry_.FrontVisible());
}

void AppState::WindowClosed(int id) {
  const ChildWindow* w = registry_.Find(id);
  if (!w) return;
  // Chart and verdict windows close through their own Close functions, which also reset the model
  // and flags before calling Forget. The catalogue page is never removed.
  switch (w->kind) {
    case WindowKind::kChart:
      CloseChartWindow();
      break;
    case WindowKind::kVerdict:
      CloseVerdictWindow();
      break;
    case WindowKind::kText:
      CloseTextWindow(id);
      break;
    case WindowKind::kWebPage:
      std::erase_if(webPages_, [id](const auto& p) { return p->id == id; });
      Forget(id);
      break;
    case WindowKind::kTalisman:
      Forget(id);
      break;
    case WindowKind::kCatalogue:
      // The page lives as long as the program.
      break;
  }
}

// ---- chart window ---------------------------------------------------------

void AppState::SetChartToggleMenu(std::string caption, bool visible) {
  // Unchanged menus emit no kMenuChanged.
  if (chartToggleMenu_.caption == caption && chartToggleMenu_.visible == visible) return;
  chartToggleMenu_.caption = std::move(caption);
  chartToggleMenu_.visible = visible;
  Emit(UiEventType::kMenuChanged);
}

ChartWindowModel& AppState::ChartWindow() {
  if (!chartWindow_) {
    chartWindow_.emplace();
    chartId_ = registry_.Add(WindowKind::kChart, std::string(kChartWindowCaption));
    const int id = chartId_;
    // The id is captured by value so the listener keeps naming this window whatever chartId_
    // becomes.
    chartWindow_->SetChangeListener([this, id] { Emit(UiEventType::kWindowChanged, id); });
    ChartWindowOpen = kFlagSet;
    Emit(UiEventType::kWindowOpened, id);
    // Activation here runs ChartWindowActivated, so the chart toggle menu appears at once when a
    // verdict is shown.
    Activate(id);
  }
  return *chartWindow_;
}

void AppState::ShowChartWindow() {
  // Creation already emits kWindowOpened and activates, so an absent window gets no separate
  // kWindowShown.
  if (!HasChartWindow()) {
    ChartWindow();
    return;
  }
  Emit(UiEventType::kWindowShown, chartId_);
  RaiseWindow(chartId_);
}

void AppState::CloseChartWindow() {
  if (!chartWindow_) return;
  const int id = chartId_;
  chartWindow_.reset();
  chartId_ = 0;
  ChartWindowOpen.clear();
  SetChartToggleMenu(chartToggleMenu_.caption, false);
  Forget(id);
}

void AppState::ChartWindowActivated() {
  // Example: with the verdict shown, activating the chart sets the menu to "显示解说". Choosing it
  // then lowers the chart so the verdict behind it becomes active and its hook sets "显示图表".
  if (VerdictShown == kFlagSet) SetChartToggleMenu("显示解说", true);
}

void AppState::ChartWindowDeactivated() { SetChartToggleMenu(chartToggleMenu_.caption, false); }

void AppState::RaiseChartWindow() {
  ChartWindow();
  RaiseWindow(chartId_);
}

void AppState::ToggleChartAndVerdict() {
  // The caption is copied because raising or lowering re-runs activation hooks that rewrite the
  // menu.
  const std::string caption = chartToggleMenu_.caption;
  if (caption == "显示图表") {
    RaiseChartWindow();
  } else if (caption == "显示解说") {
    if (HasChartWindow()) LowerWindow(chartId_);
  }
}

// ---- verdict window -------------------------------------------------------

VerdictWindowModel& AppState::VerdictWindow() {
  if (!verdictWindow_) {
    verdictWindow_.emplace();
    verdictId_ = registry_.Add(WindowKind::kVerdict, verdictWindow_->caption);
    Emit(UiEventType::kWindowOpened, verdictId_);
    // Runs before Activate; Activate then calls VerdictWindowOpened again through
    // VerdictWindowActivated, which repeats the same assignments.
    VerdictWindowOpened();
    Activate(verdictId_);
  }
  return *verdictWindow_;
}

void AppState::VerdictWindowOpened() {
  ActiveDocumentKind = kVerdictKind;
  // For a "日" period the verdict is not marked shown and the chart toggle menu is left as it was.
  if (PeriodUnit != "日") {
    VerdictShown = kFlagSet;
    if (ChartWindowOpen == kFlagSet) SetChartToggleMenu("显示图表", true);
  }
}

void AppState::VerdictWindowActivated() {
  if (!verdictWindow_) return;
  VerdictWindowOpened();
}

void AppState::MaximiseVerdictWindow() {
  VerdictWindow().maximised = true;
  Emit(UiEventType::kWindowShown, verdictId_);
}

void AppState::RaiseVerdictWindow() {
  VerdictWindow();
  RaiseWindow(verdictId_);
}

void AppState::SetVerdictCaption(const std::string& caption) {
  VerdictWindow();
  SetWindowCaption(verdictId_, caption);
}

// Reading the text creates the verdict window when it is absent, with its open and activation
// events.
const std::string& AppState::VerdictWindowText() { return VerdictWindow().text; }

void AppState::SetVerdictWindowText(std::string text) {
  VerdictWindow().text = std::move(text);
  Emit(UiEventType::kWindowChanged, verdictId_);
}

void AppState::SetVerdictFont(const FontValues& font) {
  VerdictWindow().font = font;
  Emit(UiEventType::kWindowChanged, verdictId_);
}

void AppState::CloseVerdictWindow() {
  if (!verdictWindow_) return;
  const int id = verdictId_;
  verdictWindow_.reset();
  verdictId_ = 0;
  // Only the verdict's own kind is cleared; VerdictShown is cleared and the menu hidden before
  // Forget announces the close.
  if (ActiveDocumentKind == kVerdictKind) ActiveDocumentKind.clear();
  VerdictShown.clear();
  SetChartToggleMenu(chartToggleMenu_.caption, false);
  Forget(id);
}

// ---- text windows ---------------------------------------------------------

TextWindowModel& AppState::OpenTextWindow(std::string caption, std::string text, double fontSize) {
  // Each call opens a new window even when the caption repeats. Items are held by unique_ptr, so
  // the returned reference survives later growth of the vector.
  auto w = std::make_unique<TextWindowModel>();
  w->id = registry_.Add(WindowKind::kText, caption);
  w->caption = std::move(caption);
  w->text = std::move(text);
  w->font.size = fontSize;
  textWindows_.push_back(std::move(w));
  TextWindowModel& opened = *textWindows_.back();
  // A window opened with its text has had its change event.
  if (!opened.text.empty()) {
    // Recorded before kWindowOpened, so listeners told of the new window already find its caption
    // and text here.
    ActiveTextWindowId = opened.id;
    ActiveTextCaption = opened.caption;
    ActiveTextContent = opened.text;
  }
  Emit(UiEventType::kWindowOpened, opened.id);
  Activate(opened.id);
  return opened;
}

std::vector<const TextWindowModel*> AppState::TextWindows() const {
  std::vector<const TextWindowModel*> out;
  // The pointers stay valid until the window is closed.
  for (const auto& w : textWindows_) out.push_back(w.get());
  return out;
}

void AppState::SetTextWindowCaption(int id, std::string caption) {
  // Ids that are not text windows are ignored.
  if (FindTextWindow(id)) SetWindowCaption(id, std::move(caption));
}

void AppState::SetTextWindowText(int id, std::string text) {
  TextWindowModel* w = FindTextWindow(id);
  if (!w) return;
  w->text = std::move(text);
  // A change of text remembers the window with its caption and text.
  ActiveTextWindowId = id;
  ActiveTextCaption = w->caption;
  ActiveTextContent = w->text;
  Emit(UiEventType::kWindowChanged, id);
}

void AppState::SetTextWindowFont(int id, const FontValues& font) {
  TextWindowModel* w = FindTextWindow(id);
  if (!w) return;
  w->font = font;
  Emit(UiEventType::kWindowChanged, id);
}

void AppState::SetTextWindowFontSize(int id, double size) {
  TextWindowModel* w = FindTextWindow(id);
  if (!w) return;
  w->font.size = size;
  Emit(UiEventType::kWindowChanged, id);
}

void AppState::TextWindowChanged(int id) {
  if (FindTextWindow(id)) Emit(UiEventType::kWindowChanged, id);
}

void AppState::FocusTextWindow(int id) {
  if (!FindTextWindow(id)) return;
  Emit(UiEventType::kWindowFocus, id);
  // Taking the focus runs the window's activation again, so the caption
  // written after its text is remembered too.
  if (id == active_) {
    // The already active window gets only its Activated hook again, with no deactivation or
    // activation events.
    if (const ChildWindow* w = registry_.Find(id)) Activated(*w);
  } else {
    Activate(id);
  }
}

TextWindowModel* AppState::FindTextWindow(int id) {
  for (auto& w : textWindows_)
    if (w->id == id) return w.get();
  return nullptr;
}

void AppState::CloseTextWindow(int id) {
  if (!FindTextWindow(id)) return;
  // Forget runs before the model is erased, so listeners handling kWindowClosed can still find the
  // model.
  Forget(id);
  std::erase_if(textWindows_, [id](const auto& w) { return w->id == id; });
}

// ---- web pages, talismans, catalogue -------------------------------------------

WebPageModel& AppState::OpenWebPage(std::string path, std::string tag) {
  auto p = std::make_unique<WebPageModel>();
  // The design caption stands until a page has loaded.
  p->caption = kWebKind;
  // The tag is passed to the registry only; the model keeps no copy of it.
  p->id = registry_.Add(WindowKind::kWebPage, p->caption, std::move(tag));
  p->path = std::move(path);
  webPages_.push_back(std::move(p));
  WebPageModel& opened = *webPages_.back();
  Emit(UiEventType::kWindowOpened, opened.id);
  Activate(opened.id);
  return opened;
}

WebPageModel* AppState::FindWebPage(int id) {
  for (auto& p : webPages_)
    if (p->id == id) return p.get();
  return nullptr;
}

void AppState::WebPageLoaded(int id, std::string title) {
  // Titles for unknown ids are dropped.
  if (FindWebPage(id)) SetWindowCaption(id, std::move(title));
}

int AppState::OpenTalismanWindow(const std::string& category) {
  // Set before the lookup, so it names the requested category even when an existing window is
  // reused.
  TalismanCategory = category;
  const std::string caption = "符咒大全-" + category;
  // A repeated category reuses its window: it is un-minimised, shown and raised, and the same id
  // is returned.
  if (const int id = registry_.FindByCaption(caption)) {
    if (ChildWindow* w = registry_.Find(id)) w->minimised = false;
    Emit(UiEventType::kWindowShown, id);
    RaiseWindow(id);
    return id;
  }
  const int id = registry_.Add(WindowKind::kTalisman, caption);
  Emit(UiEventType::kWindowOpened, id);
  Activate(id);
  return id;
}

int AppState::RegisterCataloguePage() {
  // Later calls return the first id without new events.
  if (catalogueId_) return catalogueId_;
  catalogueId_ = registry_.Add(WindowKind::kCatalogue, "目录");
  Emit(UiEventType::kWindowOpened, catalogueId_);
  Activate(catalogueId_);
  return catalogueId_;
}

void AppState::ToggleCataloguePage() {
  if (!catalogueId_) return;
  // While the catalogue is active it is lowered, handing activation to the window behind;
  // otherwise it is raised and activated.
  if (catalogueCaption_ == "显示文档")
    LowerWindow(catalogueId_);
  else
    RaiseWindow(catalogueId_);
}

}  // namespace hx

// The program-wide values and the window models that carry a request from
// one window to the next. Procedures that take no arguments in the program's
// design are functions of this state. Qt windows observe it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/chart_window_model.h"
#include "common/clock.h"
#include "shell/day_chart.h"
#include "shell/request_record.h"
#include "shell/verdict_services.h"
#include "shell/window_registry.h"

namespace hx {

inline constexpr const char* kFlagSet = "AA";

// The values of ActiveDocumentKind: the verdict window, a text window, a
// web-page window.
inline constexpr const char* kVerdictKind = "吉凶断言";
inline constexpr const char* kTextKind = "占卜断言";
inline constexpr const char* kWebKind = "使用说明";

// The verdict window Ftext0: one instance, a read-only report.
struct VerdictWindowModel {
  std::string caption = "吉凶断言";
  std::string text;  // CR LF line ends
  bool maximised = false;
  FontValues font{"宋体", 12, false, false, false, false, 0xFF0000};
};

// A text window Ftext1: one per report, file or document.
struct TextWindowModel {
  int id = 0;
  std::string caption;
  std::string text;  // CR LF line ends
  FontValues font{"宋体", 12, false, false, false, false, 0xFF0000};
  bool readOnly = true;
  std::string kind;      // what it shows ("report", "document", "file")
  std::string path;      // the file it was opened from, or empty
  bool truncated = false;  // the file was cut at the read limit
  bool modified = false;   // edited since it was opened or saved
};

// A web-page window Fwangye: a local page, captioned by its title.
struct WebPageModel {
  int id = 0;
  std::string caption;
  std::string path;  // the file the view loads
};

// The main window's menu 图表 that switches between chart and verdict.
struct ChartToggleMenu {
  std::string caption = "显示图表";
  bool visible = false;
};

// What the windows are told when the models change; `window` names the child
// window concerned (0 for the menus).
enum class UiEventType {
  kWindowOpened,   // a new child window: create it (maximised, in front)
  kWindowShown,    // show it maximised
  kWindowChanged,  // caption, text, font or other content
  kWindowRaise,    // bring it to the front and make it active
  kWindowLower,    // send it behind the other child windows
  kWindowFocus,    // give its text the keyboard focus
  kWindowClosed,   // the model is gone: close the window
  kWindowActivated,    // it became the active child window
  kWindowDeactivated,  // another window became the active one
  kMenuChanged,    // the menu 图表 or 目录 changed caption or visibility
};

struct UiEvent {
  UiEventType type;
  int window = 0;
  bool operator==(const UiEvent&) const = default;
};

class AppState {
 public:
  explicit AppState(const Clock* clock = nullptr, VerdictServices* verdict = nullptr);

  // Program-wide values.
  std::string ProgramPath;  // the program's folder, without a trailing separator
  RequestRecord request;
  std::string RequestKind;
  std::string ChartCode;   // a chart code, or the DayCode after a day is laid
  std::string DayCode;     // the last DayCode, kept apart from ChartCode
  std::string PeriodUnit;
  std::string PillarsLine;
  std::string PickedChartTitle;  // the chart picker's choice, or empty
  std::string ChartWindowOpen;  // "AA" while the chart window exists
  std::string VerdictShown;     // "AA" while a chart verdict is shown
  std::string TalismanCategory;  // the category of the talisman window being opened
  DayChart dayChart;
  const ChartToggleMenu& chartToggleMenu() const { return chartToggleMenu_; }
  // The caption of the menu 目录: "显示文档" while the catalogue page is active.
  const std::string& catalogueToggleCaption() const { return catalogueCaption_; }

  // Every child window, in loading and stacking order.
  const WindowRegistry& windows() const { return registry_; }
  int ActiveWindow() const { return active_; }
  // The Qt side reports each real activation once; a window already active
  // is not activated again.
  void WindowActivated(int id);
  void WindowMinimised(int id, bool minimised);
  // The user closed a child window.
  void WindowClosed(int id);
  void RaiseWindow(int id);
  void LowerWindow(int id);
  // The one way a caption changes: the registry and the window's model.
  void SetWindowCaption(int id, std::string caption);

  // Chart window: created in its initial state by any access while absent.
  ChartWindowModel& ChartWindow();
  bool HasChartWindow() const { return chartWindow_.has_value(); }
  ChartWindowModel* PeekChartWindow() { return chartWindow_ ? &*chartWindow_ : nullptr; }
  int ChartWindowId() const { return chartId_; }
  // Shows the chart window maximised (creates it when absent).
  void ShowChartWindow();
  void CloseChartWindow();
  void ToggleChartAndVerdict();
  // Brings the chart window to the front (creates it when absent).
  void RaiseChartWindow();

  // Verdict window.
  VerdictWindowModel& VerdictWindow();
  bool HasVerdictWindow() const { return verdictWindow_.has_value(); }
  int VerdictWindowId() const { return verdictId_; }
  void MaximiseVerdictWindow();
  void RaiseVerdictWindow();
  void SetVerdictCaption(const std::string& caption);
  const std::string& VerdictWindowText();
  void SetVerdictWindowText(std::string text);
  void SetVerdictFont(const FontValues& font);
  void CloseVerdictWindow();

  // Text windows.
  TextWindowModel& OpenTextWindow(std::string caption, std::string text, double fontSize = 12);
  TextWindowModel* FindTextWindow(int id);
  void CloseTextWindow(int id);
  std::vector<const TextWindowModel*> TextWindows() const;
  void SetTextWindowCaption(int id, std::string caption);
  // The window's change event: its text as the user or a report left it.
  void SetTextWindowText(int id, std::string text);
  void SetTextWindowFont(int id, const FontValues& font);
  void SetTextWindowFontSize(int id, double size);
  // Announces a change of the model's other fields (path, state, kind).
  void TextWindowChanged(int id);
  void FocusTextWindow(int id);

  // Web-page windows.
  WebPageModel& OpenWebPage(std::string path, std::string tag = {});
  WebPageModel* FindWebPage(int id);
  // The view has loaded a page: its title becomes the caption.
  void WebPageLoaded(int id, std::string title);

  // Talisman windows: the model lives with the window; the registry holds
  // its caption "符咒大全-" + category.
  int OpenTalismanWindow(const std::string& category);

  // The catalogue page, registered once at start.
  int RegisterCataloguePage();
  int CataloguePageId() const { return catalogueId_; }
  void ToggleCataloguePage();

  // The document window in use: "吉凶断言" (verdict window), "占卜断言" (a
  // text window), "使用说明" (a web-page window) or empty.
  std::string ActiveDocumentKind;
  // The text window last activated or whose text last changed, with its
  // caption and text at that moment; never cleared. The window is kept by
  // identity so two windows with one caption are never confused.
  int ActiveTextWindowId = 0;
  std::string ActiveTextCaption;
  std::string ActiveTextContent;

  // A message box with an OK button (input errors, run-time errors).
  void ShowMessage(const std::string& text);
  std::function<void(const std::string&)> messageSink;

  // Listeners of the model events; a token to unsubscribe.
  int Subscribe(std::function<void(const UiEvent&)> listener);
  void Unsubscribe(int token);

  const Clock& clock() const { return *clock_; }
  void setClock(const Clock* c);
  VerdictServices& verdict() { return *verdict_; }
  void setVerdictServices(VerdictServices* v);

 private:
  void Emit(UiEventType type, int window = 0);
  void Activate(int id);
  void Deactivated(const ChildWindow& w);
  void Activated(const ChildWindow& w);
  void ChartWindowActivated();
  void ChartWindowDeactivated();
  void VerdictWindowActivated();
  void VerdictWindowOpened();
  void SetChartToggleMenu(std::string caption, bool visible);
  void Forget(int id);

  WindowRegistry registry_;
  int active_ = 0;
  std::optional<ChartWindowModel> chartWindow_;
  int chartId_ = 0;
  std::optional<VerdictWindowModel> verdictWindow_;
  int verdictId_ = 0;
  std::vector<std::unique_ptr<TextWindowModel>> textWindows_;
  std::vector<std::unique_ptr<WebPageModel>> webPages_;
  int catalogueId_ = 0;
  ChartToggleMenu chartToggleMenu_;
  std::string catalogueCaption_ = "显示目录";
  std::vector<std::pair<int, std::function<void(const UiEvent&)>>> listeners_;
  int nextToken_ = 1;
  const Clock* clock_;
  VerdictServices* verdict_;
  SystemClock systemClock_;
  NullVerdictServices nullVerdict_;
};

}  // namespace hx

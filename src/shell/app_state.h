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

namespace hx {

inline constexpr const char* kFlagSet = "AA";

// The verdict window Ftext0: one instance, a read-only report.
struct VerdictWindowModel {
  std::string caption = "吉凶断言";
  std::string text;  // CR LF line ends
  bool maximised = false;
  unsigned long raiseCount = 0;  // bumped each time it is brought to the front
};

// A text window Ftext1: one per report, file or document.
struct TextWindowModel {
  int id = 0;
  std::string caption;
  std::string text;  // CR LF line ends
  int fontSize = 12;
  bool readOnly = true;
  std::string kind;  // what it shows ("report", "document", "file")
};

// The main window's menu 图表 that switches between chart and verdict.
struct ChartToggleMenu {
  std::string caption = "显示图表";
  bool visible = false;
};

// What the windows are told when the models change.
enum class UiEvent {
  kChartWindowShown,     // created or brought up (maximised)
  kChartWindowClosed,
  kChartWindowChanged,   // captions, titles or keys changed
  kChartWindowRaise,     // bring to the front
  kChartWindowLower,     // send behind the other child windows
  kVerdictWindowShown,   // created or maximised
  kVerdictWindowRaise,
  kVerdictWindowChanged, // caption or text
  kVerdictWindowClosed,
  kTextWindowOpened,     // the newest text window
  kTextWindowChanged,    // caption, text or font of TextEventWindowId
  kTextWindowFocus,      // give TextEventWindowId the focus
  kMenuChanged,          // the menu 图表 changed caption or visibility
};

class AppState {
 public:
  explicit AppState(const Clock* clock = nullptr, VerdictServices* verdict = nullptr);

  // Program-wide values.
  RequestRecord request;
  std::string RequestKind;
  std::string ChartCode;   // a chart code, or the DayCode after a day is laid
  std::string DayCode;     // the last DayCode, kept apart from ChartCode
  std::string PeriodUnit;
  std::string PillarsLine;
  std::string PickedChartTitle;  // the chart picker's choice, or empty
  std::string ChartWindowOpen;  // "AA" while the chart window exists
  std::string VerdictShown;     // "AA" while a chart verdict is shown
  DayChart dayChart;
  ChartToggleMenu chartToggleMenu;

  // Chart window: created in its initial state by any access while absent.
  ChartWindowModel& ChartWindow();
  bool HasChartWindow() const { return chartWindow_.has_value(); }
  ChartWindowModel* PeekChartWindow() { return chartWindow_ ? &*chartWindow_ : nullptr; }
  // Shows the chart window (creates it when absent).
  void ShowChartWindow();
  void CloseChartWindow();
  void ChartWindowActivated();
  void ChartWindowDeactivated();
  void ToggleChartAndVerdict();
  // Brings the chart window to the front (creates it when absent).
  void RaiseChartWindow();
  void NotifyChartChanged() { Emit(UiEvent::kChartWindowChanged); }

  // Verdict window.
  VerdictWindowModel& VerdictWindow();
  bool HasVerdictWindow() const { return verdictWindow_.has_value(); }
  void MaximiseVerdictWindow();
  void RaiseVerdictWindow();
  void SetVerdictCaption(const std::string& caption);
  const std::string& VerdictWindowText();
  void SetVerdictWindowText(std::string text);
  void VerdictWindowActivated();
  void VerdictWindowDeactivated();
  void CloseVerdictWindow();

  // Text windows.
  TextWindowModel& OpenTextWindow(std::string caption, std::string text, int fontSize = 12);
  TextWindowModel* FindTextWindow(int id);
  void CloseTextWindow(int id);
  const std::vector<std::unique_ptr<TextWindowModel>>& TextWindows() const { return textWindows_; }
  void SetTextWindowCaption(int id, std::string caption);
  void SetTextWindowText(int id, std::string text);  // the window's change event
  void SetTextWindowFontSize(int id, int size);
  void FocusTextWindow(int id);
  void TextWindowActivated(int id);
  void TextWindowDeactivated(int id);
  int TextEventWindowId = 0;  // the window the last text-window event is about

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
  std::vector<std::string> messageLog;  // every message shown, in order
  std::function<void(const std::string&)> messageSink;
  std::function<void(UiEvent)> listener;

  const Clock& clock() const { return *clock_; }
  void setClock(const Clock* c);
  VerdictServices& verdict() { return *verdict_; }
  void setVerdictServices(VerdictServices* v);

 private:
  void Emit(UiEvent e) {
    if (listener) listener(e);
  }
  void VerdictWindowOpened();

  std::optional<ChartWindowModel> chartWindow_;
  std::optional<VerdictWindowModel> verdictWindow_;
  std::vector<std::unique_ptr<TextWindowModel>> textWindows_;
  int nextTextWindowId_ = 1;
  const Clock* clock_;
  VerdictServices* verdict_;
  SystemClock systemClock_;
  NullVerdictServices nullVerdict_;
};

}  // namespace hx

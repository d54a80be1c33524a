// The text window Ftext1: one per destiny report, document or opened file,
// a child window of the main window showing its model's caption and text.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <string>

class QMdiArea;
class QMdiSubWindow;
class QPlainTextEdit;

namespace hx {

class AppState;
enum class UiEvent;

class TextWindow : public QWidget {
  Q_OBJECT
 public:
  TextWindow(AppState& state, int id, QWidget* parent = nullptr);
  int id() const { return id_; }
  QPlainTextEdit* textBox() const { return text_; }
  // Shows the model's caption, text, font size and read-only state.
  void Refresh();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void OnTextEdited();

  AppState& state_;
  int id_;
  QPlainTextEdit* text_;
  std::string shownText_;  // the model text last put into the box
  bool settingText_ = false;
};

// Keeps the text windows of the child-window area in step with the models:
// opens a child window for each new model, refreshes and focuses on request,
// reports activation and closing back to the state.
class TextWindowArea : public QObject {
  Q_OBJECT
 public:
  TextWindowArea(AppState& state, QMdiArea* area, QObject* parent = nullptr);
  // The child window of a text window model, or nullptr.
  QMdiSubWindow* SubWindow(int id) const;
  TextWindow* Window(int id) const;

  void OnEvent(UiEvent e);

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  void Open(int id);
  void OnActivated(QMdiSubWindow* w);

  AppState& state_;
  QMdiArea* area_;
  QPointer<QMdiSubWindow> lastActive_;
};

}  // namespace hx

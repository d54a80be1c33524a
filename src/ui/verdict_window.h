// The verdict window Ftext0: one read-only text box showing the verdict
// window model's text under the model's caption.
#pragma once

#include <QWidget>
#include <string>

#include "ui/model_view.h"

class QPlainTextEdit;

namespace hx {

class AppState;

class VerdictWindow : public QWidget, public ModelView {
  Q_OBJECT
 public:
  explicit VerdictWindow(AppState& state, QWidget* parent = nullptr);
  QPlainTextEdit* textBox() const { return text_; }
  // Shows the model's caption and text.
  void Refresh() override;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  AppState& state_;
  QPlainTextEdit* text_;
  std::string shownText_;
};

}  // namespace hx

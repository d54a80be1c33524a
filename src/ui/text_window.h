// The text window Ftext1: one per destiny report, document or opened file,
// a child window of the main window showing its model's caption, text and
// font.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <cstdint>
#include <string>

#include "ui/model_view.h"

class QPlainTextEdit;

namespace hx {

class AppState;
struct FontValues;

// The font and the colour of the seven font values.
QFont QFontOf(const FontValues& font);
QColor QColorOf(std::uint32_t rgb);
// Applies the seven font values (family, size, styles, colour) to a text box.
void ApplyFontValues(QPlainTextEdit* box, const FontValues& font);
// Puts a model's CR LF text into a box unless `shown` already holds it, and
// remembers it there.
void ShowModelText(QPlainTextEdit* box, const std::string& text, std::string* shown);

class TextWindow : public QWidget, public ModelView {
  Q_OBJECT
 public:
  TextWindow(AppState& state, int id, QWidget* parent = nullptr);
  int id() const { return id_; }
  QPlainTextEdit* textBox() const { return text_; }
  // Shows the model's caption, text, font and read-only state.
  void Refresh() override;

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

}  // namespace hx

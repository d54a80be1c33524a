/*
 * Shows one of the AppState's text window models in a plain text box and carries edits back to it.
 * Refresh copies the caption, font, read-only flag and text into the window, and OnTextEdited
 * writes edits to the model. shownText_ and settingText_ keep the two directions from echoing each
 * other.
 */
#include "ui/text_window.h"

#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QPlainTextEdit>
#include <QResizeEvent>

#include "shell/app_state.h"
#include "ui/fonts.h"
#include "ui/twips.h"

namespace hx {

QFont QFontOf(const FontValues& font) {
  QFont f = DesignFont(QString::fromStdString(font.name), font.size, font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikethrough);
  return f;
}

// Reads the value as 0xRRGGBB: 0xFF8000 gives red 255, green 128 and blue 0.
QColor QColorOf(std::uint32_t rgb) {
  return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>(rgb & 0xFF));
}

void ApplyFontValues(QPlainTextEdit* box, const FontValues& font) {
  const QFont f = QFontOf(font);
  // Font and palette are set only when they differ, so repeated Refresh calls leave the box alone;
  // the background is always set to white.
  if (box->font() != f) box->setFont(f);
  QPalette p = box->palette();
  const QColor colour = QColorOf(font.color);
  if (p.color(QPalette::Text) != colour || p.color(QPalette::Base) != Qt::white) {
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::Base, Qt::white);
    box->setPalette(p);
  }
}

void ShowModelText(QPlainTextEdit* box, const std::string& text, std::string* shown) {
  // An unchanged text is not put in again, so the cursor and the scroll position survive a
  // Refresh.
  if (text == *shown) return;
  *shown = text;
  // The box shows LF line ends; the model keeps the CR LF text.
  QString t = QString::fromStdString(text);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  box->setPlainText(t);
}

TextWindow::TextWindow(AppState& state, int id, QWidget* parent)
    : QWidget(parent), state_(state), id_(id), text_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("Ftext1"));
  setWindowTitle(QStringLiteral("占卜断言"));
  text_->setObjectName(QStringLiteral("Text1"));
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  connect(text_, &QPlainTextEdit::textChanged, this, &TextWindow::OnTextEdited);
  Refresh();
}

void TextWindow::Refresh() {
  const TextWindowModel* m = state_.FindTextWindow(id_);
  // A window whose model is gone keeps what it already shows.
  if (!m) return;
  setWindowTitle(QString::fromStdString(m->caption));
  ApplyFontValues(text_, m->font);
  text_->setReadOnly(m->readOnly);
  // setPlainText emits textChanged; the flag keeps that from being taken as an edit and written
  // back to the model.
  settingText_ = true;
  ShowModelText(text_, m->text, &shownText_);
  settingText_ = false;
}

void TextWindow::OnTextEdited() {
  if (settingText_) return;
  // The box holds LF line ends; the model keeps CR LF.
  QString t = text_->toPlainText();
  t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  // Recording the edited text as shown lets the next Refresh skip resetting the box.
  shownText_ = t.toStdString();
  if (TextWindowModel* m = state_.FindTextWindow(id_)) m->modified = true;
  state_.SetTextWindowText(id_, shownText_);
}

void TextWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The text box keeps a 20-twip margin at the right and bottom; a window too
  // small for it keeps the box as it was.
  const int margin = TwipsToPixelsX(this, 20);
  const int w = width() - margin, h = height() - margin;
  // E.g. at 96 DPI, 20 twips round to 1 pixel; the X conversion serves both margins.
  if (w > 0 && h > 0) text_->setGeometry(0, 0, w, h);
}

}  // namespace hx

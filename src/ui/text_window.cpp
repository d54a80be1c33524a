#include "ui/text_window.h"

#include <QEvent>
#include <QFont>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPlainTextEdit>
#include <QResizeEvent>

#include "shell/app_state.h"
#include "ui/fonts.h"

namespace hx {

namespace {

constexpr const char* kIdProperty = "hxTextWindowId";

int PixelsOfTwips(const QWidget* w, int twips) { return twips * w->logicalDpiX() / 1440; }

}  // namespace

TextWindow::TextWindow(AppState& state, int id, QWidget* parent)
    : QWidget(parent), state_(state), id_(id), text_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("Ftext1"));
  setWindowTitle(QStringLiteral("占卜断言"));
  text_->setObjectName(QStringLiteral("Text1"));
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QPalette p = text_->palette();
  p.setColor(QPalette::Text, QColor(0xFF, 0, 0));
  p.setColor(QPalette::Base, Qt::white);
  text_->setPalette(p);
  connect(text_, &QPlainTextEdit::textChanged, this, &TextWindow::OnTextEdited);
  Refresh();
}

void TextWindow::Refresh() {
  const TextWindowModel* m = state_.FindTextWindow(id_);
  if (!m) return;
  const QString caption = QString::fromStdString(m->caption);
  setWindowTitle(caption);
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->setWindowTitle(caption);
  const QFont f = DesignFont(QStringLiteral("宋体"), m->fontSize);
  if (text_->font() != f) text_->setFont(f);
  text_->setReadOnly(m->readOnly);
  if (m->text != shownText_) {
    shownText_ = m->text;
    QString t = QString::fromStdString(m->text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    settingText_ = true;
    text_->setPlainText(t);
    settingText_ = false;
  }
}

void TextWindow::OnTextEdited() {
  if (settingText_) return;
  // The box holds LF line ends; the model keeps CR LF.
  QString t = text_->toPlainText();
  t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  shownText_ = t.toStdString();
  state_.SetTextWindowText(id_, shownText_);
}

void TextWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The text box keeps a 20-twip margin at the right and bottom; a window too
  // small for it keeps the box as it was.
  const int margin = PixelsOfTwips(this, 20);
  const int w = width() - margin, h = height() - margin;
  if (w > 0 && h > 0) text_->setGeometry(0, 0, w, h);
}

TextWindowArea::TextWindowArea(AppState& state, QMdiArea* area, QObject* parent)
    : QObject(parent), state_(state), area_(area) {
  connect(area_, &QMdiArea::subWindowActivated, this, &TextWindowArea::OnActivated);
}

QMdiSubWindow* TextWindowArea::SubWindow(int id) const {
  for (QMdiSubWindow* w : area_->subWindowList())
    if (w->property(kIdProperty).toInt() == id) return w;
  return nullptr;
}

TextWindow* TextWindowArea::Window(int id) const {
  QMdiSubWindow* w = SubWindow(id);
  return w ? qobject_cast<TextWindow*>(w->widget()) : nullptr;
}

void TextWindowArea::OnEvent(UiEvent e) {
  const int id = state_.TextEventWindowId;
  switch (e) {
    case UiEvent::kTextWindowOpened:
      Open(id);
      break;
    case UiEvent::kTextWindowChanged:
      if (TextWindow* w = Window(id)) w->Refresh();
      break;
    case UiEvent::kTextWindowFocus:
      if (QMdiSubWindow* w = SubWindow(id)) {
        area_->setActiveSubWindow(w);
        if (TextWindow* t = Window(id)) t->textBox()->setFocus();
      }
      break;
    default:
      break;
  }
}

void TextWindowArea::Open(int id) {
  if (!state_.FindTextWindow(id) || SubWindow(id)) return;
  auto* widget = new TextWindow(state_, id);
  QMdiSubWindow* sub = area_->addSubWindow(widget);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setProperty(kIdProperty, id);
  sub->installEventFilter(this);
  widget->Refresh();
  // A new child window opens maximised and in front, with the focus.
  sub->showMaximized();
  area_->setActiveSubWindow(sub);
  widget->textBox()->setFocus();
  // Pick up what the report wrote while the window was being made.
  widget->Refresh();
}

void TextWindowArea::OnActivated(QMdiSubWindow* w) {
  // A null activation (a dialog or another program took the focus) changes
  // nothing: the same window is active again afterwards.
  if (!w) return;
  if (w == lastActive_) return;
  if (lastActive_) {
    const int old = lastActive_->property(kIdProperty).toInt();
    if (old) state_.TextWindowDeactivated(old);
  }
  lastActive_ = w;
  const int id = w->property(kIdProperty).toInt();
  if (id) state_.TextWindowActivated(id);
}

bool TextWindowArea::eventFilter(QObject* obj, QEvent* e) {
  if (e->type() == QEvent::Close) {
    const int id = obj->property(kIdProperty).toInt();
    if (id) {
      if (obj == lastActive_) lastActive_ = nullptr;
      state_.CloseTextWindow(id);
    }
  }
  return QObject::eventFilter(obj, e);
}

}  // namespace hx

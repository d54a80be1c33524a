/*
 * Shows the program's OK box and Yes/No question through QMessageBox, with the standard buttons
 * relabelled in Chinese and CR LF line ends turned into line breaks.
 */
#include "ui/message_boxes.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace hx {

namespace {

QString Shown(const QString& text) {
  QString t = text;
  // Only CR LF pairs change; a lone CR stays.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t;
}

}  // namespace

void ShowOkMessage(QWidget* parent, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, Shown(text), QMessageBox::Ok, parent);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
  box.exec();
}

bool AskYesNo(QWidget* parent, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Question, title, Shown(text), QMessageBox::Yes | QMessageBox::No, parent);
  // Enter answers 否.
  box.setDefaultButton(QMessageBox::No);
  box.button(QMessageBox::Yes)->setText(QStringLiteral("是"));
  box.button(QMessageBox::No)->setText(QStringLiteral("否"));
  return box.exec() == QMessageBox::Yes;
}

}  // namespace hx

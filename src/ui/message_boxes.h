// The program's message boxes: an OK box and a Yes/No question with No as
// the default, with Chinese button texts, titled with the program's title
// unless a command names another.
#pragma once

#include <QString>

class QWidget;

namespace hx {

inline const QString kProgramTitle = QStringLiteral("衡玄盘鉴");

// Shows `text` (CR LF line ends are shown as line breaks) with an OK button.
void ShowOkMessage(QWidget* parent, const QString& text, const QString& title = kProgramTitle);
// True when the user answers 是.
bool AskYesNo(QWidget* parent, const QString& text, const QString& title = kProgramTitle);

}  // namespace hx

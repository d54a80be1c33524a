// A main window with the file and document commands installed over a
// program folder of our own (documents encoded here), with every standard
// dialog replaced by a scripted answer and every message recorded.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <fstream>
#include <string>

#include "shell/app_state.h"
#include "shell/document_codec.h"
#include "shell/documents.h"
#include "shell/file_commands.h"
#include "support/state_observers.h"
#include "ui/file_commands.h"
#include "ui/main_window.h"

namespace hx::test {

inline QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Runs the event loop until `done` holds or `ms` have passed.
inline bool WaitUntil(const std::function<bool()>& done, int ms = 20000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Windows closed with deleteLater go too, as in a running event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return true;
}

class FileCommandsFixture : public ::testing::Test {
 protected:
  FileCommandsFixture() : before_(ProgramPath()), messages(state) {
    QDir(folder.path()).mkpath(QStringLiteral("god"));
    SetProgramPath(folder.path());
    window = std::make_unique<MainWindow>(state);
    commands = InstallFileCommands(*window, state);
    window->resize(1000, 700);
    window->show();
    FileCommandDialogs& d = commands->dialogs;
    d.openFile = [this](QWidget*, const QString& start, const QString& filter) {
      starts << start;
      filters << filter;
      return Next(openAnswers);
    };
    d.saveFile = [this](QWidget*, const QString&, const QString&) { return Next(saveAnswers); };
    d.printerSetup = [this](QWidget*, QPrinter*) { return printAnswer; };
    d.print = [this](QWidget*, QPrinter*) {
      ++printDialogs;
      return printAnswer;
    };
    d.chooseFont = [this](QWidget*, const FontValues& start) {
      fontStarts.push_back(start);
      return fontAnswer;
    };
    d.askYesNo = [this](QWidget*, const QString& text) {
      questions << text;
      return yes;
    };
    d.inform = [this](QWidget*, const QString& title, const QString& text) { informed << title + "|" + text; };
  }
  ~FileCommandsFixture() override {
    window.reset();
    SetProgramPath(before_);
  }

  static QString Next(QStringList& answers) { return answers.isEmpty() ? QString() : answers.takeFirst(); }

  // Stores a document of the program folder with its own shift.
  void StoreDocument(std::string_view file, const std::string& shown) {
    std::string stored, error;
    ASSERT_TRUE(EncodeDocument(shown, DocumentShiftFor(file), &stored, &error)) << error;
    std::ofstream(folder.filePath(QStringLiteral("god/") + Utf8(file)).toStdString(), std::ios::binary) << stored;
  }

  QString WriteGbk(const QString& name, const std::string& utf8) {
    std::string gbk;
    EXPECT_TRUE(Utf8ToGbk(utf8, &gbk));
    const QString path = folder.filePath(name);
    std::ofstream(path.toStdString(), std::ios::binary) << gbk;
    return path;
  }

  void Trigger(const char* item) {
    QAction* a = window->action(QString::fromUtf8(item));
    ASSERT_NE(a, nullptr) << item;
    ASSERT_TRUE(a->isEnabled()) << item;
    a->trigger();
  }

  int CountOf(WindowKind kind) const {
    int n = 0;
    for (const ChildWindow& w : state.windows().Windows()) n += w.kind == kind;
    return n;
  }

  QTemporaryDir folder;
  QString before_;
  AppState state;
  observe::MessageLog messages;
  std::unique_ptr<MainWindow> window;
  FileCommands* commands = nullptr;

  // Scripted answers and what the dialogs were shown.
  QStringList openAnswers, saveAnswers;
  bool printAnswer = true;
  int printDialogs = 0;
  std::optional<FontValues> fontAnswer;
  bool yes = true;
  QStringList starts, filters, questions, informed;
  std::vector<FontValues> fontStarts;
};

}  // namespace hx::test

// The 文件 menu, the two font-size commands and the seven document commands,
// wired to the main window. Each command can also be run by name (the
// catalogue page's labels run OpenTextFile and five of the documents).
#pragma once

#include <QObject>
#include <QPointer>
#include <QPrinter>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "shell/window_registry.h"

class QWebEngineProfile;
class QWidget;

namespace hx {

class AppState;
class MainWindow;

// The wait cursor for as long as the guard lives.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// The standard dialogs the commands show; tests put their own in.
struct FileCommandDialogs {
  // The chosen file, or empty when cancelled. `start` is a folder or a file.
  std::function<QString(QWidget* parent, const QString& start, const QString& filter)> openFile;
  std::function<QString(QWidget* parent, const QString& folder, const QString& filter)> saveFile;
  // False when cancelled.
  std::function<bool(QWidget* parent, QPrinter* printer)> printerSetup;
  std::function<bool(QWidget* parent, QPrinter* printer)> print;
  std::function<std::optional<FontValues>(QWidget* parent, const FontValues& start)> chooseFont;
  // Yes/No, No the default; true for Yes.
  std::function<bool(QWidget* parent, const QString& text)> askYesNo;
  std::function<void(QWidget* parent, const QString& title, const QString& text)> inform;
};

// Prints a text in one font and colour, page after page.
bool PrintText(QPrinter& printer, const QString& text, const FontValues& font);

class FileCommands : public QObject {
  Q_OBJECT
 public:
  FileCommands(MainWindow& window, AppState& state);
  ~FileCommands() override;

  // Runs a command by its name ("OpenTextFile", "ShowUserGuidePage", ...);
  // false for a name that is not one of these commands. Message boxes of the
  // command carry `holderTitle`, the caption of the window it was started
  // from (the main window's when empty).
  bool Run(std::string_view command, const QString& holderTitle = {});

  FileCommandDialogs dialogs;
  // The application's printer, shared by printer setup and printing.
  QPrinter& printer() { return printer_; }
  // The web pages' profile; nullptr until the first web-page window opens.
  QWebEngineProfile* webProfile() const { return profile_; }
  // The temporary page of the document shown last; empty until then.
  QString tempPagePath() const;
  // The Qt window of a web-page window the state has opened.
  QWidget* MakeWebPageWindow(int id);

 private:
  void OpenTextFile(const QString& title);
  void OpenWebPage();
  void SaveActiveText();
  void SaveActiveTextAs();
  void ShowPrinterSetup();
  void PrintActiveText();
  void SetActiveTextFont();
  void ShowDocument(std::string_view command);
  std::string TempPage();

  MainWindow& window_;
  AppState& state_;
  QPrinter printer_;
  QWebEngineProfile* profile_ = nullptr;
  std::unique_ptr<QTemporaryDir> tempDir_;
  QString lastWebPage_;
};

// Creates the commands for the main window: enables and connects their menu
// items, the web-page window factory, the temporary page and the question
// before quitting.
FileCommands* InstallFileCommands(MainWindow& window, AppState& state);
// The commands installed for a main window, or nullptr.
FileCommands* FileCommandsOf(const MainWindow& window);
// Runs a command of the installed commands by name; false when there is none.
bool RunFileCommand(MainWindow& window, std::string_view command, const QString& holderTitle = {});

}  // namespace hx

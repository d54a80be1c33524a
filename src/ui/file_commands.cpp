/*
 * Provides the Qt side of the file-menu and document commands. FileCommands, a child object of the
 * main window, dispatches command names to handlers that call the shell's document functions, and
 * every dialog it shows goes through the replaceable FileCommandDialogs. InstallFileCommands
 * creates it, enables each menu action and connects it to Run with its command name, registers the
 * web-page window factory and sets the question asked before closing. One printer is shared by
 * setup and printing. A temporary folder, made on first use, holds the generated web page, and
 * each web-page window loads its own copy of that page.
 */
#include "ui/file_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QHash>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>

#include "shell/app_state.h"
#include "shell/documents.h"
#include "shell/file_commands.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/text_window.h"
#include "ui/web_page_window.h"
#include "ui/message_boxes.h"

namespace hx {

namespace {

// The QString is built from the view's pointer and length, so the view need not end in a null
// character.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

FileCommandDialogs StandardDialogs() {
  FileCommandDialogs d;
  d.openFile = [](QWidget* parent, const QString& start, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("打开"), start, filter);
  };
  d.saveFile = [](QWidget* parent, const QString& folder, const QString& filter) {
    // The dialog asks before an existing file is replaced.
    return QFileDialog::getSaveFileName(parent, QStringLiteral("另存为"), folder, filter);
  };
  d.printerSetup = [](QWidget* parent, QPrinter* printer) {
    QPrintDialog dialog(printer, parent);
    dialog.setWindowTitle(QStringLiteral("打印设置"));
    return dialog.exec() == QDialog::Accepted;
  };
  d.print = [](QWidget* parent, QPrinter* printer) {
    QPrintDialog dialog(printer, parent);
    dialog.setWindowTitle(QStringLiteral("打印"));
    return dialog.exec() == QDialog::Accepted;
  };
  d.chooseFont = [](QWidget* parent, const FontValues& start) -> std::optional<FontValues> {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, QFontOf(start), parent, QStringLiteral("字体"));
    // Cancelling the font dialog ends the choice before the colour dialog appears.
    if (!ok) return std::nullopt;
    // Qt's font dialog has no colour: a colour dialog follows it.
    const QColor c = QColorDialog::getColor(QColorOf(start.color), parent, QStringLiteral("颜色"));
    FontValues v{f.family().toStdString(), f.pointSizeF(), f.bold(), f.italic(), f.underline(), f.strikeOut(),
                 start.color};
    // Qt's rgb() carries alpha in the top byte; the mask keeps only the low 24 bits. A cancelled
    // colour dialog gives an invalid colour, which leaves start.color in place.
    if (c.isValid()) v.color = static_cast<std::uint32_t>(c.rgb() & 0xFFFFFF);
    return v;
  };
  d.askYesNo = [](QWidget* parent, const QString& text) {
    return AskYesNo(parent, text);
  };
  d.inform = [](QWidget* parent, const QString& title, const QString& text) {
    ShowOkMessage(parent, text, title);
  };
  return d;
}

// Menu items of the commands served here.
struct MenuCommand {
  const char* menuItem;
  const char* command;
};
// Each pair links a menu item's object name to a name Run accepts; InstallFileCommands connects
// them in this order.
constexpr MenuCommand kFileMenu[] = {
    {"打开", "OpenTextFile"},
    {"保存", "SaveActiveText"},
    {"另存为", "SaveActiveTextAs"},
    {"打开网页", "OpenWebPage"},
    {"打印设置", "ShowPrinterSetup"},
    {"字体设置", "SetActiveTextFont"},
    {"打印当前文档", "PrintActiveText"},
    {"增大字体", "IncreaseActiveTextFont"},
    {"减小字体", "DecreaseActiveTextFont"},
};

}  // namespace

// Qt stacks override cursors, so each guard pushes exactly one and its destructor pops it again,
// even when the guard's scope is left early.
WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

bool PrintText(QPrinter& printer, const QString& text, const FontValues& font) {
  QTextDocument doc;
  doc.setDefaultFont(QFontOf(font));
  // \r\n pairs become \n in a copy; the caller's text stays as it was.
  doc.setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  QTextCursor all(&doc);
  all.select(QTextCursor::Document);
  QTextCharFormat colour;
  colour.setForeground(QColorOf(font.color));
  // A QFont carries no colour, so the colour is applied to every character by selecting the whole
  // document.
  all.mergeCharFormat(colour);

  QPainter painter;
  // A printer that cannot be opened yields false before any page is laid out.
  if (!painter.begin(&printer)) return false;
  // Laid out at the printer's resolution, one page the size of its paint area.
  doc.documentLayout()->setPaintDevice(&printer);
  // The page size is the printer's paintable area in device pixels, so pageCount is the number of
  // sheets printed.
  const QSizeF page(printer.width(), printer.height());
  doc.setPageSize(page);
  const int pages = doc.pageCount();
  for (int i = 0; i < pages; ++i) {
    // newPage is called between pages but not before the first; a failure stops printing with
    // false.
    if (i > 0 && !printer.newPage()) return false;
    painter.save();
    // Each page shifts the painter up by i page heights and draws only that slice: for i = 2 with
    // pages 1000 pixels high, the slice from y 2000 to 3000 lands at the top of the sheet.
    painter.translate(0, -page.height() * i);
    doc.drawContents(&painter, QRectF(QPointF(0, page.height() * i), page));
    painter.restore();
  }
  return painter.end();
}

FileCommands::FileCommands(MainWindow& window, AppState& state)
    : QObject(&window), window_(window), state_(state), printer_(QPrinter::HighResolution) {
  // FileCommandsOf looks the object up by this exact name.
  setObjectName(QStringLiteral("FileCommands"));
  dialogs = StandardDialogs();
}

FileCommands::~FileCommands() = default;

QString FileCommands::tempPagePath() const {
  // Empty before the first TempPage call, and also when the folder could not be made.
  return tempDir_ && tempDir_->isValid() ? tempDir_->filePath(Q(kTempPageName)) : QString();
}

std::string FileCommands::TempPage() {
  // The folder is tried only once: tempDir_ is kept even when creation fails, so later calls see
  // the same invalid folder and do not retry.
  if (!tempDir_) {
    // Private to this run of the program (0700), removed with it.
    tempDir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/hengxuan-XXXXXX"));
    if (tempDir_->isValid()) {
      QFile::setPermissions(tempDir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      // The window learns the page path only when the folder exists.
      window_.setTempPagePath(tempPagePath());
    }
  }
  // Without the folder the page cannot be written, which the command reports.
  if (!tempDir_->isValid()) return (QDir::tempPath() + QStringLiteral("/hengxuan-missing/tem.htm")).toStdString();
  return tempPagePath().toStdString();
}

bool FileCommands::Run(std::string_view command, const QString& holderTitle) {
  // An empty holder title falls back to the program title; only OpenTextFile uses it, for its
  // message.
  const QString title = holderTitle.isEmpty() ? kProgramTitle : holderTitle;
  if (command == "OpenTextFile") OpenTextFile(title);
  else if (command == "OpenWebPage") OpenWebPage();
  else if (command == "SaveActiveText") SaveActiveText();
  else if (command == "SaveActiveTextAs") SaveActiveTextAs();
  else if (command == "ShowPrinterSetup") ShowPrinterSetup();
  else if (command == "PrintActiveText") PrintActiveText();
  else if (command == "SetActiveTextFont") SetActiveTextFont();
  else if (command == "IncreaseActiveTextFont") StepActiveTextFont(state_, +1);
  else if (command == "DecreaseActiveTextFont") StepActiveTextFont(state_, -1);
  else if (FindProgramDocument(command)) ShowDocument(command);
  else return false;
  return true;
}

void FileCommands::OpenTextFile(const QString& title) {
  const QString file = dialogs.openFile(&window_, ProgramPath(), Q(kTextFileFilter));
  if (file.isEmpty()) return;
  const std::string path = file.toStdString();
  // A non-zero id means a window already shows this path: the user is told, that window is raised
  // and nothing new opens.
  if (const int id = FindFileWindow(state_, path)) {
    dialogs.inform(&window_, title, Q(kFileAlreadyOpen));
    state_.RaiseWindow(id);
    return;
  }
  // A file that cannot be read opens nothing, without a message.
  OpenTextFileWindow(state_, path);
}

// Its message always carries the main window's title: no label runs it.
void FileCommands::OpenWebPage() {
  const QString file =
      dialogs.openFile(&window_, lastWebPage_.isEmpty() ? ProgramPath() : lastWebPage_, Q(kWebPageFilter));
  if (file.isEmpty()) return;
  lastWebPage_ = file;
  const std::string path = file.toStdString();
  if (const int id = FindWebPageWindow(state_, path)) {
    dialogs.inform(&window_, kProgramTitle, Q(kPageAlreadyOpen));
    state_.RaiseWindow(id);
    return;
  }
  OpenWebPageWindow(state_, path);
}

void FileCommands::SaveActiveText() {
  hx::SaveActiveText(state_, ProgramPath().toStdString(),
                     [this](const std::string& q) { return dialogs.askYesNo(&window_, Q(q)); });
}

void FileCommands::SaveActiveTextAs() {
  hx::SaveActiveTextAs(
      state_, [this](const std::string& q) { return dialogs.askYesNo(&window_, Q(q)); },
      [this]() -> std::optional<std::string> {
        const QString file = dialogs.saveFile(&window_, ProgramPath(), Q(kTextFileFilter));
        if (file.isEmpty()) return std::nullopt;
        return file.toStdString();
      });
}

void FileCommands::ShowPrinterSetup() {
  // Accepted setup leaves the printer configured and shows nothing.
  if (dialogs.printerSetup(&window_, &printer_)) return;
  // Cancelled: say which printer is in use.
  QString name = printer_.printerName();
  // If the printer has no name set, the message names the system's default printer instead.
  if (name.isEmpty()) name = QPrinterInfo::defaultPrinterName();
  state_.ShowMessage(kDefaultPrinterMessage + name.toStdString());
}

void FileCommands::PrintActiveText() {
  const DocumentTarget t = ActiveDocument(state_);
  // Only verdict and text windows print; with any other window, or none, the command ends before a
  // dialog appears.
  if (t.kind != DocumentTargetKind::kVerdict && t.kind != DocumentTargetKind::kText) return;
  if (!dialogs.print(&window_, &printer_)) return;
  // A failed print ends the command silently.
  PrintText(printer_, Q(PrintoutText(t.caption, t.text)), t.font);
}

void FileCommands::SetActiveTextFont() {
  const DocumentTarget t = ActiveDocument(state_);
  if (t.kind == DocumentTargetKind::kNone) return;
  // The dialog starts at 宋体 12 points, in the window's colour.
  FontValues start;
  start.name = "宋体";
  start.size = 12;
  // For a web page the colour dialog starts at a fixed colour; for other windows it starts at
  // their current text colour.
  start.color = t.kind == DocumentTargetKind::kWebPage ? 0xFF0000 : t.font.color;
  const std::optional<FontValues> chosen = dialogs.chooseFont(&window_, start);
  if (!chosen) return;
  // A web page keeps its own fonts.
  hx::SetActiveTextFont(state_, *chosen);
}

void FileCommands::ShowDocument(std::string_view command) {
  const ProgramDocument* doc = FindProgramDocument(command);
  if (!doc) return;
  const std::string program = ProgramPath().toStdString();
  if (doc->view == DocumentView::kWebPage) {
    // A web document is written to the temporary page, whose folder is created on first need, and
    // is shown from there.
    ShowWebDocument(state_, *doc, program, TempPage());
    return;
  }
  // The loading message is drawn once, then the wait cursor shows until the
  // text replaces it, whatever happens on the way.
  std::optional<WaitCursor> wait;
  // The shell calls this once it is about to load. processEvents lets the loading message paint
  // first, and the wait cursor then stays until wait is destroyed at the end of this method.
  ShowTextDocument(state_, *doc, program, [&wait] {
    QCoreApplication::processEvents();
    wait.emplace();
  });
}

QWidget* FileCommands::MakeWebPageWindow(int id) {
  // All web-page windows share one profile, made for the first window and parented to this object.
  if (!profile_) profile_ = CreateLocalPageProfile(this);
  const WebPageModel* page = state_.FindWebPage(id);
  // An unknown id gives an empty file name.
  QString file = page ? QString::fromStdString(page->path) : QString();
  bool owned = false;
  // The temporary page is cleaned away within five seconds, maybe before the
  // view has read it: the window loads a copy of its own.
  if (!file.isEmpty() && file == tempPagePath()) {
    const QString copy = tempDir_->filePath(QStringLiteral("page-%1.htm").arg(id));
    // QFile::copy does not overwrite an existing file, so any leftover copy for this id is removed
    // first.
    QFile::remove(copy);
    if (QFile::copy(file, copy)) {
      file = copy;
      // owned tells the window that the file is its own copy; when the copy fails, the window
      // reads the temporary page itself.
      owned = true;
    }
  }
  return new WebPageWindow(state_, id, profile_, file, owned);
}

FileCommands* InstallFileCommands(MainWindow& window, AppState& state) {
  auto* commands = new FileCommands(window, state);
  // command is captured by value as a std::string, so the connected lambda keeps its own copy of
  // the name.
  auto connectItem = [&window, commands](const char* item, std::string command) {
    QAction* a = window.action(QString::fromUtf8(item));
    if (!a) return;
    a->setEnabled(true);
    QObject::connect(a, &QAction::triggered, commands, [commands, command] { commands->Run(command); });
  };
  for (const MenuCommand& m : kFileMenu) connectItem(m.menuItem, m.command);
  for (const ProgramDocument& d : ProgramDocuments())
    connectItem(std::string(d.menuItem).c_str(), std::string(d.command));

  // Windows of kind kWebPage are made by MakeWebPageWindow, which gives them a shared profile and
  // a private page copy.
  window.setWindowFactory(WindowKind::kWebPage, [commands](int id) { return commands->MakeWebPageWindow(id); });
  // Closing asks once, and only for edits to a file the user opened.
  window.confirmClose = [commands, &state, &window] {
    // Returning true lets the window close without asking.
    if (!HasUnsavedUserFiles(state)) return true;
    return commands->dialogs.askYesNo(&window, Q(kUnsavedQuitQuestion));
  };
  return commands;
}

FileCommands* FileCommandsOf(const MainWindow& window) {
  // Only direct children are searched, which matches how InstallFileCommands parents the commands
  // to the window.
  return window.findChild<FileCommands*>(QStringLiteral("FileCommands"), Qt::FindDirectChildrenOnly);
}

bool RunFileCommand(MainWindow& window, std::string_view command, const QString& holderTitle) {
  FileCommands* commands = FileCommandsOf(window);
  // Returns false both when no commands are installed and when Run does not know the name.
  return commands && commands->Run(command, holderTitle);
}

}  // namespace hx

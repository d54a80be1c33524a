// The 文件 menu, the font-size commands and the text documents, driven through
// the menu items with scripted dialogs; printing goes to a PDF file that is
// read back with poppler's tools.
#include "ui/file_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "file_commands_fixture.h"
#include "ui/text_window.h"

namespace hx {
namespace {

using test::Utf8;

// Routes the state's messages into messages.log and gives the tests helpers that open files
// through the menu with a scripted dialog answer.
class FileMenu : public test::FileCommandsFixture {
 protected:
  FileMenu() {
    // Every message the state reports lands here, and several tests assert the log stays empty, so
    // a stray message fails them.
    state.messageSink = [this](const std::string& text) { messages.log.push_back(text); };
    // Web pages are another test's business: a plain widget stands in.
    window->setWindowFactory(WindowKind::kWebPage, [](int) { return new QWidget; });
  }

  QPlainTextEdit* Box(int id) const {
    TextWindow* w = window->textWindow(id);
    return w ? w->textBox() : nullptr;
  }
  // Queues path as the open dialog's next answer, runs 打开 and looks the window up by path; the
  // tests treat a result of 0 as no window.
  int OpenFile(const QString& path) {
    openAnswers << path;
    Trigger("打开");
    return FindFileWindow(state, path.toStdString());
  }
  // A missing or unreadable file gives an empty array, so the byte comparisons fail rather than
  // throw.
  QByteArray Bytes(const QString& path) const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// Each item is checked by name, and the streamed name identifies the one that fails.
TEST_F(FileMenu, ItemsAreEnabled) {
  for (const char* item : {"打开", "保存", "另存为", "打开网页", "打印设置", "字体设置", "打印当前文档", "退出",
                           "增大字体", "减小字体", "奇门理论", "命理基础", "三世因果劝世文", "符咒心得", "祝由须知",
                           "使用说明", "升级说明"})
    EXPECT_TRUE(window->action(QString::fromUtf8(item))->isEnabled()) << item;
  // The window must hand out the fixture's own commands object, and an unknown command name is
  // refused with false.
  EXPECT_EQ(FileCommandsOf(*window), commands);
  EXPECT_FALSE(commands->Run("PickChart"));
}

TEST_F(FileMenu, OpenEditSaveAndOpenAgain) {
  // The file is written in GBK with CRLF endings; the box must show it decoded with plain LF, and
  // saving must restore both.
  const QString path = WriteGbk(QStringLiteral("笔记.txt"), "第一行\r\n第二行\r\n");
  const QByteArray original = Bytes(path);
  const int id = OpenFile(path);
  ASSERT_NE(id, 0);
  // The open dialog starts in the fixture's folder and offers .txt files first, then all files.
  EXPECT_EQ(starts.last(), folder.path());
  EXPECT_EQ(filters.last(), QStringLiteral("文本文件(*.txt);;*.*(*)"));
  QPlainTextEdit* box = Box(id);
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isReadOnly());
  EXPECT_EQ(box->toPlainText(), QStringLiteral("第一行\n第二行\n"));
  EXPECT_EQ(window->subWindow(id)->windowTitle(), path);

  // Saved unchanged, the file stays byte for byte.
  Trigger("保存");
  EXPECT_EQ(Bytes(path), original);

  box->moveCursor(QTextCursor::End);
  box->insertPlainText(QStringLiteral("第三行"));
  Trigger("保存");
  std::string expected;
  // Utf8ToGbk fills expected and returns false on failure; the ASSERT stops the test before it
  // compares against an empty string.
  ASSERT_TRUE(Utf8ToGbk("第一行\r\n第二行\r\n第三行\r\n", &expected));
  // 第三行 was appended without a line break, yet the saved bytes end in CRLF.
  EXPECT_EQ(Bytes(path), QByteArray::fromStdString(expected));

  // The same file again: a message titled by the window it came from, and
  // the open window comes forward.
  OpenFile(path);
  // With the answer queue empty the dialog counts as cancelled, so only two of these three opens
  // reach the duplicate notice: the first titled by the main window, the third by the 目录 caller.
  RunFileCommand(*window, "OpenTextFile", QStringLiteral("目录"));  // no answer left: cancelled
  openAnswers << path;
  RunFileCommand(*window, "OpenTextFile", QStringLiteral("目录"));
  EXPECT_EQ(informed, (QStringList{QStringLiteral("衡玄盘鉴|此文件以被本程序打开！"),
                                   QStringLiteral("目录|此文件以被本程序打开！")}));
  EXPECT_EQ(CountOf(WindowKind::kText), 1);
  EXPECT_EQ(window->mdiArea()->activeSubWindow(), window->subWindow(id));
  // The duplicate notice goes through the informed dialog, not the message sink.
  EXPECT_TRUE(messages.log.empty());
}

TEST_F(FileMenu, SaveAsRenamesTheWindowAndOpeningTheOldPathOpensAnew) {
  const QString path = WriteGbk(QStringLiteral("a.txt"), "甲\r\n");
  const int id = OpenFile(path);
  const QString other = folder.filePath(QStringLiteral("b.txt"));
  saveAnswers << other;
  Trigger("另存为");
  // The window takes the new path as its title, so the old path no longer matches any window and
  // opening it makes a second one.
  EXPECT_EQ(Bytes(other), Bytes(path));
  EXPECT_EQ(window->subWindow(id)->windowTitle(), other);
  EXPECT_NE(OpenFile(path), id);
  EXPECT_EQ(CountOf(WindowKind::kText), 2);
  // A document name is refused by both commands.
  saveAnswers << folder.filePath(QStringLiteral("x.god"));
  Trigger("另存为");
  // The log holds exactly this one line, leading spaces included, so no earlier step of this test
  // may have reported anything.
  EXPECT_EQ(messages.log, std::vector<std::string>{"  你无权修改说明文件！"});
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("x.god"))));
}

TEST_F(FileMenu, ReportWindowsSaveIntoTheProgramFolder) {
  state.OpenTextWindow("张三/命运详解.txt", "命书\r\n");
  // No is set before the first save, yet the small report is still written, and questions ends up
  // holding only the large text's prompt, so a short text asks nothing.
  yes = false;
  Trigger("保存");
  // The caption's slash is dropped and the rest becomes the file name in the fixture's folder.
  EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("张三命运详解.txt"))));
  // A large text asks first; No writes nothing.
  state.OpenTextWindow("大文本", std::string(40000, 'x'));
  Trigger("保存");
  EXPECT_EQ(questions, QStringList{QStringLiteral("文件太大，保存后记事本无法正常打开！\r\n你要强行保存文件吗？")});
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("大文本.txt"))));
  // A character GBK cannot hold is named, and nothing is written.
  state.OpenTextWindow("表情", "笑\xF0\x9F\x98\x80");
  Trigger("保存");
  ASSERT_EQ(messages.log.size(), 1u);
  // The one logged message must quote the offending character in the same UTF-8 bytes.
  EXPECT_NE(messages.log[0].find("\xF0\x9F\x98\x80"), std::string::npos);
  EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("表情.txt"))));
}

TEST_F(FileMenu, FontCommandsChangeTheWindowInUse) {
  const int id = state.OpenTextWindow("报告", "文字").id;
  Trigger("增大字体");
  Trigger("增大字体");
  Trigger("减小字体");
  EXPECT_DOUBLE_EQ(Box(id)->font().pointSizeF(), 13);

  fontAnswer = FontValues{"仿宋_GB2312", 20, true, true, true, false, 0x0000FF};
  Trigger("字体设置");
  ASSERT_EQ(fontStarts.size(), 1u);
  // The dialog opens with the window's stored values, 宋体 at 12, not the 13 points the size
  // commands left in the box.
  EXPECT_EQ(fontStarts[0].name, "宋体");
  EXPECT_EQ(fontStarts[0].size, 12);
  EXPECT_EQ(fontStarts[0].color, 0xFF0000u);  // the window's red
  const QFont f = Box(id)->font();
  EXPECT_EQ(f.family(), QStringLiteral("仿宋_GB2312"));
  EXPECT_DOUBLE_EQ(f.pointSizeF(), 20);
  EXPECT_TRUE(f.bold() && f.italic() && f.underline() && !f.strikeOut());
  // The last FontValues field, 0x0000FF, reaches the box as QColor(0, 0, 255), so colours are read
  // as 0xRRGGBB.
  EXPECT_EQ(Box(id)->palette().color(QPalette::Text), QColor(0, 0, 255));

  // A web page: the dialog opens, nothing changes; the others do nothing.
  state.OpenWebPage("/none.htm", "/none.htm");
  fontAnswer = FontValues{"宋体", 30};
  Trigger("字体设置");
  Trigger("增大字体");
  EXPECT_EQ(fontStarts.size(), 2u);
  // With a web page active the dialog still opens, fontStarts grows to 2, but the text window
  // keeps its 20 points.
  EXPECT_DOUBLE_EQ(Box(id)->font().pointSizeF(), 20);
  Trigger("保存");
  Trigger("另存为");
  Trigger("打印当前文档");
  EXPECT_EQ(printDialogs, 0);
  EXPECT_TRUE(messages.log.empty());
}

TEST_F(FileMenu, PrinterSetupNamesThePrinterWhenCancelled) {
  printAnswer = true;
  Trigger("打印设置");
  EXPECT_TRUE(messages.log.empty());
  printAnswer = false;
  // With the printer name emptied, the cancelled setup must still report a message; rfind at
  // position 0 tests that it starts with the prefix.
  commands->printer().setPrinterName(QString());
  Trigger("打印设置");
  ASSERT_EQ(messages.log.size(), 1u);
  EXPECT_EQ(messages.log[0].rfind("当前的默认打印机是： ", 0), 0u);
}

// Caption, one empty line, the text, in the window's font and red.
TEST_F(FileMenu, PrintsCaptionEmptyLineAndTextToPdf) {
  // pdftotext is checked for here, but pdftoppm is started later without a check of its own.
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no poppler-utils";
  state.OpenTextWindow("命书.txt", "第一行\r\n第二行");
  const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
  QPrinter& printer = commands->printer();
  // The fixture's printer writes a PDF file, so a cancelled print leaves no file and an accepted
  // one creates it.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printAnswer = false;
  Trigger("打印当前文档");
  EXPECT_FALSE(QFile::exists(pdf));  // cancelled
  printAnswer = true;
  Trigger("打印当前文档");
  ASSERT_TRUE(QFile::exists(pdf));

  QProcess text;
  // -layout keeps each printed line on its own output line, and '-' sends the text to standard
  // output.
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(30000));
  // The CJK font maps some glyphs to the Kangxi radicals of the same shape;
  // compatibility normalisation reads them as the ideographs.
  QStringList lines = QString::fromUtf8(text.readAllStandardOutput())
                          .normalized(QString::NormalizationForm_KC)
                          .split(QLatin1Char('\n'));
  // Leading and trailing spaces are trimmed, and the next line drops the blank lines and form
  // feeds at the end.
  for (QString& l : lines) l = l.trimmed();
  while (!lines.isEmpty() && lines.last().remove(QLatin1Char('\f')).isEmpty()) lines.removeLast();
  EXPECT_EQ(lines, (QStringList{QStringLiteral("命书.txt"), QString(), QStringLiteral("第一行"), QStringLiteral("第二行")}));

  QProcess raster;
  const QString stem = folder.filePath(QStringLiteral("page"));
  // -singlefile renders only the first page, at 100 dpi, to page.ppm.
  raster.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-singlefile"), pdf, stem});
  ASSERT_TRUE(raster.waitForFinished(30000));
  const QImage page(stem + QStringLiteral(".ppm"));
  ASSERT_FALSE(page.isNull());
  int red = 0, dark = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      // A pixel counts as red when red is above 150 and green and blue are below 120, and as dark
      // when all three are below 100; over 20 red pixels and no dark ones means the text was not
      // printed in black.
      if (c.red() > 150 && c.green() < 120 && c.blue() < 120) ++red;
      if (c.red() < 100 && c.green() < 100 && c.blue() < 100) ++dark;
    }
  EXPECT_GT(red, 20);
  EXPECT_EQ(dark, 0);
}

TEST_F(FileMenu, TextDocumentsOpenOnceAtTheirSizes) {
  // Only two documents are stored, so 命理基础 exercises the not-found text at 40 points.
  StoreDocument("奇门理论.god", "奇门之学\r\n");
  StoreDocument("三世因果劝世文.god", "劝世\r\n");
  // 命理基础.god is missing.
  struct Case {
    const char* item;
    QString text;
    double size;
  } cases[] = {
      {"奇门理论", QStringLiteral("奇门之学\n"), 12},
      {"三世因果劝世文", QStringLiteral("劝世\n"), 12},
      {"命理基础", QStringLiteral("\n\n    命理基础.god 未找到！"), 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // What the window shows while the document is decoded.
    QString loading;
    double loadingSize = 0;
    QObject scope;  // a timer left over when nothing ran the events dies here
    // The zero-delay timer fires only if events run while the document loads, recording what the
    // box shows at that moment.
    QTimer::singleShot(0, &scope, [&] {
      if (QPlainTextEdit* box = Box(state.ActiveWindow())) {
        loading = box->toPlainText();
        loadingSize = box->font().pointSizeF();
      }
    });
    Trigger(c.item);
    const int id = state.windows().FindByCaption(c.item);
    ASSERT_NE(id, 0);
    EXPECT_EQ(Box(id)->toPlainText(), c.text);
    EXPECT_DOUBLE_EQ(Box(id)->font().pointSizeF(), c.size);
    EXPECT_TRUE(Box(id)->isReadOnly());
    // The override cursor set during loading must be gone afterwards.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The loading text at 42 points is checked only for the documents that exist.
    if (c.size == 12) {
      EXPECT_EQ(loading, QStringLiteral("\n\n\n\n     正在装载！请等待......"));
      EXPECT_DOUBLE_EQ(loadingSize, 42);
    }

    // Again, minimised: one window, still minimised.
    QMdiSubWindow* sub = window->subWindow(id);
    // Triggering the item again reuses the open window without restoring it.
    sub->showMinimized();
    Trigger(c.item);
    EXPECT_TRUE(sub->isMinimized());
    EXPECT_EQ(state.windows().FindByCaption(c.item), id);
  }
  EXPECT_EQ(CountOf(WindowKind::kText), 3);
  EXPECT_EQ(window->mdiArea()->subWindowList().size(), 3);
}

TEST_F(FileMenu, QuittingAsksOnceForUnsavedEditsOnly) {
  state.OpenTextWindow("报告", "文");
  // With only an unedited report open, closing is accepted without a question.
  QCloseEvent first;
  QApplication::sendEvent(window.get(), &first);
  EXPECT_TRUE(first.isAccepted());
  EXPECT_TRUE(questions.isEmpty());

  window->show();
  const int id = OpenFile(WriteGbk(QStringLiteral("e.txt"), "x\r\n"));
  // Typing into the opened file's box marks it modified, and only that makes closing ask.
  Box(id)->insertPlainText(QStringLiteral("改"));
  yes = false;
  QCloseEvent kept;
  QApplication::sendEvent(window.get(), &kept);
  // No rejects the close event, so the window stays open.
  EXPECT_FALSE(kept.isAccepted());
  EXPECT_EQ(questions, QStringList{QStringLiteral("打开的文件已被修改，尚未保存！\r\n你确定要退出吗？")});
  yes = true;
  QCloseEvent closed;
  QApplication::sendEvent(window.get(), &closed);
  EXPECT_TRUE(closed.isAccepted());
  // The second close asks again, and Yes lets it through.
  EXPECT_EQ(questions.size(), 2);
}

}  // namespace
}  // namespace hx

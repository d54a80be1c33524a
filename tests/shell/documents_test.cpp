/*
 * Tests the table of program documents and the commands that show them. Each ProgramDocument maps
 * a command to a menu item, a file under the god folder, a caption, a view kind and a not-found
 * message. Text documents open as read-only text windows. A callback runs while the loading
 * message is on screen, and a second command only raises the open window. Web documents are
 * decoded and written as a GBK page to a temporary path. Their failures go to the state's message
 * log instead of opening an empty window.
 */
#include "shell/documents.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "shell/app_state.h"
#include "shell/document_codec.h"
#include "shell/file_commands.h"
#include "support/state_observers.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ProgramDocuments, CommandsFilesCaptionsAndShifts) {
  struct Row {
    const char* command;
    const char* menuItem;
    const char* file;
    const char* caption;
    DocumentView view;
    const char* notFound;
  } rows[] = {
      {"ShowQimenTheoryText", "奇门理论", "奇门理论.god", "奇门理论", DocumentView::kText, "    奇门理论.god 未找到！"},
      {"ShowDestinyBasicsText", "命理基础", "命理基础.god", "命理基础", DocumentView::kText, "    命理基础.god 未找到！"},
      {"ShowKarmaExhortationText", "三世因果劝世文", "三世因果劝世文.god", "三世因果劝世文", DocumentView::kText,
       " 三世因果劝世文.god 未找到！"},
      {"ShowTalismanNotesPage", "符咒心得", "符咒心得.god", "符咒心得", DocumentView::kWebPage, ""},
      {"ShowIncantationNoticePage", "祝由须知", "祝由须知.god", "祝由须知", DocumentView::kWebPage, ""},
      {"ShowUserGuidePage", "使用说明", "使用说明.god", "使用说明", DocumentView::kWebPage, ""},
      {"ShowUpgradeNotesPage", "升级说明", "readme.god", "升级说明", DocumentView::kWebPage, ""},
  };
  // Equal sizes mean the table holds no document beyond these seven rows.
  ASSERT_EQ(ProgramDocuments().size(), std::size(rows));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.command);
    const ProgramDocument* d = FindProgramDocument(r.command);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->menuItem, r.menuItem);
    EXPECT_EQ(d->file, r.file);
    EXPECT_EQ(d->caption, r.caption);
    EXPECT_EQ(d->view, r.view);
    EXPECT_EQ(d->notFound, r.notFound);
    // The path is the program folder, then god, then the file name: "/p" and 奇门理论.god give
    // /p/god/奇门理论.god.
    EXPECT_EQ(DocumentFile("/p", *d), fs::path("/p/god") / r.file);
    // One shift for 祝由须知, another for the rest.
    EXPECT_EQ(DocumentShiftFor(d->file) == DocumentShiftFor("奇门理论.god"), d->file != "祝由须知.god");
  }
  // A command that is not in the table gives nullptr, not a default document.
  EXPECT_EQ(FindProgramDocument("OpenTextFile"), nullptr);
}

class DocumentsTest : public ::testing::Test {
 protected:
  // messages is declared after state, so state is already constructed when the log attaches to it.
  DocumentsTest() : messages(state) {
    std::string tmpl = (fs::temp_directory_path() / "hx-docs-XXXXXX").string();
    // mkdtemp fills in the XXXXXX part of tmpl in place and creates a unique directory, so
    // parallel runs do not share files.
    program = mkdtemp(tmpl.data());
    fs::create_directory(program / "god");
    // Only the private folder is created; the page file itself must be written by ShowWebDocument.
    temp = program / "private" / "tem.htm";
    fs::create_directory(temp.parent_path());
  }
  ~DocumentsTest() override { fs::remove_all(program); }

  // Precondition: command must be in the table, since the result of the lookup is dereferenced.
  const ProgramDocument& Doc(const char* command) { return *FindProgramDocument(command); }

  // Encodes with the shift that the file's name selects, so DecodeDocument inside the show
  // functions reads it back.
  void Store(const ProgramDocument& doc, const std::string& shown) {
    std::string stored, error;
    ASSERT_TRUE(EncodeDocument(shown, DocumentShiftFor(doc.file), &stored, &error)) << error;
    std::ofstream(DocumentFile(program, doc), std::ios::binary) << stored;
  }

  AppState state;
  observe::MessageLog messages;
  fs::path program, temp;
};

TEST_F(DocumentsTest, TextDocumentShowsLoadingThenTheText) {
  const ProgramDocument& doc = Doc("ShowQimenTheoryText");
  Store(doc, "奇门遁甲，\r\n三奇六仪。\r\n");
  int calls = 0;
  std::string textWhileLoading;
  double sizeWhileLoading = 0;
  // The callback runs while the loading window is active, so it captures the loading text and its
  // 42-point font before the real text replaces them.
  const int id = ShowTextDocument(state, doc, program, [&] {
    ++calls;
    const TextWindowModel* w = state.FindTextWindow(state.ActiveWindow());
    ASSERT_NE(w, nullptr);
    textWhileLoading = w->text;
    sizeWhileLoading = w->font.size;
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(textWhileLoading, "\r\n\r\n\r\n\r\n     正在装载！请等待......");
  EXPECT_EQ(sizeWhileLoading, 42);
  const TextWindowModel* w = state.FindTextWindow(id);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->text, "奇门遁甲，\r\n三奇六仪。\r\n");
  EXPECT_EQ(w->caption, "奇门理论");
  EXPECT_EQ(w->font.size, 12);
  EXPECT_TRUE(w->readOnly);
  EXPECT_EQ(state.ActiveTextContent, w->text);
  EXPECT_TRUE(messages.log.empty());
}

// 保存 on a document's window writes the decoded text beside the program
// under the caption's name; the stored document stays as it was.
TEST_F(DocumentsTest, SavingADocumentWindowLeavesTheDocumentAlone) {
  const ProgramDocument& doc = Doc("ShowQimenTheoryText");
  Store(doc, "奇门遁甲，\r\n三奇六仪。\r\n");
  const std::string stored = Slurp(DocumentFile(program, doc));
  ShowTextDocument(state, doc, program);
  // Saving writes the shown text in GBK to the program folder under the caption's name plus .txt,
  // not to the god file.
  ASSERT_EQ(SaveActiveText(state, program, {}), SaveOutcome::kWritten);
  std::string gbk;
  ASSERT_TRUE(Utf8ToGbk("奇门遁甲，\r\n三奇六仪。\r\n", &gbk));
  EXPECT_EQ(Slurp(program / "奇门理论.txt"), gbk);
  EXPECT_EQ(Slurp(DocumentFile(program, doc)), stored);
  EXPECT_TRUE(messages.log.empty());
}

// Each text document opens once; a second command brings that window
// forward, and a minimised one stays minimised.
TEST_F(DocumentsTest, SecondCommandOnlyRaisesTheWindow) {
  for (const ProgramDocument& doc : ProgramDocuments()) {
    if (doc.view != DocumentView::kText) continue;
    SCOPED_TRACE(std::string(doc.command));
    Store(doc, "正文");
    const int id = ShowTextDocument(state, doc, program);
    // Opening another window first makes the document's window inactive, so a raise is something
    // the log can see.
    state.OpenTextWindow("别的窗口", "x");
    state.WindowMinimised(id, true);
    // The event log attaches only now, so it records the second call's events alone.
    observe::EventLog events(state);
    EXPECT_EQ(ShowTextDocument(state, doc, program), id);
    EXPECT_EQ(events.WindowsOf(UiEventType::kWindowOpened), std::vector<int>{});
    EXPECT_EQ(events.WindowsOf(UiEventType::kWindowRaise), std::vector<int>{id});
    EXPECT_TRUE(state.windows().Find(id)->minimised);
  }
  // Three text rows, each leaving its document window plus one extra window: 3 + 3 = 6.
  EXPECT_EQ(state.TextWindows().size(), 6u);
}

TEST_F(DocumentsTest, UnreadableTextDocumentSaysNotFoundAt40Points) {
  const ProgramDocument& basics = Doc("ShowDestinyBasicsText");
  int calls = 0;
  // With the file missing, the window gets two CRLFs and the not-found message at 40 points
  // without the loading step.
  int id = ShowTextDocument(state, basics, program, [&] { ++calls; });
  EXPECT_EQ(calls, 0);  // missing: no loading message
  const TextWindowModel* w = state.FindTextWindow(id);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->text, "\r\n\r\n    命理基础.god 未找到！");
  EXPECT_EQ(w->caption, "命理基础");
  EXPECT_EQ(w->font.size, 40);

  // A file that is no document fails after the loading message.
  const ProgramDocument& karma = Doc("ShowKarmaExhortationText");
  // These bytes are not a valid document, so decoding fails after the file has been found and
  // loading has begun.
  std::ofstream(DocumentFile(program, karma), std::ios::binary) << "\xFF\xFF";
  id = ShowTextDocument(state, karma, program, [&] { ++calls; });
  // calls is shared with the missing-file case above, so 1 means the callback ran once here.
  EXPECT_EQ(calls, 1);
  w = state.FindTextWindow(id);
  EXPECT_EQ(w->text, "\r\n\r\n 三世因果劝世文.god 未找到！");
  EXPECT_EQ(w->font.size, 40);
  EXPECT_EQ(state.TextWindows().size(), 2u);
  // Text-document failures show in the window, not in the message log.
  EXPECT_TRUE(messages.log.empty());
}

TEST_F(DocumentsTest, WebDocumentWritesTheTemporaryPageInGbk) {
  const std::string html = "<html><head><title>祝由须知</title></head><body>须知\r\n</body></html>";
  const ProgramDocument& doc = Doc("ShowIncantationNoticePage");  // its own shift
  Store(doc, html);
  const int id = ShowWebDocument(state, doc, program, temp);
  ASSERT_NE(id, 0);
  std::string gbk;
  // The written page is the decoded text followed by one CRLF, encoded as GBK.
  ASSERT_TRUE(Utf8ToGbk(html + "\r\n", &gbk));
  EXPECT_EQ(Slurp(temp), gbk);
  EXPECT_EQ(state.FindWebPage(id)->path, temp.string());
  EXPECT_EQ(state.windows().Find(id)->caption, "祝由须知");
  EXPECT_EQ(state.windows().Find(id)->tag, "");
  EXPECT_EQ(state.ActiveDocumentKind, "使用说明");

  // Found again by caption while the title keeps it.
  EXPECT_EQ(ShowWebDocument(state, doc, program, temp), id);
  // A page whose title differs is not found: the next command opens another.
  state.WebPageLoaded(id, "别的标题");
  // Once the loaded page's title no longer matches the caption, the window is no longer found, and
  // a new one is opened.
  const int second = ShowWebDocument(state, doc, program, temp);
  EXPECT_NE(second, id);
  EXPECT_NE(second, 0);
  EXPECT_TRUE(messages.log.empty());
}

TEST_F(DocumentsTest, WebDocumentFailures) {
  const ProgramDocument& guide = Doc("ShowUserGuidePage");
  // Missing or unreadable: the description alone, no window.
  EXPECT_EQ(ShowWebDocument(state, guide, program, temp), 0);
  const ProgramDocument& notes = Doc("ShowTalismanNotesPage");
  // A directory in place of the file makes it exist but fail to read, which gives the second
  // message.
  fs::create_directory(DocumentFile(program, notes));
  EXPECT_EQ(ShowWebDocument(state, notes, program, temp), 0);
  EXPECT_EQ(messages.log, (std::vector<std::string>{"文件未找到", "文件无法读取"}));
  EXPECT_TRUE(state.windows().Windows().empty());

  // The page cannot be written: its window stays, empty.
  messages.log.clear();
  Store(guide, "<title>使用说明</title>");
  // The parent folder of this page path does not exist, so the write fails. The window still opens
  // with an empty page path, and one message is logged.
  const int id = ShowWebDocument(state, guide, program, program / "missing" / "tem.htm");
  ASSERT_NE(id, 0);
  EXPECT_EQ(state.FindWebPage(id)->path, "");
  EXPECT_EQ(state.windows().Find(id)->caption, "使用说明");
  EXPECT_EQ(messages.log, std::vector<std::string>{"文件或路径未找到"});
}

}  // namespace
}  // namespace hx

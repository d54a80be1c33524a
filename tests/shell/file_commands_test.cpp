/*
 * Checks the shell's file commands against real files in temporary folders: how a caption or a
 * chosen path becomes a save path, how text becomes GBK bytes with CR LF line ends, and how files
 * are read back and cut at a size limit. SaveTest wires an AppState to a message log and drives
 * SaveActiveText and SaveActiveTextAs through callbacks that record questions and supply a chosen
 * path. One folder holds the user's files and a second is passed as the program folder. The tests
 * cover refused saves, failed writes that must leave the old file as it was, and which window
 * counts as the document in use.
 */
#include "shell/file_commands.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/errors.h"
#include "shell/app_state.h"
#include "shell/document_codec.h"
#include "support/state_observers.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the trailing XXXXXX in place, so the template has to be a writable buffer,
    // which tmpl.data() gives.
    std::string tmpl = (fs::temp_directory_path() / "hx-files-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
  }
  ~TempFolder() {
    std::error_code ec;
    // Owner permissions are added back first because ReadOnlyFolderOrFileIsReported leaves the
    // folder without write permission, which would stop remove_all from deleting its entries; the
    // error_code overloads keep the destructor from throwing.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }
  // Lets tests write dir / "a.txt" for a file inside the folder.
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

// Reads in binary mode so CR LF pairs and GBK bytes are compared exactly as stored; a missing file
// yields an empty string.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Put(const fs::path& p, const std::string& bytes) {
  // Truncates, so one name can be rewritten on each pass of a loop, as the reading test does with
  // f.txt.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Gbk(const std::string& utf8) {
  std::string out;
  // A failed conversion fails the test but still returns whatever out holds.
  EXPECT_TRUE(Utf8ToGbk(utf8, &out));
  return out;
}

// A text of n characters in lines of ten (eight characters and CR LF).
std::string LinesOfTen(std::size_t n) {
  // Counts are in characters, not UTF-8 bytes: each line is eight Chinese characters plus CR and
  // LF, so n = 25 gives two full lines and five trailing characters.
  std::string s;
  for (std::size_t i = 0; i < n / 10; ++i) s += "甲乙丙丁戊己庚辛\r\n";
  for (std::size_t i = 0; i < n % 10; ++i) s += "子";
  return s;
}

// ---- save names ----------------------------------------------------------------

TEST(SavePath, CaptionsBecomeSafeNamesInTheProgramFolder) {
  // Only used to build paths; SavePathFor is not expected to touch this folder here.
  const fs::path program = "/opt/hx";
  struct Case {
    const char* what;
    std::string caption;
    std::string userPath;
    std::string expected;  // empty: refused
  } cases[] = {
      {"report of a name with path characters", "张/三..\\李:*?\"<>|命运详解.txt", "", "/opt/hx/张三李命运详解.txt"},
      {"control characters", "a\tb\x01" "c\x7f\xc2\x85" "d", "", "/opt/hx/abcd.txt"},
      {"a caption that only looks like a path", "/etc/passwd", "", "/opt/hx/etcpasswd.txt"},
      {"dots joined by a removal", "..../x....y", "", "/opt/hx/xy.txt"},
      {"document caption", "奇门理论", "", "/opt/hx/奇门理论.txt"},
      {"three-letter extension", "报告.htm", "", "/opt/hx/报告.htm"},
      {"shorter extension", "笔记.md", "", "/opt/hx/笔记.md.txt"},
      {"longer extension", "页.html", "", "/opt/hx/页.html.txt"},
      {"a path the user chose", "/home/u/a.md", "/home/u/a.md", "/home/u/a.md"},
      {"chosen path without extension", "/home/u/note", "/home/u/note", "/home/u/note"},
      {"document by caption", "X.GOD", "", ""},
      {"document after removing characters", "a.g:od", "", ""},
      {"document the user opened", "/home/u/x.God", "/home/u/x.God", ""},
      {"nothing left", "/..:", "", ""},
  };
  // Expected rules, read from the cases: path and control characters are removed, a three-letter
  // extension is kept and anything else gets ".txt" appended, a path the user chose is used
  // unchanged, and a .god extension in any letter case is refused, even when it only appears after
  // removal, as in "a.g:od".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SavePath p = SavePathFor(c.caption, c.userPath, program);
    EXPECT_EQ(p.ok, !c.expected.empty());
    if (p.ok) {
      EXPECT_EQ(p.path.string(), c.expected);
    } else {
      // A refusal must always say why.
      EXPECT_FALSE(p.message.empty());
    }
  }
  // A document extension gets its own message; a caption with nothing usable left is reported as
  // EINVAL in the ErrorText format.
  EXPECT_EQ(SavePathFor("X.GOD", "", program).message, kDocumentFileRefused);
  EXPECT_EQ(SavePathFor("..", "", program).message, ErrorText(EINVAL, FileErrorDescription(EINVAL)));
}

// ---- bytes written ------------------------------------------------------------------

TEST(SavedBytes, GbkWithCrLfAndOneFinalLineBreak) {
  // Saving normalises lone LF and lone CR to CR LF and adds a final line break only when the text
  // lacks one; empty text becomes a single CR LF.
  struct Case {
    std::string text;
    std::string bytes;
  } cases[] = {
      {"中文", "\xD6\xD0\xCE\xC4\r\n"},
      {"中\r\n文\r\n", "\xD6\xD0\r\n\xCE\xC4\r\n"},  // no second line break
      {"a\nb\rc\r\n\r\n", "a\r\nb\r\nc\r\n\r\n"},
      {"", "\r\n"},
  };
  for (const Case& c : cases) {
    std::string bytes, message;
    // ASSERT stops the loop at the first case that cannot be encoded at all.
    ASSERT_TRUE(SavedFileBytes(c.text, &bytes, &message));
    EXPECT_EQ(bytes, c.bytes);
  }
}

TEST(SavedBytes, UnencodableCharacterIsNamedAndNothingIsWritten) {
  TempFolder dir;
  const fs::path file = dir / "a.txt";
  Put(file, "old");
  // The four-byte character on the second line has no GBK form; the message names its line and the
  // character itself.
  const WriteResult r = WriteTextFile(file, "第一行\r\n平安\xF0\x9F\x98\x80喜乐\r\n");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, ErrorText(ErrorCode::kEncoding, "第2行的字符“\xF0\x9F\x98\x80”不能用GBK编码保存，文件没有写入"));
  // The existing file keeps its old bytes, so encoding is checked before anything is written.
  EXPECT_EQ(Slurp(file), "old");
  // A Korean character is also unencodable, and the new file is not even created.
  EXPECT_FALSE(WriteTextFile(dir / "new.txt", "한").ok);
  EXPECT_FALSE(fs::exists(dir / "new.txt"));
}

// ---- reading ---------------------------------------------------------------------

TEST(ReadTextFile, LinesEndInCrLfWhateverTheFileUsed) {
  TempFolder dir;
  struct Case {
    std::string bytes;
    std::string text;
  } cases[] = {
      {Gbk("一\r\n二\r\n"), "一\r\n二\r\n"},
      {Gbk("一\n二"), "一\r\n二\r\n"},
      {Gbk("一\r二\r\n\r\n"), "一\r\n二\r\n\r\n"},
      {"", ""},
  };
  // Reading decodes GBK and normalises every line end to CR LF; a last line without a break gets
  // one, but an empty file stays empty, unlike saving.
  for (const Case& c : cases) {
    Put(dir / "f.txt", c.bytes);
    const TextFileRead r = ReadTextFile(dir / "f.txt");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.text, c.text);
    EXPECT_FALSE(r.truncated);
  }
  // Undecodable bytes, a missing file and a folder all fail to read.
  Put(dir / "bad.txt", "\xFF\xFF");
  EXPECT_FALSE(ReadTextFile(dir / "bad.txt").ok);
  EXPECT_FALSE(ReadTextFile(dir / "missing.txt").ok);
  EXPECT_FALSE(ReadTextFile(dir.path()).ok);
}

// Reading stops after the line that makes the text large; that line is whole.
TEST(ReadTextFile, StopsAfterTheLineThatCrossesTheLimit) {
  TempFolder dir;
  // head is 32760 characters; the crossing line is 22 more, taking the text past the large-text
  // limit, so "next" is dropped and truncated is set.
  const std::string head = LinesOfTen(32760);
  const std::string crossing = std::string(20, 'x') + "\r\n";
  Put(dir / "long.txt", Gbk(head + crossing + "next\r\n"));
  TextFileRead r = ReadTextFile(dir / "long.txt");
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.truncated);
  EXPECT_EQ(r.text, head + crossing);

  // Without a following line nothing is dropped, so the same text is not marked truncated.
  Put(dir / "fits.txt", Gbk(head + crossing));
  r = ReadTextFile(dir / "fits.txt");
  EXPECT_FALSE(r.truncated);
  EXPECT_EQ(r.text, head + crossing);
}

TEST(LargeText, QuestionFrom32768Characters) {
  // The limit sits between 32767 and 32768 characters; LinesOfTen(32768) is 3276 lines plus eight
  // characters.
  EXPECT_FALSE(IsLargeText(LinesOfTen(32767)));
  EXPECT_TRUE(IsLargeText(LinesOfTen(32768)));
}

// ---- saving through the program state ---------------------------------------------

class SaveTest : public ::testing::Test {
 protected:
  // state is declared before messages, so it is constructed first and is already alive when the
  // log attaches to it.
  SaveTest() : messages(state) {}

  int OpenFile(const std::string& name, const std::string& gbkBytes) {
    Put(dir / name, gbkBytes);
    return OpenTextFileWindow(state, (dir / name).string());
  }
  SaveOutcome Save(bool answer = true) {
    // Records each question asked and answers with the fixed answer.
    return SaveActiveText(state, program.path(), [this, answer](const std::string& q) {
      questions.push_back(q);
      return answer;
    });
  }
  SaveOutcome SaveAs(std::optional<std::string> chosen) {
    // Any question is answered yes; chosen is the path the user picks, and std::nullopt means the
    // dialog was cancelled.
    return SaveActiveTextAs(state, [](const std::string&) { return true; }, [chosen] { return chosen; });
  }

  AppState state;
  observe::MessageLog messages;
  // dir holds files the user opens; program is the folder passed to SaveActiveText for windows
  // whose caption is not a path.
  TempFolder dir, program;
  std::vector<std::string> questions;
};

TEST_F(SaveTest, OpenSaveOpenIsByteIdentical) {
  const std::string bytes = Gbk("第一行\r\n\r\n第三行　全角空格\r\n");
  const int id = OpenFile("a.txt", bytes);
  ASSERT_NE(id, 0);
  const TextWindowModel* w = state.FindTextWindow(id);
  EXPECT_FALSE(w->readOnly);
  EXPECT_EQ(w->caption, (dir / "a.txt").string());
  // Three saves of unchanged text must each give the original bytes, including the empty line and
  // the full-width space.
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(Save(), SaveOutcome::kWritten);
    EXPECT_EQ(Slurp(dir / "a.txt"), bytes);
  }
  // Read back into a second window: the same text.
  state.CloseTextWindow(id);
  // Reading the saved copy into a new window gives back the text with CR LF ends; the empty log
  // means no step reported an error.
  EXPECT_EQ(state.FindTextWindow(OpenFile("b.txt", Slurp(dir / "a.txt")))->text, "第一行\r\n\r\n第三行　全角空格\r\n");
  EXPECT_TRUE(messages.log.empty());
}

TEST_F(SaveTest, ReportsAndDocumentsGoIntoTheProgramFolder) {
  // A window opened from text has a caption rather than a path, so saving goes into the program
  // folder with the slash removed.
  state.OpenTextWindow("张/三命运详解.txt", "正文\r\n");
  ASSERT_EQ(Save(), SaveOutcome::kWritten);
  EXPECT_EQ(Slurp(program / "张三命运详解.txt"), Gbk("正文\r\n"));

  state.SetVerdictCaption("甲子年吉凶.txt");
  state.SetVerdictWindowText("断语");
  // Raising the verdict window makes it the document in use, so the next save writes its text.
  state.RaiseVerdictWindow();
  ASSERT_EQ(Save(), SaveOutcome::kWritten);
  EXPECT_EQ(Slurp(program / "甲子年吉凶.txt"), Gbk("断语\r\n"));
}

TEST_F(SaveTest, DocumentFilesAreNeverWritten) {
  const std::string bytes = Gbk("说明\r\n");
  // A .GOD file opens normally, but both kinds of save are refused and each refusal is logged
  // once.
  const int id = OpenFile("x.GOD", bytes);
  ASSERT_NE(id, 0);  // opening works
  EXPECT_EQ(Save(), SaveOutcome::kRefused);
  EXPECT_EQ(SaveAs((dir / "y.god").string()), SaveOutcome::kRefused);
  EXPECT_EQ(messages.log, (std::vector<std::string>{kDocumentFileRefused, kDocumentFileRefused}));
  EXPECT_EQ(Slurp(dir / "x.GOD"), bytes);
  EXPECT_FALSE(fs::exists(dir / "y.god"));
}

TEST_F(SaveTest, CutFileIsNotSavedOverItselfButSaveAsWorks) {
  // 40000 characters are past the limit, so the window holds only part of the file.
  const std::string bytes = Gbk(LinesOfTen(40000));
  const int id = OpenFile("long.txt", bytes);
  ASSERT_TRUE(state.FindTextWindow(id)->truncated);
  EXPECT_EQ(Save(), SaveOutcome::kRefused);
  // Writing that part over its own file is refused whether by Save or by Save As to the same path.
  EXPECT_EQ(SaveAs((dir / "long.txt").string()), SaveOutcome::kRefused);
  EXPECT_EQ(messages.log, (std::vector<std::string>{kTruncatedSaveRefused, kTruncatedSaveRefused}));
  EXPECT_EQ(Slurp(dir / "long.txt"), bytes);

  const std::string other = (dir / "part.txt").string();
  // Save As to another path succeeds, renames the window, clears truncated and updates
  // ActiveTextCaption; FindFileWindow then finds the window only under its new path.
  ASSERT_EQ(SaveAs(other), SaveOutcome::kWritten);
  const TextWindowModel* w = state.FindTextWindow(id);
  EXPECT_EQ(w->caption, other);
  EXPECT_EQ(state.ActiveTextCaption, other);
  EXPECT_FALSE(w->truncated);
  EXPECT_EQ(Slurp(other), Gbk(w->text));
  EXPECT_EQ(FindFileWindow(state, other), id);
  EXPECT_EQ(FindFileWindow(state, (dir / "long.txt").string()), 0);  // opens anew
  // What the window holds is now the whole of its file.
  EXPECT_EQ(Save(), SaveOutcome::kWritten);
}

TEST_F(SaveTest, LargeTextAsksFirst) {
  // 32767 characters are saved without a question.
  const int id = state.OpenTextWindow("大", LinesOfTen(32767)).id;
  ASSERT_EQ(Save(), SaveOutcome::kWritten);
  EXPECT_TRUE(questions.empty());

  state.SetTextWindowText(id, LinesOfTen(32768));
  // The file from the first save is removed, so the existence checks below show whether this save
  // wrote anything.
  fs::remove(program / "大.txt");
  // With the answer no, the save ends as kNothing after exactly one question.
  EXPECT_EQ(Save(false), SaveOutcome::kNothing);
  EXPECT_EQ(questions, std::vector<std::string>{kLargeTextQuestion});
  EXPECT_FALSE(fs::exists(program / "大.txt"));
  EXPECT_EQ(Save(true), SaveOutcome::kWritten);
  EXPECT_TRUE(fs::exists(program / "大.txt"));
}

// A failed write leaves the old file as it was and says why.
TEST_F(SaveTest, FailedWriteKeepsTheOldFile) {
  const std::string bytes = Gbk("旧内容\r\n");
  const int id = OpenFile("keep.txt", bytes);
  // More than 4000 bytes, well over the 1000-byte file size limit set below.
  state.SetTextWindowText(id, "新内容\r\n" + std::string(4000, 'x'));

  // Larger than the process may write.
  {
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    small.rlim_cur = 1000;
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; ignoring it
    // makes the write fail with an error instead.
    auto* previous = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const SaveOutcome out = Save();
    // Limit and handler are restored right after the save, so the rest of the test writes
    // normally.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, previous);
    EXPECT_EQ(out, SaveOutcome::kFailed);
  }
  // Into a folder that does not exist.
  const std::string missing = (dir / "no" / "such.txt").string();
  EXPECT_EQ(SaveAs(missing), SaveOutcome::kFailed);
  // Each message carries the errno number and its text: first the too-large file, then the missing
  // folder.
  EXPECT_EQ(messages.log, (std::vector<std::string>{"Error:27 文件太大", "Error:2 文件或路径未找到"}));
  EXPECT_EQ(Slurp(dir / "keep.txt"), bytes);
  // A failed Save As leaves the window's caption unchanged.
  EXPECT_EQ(state.FindTextWindow(id)->caption, (dir / "keep.txt").string());  // not renamed
  // Nothing half-written is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST_F(SaveTest, ReadOnlyFolderOrFileIsReported) {
  // Root ignores permission bits, so the failures below could not happen.
  if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  const std::string bytes = Gbk("旧\r\n");
  const int id = OpenFile("ro.txt", bytes);
  state.SetTextWindowText(id, "新\r\n");
  fs::permissions(dir / "ro.txt", fs::perms::owner_read);
  EXPECT_EQ(Save(), SaveOutcome::kFailed);
  fs::permissions(dir / "ro.txt", fs::perms::owner_read | fs::perms::owner_write);
  // The file is writable again but the folder is read and search only; the save still fails, with
  // the same EACCES message.
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(Save(), SaveOutcome::kFailed);
  EXPECT_EQ(messages.log, (std::vector<std::string>(2, "Error:13 没有访问权限")));
  EXPECT_EQ(Slurp(dir / "ro.txt"), bytes);
}

TEST(WriteFileReplacing, KeepsModeAndFollowsLinks) {
  TempFolder dir;
  Put(dir / "t.txt", "a");
  fs::permissions(dir / "t.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(dir / "t.txt", dir / "link.txt");
  // Writing through a symlink replaces the target's contents, keeps the link as a link and keeps
  // the target's permissions, group read included.
  ASSERT_TRUE(WriteFileReplacing(dir / "link.txt", "b").ok);
  EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
  EXPECT_EQ(Slurp(dir / "t.txt"), "b");
  EXPECT_EQ(fs::status(dir / "t.txt").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const WriteResult r = WriteFileReplacing(dir.path(), "c");
  // A folder path is reported through number as EISDIR.
  EXPECT_EQ(r.number, EISDIR);
}

// ---- the document in use ------------------------------------------------------------

TEST_F(SaveTest, SaveAsRenamesOnlyTheActiveTextWindow) {
  const int text = state.OpenTextWindow("报告.txt", "文\r\n").id;
  state.SetVerdictCaption("乙丑年.txt");
  state.SetVerdictWindowText("断\r\n");
  state.RaiseVerdictWindow();
  const std::string chosen = (dir / "v.txt").string();
  // With the verdict window in front, Save As writes its text but renames neither the verdict
  // window nor the other text window.
  ASSERT_EQ(SaveAs(chosen), SaveOutcome::kWritten);
  EXPECT_EQ(Slurp(chosen), Gbk("断\r\n"));
  EXPECT_EQ(state.FindTextWindow(text)->caption, "报告.txt");
  EXPECT_EQ(state.VerdictWindow().caption, "乙丑年.txt");
  EXPECT_EQ(SaveAs(std::nullopt), SaveOutcome::kNothing);  // cancelled
}

TEST_F(SaveTest, WindowsSharingACaptionAreToldApart) {
  // Two windows may share a caption; they are told apart by id, and the one raised last is the
  // document in use.
  const int first = state.OpenTextWindow("张三命运详解.txt", "一\r\n").id;
  const int second = state.OpenTextWindow("张三命运详解.txt", "二\r\n").id;
  state.RaiseWindow(first);
  state.RaiseWindow(second);
  EXPECT_EQ(ActiveDocument(state).window, second);
  ASSERT_TRUE(StepActiveTextFont(state, +1));
  // Only the active window's font steps from 12 to 13.
  EXPECT_EQ(state.FindTextWindow(second)->font.size, 13);
  EXPECT_EQ(state.FindTextWindow(first)->font.size, 12);
  ASSERT_EQ(Save(), SaveOutcome::kWritten);
  EXPECT_EQ(Slurp(program / "张三命运详解.txt"), Gbk("二\r\n"));
}

TEST_F(SaveTest, WebPagesAndNoDocumentGiveNothingToActOn) {
  state.OpenTextWindow("报告", "文");
  state.OpenWebPage("/x/page.htm", "/x/page.htm");
  // A web page in front gives the commands nothing to act on: no save, no font change, no message.
  EXPECT_EQ(ActiveDocument(state).kind, DocumentTargetKind::kWebPage);
  EXPECT_EQ(Save(), SaveOutcome::kNothing);
  EXPECT_EQ(SaveAs((dir / "w.txt").string()), SaveOutcome::kNothing);
  EXPECT_FALSE(StepActiveTextFont(state, +1));
  EXPECT_FALSE(SetActiveTextFont(state, FontValues{}));
  // With a catalogue page active there is no document at all.
  state.WindowActivated(state.RegisterCataloguePage());
  EXPECT_EQ(ActiveDocument(state).kind, DocumentTargetKind::kNone);
  // Neither save wrote into the program folder.
  EXPECT_TRUE(fs::is_empty(program.path()));
  EXPECT_TRUE(messages.log.empty());
}

TEST(FontCommands, StepsAndSetsOnTheDocumentInUse) {
  AppState state;
  state.SetVerdictWindowText("断");
  state.RaiseVerdictWindow();
  ASSERT_TRUE(StepActiveTextFont(state, +1));
  EXPECT_EQ(state.VerdictWindow().font.size, 13);
  FontValues font{"仿宋_GB2312", 1, true, true, true, true, 0x112233};
  ASSERT_TRUE(SetActiveTextFont(state, font));
  EXPECT_EQ(state.VerdictWindow().font, font);
  // A step below one point is refused and leaves the size at 1.
  EXPECT_FALSE(StepActiveTextFont(state, -1));  // no size below one point
  EXPECT_EQ(state.VerdictWindow().font.size, 1);

  // A text window opened with size 10.5 steps down by one point to 9.5, so fractional sizes are
  // kept.
  const int id = state.OpenTextWindow("文", "字", 10.5).id;
  ASSERT_TRUE(StepActiveTextFont(state, -1));
  EXPECT_EQ(state.FindTextWindow(id)->font.size, 9.5);
}

TEST(Printout, CaptionTwoLineBreaksAndText) {
  // The caption, two CR LF pairs, then the text unchanged, with no final line break added.
  EXPECT_EQ(PrintoutText("题", "一\r\n二"), "题\r\n\r\n一\r\n二");
}

TEST_F(SaveTest, QuittingAsksOnlyForEditedUserFiles) {
  const int report = state.OpenTextWindow("报告", "文").id;
  // A report window counts as read-only, so marking it modified still asks nothing on quitting.
  state.FindTextWindow(report)->modified = true;  // read-only windows are never the user's edits
  EXPECT_FALSE(HasUnsavedUserFiles(state));
  const int file = OpenFile("e.txt", Gbk("x\r\n"));
  EXPECT_FALSE(HasUnsavedUserFiles(state));
  state.FindTextWindow(file)->modified = true;
  EXPECT_TRUE(HasUnsavedUserFiles(state));
  state.RaiseWindow(file);
  // A successful save clears the window's modified flag.
  ASSERT_EQ(Save(), SaveOutcome::kWritten);
  EXPECT_FALSE(HasUnsavedUserFiles(state));
}

TEST(OpenCommands, FilesByCaptionPagesByTag) {
  TempFolder dir;
  AppState state;
  Put(dir / "a.txt", Gbk("甲\r\n"));
  const std::string path = (dir / "a.txt").string();
  EXPECT_EQ(FindFileWindow(state, path), 0);
  const int id = OpenTextFileWindow(state, path);
  EXPECT_EQ(FindFileWindow(state, path), id);
  // A file that cannot be read opens no window and returns 0.
  EXPECT_EQ(OpenTextFileWindow(state, (dir / "none.txt").string()), 0);
  EXPECT_EQ(state.TextWindows().size(), 1u);

  const std::string page = (dir / "p.htm").string();
  const int web = OpenWebPageWindow(state, page);
  // A web page is found by the path it was opened with, even after loading replaces its caption
  // with the page title.
  state.WebPageLoaded(web, "标题");
  EXPECT_EQ(FindWebPageWindow(state, page), web);
  EXPECT_EQ(state.windows().Find(web)->caption, "标题");
}

}  // namespace
}  // namespace hx

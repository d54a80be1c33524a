// The rules behind the 文件 menu and the two font-size commands: reading a
// GBK text file for 打开, where a save goes and what bytes it writes, which
// document window the commands act on, the font steps and the printout.
// The Qt side shows the dialogs; everything decided here is plain C++.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shell/window_registry.h"

namespace hx {

class AppState;

// ---- fixed texts ------------------------------------------------------------

inline constexpr const char* kLargeTextQuestion = "文件太大，保存后记事本无法正常打开！\r\n你要强行保存文件吗？";
inline constexpr const char* kDocumentFileRefused = "  你无权修改说明文件！";
inline constexpr const char* kFileAlreadyOpen = "此文件以被本程序打开！";
inline constexpr const char* kPageAlreadyOpen = "此网页以被本程序打开！";
inline constexpr const char* kDefaultPrinterMessage = "当前的默认打印机是： ";
// A window holding only the first part of a long file must not be written
// back over the whole file.
inline constexpr const char* kTruncatedSaveRefused =
    "  此文件超过本程序能读入的长度，窗口中只有文件的前一部分，"
    "保存会丢掉其余的内容！\r\n  请用“另存为”保存到另一个文件。";
inline constexpr const char* kUnsavedQuitQuestion = "打开的文件已被修改，尚未保存！\r\n你确定要退出吗？";

// Filters of the open and save dialogs (Qt's notation).
inline constexpr const char* kTextFileFilter = "文本文件(*.txt);;*.*(*)";
inline constexpr const char* kWebPageFilter = "网页文件(*.htm)";

// ---- texts and files ----------------------------------------------------------

// More than 65,535 bytes counted at two per character: 32,768 characters or
// more. Such a text is saved only after the size question.
bool IsLargeText(std::string_view text);

struct TextFileRead {
  bool ok = false;
  std::string text;        // UTF-8, each line followed by CR LF
  bool truncated = false;  // lines were left unread at the read limit
  std::string error;       // Chinese description when !ok
};

// Reads a GBK text file line by line (lines end in CR LF, LF or CR), each line
// followed by CR LF, while the file has lines left and the text is not large.
TextFileRead ReadTextFile(const std::filesystem::path& file);

// Whether a name is one of the program's documents (".god", any case).
bool IsDocumentFileName(std::string_view name);

// A caption made fit to be a file name inside the program folder: path
// separators, "..", control characters and \ / : * ? " < > | are removed.
std::string SafeFileName(std::string_view caption);

// ".txt" is added unless the name has a three-letter extension (its fourth
// character from the end is ".").
std::string WithTextExtension(std::string name);

struct SavePath {
  bool ok = false;
  std::filesystem::path path;
  std::string message;  // why there is no path
};

// Where a window's text is saved by 保存. `userPath` is the file the user
// opened or chose with 另存为 (empty for reports and documents): it is taken as
// it is. Otherwise the caption becomes a safe name in the program folder.
// Documents (".god") are refused.
SavePath SavePathFor(std::string_view caption, std::string_view userPath, const std::filesystem::path& programPath);

struct WriteResult {
  bool ok = false;
  int number = 0;  // errno, or the program's own error number
  std::string description;
  std::string message;  // "Error:" + number + " " + description
};

// The bytes of a saved file: the text in GBK with CR LF line ends and one
// final line break (none added when the text already ends with one, so open
// and save never grow a file). Fails, naming the character, when GBK cannot
// hold one.
bool SavedFileBytes(std::string_view text, std::string* bytes, std::string* message);

// Replaces `file` with `bytes` or leaves it as it was: the bytes go to a new
// file in the same folder that then takes the old one's place. A file that
// may not be written is refused. Errors carry errno.
WriteResult WriteFileReplacing(const std::filesystem::path& file, std::string_view bytes);

// SavedFileBytes, then WriteFileReplacing.
WriteResult WriteTextFile(const std::filesystem::path& file, std::string_view text);

// The Chinese description of a file error number.
std::string FileErrorDescription(int errnum);

// What 打印当前文档 prints: the caption, two line breaks, the text.
std::string PrintoutText(std::string_view caption, std::string_view text);

// ---- the document in use --------------------------------------------------------

enum class DocumentTargetKind { kNone, kVerdict, kText, kWebPage };

struct DocumentTarget {
  DocumentTargetKind kind = DocumentTargetKind::kNone;
  int window = 0;  // the text window (by identity), or the verdict window
  std::string caption;
  std::string text;
  FontValues font;
  std::string userPath;  // see SavePathFor
  bool truncated = false;
};

// The window the file, font and print commands act on, by ActiveDocumentKind:
// the verdict window, the remembered text window, a web page, or none.
DocumentTarget ActiveDocument(AppState& state);

// A Yes/No question (No the default); true for Yes.
using Question = std::function<bool(const std::string& text)>;

enum class SaveOutcome { kWritten, kNothing, kRefused, kFailed };

// 保存: messages go to state.ShowMessage.
SaveOutcome SaveActiveText(AppState& state, const std::filesystem::path& programPath, const Question& ask);

// 另存为: `choose` shows the save dialog and gives the chosen path (nothing
// when cancelled). A text window takes the new path as its caption.
using PathChooser = std::function<std::optional<std::string>()>;
SaveOutcome SaveActiveTextAs(AppState& state, const Question& ask, const PathChooser& choose);

// 打开: the window already showing this path (0 when none).
int FindFileWindow(const AppState& state, std::string_view path);
// Reads the file into a new editable text window captioned with its path;
// 0 when it cannot be read.
int OpenTextFileWindow(AppState& state, const std::string& path);

// 打开网页: the window already showing this page (0 when none).
int FindWebPageWindow(const AppState& state, std::string_view path);
int OpenWebPageWindow(AppState& state, const std::string& path);

// ---- fonts -------------------------------------------------------------------------

inline constexpr double kMinFontSize = 1;
inline constexpr double kMaxFontSize = 1638;

// Sets the font of the verdict window or the remembered text window; false
// when another kind of window (or none) is in use.
bool SetActiveTextFont(AppState& state, const FontValues& font);
// One point larger (+1) or smaller (-1); false when nothing changed.
bool StepActiveTextFont(AppState& state, int delta);

// ---- quitting -----------------------------------------------------------------------

// A window of a file the user opened holds edits not yet saved.
bool HasUnsavedUserFiles(const AppState& state);

}  // namespace hx

/*
 * Reads and writes the plain GBK text files the user opens and saves, and sends font and save
 * commands to whichever document window is active. Text comes in through ReadTextFile, which
 * converts each line to UTF-8 with CR LF ends. It goes out through EncodeSaved and
 * WriteFileReplacing, which writes a temporary file beside the target and renames it over the
 * target. ActiveDocument turns the AppState's active kind into a DocumentTarget snapshot; saving
 * and font changes work from that snapshot, then write back into the window by its id. Both save
 * commands refuse ".god" names.
 */
#include "shell/file_commands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <vector>

#include "common/errors.h"
#include "common/text.h"
#include "shell/app_state.h"
#include "shell/document_codec.h"

namespace hx {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileWindowKind = "file";

// Only ASCII A-Z in s is lowered, so suffix must already be lowercase; ".GOD" and ".God" both
// match ".god".
bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    char a = s[s.size() - suffix.size() + i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (a != suffix[i]) return false;
  }
  return true;
}

std::size_t LineOf(std::string_view text, std::size_t offset) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n') ++line;
  return line;
}

// write may accept fewer bytes than asked, so this loops until all are written, retrying on EINTR.
// On failure errno is left for the caller to read.
bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// message is the full text for the user, built by ErrorText. description is the bare reason, which
// ShowWebDocument shows on its own.
WriteResult Failed(int number, std::string description) {
  WriteResult r;
  r.number = number;
  r.message = ErrorText(number, description);
  r.description = std::move(description);
  return r;
}

WriteResult FileError(int errnum) { return Failed(errnum, FileErrorDescription(errnum)); }

// The window with the remembered id wins when it still exists.
TextWindowModel* TargetTextWindow(AppState& state) {
  if (TextWindowModel* w = state.FindTextWindow(state.ActiveTextWindowId)) return w;
  // Without a remembered identity, the first window with the caption.
  for (const TextWindowModel* w : state.TextWindows())
    if (w->caption == state.ActiveTextCaption) return state.FindTextWindow(w->id);
  return nullptr;
}

SaveOutcome Report(AppState& state, const WriteResult& r) {
  if (r.ok) return SaveOutcome::kWritten;
  state.ShowMessage(r.message);
  return SaveOutcome::kFailed;
}

}  // namespace

// Counts each character as two bytes. 32,767 characters give 65,534 and pass; 32,768 give 65,536
// and are large. Line ends count too.
bool IsLargeText(std::string_view text) { return Utf8Length(text) * 2 > 65535; }

TextFileRead ReadTextFile(const fs::path& file) {
  TextFileRead r;
  std::error_code ec;
  // A folder gets its own description instead of a read error.
  if (fs::is_directory(file, ec)) {
    r.error = FileErrorDescription(EISDIR);
    return r;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    // A failed open gives no errno here. An existing path is reported as a permission problem, a
    // missing one as not found.
    r.error = FileErrorDescription(fs::exists(file, ec) ? EACCES : ENOENT);
    return r;
  }
  std::istreambuf_iterator<char> it(in), end;
  std::size_t chars = 0;
  std::string line;
  // Whole lines are read until the count, at two bytes per character, passes 65,535. The line that
  // crosses the limit is kept whole.
  while (it != end && chars * 2 <= 65535) {
    line.clear();
    while (it != end && *it != '\r' && *it != '\n') line += *it++;
    if (it != end) {
      const char c = *it++;
      // CR LF, a lone CR and a lone LF each end one line. A final line break adds no empty line,
      // and a last line without one still gets CR LF.
      if (c == '\r' && it != end && *it == '\n') ++it;
    }
    std::string utf8;
    // One line that is not GBK fails the whole file; r.ok stays false.
    if (!GbkToUtf8(line, &utf8)) {
      r.error = "文件不是GBK编码的文本";
      return r;
    }
    r.text += utf8;
    r.text += kCrLf;
    // The +2 counts the CR LF just appended.
    chars += Utf8Length(utf8) + 2;
  }
  // Only a stream error, not reaching the end of the file, throws away the text read so far.
  if (in.bad()) {
    r.error = FileErrorDescription(EIO);
    r.text.clear();
    return r;
  }
  // True when the limit stopped reading with bytes still left.
  r.truncated = it != end;
  r.ok = true;
  return r;
}

bool IsDocumentFileName(std::string_view name) { return EndsWithNoCase(name, ".god"); }

std::string SafeFileName(std::string_view caption) {
  std::string out;
  for (const std::string& ch : Utf8Chars(caption)) {
    if (ch.size() == 1) {
      const auto c = static_cast<unsigned char>(ch[0]);
      if (c < 0x20 || c == 0x7F) continue;
      if (std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos) continue;
    }
    // C1 control characters.
    if (ch.size() == 2 && static_cast<unsigned char>(ch[0]) == 0xC2 && static_cast<unsigned char>(ch[1]) < 0xA0)
      continue;
    out += ch;
  }
  // Removing one ".." can join two dots into another.
  for (std::size_t at; (at = out.find("..")) != std::string::npos;) out.erase(at, 2);
  return out;
}

std::string WithTextExtension(std::string name) {
  const std::vector<std::string> chars = Utf8Chars(name);
  // Counts characters, not bytes. A dot fourth from the end, as in "a.txt" or "卦.doc", keeps the
  // name; "a.md" becomes "a.md.txt".
  if (chars.size() >= 4 && chars[chars.size() - 4] == ".") return name;
  return name + ".txt";
}

// A ".god" caption or user path is refused first. A user path is then taken as given. Otherwise
// the cleaned caption is placed under programPath; caption "奇门 排盘" gives programPath/"奇门 排盘.txt".
SavePath SavePathFor(std::string_view caption, std::string_view userPath, const fs::path& programPath) {
  SavePath r;
  if (IsDocumentFileName(caption) || IsDocumentFileName(userPath)) {
    r.message = kDocumentFileRefused;
    return r;
  }
  if (!userPath.empty()) {
    r.ok = true;
    r.path = fs::path(std::string(userPath));
    return r;
  }
  const std::string name = SafeFileName(caption);
  // A caption made only of removed characters, such as "..", leaves nothing.
  if (name.empty()) {
    r.message = ErrorText(EINVAL, FileErrorDescription(EINVAL));
    return r;
  }
  const std::string file = WithTextExtension(name);
  // Cleaning can expose the suffix. Caption x.g"od loses its quote and becomes "x.god", which
  // WithTextExtension keeps unchanged.
  if (IsDocumentFileName(file)) {
    r.message = kDocumentFileRefused;
    return r;
  }
  r.ok = true;
  r.path = programPath / file;
  return r;
}

namespace {

// The description of an unencodable character, or empty when all is GBK.
std::string EncodeSaved(std::string_view text, std::string* bytes) {
  // Line ends become CR LF, and one is added when the text does not already end with it, so an
  // empty text saves as a single CR LF.
  std::string crlf = WithCrLfLineEnds(text);
  if (crlf.size() < 2 || crlf.compare(crlf.size() - 2, 2, kCrLf) != 0) crlf += kCrLf;
  std::string bad;
  if (Utf8ToGbk(crlf, bytes, &bad)) return {};
  std::string description;
  // The bad character's first occurrence gives the line, for example "第3行的". If it is not found,
  // the line is left out.
  const std::size_t at = bad.empty() ? std::string::npos : crlf.find(bad);
  if (at != std::string::npos) description = "第" + std::to_string(LineOf(crlf, at)) + "行的";
  return description + "字符“" + bad + "”不能用GBK编码保存，文件没有写入";
}

}  // namespace

// On failure *bytes holds no usable result.
bool SavedFileBytes(std::string_view text, std::string* bytes, std::string* message) {
  const std::string bad = EncodeSaved(text, bytes);
  if (bad.empty()) return true;
  *message = ErrorText(ErrorCode::kEncoding, bad);
  return false;
}

WriteResult WriteFileReplacing(const fs::path& file, std::string_view bytes) {
  std::error_code ec;
  // A link is followed: the file it names is the one replaced.
  fs::path target = file;
  if (fs::is_symlink(file, ec)) {
    const fs::path resolved = fs::weakly_canonical(file, ec);
    // If resolving fails, the link's own path is used.
    if (!ec) target = resolved;
  }
  struct stat st {};
  // A stat failing with ENOENT means a new file. Any other failure stops before anything is
  // created.
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) return FileError(EISDIR);
  // Write permission is checked up front because rename alone would replace a read-only file in a
  // writable folder.
  if (exists && ::access(target.c_str(), W_OK) != 0) return FileError(errno);
  if (!exists && errno != ENOENT) return FileError(errno);

  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // For "a.txt" in process 42, the first name tried is ".a.txt.hx42-0" in the target's folder,
  // which keeps the rename on one file system.
  const std::string base = "." + target.filename().string() + ".hx" + std::to_string(::getpid()) + "-";
  int fd = -1;
  fs::path temp;
  for (int n = 0; n < 100 && fd < 0; ++n) {
    temp = folder / (base + std::to_string(n));
    // O_EXCL fails on a name that already exists instead of reusing it. Up to 100 numbers are
    // tried before giving up with EEXIST.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return FileError(errno);
  }
  if (fd < 0) return FileError(EEXIST);

  int err = 0;
  if (!WriteAll(fd, bytes)) err = errno;
  // An existing file's permission bits carry over to the replacement; a new file keeps 0666 less
  // the umask.
  if (!err && exists && ::fchmod(fd, st.st_mode & 07777) != 0) err = errno;
  // The contents reach the disk before the name points at them.
  if (!err && ::fsync(fd) != 0) err = errno;
  // close runs whenever the file was opened, but its error counts only if nothing failed earlier.
  if (::close(fd) != 0 && !err) err = errno;
  if (!err && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
  // On any failure the temporary file is removed and the target is left untouched.
  if (err) {
    ::unlink(temp.c_str());
    return FileError(err);
  }
  WriteResult ok;
  ok.ok = true;
  return ok;
}

WriteResult WriteTextFile(const fs::path& file, std::string_view text) {
  std::string bytes;
  std::string bad = EncodeSaved(text, &bytes);
  // Encoding is checked before any file is touched.
  if (!bad.empty()) return Failed(static_cast<int>(ErrorCode::kEncoding), std::move(bad));
  return WriteFileReplacing(file, bytes);
}

std::string FileErrorDescription(int errnum) {
  switch (errnum) {
    case EACCES:
    case EPERM:
      return "没有访问权限";
    case ENOENT:
      return "文件或路径未找到";
    case ENOTDIR:
      return "路径未找到";
    case EROFS:
      return "文件所在的磁盘是只读的";
    case ENOSPC:
      return "磁盘已满";
    case EDQUOT:
      return "磁盘配额已用完";
    case EFBIG:
      return "文件太大";
    case ENAMETOOLONG:
      return "文件名太长";
    case EISDIR:
      return "这是一个文件夹，不是文件";
    case EINVAL:
      return "文件名无效";
    case EIO:
      return "磁盘读写错误";
    // WriteFileReplacing reports EEXIST when it runs out of temporary names.
    case EEXIST:
      return "无法建立临时文件";
    default:
      return "文件写入失败";
  }
}

std::string PrintoutText(std::string_view caption, std::string_view text) {
  // The caption, a blank line, then the text.
  return std::string(caption) + "\r\n\r\n" + std::string(text);
}

// ---- the document in use -----------------------------------------------------

DocumentTarget ActiveDocument(AppState& state) {
  // A verdict kind with no verdict window, a text kind with no matching window, or an unknown kind
  // returns the target as default-constructed. A web page carries only its kind.
  DocumentTarget t;
  if (state.ActiveDocumentKind == kVerdictKind && state.HasVerdictWindow()) {
    const VerdictWindowModel& v = state.VerdictWindow();
    t.kind = DocumentTargetKind::kVerdict;
    t.window = state.VerdictWindowId();
    t.caption = v.caption;
    t.text = v.text;
    t.font = v.font;
  } else if (state.ActiveDocumentKind == kTextKind) {
    TextWindowModel* w = TargetTextWindow(state);
    if (!w) return t;
    t.kind = DocumentTargetKind::kText;
    t.window = w->id;
    t.caption = w->caption;
    t.text = w->text;
    t.font = w->font;
    // userPath is set only while the caption still equals the file path, that is, while the window
    // shows the file it was opened or saved as.
    if (!w->path.empty() && w->path == w->caption) t.userPath = w->path;
    t.truncated = w->truncated;
  } else if (state.ActiveDocumentKind == kWebKind) {
    t.kind = DocumentTargetKind::kWebPage;
  }
  return t;
}

SaveOutcome SaveActiveText(AppState& state, const fs::path& programPath, const Question& ask) {
  const DocumentTarget t = ActiveDocument(state);
  if (t.kind != DocumentTargetKind::kVerdict && t.kind != DocumentTargetKind::kText) return SaveOutcome::kNothing;
  const SavePath where = SavePathFor(t.caption, t.userPath, programPath);
  if (!where.ok) {
    state.ShowMessage(where.message);
    return SaveOutcome::kRefused;
  }
  // Saving a cut file would lose its unread tail, so it is refused after the path check.
  if (t.truncated) {
    state.ShowMessage(kTruncatedSaveRefused);
    return SaveOutcome::kRefused;
  }
  // A large text needs a yes from ask; with no ask the answer is no.
  if (IsLargeText(t.text) && !(ask && ask(kLargeTextQuestion))) return SaveOutcome::kNothing;
  const SaveOutcome out = Report(state, WriteTextFile(where.path, t.text));
  // Only text windows carry the modified flag here.
  if (out == SaveOutcome::kWritten && t.kind == DocumentTargetKind::kText)
    if (TextWindowModel* w = state.FindTextWindow(t.window)) w->modified = false;
  return out;
}

SaveOutcome SaveActiveTextAs(AppState& state, const Question& ask, const PathChooser& choose) {
  const DocumentTarget t = ActiveDocument(state);
  if (t.kind != DocumentTargetKind::kVerdict && t.kind != DocumentTargetKind::kText) return SaveOutcome::kNothing;
  // Unlike Save, this asks the large-text question before a path is chosen.
  if (IsLargeText(t.text) && !(ask && ask(kLargeTextQuestion))) return SaveOutcome::kNothing;
  const std::optional<std::string> chosen = choose ? choose() : std::nullopt;
  if (!chosen || chosen->empty()) return SaveOutcome::kNothing;
  if (IsDocumentFileName(*chosen)) {
    state.ShowMessage(kDocumentFileRefused);
    return SaveOutcome::kRefused;
  }
  // A cut file is not written back over itself under its own name either.
  if (t.truncated && !t.userPath.empty()) {
    std::error_code ec;
    // equivalent compares the files themselves, so another spelling of the same file is caught. An
    // error, such as a chosen file that does not exist yet, counts as different.
    if (fs::equivalent(fs::path(*chosen), fs::path(t.userPath), ec)) {
      state.ShowMessage(kTruncatedSaveRefused);
      return SaveOutcome::kRefused;
    }
  }
  const SaveOutcome out = Report(state, WriteTextFile(*chosen, t.text));
  if (out != SaveOutcome::kWritten || t.kind != DocumentTargetKind::kText) return out;
  // The window now shows the file just written, all of it.
  if (TextWindowModel* w = state.FindTextWindow(t.window)) {
    w->path = *chosen;
    w->truncated = false;
    w->modified = false;
    state.SetTextWindowCaption(w->id, *chosen);
    if (state.ActiveTextWindowId == w->id) state.ActiveTextCaption = *chosen;
  }
  return out;
}

// File windows are found by their caption, which is the path.
int FindFileWindow(const AppState& state, std::string_view path) { return state.windows().FindByCaption(path); }

int OpenTextFileWindow(AppState& state, const std::string& path) {
  const TextFileRead r = ReadTextFile(path);
  if (!r.ok) return 0;
  // The kind "file" is what HasUnsavedUserFiles looks for.
  TextWindowModel& w = state.OpenTextWindow(path, r.text);
  const int id = w.id;
  w.readOnly = false;
  w.kind = kFileWindowKind;
  w.path = path;
  w.truncated = r.truncated;
  w.modified = false;
  state.TextWindowChanged(id);
  return id;
}

// Web-page windows are found by the tag that OpenWebPageWindow sets to the path.
int FindWebPageWindow(const AppState& state, std::string_view path) { return state.windows().FindByTag(path); }

int OpenWebPageWindow(AppState& state, const std::string& path) { return state.OpenWebPage(path, path).id; }

// ---- fonts ------------------------------------------------------------------------

bool SetActiveTextFont(AppState& state, const FontValues& font) {
  const DocumentTarget t = ActiveDocument(state);
  if (t.kind == DocumentTargetKind::kVerdict) {
    state.SetVerdictFont(font);
    return true;
  }
  if (t.kind == DocumentTargetKind::kText) {
    state.SetTextWindowFont(t.window, font);
    return true;
  }
  return false;
}

bool StepActiveTextFont(AppState& state, int delta) {
  const DocumentTarget t = ActiveDocument(state);
  if (t.kind != DocumentTargetKind::kVerdict && t.kind != DocumentTargetKind::kText) return false;
  // For example, +2 on 12 gives 14. A size outside kMinFontSize..kMaxFontSize changes nothing and
  // returns false.
  const double size = t.font.size + delta;
  if (size < kMinFontSize || size > kMaxFontSize) return false;
  FontValues font = t.font;
  font.size = size;
  return SetActiveTextFont(state, font);
}

bool HasUnsavedUserFiles(const AppState& state) {
  // Only windows opened from files count; document windows never do.
  for (const TextWindowModel* w : state.TextWindows())
    if (w->kind == kFileWindowKind && w->modified) return true;
  return false;
}

}  // namespace hx

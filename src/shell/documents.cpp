/*
 * Maps each document command to its file, caption and view, and opens it. A text document goes
 * into a text window that shows a loading message while the file is decoded; a web document is
 * decoded, turned back into GBK and written to a temporary page that a web-page window loads. Both
 * paths first look for a window with the document's caption and raise it instead of reading again,
 * so the caption serves as the identity of an open document. The shift comes from the file name
 * through DocumentShiftFor. Reading and decoding are separate steps, so a missing file is known
 * before any window exists.
 */
#include "shell/documents.h"

#include <array>
#include <string>

#include "shell/app_state.h"
#include "shell/document_codec.h"
#include "shell/file_commands.h"

namespace hx {

namespace fs = std::filesystem;

namespace {

using enum DocumentView;

// ProgramDocuments returns this array as it stands: three text documents, then four web pages. Web
// entries have an empty notFound because ShowWebDocument never uses it; their errors go to a
// message instead.
constexpr std::array<ProgramDocument, 7> kDocuments = {{
    {"ShowQimenTheoryText", "奇门理论", "奇门理论.god", "奇门理论", kText, "    奇门理论.god 未找到！"},
    {"ShowDestinyBasicsText", "命理基础", "命理基础.god", "命理基础", kText, "    命理基础.god 未找到！"},
    {"ShowKarmaExhortationText", "三世因果劝世文", "三世因果劝世文.god", "三世因果劝世文", kText,
     " 三世因果劝世文.god 未找到！"},
    {"ShowTalismanNotesPage", "符咒心得", "符咒心得.god", "符咒心得", kWebPage, ""},
    {"ShowIncantationNoticePage", "祝由须知", "祝由须知.god", "祝由须知", kWebPage, ""},
    {"ShowUserGuidePage", "使用说明", "使用说明.god", "使用说明", kWebPage, ""},
    {"ShowUpgradeNotesPage", "升级说明", "readme.god", "升级说明", kWebPage, ""},
}};

// The window already showing a document: found by caption, brought forward.
int RaiseExisting(AppState& state, const ProgramDocument& doc) {
  // A zero id means no window has that caption. Only a nonzero id is raised, and callers take 0 as
  // the cue to open a new window.
  const int id = state.windows().FindByCaption(doc.caption);
  if (id) state.RaiseWindow(id);
  return id;
}

int OpenCaptionedWebPage(AppState& state, const ProgramDocument& doc, const std::string& path) {
  // OpenWebPage is given only the path, so the caption is set afterwards. That caption is what
  // RaiseExisting finds on the next call.
  const int id = state.OpenWebPage(path).id;
  state.SetWindowCaption(id, std::string(doc.caption));
  return id;
}

}  // namespace

std::span<const ProgramDocument> ProgramDocuments() { return kDocuments; }

// A linear, exact and case-sensitive match over the seven commands.
const ProgramDocument* FindProgramDocument(std::string_view command) {
  for (const ProgramDocument& d : kDocuments)
    if (d.command == command) return &d;
  return nullptr;
}

fs::path DocumentFile(const fs::path& programPath, const ProgramDocument& doc) {
  // For example, "升级说明" under program path P gives P/god/readme.god.
  return programPath / std::string(kDocumentFolder) / std::string(doc.file);
}

int ShowTextDocument(AppState& state, const ProgramDocument& doc, const fs::path& programPath,
                     const std::function<void()>& loadingShown) {
  if (const int id = RaiseExisting(state, doc)) return id;
  const std::string caption(doc.caption);
  const int shift = DocumentShiftFor(doc.file);

  std::string stored;
  int id = 0;
  DocumentText shown;
  // Only the read decides whether a window opens now. Any failed read skips the loading window and
  // continues as kNotFound, whatever the read's own status was.
  if (ReadStoredDocument(DocumentFile(programPath, doc), &stored).status == DocumentStatus::kOk) {
    // The loading text shows at 12 + 30 = 42 points. When the text arrives, the same step is taken
    // off whatever size the window has then, giving 12 if nothing changed it.
    id = state.OpenTextWindow(caption, std::string(kLoadingText), kDocumentFontSize + kLoadingFontStep).id;
    if (TextWindowModel* w = state.FindTextWindow(id)) w->kind = "document";
    // The callback lets the screen show the message before the decode, which can be slow.
    if (loadingShown) loadingShown();
    // Closed while its message was drawn: nothing is left to fill.
    if (!state.FindTextWindow(id)) return 0;
    shown = DecodeDocument(stored, shift);
  } else {
    shown.status = DocumentStatus::kNotFound;
  }

  // The pointer is fetched again because the callback ran in between. An id of 0 means no window
  // was made.
  TextWindowModel* w = id ? state.FindTextWindow(id) : nullptr;
  if (shown.status == DocumentStatus::kOk && w) {
    state.SetTextWindowFontSize(id, w->font.size - kLoadingFontStep);
    state.SetTextWindowText(id, std::move(shown.text));
    state.SetTextWindowCaption(id, caption);
    return id;
  }
  // Any failure: the command's window, made now if reading failed, says the
  // document was not found.
  const std::string notFound = "\r\n\r\n" + std::string(doc.notFound);
  // Only a failed read reaches this point without a window. A decode failure reuses the loading
  // window below.
  if (!w) {
    id = state.OpenTextWindow(caption, notFound, kNotFoundFontSize).id;
    if (TextWindowModel* made = state.FindTextWindow(id)) made->kind = "document";
    return id;
  }
  state.SetTextWindowFontSize(id, kNotFoundFontSize);
  state.SetTextWindowText(id, notFound);
  state.SetTextWindowCaption(id, caption);
  return id;
}

int ShowWebDocument(AppState& state, const ProgramDocument& doc, const fs::path& programPath,
                    const fs::path& tempPage) {
  if (const int id = RaiseExisting(state, doc)) return id;
  std::string stored;
  // A read failure shows its own description, such as "文件未找到", opens nothing and returns 0.
  if (const DocumentText read = ReadStoredDocument(DocumentFile(programPath, doc), &stored);
      read.status != DocumentStatus::kOk) {
    state.ShowMessage(read.error);
    return 0;
  }
  const DocumentText page = DecodeDocument(stored, DocumentShiftFor(doc.file));
  std::string bytes;
  std::string error;
  if (page.status != DocumentStatus::kOk) {
    error = page.error;
  } else if (!Utf8ToGbk(page.text + "\r\n", &bytes)) {
    error = "文档内容无法解码";
  } else if (const WriteResult w = WriteFileReplacing(tempPage, bytes); !w.ok) {
    error = w.description;
  }
  if (!error.empty()) {
    // The window is made before the page is decoded and written; it stays.
    const int id = OpenCaptionedWebPage(state, doc, "");
    state.ShowMessage(error);
    return id;
  }
  return OpenCaptionedWebPage(state, doc, tempPage.string());
}

}  // namespace hx

// The program's seven documents: which file each command reads, how it is
// shown (text window or web page), its window caption, and the commands that
// open it once and bring it to the front afterwards.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

namespace hx {

class AppState;

enum class DocumentView { kText, kWebPage };

struct ProgramDocument {
  std::string_view command;   // "ShowQimenTheoryText"
  std::string_view menuItem;  // the menu item that runs it
  std::string_view file;      // under ProgramPath/god
  std::string_view caption;   // its window's caption
  DocumentView view;
  std::string_view notFound;  // shown by a text document that cannot be read
};

// The seven documents: three text documents, then the four web pages.
std::span<const ProgramDocument> ProgramDocuments();
// The document a command shows, or nullptr.
const ProgramDocument* FindProgramDocument(std::string_view command);

inline constexpr std::string_view kDocumentFolder = "god";
inline constexpr std::string_view kTempPageName = "tem.htm";
// Shown at 42 points while a text document is decoded.
inline constexpr std::string_view kLoadingText = "\r\n\r\n\r\n\r\n     正在装载！请等待......";
inline constexpr double kDocumentFontSize = 12;
inline constexpr double kLoadingFontStep = 30;
inline constexpr double kNotFoundFontSize = 40;

std::filesystem::path DocumentFile(const std::filesystem::path& programPath, const ProgramDocument& doc);

// A text document: a window already captioned with the document's caption
// comes to the front (a minimised one stays minimised); otherwise a new
// read-only text window shows the loading message, `loadingShown` runs (the
// screen is drawn and the wait cursor set), and the decoded text replaces the
// message. A document that cannot be read leaves its not-found text at 40
// points. Returns the window.
int ShowTextDocument(AppState& state, const ProgramDocument& doc, const std::filesystem::path& programPath,
                     const std::function<void()>& loadingShown = {});

// A web-page document: found by caption like a text document; otherwise the
// decoded page is written to `tempPage` (GBK, one final CR LF) and a new
// web-page window captioned with the document's caption loads it. Errors show
// their description alone; a document that cannot be read opens no window, a
// page that cannot be decoded or written leaves its window empty. Returns the
// window, or 0 when none was opened.
int ShowWebDocument(AppState& state, const ProgramDocument& doc, const std::filesystem::path& programPath,
                    const std::filesystem::path& tempPage);

}  // namespace hx

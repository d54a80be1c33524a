// GBK text and the program's scrambled documents (".god").
//
// GBK conversion goes through glibc's iconv. A character code is the GBK code
// taken as a number: a byte below 0x80 is a one-byte character with that code,
// a two-byte character has the code lead * 256 + trail. Every function that
// turns UTF-8 into GBK reports the first character GBK cannot hold; nothing
// is ever dropped or replaced silently.
//
// A ".god" file is a GBK text file. Its lines, without their line breaks, are
// joined into one text, and every character of that text is stored as the
// character whose code is the shown code minus the document's shift. A line
// break the document shows is itself stored as a shifted character; real line
// breaks between the stored lines carry no meaning. Our encoder ends a stored
// line after every shown line break, so the stored file has the same lines as
// the document.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

// The shifts the documents are stored with. Any larger shift moves common
// punctuation ("、", "。") or the many characters at the end of a GBK row out
// of the assigned codes. Even these two leave a few characters unstorable:
// with +1 "！" and the ideographic space; with -1 the last character of each
// row (二, 件, 服, 玄 ...) and the tab. The web documents write such a
// character as an HTML character reference; the encoder names any that slip
// through.
inline constexpr int kDocumentShift = 1;      // the six other documents
inline constexpr int kIncantationShift = -1;  // "祝由须知.god" alone
inline constexpr std::string_view kIncantationDocument = "祝由须知.god";

// The shift for a document file name ("奇门理论.god", "祝由须知.god", ...).
int DocumentShiftFor(std::string_view fileName);

// Reading stops after the first line that brings the joined text to this many
// characters or more (over 65,535 bytes counted at two bytes per character).
inline constexpr std::size_t kReadLimitChars = 32768;

// ---- GBK bytes <-> UTF-8 --------------------------------------------------

// Converts UTF-8 to GBK bytes. On failure returns false, leaves *out
// unspecified and puts the offending character (its UTF-8 bytes, or the stray
// byte of malformed UTF-8) into *badChar when badChar is given. The euro sign
// becomes the single byte 0x80, as code page 936 writes it, and reads back.
bool Utf8ToGbk(std::string_view utf8, std::string* out, std::string* badChar = nullptr);

// Converts GBK bytes to UTF-8. On failure returns false and puts the byte
// offset of the first bad sequence into *badOffset when given.
bool GbkToUtf8(std::string_view gbk, std::string* out, std::size_t* badOffset = nullptr);

// CR LF, a lone LF and a lone CR all become CR LF, the line end of every
// text the program shows and writes.
std::string WithCrLfLineEnds(std::string_view text);

// ---- character codes --------------------------------------------------------

// Whether a code has the shape of a GBK character: 0..127, or a lead byte
// 0x81..0xFE with a trail byte 0x40..0x7E or 0x80..0xFE. Shape only: whether
// the code is assigned is for the converters to say.
bool IsGbkCodeShape(int code);

// UTF-8 text to one code per character. Characters outside GBK, and the euro
// sign (whose single byte 0x80 is not a code of this numbering), are reported
// in *badChar.
bool Utf8ToGbkCodes(std::string_view utf8, std::vector<int>* codes, std::string* badChar = nullptr);

// Codes back to UTF-8. Fails on a code that is not an assigned GBK character;
// *badIndex then names its position in codes.
bool GbkCodesToUtf8(const std::vector<int>& codes, std::string* utf8, std::size_t* badIndex = nullptr);

// ---- documents --------------------------------------------------------------

// Stores a document: `shown` is the exact text the reader must give back
// (UTF-8, CR LF line breaks). The result is the file's bytes. Fails, with a
// Chinese description naming the character in *error, when a character is
// outside GBK or its stored code would not be an assigned GBK code, a CR or
// an LF.
bool EncodeDocument(std::string_view shown, int shift, std::string* stored, std::string* error);

enum class DocumentStatus {
  kOk,
  kNotFound,    // no such file
  kUnreadable,  // the file cannot be read, or its bytes are no document
};

struct DocumentText {
  DocumentStatus status = DocumentStatus::kOk;
  std::string text;        // the shown text, UTF-8; empty unless kOk
  bool truncated = false;  // the read limit left lines of the file unread
  std::string error;       // Chinese description unless kOk ("文件未找到" ...)
};

// Decodes the bytes of a ".god" file: reads lines (ended by CR LF, CR or LF)
// while the joined text is under kReadLimitChars, then undoes the shift.
DocumentText DecodeDocument(std::string_view stored, int shift);

// Reads the stored bytes of a ".god" file into *bytes. The result carries
// only the status and, on failure, its description; its text stays empty.
DocumentText ReadStoredDocument(const std::filesystem::path& file, std::string* bytes);

// Reads and decodes a ".god" file.
DocumentText ReadDocumentFile(const std::filesystem::path& file, int shift);

}  // namespace hx

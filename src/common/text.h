// UTF-8 helpers: the Chinese texts are compared and measured by character,
// never by byte.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

// Splits a UTF-8 text into its characters (each a UTF-8 sequence).
std::vector<std::string> Utf8Chars(std::string_view s);
// Number of characters (code points) in a UTF-8 text.
std::size_t Utf8Length(std::string_view s);
// First / last character, or "" for an empty text.
std::string FirstChar(std::string_view s);
std::string LastChar(std::string_view s);
bool Contains(std::string_view haystack, std::string_view needle);
// Characters [start, start+count) by character position (clamped).
std::string Utf8Mid(std::string_view s, std::size_t start, std::size_t count = std::string::npos);
// The same characters as a view into s.
std::string_view Utf8Slice(std::string_view s, std::size_t start, std::size_t count = std::string_view::npos);
std::string Spaces(int n);
// Inserts the pieces one after another at byte `at`, moving what follows only
// once.
void InsertPieces(std::string& text, std::size_t at, std::initializer_list<std::string_view> pieces);
// Trims ASCII spaces and tabs (and full-width spaces) from both ends.
std::string Trim(std::string_view s);

inline constexpr std::string_view kCrLf = "\r\n";

}  // namespace hx

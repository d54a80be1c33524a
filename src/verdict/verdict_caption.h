// Caption tests shared by the verdict writers. Captions are UTF-8 texts of
// one or two characters (stems, stars) or whole words (gates, deities).
//   has:      the first or the last character is the given one
//   contains: the given character occurs anywhere
//   begins / ends: only the first / only the last character is compared
// An empty character never matches (an unset day stem names no stem).
#pragma once

#include <string>
#include <string_view>

namespace hx {

inline bool CaptionBegins(std::string_view caption, std::string_view ch) {
  return !ch.empty() && caption.starts_with(ch);
}
inline bool CaptionEnds(std::string_view caption, std::string_view ch) {
  return !ch.empty() && caption.ends_with(ch);
}
inline bool CaptionHas(std::string_view caption, std::string_view ch) {
  return CaptionBegins(caption, ch) || CaptionEnds(caption, ch);
}
inline bool CaptionContains(std::string_view caption, std::string_view ch) {
  return !ch.empty() && caption.find(ch) != std::string_view::npos;
}

// The numeric value of a key's leading digits; 0 when it has none.
long long KeyNumber(std::string_view text);

// The palace opposite p (10 - p).
inline int OppositePalace(int p) { return 10 - p; }

}  // namespace hx

// What every fuzz target shares: a check that stops the run with the broken
// invariant named, and the input read as text lines.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#define HX_FUZZ_CHECK(cond)                                                        \
  do {                                                                             \
    if (!(cond)) {                                                                 \
      std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                                \
    }                                                                              \
  } while (0)

namespace hx::fuzz {

// The input split at '\n'; missing lines read as empty texts.
class Lines {
 public:
  Lines(const uint8_t* data, size_t size) {
    std::string_view all(reinterpret_cast<const char*>(data), size);
    for (size_t start = 0;;) {
      const size_t end = all.find('\n', start);
      lines_.emplace_back(all.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
  }
  std::string operator[](size_t i) const { return i < lines_.size() ? lines_[i] : std::string(); }
  size_t size() const { return lines_.size(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace hx::fuzz

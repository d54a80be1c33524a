/*
 * Reads a key's leading digits, after any spaces, as a number. For example, " 12a" gives 12 and ""
 * gives 0.
 */
#include "verdict/verdict_caption.h"

namespace hx {

long long KeyNumber(std::string_view text) {
  long long n = 0;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (n > 100000000000000LL) break;  // keys are short; never overflow
    n = n * 10 + (text[i] - '0');
  }
  return n;
}

}  // namespace hx

/*
 * Builds request fields from clock values, numbers or text and reads any of them back as a bounded
 * number; the text is stored as given, so titles repeat it unchanged.
 */
#include "shell/request_record.h"

#include <algorithm>
#include <cstdio>

namespace hx {

RequestField RequestField::FromClock(int value, int width) {
  char buf[32];
  // The star takes the width from the argument: FromClock(3, 2) gives "03", FromClock(2024, 4)
  // gives "2024".
  std::snprintf(buf, sizeof buf, "%0*d", width, value);
  RequestField f;
  f.text_ = buf;
  return f;
}

RequestField RequestField::FromNumber(int value) {
  RequestField f;
  f.text_ = std::to_string(value);
  return f;
}

RequestField RequestField::FromText(std::string text) {
  RequestField f;
  f.text_ = std::move(text);
  return f;
}

int RequestField::Value() const {
  std::size_t i = 0;
  while (i < text_.size() && text_[i] == ' ') ++i;
  bool neg = false;
  // Only one sign is read; "--5" stops at the second sign and reads as 0.
  if (i < text_.size() && (text_[i] == '-' || text_[i] == '+')) neg = text_[i++] == '-';
  int v = 0;
  for (; i < text_.size() && text_[i] >= '0' && text_[i] <= '9'; ++i) {
    // Once past the limit the value stays there, however many digits follow.
    if (v < kRequestFieldLimit) v = std::min(v * 10 + (text_[i] - '0'), kRequestFieldLimit);
  }
  return neg ? -v : v;
}

}  // namespace hx

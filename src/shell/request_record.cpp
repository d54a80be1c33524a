#include "shell/request_record.h"

#include <cstdio>

namespace hx {

RequestField RequestField::FromClock(int value, int width) {
  char buf[32];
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
  if (i < text_.size() && (text_[i] == '-' || text_[i] == '+')) neg = text_[i++] == '-';
  long long v = 0;
  bool any = false;
  for (; i < text_.size() && text_[i] >= '0' && text_[i] <= '9'; ++i) {
    any = true;
    if (v < 1000000000LL) v = v * 10 + (text_[i] - '0');
  }
  if (!any) return 0;
  return static_cast<int>(neg ? -v : v);
}

}  // namespace hx

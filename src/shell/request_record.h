// The request carried between the launchers, the date dialog and the
// calculations. Fields keep the form they were stored in: "03" from the
// clock, "3" from the dialog; titles copy the text as it stands.
#pragma once

#include <string>

namespace hx {

// Every field reads as a number within ±kRequestFieldLimit. The limit lies far
// outside every range the requests accept, so the checks and their messages
// see a too-large or too-small value as before, and the calendar and destiny
// arithmetic on any value it lets through stays exact.
inline constexpr int kRequestFieldLimit = 1000000;

class RequestField {
 public:
  RequestField() = default;
  // A value from the clock: decimal text with leading zeros to `width`.
  static RequestField FromClock(int value, int width);
  // A number (the dialog, the current-month command, rewrites).
  static RequestField FromNumber(int value);
  static RequestField FromText(std::string text);

  const std::string& Text() const { return text_; }
  // Numeric value of the text (leading spaces and zeros ignored, an optional
  // sign, digits up to the first other character); 0 when empty or not a
  // number. Saturates at ±kRequestFieldLimit: "99999999999" reads as the limit.
  int Value() const;
  bool Empty() const { return text_.empty(); }
  bool operator==(const RequestField&) const = default;

 private:
  std::string text_;
};

struct RequestRecord {
  RequestField TargetYear, TargetMonth, TargetDay, TargetHour;
  RequestField BirthYear, BirthMonth, BirthDay, BirthHour;
  std::string PersonName;  // trimmed
  std::string PersonSex;   // "男" or "女"
};

// The kinds of request the date dialog serves.
inline constexpr const char* kKindYear = "年吉凶图";
inline constexpr const char* kKindMonth = "月吉凶图";
inline constexpr const char* kKindDay = "日吉凶图";
inline constexpr const char* kKindHour = "时吉凶图";
inline constexpr const char* kKindDestiny = "命运详解";
inline constexpr const char* kKindAnnual = "流年运程";
inline constexpr const char* kKindWeighing = "八字秤命";

}  // namespace hx

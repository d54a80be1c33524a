// The program's own error numbers; a message reads "Error:" + number + " " +
// description. File errors carry the system's errno instead.
#pragma once

#include <string>
#include <string_view>

namespace hx {

enum class ErrorCode : int {
  kInvalidChartCode = 1001,
  kFileNotFound = 1002,
  kFileRead = 1003,
  kFileWrite = 1004,
  kEncoding = 1005,
  kBadDocument = 1006,
  kReportFailed = 1007,  // a destiny report run stopped
};

// "Error:" + number + " " + description.
std::string ErrorText(int number, std::string_view description);
inline std::string ErrorText(ErrorCode code, std::string_view description) {
  return ErrorText(static_cast<int>(code), description);
}

}  // namespace hx

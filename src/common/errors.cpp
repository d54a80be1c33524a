/*
 * Formats an error number and its description as one message line.
 */
#include "common/errors.h"

namespace hx {

std::string ErrorText(int number, std::string_view description) {
  return "Error:" + std::to_string(number) + " " + std::string(description);
}

}  // namespace hx

#include "verdict/verdict_state.h"

#include <cmath>

namespace hx {

std::string ScoreText(float score) {
  return std::to_string(static_cast<long long>(std::lround(score)));
}

}  // namespace hx

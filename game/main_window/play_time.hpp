#pragma once
// The play clocks of a game start at 0:00:00.

#include <memory>

#include "common/core/time.hpp"

namespace qv7::game {

inline ref<TIME> zero_time() {
  auto time = std::make_shared<TIME>();
  time->make(0, 0, 0);
  return time;
}

}  // namespace qv7::game

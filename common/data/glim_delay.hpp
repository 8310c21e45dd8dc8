#pragma once
// A busy wait on the window's thread: no message is handled while it runs.

#include <cstdint>

namespace qv7 {

struct GLIM_DELAY {
  // Returns after that many milliseconds (at once for 0 or less).
  static void delay(std::int32_t milliseconds);
};

}  // namespace qv7

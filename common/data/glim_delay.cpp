#include "common/data/glim_delay.hpp"

#include "common/data/glim_timer.hpp"
#include "platform/core/clock.hpp"

namespace qv7 {

void GLIM_DELAY::delay(std::int32_t milliseconds) {
  GLIM_TIMER timer;
  timer.set_delay(milliseconds);
  timer.start();
  const std::uint64_t deadline = timer.start_time() + (milliseconds > 0 ? static_cast<std::uint64_t>(milliseconds) : 0);
  // The virtual clock of tests jumps to the deadline instead of spinning.
  while (!timer.expired()) plat::clock().busy_wait_step(deadline);
}

}  // namespace qv7

#include "common/data/glim_delay.hpp"

#include <utility>

#include "common/data/glim_timer.hpp"
#include "platform/core/clock.hpp"

namespace qv7 {

namespace {

GLIM_DELAY::ANSWERING_WAIT& handed_over() {
  static GLIM_DELAY::ANSWERING_WAIT wait;
  return wait;
}

bool answering = false;

}  // namespace

void GLIM_DELAY::delay(std::int32_t milliseconds) {
  GLIM_TIMER timer;
  timer.set_delay(milliseconds);
  timer.start();
  const std::uint64_t deadline = timer.start_time() + (milliseconds > 0 ? static_cast<std::uint64_t>(milliseconds) : 0);
  if (handed_over() && !answering && milliseconds > 0) {
    answering = true;
    struct ANSWERED {
      ~ANSWERED() { answering = false; }
    } answered;
    // A copy: what it answers may hand over another.
    const ANSWERING_WAIT wait = handed_over();
    wait(deadline);
    return;
  }
  // The virtual clock of tests jumps to the deadline instead of spinning.
  while (!timer.expired()) plat::clock().busy_wait_step(deadline);
}

GLIM_DELAY::ANSWERING_WAIT GLIM_DELAY::hand_over_waits(ANSWERING_WAIT wait) {
  return std::exchange(handed_over(), std::move(wait));
}

}  // namespace qv7

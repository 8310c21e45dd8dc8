/*
 * Compares the tick count with a stored start time whenever it is polled; nothing runs between
 * polls.
 */
#include "common/data/glim_timer.hpp"

#include "platform/core/clock.hpp"

namespace qv7 {

void GLIM_TIMER::start() {
  started_ = true;
  start_time_ = plat::tick_count();
}

bool GLIM_TIMER::expired() {
  // A negative delay counts as none.
  const std::uint64_t period = delay_ > 0 ? static_cast<std::uint64_t>(delay_) : 0;
  if (plat::tick_count() < start_time_ + period) return false;
  // Counts from this poll, not from the missed deadline, so lateness shifts later periods.
  start_time_ = plat::tick_count();
  return true;
}

}  // namespace qv7

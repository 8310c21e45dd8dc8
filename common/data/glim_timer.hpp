#pragma once
// A tick-count timer with a period: expired() answers True once per period
// and restarts it. Built on the 64-bit monotonic clock, so it keeps working
// past the point where a 32-bit millisecond count would wrap.

#include <cstdint>

namespace qv7 {

class GLIM_TIMER {
 public:
  void set_delay(std::int32_t milliseconds) { delay_ = milliseconds; }
  void start();
  void stop() { started_ = false; }
  bool stopped() const { return !started_; }
  // Whether a period has passed since the start of the current one; when it
  // has, the next period starts now. Does not look at started.
  bool expired();

  bool started() const { return started_; }
  std::int32_t delay() const { return delay_; }
  std::uint64_t start_time() const { return start_time_; }

 private:
  bool started_ = false;
  std::int32_t delay_ = 0;
  std::uint64_t start_time_ = 0;
};

}  // namespace qv7

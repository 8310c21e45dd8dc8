#pragma once
// The program's clocks: a monotonic millisecond count for timers and waits,
// and the local calendar time for log lines and the random seed. Tests and
// the headless host swap in a virtual clock, which only moves when told to
// (or when a busy wait asks it to), so timing becomes exact and repeatable.

#include <cstdint>
#include <optional>
#include <string>

namespace plat {

// Local calendar date and time of day.
struct LocalTime {
  std::int32_t year = 2000;
  std::int32_t month = 1;   // 1..12
  std::int32_t day = 1;     // 1..31
  std::int32_t hour = 0;    // 0..23
  std::int32_t minute = 0;  // 0..59
  std::int32_t second = 0;  // 0..59
  bool operator==(const LocalTime&) const = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary fixed start; never goes back, never wraps
  // in practice (64 bits).
  virtual std::uint64_t milliseconds() = 0;
  virtual LocalTime local_time() = 0;
  // Called on every turn of a busy wait that waits until `deadline`
  // (a milliseconds() value). The real clock just lets time pass; the virtual
  // clock jumps to the deadline so the wait ends at once.
  virtual void busy_wait_step(std::uint64_t deadline) { (void)deadline; }
};

class RealClock : public Clock {
 public:
  std::uint64_t milliseconds() override;
  LocalTime local_time() override;
};

// Starts at 0 ms and at the given local time; local time moves along with
// the millisecond count. Without a start time the local time is the real
// one: a run that skips its waits still tells the time of day it runs at.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(LocalTime start = {}) : start_(start) {}
  explicit VirtualClock(std::optional<LocalTime> start) : start_(start) {}
  std::uint64_t milliseconds() override { return now_; }
  LocalTime local_time() override;
  void busy_wait_step(std::uint64_t deadline) override {
    if (deadline > now_) now_ = deadline;
  }

  void advance(std::uint64_t ms) { now_ += ms; }
  void set_milliseconds(std::uint64_t ms) { now_ = ms; }
  // The local time shown from now on (the millisecond count is kept).
  void set_local_time(LocalTime t) {
    start_ = t;
    at_set_ = now_;
  }

 private:
  std::uint64_t now_ = 0;
  std::uint64_t at_set_ = 0;
  std::optional<LocalTime> start_;
};

// The clock in use: the real one unless a test or host installed another.
Clock& clock();
// Installs a clock (not owned); nullptr returns to the real clock.
void set_clock(Clock* c);

// Shorthands for clock().milliseconds() and clock().local_time().
std::uint64_t tick_count();
LocalTime local_now();

// Busy-waits (no message handling) until `ms` milliseconds have passed.
void busy_wait(std::uint64_t ms);

}  // namespace plat

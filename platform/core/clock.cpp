/*
 * Callers reach time through the free functions, which ask the installed clock on each call and
 * fall back on the real one. The virtual clock derives its calendar time from its millisecond
 * count, so both move together.
 */
#include "platform/core/clock.hpp"

#include <chrono>
#include <ctime>

namespace plat {

namespace {
RealClock real_clock;
// Not owned: an installed clock must outlive its use here or be replaced through set_clock first.
Clock* current = nullptr;
}  // namespace

std::uint64_t RealClock::milliseconds() {
  using std::chrono::steady_clock;
  // Set on the first call, so the count starts near 0 then and not at program start.
  static const auto origin = steady_clock::now();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - origin).count());
}

LocalTime RealClock::local_time() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

LocalTime VirtualClock::local_time() {
  if (!start_) return real_clock.local_time();
  using namespace std::chrono;
  const LocalTime& start = *start_;
  const sys_days day = year_month_day{year{start.year}, month{static_cast<unsigned>(start.month)},
                                      std::chrono::day{static_cast<unsigned>(start.day)}};
  const auto start_seconds = day + hours{start.hour} + minutes{start.minute} + seconds{start.second};
  // Only whole seconds count: 1999 ms after the time was set adds 1 second. From 23:59:59 that
  // gives 00:00:00 of the next day, as the sum is split into day and time afterwards.
  const auto now = start_seconds + seconds{static_cast<std::int64_t>((now_ - at_set_) / 1000)};
  const sys_days now_day = floor<days>(now);
  const year_month_day ymd{now_day};
  const hh_mm_ss<seconds> tod{now - now_day};
  return {static_cast<int>(ymd.year()),
          static_cast<std::int32_t>(static_cast<unsigned>(ymd.month())),
          static_cast<std::int32_t>(static_cast<unsigned>(ymd.day())),
          static_cast<std::int32_t>(tod.hours().count()),
          static_cast<std::int32_t>(tod.minutes().count()),
          static_cast<std::int32_t>(tod.seconds().count())};
}

Clock& clock() { return current ? *current : real_clock; }

void set_clock(Clock* c) { current = c; }

std::uint64_t tick_count() { return clock().milliseconds(); }

LocalTime local_now() { return clock().local_time(); }

void busy_wait(std::uint64_t ms) {
  // The same clock serves the deadline and every reading, since counts of two clocks cannot be
  // compared.
  Clock& c = clock();
  const std::uint64_t deadline = c.milliseconds() + ms;
  while (c.milliseconds() < deadline) c.busy_wait_step(deadline);
}

}  // namespace plat

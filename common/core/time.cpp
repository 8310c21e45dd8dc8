/*
 * Fills a time of day from given parts or the system clock, subtracts two of them, and stores the
 * four fields. A fraction read back must lie in 0 up to but excluding 1, the range make and
 * make_now keep.
 */
#include "common/core/time.hpp"

#include <chrono>
#include <cmath>
#include <ctime>

#include "common/serial/archive.hpp"

namespace qv7 {

void TIME::make(std::int32_t hour, std::int32_t minute, std::int32_t second) {
  hour_ = hour;
  set_minute(minute);
  second_ = second;
  fractional_second_ = 0.0;
}

void TIME::make_now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t whole = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  const auto since_second = now - std::chrono::system_clock::from_time_t(whole);
  make(local.tm_hour, local.tm_min, local.tm_sec);
  // Set after make, which resets the fraction to 0.
  fractional_second_ = std::chrono::duration<double>(since_second).count();
  if (fractional_second_ < 0.0 || fractional_second_ >= 1.0) fractional_second_ = 0.0;
}

TIME::DURATION TIME::duration_since(const TIME& earlier) const {
  const auto total = static_cast<std::int64_t>(std::floor(seconds_of_day() - earlier.seconds_of_day()));
  std::int64_t hours = total / 3600;
  std::int64_t rest = total % 3600;
  // C++ division truncates towards zero, so a negative total leaves a negative rest: -3700 gives
  // -1 h and -100 s, turned here into -2 h and 3500 s, that is 58 min 20 s.
  if (rest < 0) {
    rest += 3600;
    --hours;
  }
  return DURATION{static_cast<std::int32_t>(hours), static_cast<std::int32_t>(rest / 60),
                  static_cast<std::int32_t>(rest % 60)};
}

template <class Archive>
void TIME::serialize(Archive& archive, std::uint32_t) {
  archive(cereal::base_class<ANY>(this), hour_, minute_, second_, fractional_second_);
  if constexpr (Archive::is_loading::value) {
    // Negated so that a stored NaN is refused too.
    if (!(fractional_second_ >= 0.0 && fractional_second_ < 1.0)) throw FAILURE("Stored time has a bad fraction");
  }
}

}  // namespace qv7

QV7_STORABLE(qv7::TIME)

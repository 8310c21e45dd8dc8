/*
 * Checks how a TIME keeps its minute, measures a duration, reads the clock and survives storing.
 * The minute wraps to eight bits instead of being rejected, and the wrapped value is what gets
 * stored.
 */
#include "common/core/time.hpp"

#include <gtest/gtest.h>

#include "common/store/object_store.hpp"

namespace qv7 {
namespace {

TIME time_of(std::int32_t h, std::int32_t m, std::int32_t s) {
  TIME time;
  time.make(h, m, s);
  return time;
}

TEST(Time, MinuteIsHeldInEightBits) {
  // The minute is taken modulo 256: -1 gives 255, -4 gives 252 and 263 gives 7. A value such as 61
  // fits and is kept, though no clock shows it.
  TIME time = time_of(0, -1, 30);
  EXPECT_EQ(time.minute(), 255);
  time.set_minute(-4);
  EXPECT_EQ(time.minute(), 252);
  time.set_minute(61);
  EXPECT_EQ(time.minute(), 61);
  time.set_minute(256 + 7);
  EXPECT_EQ(time.minute(), 7);
}

TEST(Time, DurationSplitsIntoHoursMinutesAndSeconds) {
  struct Case {
    TIME earlier, later;
    std::int32_t hours, minutes, seconds;
  };
  // Hours are rounded down, so the remainder is never negative: -10 seconds become -1 hour plus
  // 3590 seconds, which is 59 minutes 50.
  const Case cases[] = {
      {time_of(10, 0, 0), time_of(10, 0, 10), 0, 0, 10},
      {time_of(10, 0, 0), time_of(10, 1, 10), 0, 1, 10},
      {time_of(10, 59, 50), time_of(12, 5, 3), 1, 5, 13},
      // Past midnight the whole hours go negative, minutes and seconds stay
      // the time that really passed.
      {time_of(23, 59, 50), time_of(0, 0, 5), -24, 0, 15},
      {time_of(10, 0, 10), time_of(10, 0, 0), -1, 59, 50},
  };
  for (const Case& c : cases) {
    const TIME::DURATION d = c.later.duration_since(c.earlier);
    EXPECT_EQ(d.hours, c.hours);
    EXPECT_EQ(d.minutes, c.minutes);
    EXPECT_EQ(d.seconds, c.seconds);
  }
}

TEST(Time, NowIsATimeOfDay) {
  TIME now;
  now.make_now();
  EXPECT_GE(now.hour(), 0);
  EXPECT_LT(now.hour(), 24);
  EXPECT_LT(now.minute(), 60);
  EXPECT_GE(now.fractional_second(), 0.0);
  EXPECT_LT(now.fractional_second(), 1.0);
}

TEST(Time, RoundTripThroughTheStore) {
  // Minute -3 is already 253 before storing, so the comparison covers a value outside 0 to 59.
  auto time = std::make_shared<TIME>(time_of(0, -3, 45));
  auto back = std::dynamic_pointer_cast<TIME>(retrieve_bytes(store_bytes(time)));
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->is_equal(*time));
  EXPECT_EQ(back->minute(), 253);
}

}  // namespace
}  // namespace qv7

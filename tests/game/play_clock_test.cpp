// The game menu's command table and the play clock of a timed network turn,
// measured on the monotonic clock.
#include <gtest/gtest.h>

#include "common/core/time.hpp"
#include "tests/game/scenario.hpp"

namespace qv7::test {
namespace {

ref<TIME> time_of(std::int32_t minute, std::int32_t second) {
  auto time = std::make_shared<TIME>();
  time->make(0, minute, second);
  return time;
}

TEST(GameMenu, EveryButtonIndexHasItsCommandOrNone) {
  SCENARIO s;
  ASSERT_EQ(s.start(), -1);
  const std::map<std::int32_t, std::int32_t> commands{
      {1, 15},  {2, 16},  {3, 17},  {4, 18},  {5, 19},  {6, 20},  {7, 21},  {8, 22},  {9, 23},  {10, 24}, {11, 25},
      {12, 26}, {13, 27}, {14, 28}, {15, 29}, {16, 32}, {17, 33}, {19, 25}, {27, 25}, {34, 24}, {44, 26}, {47, 29},
      {55, 29}};
  for (std::int32_t item = 0; item <= 57; ++item) {
    const auto found = commands.find(item);
    EXPECT_EQ(s.window().game_menu_button_command(item), found == commands.end() ? 0 : found->second)
        << "item " << item;
  }
}

// Minutes and seconds left after the time passed, for an allowance.
struct CLOCK_CASE {
  std::int32_t minute, second;      // the allowance
  std::uint64_t passed;             // milliseconds on the monotonic clock
  std::int32_t left_minute, left_second;
};

TEST(PlayClock, CountsDownFromTheAllowance) {
  const CLOCK_CASE cases[] = {
      {5, 0, 10'000, 4, 50},   // whole minutes borrow one
      {5, 0, 70'000, 3, 50},
      {5, 30, 10'000, 5, 20},  // the odd seconds first
      {5, 30, 30'000, 5, 0},   // used up: the count restarts on whole minutes
      {0, 5, 5'000, 0, 0},
      {1, 0, 70'000, 255, 50},  // past zero: the minute reads above 60
  };
  for (const CLOCK_CASE& c : cases) {
    SCENARIO s;
    ASSERT_EQ(s.start(), -1);
    RECORDING_WINDOW& w = s.window();
    w.set_play_time(time_of(c.minute, c.second));
    w.set_master_clock(time_of(0, 0));
    s.host().clock().advance(c.passed);
    w.set_play_clock(time_of(0, 0));
    const ref<TIME> left = w.network_time_remaining();
    EXPECT_EQ(left->minute(), c.left_minute) << c.minute << ":" << c.second << " after " << c.passed;
    EXPECT_EQ(left->second(), c.left_second) << c.minute << ":" << c.second << " after " << c.passed;
  }
  // Without a running clock the allowance itself comes back.
  SCENARIO s;
  ASSERT_EQ(s.start(), -1);
  const ref<TIME> allowance = time_of(3, 0);
  s.window().set_play_time(allowance);
  EXPECT_EQ(s.window().network_time_remaining(), allowance);
}

}  // namespace
}  // namespace qv7::test

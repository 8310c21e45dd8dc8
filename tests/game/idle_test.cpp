// The game waiting for the player on a shown "Europe 1939" game screen at
// 1280 x 1024: ten seconds without input keep the timers ticking, and only
// the flash of the units that may still move is presented; without it
// nothing is.
#include <gtest/gtest.h>

#include <cstdint>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "platform/core/clock.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/set_up_fixture.hpp"

namespace qv7::test {
namespace {

TEST(IdleGameScreen, TenSecondsWithoutInputPresentOnlyTheUnitFlash) {
  SCENARIO s(1280, 1024);
  ASSERT_EQ(s.start(), -1);
  s.to_main_menu();
  RECORDING_WINDOW& w = s.window();
  // The player takes the Axis, who move first: the game screen waits for him.
  const int started = start_game_against_computer(s, false);
  ASSERT_EQ(started, -1);
  ASSERT_TRUE(w.show_game());
  ASSERT_EQ(w.game()->campaign()->name(), "Europe 1939");
  ASSERT_TRUE(w.game()->campaign()->axis_turn());
  // The pointer rests over the map, away from its edges.
  s.host().move_mouse(640, 500);
  ASSERT_EQ(s.run_script(), -1);
  auto idle = [&](std::uint64_t milliseconds) {
    const std::uint64_t end = plat::clock().milliseconds() + milliseconds;
    ASSERT_EQ(s.run_until([&] { return plat::clock().milliseconds() >= end; }), -1);
  };
  idle(1000);
  int presents = s.host().presents();
  const auto ticks = w.ticks;
  idle(10000);
  // The map animation (50 ms) and surface check (55 ms) timers kept their pace.
  EXPECT_GE(w.ticks[1] - ticks.at(1), 190);
  EXPECT_GE(w.ticks[5] - ticks.at(5), 170);
  // The side's units that may still move flash: a new picture every 500 ms
  // is all that is shown.
  EXPECT_EQ(s.host().presents() - presents, 20);
  // Without the flash (a unit selected, or every unit moved) nothing is.
  w.stop_unit_flashing();
  idle(100);
  presents = s.host().presents();
  idle(10000);
  EXPECT_EQ(s.host().presents(), presents);
}

}  // namespace
}  // namespace qv7::test

// The ticks of timer 1: scrolling at the screen's edges and with the arrow
// keys, and the blinking of the units that can still act.
#include <gtest/gtest.h>

#include "common/core/date.hpp"
#include "common/model/engineers.hpp"
#include "common/model/unit.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/animation_fixture.hpp"

namespace qv7::test {
namespace {

// A 40 x 30 map; the screen is 1024 x 768.
struct VIEW : ANIMATION_FIXTURE {
  VIEW() : ANIMATION_FIXTURE(40, 30) {}
  void pointer(std::int32_t x, std::int32_t y) {
    scenario.host().move_mouse(x, y);
    scenario.host().run_script();
  }
  void key(int virtual_key, bool down) {
    if (down) {
      scenario.host().key_down(virtual_key);
    } else {
      scenario.host().key_up(virtual_key);
    }
    scenario.host().run_script();
  }
  void offsets(std::int32_t x, std::int32_t y) {
    window->set_map_offset_x(x);
    window->set_map_offset_y(y);
  }
  std::pair<std::int32_t, std::int32_t> tick(bool keys_allowed = true) {
    window->animate_scroll(keys_allowed);
    return {window->map_offset_x(), window->map_offset_y()};
  }
};

using OFFSETS = std::pair<std::int32_t, std::int32_t>;

TEST(MapScrolling, EdgesAndKeysMoveTheViewOneStepPerTick) {
  VIEW f;
  f.start();
  const std::int32_t columns = f.window->max_visible_horizontal_tiles();
  const std::int32_t rows = f.window->max_visible_vertical_tiles();
  ASSERT_LT(columns, 40);
  ASSERT_LT(rows, 30);
  // The left edge: two columns a tick, down to 0 and no further.
  f.pointer(0, 400);
  f.offsets(4, 0);
  EXPECT_EQ(f.tick(), OFFSETS(2, 0));
  EXPECT_EQ(f.tick(), OFFSETS(0, 0));
  EXPECT_EQ(f.tick(), OFFSETS(0, 0));
  // The top left corner: only the left test acts, so nothing moves.
  f.pointer(0, 0);
  f.offsets(0, 2);
  EXPECT_EQ(f.tick(), OFFSETS(0, 2));
  // The bottom edge: one row a tick until the last row is in view.
  f.pointer(500, 767);
  f.offsets(0, 30 - rows - 1);
  EXPECT_EQ(f.tick(), OFFSETS(0, 30 - rows));
  EXPECT_EQ(f.tick(), OFFSETS(0, 30 - rows));
  // An arrow key with the pointer in the middle, only where keys count.
  f.pointer(500, 400);
  f.offsets(0, 0);
  f.key(plat::VK_RIGHT, true);
  EXPECT_EQ(f.tick(false), OFFSETS(0, 0));
  EXPECT_EQ(f.tick(), OFFSETS(2, 0));
  // The right edge stops where the far column is in view.
  std::int32_t last = 0;
  for (int i = 0; i < 30; ++i) last = f.tick().first;
  EXPECT_GE(last + columns, 40);
  EXPECT_LT(last - 2 + columns, 40);
  f.key(plat::VK_RIGHT, false);
  // A pop-up menu stops every scroll.
  f.pointer(0, 400);
  f.window->set_track_menu_popped_up(true);
  EXPECT_EQ(f.tick(), OFFSETS(last, 0));
  f.window->set_track_menu_popped_up(false);
  EXPECT_EQ(f.tick(), OFFSETS(last - 2, 0));
}

// Whether the screen around the tile differs between two pictures.
struct SCREEN_PICTURE {
  std::vector<std::uint32_t> pixels;
};

SCREEN_PICTURE tile_picture(VIEW& f, std::int32_t x, std::int32_t y) {
  SCREEN_PICTURE picture;
  const auto point = f.window->mouse_map_position(*new_map_position(x, y));
  if (!point) return picture;
  const std::int32_t sx = point->x + f.window->primary_to_client_x();
  const std::int32_t sy = point->y + f.window->primary_to_client_y();
  for (std::int32_t dy = -30; dy <= 30; ++dy)
    for (std::int32_t dx = -50; dx <= 50; ++dx) picture.pixels.push_back(f.scenario.pixel(sx + dx, sy + dy));
  return picture;
}

// The side to move's units with action points left blink with the timer's
// period; one without action points, one building a fortification and the
// other side's never do.
TEST(UnitFlashing, UnitsThatCanStillActBlinkWithTheTimer) {
  VIEW f;
  f.builder.land(0, 0, 9, 9, 5).land(10, 0, 15, 9, 2);
  f.builder.unit(2, 2, 1, 5);
  f.builder.unit(4, 2, 1, 5).set_action_points(0);
  auto& engineers = dynamic_cast<ENGINEERS&>(f.builder.unit(6, 2, 3, 5));
  auto started = std::make_shared<DATE>();
  started->make(1939, 9, 1);
  engineers.set_fortification_start_date(started);
  f.builder.unit(12, 2, 1, 2);
  f.start();
  f.offsets(0, 0);
  f.window->draw_map_layers_on_map_surface();
  f.window->draw_map_to_screen();
  const std::vector<std::pair<int, int>> tiles = {{2, 2}, {4, 2}, {6, 2}, {12, 2}};
  auto pictures = [&] {
    std::vector<SCREEN_PICTURE> all;
    for (const auto& [x, y] : tiles) all.push_back(tile_picture(f, x, y));
    return all;
  };
  // The timer not started: nothing is drawn and the period does not turn.
  const bool before = f.window->active_units_flashing();
  f.window->animate_unit_flashing();
  EXPECT_EQ(f.window->active_units_flashing(), before);

  f.window->unit_flash_timer().set_delay(500);
  f.window->unit_flash_timer().start();
  std::vector<std::vector<SCREEN_PICTURE>> periods;
  for (int period = 0; period < 3; ++period) {
    f.scenario.host().clock().advance(500);
    f.window->animate_unit_flashing();
    periods.push_back(pictures());
  }
  // Within one period nothing happens before the timer runs out.
  const bool state = f.window->active_units_flashing();
  f.window->animate_unit_flashing();
  EXPECT_EQ(f.window->active_units_flashing(), state);
  ASSERT_FALSE(periods[0][0].pixels.empty());
  EXPECT_NE(periods[0][0].pixels, periods[1][0].pixels);
  EXPECT_EQ(periods[0][0].pixels, periods[2][0].pixels);
  for (std::size_t i = 1; i < tiles.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(periods[0][i].pixels, periods[1][i].pixels);
  }
  f.scenario.screenshot("unit_flashing");
}

}  // namespace
}  // namespace qv7::test

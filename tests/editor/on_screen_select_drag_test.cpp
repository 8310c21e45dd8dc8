// A Select stroke dragged with the real pointer (xdotool) over a new
// campaign's 10 x 10 map on the display, with and without a window manager
// (run by CTest under Xvfb; skipped elsewhere): the stroke takes every tile
// the pointer crosses, in both halves of the map, left to right and back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/tile.hpp"
#include "platform/core/clock.hpp"
#include "platform/host/sdl_host.hpp"
#include "platform/win/desktop.hpp"
#include "tests/editor/map_display_fixture.hpp"
#include "tests/editor/shown_editor.hpp"
#include "tests/support/x_input.hpp"

namespace qv7::test {
namespace {

using OnScreenPointer = MapDisplayFixture;
using TILE_SET = std::set<std::pair<std::int32_t, std::int32_t>>;

// The first full land tile of the palette: a neutral tile whose four edges
// are land.
ref<TILE> full_land(const editor::MAIN_WINDOW& window) {
  for (const auto& prototype : window.tile_sprite_data_list()->items()) {
    auto tile = std::dynamic_pointer_cast<TILE>(prototype);
    if (tile && tile->country_id() != 0 && (tile->edge_id() & 0xF0000) == 0xF0000) return tile;
  }
  return nullptr;
}

TEST_F(OnScreenPointer, ASelectDragOverANewTenByTenMapTakesEveryColumnItCrosses) {
  if (!std::getenv("QV7_EDITOR_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  skip_video_mode_dialog();
  ShownEditor shown;
  ASSERT_TRUE(shown.show());
  ASSERT_TRUE(shown.new_campaign());
  plat::SdlHost& screen = shown.screen;
  editor::MAIN_WINDOW& window = shown.window;
  ASSERT_EQ(window.map_width(), 10);
  ASSERT_EQ(window.map_height(), 10);
  // The whole map painted with one land brush, as a drawn map is: the tile
  // layer selects land of one owner only.
  const ref<TILE> land = full_land(window);
  ASSERT_TRUE(land);
  auto& tiles = *window.game()->campaign()->tile_map();
  for (std::int32_t y = 0; y < 10; ++y) {
    for (std::int32_t x = 0; x < 10; ++x) tiles.put_at(std::dynamic_pointer_cast<TILE>(deep_twin(land)), x, y);
  }
  window.draw_map_layers_on_map_surface();
  window.draw_map_to_screen();
  window.on_menu_command(40024);
  const auto run_for = [&](std::uint64_t ms) {
    const std::uint64_t end = plat::clock().milliseconds() + ms;
    screen.desktop().run_until([&] { return plat::clock().milliseconds() >= end; });
  };
  run_for(300);
  const plat::Rect area = window.shown_rect();
  const plat::Point origin = screen.window_position();
  const plat::Rect map = window.map_rect();
  XInput pointer;
  // One xdotool step, the loops going on until it has ended.
  const auto pointer_does = [&](const std::vector<std::string>& arguments) {
    ASSERT_TRUE(pointer.start(arguments));
    screen.desktop().run_until([&] { return !pointer.running(); });
  };
  const auto move_to = [&](std::int32_t client_x, std::int32_t client_y) {
    const plat::Point p = window.client_to_screen({client_x, client_y});
    pointer_does({"mousemove", std::to_string(origin.x + p.x - area.left), std::to_string(origin.y + p.y - area.top)});
  };
  // A stroke along the line a quarter tile below the top corners of an
  // even row: it crosses that row's even tiles and the odd tiles of the row
  // above, each over 64 pixels, in 8-pixel steps.
  const auto stroke = [&](std::int32_t row, bool leftwards) {
    const std::int32_t y = map.top + 64 * row - 16;
    const std::int32_t first = leftwards ? map.right - 2 : map.left + 2;
    const std::int32_t step = leftwards ? -8 : 8;
    move_to(first, y);
    pointer_does({"mousedown", "1"});
    for (std::int32_t x = first; x > map.left && x < map.right; x += step) move_to(x, y);
    pointer_does({"mouseup", "1"});
    run_for(200);
  };
  stroke(5, false);
  stroke(8, true);
  screen.present(screen.desktop());
  screen.save_screenshot(std::string(QV7_BUILD_FOLDER) + "/editor_on_screen_select_drag.png");
  TILE_SET selected;
  for (const ref<ANY>& item : window.selection_list()->items()) {
    const auto& p = *std::dynamic_pointer_cast<MAP_POSITION>(item);
    selected.insert({p.x(), p.y()});
  }
  TILE_SET expected;
  for (std::int32_t x = 0; x < 10; ++x) {
    expected.insert({x, x % 2 == 0 ? 5 : 4});
    expected.insert({x, x % 2 == 0 ? 8 : 7});
  }
  EXPECT_EQ(selected, expected);
  EXPECT_EQ(window.selection_list()->count(), 20) << "a tile taken twice";
  EXPECT_FALSE(window.left_button_down());
  shown.close();
  EXPECT_TRUE(exits.empty());
}

}  // namespace
}  // namespace qv7::test

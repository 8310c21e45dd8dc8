// The game screen's frame: the view geometry, the mini map, the panels and
// the game-menu column, headless on a running game.
#include <gtest/gtest.h>

#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/e.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "tests/game/game_screen_fixture.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7::test {
namespace {

std::pair<int, int> pair_of(const ref<MAP_POSITION>& p) { return {p->x(), p->y()}; }

// At 1024 x 768 the view shows 16 columns and 11 rows.
TEST(GameScreenView, CentringKeepsTheViewOnTheMapAndStartsOnAnEvenColumn) {
  GAME_SCREEN screen(40, 30);
  screen.start_game();
  auto& w = screen.window();
  ASSERT_EQ(w.max_visible_horizontal_tiles(), 16);
  ASSERT_EQ(w.max_visible_vertical_tiles(), 11);
  const std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> table = {
      {{0, 0}, {0, 0}},     {{7, 5}, {0, 0}},     {{9, 5}, {2, 0}},      // 9 - 8 = 1 is odd: the next even column
      {{20, 15}, {12, 10}}, {{21, 15}, {14, 10}}, {{39, 29}, {24, 19}},  // the right and bottom edges: 40 - 16, 30 - 11
      {{33, 26}, {24, 19}},
  };
  for (const auto& [at, offsets] : table) {
    EXPECT_EQ(pair_of(w.scaled_map_offsets(position(at.first, at.second))), offsets) << at.first << "," << at.second;
  }
  // Centring with a redraw on an odd column's last row only sets the offsets.
  w.center_map_on_map_position(position(21, 29), true);
  EXPECT_EQ(w.map_offset_x(), 14);
  EXPECT_EQ(w.map_offset_y(), 19);
}

TEST(GameScreenView, AMapNoWiderThanTheViewNeverScrollsSideways) {
  GAME_SCREEN screen(15, 10);
  screen.start_game();
  auto& w = screen.window();
  for (const int x : {0, 7, 8, 14}) EXPECT_EQ(pair_of(w.scaled_map_offsets(position(x, 9))), (std::pair{0, 0}));
}

TEST(GameScreenView, ScaledMousePositionsFromTheCornersOfAPicture) {
  GAME_SCREEN screen(40, 30);
  screen.start_game();
  auto& w = screen.window();
  const plat::Rect picture{100, 50, 300, 110};
  EXPECT_EQ(pair_of(w.scaled_map_mouse_position(picture, 100, 50)), (std::pair{0, 0}));
  EXPECT_EQ(pair_of(w.scaled_map_mouse_position(picture, 299, 109)), (std::pair{39, 29}));
  EXPECT_EQ(pair_of(w.scaled_map_mouse_position(picture, 200, 80)), (std::pair{20, 15}));
}

// The tile shape comes from the filled tile picture made in memory, so a
// scripted point lands on the hex it names without any bitmap file.
TEST(GameScreenView, MousePointsLandOnTheNamedHexes) {
  GAME_SCREEN screen(40, 30);
  screen.start_game();
  auto& w = screen.window();
  EXPECT_FALSE(w.mouse_on_tile(0, 0));
  EXPECT_FALSE(w.mouse_on_tile(127, 63));
  EXPECT_TRUE(w.mouse_on_tile(64, 32));
  EXPECT_TRUE(w.mouse_on_tile(63, 0));
  EXPECT_FALSE(w.mouse_on_tile(61, 0));
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {4, 2}, {5, 3}, {13, 8}, {12, 9}}) {
    const std::optional<plat::Point> pixel = w.mouse_map_position(position(x, y));
    ASSERT_TRUE(pixel) << x << "," << y;
    EXPECT_EQ(pair_of(w.map_mouse_position(pixel->x, pixel->y)), (std::pair{x, y}));
  }
  // The centre of hex (3, 2): column 3 is odd, so its cell is 32 lower.
  const plat::Rect& view = w.map_rect();
  const int cx = view.left - 64 + 3 * 64 + 64;
  const int cy = view.top - 32 + 2 * 64 + 32 + 32;
  EXPECT_EQ(pair_of(w.map_mouse_position(cx, cy)), (std::pair{3, 2}));
}

// The mini map picture at two pixels per column: a land tile shows its
// controller's cell, water the last cell whatever its controller, and the
// last column's extra copies reach the picture's top and bottom rows.
TEST(GameScreenView, MiniMapPatchesByPixel) {
  GAME_SCREEN screen(6, 4);
  screen.builder().land(0, 0, 2, 3, 5);
  screen.builder().land(5, 0, 5, 2, 1);
  screen.builder().tile(3, 1).set_control_id(2);  // water stays water
  screen.start_game();
  auto& w = screen.window();
  const plat::Dc& mini = *w.mini_map_dc();
  const plat::Dc& sheet = *w.mini_tile_dc();
  const auto& cells = *w.mini_tile_sprite_array();
  auto cell_colour = [&](int cell) {
    return sheet.get_pixel(cells.item(cell)->source_x(), cells.item(cell)->source_y()).to_pixel();
  };
  const auto water = cell_colour(cells.last_sprite_index());
  ASSERT_NE(cell_colour(5), water);
  ASSERT_NE(cell_colour(1), cell_colour(5));
  EXPECT_EQ(mini.bitmap()->width(), 14);
  EXPECT_EQ(mini.bitmap()->height(), 8);
  auto at = [&](int px, int py) { return mini.get_pixel(px, py).to_pixel(); };
  EXPECT_EQ(at(0, 0), cell_colour(5));  // (0, 0)
  EXPECT_EQ(at(4, 7), cell_colour(5));  // (2, 3) even column, last row
  EXPECT_EQ(at(7, 3), water);           // (3, 1) water whatever its controller
  // Column 5 (odd, the last): rows 0..2 land of country 1, patches at 2y+1;
  // only it reaches pixel columns 12 and 13, and its extra copies fill the
  // picture's top and bottom rows there.
  EXPECT_EQ(at(12, 1), cell_colour(1));
  EXPECT_EQ(at(12, 0), cell_colour(1));
  EXPECT_EQ(at(12, 6), cell_colour(1));
  EXPECT_EQ(at(12, 7), cell_colour(1));
  // A tile changing hands is repainted alone.
  screen.builder().tile(0, 0).set_control_id(1);
  w.draw_update_mini_map_dc(position(0, 0));
  EXPECT_EQ(at(0, 0), cell_colour(1));
  EXPECT_EQ(at(4, 0), cell_colour(5));
}

// The scroll box over the mini map: scaled across, one to one down.
TEST(GameScreenView, TheScrollBoxFramesTheView) {
  GAME_SCREEN screen(138, 38);
  screen.start_game();
  auto& w = screen.window();
  ASSERT_EQ(w.mini_map_pixel_width(), 278);
  const plat::Rect box = w.mini_map_rect();
  ASSERT_EQ(box.width(), 276);
  ASSERT_EQ(box.height(), 76);
  const std::uint32_t white = 0xFFFFFF;
  auto& dc = *w.client_buffer_dc();
  dc.bit_blt(0, 0, 1024, 768, nullptr, 0, 0, plat::Rop::BLACKNESS);
  w.draw_scroll_box_to_buffer_dc(0, 0);
  EXPECT_EQ(screen.buffer_pixel(box.left, box.top), white);
  // Right edge at 2 * 16 - 1 = 31 mini pixels, scaled by 276 / 278; the
  // bottom at 2 * 11 - 1 = 21, not scaled.
  ASSERT_EQ(w.max_visible_horizontal_tiles(), 16);
  ASSERT_EQ(w.max_visible_vertical_tiles(), 11);
  const int right = box.left + static_cast<int>(276.0 * 31 / 278 + 0.5);
  const int bottom = box.top + 21;
  EXPECT_EQ(screen.buffer_pixel(right, bottom), white);  // the corner pixel
  EXPECT_EQ(screen.buffer_pixel(right + 1, bottom), 0u);
  EXPECT_EQ(screen.buffer_pixel(box.left + 5, box.top + 5), 0u);
  dc.bit_blt(0, 0, 1024, 768, nullptr, 0, 0, plat::Rop::BLACKNESS);
  // With offset x 2 the left edge lies at mini pixel 6 before scaling.
  w.draw_scroll_box_to_buffer_dc(2, 0);
  const int left = box.left + static_cast<int>(276.0 * 6 / 278 + 0.5);
  EXPECT_EQ(screen.buffer_pixel(left, box.top + 3), white);
  EXPECT_EQ(screen.buffer_pixel(left - 1, box.top + 3), 0u);
}

// The five panels at their places for the three window sizes: each shows its
// picture's top-left pixel at its corner.
TEST(GameScreenView, PanelPlacesAtTheThreeWindowSizes) {
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1024, 768}, {1280, 1024}, {1600, 1200}}) {
    GAME_SCREEN screen(60, 40, width, height);
    screen.start_game();
    auto& w = screen.window();
    w.draw_reset_buffer_dc();
    const plat::Rect g = w.game_rect();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const auto& info = *w.info_bar_bitmap();
    const int middle = g.left - w.width_padding() - 7 + width / 2;
    EXPECT_EQ(info.width(), w.info_bar_place().width());
    const auto probe = [&](const std::string& picture, int x, int y) {
      EXPECT_EQ(screen.buffer_pixel(x + 3, y + 3), screen.scenario().picture_pixel(picture, 3, 3))
          << picture << " at " << size;
    };
    probe("info_bar_" + size + "_AXIS.bmp", middle - info.width() / 2, g.top - info.height() - 2);
    const int uw = w.unit_box_bitmap()->width();
    const int dw = w.date_mini_map_box_bitmap()->width();
    const int rw = w.resource_box_bitmap()->width();
    const int x0 = middle - (uw + dw + rw) / 2;
    probe("unit_box_" + size + "_AXIS.bmp", x0, g.bottom + 2);
    probe("date_mini_map_box_AXIS.bmp", x0 + uw, g.bottom + 2);
    probe("resource_box_" + size + "_AXIS.bmp", x0 + uw + dw, g.bottom + 2);
    probe("flag_mpp_box_" + size + "_AXIS.bmp", g.right + 2, g.top + 362);
    // The unit box's text lines start 7 pixels right of the box.
    EXPECT_EQ(w.unit_text_rect(1), (plat::Rect{x0 + 7 + 87, g.bottom + 7, x0 + 7 + 377, g.bottom + 23}));
    EXPECT_EQ(w.defender_text_rect(2).left - w.unit_text_rect(2).left, uw + dw);
    if (width == 1600) screen.buffer_screenshot("game_screen_1600x1200");
  }
}

TEST(GameScreenView, FlagsCloseUpBehindASurrenderedPowerWhenPlayingForObjectives) {
  GAME_SCREEN screen(20, 12);
  screen.builder().country(2).set_surrendered(true);
  screen.start_game();
  auto& w = screen.window();
  EXPECT_EQ(w.shown_major_powers(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
  screen.campaign().set_objectives(true);
  EXPECT_EQ(w.shown_major_powers(), (std::vector<std::int32_t>{1, 3, 4, 5, 6}));
  screen.builder().side(3, 0);
  EXPECT_EQ(w.shown_major_powers(), (std::vector<std::int32_t>{1, 4, 5, 6}));
}

using COLUMN = std::array<std::pair<std::int32_t, std::int32_t>, 8>;

COLUMN only(std::initializer_list<std::pair<int, int>> places) {
  COLUMN c{};
  for (const auto& [place, button] : places) c[place - 1] = {button, 1};
  return c;
}

TEST(GameScreenView, TheGameMenuColumnForEachSituation) {
  GAME_SCREEN screen(20, 12);
  screen.start_game();
  auto& w = screen.window();
  // Normal play on page 1: button 14 inactive, button 9 pressed with the grid.
  w.set_game_menu_buttons_offset(1);
  w.grid = true;
  const COLUMN page_1 = w.game_menu_column();
  EXPECT_EQ(page_1[0], (std::pair{9, 3}));
  EXPECT_EQ(page_1[5], (std::pair{14, 4}));
  EXPECT_EQ(page_1[7], (std::pair{16, 1}));
  w.grid = false;
  EXPECT_EQ(w.game_menu_column()[0], (std::pair{9, 1}));
  w.set_game_menu_buttons_offset(0);
  EXPECT_EQ(w.game_menu_column()[2], (std::pair{3, 1}));

  w.unit_position_selected = true;
  w.selected_unit_is_moveable = true;
  EXPECT_EQ(w.game_menu_column(), only({{3, 27}}));
  w.selected_unit_is_moveable = false;
  w.unit_moved = true;
  screen.options().set_undo_moves(false);
  EXPECT_EQ(w.game_menu_column(), only({{3, 27}}));
  screen.options().set_undo_moves(true);
  EXPECT_EQ(w.game_menu_column(), only({{1, 17}, {3, 19}}));
  w.unit_permanently_moved = true;
  EXPECT_EQ(w.game_menu_column(), only({}));  // a committed move: blank column
  w.unit_position_selected = w.unit_moved = w.unit_permanently_moved = false;

  w.temporarily_hiding_units = true;
  EXPECT_EQ(w.game_menu_column(), only({{2, 34}}));
  w.temporarily_hiding_units = false;
  w.playing_replay = true;
  EXPECT_EQ(w.game_menu_column(), only({}));  // a replay outside network play
  screen.options().set_network(true);
  w.set_network_started(true);
  EXPECT_EQ(w.game_menu_column(), only({{4, 44}, {7, 47}}));
  w.playing_replay = false;
  w.set_network_started(false);
  EXPECT_EQ(w.game_menu_column(), only({{7, 55}}));
  w.placing_new_unit = true;
  EXPECT_EQ(w.game_menu_column(), only({{7, 55}}));
  screen.options().set_network(false);
  EXPECT_EQ(w.game_menu_column(), only({}));
}

TEST(GameScreenView, TheDrawnColumnShowsTheSheetsCells) {
  GAME_SCREEN screen(20, 12);
  screen.start_game();
  auto& w = screen.window();
  w.temporarily_hiding_units = true;
  w.draw_all_game_menu_buttons_to_buffer_dc();
  const auto rects = w.game_menu_button_rects();
  const auto sheet = plat::Bitmap::load_bmp(screen.scenario().folder().host() + "/Interface/game_menu_buttons.bmp");
  ASSERT_TRUE(sheet);
  const int per_row = sheet->width() / 49;
  auto cell_pixel = [&](int cell) {
    return sheet->pixel(((cell - 1) % per_row) * 49 + 20, ((cell - 1) / per_row) * 42 + 20) & 0xFFFFFFu;
  };
  const plat::Rect first = rects->item(1);
  const plat::Rect second = rects->item(2);
  EXPECT_EQ(screen.buffer_pixel(first.left + 20, first.top + 20), cell_pixel(1));
  EXPECT_EQ(screen.buffer_pixel(second.left + 20, second.top + 20), cell_pixel(4 * 34 + 1));
  EXPECT_EQ(rects->item(9), rects->item(1));
  EXPECT_EQ(rects->item(56), rects->item(8));
}

// The whole game screen composed in the client buffer, for a person to look
// at: the frame, the date, the production points, the buttons, the mini map;
// then on the screen the texts of a selected unit, its tile and a city.
TEST(GameScreenView, TheWholeScreenAt1024x768) {
  GAME_SCREEN screen(40, 30);
  screen.builder().land(0, 0, 19, 29, 5).land(20, 0, 39, 14, 2).land(20, 15, 39, 29, 4);
  for (std::int32_t id = 1; id <= 6; ++id) screen.builder().country(id).set_mpp(100 * id + 5);
  UNIT& corps = screen.builder().unit(18, 14, 1, 5, 8);
  corps.set_name("Grossdeutschland");
  corps.set_morale(8.0f);
  corps.set_experience(1.5f);
  corps.combat_target_info()->set_ap(1);
  screen.builder().resource(21, 15, 3, 8).set_name("Kiev");
  auto& campaign = screen.campaign();
  for (int entry = 1; entry <= 13; ++entry) {
    auto row = std::make_shared<TERRAIN_STRUCT>();
    row->set_me(2);
    campaign.terrain_defence_list()->extend(row);
  }
  campaign.resource_mpp_list()->wipe_out();
  for (int kind = 0; kind <= 6; ++kind) campaign.resource_mpp_list()->extend(E::encode_integer(3));
  screen.start_game();
  auto& w = screen.window();
  w.center_map_on_map_position(position(20, 15), false);
  w.draw_reset_buffer_dc();
  screen.buffer_screenshot("game_screen_1024x768_buffer");
  // The date line and the mini map sit in the date box.
  const plat::Rect mini = w.mini_map_rect();
  EXPECT_NE(screen.buffer_pixel(mini.left + 2, mini.top + 2), screen.buffer_pixel(mini.right - 2, mini.top + 2));
  w.client_dc_of_window()->bit_blt(0, 0, 1024, 768, w.client_buffer_dc().get(), 0, 0, plat::Rop::SRCCOPY);
  w.unit_position_selected = true;
  w.set_unit_experience_medals(true);
  w.draw_unit_text_to_screen(18, 14);
  w.draw_info_bar_text_to_screen(18, 14);
  w.draw_resource_text_to_screen(21, 15);
  w.draw_all_game_menu_buttons_to_screen();
  screen.scenario().run_script();
  screen.scenario().screenshot("game_screen_1024x768");
  // The unit's name line is written in white on the unit box.
  const plat::Rect name = w.unit_text_rect(1);
  bool white_seen = false;
  for (int x = name.left; x < name.right; ++x) {
    for (int y = name.top; y < name.bottom; ++y) white_seen = white_seen || screen.scenario().pixel(x, y) == 0xFFFFFF;
  }
  EXPECT_TRUE(white_seen);
}

}  // namespace
}  // namespace qv7::test

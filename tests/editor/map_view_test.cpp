// The map view around the picture: convoy route classes, scrolling and
// centring, the mini-map bitmap, the status bar texts, and screenshots of
// the editor with the program's own sheets.

#include <gtest/gtest.h>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/weather.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/host/png_file.hpp"
#include "platform/ui/status_bar.hpp"
#include "platform/win/win_constants.hpp"
#include "editor/dialogs/files/video_mode_dialog.hpp"
#include "editor/display/map_window.hpp"
#include "platform/ui/controls.hpp"
#include "tests/editor/map_display_fixture.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/rules_fixture.hpp"
#include "window/sprite.hpp"
#include "window/sprite_array.hpp"

namespace qv7::test {
namespace {

ref<CONVOY_EVENT> convoy(std::int32_t from, std::int32_t to, ref<MAP_POSITION> source, ref<MAP_POSITION> destination,
                         std::int32_t trigger = 0, bool flag = true) {
  auto e = std::make_shared<CONVOY_EVENT>();
  auto seasons = std::make_shared<ARRAY<std::int32_t>>(1, 4);
  e->make(std::make_shared<GAME_LIST<ref<ANY>>>(), "", "", trigger, 0, flag, 0, 0, from, to, source, destination, 10,
          50, seasons);
  return e;
}

// A 12 x 6 sea with German land in column 0..1 and Italian land in
// columns 10..11, a port on each coast; both countries in the Axis.
CampaignBuilder convoy_sea() {
  CampaignBuilder b(12, 6);
  b.land(0, 0, 1, 5, 5);
  b.land(10, 0, 11, 5, 6);
  b.side(5, 1);
  b.side(6, 1);
  b.resource(1, 2, 0, 10);
  b.resource(10, 2, 0, 10);
  b.resource(1, 4, 0, 10);
  return b;
}

class MapView : public MapDisplayFixture {
 public:
  // The editor in its default 1024 x 768 window on a 1600 x 1200 screen.
  editor::MAIN_WINDOW& open_in_window(const ref<CAMPAIGN>& campaign) {
    set_ini_line("#ORIGINAL_SCREEN_WIDTH=", "#ORIGINAL_SCREEN_WIDTH= 1600");
    set_ini_line("#ORIGINAL_SCREEN_HEIGHT=", "#ORIGINAL_SCREEN_HEIGHT= 1200");
    editor::MAIN_WINDOW& w = start(1600, 1200);
    install(w, campaign);
    return w;
  }
};

TEST_F(MapView, ConvoysRunIdleOrNotAtAll) {
  CampaignBuilder b = convoy_sea();
  auto& events = *b.campaign()->convoy_event_list();
  events.extend(convoy(5, 6, at(1, 2), at(10, 2)));            // runs
  events.extend(convoy(5, 6, at(1, 4), at(10, 2)));            // the country's second: nothing
  events.extend(convoy(6, 5, at(10, 2), at(1, 4), 101));       // trigger missed: idle
  events.extend(convoy(6, 5, at(10, 2), at(1, 4), 0, false));  // switched off
  events.extend(convoy(6, 5, at(10, 2), at(40, 2)));           // end off the map
  editor::MAIN_WINDOW& w = open(b.campaign());
  GAME& game = *w.game();
  ASSERT_EQ(game.active_convoy_event_list()->count(), 1);
  EXPECT_EQ(game.active_convoy_event_list()->first().get(), events.i_th(1).get());
  ASSERT_EQ(game.inactive_convoy_event_list()->count(), 1);
  EXPECT_EQ(game.inactive_convoy_event_list()->first().get(), events.i_th(3).get());
  // The route runs from port to port across the sea.
  const auto& route = *game.active_convoy_event_path_list()->first();
  ASSERT_GE(route.count(), 2);
  EXPECT_TRUE(route.first()->is_equal(*at(1, 2)));
  EXPECT_TRUE(route.last()->is_equal(*at(10, 2)));
  for (std::int32_t i = 1; i < route.count(); ++i) EXPECT_FALSE(route.i_th(i)->is_equal(*route.i_th(i + 1)));
  // Running routes are drawn red (Italy's port is Axis: blue), idle ones
  // grey, on the map surface.
  w.draw_map_layers_on_map_surface();
  std::int32_t blue = 0;
  std::int32_t grey = 0;
  const auto& bitmap = *w.map_surface()->bitmap();
  for (std::int32_t y = 0; y < bitmap.height(); ++y) {
    for (std::int32_t x = 0; x < bitmap.width(); ++x) {
      blue += (bitmap.pixel(x, y) & 0xFFFFFF) == 0x0000FF;
      grey += (bitmap.pixel(x, y) & 0xFFFFFF) == 0xC0C0C0;
    }
  }
  EXPECT_GT(blue, 100);
  EXPECT_GT(grey, 100);
}

TEST_F(MapView, CentringClampsTheUpperLimitFirstAndKeepsXEven) {
  editor::MAIN_WINDOW& w = open(CampaignBuilder(40, 30).campaign());
  const std::int32_t columns = w.max_visible_horizontal_tiles();
  const std::int32_t rows = w.max_visible_vertical_tiles();
  ASSERT_LT(columns, 40);
  ASSERT_LT(rows, 30);
  auto centred = [&](std::int32_t x, std::int32_t y) {
    auto offsets = w.scaled_map_offsets(*at(x, y));
    return std::pair{offsets->x(), offsets->y()};
  };
  EXPECT_EQ(centred(0, 0), std::pair(0, 0));
  const std::int32_t last = 40 - columns;
  EXPECT_EQ(centred(39, 29).first, last % 2 == 0 ? last : last + 1);
  EXPECT_EQ(centred(39, 29).second, 30 - rows);
  EXPECT_EQ(centred(20, 15).first % 2, 0);
  // A map narrower than the view: offset 0.
  editor::MAIN_WINDOW& same = w;
  same.set_map_size(6, 4);
  EXPECT_EQ(centred(5, 3), std::pair(0, 0));
}

TEST_F(MapView, ScrollingTakesOneDirectionPerTickWhileUnlocked) {
  editor::MAIN_WINDOW& w = open(CampaignBuilder(41, 30).campaign());
  const std::int32_t columns = w.max_visible_horizontal_tiles();
  host->move_mouse(500, 400);
  host->run_script();
  w.set_focus();
  // From the last offset that still scrolls, one step right leaves the view
  // one column beyond the map; the picture stays on the map.
  std::int32_t start = 41 - columns - 1;
  if (start % 2 == 1) --start;
  w.set_map_offsets(start, 0);
  host->key_down(plat::VK_RIGHT);
  host->key_down(plat::VK_DOWN);
  host->run_script();
  w.set_map_offsets(start, 0);
  w.animate_scroll(true);
  EXPECT_EQ(w.map_offset_x(), start + 2);
  EXPECT_EQ(w.map_offset_y(), 0);  // one direction per tick
  w.animate_scroll(true);
  EXPECT_EQ(w.map_offset_x(), start + 2 + (41 - start - 2 > columns ? 2 : 0));
  host->key_up(plat::VK_RIGHT);
  host->run_script();
  const std::int32_t x = w.map_offset_x();
  w.set_map_offsets(x, 0);
  w.animate_scroll(true);
  EXPECT_EQ(w.map_offset_y(), 1);
  // Keys are ignored when not allowed; locked scrolling does nothing.
  w.animate_scroll(false);
  EXPECT_EQ(w.map_offset_y(), 1);
  set_check(40022, false);
  w.animate_scroll(true);
  EXPECT_EQ(w.map_offset_y(), 1);
  host->key_up(plat::VK_DOWN);
  host->run_script();
}

// In a window smaller than the screen the mouse never reaches the screen's
// edge: the window's own first and last pixel column and row scroll the
// map; a pixel further in, or a pointer outside the window, does not.
TEST_F(MapView, TheWindowsEdgePixelsScrollTheMapInAWindow) {
  editor::MAIN_WINDOW& w = open_in_window(CampaignBuilder(60, 40).campaign());
  ASSERT_FALSE(w.full_screen());
  w.set_focus();
  const plat::Rect edges = w.shown_rect();
  ASSERT_LT(edges.right, 1600);
  ASSERT_LT(edges.bottom, 1200);
  constexpr std::int32_t away = -1;
  struct CASE {
    std::int32_t x, y, dx, dy;
  } cases[] = {{edges.right - 1, 500, 2, 0},  {edges.left, 500, -2, 0},      {600, edges.bottom - 1, 0, 1},
               {600, edges.top, 0, -1},       {edges.right - 2, 500, 0, 0},  {edges.left + 1, 500, 0, 0},
               {600, edges.bottom - 2, 0, 0}, {edges.right, 500, 0, 0},      {edges.right + 40, 500, 0, 0},
               {600, edges.bottom, 0, 0},     {600, edges.bottom + 40, 0, 0}, {away, away, 0, 0}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    w.set_map_offsets(10, 10);
    if (c.x == away) {
      // It left the window at its edge, where the last move put it.
      host->move_mouse(edges.right - 1, 500);
      host->move_mouse_away();
    } else {
      host->move_mouse(c.x, c.y);
    }
    host->run_script();
    w.animate_scroll(false);
    EXPECT_EQ(w.map_offset_x(), 10 + c.dx);
    EXPECT_EQ(w.map_offset_y(), 10 + c.dy);
  }
}

// F4 to a larger window: the mini map goes with the map area's top right
// corner, where it stood before.
TEST_F(MapView, TheMiniMapFollowsTheMapAreaAfterAVideoModeChange) {
  editor::MAIN_WINDOW& w = open_in_window(CampaignBuilder(40, 30).campaign());
  ASSERT_EQ(w.main_window_width(), 1024);
  w.show_map_window();
  host->run_script();
  auto corner_gap = [&] {
    const plat::Point client = w.client_to_screen({0, 0});
    const plat::Rect mini = w.map_window()->rect();
    return plat::Point{client.x + w.game_rect().right - mini.right, mini.top - (client.y + w.game_rect().top)};
  };
  const plat::Point before = corner_gap();
  answer_video_mode_dialog = false;
  on_idle = [&] {
    auto& dialog = w.video_mode_dialog();
    if (!dialog.is_running()) return;
    auto& list = dialog.video_mode_list();
    for (std::int32_t row = 0; row < list.count(); ++row)
      if (list.text(row) == "1280x1024") list.set_cur_sel(row);
    dialog.notify(list, plat::LBN_SELCHANGE);
    dialog.on_menu_command(1);
  };
  host->key(plat::VK_F1 + 3);
  host->run_script();
  on_idle = nullptr;
  ASSERT_EQ(w.main_window_width(), 1280);
  const plat::Point after = corner_gap();
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.y, before.y);
  screenshot("mini_map_after_f4_1280x1024");
}

TEST_F(MapView, MiniMapHasACellPerTileOddColumnsLower) {
  CampaignBuilder b(8, 6);
  b.land(0, 0, 3, 5, 5);
  editor::MAIN_WINDOW& w = open(b.campaign());
  const auto& mini = *w.mini_map_bitmap();
  EXPECT_EQ(mini.width(), 18);
  EXPECT_EQ(mini.height(), 12);
  const auto& cells = *w.mini_tile_sprite_array();
  // The tile cells come from the mini tile sheet by controller; water takes
  // the last cell.
  auto sheet_bitmap = plat::Bitmap::load_bmp(temp.host() + "/Bitmaps/mini_tile_sprites.bmp");
  ASSERT_TRUE(sheet_bitmap);
  auto colour = [&](std::int32_t index) {
    const window::SPRITE& s = *cells.item(index);
    return sheet_bitmap->pixel(s.source_x(), s.source_y()) & 0xFFFFFF;
  };
  EXPECT_EQ(mini.pixel(2, 2) & 0xFFFFFF, colour(5));            // (1, 0) land: one pixel lower
  EXPECT_EQ(mini.pixel(12, 4) & 0xFFFFFF, colour(cells.count()));  // (6, 2) water
}

TEST_F(MapView, StatusTextsTellWhatAClickWouldDo) {
  CampaignBuilder b = convoy_sea();
  b.side(5, 1, 100);
  editor::MAIN_WINDOW& w = open(b.campaign());
  w.set_focus();
  auto mouse_over = [&](std::int32_t x, std::int32_t y) {
    const plat::Point p = w.map_surface_pixel(x, y);
    const plat::Point screen =
        w.client_to_screen({w.map_rect().left - 64 + p.x + 64, w.map_rect().top - 32 + p.y + 32});
    host->move_mouse(screen.x, screen.y);
    host->run_script();
  };
  auto L = [&](const char* key) { return w.localized_text(key); };
  mouse_over(4, 2);
  w.draw_map_position_text_to_screen(4, 2);
  EXPECT_EQ(w.status_bar().text(0), L("#LEFT_CLICK_TO_DRAW=") + ", " + L("#RIGHT_CLICK_TO_SWITCH="));
  EXPECT_EQ(w.status_bar().text(1), "(4, 2) " + L("#WATER="));
  EXPECT_EQ(w.status_bar().text(2), L("#OWNER=") + ":  " + L("#SEA="));
  mouse_over(1, 2);
  w.draw_map_position_text_to_screen(1, 1);
  EXPECT_EQ(w.status_bar().text(0), L("#LEFT_CLICK_TO_DRAW=") + ", " + L("#RIGHT_CLICK_TO_SWITCH=") + ", " +
                                        L("#CYCLE_THROUGH_SPRITES="));
  EXPECT_EQ(w.status_bar().text(2), L("#OWNER=") + ":  " + L("#GERMANY=") + " (" + L("#PA_AXIS=") + ":100%)");
  EXPECT_EQ(w.status_bar().text(3), L("#CONTROLLER=") + ":  " + L("#GERMANY="));
  // The unit layer: a German corps may be drawn on German land inside the
  // map, not on the map's edge nor at sea.
  auto corps = std::make_shared<UNIT>();
  corps->make(1, 1, 5, 5, 0, 2);
  w.set_last_sprite_selected(corps);
  w.set_current_map(w.game()->campaign()->unit_map());
  set_check(40026, false);
  set_check(40030, true);
  struct CASE {
    std::int32_t x, y;
    bool draw;
  };
  for (const CASE& c : {CASE{1, 2, true}, CASE{0, 2, false}, CASE{4, 2, false}}) {
    mouse_over(c.x, c.y);
    w.draw_map_position_text_to_screen(c.x, c.y);
    EXPECT_EQ(w.status_bar().text(0), c.draw ? L("#LEFT_CLICK_TO_DRAW=") : L("#FOR_HELP=")) << c.x;
  }
  set_check(40030, false);
  set_check(40026, true);
  w.set_current_map(w.game()->campaign()->tile_map());
  // Off the map the hint is the help text; while updating nothing changes.
  host->move_mouse(2, 2);
  host->run_script();
  w.draw_map_position_text_to_screen(1, 1);
  EXPECT_EQ(w.status_bar().text(0), L("#FOR_HELP="));
  w.set_updating(true);
  w.draw_map_position_text_to_screen(4, 2);
  EXPECT_EQ(w.status_bar().text(1), "(1, 1) " + L("#LAND="));
  w.set_updating(false);
}

}  // namespace

// A 40 x 30 campaign with every layer, for the screenshots.
ref<CAMPAIGN> showcase() {
  CampaignBuilder b(40, 30);
  b.land(0, 0, 13, 29, 5);
  b.land(14, 0, 25, 12, 2);
  b.land(14, 13, 25, 29, 6);
  b.land(30, 0, 39, 29, 4);
  b.side(5, 1);
  b.side(6, 1);
  b.side(2, 2);
  b.side(4, 2);
  for (std::int32_t y = 0; y < 30; ++y) {
    for (std::int32_t x = 0; x < 40; ++x) {
      TILE& t = b.tile(x, y);
      // Full land 67 to 72, open sea 73 to 80.
      t.set_index(t.country_id() == 0 ? 73 + (x * 3 + y) % 8 : 67 + (x + 2 * y) % 6);
    }
  }
  for (std::int32_t i = 0; i < 12; ++i) b.river(2 + i, 4 + i, 0).set_index(1 + i % 6);
  for (std::int32_t i = 0; i < 10; ++i) b.terrain(3 + 2 * i, 20, 1 + i % 4).set_index(1 + i % 8);
  b.resource(4, 6, 4, 10).set_index(5);
  b.resource(8, 10, 3, 8).set_index(4);
  b.resource(13, 14, 0, 10).set_index(1);
  b.resource(18, 4, 4, 10).set_index(5);
  const std::int32_t types[] = {0, 1, 2, 6, 7, 8};
  for (std::int32_t i = 0; i < 6; ++i) {
    b.unit(4 + 2 * i, 8, types[i], 5).set_index(1 + types[i]);
    b.unit(16 + 2 * i, 8, types[i], 2).set_index(1 + types[i]);
  }
  auto& zones = *b.campaign()->weather_zone_list();
  for (std::int32_t zone : {0, 1, 2}) {
    auto weather = std::make_shared<WEATHER>();
    weather->make();
    weather->set_zone(zone);
    zones.extend(weather);
  }
  for (std::int32_t y = 0; y < 30; ++y) {
    for (std::int32_t x = 0; x < 40; ++x) b.campaign()->weather_map()->put_at(y < 6 ? 2 : y > 24 ? 3 : 1, x, y);
  }
  return b.campaign();
}

namespace {

TEST_F(MapView, ScreenshotsOfTheMapDisplay) {
  editor::MAIN_WINDOW& w = open(showcase());
  set_check(40043, true);
  set_check(40044, false);
  set_check(40045, true);
  set_check(40042, true);
  w.draw_map_layers_on_map_surface();
  w.invalidate();
  host->run_script();
  w.draw_map_to_screen();
  screenshot("map_all_layers_1024x768");
  edit_layer(40031);
  w.draw_map_layers_on_map_surface();
  w.draw_map_to_screen();
  screenshot("map_weather_layer");
  // Each layer's palette with its first prototype as brush.
  struct PALETTE {
    std::int32_t layer;
    ref<editor::COMPOSITE_EDITOR_WINDOW::SPRITE_DATA_LIST> list;
    const char* name;
  };
  for (const PALETTE& p : {PALETTE{40026, w.tile_sprite_data_list(), "tiles"},
                           PALETTE{40027, w.river_sprite_data_list(), "rivers"},
                           PALETTE{40028, w.terrain_sprite_data_list(), "terrain"},
                           PALETTE{40029, w.resource_sprite_data_list(), "resources"}}) {
    edit_layer(p.layer);
    w.refresh_surfaces();
    w.set_current_sprite_data_list(p.list);
    w.set_scroll_bar();
    host->run_script();
    w.draw_sprite_array(1);
    w.draw_current_sprite(w.current_sprite_array()->item(1).get());
    screenshot(std::string("palette_") + p.name);
  }
  edit_layer(40026);
  w.show_map_window();
  host->run_script();
  screenshot("map_with_mini_map");
  // The mini-map bitmap, four times enlarged.
  const auto& mini = *w.mini_map_bitmap();
  auto big = plat::Bitmap::make(mini.width() * 4, mini.height() * 4);
  for (std::int32_t y = 0; y < big->height(); ++y) {
    for (std::int32_t x = 0; x < big->width(); ++x) big->put_pixel(x, y, mini.pixel(x / 4, y / 4));
  }
  ASSERT_TRUE(plat::write_png(*big, std::string(QV7_BUILD_FOLDER) + "/editor_mini_map.png"));
}

TEST_F(MapView, ScreenshotAtSixteenHundred) {
  editor::MAIN_WINDOW& w = open(showcase(), 1600, 1200);
  set_check(40043, true);
  set_check(40044, true);
  set_check(40045, true);
  // The window's own paint comes first (it clears the map area).
  host->run_script();
  w.draw_map_layers_on_map_surface();
  w.draw_map_to_screen();
  screenshot("map_all_layers_1600x1200");
}

}  // namespace
}  // namespace qv7::test

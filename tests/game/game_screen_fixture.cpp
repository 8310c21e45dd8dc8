#include "tests/game/game_screen_fixture.hpp"

#include <filesystem>
#include <stdexcept>

#include "common/model/campaign.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/core/map.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/host/png_file.hpp"

namespace qv7::test {

void make_game_screen(RECORDING_WINDOW& w, CAMPAIGN& campaign) {
  w.set_map_size(campaign.tile_map()->width(), campaign.tile_map()->height());
  w.calculate_window_layout();
  w.calculate_map_rect();
  w.initialize_filled_tile_dc();
  w.initialize_mini_map_dc();
  w.initialize_mini_tile_dc();
  w.initialize_game_menu_buttons_dc();
  w.initialize_medal_sprite_dc();
  w.initialize_flag_sprite_dc();
  w.initialize_interceptor_escort_dc();
  w.initialize_industry_dc();
  w.initialize_background_bitmap();
  w.initialize_info_bar_dc();
  w.initialize_unit_box_bitmap();
  w.initialize_resource_box_bitmap();
  w.initialize_date_mini_map_box_bitmap();
  w.initialize_flag_mpp_box_bitmap();
  // Map objects made in code carry no picture: give them the first cell of
  // their sheet, so the map can be drawn.
  const auto give_picture = [](const auto& map) {
    for (std::int32_t x = 0; x < map->width(); ++x)
      for (std::int32_t y = 0; y < map->height(); ++y)
        if (const auto& item = map->item_at(x, y); item && item->index() == 0) item->set_index(1);
  };
  give_picture(campaign.tile_map());
  give_picture(campaign.river_map());
  give_picture(campaign.terrain_map());
  give_picture(campaign.resource_map());
  give_picture(campaign.unit_map());
  // The drawing surfaces and the map's sheets, as the game start makes them.
  w.initialize_primary_surface();
  w.initialize_buffer_surface();
  w.initialize_map_buffer_surface();
  w.initialize_map_surface();
  w.initialize_war_map_buffer_surface();
  w.refresh_surfaces();
  w.draw_map_on_mini_map_dc();
}

GAME_SCREEN::GAME_SCREEN(std::int32_t map_width, std::int32_t map_height, std::int32_t window_width,
                         std::int32_t window_height)
    : scenario_(window_width, window_height), builder_(map_width, map_height) {
  scenario_.set_setting("#WINDOW_WIDTH=", std::to_string(window_width));
  scenario_.set_setting("#WINDOW_HEIGHT=", std::to_string(window_height));
  for (std::int32_t id = 1; id <= 4; ++id) builder_.side(id, 2);
  builder_.side(5, 1).side(6, 1);
}

void GAME_SCREEN::start_game() {
  if (scenario_.start() != -1) throw std::runtime_error("the program did not start");
  RECORDING_WINDOW& w = window();
  game_ = std::make_shared<GAME>();
  game_->make(builder_.campaign(), options_, w.execution_path());
  game_->seed_random(1);
  w.set_game(game_);
  make_game_screen(w, campaign());
}

std::string GAME_SCREEN::boxes() {
  std::string all;
  for (const auto& box : scenario_.host().message_boxes()) all += box.text + "\n";
  return all;
}

std::uint32_t GAME_SCREEN::buffer_pixel(std::int32_t x, std::int32_t y) {
  return window().client_buffer_dc()->get_pixel(x, y).to_pixel();
}

void GAME_SCREEN::buffer_screenshot(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(QV7_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  plat::write_png(*window().client_buffer_bitmap(), (folder / (name + ".png")).string());
}

}  // namespace qv7::test

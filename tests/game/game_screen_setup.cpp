#include "tests/game/game_screen_setup.hpp"

#include <cstdint>

#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "game/main_window/main_window.hpp"

namespace qv7::test {

void make_game_screen(game::MAIN_WINDOW& w, CAMPAIGN& campaign) {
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

}  // namespace qv7::test

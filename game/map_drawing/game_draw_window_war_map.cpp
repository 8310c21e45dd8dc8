// The war map: the whole campaign map's ground, drawn band by band at full
// size on the map surface and shrunk into the war map picture.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/options.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "platform/dd/dd_flags.hpp"
#include "platform/dd/surface.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

void GAME_DRAW_WINDOW::draw_war_map_to_buffer() {
  const std::int32_t saved_x = map_offset_x_;
  const std::int32_t saved_y = map_offset_y_;
  // The picture shows the ground only: no selection plate and no lit
  // range. The switches come back however the drawing ends.
  const MAP_DRAWING_STATE saved_state = *this;
  struct RESTORE {
    GAME_DRAW_WINDOW& window;
    const MAP_DRAWING_STATE& state;
    std::int32_t x, y;
    ~RESTORE() {
      static_cast<MAP_DRAWING_STATE&>(window) = state;
      window.scan_columns_ = 0;
      window.scan_rows_ = 0;
      window.set_map_offset_x(x);
      window.set_map_offset_y(y);
    }
  } restore{*this, saved_state, saved_x, saved_y};
  try {
    terrain_position_selected = false;
    operating_unit = false;
    unloading_unit = false;
    placing_new_unit = false;
    // An empty list rather than none: a failure's report clears the lists
    // before the switches come back.
    unit_movement_list = std::make_shared<EDGES>();
    const OPTIONS& options = must(must(game_).options());
    const plat::Rect war = war_map_rect();
    const std::int32_t band_width = std::min(map_rect_.width(), 640);
    const std::int32_t band_height = std::min(map_rect_.height(), 320);
    const std::int32_t scaled_width = war.width() * band_width / (map_pixel_width() - 128);
    const std::int32_t scaled_height = war.height() * band_height / (map_pixel_height() - 64);
    plat::Rect source{64, 32, 64 + band_width, 32 + band_height};
    if (clip_war_map_bands_) {
      // The columns whose cells reach into the band, and the rows down to
      // the last whose odd cells' tall pictures (13 rows above the cell)
      // reach into it; the row after that is the block's last, whose odd
      // cells the scans leave out.
      scan_columns_ = (band_width + 63) / 64 + 1;
      scan_rows_ = (band_height + 45 + 63) / 64 + 1;
    }
    plat::Rect destination{0, 0, scaled_width, scaled_height};
    map_offset_y_ = 0;
    while (map_offset_y_ <= map_height() - 1) {
      map_offset_x_ = 0;
      source.right = source.left + band_width;
      destination.left = 0;
      destination.right = scaled_width;
      while (map_offset_x_ <= map_width() - 1) {
        draw_map_layer_on_map_surface(MAP_LAYER::tile, must(tile_sprite_array), tile_surface_);
        draw_weather_zone_border_on_map_surface();
        if (options.weather()) {
          draw_storms_on_map_surface();
          draw_primary_weather_border_on_map_surface();
          draw_frozen_sea_border_on_map_surface();
        }
        if (national_colors)
          draw_map_layer_on_map_surface(MAP_LAYER::tile, must(national_tile_sprite_array), national_tile_surface_);
        draw_map_layer_on_map_surface(MAP_LAYER::river, must(river_sprite_array), river_surface_);
        draw_map_layer_on_map_surface(MAP_LAYER::terrain, must(terrain_sprite_array), terrain_surface_);
        draw_map_layer_on_map_surface(MAP_LAYER::resource, must(resource_sprite_array), resource_surface_);
        if (borders) draw_border_on_map_surface();
        // A band that ends up empty (the map's last column or row alone, or
        // a band beyond the picture's edge) has nothing to copy.
        const bool empty = source.is_empty() || destination.is_empty() || destination.left >= war.right ||
                           destination.top >= war.bottom;
        if (!empty && !lost_surfaces())
          log_directx_failure("draw_war_map_to_buffer",
                              must(war_map_buffer_surface_).blt(&destination, must(map_surface_), &source,
                                                                plat::DDBLT_WAIT));
        map_offset_x_ += 10;
        destination.left = destination.right;
        destination.right = destination.left + scaled_width;
        if (destination.right > war.width() || map_width() - 1 < map_offset_x_ + 10) {
          destination.right = war.width();
          source.right = 64 * (map_width() - map_offset_x_);
        }
      }
      map_offset_y_ += 5;
      destination.top = destination.bottom;
      destination.bottom = destination.top + scaled_height;
      if (destination.bottom > war.height() || map_height() - 1 < map_offset_y_ + 5) {
        destination.bottom = war.height();
        source.bottom = map_height() - map_offset_y_ == 1 ? 64 : 64 * (map_height() - map_offset_y_) - 32;
      }
    }
  } catch (...) {
    rescue("draw_war_map_to_buffer");
  }
}

}  // namespace qv7::game

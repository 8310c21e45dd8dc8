// Drawing everything anew: the map surface, and the whole window picture in
// the client buffer, which the caller then shows.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/options.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

void GAME_DRAW_WINDOW::reset_map_surface() {
  try {
    draw_map_layers_on_map_surface();
  } catch (...) {
    rescue("reset_map_surface");
  }
}

void GAME_DRAW_WINDOW::draw_reset_buffer_dc() {
  try {
    const plat::Rect area = client_rect();
    must(client_buffer_dc_).bit_blt(0, 0, area.width(), area.height(), client_dc_.get(), 0, 0, plat::Rop::BLACKNESS);
    draw_background_to_buffer_dc();
    draw_info_bar_to_buffer_dc();
    draw_unit_box_to_buffer_dc();
    draw_resource_box_to_buffer_dc();
    draw_date_text_to_buffer_dc();
    draw_scroll_box_to_buffer_dc(map_offset_x(), map_offset_y());
    draw_mpp_text_to_buffer_dc();
    draw_all_game_menu_buttons_to_buffer_dc();
    draw_black_map_box_to_buffer_dc();
    // A network game may have changed the map while the picture stood.
    if (must(must(game_).options()).network()) draw_map_layers_on_map_surface();
    draw_map_to_buffer_dc();
    if (operating_unit || unloading_unit || placing_new_unit) {
      draw_message_text_to_buffer_dc(localized_text("#OPERATIONAL_MOVEMENT_TEXT_3="));
    }
    draw_timer_text_to_buffer_dc();
  } catch (...) {
    rescue("draw_reset_buffer_dc");
  }
}

}  // namespace qv7::game

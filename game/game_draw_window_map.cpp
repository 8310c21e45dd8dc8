// The map drawing routines of the game screen: declared here and filled by
// the map drawing level as it is built.
#include "common/core/failure.hpp"
#include "common/model/map_position.hpp"
#include "game/game_draw_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

void GAME_DRAW_WINDOW::reset_war_map_surface() {}
void GAME_DRAW_WINDOW::draw_client_buffer_to_screen() {}
// The dialogs take this copy as the picture behind them: afterwards the
// client buffer holds what the screen shows, without the message line.
void GAME_DRAW_WINDOW::draw_client_to_buffer_dc() {
  try {
    draw_message_text_to_screen("");
    if (!client_buffer_dc_ || !client_dc_) return;
    const plat::Rect area = client_rect();
    client_buffer_dc_->bit_blt(0, 0, area.width(), area.height(), client_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
  } catch (...) {
    rescue("draw_client_to_buffer_dc");
  }
}
void GAME_DRAW_WINDOW::draw_map_to_buffer_dc() {}
void GAME_DRAW_WINDOW::draw_chat_list_on_map_surface() {}
void GAME_DRAW_WINDOW::draw_map_entry_to_screen(const MAP_POSITION&) {}
void GAME_DRAW_WINDOW::draw_unit_selection_highlight_on_map_surface(const MAP_POSITION&) {}
void GAME_DRAW_WINDOW::draw_target_cursor_to_buffer(const MAP_POSITION&) {}
void GAME_DRAW_WINDOW::draw_unit_controlled_movement_path_to_buffer() {}
void GAME_DRAW_WINDOW::draw_weighted_unit_movement_path_to_buffer(const MAP_POSITION&) {}
void GAME_DRAW_WINDOW::draw_weighted_unit_unload_path_to_buffer(const MAP_POSITION&) {}
void GAME_DRAW_WINDOW::draw_resource_selection_highlight_on_map_surface(const MAP_POSITION&) {}

bool GAME_DRAW_WINDOW::lost_surfaces() {
  throw FAILURE("not built: lost_surfaces");
}

void GAME_DRAW_WINDOW::restore_lost_surfaces() {
  throw FAILURE("not built: restore_lost_surfaces");
}

void GAME_DRAW_WINDOW::refresh_surfaces() {
  throw FAILURE("not built: refresh_surfaces");
}

void GAME_DRAW_WINDOW::add_unit_and_update_fog_of_war_map(const ref<UNIT>&, const MAP_POSITION&) {
  throw FAILURE("not built: add_unit_and_update_fog_of_war_map");
}

void GAME_DRAW_WINDOW::remove_unit_and_update_fog_of_war_map(const MAP_POSITION&) {
  throw FAILURE("not built: remove_unit_and_update_fog_of_war_map");
}

}  // namespace qv7::game

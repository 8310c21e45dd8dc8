// The map drawing routines of the game screen: declared here and filled by
// the map drawing level as it is built.
#include "common/core/failure.hpp"
#include "common/model/map_position.hpp"
#include "game/game_draw_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

// An empty body returns at once and touches no surface or device context, so such a call has no
// effect even before the window's surfaces exist.
void GAME_DRAW_WINDOW::reset_war_map_surface() {}
void GAME_DRAW_WINDOW::reset_map_surface() {}
void GAME_DRAW_WINDOW::draw_reset_buffer_dc() {}
void GAME_DRAW_WINDOW::draw_client_buffer_to_screen() {}
// The dialogs take this copy as the picture behind them: afterwards the
// client buffer holds what the screen shows, without the message line.
void GAME_DRAW_WINDOW::draw_client_to_buffer_dc() {
  try {
    // Comes before the copy, so that whatever it changes on the screen is part of the picture
    // taken. It also comes before the test of the device contexts, so the message routine cannot
    // rely on client_dc_ being there.
    draw_message_text_to_screen("");
    // With either side missing no copy is made, and the client buffer keeps what it held.
    if (!client_buffer_dc_ || !client_dc_) return;
    const plat::Rect area = client_rect();
    // Copies from the screen into the buffer, corner to corner and unscaled, so a point has the
    // same coordinates in both.
    client_buffer_dc_->bit_blt(0, 0, area.width(), area.height(), client_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
  } catch (...) {
    // The catch covers the message routine as well as the copy; the string names this routine to
    // rescue.
    rescue("draw_client_to_buffer_dc");
  }
}
void GAME_DRAW_WINDOW::draw_all_game_menu_buttons_to_screen() {}
void GAME_DRAW_WINDOW::draw_all_game_menu_buttons_to_buffer_dc() {}
void GAME_DRAW_WINDOW::draw_blank_game_menu_buttons_to_screen() {}
void GAME_DRAW_WINDOW::draw_game_menu_button_to_buffer_dc(std::int32_t, std::int32_t) {}
void GAME_DRAW_WINDOW::draw_game_menu_button_to_screen(std::int32_t, std::int32_t) {}
void GAME_DRAW_WINDOW::draw_map_to_buffer_dc() {}
void GAME_DRAW_WINDOW::draw_mpp_text_to_screen() {}
void GAME_DRAW_WINDOW::draw_mpp_text_to_buffer_dc() {}
void GAME_DRAW_WINDOW::draw_unit_box_to_screen() {}
void GAME_DRAW_WINDOW::draw_resource_box_to_screen() {}
void GAME_DRAW_WINDOW::draw_info_bar_text_to_screen(std::int32_t, std::int32_t) {}
void GAME_DRAW_WINDOW::draw_unit_text_to_screen(std::int32_t, std::int32_t) {}
void GAME_DRAW_WINDOW::draw_resource_text_to_screen(std::int32_t, std::int32_t) {}
void GAME_DRAW_WINDOW::draw_defender_text_to_screen(std::int32_t, std::int32_t) {}
void GAME_DRAW_WINDOW::draw_estimated_combat_losses_text_to_screen(const MAP_POSITION&, const MAP_POSITION&) {}
// Must accept an empty string, because draw_client_to_buffer_dc passes one.
void GAME_DRAW_WINDOW::draw_message_text_to_screen(const std::string&) {}
void GAME_DRAW_WINDOW::draw_disabled_message_text_to_screen(const std::string&) {}
void GAME_DRAW_WINDOW::draw_timer_text_to_screen() {}
void GAME_DRAW_WINDOW::draw_mini_map_to_screen() {}
void GAME_DRAW_WINDOW::draw_map_on_mini_map_dc() {}
void GAME_DRAW_WINDOW::draw_scroll_box_to_screen(std::int32_t, std::int32_t) {}
void GAME_DRAW_WINDOW::draw_chat_list_on_map_surface() {}
void GAME_DRAW_WINDOW::draw_map_entry_to_screen(const MAP_POSITION&) {}
void GAME_DRAW_WINDOW::draw_unit_selection_highlight_on_map_surface(const MAP_POSITION&) {}
void GAME_DRAW_WINDOW::draw_target_cursor_to_buffer(const MAP_POSITION&) {}
void GAME_DRAW_WINDOW::draw_unit_controlled_movement_path_to_buffer() {}
void GAME_DRAW_WINDOW::draw_weighted_unit_movement_path_to_buffer(const MAP_POSITION&) {}
void GAME_DRAW_WINDOW::draw_weighted_unit_unload_path_to_buffer(const MAP_POSITION&) {}
void GAME_DRAW_WINDOW::draw_info_bar_to_screen() {}
void GAME_DRAW_WINDOW::draw_date_mini_map_box_to_screen() {}
void GAME_DRAW_WINDOW::draw_date_text_to_screen() {}
void GAME_DRAW_WINDOW::draw_flag_mpp_box_to_screen() {}
void GAME_DRAW_WINDOW::draw_resource_selection_highlight_on_map_surface(const MAP_POSITION&) {}
void GAME_DRAW_WINDOW::draw_update_mini_map_dc(const MAP_POSITION&) {}
void GAME_DRAW_WINDOW::draw_working_text_to_screen(const std::string&) {}

void GAME_DRAW_WINDOW::draw_map_surface_to_buffer() {}
void GAME_DRAW_WINDOW::draw_map_to_screen_from_buffer() {}
// The first pair of numbers is the tile, the second its displacement in pixels; the parameters
// have no names here because the body reads none of them.
void GAME_DRAW_WINDOW::draw_map_entry_to_buffer(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void GAME_DRAW_WINDOW::draw_map_entry_to_screen_from_buffer(const MAP_POSITION&) {}
void GAME_DRAW_WINDOW::draw_counter_to_buffer(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void GAME_DRAW_WINDOW::draw_unit_flag_to_buffer(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void GAME_DRAW_WINDOW::draw_unit_strength_to_buffer(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void GAME_DRAW_WINDOW::draw_unit_level_to_buffer(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void GAME_DRAW_WINDOW::draw_unit_mode_to_buffer(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
// The surface comes by reference to its shared pointer: no ownership is taken, and a null one is
// not followed.
void GAME_DRAW_WINDOW::draw_sprite_to_buffer(const std::shared_ptr<plat::Surface>&, std::int32_t, std::int32_t,
                                             std::int32_t, std::int32_t, std::int32_t) {}
void GAME_DRAW_WINDOW::draw_sprite_on_map_surface(const std::shared_ptr<plat::Surface>&, std::int32_t, std::int32_t,
                                                  std::int32_t) {}

// The throw leaves on every path, so the function needs no return value; a caller gets neither
// true nor false but must be ready for the FAILURE.
bool GAME_DRAW_WINDOW::lost_surfaces() {
  throw FAILURE("not built: lost_surfaces");
}

// Unlike the empty routines above, this one does not let a call pass unnoticed: the exception
// reaches the caller, and no surface has been touched by then.
void GAME_DRAW_WINDOW::restore_lost_surfaces() {
  throw FAILURE("not built: restore_lost_surfaces");
}

void GAME_DRAW_WINDOW::refresh_surfaces() {
  throw FAILURE("not built: refresh_surfaces");
}

// The exception comes before anything is stored or drawn, so the chat lines stay as they were.
void GAME_DRAW_WINDOW::draw_chat_text_to_screen(const std::string&, plat::Color) {
  throw FAILURE("not built: draw_chat_text_to_screen");
}

// No position is made, not even a null one; code after the call does not run unless the caller
// catches the FAILURE.
ref<MAP_POSITION> GAME_DRAW_WINDOW::scaled_map_mouse_position(const plat::Rect&, std::int32_t, std::int32_t) {
  throw FAILURE("not built: scaled_map_mouse_position");
}

}  // namespace qv7::game

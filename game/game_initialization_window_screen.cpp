// The game screen's frame: declared here, built with the game screen.
// Until then the features that only draw (tool tips, box pictures) are
// empty, as the chain's stub rule has it.
#include "common/core/failure.hpp"
#include "common/core/time.hpp"
#include "game/game_initialization_window.hpp"

namespace qv7::game {

void GAME_INITIALIZATION_WINDOW::change_cursor_to_no() { throw FAILURE("not built: change_cursor_to_no"); }
std::int32_t GAME_INITIALIZATION_WINDOW::game_menu_button_command(std::int32_t) {
  throw FAILURE("not built: game_menu_button_command");
}
void GAME_INITIALIZATION_WINDOW::set_game_menu_tool_tips() {}
plat::Rect GAME_INITIALIZATION_WINDOW::info_bar_left_text_rect() {
  throw FAILURE("not built: info_bar_left_text_rect");
}
void GAME_INITIALIZATION_WINDOW::initialize_info_bar_dc() {}
void GAME_INITIALIZATION_WINDOW::initialize_unit_box_bitmap() {}
void GAME_INITIALIZATION_WINDOW::initialize_resource_box_bitmap() {}
void GAME_INITIALIZATION_WINDOW::initialize_date_mini_map_box_bitmap() {}
void GAME_INITIALIZATION_WINDOW::initialize_flag_mpp_box_bitmap() {}
ref<TIME> GAME_INITIALIZATION_WINDOW::network_time_remaining() { throw FAILURE("not built: network_time_remaining"); }

}  // namespace qv7::game

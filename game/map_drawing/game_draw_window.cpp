/*
 * Switches the display to the window size in the settings file while the program runs. The path
 * runs from reading the settings through new layout figures, release of the old surfaces, the
 * DirectDraw mode change and the window move to fresh surfaces and a recentred map. The surface
 * and map steps run only when initialized() holds, so the start screens get just the mode, the
 * window and the client buffer.
 */
#include "game/map_drawing/game_draw_window.hpp"

#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/model/map_position.hpp"
#include "platform/dd/dd_flags.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/direct_draw.hpp"

namespace qv7::game {

void GAME_DRAW_WINDOW::change_cooperative_level(bool force) {
  try {
    const std::string settings = execution_path() + "qv7.ini";
    set_settings_list(settings);
    sound_effects_ = setting_value("#SOUND_EFFECTS=") == 1 && sound_enabled();
    const std::int32_t width = truncate_to_int(setting_value("#WINDOW_WIDTH="));
    const std::int32_t height = truncate_to_int(setting_value("#WINDOW_HEIGHT="));
    const bool changed = main_window_width() != width || main_window_height() != height;
    if (!changed && !force) return;
    // The middle of the view as the player saw it, so that it stays the
    // middle at the new size.
    const std::int32_t centre_x = map_offset_x() + max_visible_horizontal_tiles() / 2;
    // Both halves are integer divisions: offset 40 with 31 visible tiles gives 40 + 15 = 55.
    const std::int32_t centre_y = map_offset_y() + max_visible_vertical_tiles() / 2;
    set_main_window_size(width, height);
    calculate_window_layout();
    calculate_map_rect();
    // DirectDraw surfaces do not survive a mode change intact, so they go before it and are made
    // again once the new mode is set.
    if (initialized()) release_surfaces();
    plat::DirectDraw& draw = must(dd_);
    std::int32_t result = draw.set_cooperative_level(plat::DDSCL_NORMAL);
    if (result != plat::DD_OK) throw FAILURE("The normal cooperative level was refused", result);
    // DirectDraw accepts the exclusive flag only together with the fullscreen one; ALLOWREBOOT
    // keeps Ctrl+Alt+Del working meanwhile.
    result = draw.set_cooperative_level(plat::DDSCL_FULLSCREEN | plat::DDSCL_EXCLUSIVE | plat::DDSCL_ALLOWREBOOT);
    if (result != plat::DD_OK) throw FAILURE("The exclusive cooperative level was refused", result);
    result = draw.set_display_mode(width, height, screen_bits_per_pixel(), 0, 0);
    if (result != plat::DD_OK) throw FAILURE("The display mode was refused", result);
    // Centres the window: a screen 1920 wide and a window 1024 wide give a left edge of 960 - 512
    // = 448.
    move(screen_width() / 2 - width / 2, screen_height() / 2 - height / 2, width, height, false);
    if (initialized()) recreate_game_surfaces();
    initialize_client_buffer_dc();
    if (initialized()) {
      // The tile at the middle of the view stays there.
      reset_last_map_position();
      MAP_POSITION centre;
      centre.make(centre_x, centre_y);
      center_map_on_map_position(centre, true);
      reset_war_map_surface();
      reset_map_surface();
    }
  } catch (...) {
    // Refused DirectDraw calls arrive here too, with the steps after them skipped.
    rescue("change_cooperative_level");
  }
}

void GAME_DRAW_WINDOW::recreate_game_surfaces() {
  initialize_primary_surface();
  initialize_buffer_surface();
  initialize_map_buffer_surface();
  initialize_map_surface();
  initialize_war_map_buffer_surface();
  refresh_surfaces();
  // The pictures whose size follows the window; the date and mini-map box
  // has one size and is kept.
  initialize_info_bar_dc();
  initialize_unit_box_bitmap();
  initialize_resource_box_bitmap();
  initialize_flag_mpp_box_bitmap();
}

}  // namespace qv7::game

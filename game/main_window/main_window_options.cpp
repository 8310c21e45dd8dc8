// Command 27: the options dialog during a game, then the display switches,
// the game options (while changes are allowed) and the styles read again,
// and the picture brought in line with them.
#include <cmath>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "game/dialogs/setup/options_dialog.hpp"
#include "game/main_window/main_window.hpp"

namespace qv7::game {

namespace {

// Applies the options dialog to a running game. The old values of three switches are remembered
// first, then settings are read back and compared with them, so that fog, action points and unit
// pictures are recalculated only where something changed. Unit flashing is stopped for the whole
// pass and restarted at the end, after the screen has been redrawn.
constexpr std::int32_t research_item = 5;
constexpr std::int32_t diplomacy_item = 6;

}  // namespace

void MAIN_WINDOW::options_command() {
  GAME& rules = must(game());
  OPTIONS& options = must(rules.options());
  const CAMPAIGN& campaign = must(rules.campaign());
  // These have to be read before the dialog and the settings below overwrite them; the comparisons
  // further down depend on them.
  const bool old_three_d_units = three_d_units;
  const bool old_fog_of_war = options.fog_of_war();
  const bool old_weather = options.weather();

  change_cursot_to_wait();
  stop_unit_flashing();
  options_dialog()->run_modal();
  change_cursor_to_default();
  change_cursot_to_wait();

  read_display_switches();
  // The fraction is dropped before the comparison: 1.0 and 1.9 count as on, 0.5 and 2.0 as off.
  const auto on = [this](const char* key) { return std::trunc(setting_value(key)) == 1; };
  if (options.allow_changes()) {
    options.set_fog_of_war(on("#FOG_OF_WAR="));
    options.set_weather(on("#WEATHER="));
    options.set_undo_moves(on("#UNDO_MOVES="));
    options.set_allow_changes(on("#ALLOW_CHANGES="));
    options.set_production_delay(on("#PRODUCTION_DELAY="));
    options.set_soft_build_limits(on("#SOFT_BUILD_LIMITS="));
  }
  // Asked again because the block above may just have switched allow_changes off. In that case
  // research and diplomacy already keep their old values in this same pass.
  if (options.allow_changes()) {
    // A campaign without research leaves the option untouched, whatever the setting says;
    // diplomacy follows the same rule.
    if (campaign.research()) options.set_research(on("#RESEARCH="));
    if (campaign.diplomacy()) options.set_diplomacy(on("#DIPLOMACY="));
  }
  border_style = static_cast<std::int32_t>(std::trunc(setting_value("#BORDER_STYLE=")));
  land_counter_style = static_cast<std::int32_t>(std::trunc(setting_value("#LAND_COUNTER_STYLE=")));
  naval_counter_style = static_cast<std::int32_t>(std::trunc(setting_value("#NAVAL_COUNTER_STYLE=")));
  // The button state is 0 while the option is on and 4 while it is off. It is set on every pass,
  // even when changes are not allowed.
  game_menu_button_states_->put(options.research() ? 0 : 4, research_item);
  game_menu_button_states_->put(options.diplomacy() ? 0 : 4, diplomacy_item);

  const bool three_d_changed = three_d_units != old_three_d_units;
  const bool fog_changed = options.fog_of_war() != old_fog_of_war;
  if (three_d_changed || fog_changed) {
    // Fog comes before the check of the unit map, so that the check works on the new visibility.
    if (fog_changed) rules.calculate_fog_of_war(true);
    verify_mirror_status_of_unit_map();
  }
  if (options.weather() != old_weather) {
    // Only the side whose turn it is gets its action points recalculated.
    if (campaign.axis_turn()) {
      rules.calculate_axis_action_points_after_weather_flag_change();
    } else {
      rules.calculate_allied_action_points_after_weather_flag_change();
    }
  }
  if (options_dialog()->result_id() == 2) {
    change_cooperative_level(false);
    draw_reset_buffer_dc();
    draw_client_buffer_to_screen();
    draw_all_game_menu_buttons_to_screen();
    draw_mini_map_to_screen();
    draw_scroll_box_to_screen(map_offset_x_, map_offset_y_);
  } else {
    if (three_d_changed) {
      // The unit and flag surfaces are rebuilt before the map layers are drawn below, or the map
      // would still show units in the old style.
      initialize_unit_surface();
      initialize_unit_silhouettes_surface();
      // The flags beside the units follow the style too: a switch to 3-D
      // needs the mirrored flags as well as the mirrored units.
      initialize_three_d_flag_surface();
    }
    // Order matters: the buffer is reset, the layers go onto the map surface, the map goes into
    // the buffer, and only then is the buffer copied to the screen.
    draw_reset_buffer_dc();
    draw_map_layers_on_map_surface();
    draw_map_to_buffer_dc();
    draw_client_buffer_to_screen();
    draw_all_game_menu_buttons_to_screen();
  }
  start_unit_flashing();
  change_cursor_to_default();
}

}  // namespace qv7::game

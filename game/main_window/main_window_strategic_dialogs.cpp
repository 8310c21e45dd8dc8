// The main window's ways into the strategic dialogs: the map, diplomacy and
// reports commands.
#include "common/game_rules/game.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "game/dialogs/strategy/diplomacy_dialog.hpp"
#include "game/dialogs/strategy/map_dialog.hpp"
#include "game/dialogs/strategy/reports_dialog.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/main_window/main_window.hpp"

namespace qv7::game {

// Runs the map dialog modally and then catches up with what waited for it: an optional new centre,
// the convoy event lists, the naval connection map and the missed splashes. Unit flashing stays
// stopped from before the dialog until the last splash has been shown.
void MAIN_WINDOW::map_command() {
  change_cursot_to_wait();
  stop_unit_flashing();
  const ref<MAP_DIALOG> dialog = map_dialog();
  dialog->run_modal();
  change_cursor_to_default();
  change_cursot_to_wait();
  verify_mirror_status_of_unit_map();
  // A null position means there is no tile to centre on, so the view keeps its offset.
  if (const ref<MAP_POSITION>& centre = dialog->center_position()) {
    center_map_on_map_position(*centre, false);
    draw_map_layers_on_map_surface();
    draw_reset_buffer_dc();
  }
  draw_client_buffer_to_screen();
  draw_all_game_menu_buttons_to_screen();
  // The middle tile comes from the current offset plus half the visible tiles: offset 10 with 20
  // visible columns gives column 20.
  center_map_on_map_position(*new_map_position(map_offset_x() + max_visible_horizontal_tiles() / 2,
                                                map_offset_y() + max_visible_vertical_tiles() / 2),
                             true);
  handle_active_convoy_event_list();
  handle_inactive_convoy_event_list();
  must(game_).calculate_naval_connection_map(true);
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  // Centring wrote the view's coordinates into the info bar: it tells of
  // the tile under the pointer again.
  draw_info_bar_text_under_pointer();
  delay(250);
  // Messages that came while the window could not show them.
  for (const SUMMARY_ENTRY& entry : missed_splash_list_) {
    splash_message_dialog()->activate_dialog(3000, entry.text, entry.country_id);
    draw_map_to_screen();
    delay(500);
  }
  // Emptied only after the loop has gone through it, so that a message is not shown again after
  // the next map dialog.
  missed_splash_list_.clear();
  start_unit_flashing();
  change_cursor_to_default();
  if (must(game_->options()).network()) send_replay_list_and_autosave();
}

// Shared frame of the diplomacy and reports commands. show has to block until its dialog is
// closed, because the redraw and the restart of the flashing follow at once. The points text goes
// into the buffer before the buffer is copied to the screen.
void MAIN_WINDOW::run_strategic_dialog(const std::function<void()>& show) {
  change_cursot_to_wait();
  stop_unit_flashing();
  show();
  change_cursor_to_default();
  change_cursot_to_wait();
  draw_mpp_text_to_buffer_dc();
  draw_client_buffer_to_screen();
  draw_all_game_menu_buttons_to_screen();
  start_unit_flashing();
  change_cursor_to_default();
}

void MAIN_WINDOW::diplomacy_command() {
  run_strategic_dialog([&] { diplomacy_dialog()->run_modal(); });
}

void MAIN_WINDOW::reports_command() {
  run_strategic_dialog([&] { reports_dialog()->run_modal(); });
}

}  // namespace qv7::game

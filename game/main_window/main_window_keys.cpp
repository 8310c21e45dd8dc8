// The keyboard shortcuts of the game screen: map view switches, the next
// active unit, the game-menu commands (only while their button is active
// and no unit action is under way) and the debug displays.
#include "game/main_window/main_window.hpp"

namespace qv7::game {

bool MAIN_WINDOW::busy() const {
  return (unit_position_selected && (selected_unit_is_moveable || unit_moved)) || placing_new_unit ||
         operating_unit || unloading_unit || temporarily_hiding_units || playing_replay;
}

void MAIN_WINDOW::game_screen_char(int character) {
  const bool in_mode = placing_new_unit || operating_unit || unloading_unit || temporarily_hiding_units;
  const auto button_command = [&](std::int32_t button, bool allowed) {
    if (allowed && game_menu_button_states_->item(button) != 4) on_menu_command(14 + button);
  };
  switch (character) {
    case 'G':
    case 'g':
      if (!busy()) toggle_grid();
      return;
    case 'H':
    case 'h':
      // Hiding units does not count: the key shows them again.
      if (!((unit_position_selected && (selected_unit_is_moveable || unit_moved)) || placing_new_unit ||
            operating_unit || unloading_unit || playing_replay))
        hide_show_units();
      return;
    case 'N':
    case 'n':
      if (!target_cursor_set && !in_mode && !playing_replay) select_next_active_unit();
      return;
    case 5:
      button_command(1, !busy());
      return;
    case 16:
      button_command(2, !busy());
      return;
    case 14:
      button_command(3, !busy());
      return;
    case 13:
      button_command(4, !busy());
      return;
    case 18:
      button_command(5, !busy());
      return;
    case 4:
      button_command(6, !busy());
      return;
    case 9:
      button_command(7, !busy());
      return;
    case 'T':
    case 't':
      button_command(12, !busy());
      return;
    case 15:
      button_command(13, !busy());
      return;
    case 19:
      button_command(14, !busy());
      return;
    case 17:
      // A running replay does not count: the game can be left.
      button_command(15, !((unit_position_selected && (selected_unit_is_moveable || unit_moved)) ||
                           placing_new_unit || operating_unit || unloading_unit || temporarily_hiding_units));
      return;
    case '`':
      if (unit_position_selected) display_unit_plan_info();
      else if (!in_mode) display_artificial_intelligence_info();
      return;
    default:
      return;
  }
}

}  // namespace qv7::game

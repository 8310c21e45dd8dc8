// The menu commands 8 to 60: the main-menu buttons, the game-menu buttons,
// the keyboard shortcuts and the pop-up menus all end here.
#include "game/dialogs/setup/settings_dialog.hpp"
#include "game/main_window/main_window.hpp"

namespace qv7::game {

// Everything runs inside dispatch under this name. Code that is already carrying out a command,
// such as purchase_command, calls run_command directly instead of coming through here again.
void MAIN_WINDOW::on_menu_command(int id) {
  dispatch("on_menu_command", [&] { run_command(id); });
}

// Ids 8 to 32 have a case each, and the rest up to 60 go on to unit_command with their id
// unchanged. Id 40, for example, passes the range test, matches no case and ends in the default
// branch.
void MAIN_WINDOW::run_command(int id) {
  // Ids outside 8..60 are not commands.
  if (id < 8 || id > 60) return;
  switch (id) {
    case 8:
      new_campaign_game_command();
      return;
    case 9:
      multiplayer_command();
      return;
    case 10:
      load_saved_game_command();
      return;
    case 11:
      load_multiplayer_saved_game();
      return;
    case 12:
      settings_command();
      return;
    case 13:
      credits_command();
      return;
    case 14:
      side_password_command();
      return;
    case 15:
      end_turn_command();
      return;
    case 16:
      purchase_command();
      return;
    case 17:
      new_units_command();
      return;
    case 18:
      map_command();
      return;
    case 19:
      research_command();
      return;
    case 20:
      diplomacy_command();
      return;
    case 21:
      reports_command();
      return;
    case 22:
      // Page 1 is opened here and command 32 leads back to page 0; both store the page through the
      // same method.
      show_game_menu_page(1, "#GAME_MENU_TEXT_8a=");
      return;
    case 23:
      toggle_grid();
      draw_message_text_to_screen(localized_text("#GAME_MENU_TEXT_1a="));
      return;
    case 24:
      hide_show_units();
      draw_message_text_to_screen(localized_text("#GAME_MENU_TEXT_2a="));
      return;
    case 25:
      select_next_active_unit();
      // Selecting commits an open move, whose failed send releases the game.
      if (!game_) return;
      draw_message_text_to_screen(localized_text("#GAME_MENU_TEXT_3a="));
      return;
    case 26:
      chat_command();
      return;
    case 27:
      options_command();
      return;
    case 28:
      save_command();
      return;
    case 29:
      quit_command();
      return;
    case 30:
      leave_game_command();
      return;
    case 31:
      close_email_game_command();
      return;
    case 32:
      show_game_menu_page(0, "#GAME_MENU_TEXT_8=");
      return;
    default:  // 33 to 60: the unit commands
      unit_command(id);
      return;
  }
}

// The cooperative level is changed only after the dialog has returned, with the wait cursor shown
// meanwhile.
void MAIN_WINDOW::settings_command() {
  change_cursot_to_wait();
  settings_dialog()->activate_dialog(this);
  change_cursor_to_default();
  change_cursot_to_wait();
  change_cooperative_level(false);
  change_cursor_to_default();
}

// Switches from the main screen to the credits. The sounds and the first picture come before the
// timer, which starts last because it needs the scroll position.
void MAIN_WINDOW::credits_command() {
  // Both flags are switched before the forced paint below, so that it already finds the credits
  // state.
  show_main_screen_ = false;
  show_credits_ = true;
  change_cursot_to_wait();
  stop_main_screen_sound_timer();
  if (sound_effects_) {
    sound_initialize_credits_buffer();
    sound_play_credits_sound();
    // The intro and theme buffers are given up only if they are still held.
    if (!sound_is_intro_released()) sound_release_intro_buffer();
    if (!sound_is_theme_released()) sound_release_theme_buffer();
  }
  // Paints at once instead of waiting for a paint message; validating afterwards keeps the same
  // area from being painted a second time.
  invalidate();
  on_paint();
  validate();
  change_cursor_to_default();
  delay(250);
  draw_credits_to_buffer();
  // The text starts at the lower edge of the bottom line. If that edge is at 600, the current
  // position is 600 and the last one 590. Both must be set before the timer runs.
  credits_y_ = credits_bottom_line_rect().bottom;
  last_credits_y_ = credits_y_ - 10;
  start_credits_timer();
}

}  // namespace qv7::game

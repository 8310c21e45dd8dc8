// Painting and the timers: which screen the window shows, and the periodic
// work of the start screens and of a running game.
#include "common/core/failure.hpp"
#include "common/core/time.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/options.hpp"
#include "game/dialogs/splashes/information_message_main_dialog.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "game/initialization/game_menu_commands.hpp"
#include "game/main_window/main_window.hpp"
#include "game/sound/sound.hpp"
#include "platform/dd/direct_draw.hpp"

namespace qv7::game {

namespace {

// Chooses what the window draws from its show flags and does the periodic work of the timers.
// Painting a running game also catches up on dialogs that were skipped earlier: a flag remembers
// each one, and a later paint clears the flag and runs the matching command. Such paints therefore
// change the game's state as well as the picture. Both handlers run their bodies through dispatch
// and hold back while handlers are resting after a failure.
constexpr int save_command_id = 28;
constexpr int close_email_game_command_id = 31;

// Existence is tested first, so visibility is asked only of a dialog that has a window.
bool shown(const plat::Window& dialog) { return dialog.exists() && dialog.is_visible(); }

}  // namespace

void MAIN_WINDOW::on_paint() {
  dispatch("on_paint", [&] {
    // While a fatal failure is being reported nothing is drawn.
    if (handlers_resting() || !is_visible() || !has_focus()) return;
    // The flags are tried in order and the first one set wins, so a splash hides the main screen
    // even when both flags are on.
    if (show_splash_1_ || show_splash_2_) {
      draw_splash_screen(show_splash_1_ ? splash_1_bitmap_ : splash_2_bitmap_);
    } else if (show_main_screen_) {
      draw_main_screen();
      if (sound_effects_) {
        // The timer for the theme waits until the intro sound has ended or been released; until
        // then a paint leaves it alone.
        if (sound_is_intro_released() || !sound_is_intro_playing()) start_main_screen_sound_timer();
      } else {
        stop_main_screen_sound_timer();
      }
    } else if (show_credits_) {
      draw_credits_screen();
    } else if (show_game_) {
      paint_game_screen();
    }
  });
}

void MAIN_WINDOW::draw_selection_texts_to_screen() {
  if (operating_unit || unloading_unit || placing_new_unit) return;
  if (unit_position_selected) {
    // After a move the text follows the unit to its new position; before it, the position selected
    // last is used.
    const MAP_POSITION& at = must(unit_moved ? unit_moved_to_position : last_unit_position_selected);
    draw_unit_text_to_screen(at.x(), at.y());
  }
  if (resource_position_selected) {
    const MAP_POSITION& at = must(last_resource_position_selected);
    draw_resource_text_to_screen(at.x(), at.y());
  }
}

void MAIN_WINDOW::draw_selection_boxes_to_screen() {
  draw_unit_box_to_screen();
  draw_resource_box_to_screen();
  draw_selection_texts_to_screen();
}

void MAIN_WINDOW::paint_game_screen() {
  // Leaves before any flag is looked at, so a skipped dialog stays remembered for a later paint.
  if (lost_surfaces()) return;
  const bool boxed = shown(*information_message_main_dialog()) || shown(*question_message_main_dialog());
  // A joined game whose side's password the host has not proven is not
  // shown: its prompt, and the box of a join that failed, stand on the
  // blank screen.
  if (join_awaits_proof()) {
    if (!dialog_popped_up_ && !boxed) blank_game_screen();
    return;
  }
  const bool carry_over = new_units_dialog_skipped_ || hotseat_password_dialog_skipped_ ||
                          email_save_game_dialog_skipped_;
  // The plain redraw needs all three to be absent: drawing over an open popup or message box would
  // cover it, and a skipped dialog has to be run instead.
  if (!dialog_popped_up_ && !carry_over && !boxed) {
    change_cursot_to_wait();
    draw_reset_buffer_dc();
    draw_client_buffer_to_screen();
    draw_mini_map_to_screen();
    draw_scroll_box_to_screen(map_offset_x_, map_offset_y_);
    draw_selection_texts_to_screen();
    const bool network = game() && game()->options() && game()->options()->network();
    // The wait cursor stays in a network game while the other side's moves are shown or play has
    // not started yet.
    if (!(network && (playing_replay || !network_started_))) change_cursor_to_default();
    return;
  }
  // One carried-over dialog per paint; the commands draw what they change.
  if (new_units_dialog_skipped_) {
    // Cleared before the command runs, because a paint during the command would otherwise find the
    // flag set and could run it again.
    new_units_dialog_skipped_ = false;
    run_command(new_units_command_id);
  } else if (hotseat_password_dialog_skipped_) {
    hotseat_password_dialog_skipped_ = false;
    run_command(password_command_id);
    // The password command may have closed the window down; the new player's screen, summaries and
    // units follow only if it has not.
    if (initialized()) {
      change_cursot_to_wait();
      draw_reset_buffer_dc();
      draw_client_buffer_to_screen();
      draw_all_game_menu_buttons_to_screen();
      change_cursor_to_default();
      handle_splash_summaries();
      handle_naval_loop_arrivals(true);
      run_command(new_units_command_id);
    }
  } else if (email_save_game_dialog_skipped_) {
    email_save_game_dialog_skipped_ = false;
    // Saving comes before closing, while the game to be saved is still there.
    run_command(save_command_id);
    run_command(close_email_game_command_id);
  }
}

void MAIN_WINDOW::on_timer(int id) {
  dispatch("on_timer", [&] {
    if (id == 6 && sound_effects_ && show_main_screen_ && (sound_is_intro_released() || !sound_is_intro_playing()) &&
        !sound_is_theme_playing()) {
      sound_play_theme_sound();
      if (!sound_is_intro_released()) sound_release_intro_buffer();
    }
    if (initialized() && !handlers_resting()) on_game_timer(id);
    // Tested after the game timer has run, so a fatal error raised there also stops the credits.
    if (id == 7 && !die_error_raised()) {
      draw_credits_to_screen(credits_y_, last_credits_y_);
      credits_y_ = last_credits_y_;
      // Each tick moves the text up by 10. From 20 and 10 a tick draws and leaves 10 and 0, the
      // next leaves 0 and -10 and ends the timer. The end is an exact match with 0, so the
      // positions must be multiples of 10.
      last_credits_y_ = credits_y_ - 10;
      if (credits_y_ == 0) kill_timer(7);
    }
  });
}

}  // namespace qv7::game

// The map dialog's timers and flashing, its commands (the two child maps and
// closing), the presses on buttons and on the map, releases and closing from
// outside.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "game/dialogs/strategy/convoy_map_dialog.hpp"
#include "game/dialogs/strategy/map_dialog.hpp"
#include "game/dialogs/base/shown_over.hpp"
#include "game/dialogs/strategy/war_map_dialog.hpp"
#include "game/main_window/main_window.hpp"

namespace qv7::game {

// The 50 ms tick only polls: animate_flashing redraws when the 500 ms flash timer has expired, and
// returns at once on the other ticks.
void MAP_DIALOG::start_animation_timer() { set_timer(animation_timer, animation_period_ms); }

void MAP_DIALOG::stop_animation_timer() { kill_timer(animation_timer); }

// A running timer is left alone, so a second call does not restart the current flash period.
void MAP_DIALOG::start_flash_timer() {
  if (flash_timer_.started()) return;
  flash_timer_.set_delay(flash_period_ms);
  flash_timer_.start();
}

// Each step first lays plain markers for the side to move, then flash cells over them on every
// second step. As active_units_flashing_ starts false, the first step shows plain markers and sets
// it, and the second shows the flash cells.
void MAP_DIALOG::animate_flashing() {
  try {
    if (!flash_timer_.started() || !client_dc_ || !flash_timer_.expired()) return;
    const bool axis_turn = must(must(main_window().game()).campaign()).axis_turn();
    if (axis_turn) draw_axis_activation_sprites_to_buffer();
    else draw_allied_activation_sprites_to_buffer();
    if (active_units_flashing_) draw_side_markers(axis_turn, true);
    draw_map_buffer_dc_to_screen();
    active_units_flashing_ = !active_units_flashing_;
  } catch (...) {
    rescue_feature("animate_flashing");
  }
}

// Redraws both sides' plain markers, so that no flash cell is left on screen. A second call finds
// the timer stopped and returns.
void MAP_DIALOG::stop_flashing() {
  try {
    if (!flash_timer_.started()) return;
    flash_timer_.stop();
    active_units_flashing_ = false;
    if (!client_dc_) return;
    draw_activation_sprites_to_buffer();
    draw_map_buffer_dc_to_screen();
  } catch (...) {
    rescue_feature("stop_flashing");
  }
}

void MAP_DIALOG::on_timer(int id) {
  try {
    if (id == surface_timer) {
      if (is_visible() && !main_window().die_error_raised()) restore_lost_surfaces_of_main_window();
    } else if (id == animation_timer) {
      animate_flashing();
    }
  } catch (...) {
    rescue_feature("on_timer");
  }
}

// Timers and flashing stop before the child opens, so that no tick draws the map over it;
// activate_dialog returns when the child has closed.
void MAP_DIALOG::open_child(bool war_map) {
  kill_timer(surface_timer);
  stop_animation_timer();
  stop_flashing();
  if (war_map) war_map_dialog()->activate_dialog(parent_window_);
  else convoy_map_dialog()->activate_dialog(parent_window_);
  // Closed from outside while the child ran: the dialog has ended too.
  if (!client_dc_) return;
  start_animation_timer();
  start_flash_timer();
  // The face has to be repainted where the child covered it, and mouse moves wait for that.
  painted_ = false;
}

void MAP_DIALOG::on_menu_command(int id) {
  try {
    switch (id) {
      case 40001:
        open_child(true);
        return;
      case 40002:
        open_child(false);
        return;
      case 40003:
        // Also the path for a click on the map and for close_dialog, so the timers are stopped in
        // one place before the dialog ends.
        kill_timer(surface_timer);
        stop_animation_timer();
        stop_flashing();
        close_with_result(2);
        return;
      default:
        return;
    }
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

void MAP_DIALOG::on_left_button_down(std::uint32_t keys, int x, int y) {
  GAME_DIALOG::on_left_button_down(keys, x, y);
  try {
    MAIN_WINDOW& main = main_window();
    const plat::Rect map = map_rect();
    if (!mouse_on_rect(map, x, y)) return;
    // Stored before the close command, so the tile is in place when the caller reads it after the
    // dialog has ended.
    center_position_ = main.scaled_map_mouse_position(map, x, y);
    if (main.sound_effects()) main.sound_play_button_click_sound();
    on_menu_command(40003);
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

// A child still shown is closed before the dialog beneath it, which then takes the same path as
// its close button.
void MAP_DIALOG::close_dialog() {
  try {
    if (shown_over(*war_map_dialog())) war_map_dialog()->close_dialog();
    if (shown_over(*convoy_map_dialog())) convoy_map_dialog()->close_dialog();
    on_menu_command(40003);
  } catch (...) {
    rescue_feature("close_dialog");
  }
}

}  // namespace qv7::game

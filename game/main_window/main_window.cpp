/*
 * Handles showing, focus, destruction and key presses for the game window, each handler running
 * its body inside dispatch. Regaining focus rebuilds lost drawing surfaces, and destruction gives
 * the display back before the bitmaps and device contexts go. The debug keys toggle flags whose
 * words live in the shared chat list, drawn differently before and during a game.
 */
#include "game/main_window/main_window.hpp"

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/options.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/dd_flags.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::game {

std::uint32_t MAIN_WINDOW::default_style() const { return plat::WS_POPUP; }

void MAIN_WINDOW::on_show(bool) {
  dispatch("on_show", [&] { invalidate(); });
}

void MAIN_WINDOW::on_set_focus() {
  dispatch("on_set_focus", [&] {
    if (!initialized() || handlers_resting()) return;
    // Timer 5 stays off while the surfaces are rebuilt; it is set again below whether or not
    // anything was lost.
    kill_timer(5);
    // DirectDraw can restore surfaces only once the device is available again, hence the level
    // test first. Restoring brings back memory, not pictures, so the map and buffers are drawn
    // anew.
    if (dd_ && dd_->test_cooperative_level() == plat::DD_OK && lost_surfaces()) {
      change_cursot_to_wait();
      restore_lost_surfaces();
      reset_war_map_surface();
      reset_map_surface();
      change_cursor_to_default();
      invalidate();
      draw_reset_buffer_dc();
      draw_client_buffer_to_screen();
      draw_all_game_menu_buttons_to_screen();
    }
    set_timer(5, 55);
    if (!unit_position_selected && !resource_position_selected && !placing_new_unit && !temporarily_hiding_units &&
        !playing_replay)
      start_unit_flashing();
  });
}

void MAIN_WINDOW::on_destroy() {
  // The platform's destroy and the fatal report's clean-up both come here;
  // the clean-up runs once, and its own failure is reported under its name
  // without a second clean-up.
  dispatch("on_destroy", [&] { destroy_once(); });
}

void MAIN_WINDOW::destroy_once() {
  if (destroyed_) return;
  // Set before the work, so a failure halfway that leads back here returns at once.
  destroyed_ = true;
  if (dd_ && dd_->test_cooperative_level() == plat::DD_OK) {
    dd_->restore_display_mode();
    dd_->set_cooperative_level(plat::DDSCL_NORMAL);
  }
  client_buffer_dc_.reset();
  client_buffer_bitmap_.reset();
  release_resources();
  release_main_screen_resources();
  tray_icon_.remove();
  STRATEGY_GAME_WINDOW::on_destroy();
}

void MAIN_WINDOW::release_main_screen_resources() {
  main_menu_buttons_dc_.reset();
  debug_list_buffer_dc_.reset();
  credits_buffer_dc_.reset();
  splash_1_bitmap_.reset();
  splash_2_bitmap_.reset();
  main_screen_bitmap_.reset();
  main_menu_buttons_bitmap_.reset();
  small_popup_message_bitmap_.reset();
  velmar_bitmap_.reset();
  debug_list_buffer_bitmap_.reset();
  credits_buffer_bitmap_.reset();
}

void MAIN_WINDOW::on_key_down(int virtual_key, std::uint32_t) {
  dispatch("on_key_down", [&] {
    // In a network game the function keys never reach the debug switches: F1 asks for a pause
    // instead.
    if (game() && game()->options() && game()->options()->network()) {
      // Ctrl+P is Purchase Units, not a pause.
      const bool control = (plat::get_key_state(plat::VK_CONTROL) & 0x8000) != 0;
      if (virtual_key == plat::VK_PAUSE || (virtual_key == 'P' && !control) || virtual_key == plat::VK_F1)
        request_network_pause();
      return;
    }
    switch (virtual_key) {
      case plat::VK_F1:
        flip_debug_switch(debug_save_, "DEBUGSAVE");
        break;
      case plat::VK_F1 + 1:
        flip_debug_switch(debug_logs_, "DEBUGLOGS");
        break;
      case plat::VK_F1 + 2:
        flip_debug_switch(debug_animation_, "DEBUGANIMATION");
        break;
      default:
        break;
    }
  });
}

void MAIN_WINDOW::flip_debug_switch(bool& flag, const std::string& word) {
  flag = !flag;
  // With the game initialized the word goes straight to the screen, and removing it means
  // redrawing the map beneath. Otherwise only the list changes and a repaint shows it.
  if (initialized()) {
    if (flag) {
      draw_chat_text_to_screen(word, *pale_grey());
    } else {
      remove_chat_lines(word);
      draw_map_layers_on_map_surface();
      draw_map_to_screen();
    }
    return;
  }
  if (flag) {
    chat_list_->extend(std::make_shared<CHAT_STRUCT>(word, *pale_grey()));
  } else {
    remove_chat_lines(word);
  }
  // While the credits show, the list is updated without being drawn.
  if (!show_credits_) {
    draw_debug_list_to_buffer();
    invalidate();
  }
}

void MAIN_WINDOW::remove_chat_lines(const std::string& text) {
  chat_list_->start();
  while (!chat_list_->after()) {
    // The cursor advances only past kept lines, as remove already leaves it on the following one.
    // Stepping after a removal too would miss the second of two adjacent matches.
    if (chat_list_->item()->string == text) {
      chat_list_->remove();
    } else {
      chat_list_->forth();
    }
  }
}

}  // namespace qv7::game

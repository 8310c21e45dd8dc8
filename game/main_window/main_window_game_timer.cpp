// The periodic work of a running game: lost surfaces, the network clock,
// chat lines, scrolling and unit flashing, and the notification entry.
#include "common/core/time.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/options.hpp"
#include "game/main_window/main_window.hpp"
#include "game/sound/sound.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/win/desktop.hpp"

namespace qv7::game {

// Each timer tick brings an id that selects its work: 1 scrolls and flashes units, 2 polls the
// network and runs the clock, 3 removes chat lines, 4 plays held records and updates the tray
// icon, 5 restores lost surfaces. The surface and focus state is read once at the start and holds
// for the whole tick. When the player's time runs out, the tick only sets expired_turn_pending_;
// end_expired_turn does the rest on a tick when the window can take it.
void MAIN_WINDOW::on_game_timer(int id) {
  const bool surfaces_lost = lost_surfaces();
  const bool drawable = !surfaces_lost && has_focus() && is_visible();
  const bool network = game() && game()->options() && game()->options()->network();

  // Restoring waits until the cooperative level test returns 0, DirectDraw's success code.
  // surfaces_lost stays true for the rest of this tick, so normal drawing resumes with the next
  // one.
  if (id == 5 && has_focus() && dd_ && dd_->test_cooperative_level() == 0 && surfaces_lost) {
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
  // One line goes per tick, from the front of the list. It is removed even without focus; only the
  // redraw is left out.
  if (id == 3 && network && network_started_ && !chat_list_->is_empty()) {
    chat_list_->start();
    chat_list_->remove();
    if (has_focus() && is_visible()) {
      draw_map_layers_on_map_surface();
      draw_map_to_screen();
    }
  }
  if (id == 2 && network) poll_network_connection();
  if (id == 4 && network) play_held_network_records();
  if (id == 2 && initialized()) {
    const bool clock_runs = network_started_ && master_clock_;
    // Null unless the clock runs, so every use of it below must stay behind a clock_runs test.
    const ref<TIME> left = clock_runs ? network_time_remaining() : nullptr;
    const auto is_left = [&left](std::int32_t m, std::int32_t s) { return left->minute() == m && left->second() == s; };
    // Several ticks can fall within the second 0:10; the test for a playing sound keeps them from
    // starting it again.
    if (clock_runs && !playing_replay && sound_effects_ && sound_ && !sound_->is_timer_playing() && is_left(0, 10)) {
      sound_->play_timer_sound();
    } else if (clock_runs && !playing_replay && (is_left(0, 0) || left->minute() > 60)) {
      // Clearing this makes clock_runs false on the next tick, so the expiry is handled once.
      network_started_ = false;
      last_button_down_ = -1;
      last_button_highlighted_ = -1;
      draw_timer_text_to_screen();
      set_master_clock(nullptr);
      close_open_dialogs();
      // The turn is over: an open pop-up menu's choice comes too late.
      if (desktop()) desktop()->dismiss_menus();
      expired_turn_pending_ = true;
    } else if (clock_runs && playing_replay && is_left(0, 0)) {
      network_started_ = false;
      draw_timer_text_to_screen();
      set_master_clock(nullptr);
      close_open_dialogs();
    } else if (!surfaces_lost) {
      auto now = std::make_shared<TIME>();
      now->make_now();
      set_play_clock(now);
      draw_timer_text_to_screen();
    }
  }
  if ((!playing_replay || network) && drawable && id == 1) animate_scroll(1);
  if (!playing_replay) {
    if (drawable) {
      if (id == 1 && !(network && !network_started_)) animate_unit_flashing();
    } else if (!surfaces_lost) {
      unit_flash_timer_.stop();
      active_units_flashing_ = false;
    }
  }
  if (id == 4) {
    if (!is_visible() || !has_focus()) {
      if (!playing_replay && (!network || network_started_)) {
        // Swapping the two icons on each such tick makes the entry blink while the player is away
        // and can act.
        tray_icon_.modify(tray_icon_.icon() == class_icon ? class_icon_green : class_icon);
      } else if (tray_icon_.icon() != class_icon) {
        tray_icon_.modify(class_icon);
      }
    } else if (tray_icon_.icon() != class_icon) {
      tray_icon_.modify(class_icon);
    }
  }
  if (drawable && dialog_popped_up_) dialog_popped_up_ = false;
  // The end of the turn shows boxes: it waits until a pop-up menu's loop,
  // which this tick may run in, has ended.
  if (expired_turn_pending_ && is_enabled() && !turn_in_progress() && !pop_up_holds_input()) end_expired_turn();
}

void MAIN_WINDOW::end_expired_turn() {
  // Cleared first, so a tick that arrives during the work below does not start it again.
  expired_turn_pending_ = false;
  if (selected_unit_on_second_move) commit_last_unit_on_second_move();
  // Committing a move can release the game, so it is checked again after each commit before
  // anything uses it.
  if (!game_) return;
  if (unit_moved) commit_last_unit_moved();
  if (!game_) return;
  reset_lists_and_flags();
  draw_reset_buffer_dc();
  draw_client_buffer_to_screen();
  stop_unit_flashing();
  if (sound_effects_) sound_stop_all_sounds();
  delay(250);
  change_cursot_to_wait();
  handle_end_turn();
}

}  // namespace qv7::game

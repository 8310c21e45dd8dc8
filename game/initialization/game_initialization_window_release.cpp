// Leaving a game: everything the running game held is given back, in a
// fixed order, so that the main screen and the next game start clean.
#include "common/core/time.hpp"
#include "game/initialization/game_initialization_window.hpp"
#include "platform/net/tcp_socket.hpp"
#include "platform/ui/tool_tip.hpp"

namespace qv7::game {

namespace {

// An open socket is shut down and closed here rather than left to its destructor, since another
// holder of the shared pointer could keep it alive. Taking the pointer by reference empties the
// member itself, so a repeated call returns at once.
void close_socket(std::shared_ptr<plat::TcpSocket>& socket) {
  if (!socket) return;
  if (socket->is_open()) {
    socket->shutdown();
    socket->close();
  }
  socket.reset();
}

}  // namespace

void GAME_INITIALIZATION_WINDOW::release_resources() {
  // Timers 1 to 4 stop before the things their ticks may use are released.
  for (const int timer : {1, 2, 3, 4}) kill_timer(timer);
  // Stopped directly, because stop_unit_flashing() would also redraw the map; the flag it clears
  // is cleared in the list below.
  unit_flash_timer_.stop();
  if (tray_icon_.is_shown() && tray_icon_.icon() != class_icon) tray_icon_.modify(class_icon);

  // Contexts go before bitmaps, the order GDI asks for: a bitmap still selected into a context
  // cannot be deleted.
  for (std::shared_ptr<plat::Dc>* dc : {&filled_tile_dc_, &mini_map_dc_, &mini_tile_dc_, &game_menu_buttons_dc_,
                                        &medal_sprite_dc_, &flag_sprite_dc_, &interceptor_escort_dc_, &industry_dc_})
    dc->reset();
  for (std::shared_ptr<plat::Bitmap>* bitmap :
       {&filled_tile_bitmap_, &mini_map_bitmap_, &mini_tile_bitmap_, &game_menu_buttons_bitmap_, &medal_sprite_bitmap_,
        &flag_sprite_bitmap_, &background_bitmap_, &info_bar_bitmap_, &unit_box_bitmap_, &resource_box_bitmap_,
        &date_mini_map_box_bitmap_, &flag_mpp_box_bitmap_, &interceptor_escort_bitmap_, &industry_bitmap_})
    bitmap->reset();
  release_surfaces();

  release_selection_state();
  for (bool* flag : {&active_units_flashing_, &animating_replay_, &network_started_, &new_units_dialog_skipped_,
                     &hotseat_password_dialog_skipped_, &email_save_game_dialog_skipped_,
                     &splash_summary_dialog_popup_, &dialog_popped_up_, &new_units_dialog_popup_,
                     &track_menu_popped_up_, &debug_save_, &debug_logs_, &debug_animation_, &debug_combat_})
    *flag = false;
  // The tips of the game menu go with the game screen.
  if (tool_tip_) tool_tip_->remove_tools(*this);

  // chat_list_ is used without a test, so it must exist by now.
  chat_list_->wipe_out();
  close_socket(server_in_socket_);
  close_socket(server_out_socket_);
  close_socket(client_socket_);
  connection_.reset();
  poll_.reset();
  max_to_poll_ = 0;
  network_game_.reset();
  network_replay_list_.reset();
  frames_held_in_playback_.clear();
  network_timer_buffer_was_playing_ = false;
  pause_request_outstanding_ = false;
  pause_answer_after_hand_over_ = false;
  network_challenge_.reset();
  // While either clock is empty, network_time_remaining() returns play_time_ as it stands, so
  // after these resets it gives null.
  master_clock_.reset();
  play_clock_.reset();
  master_play_time_.reset();
  play_time_.reset();
}

}  // namespace qv7::game

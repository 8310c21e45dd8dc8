// Network play from the main window: the host's wait for the other player,
// the join, the start of the connection, the chat command, the notice of a
// player who quits and the way back to the main menu.
#include "common/core/failure.hpp"
#include "common/core/time.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/saved_game.hpp"
#include "game/dialogs/setup/network_client_dialog.hpp"
#include "game/dialogs/setup/network_send_message_dialog.hpp"
#include "game/dialogs/setup/network_server_dialog.hpp"
#include "game/dialogs/setup/password_dialog.hpp"
#include "game/dialogs/splashes/information_message_main_dialog.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/initialization/game_menu_commands.hpp"
#include "game/main_window/main_window.hpp"
#include "game/multiplayer/message.hpp"
#include "platform/net/tcp_socket.hpp"
#include "platform/win/desktop.hpp"

namespace qv7::game {

namespace {

constexpr int quit_notice_delay_ms = 500;

}  // namespace

bool MAIN_WINDOW::host_network_game() {
  change_cursot_to_wait();
  const ref<NETWORK_SERVER_DIALOG> dialog = network_server_dialog();
  dialog->run_modal();
  repaint_now();
  if (dialog->result_id() != 1 || !server_out_socket_) {
    change_cursot_to_wait();
    return_to_main_screen(false);
    // The screen still shows the game the hosting was for.
    invalidate();
    change_cursor_to_default();
    return false;
  }
  // The game has its peer: a second joiner is refused at once, not left
  // waiting on a socket that nobody serves.
  if (server_in_socket_) {
    server_in_socket_->close();
    server_in_socket_.reset();
  }
  start_network_play(server_out_socket_, false);
  return true;
}

void MAIN_WINDOW::join_network_game() {
  while (join_network_game_once()) {
    // The host no longer waits for this player: he is told so by his own
    // program, over the main screen, and connects again.
    repaint_now();
    change_cursot_to_wait();
    information_message_main_dialog()->activate_dialog(this, white, localized_text("#NETWORK_TEXT_21="),
                                                       localized_text("#NETWORK_TEXT_22="),
                                                       localized_text("#NETWORK_TEXT_23="), "");
    change_cursor_to_default();
    if (plat::Desktop* desktop = plat::Desktop::current(); desktop && desktop->close_pending()) return;
  }
}

bool MAIN_WINDOW::join_network_game_once() {
  change_cursot_to_wait();
  const ref<NETWORK_CLIENT_DIALOG> dialog = network_client_dialog();
  dialog->run_modal();
  repaint_now();
  if (dialog->result_id() != 1 || !client_socket_) {
    change_cursor_to_default();
    return false;
  }
  const ref<SAVED_GAME> saved = dialog->saved_game();
  must(must(saved).campaign()).set_weather_zone_list(dialog->weather_zone_list());
  set_network_challenge(dialog->challenge());
  start_saved_game(saved, "");
  const OPTIONS& options = must(saved->options());
  playing_replay = must(saved->campaign()).axis_turn() == options.axis_ai();
  // Both fog maps afresh from the received units, as a hand-over leaves
  // them: the watching side sees the moving side only where its own units
  // spot it, from the first picture on, not only after the first replay.
  GAME& rules = must(game());
  rules.calculate_fog_of_war(true);
  rules.calculate_ai_fog_of_war(true);
  draw_map_layers_on_map_surface();
  on_menu_command(password_command_id);
  if (!initialized()) return password_dialog()->time_over();
  continue_multiplayer_game(saved, "");
  return false;
}

void MAIN_WINDOW::start_network_play(const std::shared_ptr<plat::TcpSocket>& socket, bool joining) {
  start_network_connection(socket, !joining);
  start_unit_flashing();
  start_map_animation_timer();
  start_tray_icon_timer();
  if (!joining) return;
  // The host, which has taken the proof of the side's password, waits for
  // this before its clock and clicks start.
  send_network_message(std::make_shared<SYNCHRONIZATION_MESSAGE>(), *pale_grey(), false);
  if (!initialized()) return;
  // The host's clock starts on this synchronization, and this side's with
  // it, as at every take-over: from the host's first turn on, a pause that
  // either side asks finds the other's clock running and is answered.
  start_network_clock();
}

void MAIN_WINDOW::chat_command() {
  const ref<GAME>& rules = game();
  if (!rules || !rules->options() || !rules->options()->network() || !connection()) return;
  const ref<NETWORK_SEND_MESSAGE_DIALOG> dialog = network_send_message_dialog();
  dialog->run_modal();
  dialog_popped_up_ = false;
  draw_client_buffer_to_screen();
  draw_all_game_menu_buttons_to_screen();
  const std::string typed = dialog->send_string();
  if (typed.empty()) return;
  const std::string name = profile_name_.value_or("");
  const std::string line = name.empty() ? typed : name + ":  " + typed;
  send_network_message(std::make_shared<TEXT_MESSAGE>(line), local_side_is_axis() ? *light_blue() : *light_red(),
                       true);
}

void MAIN_WINDOW::send_terminate_message() {
  const std::string name = profile_name_.value_or("");
  send_network_message(std::make_shared<TEXT_MESSAGE>(name + terminate_tag()), *pale_grey(), false);
  if (!initialized()) return;
  draw_chat_text_to_screen(name.empty() ? localized_text("#NETWORK_TEXT_16=")
                                        : name + " " + localized_text("#NETWORK_TEXT_5="),
                           *pale_grey());
  delay(quit_notice_delay_ms);
}

void MAIN_WINDOW::leave_game_command() {
  change_cursot_to_wait();
  stop_unit_flashing();
  if (sound_effects_) sound_stop_all_sounds();
  last_button_down_ = -1;
  last_button_highlighted_ = -1;
  return_to_main_screen(true);
  invalidate();
  change_cursor_to_default();
}

}  // namespace qv7::game

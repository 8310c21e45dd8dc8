// Network play, the sending half: one stored object per message on the
// socket the game talks over, the records of each committed action with the
// network autosave, the end-of-turn hand-over, and the failure path that
// ends network play when a write fails.
#include "common/core/failure.hpp"
#include "common/core/time.hpp"
#include "common/model/saved_game.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/splashes/information_message_main_dialog.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/multiplayer/connection.hpp"
#include "game/multiplayer/message.hpp"
#include "game/turn/game_window.hpp"
#include "platform/net/net_error.hpp"
#include "platform/net/tcp_socket.hpp"

namespace qv7::game {

namespace {

constexpr std::uint16_t default_network_port = 6530;
constexpr int default_network_timeout_ms = 30000;
constexpr int leave_game_command = 30;

// An optional whole number of the settings file within the bounds.
std::optional<long> setting_number(const std::optional<std::string>& text, long low, long high) {
  if (!text || text->empty()) return std::nullopt;
  long value = 0;
  for (const char c : *text) {
    if (c < '0' || c > '9' || value > high) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

std::uint16_t GAME_WINDOW::network_port() {
  const std::string settings = execution_path() + "qv7.ini";
  if (!file_has_key("#NETWORK_PORT=", settings)) return default_network_port;
  const auto port = setting_number(trimmed_key_value("#NETWORK_PORT=", settings), 1, 65535);
  return port ? static_cast<std::uint16_t>(*port) : default_network_port;
}

int GAME_WINDOW::network_timeout_ms() {
  const std::string settings = execution_path() + "qv7.ini";
  if (!file_has_key("#NETWORK_TIMEOUT=", settings)) return default_network_timeout_ms;
  const auto timeout = setting_number(trimmed_key_value("#NETWORK_TIMEOUT=", settings), 100, 600000);
  return timeout ? static_cast<int>(*timeout) : default_network_timeout_ms;
}

int GAME_WINDOW::network_password_time_ms() { return 10 * network_timeout_ms(); }

std::string GAME_WINDOW::network_failure_text(std::exception_ptr failure) {
  if (plat::socket_error_pending()) return plat::socket_error_text();
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown failure";
  }
}

void GAME_WINDOW::end_network_play(const std::string& title, const std::string& text) {
  end_network_play(REFUSAL_BOX{title, "", "", text});
}

void GAME_WINDOW::end_network_play(const REFUSAL_BOX& box) {
  stop_network_timer();
  show_quit_notice_that_came();
  show_network_refusal(box);
  on_menu_command(leave_game_command);
}

void GAME_WINDOW::show_network_refusal(const REFUSAL_BOX& box) {
  if (!visible_with_focus()) return;
  change_cursot_to_wait();
  draw_client_to_buffer_dc();
  information_message_main_dialog()->activate_dialog(this, white, box.title, box.line_1, box.line_2, box.line_3);
  change_cursor_to_default();
}

void GAME_WINDOW::fail_network_send(std::exception_ptr failure) {
  end_network_play(localized_text("#NETWORK_ERROR_4="), network_failure_text(failure));
}

void GAME_WINDOW::send_network_message(const ref<ANY>& message, plat::Color color, bool show) {
  // After a failure has left the game there is nothing to send to.
  if (!connection_ || !connection_->active_medium()) return;
  try {
    plat::clear_socket_error();
    plat::TcpSocket& socket = *connection_->active_medium();
    socket.set_io_timeout(network_timeout_ms());
    socket.set_io_deadline(network_timeout_ms());
    socket.send_message(store_bytes(message));
  } catch (...) {
    fail_network_send(std::current_exception());
    return;
  }
  if (show) {
    if (const auto* text = dynamic_cast<const MESSAGE*>(message.get())) draw_chat_text_to_screen(text->text(), color);
  }
}

void GAME_WINDOW::send_replay_list_and_autosave() {
  try {
    send_network_message(replay_list_, *pale_grey(), false);
    if (!initialized()) return;
    replay_list_ = std::make_shared<REPLAY_LIST>();
    const std::string path = autosave_path(AUTOSAVE_MODE::network);
    const std::size_t at = path.rfind('\\');
    write_saved_game(turn_snapshot(network_time_remaining()), path.substr(0, at), path.substr(at + 1));
  } catch (...) {
    rescue("send_replay_list_and_autosave");
  }
}

void GAME_WINDOW::send_turn_completed() {
  try {
    play_time_ = deep_twin(master_play_time_);
    const ref<SAVED_GAME> snapshot = turn_snapshot(master_play_time_);
    send_network_message(std::make_shared<TEXT_MESSAGE>(localized_text("#TURN_COMPLETED=") + completed_tag()),
                         *pale_grey(), false);
    if (!initialized()) return;
    send_network_message(std::make_shared<TEXT_MESSAGE>(localized_text("#TRANSFERING_DATA=") + transfer_tag()),
                         *pale_grey(), false);
    if (!initialized()) return;
    send_network_message(snapshot, *pale_grey(), false);
    // The turn's clock has ended: a pause asked in it and never answered
    // no longer waits for its answer, which may still come and then
    // pauses nothing.
    pause_answer_after_hand_over_ = pause_request_outstanding_;
    pause_request_outstanding_ = false;
  } catch (...) {
    rescue("send_turn_completed");
  }
}

}  // namespace qv7::game

#pragma once
// The joining player's start of a network game: the player types the
// host's IPv4 address (strict dotted decimal, each number 0 to 255); Connect
// opens the connection, receives the host's game and weather zones, lets
// this player take the side opposite to the host's, checks the game's
// campaign against the installed campaign files, takes over the campaign
// folder's customizations and hands the socket to the main window
// (result 1). A side without a password is asked nothing: its empty answer
// goes at the end of the join, which ends with the host's verdict. The
// connection is made, and what the host sends is taken as it comes, on the
// dialog's timer, so the dialog paints and Cancel works while an address
// does not answer or a host says nothing, or trickles its verdict.
// Cancel or Escape closes the attempt (result 2). The four
// numbers of the last address are kept in "qv7.ini" ("#IP_0=" .. "#IP_3=").

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/core/linked_list.hpp"
#include "game/dialogs/base/game_dialog.hpp"
#include "game/multiplayer/join_proof.hpp"
#include "platform/gfx/color.hpp"

namespace plat {
class Edit;
class TcpSocket;
}  // namespace plat

namespace qv7 {
class SAVED_GAME;
class WEATHER;
}  // namespace qv7

namespace qv7::game {

class INFORMATION_MESSAGE_DIALOG;
class JOIN_CHECK;
class QUESTION_MESSAGE_DIALOG;

class NETWORK_CLIENT_DIALOG : public GAME_DIALOG {
 public:
  static constexpr std::int32_t address_limit = 15;

  NETWORK_CLIENT_DIALOG();
  ~NETWORK_CLIENT_DIALOG() override;

  void setup_dialog() override;
  void on_paint() override;
  void on_timer(int id) override;
  void on_menu_command(int id) override;
  void notify(plat::Window& control, int code) override;
  std::int32_t return_button_menu_constant(std::int32_t button) override;
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;

  plat::Rect title_text_rect();
  plat::Rect ip_address_label_rect();
  plat::Rect ip_address_text_rect();
  plat::Rect message_text_rect();
  plat::Rect connect_button_rect();
  plat::Rect cancel_button_rect();

  // What the host sent; read by the main window after result 1.
  const ref<SAVED_GAME>& saved_game() const { return saved_game_; }
  const ref<GAME_LIST<ref<WEATHER>>>& weather_zone_list() const { return weather_zone_list_; }
  // What the host asks of the joining side's password: its challenge, the
  // time to type and the side's salt part; nothing once the verdict on a
  // side without a password has been taken.
  const std::optional<JOIN_PROOF::ASKED>& challenge() const { return challenge_; }
  // The tick count at which the challenge came: the joining player's time
  // to type the password runs from then on.
  std::uint64_t challenge_came_at() const { return challenge_came_at_; }
  // The address as shown: the typed text and the caret mark "_".
  const std::string& ip_address() const { return ip_address_; }
  // The message line last drawn: the wait, or the share of the game come.
  const std::string& message() const { return message_; }
  plat::Edit* edit() { return edit_.get(); }
  const std::shared_ptr<plat::TcpSocket>& client_socket() const { return client_socket_; }

  // Four whole numbers of 1 to 3 digits, each at most 255, between three ".".
  static bool address_valid(const std::string& address);

  // The joined game's campaign: whether the original campaign it was
  // started from is an installed campaign file, and the campaign folder's
  // customizations taken over.
  bool saved_game_verified_for_load();
  void set_custom_paths_and_verify_customizations(const std::string& folder);

  ref<INFORMATION_MESSAGE_DIALOG> information_message_dialog();
  ref<QUESTION_MESSAGE_DIALOG> question_message_dialog();

 protected:
  std::string class_label() const override { return "network_client_dialog"; }

 private:
  MAIN_WINDOW& main();
  std::string text(const char* key);
  bool shrunk();
  void draw_text(const std::string& text, const plat::Rect& r, std::uint32_t format);
  void draw_address();
  void draw_face();
  void draw_message_text_to_screen(const std::string& text);
  void keep_screen_behind_message();
  void show_information(const std::string& title, const std::string& line_1, const std::string& line_2,
                        const std::string& line_3);
  void save_address_parts();
  // Begins the connection to the typed address; continue_connect takes it
  // on, tick by tick, until it is made (then the join begins) or refused,
  // or the connect limit has passed.
  void connect_to_server();
  void continue_connect();
  // Takes what has come of the host's hello and its three objects; once
  // all are in, the join goes on to its campaign check. The objects come
  // as slowly as the link brings them: only a link that brings nothing for
  // the read limit fails.
  void continue_join();
  // The share of the game that has come, in the message line.
  void show_game_coming(const plat::TcpSocket& socket);
  void take_host_object(const std::string& bytes);
  void settle_join();
  void fail_join(std::exception_ptr failure);
  bool ask_about_unverified_campaign();
  void finish_join(bool verified);
  // A side without a password: its empty answer sent, and the host's
  // verdict taken as it comes, the time left for it in the message line.
  void await_verdict();
  void continue_verdict();
  void show_verdict_wait();
  // The socket given to the main window, and the dialog closed (result 1).
  void hand_over();
  void close_client_socket();
  void close_dialog_with(std::int32_t result);

  MAIN_WINDOW* parent_window_ = nullptr;
  std::unique_ptr<plat::Edit> edit_;
  std::shared_ptr<plat::TcpSocket> client_socket_;
  ref<SAVED_GAME> saved_game_;
  // The connection under way and the time by which it must be made.
  bool connecting_ = false;
  std::chrono::steady_clock::time_point connect_deadline_{};
  // The join under way: the host's game as it came, the time by which the
  // next object must begin, and the share of the game shown.
  bool joining_ = false;
  ref<SAVED_GAME> joined_game_;
  std::chrono::steady_clock::time_point join_deadline_{};
  int shown_percent_ = -1;
  ref<GAME_LIST<ref<WEATHER>>> weather_zone_list_;
  std::optional<JOIN_PROOF::ASKED> challenge_;
  std::uint64_t challenge_came_at_ = 0;
  // The verdict awaited on the empty answer, and the seconds shown left.
  std::unique_ptr<JOIN_CHECK> check_;
  long shown_seconds_ = -1;
  ref<INFORMATION_MESSAGE_DIALOG> information_message_dialog_;
  ref<QUESTION_MESSAGE_DIALOG> question_message_dialog_;
  std::string ip_address_ = "_";
  std::string message_;
  std::string text_1_, text_2_, text_3_, text_4_;
  bool information_message_dialog_skipped_ = false;
  bool question_message_dialog_skipped_ = false;
};

}  // namespace qv7::game

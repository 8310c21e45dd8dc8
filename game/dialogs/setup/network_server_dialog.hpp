#pragma once
// The host's start of a network game: listens on the network port, shows
// this machine's addresses, and hands the main window (result 1) the first
// connection that proves the joining side's password. Anyone who reaches
// the port can connect, so every waiting connection is taken at once and
// awaited side by side, each through its steps: its session's hello, then
// the game (a saved game with both passwords withheld, the campaign's
// weather zones and what the password challenge asks, JOIN_PROOF) sent as
// the peer reads it, then each answer checked and its verdict sent. The
// hello has the read limit; the game's sending has it as the longest time
// the peer may take none of it, however long the whole takes; the answers
// have the joining player's time to type the password (with a read limit
// more) from the moment the game has reached him. A proof changes nothing
// in the game until its connection is handed over: a first password, or
// the verifier that replaces an older hash, is kept with the connection and
// told in its verdict, and becomes the game's only then, so that one that
// goes before leaves the side as it was. One that fails (says
// nothing, reads nothing, breaks off, closes, sends no answer or is late)
// is let go with its reason in the error log and no box, the wait going
// on; a close is seen as soon as it comes, at every step, also while
// nothing is read from the connection. A wrong answer is told, with its
// address's wait, and logged; another may follow. An answer that has come waits, read, while its address
// waits for its wrong answers (GUESS_DELAYS); the dialog counts the wrong
// answers for the host's player, in a line under its message. Of more than
// the places awaited at once, one of the address that holds the most goes,
// so that strangers from one address never take the places of a joiner
// from another; every connection waiting in the system's queue is taken at
// each tick, and a newcomer that would be the one to go goes before
// anything is sent to it, so that no flood of one address fills the queue
// and keeps a joiner's connection out. Cancel, and Escape, close every
// socket of the attempt (result 2). Enter does nothing until a connection
// has proven the password.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/dialogs/base/game_dialog.hpp"
#include "game/multiplayer/guess_delays.hpp"
#include "platform/gfx/color.hpp"

namespace plat {
class Poller;
class TcpSocket;
}  // namespace plat

namespace qv7::game {

class CONNECTION;
class INFORMATION_MESSAGE_DIALOG;

class NETWORK_SERVER_DIALOG : public GAME_DIALOG {
 public:
  NETWORK_SERVER_DIALOG();
  ~NETWORK_SERVER_DIALOG() override;

  void setup_dialog() override;
  void on_paint() override;
  void on_timer(int id) override;
  void on_menu_command(int id) override;
  std::int32_t return_button_menu_constant(std::int32_t button) override;
  ref<ARRAY<plat::Rect>> button_rectangle_array() override;

  plat::Rect title_text_rect();
  plat::Rect header_text_rect();
  plat::Rect message_text_rect();
  plat::Rect wrong_answers_text_rect();
  plat::Rect cancel_button_rect();

  bool initialized() const { return initialized_; }
  // The sockets of the attempt; Void once handed over or closed.
  const std::shared_ptr<plat::TcpSocket>& server_in_socket() const { return server_in_socket_; }
  const std::shared_ptr<plat::TcpSocket>& server_out_socket() const { return server_out_socket_; }
  // The connections taken that have not proven the password yet.
  std::size_t pending_connections() const { return pending_.size(); }
  // The line that counts this wait's wrong answers; empty while none came.
  std::string wrong_answers_text();
  ref<INFORMATION_MESSAGE_DIALOG> information_message_dialog();

 protected:
  std::string class_label() const override { return "network_server_dialog"; }

 private:
  // A connection taken, from its peer's address: its challenge is set once
  // its game is queued, the time its answer is due once the game has
  // reached the peer, its answer once read until it is checked, and, once
  // it proved the password, the joining side's stored form that its proof
  // gives (its verdict then goes before it is handed over, and the game
  // takes that form only at the hand-over).
  struct PENDING {
    std::shared_ptr<plat::TcpSocket> socket;
    std::string address;
    std::string challenge;
    std::optional<std::chrono::steady_clock::time_point> answer_due;
    std::optional<std::string> answer;
    std::optional<std::string> proven_form;
  };

  MAIN_WINDOW& main();
  void initialize_server();
  // Takes every connection that waits and begins its session.
  void take_waiting_connections();
  // Whether a newcomer from the address is let go before its session
  // begins (see the definition).
  bool goes_at_once(const std::string& address);
  // Beyond the bound one pending connection goes (see the definition).
  void make_room();
  // The pending connections of the address or addresses holding the most.
  std::vector<std::size_t> most_held_address_connections() const;
  // Takes each pending connection a step on; the first that has proven the
  // password is taken out of the pending ones. Those that failed meanwhile
  // are let go.
  std::optional<PENDING> proven_connection();
  // One step of a pending connection at the tick's time: true once it has
  // proven the password.
  bool proven(PENDING& pending, std::chrono::steady_clock::time_point now);
  // Checks the answer read once its address may be checked, and queues the
  // verdict: true when it proves the password and the verdict has gone. A
  // wrong one makes the address wait and is counted. Nothing of the game
  // changes: a first password, or an older hash's replacement, is kept
  // with the connection and told in its verdict.
  bool answer_proven(PENDING& pending, std::chrono::steady_clock::time_point now);
  // Queues the game and a new challenge for the connection.
  void queue_game(PENDING& pending);
  // The proven connection becomes server_out_socket, for the main window,
  // and its joining side's stored form the game's.
  void hand_over(const PENDING& client);
  void let_go(plat::TcpSocket& connection, const std::string& reason);
  void close_pending();
  // The box of a failure to listen (listening) or to hand the game over.
  void report_failure(bool listening, std::exception_ptr failure);
  void draw_text(const std::string& text, const plat::Rect& r);
  void draw_header_text_to_screen();
  void draw_ip_addresses_text_to_screen();
  void draw_message_text_to_screen(const std::string& text);
  void draw_wrong_answers_text_to_screen();
  void close_sockets();
  void close_dialog_with(std::int32_t result);

  MAIN_WINDOW* parent_window_ = nullptr;
  std::shared_ptr<plat::TcpSocket> server_in_socket_;
  std::shared_ptr<plat::TcpSocket> server_out_socket_;
  std::vector<PENDING> pending_;
  // Kept for the program's life: a stranger's waits outlast a cancelled wait.
  GUESS_DELAYS guess_delays_;
  std::unique_ptr<plat::Poller> poll_;
  std::shared_ptr<CONNECTION> connection_;
  ref<INFORMATION_MESSAGE_DIALOG> information_message_dialog_;
  std::string text_1_, text_2_, text_3_, text_4_;
  bool initialized_ = false;
  bool information_message_dialog_skipped_ = false;
  bool game_sent_ = false;
};

}  // namespace qv7::game

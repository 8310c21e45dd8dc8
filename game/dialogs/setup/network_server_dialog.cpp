#include "game/dialogs/setup/network_server_dialog.hpp"

#include <algorithm>
#include <map>
#include <utility>

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/weather.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/initialization/made_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "game/multiplayer/connection.hpp"
#include "game/multiplayer/join_proof.hpp"
#include "game/multiplayer/message.hpp"
#include "game/multiplayer/refusal.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/net/local_addresses.hpp"
#include "platform/net/net_error.hpp"
#include "platform/net/poller.hpp"
#include "platform/net/tcp_socket.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::game {

namespace {
constexpr int accept_timer = 1;
constexpr int accept_interval_ms = 150;
constexpr int accept_wait_ms = 100;
// The most connections awaited at once.
constexpr std::size_t most_pending = 8;
// The most connections taken from the system's queue in one tick: enough
// that the queue empties at each tick under a flood of thousands a second,
// few enough that a tick stays short (a newcomer turned away costs an
// accept and a close).
constexpr std::size_t most_taken_per_tick = 512;

}  // namespace

NETWORK_SERVER_DIALOG::NETWORK_SERVER_DIALOG() = default;
NETWORK_SERVER_DIALOG::~NETWORK_SERVER_DIALOG() = default;

MAIN_WINDOW& NETWORK_SERVER_DIALOG::main() {
  if (!parent_window_) throw FAILURE("The network server dialog has no main window");
  return *parent_window_;
}

ref<INFORMATION_MESSAGE_DIALOG> NETWORK_SERVER_DIALOG::information_message_dialog() {
  if (!information_message_dialog_) information_message_dialog_ = made_dialog<INFORMATION_MESSAGE_DIALOG>(this);
  return information_message_dialog_;
}

// --- layout: from the centred picture's origin ---

plat::Rect NETWORK_SERVER_DIALOG::title_text_rect() {
  const std::int32_t rx = must(dialog_bitmap_).width() / 2 + client_rect().width() / 2;
  return {picture_left(), picture_top() + 22, rx, picture_top() + 42};
}

plat::Rect NETWORK_SERVER_DIALOG::header_text_rect() {
  const std::int32_t rx = must(dialog_bitmap_).width() / 2 + client_rect().width() / 2;
  return {picture_left(), picture_top() + 55, rx, picture_top() + 75};
}

plat::Rect NETWORK_SERVER_DIALOG::message_text_rect() {
  const std::int32_t rx = must(dialog_bitmap_).width() / 2 + client_rect().width() / 2;
  return {picture_left(), picture_top() + 165, rx, picture_top() + 182};
}

plat::Rect NETWORK_SERVER_DIALOG::wrong_answers_text_rect() {
  const plat::Rect message = message_text_rect();
  return {message.left, message.bottom + 3, message.right, message.bottom + 20};
}

plat::Rect NETWORK_SERVER_DIALOG::cancel_button_rect() {
  const std::int32_t mid = client_rect().width() / 2;
  return {mid - 50, picture_top() + 222, mid + 50, picture_top() + 258};
}

ref<ARRAY<plat::Rect>> NETWORK_SERVER_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 0);
  rects->put(cancel_button_rect(), 0);
  return rects;
}

std::int32_t NETWORK_SERVER_DIALOG::return_button_menu_constant(std::int32_t button) {
  return button == 0 ? 40002 : 0;
}

// --- set-up and drawing ---

void NETWORK_SERVER_DIALOG::setup_dialog() {
  try {
    parent_window_ = dynamic_cast<MAIN_WINDOW*>(dialog_parent());
    execution_path_ = main().execution_path();
    set_up_game_dialog(main(), main(), "network_server_dialog.bmp", "small_menu_buttons.bmp",
                       small_menu_button_cell_width, small_menu_button_cell_height);
    information_message_dialog_skipped_ = false;
    game_sent_ = false;
    guess_delays_.begin_wait();
    text_1_ = text_2_ = text_3_ = text_4_ = "";
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

void NETWORK_SERVER_DIALOG::draw_text(const std::string& text, const plat::Rect& r) {
  draw_outlined_text(must(client_dc_), must(client_buffer_dc_), text, r, plat::DT_CENTER, arial_font(), white, black,
                     true, true, false);
}

void NETWORK_SERVER_DIALOG::draw_header_text_to_screen() {
  try {
    const bool none = plat::local_addresses().empty();
    draw_text(main().localized_text(none ? "#NETWORK_ERROR_1=" : "#NETWORK_TEXT_2="), header_text_rect());
  } catch (...) {
    rescue_feature("draw_header_text_to_screen");
  }
}

void NETWORK_SERVER_DIALOG::draw_ip_addresses_text_to_screen() {
  try {
    plat::Rect line = header_text_rect();
    line.top += 40;
    line.bottom += 40;
    for (const std::string& address : plat::local_addresses()) {
      draw_text(address, line);
      line.top += 17;
      line.bottom += 17;
    }
  } catch (...) {
    rescue_feature("draw_ip_addresses_text_to_screen");
  }
}

void NETWORK_SERVER_DIALOG::draw_message_text_to_screen(const std::string& text) {
  try {
    draw_text(text, message_text_rect());
  } catch (...) {
    rescue_feature("draw_message_text_to_screen");
  }
}

std::string NETWORK_SERVER_DIALOG::wrong_answers_text() {
  const std::size_t wrong = guess_delays_.wrong_answers();
  if (wrong == 0) return "";
  return main().localized_text("#NETWORK_WRONG_PASSWORDS=") + " " + std::to_string(wrong);
}

void NETWORK_SERVER_DIALOG::draw_wrong_answers_text_to_screen() {
  try {
    draw_text(wrong_answers_text(), wrong_answers_text_rect());
  } catch (...) {
    rescue_feature("draw_wrong_answers_text_to_screen");
  }
}

void NETWORK_SERVER_DIALOG::on_paint() {
  try {
    const plat::Rect area = main().client_rect();
    move(0, 0, area.width(), area.height(), false);
    const bool message_shown =
        information_message_dialog_ && information_message_dialog_->exists() && information_message_dialog_->is_visible();
    if (!message_shown) {
      compose_face(main(), must(main().client_buffer_dc()));
      show_face();
      draw_text(main().localized_text("#NETWORK_SERVER="), title_text_rect());
      draw_header_text_to_screen();
      draw_ip_addresses_text_to_screen();
      draw_wrong_answers_text_to_screen();
      if (!initialized_) initialize_server();
      change_cursor_to_default();
    }
    if (information_message_dialog_skipped_) {
      information_message_dialog_skipped_ = false;
      change_cursor_to_default();
      const plat::Rect own = client_rect();
      must(client_buffer_dc_).bit_blt(0, 0, own.width(), own.height(), client_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
      information_message_dialog()->activate_dialog(&main(), white, text_1_, text_2_, text_3_, text_4_);
      change_cursor_to_wait();
      show_face();
    }
  } catch (...) {
    rescue_feature("on_paint");
  }
}

// --- listening, accepting and sending ---

void NETWORK_SERVER_DIALOG::report_failure(bool listening, std::exception_ptr failure) {
  const REFUSAL_BOX box = main().host_refusal(listening, failure);
  if (is_visible() && !(client_rect().width() == 1 && client_rect().height() == 1)) {
    change_cursor_to_wait();
    const plat::Rect own = client_rect();
    must(client_buffer_dc_).bit_blt(0, 0, own.width(), own.height(), client_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
    information_message_dialog()->activate_dialog(&main(), white, box.title, box.line_1, box.line_2, box.line_3);
    change_cursor_to_default();
  } else {
    text_1_ = box.title;
    text_2_ = box.line_1;
    text_3_ = box.line_2;
    text_4_ = box.line_3;
    information_message_dialog_skipped_ = true;
  }
}

void NETWORK_SERVER_DIALOG::initialize_server() {
  // initialized stays set after a failure: the dialog does not try again
  // until it is closed.
  initialized_ = true;
  try {
    plat::clear_socket_error();
    // A long queue: connections that come between two ticks wait there,
    // however many one address opens, so that a joiner's is never dropped
    // for want of room before the host has seen it.
    server_in_socket_ = std::make_shared<plat::TcpSocket>(
        plat::TcpSocket::listen_on(main().network_port(), plat::TcpSocket::longest_backlog()));
    connection_ = std::make_shared<CONNECTION>(server_in_socket_);
    poll_ = std::make_unique<plat::Poller>();
    const std::shared_ptr<CONNECTION> connection = connection_;
    poll_->put_read_command(*server_in_socket_, [connection] { connection->execute(); });
    set_timer(accept_timer, accept_interval_ms);
  } catch (...) {
    try {
      report_failure(true, std::current_exception());
    } catch (...) {
      rescue_feature("initialize_server");
    }
  }
}

void NETWORK_SERVER_DIALOG::on_timer(int id) {
  if (id != accept_timer || !initialized_) return;
  try {
    plat::clear_socket_error();
    main().log_connection_counts(false);
    take_waiting_connections();
    if (const std::optional<PENDING> client = proven_connection()) hand_over(*client);
  } catch (...) {
    // The listening socket itself failed: the wait ends with its box.
    kill_timer(accept_timer);
    try {
      report_failure(false, std::current_exception());
    } catch (...) {
      rescue_feature("on_timer");
    }
  }
}

void NETWORK_SERVER_DIALOG::let_go(plat::TcpSocket& connection, const std::string& reason) {
  main().log_connection_let_go(reason);
  // Whatever of the game it has not taken is dropped with it (close).
  connection.close();
  plat::clear_socket_error();
}

void NETWORK_SERVER_DIALOG::take_waiting_connections() {
  must(connection_).set_is_waiting(false);
  if (!poll_) throw FAILURE("The server is not listening");
  // The poll waits only while nothing else is awaited.
  poll_->poll(pending_.empty() ? accept_wait_ms : 0);
  if (!connection_->is_waiting()) return;
  const int timeout = main().network_timeout_ms();
  // Every connection that waits is taken, so that the system's queue never
  // fills.
  for (std::size_t taken = 0; taken < most_taken_per_tick; ++taken) {
    std::optional<plat::TcpSocket> accepted = server_in_socket_->accept_now();
    if (!accepted) return;
    auto client = std::make_shared<plat::TcpSocket>(std::move(*accepted));
    const std::string address = client->peer_address();
    if (goes_at_once(address)) {
      let_go(*client, "Too many connections at once");
      continue;
    }
    // The hello has this deadline; the game's sending the limit of a stall.
    client->set_io_timeout(timeout);
    client->set_io_deadline(timeout);
    try {
      // Everything from here on travels sealed under the session's keys.
      client->begin_session(true);
    } catch (...) {
      let_go(*client, main().network_failure_text(std::current_exception()));
      continue;
    }
    if (pending_.empty()) draw_message_text_to_screen(main().localized_text("#NETWORK_TEXT_1="));
    pending_.push_back({client, address, "", std::nullopt, std::nullopt, std::nullopt});
    if (pending_.size() > most_pending) make_room();
  }
}

bool NETWORK_SERVER_DIALOG::goes_at_once(const std::string& address) {
  // With every place taken, a newcomer of the address holding the most
  // would be the one make_room lets go once each connection of its address
  // has opened its session: it goes now, before anything is sent to it, so
  // that an address renewing its connections costs the host an accept and
  // a close for each.
  if (pending_.size() < most_pending) return false;
  const std::vector<std::size_t> most = most_held_address_connections();
  if (std::none_of(most.begin(), most.end(), [&](std::size_t n) { return pending_[n].address == address; }))
    return false;
  const int timeout = main().network_timeout_ms();
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->address != address) continue;
    try {
      if (!it->socket->session_opened(timeout)) return false;
    } catch (...) {
      let_go(*it->socket, main().network_failure_text(std::current_exception()));
      pending_.erase(it);
      return false;
    }
  }
  return true;
}

std::vector<std::size_t> NETWORK_SERVER_DIALOG::most_held_address_connections() const {
  std::map<std::string, std::size_t> held;
  std::size_t most = 0;
  for (const PENDING& pending : pending_) most = std::max(most, ++held[pending.address]);
  std::vector<std::size_t> connections;
  for (std::size_t n = 0; n < pending_.size(); ++n)
    if (held[pending_[n].address] == most) connections.push_back(n);
  return connections;
}

void NETWORK_SERVER_DIALOG::make_room() {
  // The one to go is of the address holding the most places, so that
  // strangers from one address, however many connections they open, keep
  // or renew, only ever push out each other, never a joiner from another
  // address. Of that address (or those that hold as many), the one awaited
  // longest whose session has not opened goes: an honest joiner's hello
  // comes at once, so that is a stranger, and the newest that have not said
  // theirs yet are kept. One that has opened its session is not let go for
  // a newer one of its address: it may be the joining program, whose player
  // is typing the side's password. When every one has, the newest goes.
  const int timeout = main().network_timeout_ms();
  const std::vector<std::size_t> candidates = most_held_address_connections();
  for (const std::size_t n : candidates) {
    plat::TcpSocket& client = *pending_[n].socket;
    try {
      // Its hello may have come since the last tick.
      if (client.session_opened(timeout)) continue;
    } catch (...) {
      let_go(client, main().network_failure_text(std::current_exception()));
      pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(n));
      return;
    }
    let_go(client, "Too many connections at once");
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(n));
    return;
  }
  const auto newest = pending_.begin() + static_cast<std::ptrdiff_t>(candidates.back());
  let_go(*newest->socket, "Too many connections at once");
  pending_.erase(newest);
}

std::optional<NETWORK_SERVER_DIALOG::PENDING> NETWORK_SERVER_DIALOG::proven_connection() {
  // Each connection goes on as its bytes come, tick by tick, so that the
  // dialog paints and Cancel works meanwhile, and no one holds the others.
  // One time for the tick: of an address's answers that wait, the one of
  // its oldest connection is checked first.
  const auto now = std::chrono::steady_clock::now();
  for (auto it = pending_.begin(); it != pending_.end();) {
    const std::shared_ptr<plat::TcpSocket> client = it->socket;
    try {
      if (proven(*it, now)) {
        PENDING taken = std::move(*it);
        pending_.erase(it);
        return taken;
      }
      ++it;
    } catch (...) {
      let_go(*client, main().network_failure_text(std::current_exception()));
      it = pending_.erase(it);
    }
  }
  return std::nullopt;
}

bool NETWORK_SERVER_DIALOG::proven(PENDING& pending, std::chrono::steady_clock::time_point now) {
  MAIN_WINDOW& window = main();
  const int timeout = window.network_timeout_ms();
  plat::TcpSocket& client = *pending.socket;
  // The socket's deadline lets a silent hello go; its wait limit a peer
  // that stops reading the game.
  if (!client.session_opened(timeout)) return false;
  // A peer that has closed or reset its end goes at once, at whichever
  // step: while its game is sent, its answer awaited or held while its
  // address waits, or its verdict is on the way, when nothing of it is
  // read, or sent that it would take.
  client.fail_if_peer_gone();
  if (pending.challenge.empty()) {
    // The game goes as slowly as the link takes it.
    client.set_io_deadline(0);
    queue_game(pending);
  }
  if (!client.send_queued_now()) return false;
  // Once the verdict of its proof has reached the peer, it is handed over.
  if (pending.proven_form) return true;
  // The joining player types the side's password before the answer comes;
  // his prompt counts the time he has from the game's arrival, as this
  // host told him, and the host waits a read limit more for his program to
  // take the game in. A wrong answer leaves the time as it runs.
  if (!pending.answer_due)
    pending.answer_due = now + std::chrono::milliseconds(window.network_password_time_ms() + timeout);
  if (!pending.answer) {
    const std::optional<std::string> bytes = client.receive_message_now(JOIN_PROOF::max_message_bytes, timeout);
    if (!bytes) {
      if (now >= *pending.answer_due) throw REFUSAL("No password came within the time to type it");
      return false;
    }
    const auto answer = std::dynamic_pointer_cast<PASSWORD_MESSAGE>(retrieve_bytes(*bytes));
    if (!answer) throw REFUSAL("The other player has not proven its side's password");
    pending.answer = answer->text();
  }
  return answer_proven(pending, now);
}

bool NETWORK_SERVER_DIALOG::answer_proven(PENDING& pending, std::chrono::steady_clock::time_point now) {
  // The answer came in time: it waits, read, while its address waits after
  // its wrong answers (up to a minute each), however long that runs past
  // the time to type. Other addresses' answers are checked meanwhile.
  if (!guess_delays_.may_check(pending.address, now)) return false;
  const std::string answer = *std::exchange(pending.answer, std::nullopt);
  JOIN_PROOF::VERDICT verdict;
  try {
    const std::string form = main().prove_joiner_password(answer, pending.challenge, pending.socket->session_binding());
    // The joining side is told the form its own proof gives: another
    // connection's, proven meanwhile, is not the game's until its hand-over.
    const OPTIONS& options = must(must(main().game()).options());
    const bool joiner_axis = !main().local_side_is_axis();
    verdict = {true, joiner_axis ? form : options.axis_pwd(), joiner_axis ? options.allied_pwd() : form, 0};
    pending.proven_form = form;
  } catch (const REFUSAL& refusal) {
    // The joining side is told, and may answer again after its address's
    // wait, within its time to type.
    guess_delays_.note_wrong(pending.address, now);
    draw_wrong_answers_text_to_screen();
    main().log_wrong_password(refusal.what());
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(guess_delays_.wait_left(pending.address, now));
    verdict.wait_ms = static_cast<int>(wait.count());
  }
  pending.socket->queue_message(
      store_bytes(std::make_shared<PASSWORD_MESSAGE>(JOIN_PROOF::verdict_text(verdict))));
  return verdict.right && pending.socket->send_queued_now();
}

void NETWORK_SERVER_DIALOG::queue_game(PENDING& pending) {
  plat::TcpSocket& client = *pending.socket;
  MAIN_WINDOW& window = main();
  const GAME& rules = must(window.game());
  // Nothing from which a side's password could be tested goes before the
  // proof: the joining side is asked only what it needs to answer.
  const ref<OPTIONS> withheld = deep_twin(rules.options());
  withheld->set_stored_side_pwd(true, std::nullopt);
  withheld->set_stored_side_pwd(false, std::nullopt);
  auto saved = std::make_shared<SAVED_GAME>();
  auto stored = [](const std::vector<SUMMARY_ENTRY>& list) {
    auto copy = std::make_shared<GAME_LIST<std::string>>();
    for (const SUMMARY_ENTRY& entry : list) copy->extend(joined_summary_entry(entry));
    return copy;
  };
  saved->make(rules.campaign(), window.original_campaign(), nullptr, withheld, nullptr, window.version(),
              stored(window.losses_summary_list()), stored(window.activity_summary_list()),
              stored(window.research_summary_list()), stored(window.victory_summary_list()),
              window.reloads_count(), window.reset_reloads_count(), window.replay_list(), window.master_play_time(),
              window.play_time());
  client.queue_message(store_bytes(saved));
  const CAMPAIGN& campaign = must(rules.campaign());
  auto zones = std::make_shared<GAME_LIST<ref<WEATHER>>>();
  for (const ref<WEATHER>& zone : must(campaign.weather_zone_list()).items()) zones->extend(zone);
  client.queue_message(store_bytes(zones));
  // The joining player answers this challenge to prove its side's password,
  // after it has read the game and typed the password.
  const OPTIONS& options = must(rules.options());
  const bool joiner_axis = !window.local_side_is_axis();
  const JOIN_PROOF::ASKED asked = JOIN_PROOF::asked_for(joiner_axis ? options.axis_pwd() : options.allied_pwd(),
                                                        window.network_password_time_ms());
  client.queue_message(store_bytes(std::make_shared<PASSWORD_MESSAGE>(JOIN_PROOF::asked_text(asked))));
  pending.challenge = asked.challenge;
}

void NETWORK_SERVER_DIALOG::hand_over(const PENDING& client) {
  // Only now does the joining side's first password, or the verifier that
  // replaces its older hash, become the game's: a connection that went
  // before its hand-over left the side as it was.
  must(must(main().game()).options()).set_stored_side_pwd(!main().local_side_is_axis(), *client.proven_form);
  server_out_socket_ = client.socket;
  kill_timer(accept_timer);
  // The game has its joining side; the others wait no longer.
  close_pending();
  game_sent_ = true;
  on_menu_command(40001);
}

void NETWORK_SERVER_DIALOG::close_pending() {
  for (const PENDING& pending : pending_) pending.socket->close();
  pending_.clear();
}

// --- closing ---

void NETWORK_SERVER_DIALOG::close_sockets() {
  if (server_in_socket_) {
    if (poll_ && poll_->has_read_command(*server_in_socket_)) poll_->remove_read_command(*server_in_socket_);
    server_in_socket_->close();
    server_in_socket_.reset();
  }
  if (server_out_socket_) {
    server_out_socket_->close();
    server_out_socket_.reset();
  }
  close_pending();
}

void NETWORK_SERVER_DIALOG::close_dialog_with(std::int32_t result) {
  initialized_ = false;
  main().log_connection_counts(true);
  kill_timer(accept_timer);
  poll_.reset();
  connection_.reset();
  close_with_result(result);
}

void NETWORK_SERVER_DIALOG::on_menu_command(int id) {
  try {
    // Enter (1) hands over only a connected client that has the game.
    if (id == 1) {
      if (!game_sent_ || !server_out_socket_ || !server_out_socket_->is_open()) return;
      id = 40001;
    }
    if (id == 40001) {
      if (!game_sent_) return;
      MAIN_WINDOW& window = main();
      window.set_server_in_socket(server_in_socket_);
      window.set_server_out_socket(server_out_socket_);
      // The sockets now belong to the main window, which closes them once.
      server_in_socket_.reset();
      server_out_socket_.reset();
      close_dialog_with(1);
    } else if (id == 40002 || id == 2) {
      close_sockets();
      close_dialog_with(2);
    }
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

}  // namespace qv7::game

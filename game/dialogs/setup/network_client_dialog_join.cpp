// The join of the network client dialog: the connection to the host, the
// session that seals it, the objects the host sends, the joined game's
// campaign check against the installed campaign files, the campaign
// folder's customizations, and the verdict on a side without a password.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <utility>

#include "common/core/failure.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/weather.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/setup/campaign_customizations.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/setup/network_client_dialog.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/dialogs/base/text_helpers.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "game/multiplayer/join_check.hpp"
#include "game/multiplayer/join_proof.hpp"
#include "game/multiplayer/message.hpp"
#include "game/multiplayer/received_objects.hpp"
#include "game/multiplayer/refusal.hpp"
#include "platform/core/clock.hpp"
#include "platform/fs/fs.hpp"
#include "platform/fs/path_component.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/net/net_error.hpp"
#include "platform/net/tcp_socket.hpp"

namespace qv7::game {

namespace {

// The computer opponent's script lists, which a game between two people
// does without.
void empty_present_script_lists(CAMPAIGN& campaign) {
  // An absent list stays absent; one that is present is emptied in place, so the campaign passed
  // in is changed.
  const auto empty = [](const auto& list) {
    if (list) list->wipe_out();
  };
  empty(campaign.master_garrison_event_list());
  empty(campaign.master_fortification_event_list());
  empty(campaign.master_offensive_event_list());
  empty(campaign.master_amphibious_event_list());
  empty(campaign.master_transport_event_list());
  empty(campaign.master_amphibious_minor_event_list());
  empty(campaign.master_transport_minor_event_list());
  empty(campaign.master_fleet_event_list());
  empty(campaign.master_purchase_event_list());
  empty(campaign.master_research_event_list());
  empty(campaign.master_diplomacy_event_list());
}

}  // namespace

// Shows the box at once when the dialog can be seen; otherwise it keeps the four lines and sets
// the skipped flag. There is room for one kept message, so a later one replaces an earlier one.
void NETWORK_CLIENT_DIALOG::show_information(const std::string& title, const std::string& line_1,
                                             const std::string& line_2, const std::string& line_3) {
  if (is_visible() && !shrunk()) {
    change_cursor_to_wait();
    keep_screen_behind_message();
    information_message_dialog()->activate_dialog(&main(), white, title, line_1, line_2, line_3);
    change_cursor_to_default();
  } else {
    text_1_ = title;
    text_2_ = line_1;
    text_3_ = line_2;
    text_4_ = line_3;
    information_message_dialog_skipped_ = true;
  }
}

void NETWORK_CLIENT_DIALOG::connect_to_server() {
  try {
    change_cursor_to_wait();
    // Whatever an earlier attempt left goes first. take_host_object tells the objects apart by
    // which of these members are still empty, so a leftover game or challenge would make it
    // mistake the next host's messages.
    close_client_socket();
    connecting_ = false;
    joining_ = false;
    joined_game_.reset();
    saved_game_.reset();
    weather_zone_list_.reset();
    challenge_.reset();
    plat::clear_socket_error();
    const std::string host = ip_address_.substr(0, ip_address_.size() - 1);
    client_socket_ = std::make_shared<plat::TcpSocket>(plat::TcpSocket::connect_start(host, main().network_port()));
    connect_deadline_ =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(plat::TcpSocket::default_connect_timeout_ms);
    // Set last, once both the socket and its deadline exist for continue_connect to use.
    connecting_ = true;
  } catch (...) {
    fail_join(std::current_exception());
  }
}

void NETWORK_CLIENT_DIALOG::continue_connect() {
  try {
    plat::clear_socket_error();
    // The connection is tested before the clock, so one that is found made on a tick after the
    // deadline still counts.
    if (!must(client_socket_).connected_now()) {
      if (std::chrono::steady_clock::now() < connect_deadline_) return;
      plat::set_socket_error(ETIMEDOUT);
      throw plat::NetError("Connect: " + plat::socket_error_text(ETIMEDOUT), ETIMEDOUT);
    }
    connecting_ = false;
    const int timeout = main().network_timeout_ms();
    client_socket_->set_io_timeout(timeout);
    // The host's hello comes within this deadline; its objects then as
    // slowly as the link brings them, each wait for a byte within the limit.
    client_socket_->set_io_deadline(timeout);
    // This span also covers the wait for the first object to begin; continue_join renews it after
    // each object taken.
    join_deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
    // Everything from here on travels sealed under the session's keys.
    client_socket_->begin_session(false);
    draw_message_text_to_screen(text("#NETWORK_TEXT_1="));
    // No percentage equals -1, so the first share is drawn even when it is 0.
    shown_percent_ = -1;
    joining_ = true;
  } catch (...) {
    fail_join(std::current_exception());
  }
}

// One call takes every message that is already complete, so several objects can be taken in a
// single tick. A REFUSAL thrown by the steps called from here, down to finish_join, ends in
// fail_join.
void NETWORK_CLIENT_DIALOG::continue_join() {
  try {
    plat::clear_socket_error();
    plat::TcpSocket& socket = must(client_socket_);
    const int timeout = main().network_timeout_ms();
    if (!socket.session_opened(timeout)) return;
    // Lifts the deadline that continue_connect set for the hello; left in place, it would cut off
    // a long game still arriving.
    socket.set_io_deadline(0);
    while (joining_) {
      // Once the weather zones are in, only the challenge is left, and it gets the much tighter
      // bound of a password message.
      const std::size_t bound = weather_zone_list_ ? JOIN_PROOF::max_message_bytes : max_network_frame;
      const std::optional<std::string> bytes = socket.receive_message_now(bound, timeout);
      const auto now = std::chrono::steady_clock::now();
      if (!bytes) {
        if (!joined_game_) show_game_coming(socket);
        // A message that has begun is not held to join_deadline_; that limit is only for the
        // silence between messages.
        if (socket.in_frame() || now < join_deadline_) return;
        plat::set_socket_error(ETIMEDOUT);
        throw plat::NetError("Receive: " + plat::socket_error_text(ETIMEDOUT), ETIMEDOUT);
      }
      // The next object's first byte is awaited for the read limit.
      join_deadline_ = now + std::chrono::milliseconds(timeout);
      take_host_object(*bytes);
    }
    // Reached only after the challenge has cleared joining_; every earlier way out of the loop
    // returns or throws.
    settle_join();
  } catch (...) {
    fail_join(std::current_exception());
  }
}

void NETWORK_CLIENT_DIALOG::show_game_coming(const plat::TcpSocket& socket) {
  const std::size_t length = socket.frame_length();
  // Before a frame's length is known there is nothing to show, and the division below would be by
  // zero.
  if (length == 0) return;
  // Multiplying first keeps the integer division useful: 1500 of 4000 bytes gives 150000 / 4000 =
  // 37. The result is cut, not rounded, so 100 appears only when the whole frame is in.
  const int percent = static_cast<int>(socket.frame_bytes_received() * 100 / length);
  if (percent == shown_percent_) return;
  shown_percent_ = percent;
  draw_message_text_to_screen(text("#NETWORK_TEXT_19=") + " " + std::to_string(percent) + " %");
}

// The messages carry no number here: their order decides what each must be, first the game, then
// the weather zones, then the challenge. The zones are checked against the joined game's campaign,
// so the game has to be held before them.
void NETWORK_CLIENT_DIALOG::take_host_object(const std::string& bytes) {
  const ref<ANY> object = retrieve_bytes(bytes);
  if (!joined_game_) {
    if (!object) throw REFUSAL("The host's game cannot be read");
    joined_game_ = checked_network_game(object);
  } else if (!weather_zone_list_) {
    if (!object) throw REFUSAL("The host's weather zones cannot be read");
    weather_zone_list_ = checked_weather_list(object, *joined_game_->campaign());
  } else {
    // The cast gives null both for an unreadable object and for one of another type, so either
    // leaves challenge_ empty and is refused below.
    const auto third = std::dynamic_pointer_cast<PASSWORD_MESSAGE>(object);
    if (third) challenge_ = JOIN_PROOF::asked_of(third->text());
    if (!challenge_) throw REFUSAL("The host sent no password challenge");
    challenge_came_at_ = plat::tick_count();
    // Ends the loop in continue_join, which then settles the join in the same tick.
    joining_ = false;
  }
}

void NETWORK_CLIENT_DIALOG::settle_join() {
  // saved_game_ is filled only now, with all three objects in; until then the game is held apart
  // in joined_game_.
  saved_game_ = std::exchange(joined_game_, nullptr);
  const ref<SAVED_GAME>& game = saved_game_;
  // The joining player plays the side the host does not.
  OPTIONS& options = *game->options();
  // The options come as the host has them. If the host plays the Allies, axis_ai arrives true and
  // becomes false here, so this player has the Axis. It must be turned exactly once, as
  // await_verdict derives the side from it.
  options.set_axis_ai(!options.axis_ai());
  // A game without an original campaign has nothing to compare and counts as verified.
  if (!game->original_campaign() || saved_game_verified_for_load()) {
    finish_join(true);
    return;
  }
  if (!is_visible() || shrunk()) {
    // The question cannot be shown now, so the join pauses here with saved_game_ kept and
    // finish_join not yet run.
    question_message_dialog_skipped_ = true;
    return;
  }
  change_cursor_to_default();
  // After a refusal the dialog has already been given its cancel command, so nothing more of the
  // join may be touched.
  if (ask_about_unverified_campaign()) finish_join(false);
}

void NETWORK_CLIENT_DIALOG::fail_join(std::exception_ptr failure) {
  const REFUSAL_BOX box = main().peer_refusal(failure);
  // The flags and the half-taken join are cleared before the box opens, so no attempt counts as
  // under way while the message is up.
  connecting_ = false;
  joining_ = false;
  joined_game_.reset();
  check_.reset();
  saved_game_.reset();
  weather_zone_list_.reset();
  show_information(box.title, box.line_1, box.line_2, box.line_3);
  close_client_socket();
}

bool NETWORK_CLIENT_DIALOG::ask_about_unverified_campaign() {
  keep_screen_behind_message();
  question_message_dialog()->activate_dialog(&main(), white, text("#WARNING="), text("#SAVED_GAME_TEXT_19="),
                                             text("#COUNTRY_DATA_PROCEED="), "");
  show_face();
  // Anything but a clear yes counts as no and takes the path of command 40002.
  if (question_message_dialog()->result_id() != QUESTION_MESSAGE_DIALOG::answer_yes) {
    on_menu_command(40002);
    return false;
  }
  change_cursor_to_wait();
  return true;
}

// Both outcomes of the campaign check meet here. A missing campaign folder only warns, and the
// join goes on; verified matters only for how that warning is shown.
void NETWORK_CLIENT_DIALOG::finish_join(bool verified) {
  const std::string& name = must(must(saved_game_).campaign()).name();
  // A name received from the host opens nothing outside the campaigns folder.
  if (!plat::is_one_path_component(name)) throw REFUSAL("The received campaign has no valid name");
  // For a campaign named "Winter" the path ends in "\_Winter"; the underscore sets the
  // customizations folder apart from the bare campaign name.
  const std::string folder = execution_path_ + text("#CAMPAIGNS=") + "\\_" + name;
  if (!plat::is_folder(folder)) {
    const std::string missing = text("#SAVED_GAME_TEXT_14=") + " _" + name;
    if (verified && (!is_visible() || shrunk())) {
      show_information(text("#WARNING="), missing, text("#SAVED_GAME_TEXT_18="), "");
    } else {
      keep_screen_behind_message();
      information_message_dialog()->activate_dialog(&main(), white, text("#WARNING="), missing,
                                                    text("#SAVED_GAME_TEXT_18="), "");
      change_cursor_to_wait();
    }
  } else {
    set_custom_paths_and_verify_customizations(folder + "\\");
  }
  // Only a salt part that is present and empty means a side without a password. An absent part, or
  // one with content, leaves challenge_ set for the main window to deal with.
  const std::optional<std::string>& part = challenge_.value().salt_part;
  if (part && part->empty()) {
    await_verdict();
  } else {
    hand_over();
  }
}

void NETWORK_CLIENT_DIALOG::await_verdict() {
  try {
    plat::clear_socket_error();
    // The joining player plays the side the host does not (settle_join).
    const bool axis = !must(must(saved_game_).options()).axis_ai();
    check_ = std::make_unique<JOIN_CHECK>(client_socket_, *challenge_, axis, main().network_timeout_ms());
    check_->send("");
    shown_seconds_ = -1;
    show_verdict_wait();
  } catch (...) {
    fail_join(std::current_exception());
  }
}

void NETWORK_CLIENT_DIALOG::continue_verdict() {
  try {
    plat::clear_socket_error();
    // An empty optional means the verdict is not complete yet; the next call asks again.
    const std::optional<JOIN_PROOF::VERDICT> verdict = check_->verdict();
    if (!verdict) {
      show_verdict_wait();
      return;
    }
    // There is no second try: the empty answer is the only one this side can give.
    if (!verdict->right) throw REFUSAL("The host refused the side without a password");
    // The verdict is held by value here, so the check can go before its two forms are read.
    check_.reset();
    // The game holds the host's stored forms: the side's none, as its
    // answer proved it, and the other's as the host keeps it.
    OPTIONS& options = must(saved_game_->options());
    // The flag names the side: true for the Axis, false for the Allies. Both are stored before
    // hand_over, since the main window reads the game after result 1.
    options.set_stored_side_pwd(true, verdict->axis_pwd);
    options.set_stored_side_pwd(false, verdict->allied_pwd);
    challenge_.reset();
    hand_over();
  } catch (...) {
    fail_join(std::current_exception());
  }
}

void NETWORK_CLIENT_DIALOG::show_verdict_wait() {
  // Rounded up, so 12.3 seconds left show as 13 and the count reaches 0 only when the time is
  // gone.
  const auto left = std::chrono::ceil<std::chrono::seconds>(check_->verdict_due() - std::chrono::steady_clock::now());
  // Past the due time the difference is negative; holding it at 0 keeps the cast to unsigned below
  // from giving a huge number.
  const long seconds = std::max(0L, static_cast<long>(left.count()));
  // Several calls fall within one second; the line is redrawn only when the number changes.
  if (seconds == shown_seconds_) return;
  shown_seconds_ = seconds;
  const auto shown = static_cast<std::uint64_t>(seconds);
  draw_message_text_to_screen(text("#NETWORK_TEXT_28=") + " " + minutes_and_seconds(shown));
}

// The socket is passed on and dropped before the dialog closes, so that closing finds no socket
// here that the main window is already using.
void NETWORK_CLIENT_DIALOG::hand_over() {
  main().set_client_socket(client_socket_);
  // The socket now belongs to the main window, which closes it once.
  client_socket_.reset();
  close_dialog_with(1);
}

// Loads the installed campaign files one by one until one has the same content as the game's
// original campaign. With no match, or no campaign files at all, the answer is false and
// settle_join asks the player. The caller must have made sure that an original campaign exists.
bool NETWORK_CLIENT_DIALOG::saved_game_verified_for_load() {
  try {
    MAIN_WINDOW& window = main();
    const std::string folder = execution_path_ + text("#CAMPAIGNS=");
    for (const std::string& entry : plat::list_folder(folder)) {
      if (!is_campaign_file(entry)) continue;
      auto campaign = std::dynamic_pointer_cast<CAMPAIGN>(window.retrieve_stored_object(folder + "\\" + entry));
      // A file whose stored object is not a campaign is passed over, not treated as a failure.
      if (!campaign) continue;
      // The script lists are emptied before comparing, so an installed campaign's computer scripts
      // do not by themselves make it differ from a network game's copy.
      empty_present_script_lists(*campaign);
      if (deep_equal(campaign, must(saved_game_).original_campaign())) return true;
    }
    return false;
  } catch (...) {
    rescue_feature("saved_game_verified_for_load");
  }
}

// The folder is expected with its closing backslash, as finish_join passes it.
void NETWORK_CLIENT_DIALOG::set_custom_paths_and_verify_customizations(const std::string& folder) {
  try {
    MAIN_WINDOW& window = main();
    // It captures the window by reference, so it must not be kept beyond this call.
    const auto warn = [&](const std::string& reason) {
      keep_screen_behind_message();
      information_message_dialog()->activate_dialog(&window, white, text("#WARNING="), reason,
                                                    text("#SAVED_GAME_TEXT_18="), "");
    };
    apply_campaign_customizations(window, folder, warn);
  } catch (...) {
    rescue_feature("set_custom_paths_and_verify_customizations");
  }
}

}  // namespace qv7::game

// Network play, the receiving half: timer 2 takes at most one object per
// tick from the connection and acts on it by its class: the other side's
// password, a clock restart, a pause request or answer, a chat or control
// line, the records of the other side's moves, or the snapshot of its
// finished turn, which this side takes over. Any failure ends network play
// on this side with a message and the main menu.
#include <algorithm>
#include <chrono>
#include <optional>
#include <string_view>
#include <utility>

#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/time.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/saved_game.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/setup/network_send_message_dialog.hpp"
#include "game/dialogs/setup/video_mode_dialog.hpp"
#include "game/dialogs/splashes/information_message_main_dialog.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/initialization/game_menu_commands.hpp"
#include "game/multiplayer/connection.hpp"
#include "game/multiplayer/join_proof.hpp"
#include "game/multiplayer/message.hpp"
#include "game/multiplayer/received_objects.hpp"
#include "game/multiplayer/received_replay_records.hpp"
#include "game/multiplayer/refusal.hpp"
#include "game/sound/sound.hpp"
#include "game/turn/game_window.hpp"
#include "platform/net/net_error.hpp"
#include "platform/net/poller.hpp"
#include "platform/net/tcp_socket.hpp"
#include "platform/win/desktop.hpp"

namespace qv7::game {

namespace {

static_assert(max_chat_line == VIDEO_MODE_DIALOG::profile_name_limit + std::string_view(":  ").size() +
                                   NETWORK_SEND_MESSAGE_DIALOG::text_limit);

constexpr std::int32_t answer_no = 7;
constexpr std::int32_t paused_page = 6;

bool contains(const std::string& text, const std::string& tag) { return text.find(tag) != std::string::npos; }

ref<TIME> now() {
  auto time = std::make_shared<TIME>();
  time->make_now();
  return time;
}

std::int32_t seconds_of(const TIME& time) { return time.minute() * 60 + time.second(); }

}  // namespace

bool GAME_WINDOW::local_side_is_axis() { return playing_replay != must(game()->campaign()).axis_turn(); }

int GAME_WINDOW::network_handshake_ms() {
  // The other player reads the game and types a password before speaking.
  constexpr int least = 30000;
  return std::max(least, 4 * network_timeout_ms());
}

void GAME_WINDOW::start_network_connection(const std::shared_ptr<plat::TcpSocket>& socket, bool await_handshake) {
  connection_ = std::make_shared<CONNECTION>(socket);
  if (await_handshake)
    connection_->set_handshake_deadline(std::chrono::steady_clock::now() +
                                        std::chrono::milliseconds(network_handshake_ms()));
  poll_ = std::make_shared<plat::Poller>();
  const std::shared_ptr<CONNECTION> connection = connection_;
  poll_->put_read_command(*socket, [connection] { connection->execute(); });
  max_to_poll_ = socket->descriptor() + 1;
  network_replay_list_.reset();
  network_game_.reset();
  frames_held_in_playback_.clear();
  received_turn_length_.end_turn();
  pause_request_outstanding_ = false;
  pause_answer_after_hand_over_ = false;
  network_timer_buffer_was_playing_ = false;
  start_network_timer();
  start_chat_timer();
}

void GAME_WINDOW::start_network_clock() {
  if (!must(game()->campaign()).game_over() && master_play_time_ && master_play_time_->minute() != 0)
    set_master_clock(now());
  network_started_ = true;
}

void GAME_WINDOW::poll_network_connection() {
  // A peer's list that plays reads on: its chat shows and its close ends
  // the playback.
  if (!initialized() || die_error_raised() || (animating_replay_ && !playback_answers()) || dialog_popped_up_ ||
      !connection_ || !poll_)
    return;
  // Nothing is taken while the player is in the middle of a unit action,
  // nor while a pop-up menu is open: a received object may ask a question or
  // end play with a box. The objects wait on the connection.
  if ((unit_position_selected && selected_unit_is_moveable) || unit_moved || placing_new_unit || operating_unit ||
      unloading_unit || temporarily_hiding_units || pop_up_holds_input())
    return;
  if (!animating_replay_ && !frames_held_in_playback_.empty()) {
    handle_network_messages(this);
    return;
  }
  const std::shared_ptr<plat::TcpSocket>& socket = connection_->active_medium();
  // With as much held as an honest peer sends while its list plays,
  // nothing more is read until the list has played: the peer's sending
  // waits. A frame begun is read to its end, within its own limit.
  if (animating_replay_ && frames_held_in_playback_.full() && !(socket && socket->in_frame())) return;
  connection_->set_is_waiting(false);
  poll_->poll(0);
  // A frame under way and an awaited handshake are looked at on every tick,
  // so that their limits pass even when no byte comes.
  if (connection_->is_waiting() || (socket && socket->in_frame()) || connection_->handshake_deadline())
    handle_network_messages(this);
}

bool GAME_WINDOW::pop_up_holds_input() {
  // An answering pause of a peer's playback filters the input in a loop of
  // its own; a menu or box opened inside it holds the input.
  return exists() && desktop() && desktop()->tracking_depth() > (answering_pause() ? 1u : 0u);
}

void GAME_WINDOW::fail_network_receive(std::exception_ptr failure) { end_network_play(peer_refusal(failure)); }

void GAME_WINDOW::handle_network_messages(plat::Window*) {
  try {
    plat::clear_socket_error();
    if (!animating_replay_ && !frames_held_in_playback_.empty()) {
      act_on_network_object(readable_object(frames_held_in_playback_.take()));
      return;
    }
    CONNECTION& connection = must(connection_);
    plat::TcpSocket& socket = must(connection.active_medium());
    std::optional<std::string> bytes = socket.receive_message_now(max_network_frame, network_timeout_ms());
    if (!bytes) {
      if (connection.handshake_deadline() && !socket.in_frame() &&
          std::chrono::steady_clock::now() >= *connection.handshake_deadline())
        throw REFUSAL("The other player has sent nothing in time");
      return;
    }
    connection.set_handshake_deadline(std::nullopt);
    // While a list plays only chat and control lines are acted on: what
    // else comes would change the game under the playback. A line that
    // comes after something held waits behind it. What waits is kept as
    // it came, and read when its turn comes.
    if (animating_replay_ && !frames_held_in_playback_.empty()) {
      frames_held_in_playback_.hold(std::move(*bytes));
      return;
    }
    const ref<ANY> object = readable_object(*bytes);
    if (animating_replay_ && !std::dynamic_pointer_cast<TEXT_MESSAGE>(object)) {
      frames_held_in_playback_.hold(std::move(*bytes));
      return;
    }
    act_on_network_object(object);
  } catch (...) {
    // A connection the other side closed, after its quit notice or without
    // one, is an object that cannot be read.
    const plat::TcpSocket* socket = connection_ ? connection_->active_medium().get() : nullptr;
    if (socket != nullptr && socket->closed_by_peer()) plat::clear_socket_error();
    // The player quit while the list played: nothing is left to refuse.
    if (!initialized()) return;
    // The playback under way ends, and the list's caller refuses it.
    if (animating_replay_) {
      end_playback_with(std::current_exception());
      return;
    }
    fail_network_receive(std::current_exception());
  }
}

ref<ANY> GAME_WINDOW::readable_object(const std::string& bytes) {
  ref<ANY> object = retrieve_bytes(bytes);
  if (!object) throw REFUSAL("The received object cannot be read");
  return object;
}

void GAME_WINDOW::act_on_network_object(const ref<ANY>& object) {
  // The host's dialog took the joining side's password answer.
  if (std::dynamic_pointer_cast<PASSWORD_MESSAGE>(object)) {
    throw REFUSAL("The other player sent a password outside the join");
  } else if (const auto synchronization = std::dynamic_pointer_cast<SYNCHRONIZATION_MESSAGE>(object)) {
    receive_synchronization(synchronization->text());
  } else if (const auto pause = std::dynamic_pointer_cast<PAUSE_MESSAGE>(object)) {
    receive_pause(printable_network_text(pause->text()));
  } else if (const auto text = std::dynamic_pointer_cast<TEXT_MESSAGE>(object)) {
    receive_text(printable_network_text(text->text()));
  } else if (is_replay_list(object)) {
    receive_replay_list(std::static_pointer_cast<REPLAY_LIST>(object));
  } else if (std::dynamic_pointer_cast<SAVED_GAME>(object)) {
    receive_network_game(checked_network_game(object));
  }
  // Any other class is not part of the exchange and is left alone.
}

std::string GAME_WINDOW::prove_joiner_password(const std::string& answer, const std::string& challenge,
                                               const std::string& binding) {
  if (answer.size() > JOIN_PROOF::max_answer) throw REFUSAL("The received password answer is too long");
  const OPTIONS& options = must(game()->options());
  // The sender plays the side that this window does not.
  const bool axis = !local_side_is_axis();
  // The answer proves the password on the connection it was made for only.
  const std::optional<std::string> kept =
      JOIN_PROOF::accepted(axis ? options.axis_pwd() : options.allied_pwd(), answer, challenge, axis, binding);
  if (!kept) throw REFUSAL("The other player did not prove its side's password");
  return *kept;
}

void GAME_WINDOW::receive_synchronization(const std::string& text) {
  const bool over = must(game()->campaign()).game_over();
  if (!text.empty()) {
    ref<TIME> left = parse_play_time_text(text);
    // The peer cannot give this side more than a turn's time.
    if (master_play_time_ && seconds_of(*left) > seconds_of(*master_play_time_)) left = deep_twin(master_play_time_);
    play_time_ = left;
  }
  start_network_clock();
  if (!playing_replay) show_network_game_menu_page(last_game_menu_buttons_offset_);
  if (!over) {
    draw_chat_text_to_screen(localized_text("#NETWORK_TEXT_14="), *pale_grey());
  } else {
    chat_list_->wipe_out();
    draw_chat_text_to_screen("", *pale_grey());
    chat_list_->wipe_out();
  }
  if (!playing_replay) {
    change_cursor_to_default();
    handle_splash_summaries();
  }
  if (!playing_replay && !over) {
    if (visible_with_focus()) {
      on_menu_command(new_units_command_id);
    } else {
      new_units_dialog_skipped_ = true;
    }
  }
  restart_network_warning_sound();
}

void GAME_WINDOW::restart_network_warning_sound() {
  if (sound_effects_ && network_timer_buffer_was_playing_ && sound_) {
    const TIME& left = must(play_time_);
    if (!(left.minute() == 0 && left.second() > 10)) sound_->play_timer_sound();
  }
  network_timer_buffer_was_playing_ = false;
}

void GAME_WINDOW::show_network_game_menu_page(std::int32_t page) {
  game_menu_buttons_offset_ = page;
  last_button_highlighted_ = -1;
  set_game_menu_tool_tips();
  draw_all_game_menu_buttons_to_buffer_dc();
  draw_all_game_menu_buttons_to_screen();
}

void GAME_WINDOW::receive_pause(const std::string& text) {
  if (contains(text, pause_request_tag())) {
    if (pause_request_outstanding_) {
      // Both players asked at once: each refuses the other's request without
      // asking, and both clocks run again on the answers.
      send_network_message(
          std::make_shared<PAUSE_MESSAGE>(localized_text("#NETWORK_TEXT_12=") + pause_rejected_tag()),
          *pale_grey(), false);
      return;
    }
    // A fair peer asks only while both clocks run; without a running clock
    // there is nothing to pause.
    if (!network_started_ || !master_clock_) return;
    if (sound_effects_ && sound_ && sound_->is_timer_playing()) {
      network_timer_buffer_was_playing_ = true;
      sound_->stop_all_sounds();
    }
    play_time_ = network_time_remaining();
    set_master_clock(nullptr);
    set_play_clock(nullptr);
    network_started_ = false;
    draw_chat_text_to_screen(localized_text("#NETWORK_TEXT_8="), *pale_grey());
    change_cursot_to_wait();
    draw_client_to_buffer_dc();
    const auto question = question_message_main_dialog();
    question->activate_dialog(this, white, localized_text("#NETWORK_TEXT_8="), "", "",
                              localized_text("#NETWORK_TEXT_10="));
    if (question->result_id() == QUESTION_MESSAGE_DIALOG::answer_yes) {
      send_network_message(
          std::make_shared<PAUSE_MESSAGE>(localized_text("#NETWORK_TEXT_11=") + pause_accepted_tag()),
          *pale_grey(), false);
      if (!initialized()) return;
      for (const char* key : {"#NETWORK_TEXT_11=", "#NETWORK_TEXT_15=", "#NETWORK_TEXT_18="})
        draw_chat_text_to_screen(localized_text(key), *pale_grey());
      if (!playing_replay) show_network_game_menu_page(paused_page);
    } else if (question->result_id() == answer_no) {
      send_network_message(
          std::make_shared<PAUSE_MESSAGE>(localized_text("#NETWORK_TEXT_12=") + pause_rejected_tag()),
          *pale_grey(), false);
      if (!initialized()) return;
      draw_chat_text_to_screen(localized_text("#NETWORK_TEXT_12="), *pale_grey());
      // Refused, the clock runs on at once: the asker's time, when it
      // comes, only sets it.
      restart_network_clock();
    }
  } else if (contains(text, pause_accepted_tag()) || contains(text, pause_rejected_tag())) {
    const bool accepted = contains(text, pause_accepted_tag());
    if (pause_request_outstanding_) {
      receive_pause_answer(accepted, true);
    } else if (pause_answer_after_hand_over_ || network_game_) {
      // The answer to a request of the turn this side has handed over, or
      // one that comes while a received turn waits for its take-over: that
      // turn's clock has ended, and the take-over starts the next one.
      pause_answer_after_hand_over_ = false;
    } else {
      receive_pause_answer(accepted, false);
    }
  }
}

void GAME_WINDOW::receive_pause_answer(bool accepted, bool asked) {
  pause_request_outstanding_ = false;
  draw_chat_text_to_screen(localized_text(accepted ? "#NETWORK_TEXT_11=" : "#NETWORK_TEXT_12="), *pale_grey());
  if (accepted && asked) {
    draw_chat_text_to_screen(localized_text("#NETWORK_TEXT_15="), *pale_grey());
    change_cursot_to_wait();
    draw_client_to_buffer_dc();
    information_message_main_dialog()->activate_dialog(this, white, localized_text("#NETWORK_TEXT_15="), "", "",
                                                       localized_text("#NETWORK_TEXT_17="));
  }
  // An answer that nobody asked for still resumes, but from the time left
  // now: resuming from play_time alone would give back the time spent since
  // the clock last started, each time such an answer came.
  if (!asked && network_started_ && master_clock_) play_time_ = network_time_remaining();
  resume_network_clock();
  if (initialized()) draw_chat_text_to_screen(localized_text("#NETWORK_TEXT_14="), *pale_grey());
}

void GAME_WINDOW::request_network_pause() {
  if (!connection_ || !master_clock_ || !network_started_) return;
  if ((unit_position_selected && selected_unit_is_moveable) || unit_moved || placing_new_unit || operating_unit ||
      unloading_unit || temporarily_hiding_units)
    return;
  const ref<TIME> left = network_time_remaining();
  if (left->minute() == 0 && left->second() == 0) return;
  if (sound_effects_ && sound_ && sound_->is_timer_playing()) {
    network_timer_buffer_was_playing_ = true;
    sound_->stop_all_sounds();
  }
  send_network_message(std::make_shared<PAUSE_MESSAGE>(localized_text("#NETWORK_TEXT_8=") + pause_request_tag()),
                       *pale_grey(), false);
  if (!initialized()) return;
  pause_request_outstanding_ = true;
  draw_chat_text_to_screen(localized_text("#NETWORK_TEXT_8="), *pale_grey());
  play_time_ = left;
  set_master_clock(nullptr);
  set_play_clock(nullptr);
  network_started_ = false;
  if (!playing_replay) show_network_game_menu_page(paused_page);
  draw_chat_text_to_screen(localized_text("#NETWORK_TEXT_9="), *pale_grey());
  change_cursot_to_wait();
}

void GAME_WINDOW::resume_network_clock() {
  send_network_message(std::make_shared<SYNCHRONIZATION_MESSAGE>(play_time_text(must(play_time_))), *pale_grey(),
                       false);
  if (!initialized()) return;
  restart_network_clock();
}

void GAME_WINDOW::restart_network_clock() {
  start_network_clock();
  restart_network_warning_sound();
  if (!playing_replay) {
    change_cursor_to_default();
    show_network_game_menu_page(last_game_menu_buttons_offset_);
  }
}

void GAME_WINDOW::receive_text(const std::string& text) {
  const std::string& terminate = terminate_tag();
  if (contains(text, terminate)) {
    draw_chat_text_to_screen(text.size() == terminate.size() ? localized_text("#NETWORK_TEXT_4=")
                                                             : text.substr(0, text.size() - terminate.size()) + " " +
                                                                   localized_text("#NETWORK_TEXT_5="),
                             *pale_grey());
  } else if (contains(text, completed_tag())) {
    draw_chat_text_to_screen(text.substr(0, text.size() - completed_tag().size()), *pale_grey());
  } else if (contains(text, transfer_tag())) {
    draw_chat_text_to_screen(text.substr(0, text.size() - transfer_tag().size()), *pale_grey());
  } else {
    const bool sender_is_axis = playing_replay == must(game()->campaign()).axis_turn();
    draw_chat_text_to_screen(text.substr(0, max_chat_line), sender_is_axis ? *light_blue() : *light_red());
  }
}

bool GAME_WINDOW::waiting_for_other_side() { return playing_replay && !network_game_; }

void GAME_WINDOW::receive_replay_list(const ref<REPLAY_LIST>& list) {
  check_replay_list(*list, must(game()->campaign()));
  // Moves come only from the side that moves, while this side watches.
  if (!waiting_for_other_side()) throw REFUSAL("The other player sent moves outside its turn");
  // The turn's lists together make no more than one turn does.
  if (const std::string fault = received_turn_length_.take(*list, must(game()->campaign())); !fault.empty())
    throw REFUSAL("The received moves of this turn " + fault);
  if (network_replay_list_) {
    // Records already held come first: the new ones wait behind them.
    if (network_replay_list_->items().size() + list->items().size() > max_replay_records)
      throw REFUSAL("The received moves are too many");
    for (const ref<REPLAY_STRUCT>& record : list->items()) network_replay_list_->extend(record);
    return;
  }
  replay_list_ = list;
  if (visible_with_focus()) {
    play_outside_input([this] { animate_replay_list(); });
  } else {
    network_replay_list_ = deep_twin(list);
  }
}

void GAME_WINDOW::check_handed_over_turn(const SAVED_GAME& snapshot) {
  if (!waiting_for_other_side()) throw REFUSAL("The other player sent a finished turn outside its turn");
  const CAMPAIGN& watched = must(game()->campaign());
  const CAMPAIGN& next = must(snapshot.campaign());
  // The end of the game leaves the turn with the side that ended it.
  const bool axis_to_move = next.game_over() ? watched.axis_turn() : local_side_is_axis();
  if (next.axis_turn() != axis_to_move) throw REFUSAL("The received turn does not go to this side");
  if (must(next.date()) != *date_after_turn(watched))
    throw REFUSAL("The received turn does not follow the turn that was played");
  // Which side each program plays, the passwords and the campaign's name
  // are this side's own: the other player's turn does not change them.
  const OPTIONS& own = must(game()->options());
  const OPTIONS& sent = must(snapshot.options());
  if (sent.axis_ai() == own.axis_ai()) throw REFUSAL("The received turn changes the side this player plays");
  if (sent.axis_pwd() != own.axis_pwd() || sent.allied_pwd() != own.allied_pwd())
    throw REFUSAL("The received turn changes a side's password");
  if (next.name() != watched.name()) throw REFUSAL("The received turn renames the campaign");
}

void GAME_WINDOW::receive_network_game(const ref<SAVED_GAME>& snapshot) {
  check_handed_over_turn(*snapshot);
  network_game_ = snapshot;
  if (!network_replay_list_) {
    take_over_network_turn();
    return;
  }
  // Timer 4 plays the held records and takes over once the window is seen.
  playing_replay = false;
  network_started_ = false;
  if (sound_effects_ && sound_ && !visible_with_focus()) sound_->play_notify_sound();
}

void GAME_WINDOW::play_held_network_records() {
  if (!visible_with_focus() || lost_surfaces() || !network_replay_list_ || playing_replay || pop_up_holds_input())
    return;
  if (!game() || !game()->options() || !game()->options()->network()) return;
  try {
    playing_replay = true;
    replay_list_ = network_replay_list_;
    network_replay_list_.reset();
    play_outside_input([this] { animate_replay_list(); });
    if (network_game_) take_over_network_turn();
  } catch (...) {
    // The player quit while the records played: nothing is left to refuse.
    if (initialized()) fail_network_receive(std::current_exception());
  }
}

void GAME_WINDOW::take_over_network_turn() {
  const ref<SAVED_GAME> snapshot = network_game_;
  if (!snapshot) throw FAILURE("No received game to take over");
  network_game_.reset();
  received_turn_length_.end_turn();
  OPTIONS& options = must(snapshot->options());
  options.set_axis_ai(!options.axis_ai());
  network_started_ = false;
  // A pause asked in the turn before and never answered is over with it;
  // an answer to one asked before this side's last hand-over came before
  // this snapshot, or never comes.
  pause_request_outstanding_ = false;
  pause_answer_after_hand_over_ = false;
  set_master_clock(nullptr);
  set_play_clock(nullptr);
  play_time_ = deep_twin(master_play_time_);
  change_cursot_to_wait();
  auto rules = std::make_shared<GAME>();
  rules->make(snapshot->campaign(), snapshot->options(), execution_path());
  game_ = rules;
  const auto copied = [](const ref<GAME_LIST<std::string>>& stored) {
    SUMMARY_LIST list;
    for (const std::string& entry : must(stored).items()) list.push_back(split_summary_entry(entry));
    return list;
  };
  losses_summary_list_ = copied(snapshot->losses_summary_list());
  activity_summary_list_ = copied(snapshot->activity_summary_list());
  research_summary_list_ = copied(snapshot->research_summary_list());
  victory_summary_list_ = copied(snapshot->victory_summary_list());
  playing_replay = false;
  replay_list_ = std::make_shared<REPLAY_LIST>();
  try {
    const std::string path = autosave_path(AUTOSAVE_MODE::network);
    const std::size_t at = path.rfind('\\');
    write_saved_game(turn_snapshot(master_play_time_), path.substr(0, at), path.substr(at + 1));
  } catch (const FAILURE& failure) {
    // Play goes on without the autosave.
    log_error("store", failure.what());
  }
  initialize_info_bar_dc();
  initialize_unit_box_bitmap();
  initialize_resource_box_bitmap();
  initialize_date_mini_map_box_bitmap();
  initialize_flag_mpp_box_bitmap();
  play_outside_input([this] {
    calculate_loaded_rules_state();
    verify_mirror_status_of_unit_map();
  });
  send_network_message(std::make_shared<SYNCHRONIZATION_MESSAGE>(), *pale_grey(), false);
  if (!initialized()) return;
  last_unit_position_selected = new_map_position(0, 0);
  unit_movement_list = std::make_shared<EDGES>();
  unit_controlled_movement_list = std::make_shared<POSITIONS>();
  unit_unload_list = std::make_shared<POSITIONS>();
  unit_flash_timer_.stop();
  unit_flash_timer_.set_delay(500);
  reset_lists_and_flags();
  game_menu_buttons_offset_ = 0;
  last_game_menu_buttons_offset_ = 0;
  set_game_menu_tool_tips();
  if (sound_effects_ && sound_ && !visible_with_focus()) sound_->play_notify_sound();
  const CAMPAIGN& campaign = must(rules->campaign());
  if (!campaign.game_over()) {
    start_network_clock();
    start_unit_flashing();
    draw_map_layers_on_map_surface();
    draw_reset_buffer_dc();
    draw_client_buffer_to_screen();
    draw_all_game_menu_buttons_to_screen();
    draw_chat_text_to_screen(localized_text("#NETWORK_TEXT_14="), *pale_grey());
    handle_splash_summaries();
    handle_naval_loop_arrivals(true);
    if (visible_with_focus()) {
      on_menu_command(new_units_command_id);
    } else {
      new_units_dialog_skipped_ = true;
    }
    change_cursor_to_default();
  } else {
    network_started_ = true;
    game_menu_button_states_->put(4, 1);
    game_menu_button_states_->put(4, 3);
    if (options.fog_of_war()) options.set_fog_of_war(false);
    rules->calculate_axis_action_points();
    rules->calculate_allied_action_points();
    reset_war_map_surface();
    draw_map_layers_on_map_surface();
    draw_reset_buffer_dc();
    draw_client_buffer_to_screen();
    draw_all_game_menu_buttons_to_screen();
    handle_splash_summaries();
    change_cursor_to_default();
  }
}

}  // namespace qv7::game

// The hand-over at the end of a turn: to the computer, to the other player
// at the same machine, by e-mail or over the network, and the end of the
// game; the automatic saves that go with them.
#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/time.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/saved_game.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/base/text_helpers.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/initialization/game_menu_commands.hpp"
#include "game/turn/game_window.hpp"
#include "platform/fs/fs.hpp"
#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {
const plat::Color outline_grey = plat::Color::rgb(50, 50, 50);
const plat::Color chat_pale_grey = plat::Color::rgb(220, 220, 220);

// Main window commands of the hand-over.
constexpr int email_save_command = 28;
constexpr int email_saved_command = 31;

// Snapshots hold plain strings, so each entry's text and country are joined into one. Order is
// kept, and the result is a new list that later activity does not change.
ref<GAME_LIST<std::string>> stored_summary(const std::vector<SUMMARY_ENTRY>& list) {
  auto stored = std::make_shared<GAME_LIST<std::string>>();
  for (const SUMMARY_ENTRY& entry : list) stored->extend(joined_summary_entry(entry));
  return stored;
}

}  // namespace

// Decides whether a hand-over may open its dialogs now. Where it is false, the callers set a
// skipped flag instead of running the menu command.
bool GAME_WINDOW::visible_with_focus() const { return is_visible() && has_focus(); }

// During self play the skip setting alone decides; otherwise the answer comes from the base class.
bool GAME_WINDOW::map_unseen() const { return self_play ? skip_unseen_drawing : GAME_DRAW_WINDOW::map_unseen(); }

// Outside self play this is false, so normal hand-overs draw whatever the skip setting says.
bool GAME_WINDOW::screen_unseen() const { return self_play && skip_unseen_drawing; }

ref<SAVED_GAME> GAME_WINDOW::turn_snapshot(const ref<TIME>& play_time) {
  // The campaign is twinned, so this snapshot can be kept while play goes on. autosave_snapshot
  // saves that copy but has to be written before the campaign changes.
  return snapshot_with(deep_twin(game()->campaign()), play_time);
}

// The campaign is written as it is: nothing changes it before the save is
// written, and it is the first graph of the snapshot, so its stored form
// is the one its twin would give. The rest is twinned as before, which
// keeps apart what the replay list or the clocks share with it.
ref<SAVED_GAME> GAME_WINDOW::autosave_snapshot(const ref<TIME>& play_time) {
  return snapshot_with(game()->campaign(), play_time);
}

// The campaign is stored as passed in, which leaves the choice between twin and original to the
// two callers above. Options, replay list and clocks are twinned here for both.
ref<SAVED_GAME> GAME_WINDOW::snapshot_with(const ref<CAMPAIGN>& campaign, const ref<TIME>& play_time) {
  auto today = std::make_shared<DATE>();
  today->make_now();
  auto snapshot = std::make_shared<SAVED_GAME>();
  snapshot->make(campaign, nullptr, nullptr, deep_twin(game()->options()), today, version(),
                 stored_summary(losses_summary_list_), stored_summary(activity_summary_list_),
                 stored_summary(research_summary_list_), stored_summary(victory_summary_list_), reloads_count_,
                 reset_reloads_count_, deep_twin(replay_list_), deep_twin(master_play_time_), deep_twin(play_time));
  return snapshot;
}

// Each mode supplies its folder and the file name is the same localized text, so the name depends
// on the language in use. E-mail play has no automatic save, and asking for its path is an error.
std::string GAME_WINDOW::autosave_path(AUTOSAVE_MODE mode) {
  if (mode == AUTOSAVE_MODE::email) throw FAILURE("No automatic save in this play mode");
  return autosave_folder(mode) + "\\" + localized_text("#AUTOSAVE=") + ".sav";
}

// A file that cannot be written is logged and the turn goes on; other failures of the store reach
// the caller.
void GAME_WINDOW::write_saved_game(const ref<SAVED_GAME>& snapshot, const std::string& folder,
                                   const std::string& name) {
  try {
    plat::create_folders(folder);
  } catch (...) {
    // The store below reports the file that cannot be written.
  }
  const std::string path = folder + "\\" + name;
  try {
    if (qv7::store(snapshot, path) == store_outcome::not_writable) log_error("store", "File was not writable");
  } catch (const FAILURE&) {
    // If the folder exists and can be written to, the cause lies elsewhere, for instance in the
    // snapshot, and the failure is passed on. Otherwise it is treated like the unwritable file
    // above.
    if (plat::is_folder(folder) && plat::is_writable(folder)) throw;
    log_error("store", "File was not writable");
  }
}

namespace {

// Splits "folder\file" at its last separator.
std::pair<std::string, std::string> split_path(const std::string& path) {
  // For "saves\auto.sav" this gives "saves" and "auto.sav". The path must contain a separator, as
  // those from autosave_path do.
  const std::size_t at = path.rfind('\\');
  return {path.substr(0, at), path.substr(at + 1)};
}

}  // namespace

void GAME_WINDOW::black_out_with_text(const std::string& text, bool large) {
  // Without a client surface there is nothing to draw on, and the hand-over continues without the
  // notice.
  if (!client_dc_) return;
  client_dc_->fill_rect(game_rect(), plat::Brush::solid(black));
  if (large) {
    draw_outlined_text(*client_dc_, *client_dc_, text, game_rect(), 37, arial_36_bold_font(), white, outline_grey,
                       false, false, true);
  } else {
    draw_outlined_text(*client_dc_, *client_dc_, text, game_rect(), 37, arial_font(), white, black, false, false,
                       true);
  }
}

// Passes the turn to the other side and recalculates what depends on it. All hand-overs begin
// here, before they save, so a saved game already belongs to the side that moves next.
void GAME_WINDOW::prepare_next_side(const std::string& key, bool draw) {
  GAME& rules = *game();
  CAMPAIGN& campaign = *rules.campaign();
  // Must come first: the choice of entrenchment below reads the new value. A second call would
  // give the turn back.
  campaign.set_axis_turn(!campaign.axis_turn());
  // Hand-over by e-mail passes false and skips this block; the calculations below run in either
  // case.
  if (draw) {
    if (!screen_unseen()) redraw_screen_boxes();
    initialize_info_bar_dc();
    initialize_unit_box_bitmap();
    initialize_resource_box_bitmap();
    initialize_date_mini_map_box_bitmap();
    initialize_flag_mpp_box_bitmap();
    if (!screen_unseen()) black_out_with_text(localized_text(key), false);
    delay(100);
  }
  rules.calculate_axis_resource_strength();
  rules.calculate_allied_resource_strength();
  rules.calculate_axis_supply();
  rules.calculate_allied_supply();
  // Strength, supply and action points are worked out for both sides, entrenchment just for the
  // side about to move.
  if (campaign.axis_turn()) {
    rules.calculate_axis_entrenchment();
  } else {
    rules.calculate_allied_entrenchment();
  }
  rules.calculate_axis_action_points();
  rules.calculate_allied_action_points();
  rules.calculate_unit_morale();
  rules.calculate_fog_of_war(true);
}

// Returns true when the computer's turn was run from here. False means that a person moves next,
// or that self play is on and the caller has to carry on.
bool GAME_WINDOW::hand_over_to_computer_game_side() {
  GAME& rules = *game();
  const CAMPAIGN& campaign = *rules.campaign();
  const OPTIONS& options = *rules.options();
  prepare_next_side("#CALCULATING_SUPPLY=", true);
  rules.calculate_ai_fog_of_war(true);
  reset_war_map_surface();
  // The snapshot shares the live campaign and may be written twice, so nothing may change the
  // campaign until the debug save is done.
  const ref<SAVED_GAME> snapshot = autosave_snapshot(master_play_time_);
  const auto [folder, name] = split_path(autosave_path(AUTOSAVE_MODE::ai));
  write_saved_game(snapshot, folder, name);
  if (debug_save_) {
    const DATE& date = *campaign.date();
    std::string debug_name = std::to_string(date.year()) + " - " + two_digits(date.month()) + " - " +
                             two_digits(date.day());
    // ai_turn still describes the turn that has just ended, so the suffix marks saves made after a
    // person's turn. It also keeps both sides' saves of the same date apart.
    if (!ai_turn) debug_name += " (" + localized_text("#SAVED_GAME_TEXT_1=") + ")";
    write_saved_game(snapshot, execution_path() + localized_text("#SAVE=") + "\\DEBUG", debug_name + ".sav");
  }
  // The computer moves when the side to play equals the side it was given: with axis_ai false it
  // plays when axis_turn is false. In self play it moves on both sides. This line has to stay
  // below the debug save, which needs the old value.
  ai_turn = self_play || campaign.axis_turn() == options.axis_ai();
  playing_replay = ai_turn;
  verify_mirror_status_of_unit_map();
  draw_map_layers_on_map_surface();
  if (!screen_unseen()) {
    draw_reset_buffer_dc();
    draw_client_buffer_to_screen();
    draw_all_game_menu_buttons_to_screen();
  }
  handle_splash_summaries();
  handle_naval_loop_arrivals(true);
  // Self play stops here, before the computer's turn is started or the new units dialog is opened.
  if (self_play) return false;
  if (ai_turn) {
    animate_and_handle_artificial_intelligence();
    return true;
  }
  if (visible_with_focus()) {
    on_menu_command(new_units_command_id);
  } else {
    // The dialog cannot be opened over a hidden or unfocused window, so the flag records that it
    // is still owed.
    new_units_dialog_skipped_ = true;
  }
  return false;
}

// Both players share the screen, so the new side's map is composed but not copied to the screen
// until the password command has returned.
void GAME_WINDOW::hand_over_hot_seat() {
  CAMPAIGN& campaign = *game()->campaign();
  OPTIONS& options = *game()->options();
  prepare_next_side("#CALCULATING_SUPPLY=", true);
  verify_mirror_status_of_unit_map();
  reset_war_map_surface();
  // The view is set to the middle of the map, 50 and 40 on a map of 100 by 80, instead of where
  // the last player left it.
  auto centre = std::make_shared<MAP_POSITION>();
  centre->make(game()->map_width() / 2, game()->map_height() / 2);
  campaign.set_center_position(centre);
  // Flipped at each hand-over along with the turn, and before the automatic save, so a game loaded
  // from it has both values in step.
  options.set_axis_ai(!options.axis_ai());
  const auto [folder, name] = split_path(autosave_path(AUTOSAVE_MODE::hotseat));
  write_saved_game(autosave_snapshot(master_play_time_), folder, name);
  draw_map_layers_on_map_surface();
  // Without focus everything from the password onwards is left undone, including the summaries and
  // naval arrivals; the flag records that.
  if (!visible_with_focus()) {
    hotseat_password_dialog_skipped_ = true;
    return;
  }
  on_menu_command(password_command_id);
  // The game may have been closed while the password command ran, and drawing must not go on
  // without it.
  if (!initialized()) return;
  change_cursot_to_wait();
  draw_reset_buffer_dc();
  draw_client_buffer_to_screen();
  draw_all_game_menu_buttons_to_screen();
  change_cursor_to_default();
  handle_splash_summaries();
  handle_naval_loop_arrivals(true);
  on_menu_command(new_units_command_id);
}

// Nothing is drawn and no automatic save is made, since autosave_path refuses this mode. The
// player's own save takes its place.
void GAME_WINDOW::hand_over_email() {
  CAMPAIGN& campaign = *game()->campaign();
  OPTIONS& options = *game()->options();
  prepare_next_side("#CALCULATING_SUPPLY=", false);
  // Set before the save commands because snapshots store this flag.
  reset_reloads_count_ = true;
  auto centre = std::make_shared<MAP_POSITION>();
  centre->make(game()->map_width() / 2, game()->map_height() / 2);
  campaign.set_center_position(centre);
  options.set_axis_ai(!options.axis_ai());
  if (visible_with_focus()) {
    // The order matters: the save command first, then the one that follows a finished save.
    on_menu_command(email_save_command);
    on_menu_command(email_saved_command);
  } else {
    email_save_game_dialog_skipped_ = true;
  }
}

void GAME_WINDOW::hand_over_network() {
  network_started_ = false;
  // The chat belongs to the turn that has ended and is emptied before the next one starts.
  if (!chat_list_->is_empty()) chat_list_->wipe_out();
  prepare_next_side("#TRANSFERING_DATA=", true);
  game()->calculate_ai_fog_of_war(true);
  // The automatic save holds the turn as it is handed over, with what was
  // done after the last move: a game resumed from it goes on from there.
  const auto [folder, name] = split_path(autosave_path(AUTOSAVE_MODE::network));
  write_saved_game(autosave_snapshot(master_play_time_), folder, name);
  send_turn_completed();
  // A failed send has released the game: nothing more is shown.
  if (!initialized()) return;
  // Reached after a successful send: this side now waits, in replay state, for the other player's
  // turn.
  playing_replay = true;
  prepare_received_copy();
  game_menu_buttons_offset_ = 5;
  last_game_menu_buttons_offset_ = 5;
  set_game_menu_tool_tips();
  verify_mirror_status_of_unit_map();
  draw_reset_buffer_dc();
  draw_client_buffer_to_screen();
  draw_all_game_menu_buttons_to_screen();
  draw_chat_text_to_screen(localized_text("#NETWORK_TEXT_13="), chat_pale_grey);
  change_cursot_to_wait();
}

// Closes the game in whichever play mode is set: what was hidden is opened, the final state is
// saved or sent, and the map is drawn again.
void GAME_WINDOW::end_of_game() {
  GAME& rules = *game();
  OPTIONS& options = *rules.options();
  game_menu_button_states_->put(4, 1);
  game_menu_button_states_->put(4, 3);
  // Fog is lifted before the action points, the saves and the redraw, so they all work with the
  // open map.
  if (options.fog_of_war()) options.set_fog_of_war(false);
  rules.calculate_axis_action_points();
  rules.calculate_allied_action_points();
  reset_war_map_surface();
  // Changed before any branch takes a snapshot, because the options are twinned into it at that
  // moment.
  options.set_axis_pwd("");
  options.set_allied_pwd("");
  // Shared by the computer, hot-seat and network branches, each calling it after its save. The
  // e-mail branch leaves the screen to its dialogs.
  const auto redraw = [this] {
    draw_map_layers_on_map_surface();
    draw_reset_buffer_dc();
    draw_client_buffer_to_screen();
    draw_all_game_menu_buttons_to_screen();
  };
  // The modes are tested in this order and the first that is set wins; with none set, nothing is
  // saved.
  if (options.ai()) {
    const auto [folder, name] = split_path(autosave_path(AUTOSAVE_MODE::ai));
    write_saved_game(autosave_snapshot(master_play_time_), folder, name);
    // Ends the computer's turn and the replay before the redraw, so the final map is shown in the
    // normal state.
    ai_turn = false;
    playing_replay = false;
    redraw();
  } else if (options.hotseat()) {
    const auto [folder, name] = split_path(autosave_path(AUTOSAVE_MODE::hotseat));
    write_saved_game(autosave_snapshot(master_play_time_), folder, name);
    redraw();
  } else if (options.email()) {
    reset_reloads_count_ = true;
    if (visible_with_focus()) {
      on_menu_command(email_save_command);
      on_menu_command(email_saved_command);
    } else {
      email_save_game_dialog_skipped_ = true;
    }
  } else if (options.network()) {
    const auto [folder, name] = split_path(autosave_path(AUTOSAVE_MODE::network));
    // Saved before sending, because a failed send releases the game and there would be nothing
    // left to save.
    write_saved_game(autosave_snapshot(master_play_time_), folder, name);
    if (!chat_list_->is_empty()) chat_list_->wipe_out();
    black_out_with_text(localized_text("#TRANSFERING_DATA="), false);
    delay(100);
    send_turn_completed();
    // After a failed send the game is gone, so the redraw must not run.
    if (!initialized()) return;
    redraw();
  }
}

}  // namespace qv7::game

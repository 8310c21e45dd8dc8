// Command 9: a game between two people from a campaign, played at one
// machine (hot seat), by exchanging saved games (e-mail) or hosted over the
// network; or joining a network game.
#include "common/core/failure.hpp"
#include "common/core/time.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/setup/choose_side_dialog.hpp"
#include "game/dialogs/setup/multiplayer_dialog.hpp"
#include "game/dialogs/setup/options_dialog.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
#include "game/initialization/game_menu_commands.hpp"
#include "game/main_window/main_window.hpp"
#include "game/main_window/play_time.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {

// Sets up a game between two people from the answers of a chain of modal dialogs. The first dialog
// either leads to joining a network game or yields the options that the start routine carries
// through campaign choice, side, rules, game start and password. The network branch then hands
// over to host_network_game, while hot seat and e-mail games start their timers here. Copies of
// the campaign without its script lists are kept in the window for the game kinds that need them.
constexpr int join_command = 40004;

// The computer opponent's script lists, which a game between two people
// does without.
void wipe_out_script_lists(CAMPAIGN& campaign) {
  must(campaign.master_garrison_event_list()).wipe_out();
  must(campaign.master_fortification_event_list()).wipe_out();
  must(campaign.master_offensive_event_list()).wipe_out();
  must(campaign.master_amphibious_event_list()).wipe_out();
  must(campaign.master_transport_event_list()).wipe_out();
  must(campaign.master_amphibious_minor_event_list()).wipe_out();
  must(campaign.master_transport_minor_event_list()).wipe_out();
  must(campaign.master_fleet_event_list()).wipe_out();
  must(campaign.master_purchase_event_list()).wipe_out();
  must(campaign.master_research_event_list()).wipe_out();
  must(campaign.master_diplomacy_event_list()).wipe_out();
}

// The lists are wiped on a deep copy, so the campaign passed in keeps its own and can still be
// used to build the game.
ref<CAMPAIGN> copy_without_scripts(const ref<CAMPAIGN>& campaign) {
  ref<CAMPAIGN> copy = deep_twin(campaign);
  wipe_out_script_lists(must(copy));
  return copy;
}

}  // namespace

void MAIN_WINDOW::multiplayer_command() {
  change_cursot_to_wait();
  const ref<MULTIPLAYER_DIALOG> dialog = multiplayer_dialog();
  dialog->run_modal();
  change_cursor_to_default();
  // Repainting comes before the result is tested, so a cancelled dialog leaves a freshly drawn
  // window too.
  repaint_now();
  if (dialog->result_id() != 1) return;
  if (dialog->last_command() == join_command) {
    join_network_game();
    return;
  }
  start_multiplayer_campaign_game(dialog->options());
}

void MAIN_WINDOW::start_multiplayer_campaign_game(const ref<OPTIONS>& chosen) {
  OPTIONS& options = must(chosen);
  draw_outlined_text(must(client_dc_of_window()), must(client_buffer_dc()), "", main_menu_text_rect(),
                     plat::DT_CENTER, arial_font(), plat::Color::rgb(255, 255, 255), plat::Color::rgb(0, 0, 0), true,
                     true, false);
  draw_small_message_popup_to_screen(localized_text("#LOADING="));
  change_cursot_to_wait();
  const ref<SELECT_CAMPAIGN_DIALOG> selection = select_campaign_dialog();
  if (selection->run_modal() != 1) {
    // A selection left without a game gives the program's own files back.
    if (selection->customized()) set_support_file_paths();
    change_cursor_to_default();
    repaint_now();
    return;
  }
  initialize_main_menu_buttons_dc();
  initialize_main_screen_bitmap();
  repaint_now();

  const ref<CAMPAIGN>& chosen_campaign = selection->campaign();
  // Taken before the game is made on the campaign, so the copy shows it as selected. A hot seat
  // game has neither flag set and clears any copy left from an earlier game.
  original_campaign_ = options.email() || options.network() ? copy_without_scripts(chosen_campaign) : nullptr;
  auto new_game = std::make_shared<GAME>();
  new_game->make(chosen_campaign, chosen, execution_path());
  set_game(new_game);
  if (options.network()) {
    change_cursot_to_wait();
    choose_side_dialog()->activate_dialog(this, true);
    change_cursot_to_wait();
    repaint_now();
  } else {
    // No side dialog runs here: the side that starts becomes the one not marked as ai. With
    // axis_started true, axis_ai is set to false.
    options.set_axis_ai(!must(chosen_campaign).axis_started());
  }
  new_game->remove_inapplicable_ai_flagged_events();
  wipe_out_script_lists(must(new_game->campaign()));
  change_cursot_to_wait();
  options_dialog()->run_modal();
  repaint_now();

  run_game_start_sequence(START::multiplayer_campaign);
  last_campaign_ = options.email() ? copy_without_scripts(chosen_campaign) : nullptr;
  reloads_count_ = 0;
  reset_reloads_count_ = false;
  if (options.network()) {
    // Two separate deep copies, so that the two times share no object with each other or with the
    // dialog.
    master_play_time_ = deep_twin(choose_side_dialog()->master_play_time());
    play_time_ = deep_twin(choose_side_dialog()->master_play_time());
  } else {
    master_play_time_ = zero_time();
    play_time_ = zero_time();
  }
  const CAMPAIGN& campaign = must(new_game->campaign());
  // In a network game axis_ai marks the side played at the other end. With the axis to move and
  // axis_ai true, this player starts by watching; with axis_ai false he moves first. Hot seat and
  // e-mail games get false.
  playing_replay = options.network() && campaign.axis_turn() == options.axis_ai();
  ai_turn = false;
  run_command(password_command_id);
  // The password command can end with the window no longer initialized, and then nothing more may
  // be drawn or started.
  if (!initialized()) return;
  if (options.network()) {
    // The new units come with the other player's first message.
    if (host_network_game()) repaint_now();
    // Both outcomes of hosting end here: start_network_play has already started the flashing and
    // the timers, or the main screen is back. The block below would start them a second time.
    change_cursor_to_default();
    return;
  }
  if (show_game_) {
    start_unit_flashing();
    start_map_animation_timer();
    start_tray_icon_timer();
  }
  repaint_now();
  if (show_game_ && !playing_replay) new_units_now_or_later();
  change_cursor_to_default();
}

}  // namespace qv7::game

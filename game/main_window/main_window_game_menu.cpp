// The game menu's commands that concern no single unit: ending the turn,
// new units, the page switches and map switches, quitting to the main menu
// and closing an e-mail game; and the way back to the main screen.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/options.hpp"
#include "game/dialogs/splashes/information_message_main_dialog.hpp"
#include "game/dialogs/setup/network_send_message_dialog.hpp"
#include "game/dialogs/units/new_units_dialog.hpp"
#include "game/dialogs/setup/options_dialog.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
#include "game/dialogs/units/purchase_unit_dialog.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "game/dialogs/setup/saved_game_dialog.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/initialization/game_menu_commands.hpp"
#include "game/main_window/main_window.hpp"
#include "game/sound/sound.hpp"
#include "platform/audio/decoded_sounds.hpp"
#include "platform/core/free_memory.hpp"
#include "platform/gfx/bitmap.hpp"

namespace qv7::game {

namespace {
constexpr std::int32_t yes = 6;
constexpr std::int32_t new_units_item = 3;

}  // namespace

void MAIN_WINDOW::return_to_main_screen(bool release_first) {
  initialized_ = false;
  show_game_ = false;
  show_main_screen_ = true;
  const auto release = [this] {
    release_resources();
    // The game goes with its screen: the rules, the campaign (also as the
    // campaign list chose it) and the sounds only a game plays.
    set_game(nullptr);
    select_campaign_dialog()->release_campaign();
    if (sound_) sound_->release_game_buffers();
    // The samples and pictures kept for the next load that nothing holds
    // now are the game's: a next game decodes them again (a fraction of a
    // second) rather than the main menu keeping them (about 30 MB).
    plat::DecodedSounds::shared().drop_unused();
    plat::Bitmap::drop_unused_kept_pictures();
    plat::return_free_memory();
    // A campaign may have used its own pictures, sounds or texts.
    set_support_file_paths();
  };
  const auto main_screen_pictures = [this] {
    initialize_main_menu_buttons_dc();
    initialize_debug_list_buffer_dc();
    initialize_credits_buffer_dc();
    initialize_main_screen_bitmap();
    initialize_small_popup_message_bitmap();
    initialize_velmar_bitmap();
  };
  if (release_first) {
    release();
    main_screen_pictures();
  } else {
    main_screen_pictures();
    release();
  }
}

void MAIN_WINDOW::end_turn_command() {
  const OPTIONS& options = must(must(game()).options());
  question_message_main_dialog()->activate_dialog(this, white, localized_text("#DONE_TEXT_1="), "", "",
                                                  localized_text("#DONE_TEXT_2="));
  if (question_message_main_dialog()->result_id() != yes) {
    draw_client_buffer_to_screen();
    // The buffer's boxes may show an earlier selection.
    draw_selection_boxes_to_screen();
    draw_all_game_menu_buttons_to_screen();
    if (!(options.network() && playing_replay)) start_unit_flashing();
    return;
  }
  last_button_down_ = -1;
  last_button_highlighted_ = -1;
  stop_unit_flashing();
  if (sound_effects_) sound_stop_all_sounds();
  delay(250);
  change_cursot_to_wait();
  if (options.network() && master_clock_) set_master_clock(nullptr);
  handle_end_turn();
  // A quit inside the hand-over may have released the game.
  if (!game() || !game()->options()) return;
  if (!(options.network() && (playing_replay || !network_started_))) change_cursor_to_default();
}

void MAIN_WINDOW::new_units_command() {
  if (!must(game()).new_units_available()) {
    game_menu_button_states_->put(4, new_units_item);
    draw_all_game_menu_buttons_to_screen();
    start_unit_flashing();
    return;
  }
  delay(250);
  game_menu_button_states_->put(0, new_units_item);
  draw_all_game_menu_buttons_to_screen();
  change_cursot_to_wait();
  stop_unit_flashing();
  const ref<NEW_UNITS_DIALOG> dialog = new_units_dialog();
  dialog->run_modal();
  change_cursor_to_default();
  const ref<UNIT> unit = dialog->result_id() == 1 ? dialog->selected_unit() : nullptr;
  if (!unit) {
    reset_lists_and_flags();
    draw_client_buffer_to_screen();
    draw_all_game_menu_buttons_to_screen();
    start_unit_flashing();
    return;
  }
  // The next left click on a listed tile places the unit (or a right click
  // leaves placement).
  unit_purchase_placement_list = must(game()).calculate_unit_purchase_placement_list(unit);
  placing_new_unit = true;
  draw_map_layers_on_map_surface();
  draw_map_to_buffer_dc();
  draw_client_buffer_to_screen();
  draw_message_text_to_screen(localized_text("#OPERATIONAL_MOVEMENT_TEXT_3="));
  draw_blank_game_menu_buttons_to_screen();
}

void MAIN_WINDOW::purchase_command() {
  run_strategic_dialog([&] { purchase_unit_dialog()->run_modal(); });
  if (new_units_dialog_popup_) {
    new_units_dialog_popup_ = false;
    run_command(new_units_command_id);
  }
}

void MAIN_WINDOW::save_command() {
  const bool email = must(must(game()).options()).email();
  // The e-mail save ends the turn: the window's handlers rest until the
  // dialog has stored the game.
  email_save_running_ = email;
  struct RESUME {
    bool& running;
    ~RESUME() { running = false; }
  } resume{email_save_running_};
  change_cursot_to_wait();
  if (!email) stop_unit_flashing();
  if (email) {
    saved_game_dialog()->run_email_save();
  } else {
    saved_game_dialog()->run_modal();
  }
  change_cursor_to_default();
  email_save_running_ = false;
  change_cursot_to_wait();
  if (!email) {
    draw_map_layers_on_map_surface();
    draw_map_to_buffer_dc();
    draw_client_buffer_to_screen();
    draw_all_game_menu_buttons_to_screen();
    start_unit_flashing();
  }
  change_cursor_to_default();
}

void MAIN_WINDOW::show_game_menu_page(std::int32_t page, const char* message_key) {
  game_menu_buttons_offset_ = page;
  last_game_menu_buttons_offset_ = page;
  set_game_menu_tool_tips();
  draw_all_game_menu_buttons_to_screen();
  draw_message_text_to_screen(localized_text(message_key));
}

void MAIN_WINDOW::quit_command() {
  question_message_main_dialog()->activate_dialog(this, white, localized_text("#QUIT_TEXT_1="), "", "",
                                                  localized_text("#QUIT_TEXT_2="));
  draw_reset_buffer_dc();
  draw_client_buffer_to_screen();
  if (question_message_main_dialog()->result_id() != yes) {
    draw_client_buffer_to_screen();
    draw_all_game_menu_buttons_to_screen();
    start_unit_flashing();
    return;
  }
  if (must(must(game()).options()).network()) {
    send_terminate_message();
    if (!initialized()) return;
  }
  change_cursot_to_wait();
  stop_unit_flashing();
  if (sound_effects_) sound_stop_all_sounds();
  last_button_down_ = -1;
  last_button_highlighted_ = -1;
  return_to_main_screen(true);
  change_cursor_to_default();
}

void MAIN_WINDOW::close_email_game_command() {
  change_cursot_to_wait();
  return_to_main_screen(false);
  information_message_main_dialog()->activate_dialog(this, white, localized_text("#SAVED_GAME_TEXT_21="),
                                                     localized_text("#SAVED_GAME_TEXT_22="),
                                                     localized_text("#SAVED_GAME_TEXT_23="), "");
  change_cursor_to_default();
}

void MAIN_WINDOW::close_open_set_up_dialogs() {
  // The saved-game and chat dialogs follow the options dialog as they are
  // built.
  if (const auto d = options_dialog(); d->exists() && d->is_visible()) d->close_dialog();
  if (const auto d = network_send_message_dialog(); d->exists() && d->is_visible()) d->on_menu_command(40001);
}

}  // namespace qv7::game

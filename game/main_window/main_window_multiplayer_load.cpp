// Command 11: a game played by two people continues from a saved game. An
// e-mail turn counts its reloads in the file and replays the other side's
// moves on a copy of the campaign they started from; a network game waits
// for the other player.
#include "common/core/failure.hpp"
#include "common/core/time.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/e.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/saved_game.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/splashes/information_message_main_dialog.hpp"
#include "game/dialogs/setup/saved_game_dialog.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "game/multiplayer/received_replay_records.hpp"
#include "game/multiplayer/refusal.hpp"
#include "platform/fs/path_component.hpp"
#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {

// The step a load adds to an e-mail game's reload count, held scrambled.
const std::int32_t reload_step_e = E::encode_integer(1);

}  // namespace

void MAIN_WINDOW::load_multiplayer_saved_game() {
  loading_multiplayer_ = true;
  change_cursot_to_wait();
  const ref<SAVED_GAME_DIALOG> dialog = saved_game_dialog();
  dialog->run_modal();
  loading_multiplayer_ = false;
  if (dialog->result_id() != 1) {
    change_cursor_to_default();
    return;
  }
  const ref<SAVED_GAME> saved = dialog->saved_game();
  const std::string name = dialog->file_name();
  start_saved_game(saved, name);
  // Over the network the password is the local player's side's.
  const OPTIONS& options = must(saved->options());
  if (options.network()) playing_replay = must(saved->campaign()).axis_turn() == options.axis_ai();
  // The side's password; giving up returns to the main screen.
  on_menu_command(14);
  continue_multiplayer_game(saved, name);
}

void MAIN_WINDOW::continue_multiplayer_game(const ref<SAVED_GAME>& saved, const std::string& file_name) {
  const OPTIONS& options = must(saved->options());
  if (show_game_) {
    if (saved->reset_reloads_count()) {
      saved->set_reloads_count(0);
      saved->set_reset_reloads_count(false);
    } else if (options.email()) {
      saved->set_reloads_count(saved->reloads_count() + E::decode_integer(reload_step_e));
    }
    if (options.email()) {
      // The name came from the multiplayer folder: it names a file there.
      if (!plat::is_one_path_component(file_name)) throw FAILURE("Not the name of a saved game: " + file_name);
      store(saved, execution_path() + localized_text("#MULTIPLAYER=") + "\\" +
                       localized_text("#SAVED_GAME_TEXT_3=") + "\\" + file_name + ".sav");
    }
    reloads_count_ = saved->reloads_count();
    reset_reloads_count_ = saved->reset_reloads_count();
    master_play_time_ = deep_twin(saved->master_play_time());
    play_time_ = deep_twin(options.network() ? saved->play_time() : saved->master_play_time());
    playing_replay = options.network() && must(saved->campaign()).axis_turn() == options.axis_ai();
    ai_turn = false;
  }
  if (show_game_ && options.email()) {
    try {
      play_email_replay(saved);
    } catch (const FAILURE&) {
      // The other side's moves do not play on this game: the file is
      // refused and the main menu is back.
      refuse_email_game(file_name + ".sav", std::current_exception());
      return;
    }
  }
  if (show_game_ && options.network()) {
    // The host of a loaded game waits for the other player; the joining
    // side's connection is already there.
    if (client_socket_) {
      start_network_play(client_socket_, true);
    } else if (!host_network_game()) {
      return;
    }
  } else if (show_game_ && !options.email()) {
    start_unit_flashing();
    start_map_animation_timer();
    start_tray_icon_timer();
  }
  invalidate();
  if (show_game_ && !options.network()) {
    // The password and the replay left blank boxes in the buffer: the turn
    // starts on a whole screen even when no paint comes before its dialogs,
    // which restore the screen from the buffer.
    draw_reset_buffer_dc();
    draw_client_buffer_to_screen();
    handle_splash_summaries();
    if (!must(saved->campaign()).game_over()) {
      handle_naval_loop_arrivals(options.email());
      if (visible_with_focus()) on_menu_command(17);
      else new_units_dialog_skipped_ = true;
    }
  }
  change_cursor_to_default();
}

void MAIN_WINDOW::refuse_email_game(const std::string& file_name, std::exception_ptr failure) {
  const REFUSAL_BOX box = file_refusal(file_name, failure);
  playing_replay = false;
  dialog_popped_up_ = false;
  if (visible_with_focus()) {
    change_cursot_to_wait();
    draw_client_to_buffer_dc();
    information_message_main_dialog()->activate_dialog(this, white, box.title, box.line_1, box.line_2, box.line_3);
  }
  leave_game_command();
}

void MAIN_WINDOW::black_out_game_screen() {
  plat::Dc& buffer = must(client_buffer_dc_);
  buffer.bit_blt(0, 0, main_window_width(), main_window_height(), nullptr, 0, 0, plat::Rop::BLACKNESS);
  draw_background_to_buffer_dc();
  draw_info_bar_to_buffer_dc();
  draw_unit_box_to_buffer_dc();
  draw_resource_box_to_buffer_dc();
  draw_date_mini_map_box_to_buffer_dc();
  draw_flag_mpp_box_to_buffer_dc();
  draw_blank_game_menu_button_to_buffer_dc();
  draw_black_map_box_to_buffer_dc();
  buffer.fill_rect(game_rect(), plat::Brush::solid(black));
  draw_client_buffer_to_screen();
}

void MAIN_WINDOW::draw_game_rect_text(const std::string& text, bool restore) {
  plat::Dc& screen = must(client_dc_);
  draw_outlined_text(screen, must(client_buffer_dc_), text, game_rect(), 37, arial_font(), white, black, true,
                     restore, false);
}

void MAIN_WINDOW::play_email_replay(const ref<SAVED_GAME>& saved) {
  playing_replay = true;
  change_cursot_to_wait();
  black_out_game_screen();
  delay(1000);
  draw_game_rect_text(localized_text("#PREPARING_REPLAY="), false);
  delay(2000);
  if (const ref<CAMPAIGN>& start = saved->last_campaign()) {
    replay_list_ = deep_twin(saved->replay_list());
    if (replay_list_ && !replay_list_->is_empty()) {
      check_replay_list(*replay_list_, *start);
      // The other side's moves, on a copy of the campaign they started from.
      game_ = std::make_shared<GAME>();
      game_->make(deep_twin(start), saved->options(), execution_path());
      play_outside_input([this] {
        game_->calculate_fog_of_war(true);
        game_->calculate_ai_fog_of_war(true);
        calculate_loaded_rules_state();
        verify_mirror_status_of_unit_map();
      });
      center_map_on_map_position(must(must(game_->campaign()).center_position()), true);
      delay(1000);
      play_outside_input([this] { animate_replay_list(); });
      change_cursor_to_default();
      delay(3000);
      change_cursot_to_wait();
    }
  }
  black_out_game_screen();
  delay(1000);
  draw_game_rect_text(localized_text("#REPLAY_FINISHED="), true);
  delay(2000);
  // The player's turn, on the saved game's own campaign.
  playing_replay = false;
  game_ = std::make_shared<GAME>();
  game_->make(saved->campaign(), saved->options(), execution_path());
  map_offset_x_ = 0;
  map_offset_y_ = 0;
  reset_last_map_position();
  play_outside_input([this] {
    calculate_loaded_rules_state();
    verify_mirror_status_of_unit_map();
  });
  center_map_on_map_position(must(must(game_->campaign()).center_position()), false);
  // This turn's file carries on what the loaded one held: the campaign the
  // game began from, for the other side's check of it, and the campaign as
  // this turn starts, which the other side's replay of this turn plays on.
  original_campaign_ = deep_twin(saved->original_campaign());
  last_campaign_ = deep_twin(game_->campaign());
  last_unit_position_selected = std::make_shared<MAP_POSITION>();
  last_unit_position_selected->make(0, 0);
  unit_movement_list = std::make_shared<EDGES>();
  unit_controlled_movement_list = std::make_shared<POSITIONS>();
  unit_unload_list = std::make_shared<POSITIONS>();
  unit_operate_list = std::make_shared<POSITIONS>();
  unit_flash_timer_.stop();
  unit_flash_timer_.set_delay(500);
  reset_lists_and_flags();
  missed_splash_list_.clear();
  replay_list_ = std::make_shared<REPLAY_LIST>();
  draw_map_on_mini_map_dc();
  draw_map_layers_on_map_surface();
  start_unit_flashing();
  start_map_animation_timer();
  start_tray_icon_timer();
  dialog_popped_up_ = false;
}

}  // namespace qv7::game

// Command 14: the side's password is set when it has none and asked for
// otherwise; giving up the check leaves the game for the main screen.
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "game/dialogs/setup/network_client_dialog.hpp"
#include "game/dialogs/setup/password_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

void MAIN_WINDOW::blank_game_screen() {
  plat::Dc& buffer = must(client_buffer_dc_);
  const plat::Rect area = client_rect();
  buffer.bit_blt(0, 0, area.width(), area.height(), nullptr, 0, 0, plat::Rop::BLACKNESS);
  draw_background_to_buffer_dc();
  draw_info_bar_to_buffer_dc();
  draw_unit_box_to_buffer_dc();
  draw_resource_box_to_buffer_dc();
  draw_date_mini_map_box_to_buffer_dc();
  draw_flag_mpp_box_to_buffer_dc();
  draw_blank_game_menu_button_to_buffer_dc();
  draw_black_map_box_to_buffer_dc();
  buffer.fill_rect(game_rect(), plat::Brush::solid(plat::Color::rgb(0, 0, 0)));
  draw_client_buffer_to_screen();
}

void MAIN_WINDOW::side_password_command() {
  const GAME& rules = must(game());
  OPTIONS& options = must(rules.options());
  const bool axis_turn = must(rules.campaign()).axis_turn();
  // Over the network the local player's side; at one machine or by e-mail
  // the side to move.
  const bool axis = options.network() ? playing_replay != axis_turn : axis_turn;
  const std::optional<std::string>& stored = axis ? options.axis_pwd() : options.allied_pwd();
  const ref<PASSWORD_DIALOG> dialog = password_dialog();
  // Only the joining player's first prompt, which the host's challenge
  // awaits, counts down his time to type the password.
  const bool joining = !network_challenge_.empty();
  std::optional<PASSWORD_DIALOG::TYPING_TIME> typing_time;
  if (joining) {
    // His time runs from the host's challenge, as the host's own wait does.
    const std::uint64_t due =
        network_client_dialog()->challenge_came_at() + static_cast<std::uint64_t>(network_password_time_ms());
    typing_time = PASSWORD_DIALOG::TYPING_TIME{localized_text("#NETWORK_TEXT_20="), due};
  }
  if (!stored) {
    blank_game_screen();
    change_cursot_to_wait();
    dialog->activate_dialog(localized_text(axis ? "#PASSWORD_DIALOG_TEXT_1=" : "#PASSWORD_DIALOG_TEXT_2="), true,
                            typing_time);
    change_cursor_to_default();
    if (joining && dialog->result_id() != 1) {
      // The time ran out, the player left the prompt or the program ends:
      // no password is set and none is proven; the game is left.
      leave_joining_prompt();
      return;
    }
    if (axis) {
      options.set_axis_pwd(dialog->entry());
    } else {
      options.set_allied_pwd(dialog->entry());
    }
    if (options.network()) set_network_password(dialog->entry());
  } else if (!stored->empty()) {
    blank_game_screen();
    change_cursot_to_wait();
    dialog->activate_dialog(localized_text(axis ? "#PASSWORD_DIALOG_TEXT_3=" : "#PASSWORD_DIALOG_TEXT_4="), false,
                            typing_time);
    change_cursor_to_default();
    if (joining && dialog->result_id() != 1) {
      leave_joining_prompt();
      return;
    }
    if (options.network()) set_network_password(dialog->entry());
    if (dialog->result_id() == 2) {
      change_cursot_to_wait();
      return_to_main_screen(false);
      change_cursor_to_default();
    }
  }
  dialog_popped_up_ = false;
}

void MAIN_WINDOW::leave_joining_prompt() {
  dialog_popped_up_ = false;
  change_cursot_to_wait();
  // The connection closes with the game's resources, unanswered: the host
  // lets it go and waits for the next joiner.
  return_to_main_screen(false);
  change_cursor_to_default();
}

}  // namespace qv7::game

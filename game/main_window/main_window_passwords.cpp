// Command 14: the side's password is set when it has none and asked for
// otherwise; giving up the check leaves the game for the main screen, and
// the right password of a side kept as an older hash replaces it with its
// verifier. The joining player of a network game answers the host, which
// alone checks (a side without a password has its verdict taken with the
// join).
#include <exception>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/password_key.hpp"
#include "game/dialogs/setup/network_client_dialog.hpp"
#include "game/dialogs/setup/password_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "game/multiplayer/join_check.hpp"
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
  // The joining player's password is the host's to check.
  if (network_challenge_) {
    joining_password_command(axis);
    return;
  }
  const std::optional<std::string>& stored = axis ? options.axis_pwd() : options.allied_pwd();
  const ref<PASSWORD_DIALOG> dialog = password_dialog();
  // The side is kept as the verifier of the password typed.
  const auto keep_entry = [&] {
    if (axis) {
      options.set_axis_pwd(dialog->entry());
    } else {
      options.set_allied_pwd(dialog->entry());
    }
  };
  if (!stored) {
    blank_game_screen();
    change_cursot_to_wait();
    dialog->activate_dialog(localized_text(axis ? "#PASSWORD_DIALOG_TEXT_1=" : "#PASSWORD_DIALOG_TEXT_2="), true);
    change_cursor_to_default();
    keep_entry();
  } else if (!stored->empty()) {
    blank_game_screen();
    change_cursot_to_wait();
    dialog->activate_dialog(localized_text(axis ? "#PASSWORD_DIALOG_TEXT_3=" : "#PASSWORD_DIALOG_TEXT_4="), false);
    change_cursor_to_default();
    if (dialog->result_id() == 2) {
      change_cursot_to_wait();
      return_to_main_screen(false);
      change_cursor_to_default();
    } else if (dialog->result_id() == 1 && PASSWORD_KEY::is_older_hash(*stored)) {
      // The right password of a side kept as an older hash: from now on
      // the side is kept as its verifier, as at a network join.
      keep_entry();
    }
  }
  dialog_popped_up_ = false;
}

void MAIN_WINDOW::joining_password_command(bool axis) {
  // The challenge stays until the verdict proves the side's password, and
  // the game stays behind the blank screen with it (paint_game_screen).
  const JOIN_PROOF::ASKED asked = *network_challenge_;
  // His time runs from the host's challenge, as long as the host said.
  const std::uint64_t due =
      network_client_dialog()->challenge_came_at() + static_cast<std::uint64_t>(asked.time_to_type_ms);
  JOIN_CHECK check(client_socket_, asked, axis, network_timeout_ms());
  const bool first = !asked.salt_part;
  const ref<PASSWORD_DIALOG> dialog = password_dialog();
  blank_game_screen();
  change_cursot_to_wait();
  const char* title = first ? (axis ? "#PASSWORD_DIALOG_TEXT_1=" : "#PASSWORD_DIALOG_TEXT_2=")
                            : (axis ? "#PASSWORD_DIALOG_TEXT_3=" : "#PASSWORD_DIALOG_TEXT_4=");
  dialog->activate_dialog(localized_text(title), first,
                          PASSWORD_DIALOG::TYPING_TIME{localized_text("#NETWORK_TEXT_20="), due, &check});
  change_cursor_to_default();
  dialog_popped_up_ = false;
  if (const std::exception_ptr failure = dialog->check_failure()) {
    // An answer that cannot be sent fails as a send of play does; the
    // host's close, a verdict that does not come and what is no verdict
    // (or one that would change this side's password) as any peer's data.
    if (check.sending_failed()) {
      fail_network_send(failure);
    } else {
      end_network_play(peer_refusal(failure));
    }
    return;
  }
  if (dialog->result_id() != 1) {
    // The time ran out, the player left the prompt or the program ends:
    // nothing more is sent; the game is left.
    leave_joining_prompt();
    return;
  }
  // Both programs hold the host's stored forms from here on: this side's
  // as its answer proved it, the other as the host keeps it.
  const JOIN_PROOF::VERDICT& verdict = *dialog->verdict();
  network_challenge_.reset();
  OPTIONS& options = must(must(game()).options());
  options.set_stored_side_pwd(true, verdict.axis_pwd);
  options.set_stored_side_pwd(false, verdict.allied_pwd);
}

void MAIN_WINDOW::leave_joining_prompt() {
  change_cursot_to_wait();
  // The connection closes with the game's resources, unanswered: the host
  // lets it go and waits for the next joiner.
  return_to_main_screen(false);
  change_cursor_to_default();
}

}  // namespace qv7::game

// The war map's commands (declaring war, switching activations, closing),
// presses on buttons and flags, releases, hover, deselection and the
// surface check.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/dialogs/base/shown_over.hpp"
#include "game/dialogs/strategy/war_map_dialog.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;

}  // namespace

// Carries out the war map's commands and mouse input. A press on a flag stores the country in
// last_flag_highlighted_, on which declaring war and switching activations then act; -1 means no
// selection. Buttons are tested before flags, with last_button_down_ and last_button_highlighted_
// tracking the one pressed and the one under the pointer. Flags are found through
// flag_rect_array_, so they can be hit only where the last draw_flags_to_buffer placed them.
void WAR_MAP_DIALOG::declare_war() {
  if (last_flag_highlighted_ == -1) return;
  MAIN_WINDOW& main_window = main();
  GAME& game = must(main_window.game());
  const CAMPAIGN& campaign = must(game.campaign());
  const std::int32_t id = last_flag_highlighted_;
  const COUNTRY& c = country(id);
  const std::int32_t moving_side = campaign.axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment;
  // A major power of the moving side counts as a full member at any activation, a minor one only
  // at full activation. On the Axis turn an Axis minor below full activation therefore still
  // reaches the question.
  const bool full_member =
      (COUNTRY_ID_CONSTANTS::is_major_country_id(id) || c.activation() == ALIGN::full_activation) &&
      c.alignment() == moving_side;
  const plat::Rect area = client_rect();
  // The selection frame and flag were drawn straight to the screen; this copy brings them into the
  // buffer before a message dialog opens.
  must(client_buffer_dc_).bit_blt(0, 0, area.width(), area.height(), client_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
  const auto warn = [&](const char* key) {
    information_message_dialog()->activate_dialog(main_window_, white, main_window.localized_text("#WARNING="), "",
                                                  "", main_window.localized_text(key));
  };
  // Both refusals return early and so keep the country selected, unlike the question, after which
  // the selection is dropped whatever the answer.
  if (full_member) {
    warn("#WAR_MAP_DIALOG_TEXT_1=");
    return;
  }
  // What is left here at full activation does not belong to the moving side.
  if (c.activation() == ALIGN::full_activation) {
    warn("#WAR_MAP_DIALOG_TEXT_2=");
    return;
  }
  const std::string message = main_window.localized_text("#WAR_MAP_DIALOG_TEXT_4=") + " " +
                              main_window.country_names()->item(id) +
                              main_window.localized_text("#WAR_MAP_DIALOG_TEXT_5=");
  const ref<QUESTION_MESSAGE_DIALOG> question = question_message_dialog();
  question->activate_dialog(main_window_, white, main_window.localized_text("#WAR_MAP_DIALOG_TEXT_3="), "", "",
                            message);
  // The activation is looked up again because it may have changed while the question was open; a
  // country that is fully activated by now is left alone.
  if (question->result_id() == QUESTION_MESSAGE_DIALOG::answer_yes &&
      country(id).activation() != ALIGN::full_activation) {
    const OPTIONS& options = must(game.options());
    if (options.email() || options.network()) {
      // Recorded before the declaration is handled, so it stands in the replay list ahead of
      // anything the handling adds.
      auto record = std::make_shared<REPLAY_STRUCT>();
      record->make(nullptr, nullptr, 0, 0, REPLAY::declaration_of_war_record, id, nullptr, nullptr);
      main_window.replay_list()->extend(record);
    }
    main_window.handle_declaration_of_war(id);
  }
  last_flag_highlighted_ = -1;
}

void WAR_MAP_DIALOG::switch_activations() {
  show_activations_ = !show_activations_;
  draw_flags_to_buffer();
  show_face();
  // The selection is drawn last because showing the face covers it. This also saves the flag's new
  // look, so that a later deselection does not bring back the old one.
  if (last_flag_highlighted_ != -1) draw_highlight_flag(last_flag_highlighted_);
}

void WAR_MAP_DIALOG::on_menu_command(int id) {
  try {
    switch (id) {
      case 40001:
        declare_war();
        return;
      case 40002:
        switch_activations();
        return;
      case 40003:
        close_map(2);
        return;
      default:
        return;
    }
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

void WAR_MAP_DIALOG::close_dialog() {
  try {
    // The message dialogs close before the map they stand over. The ids sent to them belong to
    // their own commands; 40003 in the last call is this map's close.
    if (shown_over(*information_message_dialog())) information_message_dialog()->on_menu_command(40002);
    if (shown_over(*question_message_dialog())) question_message_dialog()->on_menu_command(40003);
    on_menu_command(40003);
  } catch (...) {
    rescue_feature("close_dialog");
  }
}

void WAR_MAP_DIALOG::on_left_button_down(std::uint32_t keys, int x, int y) {
  try {
    MAIN_WINDOW& main_window = main();
    const ref<ARRAY<plat::Rect>> buttons = button_rectangle_array();
    for (std::int32_t b = 0; b <= 2; ++b) {
      if (!mouse_on_rect(buttons->item(b), x, y) || button_states_[static_cast<std::size_t>(b)] == 4) continue;
      draw_button_to_screen(b, button_pressed);
      last_button_down_ = b;
      if (main_window.sound_effects()) main_window.sound_play_button_click_sound();
    }
    // A press taken by a button ends here, so a flag at the same place is not selected. A disabled
    // button does not take the press.
    if (last_button_down_ != -1) return;
    flag_highlighted_ = false;
    for (std::int32_t id = 1; id <= 45; ++id) {
      if (!mouse_on_rect(flag_rect_array_->item(id), x, y)) continue;
      // The old flag has to be restored first, because draw_highlight_flag overwrites the one
      // buffer that holds its pixels.
      if (last_flag_highlighted_ != -1) clear_selection();
      draw_highlight_flag(id);
      flag_highlighted_ = true;
      // Set before the text is drawn, since draw_text_to_buffer takes the country from here.
      last_flag_highlighted_ = id;
      draw_text_to_buffer();
      draw_text_to_screen();
      if (main_window.sound_effects()) main_window.sound_play_menu_selection_sound();
      break;
    }
    // A press that hit neither a button nor a flag is handled like a right press.
    if (!flag_highlighted_) on_right_button_down(keys, x, y);
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

void WAR_MAP_DIALOG::on_mouse_move(std::uint32_t, int x, int y) {
  try {
    const ref<ARRAY<plat::Rect>> buttons = button_rectangle_array();
    for (std::int32_t b = 0; b <= 2 && last_button_highlighted_ == -1; ++b) {
      if (!mouse_on_rect(buttons->item(b), x, y)) continue;
      // Noted even for a disabled button, which is tracked but not drawn highlighted.
      last_button_highlighted_ = b;
      if (button_states_[static_cast<std::size_t>(b)] != 4) draw_button_to_screen(b, button_highlighted);
    }
    // Leaving the button also forgets a press on it. When the pointer jumps straight to another
    // button, this move only clears the old one, and the new one lights up at the next move.
    if (last_button_highlighted_ != -1 && !mouse_on_rect(buttons->item(last_button_highlighted_), x, y)) {
      if (button_states_[static_cast<std::size_t>(last_button_highlighted_)] != 4)
        draw_button_to_screen(last_button_highlighted_, button_normal);
      last_button_down_ = -1;
      last_button_highlighted_ = -1;
    }
  } catch (...) {
    rescue_feature("on_mouse_move");
  }
}

}  // namespace qv7::game

// The diplomacy dialog's painting, presses, releases, hover, surface check,
// commands and closing from outside. Pressed buttons and arrows, the hovered
// button and the flag highlight go straight onto the screen; the buffer
// holds the composed face.
//
// A pressed arrow acts only when released over itself, and its conditions
// are checked again at the release: a chit is never bought after the game
// ended or beyond the power's maximum, nor withdrawn below zero. Every
// release clears both arrow presses.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/diplomacy.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/strategy/diplomacy_dialog.hpp"
#include "game/dialogs/base/flag_row.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/base/press_arrow.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/dialogs/base/shown_over.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

// Selection ids use 0 for nothing chosen, and an empty list counts the same. These tests come
// first, so the campaign is asked for its end only once a power and a target are there. Both arrow
// tests build on this one.
bool DIPLOMACY_DIALOG::arrows_usable() const {
  if (major_country_list_.empty() || country_list_.empty() || last_major_selected_ == 0 ||
      last_country_selected_ == 0)
    return false;
  return !must(must(main_window().game()).campaign()).game_over();
}

// The limit belongs to the power, not to the target: with a maximum of 5, a total of 4 still
// allows a purchase and a total of 5 does not, whichever country is selected.
bool DIPLOMACY_DIALOG::buy_arrow_usable() const {
  if (!arrows_usable()) return false;
  const DIPLOMACY& d = selected_diplomacy();
  return d.total_chits() < d.max_chits();
}

// Asks only for a chit on this target, so a power at its maximum can still take one back.
bool DIPLOMACY_DIALOG::withdraw_arrow_usable() const { return arrows_usable() && chits_on_target() > 0; }

// Composes the whole face in the buffer, shows it in one step and then sets painted_, which hover,
// releases and the redraw after a release wait for. While a message dialog is up it returns early
// and leaves painted_ as it was.
void DIPLOMACY_DIALOG::on_paint() {
  try {
    // Closed from outside while a message dialog ran: the contexts are gone.
    if (!client_dc_) return;
    MAIN_WINDOW& main = main_window();
    const plat::Rect area = main.client_rect();
    move(0, 0, area.width(), area.height(), false);
    if (shown_over(*information_message_dialog()) || shown_over(*question_message_dialog())) return;
    change_cursor_to_wait();
    plat::Dc& buffer = must(client_buffer_dc_);
    buffer.bit_blt(0, 0, area.width(), area.height(), main.client_buffer_dc().get(), 0, 0, plat::Rop::SRCCOPY);
    draw_picture(buffer, dialog_bitmap_, picture_left(), picture_top());
    const auto save = [&](plat::Dc& target, const plat::Rect& r) {
      target.bit_blt(0, 0, r.width(), r.height(), &buffer, r.left, r.top, plat::Rop::SRCCOPY);
    };
    // The three backgrounds are saved after the dialog picture is in the buffer and before any
    // text. Later redraws restore from them, so saving after the texts would bake old numbers into
    // the background.
    save(must(country_list_box_buffer_dc_), country_list_box_rect());
    save(must(diplomacy_box_buffer_dc_), diplomacy_box_rect());
    save(must(available_box_buffer_dc_), available_box_rect());
    draw_button_to_buffer(0, button_normal);
    const bool listed = !major_country_list_.empty();
    if (listed) {
      draw_country_list_text_to_buffer();
      draw_country_highlight_box_to_buffer(list_position(country_list_, last_country_selected_));
      draw_flags_to_buffer();
      draw_available_mpp_text_to_buffer();
      draw_status_text_to_buffer();
      draw_chit_to_buffer();
      draw_arrows_to_buffer();
    }
    show_face();
    // The flag highlight goes straight onto the screen, so it has to follow show_face, which would
    // otherwise cover it.
    if (listed) draw_highlight_flag(list_position(major_country_list_, last_major_selected_));
    painted_ = true;
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

void DIPLOMACY_DIALOG::on_mouse_move(std::uint32_t keys, int x, int y) {
  try {
    if (painted_) GAME_DIALOG::on_mouse_move(keys, x, y);
  } catch (...) {
    rescue_feature("on_mouse_move");
  }
}

// A press selects a flag or a country row at once, while an arrow is only marked as pressed here
// and acts at the release. Pressing what is already selected redraws nothing and plays no sound.
void DIPLOMACY_DIALOG::on_left_button_down(std::uint32_t keys, int x, int y) {
  GAME_DIALOG::on_left_button_down(keys, x, y);
  try {
    MAIN_WINDOW& main = main_window();
    const auto selection_sound = [&] {
      if (main.sound_effects()) main.sound_play_menu_selection_sound();
    };
    for (std::int32_t p = 1; p <= static_cast<std::int32_t>(major_country_list_.size()); ++p) {
      const std::int32_t id = major_country_list_[static_cast<std::size_t>(p - 1)];
      if (!mouse_on_rect(flag_rect(p), x, y) || id == last_major_selected_) continue;
      // Must run before last_major_selected_ changes, since the old id is what finds the flag to
      // restore.
      draw_unhighlight_flag(list_position(major_country_list_, last_major_selected_));
      draw_highlight_flag(p);
      last_major_selected_ = id;
      initialize_country_list();
      // The old target may not be in the rebuilt list, so the selection goes to its first entry.
      // An empty list gives 0, which makes both arrows unusable.
      last_country_selected_ = country_list_.empty() ? 0 : country_list_.front();
      draw_country_list_text_to_buffer();
      draw_country_highlight_box_to_buffer(list_position(country_list_, last_country_selected_));
      draw_country_list_to_screen();
      draw_diplomacy_to_screen();
      selection_sound();
    }
    if (mouse_on_rect(country_list_box_rect(), x, y) && !major_country_list_.empty()) {
      for (std::int32_t row = 1; row <= static_cast<std::int32_t>(country_list_.size()); ++row) {
        const std::int32_t id = country_list_[static_cast<std::size_t>(row - 1)];
        if (!mouse_on_rect(country_row_rect(row), x, y) || id == last_country_selected_) continue;
        // The old row is erased while last_country_selected_ still names it. The new id is stored
        // before draw_diplomacy_to_screen, which works out price, influence and chit count from
        // it.
        erase_country_highlight_box_on_buffer(list_position(country_list_, last_country_selected_));
        draw_country_highlight_box_to_buffer(row);
        draw_country_list_to_screen();
        last_country_selected_ = id;
        draw_diplomacy_to_screen();
        selection_sound();
      }
    }
    if (mouse_on_rect(up_arrow_rect(), x, y) && buy_arrow_usable()) {
      press_arrow(must(client_dc_), small_down_arrowa_bitmap_, up_arrow_rect(), up_arrow_down_, main);
    } else if (mouse_on_rect(down_arrow_rect(), x, y) && withdraw_arrow_usable()) {
      press_arrow(must(client_dc_), small_down_arrowb_bitmap_, down_arrow_rect(), down_arrow_down_, main);
    }
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

void DIPLOMACY_DIALOG::on_left_button_double_click(std::uint32_t keys, int x, int y) {
  GAME_DIALOG::on_left_button_double_click(keys, x, y);
}

void DIPLOMACY_DIALOG::on_left_button_up(std::uint32_t keys, int x, int y) {
  GAME_DIALOG::on_left_button_up(keys, x, y);
  try {
    // Both presses are copied and cleared before anything acts, because buy_chit can run a message
    // dialog with its own loop. A release handled meanwhile then finds no arrow pressed.
    const bool up = up_arrow_down_, down = down_arrow_down_;
    up_arrow_down_ = false;
    down_arrow_down_ = false;
    // A closing command released the dialog's contexts: nothing more is drawn.
    if (!exists() || !client_dc_ || !painted_) return;
    if (up && mouse_on_rect(up_arrow_rect(), x, y)) {
      buy_chit();
    } else if (down && mouse_on_rect(down_arrow_rect(), x, y)) {
      withdraw_chit();
    }
    // Redraws the arrows unpressed even when the release missed them. The state is tested again
    // because buy_chit clears painted_ and the dialog may have been closed during its question;
    // after a purchase the new numbers appear here only if a paint has set painted_ again.
    if (!major_country_list_.empty() && painted_ && client_dc_) draw_diplomacy_to_screen();
  } catch (...) {
    rescue_feature("on_left_button_up");
  }
}

// Buys one chit in a fixed order: check the arrow, compare price and points, ask, check again,
// then store the chit and charge the power. Every early return leaves chits and points unchanged.
void DIPLOMACY_DIALOG::buy_chit() {
  if (!buy_arrow_usable()) return;
  MAIN_WINDOW& main = main_window();
  COUNTRY& power = country(last_major_selected_);
  const std::int32_t mpp = power.mpp();
  // Stops hover drawing and release handling until on_paint has composed the face again.
  painted_ = false;
  const plat::Rect area = client_rect();
  // Takes the screen into the buffer, since the flag highlight and pressed arrows exist only on
  // the screen.
  must(client_buffer_dc_).bit_blt(0, 0, area.width(), area.height(), client_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
  // A price equal to the points in hand is affordable: at a price of 20, a power with 20 goes on
  // to the question and one with 19 gets the warning.
  if (cost_ > mpp) {
    information_message_dialog()->activate_dialog(parent_window_, white, main.localized_text("#WARNING="), "", "",
                                                  main.localized_text("#GAME_RESEARCH_WARNING_1="));
    return;
  }
  const std::string message = main.localized_text("#GAME_RESEARCH_TEXT_5=") + " " + std::to_string(cost_) + " " +
                              main.localized_text("#GAME_RESEARCH_TEXT_6=");
  const ref<QUESTION_MESSAGE_DIALOG> question = question_message_dialog();
  question->activate_dialog(parent_window_, white, main.localized_text("#GAME_DIPLOMACY_TEXT_1="), "", "", message);
  // The question ran its own loop: the game may have ended meanwhile.
  if (question->result_id() != QUESTION_MESSAGE_DIALOG::answer_yes || !buy_arrow_usable()) return;
  DIPLOMACY& d = selected_diplomacy();
  // put takes the new count first and the country id second; swapping them would write to another
  // country's entry.
  must(d.chit_array()).put(chits_on_target() + 1, last_country_selected_);
  // The points are read afresh after the question instead of using mpp from before it. With 60
  // points and a price of 25, the power keeps 35.
  power.set_mpp(power.mpp() - cost_);
}

// Lowers the count on the target by one, for example from 2 to 1, and leaves the power's
// production points alone. The check at the top keeps the count from going below zero.
void DIPLOMACY_DIALOG::withdraw_chit() {
  if (!withdraw_arrow_usable()) return;
  const plat::Rect area = client_rect();
  must(client_buffer_dc_).bit_blt(0, 0, area.width(), area.height(), client_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
  must(selected_diplomacy().chit_array()).put(chits_on_target() - 1, last_country_selected_);
}

// Each tick of the surface timer has lost surfaces restored, but not while the dialog is hidden or
// after the main window has raised its fatal error.
void DIPLOMACY_DIALOG::on_timer(int id) {
  try {
    if (id != surface_timer || !is_visible() || main_window().die_error_raised()) return;
    restore_lost_surfaces_of_main_window();
  } catch (...) {
    rescue_feature("on_timer");
  }
}

void DIPLOMACY_DIALOG::on_set_focus() {
  try {
    if (main_window().die_error_raised()) return;
    // The timer is stopped during the restore and started afresh afterwards, so the next check
    // comes a full 75 ms period later.
    kill_timer(surface_timer);
    restore_lost_surfaces_of_main_window();
    set_timer(surface_timer, surface_check_period_ms);
  } catch (...) {
    rescue_feature("on_set_focus");
  }
}

void DIPLOMACY_DIALOG::on_menu_command(int id) {
  try {
    switch (id) {
      case 1:
      case 40001:
        // The timer stops before the dialog closes, so no surface check is started for a dialog
        // being taken down.
        kill_timer(surface_timer);
        close_with_result(1);
        return;
      case 40002:
        kill_timer(surface_timer);
        close_with_result(2);
        return;
      default:
        return;
    }
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

// Message dialogs go first because buy_chit may still be waiting inside one of them. The dialog
// itself then closes through the menu command, which also stops the timer.
void DIPLOMACY_DIALOG::close_dialog() {
  if (shown_over(*information_message_dialog())) information_message_dialog()->close_dialog();
  if (shown_over(*question_message_dialog())) question_message_dialog()->close_dialog();
  on_menu_command(40002);
}

}  // namespace qv7::game

// The research dialog's releases: a dialog button's command, and buying or
// giving back a chit over the arrow pressed in the same gesture, after a
// warning or a question shown over the frozen dialog.
#include "common/core/failure.hpp"
#include "common/model/country.hpp"
#include "common/model/research.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/dialogs/strategy/research_dialog.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

// Completes what on_left_button_down started: a button or arrow acts only if the release is still
// over it. The button's command runs first because it can close the dialog, so everything after it
// asks open() again.
void RESEARCH_DIALOG::on_left_button_up(std::uint32_t, int x, int y) {
  try {
    if (last_button_down_ != -1) {
      const std::int32_t pressed = last_button_down_;
      draw_button_to_screen(pressed, button_normal);
      if (mouse_on_rect(button_rectangle_array()->item(pressed), x, y))
        on_menu_command(return_button_menu_constant(pressed));
      last_button_down_ = -1;
      last_button_highlighted_ = -1;
    }
    // A closing command released the dialog's contexts: nothing more is drawn.
    const auto open = [&] { return exists() && client_dc_ != nullptr; };
    // painted_ is false from the moment a child dialog freezes the picture until on_paint has
    // finished, so a command that opened the table also skips the arrows.
    if (open() && painted_) {
      for (std::int32_t a = 0; a < area_count; ++a) {
        if (!up_arrow_down_[a] || !mouse_on_rect(up_arrow_rect(a), x, y)) continue;
        // Cleared before the call because buy_chit can run a modal dialog, and this press must not
        // count a second time.
        up_arrow_down_[a] = false;
        buy_chit(a);
      }
      // open() is asked on each pass because the question in give_back_chit can end through
      // close_dialog, which closes this dialog too.
      for (std::int32_t a = 0; a < area_count && open(); ++a) {
        if (!down_arrow_down_[a] || !mouse_on_rect(down_arrow_rect(a), x, y)) continue;
        down_arrow_down_[a] = false;
        give_back_chit(a);
      }
    }
    // An arrow pressed here but released elsewhere is dropped, so a later release over it buys
    // nothing.
    up_arrow_down_.fill(false);
    down_arrow_down_.fill(false);
    // If painted_ is still false, on_paint draws these same texts at its end.
    if (open() && painted_ && !major_country_list_.empty()) {
      draw_available_mpp_text_to_screen();
      draw_research_funding_mpp_text_to_screen();
      draw_research_to_screen();
    }
  } catch (...) {
    rescue_feature("on_left_button_up");
  }
}

// The second press of a quick pair arrives as a double click; handled as a press, it lets rapid
// clicks on an arrow each count.
void RESEARCH_DIALOG::on_left_button_double_click(std::uint32_t keys, int x, int y) {
  try {
    on_left_button_down(keys, x, y);
  } catch (...) {
    rescue_feature("on_left_button_double_click");
  }
}

// Takes the screen as it stands into the buffer, including the flag highlight and the funding
// lines that are drawn only on the screen, so a child dialog can lie over a true picture. Clearing
// painted_ stops hover drawing until on_paint has rebuilt the buffer.
void RESEARCH_DIALOG::freeze_dialog() {
  painted_ = false;
  const plat::Rect area = client_rect();
  must(client_buffer_dc_).bit_blt(0, 0, area.width(), area.height(), client_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
}

void RESEARCH_DIALOG::warn(const std::string& message) {
  freeze_dialog();
  MAIN_WINDOW& main = main_window();
  information_message_dialog()->activate_dialog(parent_window_, white, main.localized_text("#WARNING="), "", "",
                                                message);
}

// The result is read only after the modal call returns. Any result other than answer_yes counts as
// a no.
bool RESEARCH_DIALOG::answered_yes(const std::string& title, const std::string& message) {
  freeze_dialog();
  const ref<QUESTION_MESSAGE_DIALOG> question = question_message_dialog();
  question->activate_dialog(parent_window_, white, title, "", "", message);
  return question->result_id() == QUESTION_MESSAGE_DIALOG::answer_yes;
}

// Checks the funding limit first, then the points in hand, then asks. Each refusal returns before
// anything has changed. The limit on chits is not tested here: on_left_button_down lets the up
// arrow be pressed only below it.
void RESEARCH_DIALOG::buy_chit(std::int32_t area) {
  MAIN_WINDOW& main = main_window();
  COUNTRY& country = shown_country();
  RESEARCH& research = must(country.research());
  const std::int32_t cost = must(research.cost_array()).item(area);
  const std::int32_t funding = research.total_chit_cost();
  // With a maximum of 500 and 450 spent, a cost of 50 passes (500) and a cost of 100 is refused
  // (550). The first test also refuses at the limit when the cost is 0.
  if (funding >= research.max_mpp() || funding + cost > research.max_mpp()) {
    warn(main.localized_text("#GAME_RESEARCH_WARNING_2="));
    return;
  }
  // A cost equal to the points in hand is allowed and leaves 0.
  if (cost > country.mpp()) {
    warn(main.localized_text("#GAME_RESEARCH_WARNING_1="));
    return;
  }
  const std::string message = main.localized_text("#GAME_RESEARCH_TEXT_5=") + " " + std::to_string(cost) + " " +
                              main.localized_text("#GAME_RESEARCH_TEXT_6=");
  if (!answered_yes(main.localized_text("#GAME_RESEARCH_TEXT_4="), message)) return;
  must(research.chit_array()).put(must(research.chit_array()).item(area) + 1, area);
  country.set_mpp(country.mpp() - cost);
}

// Relies on on_left_button_down, which lets the down arrow be pressed only while the area has a
// chit, so the count does not fall below 0.
void RESEARCH_DIALOG::give_back_chit(std::int32_t area) {
  MAIN_WINDOW& main = main_window();
  if (!answered_yes(main.localized_text("#GAME_RESEARCH_TEXT_2="), main.localized_text("#GAME_RESEARCH_TEXT_3=")))
    return;
  COUNTRY& country = shown_country();
  RESEARCH& research = must(country.research());
  must(research.chit_array()).put(must(research.chit_array()).item(area) - 1, area);
  // Refunds half of the area's present cost, rounded down by the integer division: a cost of 75
  // returns 37.
  country.set_mpp(country.mpp() + must(research.cost_array()).item(area) / 2);
}

}  // namespace qv7::game

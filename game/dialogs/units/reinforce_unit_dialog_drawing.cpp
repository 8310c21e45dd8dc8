// The reinforce unit dialog's painting: the unit's counter, figure and
// strength, its text and experience, the points line, loss, cost and
// production points, and the arrows.
#include <cstdio>

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/unit.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/units/reinforce_unit_dialog.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {

// The size of one cell in the strength sheet. The digit boxes in draw_strength_value_to_screen
// repeat these numbers as 18 and 17, so a new cell size has to be carried over there.
constexpr std::int32_t strength_width = 18, strength_height = 17;

}  // namespace

// Composes the face in the buffer, shows it, and then draws unit, texts and arrows straight onto
// the screen. The buffer therefore keeps a face without texts, which the later redraws use to wipe
// old numbers and medals.
void REINFORCE_UNIT_DIALOG::on_paint() {
  try {
    if (!client_dc_) return;
    MAIN_WINDOW& main = main_window();
    const plat::Rect area = main.client_rect();
    move(0, 0, area.width(), area.height(), false);
    // The dialog is fitted to the main window's client area before this check, but nothing is
    // drawn while it is hidden or while the main window reports an error or lost surfaces.
    if (!is_visible() || main.die_error_raised() || main.lost_surfaces()) return;
    change_cursor_to_wait();
    lay_picture_over(main.client_buffer_dc().get(), area);
    // The buttons must be in the buffer before show_face() so that they appear together with the
    // picture.
    draw_button_to_buffer(0, button_normal);
    draw_button_to_buffer(1, button_normal);
    show_face();
    draw_unit_to_screen();
    draw_unit_text_to_screen();
    draw_unit_experience_medals_to_screen();
    draw_max_points_to_screen();
    draw_experience_loss_to_screen();
    draw_cost_to_screen();
    draw_available_mpp_to_screen();
    draw_arrows_to_screen();
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

void REINFORCE_UNIT_DIALOG::draw_unit_to_screen() {
  try {
    const UNIT& unit = must(unit_);
    const std::int32_t xc = arrows_middle(), a = arrows_top();
    const std::int32_t y1 = a - (elite_reinforcements_ ? 9 : 4);
    draw_unit_counter_to_screen();
    draw_unit_figure(must(client_dc_), unit, {xc - 13, y1 - 83}, {xc - 19, y1 - 83}, {xc + 5, y1 - 73});
    // The strength goes last so that it lies on top of the counter and the figure where they
    // overlap.
    draw_unit_strength_to_screen();
  } catch (...) {
    rescue_feature("draw_unit_to_screen");
  }
}

void REINFORCE_UNIT_DIALOG::draw_unit_counter_to_screen() {
  try {
    draw_counter_plate(must(client_dc_), must(unit_), arrows_middle() - 43,
                       arrows_top() - (elite_reinforcements_ ? 80 : 75));
  } catch (...) {
    rescue_feature("draw_unit_counter_to_screen");
  }
}

// Draws the nation's cell from the strength sheet and then the digits, which the cell would cover
// in the opposite order. The top depends on two settings: with three_d_units in elite mode it is
// 44 + 5 = 49 pixels above arrows_top(). draw_strength_value_to_screen repeats the same position,
// so both must change together.
void REINFORCE_UNIT_DIALOG::draw_unit_strength_to_screen() {
  try {
    MAIN_WINDOW& main = main_window();
    const std::int32_t sx = arrows_middle() + 12;
    const std::int32_t sy = arrows_top() - (main.three_d_units ? 44 : 50) - (elite_reinforcements_ ? 5 : 0);
    draw_sheet_cell(must(client_dc_), main.strength_surface(), main.strength_sprite_array,
                    unit_nation(campaign(), must(unit_)), strength_width, strength_height, sx, sy, true);
    draw_strength_value_to_screen();
  } catch (...) {
    rescue_feature("draw_unit_strength_to_screen");
  }
}

// Splits the number so that the narrow "1" can be set closer than a plain text would put it: 7
// gives one text, 14 gives "1" and "4", and 11 has its own offsets for two narrow digits. The last
// line is meant for 10 and 12 to 19; from 20 on its second text would itself have two digits.
std::vector<std::pair<std::string, std::int32_t>> REINFORCE_UNIT_DIALOG::strength_digits(std::int32_t strength) {
  if (strength <= 9) return {{std::to_string(strength), 1}};
  if (strength == 11) return {{"1", -1}, {"1", 4}};
  return {{"1", -2}, {std::to_string(strength - 10), 4}};
}

void REINFORCE_UNIT_DIALOG::draw_strength_value_to_screen() {
  try {
    const std::int32_t sx = arrows_middle() + 12;
    const std::int32_t sy = arrows_top() - (main_window().three_d_units ? 44 : 50) - (elite_reinforcements_ ? 5 : 0);
    plat::Dc& screen = must(client_dc_);
    // Shows the strength the unit would have after applying, while the unit itself stays as it is.
    // A strength of 7 with 4 chosen points is drawn as 11.
    for (const auto& [digits, left] : strength_digits(must(unit_).strength() + reinforce_value_)) {
      draw_outlined_text(screen, screen, digits, plat::Rect{sx + left, sy + 2, sx + left + 18, sy + 17},
                         plat::DT_CENTER, arial_font(), *grey(), black, false, false, false);
    }
  } catch (...) {
    rescue_feature("draw_strength_value_to_screen");
  }
}

void REINFORCE_UNIT_DIALOG::draw_unit_text_to_screen() {
  try {
    const UNIT& unit = must(unit_);
    const std::string text = unit_text(unit.name(), unit_names()->item(unit.id()),
                                       country_names()->item(unit.country_id()), unit.id(), true);
    plat::Dc& screen = must(client_dc_);
    draw_outlined_text(screen, screen, text, unit_text_rect(), plat::DT_LEFT, arial_font(), white, black, true, false,
                       false);
  } catch (...) {
    rescue_feature("draw_unit_text_to_screen");
  }
}

void REINFORCE_UNIT_DIALOG::draw_unit_experience_medals_to_screen() {
  try {
    const plat::Rect place = experience_rect();
    // The medals are drawn over the screen as it stands: the box is first
    // put back from the buffer so that fewer medals show.
    copy_rect(must(client_dc_), must(client_buffer_dc_), place);
    // The remaining experience is passed separately from the unit, so the medals shrink as points
    // are added although the unit's own value has not changed yet.
    draw_experience_line(must(client_dc_), place, must(unit_), experience_left());
  } catch (...) {
    rescue_feature("draw_unit_experience_medals_to_screen");
  }
}

// Drawn once per paint without restoring the background, which is enough because the limit stays
// fixed while the dialog is open.
void REINFORCE_UNIT_DIALOG::draw_max_points_to_screen() {
  try {
    const std::string text = "( +" + std::to_string(max_points_) + " " + text_of("#REINFORCE_UNIT_DIALOG_TEXT_1=") +
                             " )";
    plat::Dc& screen = must(client_dc_);
    draw_outlined_text(screen, screen, text, max_points_rect(), plat::DT_LEFT, arial_font(), white, black, true, false,
                       false);
  } catch (...) {
    rescue_feature("draw_max_points_to_screen");
  }
}

// With restore set, the place is first put back from the buffer, so a shorter number leaves
// nothing of a longer one. The loss and cost lines need this because they follow the chosen
// points; the available points are drawn straight after the face and do not.
void REINFORCE_UNIT_DIALOG::draw_line(const std::string& text, const plat::Rect& place, plat::Color color,
                                      bool restore) {
  draw_outlined_text(must(client_dc_), must(client_buffer_dc_), text, place, plat::DT_LEFT, arial_font(), color, black,
                     true, restore, false);
}

void REINFORCE_UNIT_DIALOG::draw_experience_loss_to_screen() {
  try {
    // Elite reinforcement keeps the experience, so there is no loss to show.
    if (elite_reinforcements_) return;
    const std::int32_t percent = experience_loss_percent();
    // The colour follows the truncated figure, so a loss below 1 per cent reads "0 %" and is grey
    // like no loss at all.
    draw_line(text_of("#REINFORCE_UNIT_DIALOG_TEXT_2=") + " = " + std::to_string(percent) + " %",
              experience_loss_rect(), percent == 0 ? *medium_grey() : white, true);
  } catch (...) {
    rescue_feature("draw_experience_loss_to_screen");
  }
}

void REINFORCE_UNIT_DIALOG::draw_cost_to_screen() {
  try {
    const std::int32_t price = cost();
    draw_line(text_of("#REINFORCE_UNIT_DIALOG_TEXT_3=") + " = " + std::to_string(price) + " " + text_of("#MPP="),
              elite_reinforcements_ ? elite_cost_rect() : cost_rect(), price == 0 ? *medium_grey() : white, true);
  } catch (...) {
    rescue_feature("draw_cost_to_screen");
  }
}

// Shows what the controller holds now, without deducting the chosen cost. The price is taken off
// when the choice is applied, so this line needs no redraw as the arrows move.
void REINFORCE_UNIT_DIALOG::draw_available_mpp_to_screen() {
  try {
    draw_line(text_of("#REINFORCE_UNIT_DIALOG_TEXT_4=") + " = " + std::to_string(paying_country().mpp()) + " " +
                  text_of("#MPP="),
              available_mpp_rect(), white, false);
  } catch (...) {
    rescue_feature("draw_available_mpp_to_screen");
  }
}

void REINFORCE_UNIT_DIALOG::draw_arrows_to_screen() {
  try {
    const plat::Rect place = arrows_rect();
    // The maximum is tested before zero. With a limit of 0 both conditions hold and
    // small_arrowsa_bitmap_ is chosen.
    const bool at_max = reinforce_value_ == max_points_;
    draw_picture_to_screen(at_max ? small_arrowsa_bitmap_ : reinforce_value_ == 0 ? small_arrowsb_bitmap_
                                                                                  : small_arrows_bitmap_,
                           place.left, place.top);
  } catch (...) {
    rescue_feature("draw_arrows_to_screen");
  }
}

}  // namespace qv7::game

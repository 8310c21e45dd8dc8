// The diplomacy dialog's box: the price of a chit, the target's alignment,
// the influence the side has gathered on it, the chits left, the chit count,
// the production points in hand and the arrow pair in its state. Every text
// goes into the buffer with a black drop shadow over its restored
// background.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/strategy/diplomacy_dialog.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

}  // namespace

// Picks one of four prices held by the selected power: major or minor target, friendly or enemy.
// Friendly means the same alignment as the power; every other alignment pays the enemy price. A
// power and a target must be selected, as both ids are looked up without a test for 0.
std::int32_t DIPLOMACY_DIALOG::chit_price() {
  const COUNTRY& power = country(last_major_selected_);
  const COUNTRY& target = country(last_country_selected_);
  const DIPLOMACY& d = selected_diplomacy();
  const bool friendly = target.alignment() == power.alignment();
  if (COUNTRY_ID_CONSTANTS::is_major_country_id(last_country_selected_))
    return friendly ? d.major_friendly_cost() : d.major_enemy_cost();
  return friendly ? d.minor_friendly_cost() : d.minor_enemy_cost();
}

void DIPLOMACY_DIALOG::draw_status_text_to_buffer() {
  try {
    if (country_list_.empty() || last_major_selected_ == 0) return;
    // Drawing also refreshes cost_, the amount buy_chit later names in its question and charges. A
    // change of power or target must therefore be followed by a redraw before the next purchase.
    cost_ = chit_price();
    MAIN_WINDOW& main = main_window();
    plat::Dc& buffer = must(client_buffer_dc_);
    const auto text = [&](const std::string& s, const plat::Rect& r, std::uint32_t format, plat::Color colour) {
      draw_outlined_text(buffer, buffer, s, r, format, arial_font(), colour, black, true, true, false);
    };
    const plat::Color gold_colour = *gold();
    const COUNTRY& target = country(last_country_selected_);
    std::string alignment = political_alignment_names()->item(target.alignment());
    // A minor country on either side also shows the parent it follows on that side, in the form
    // "alignment -> parent". Majors, and minors on neither side, show the alignment alone.
    if (COUNTRY_ID_CONSTANTS::is_minor_country_id(last_country_selected_)) {
      if (target.alignment() == ALIGN::axis_alignment)
        alignment += " -> " + country_names()->item(target.axis_parent_id());
      else if (target.alignment() == ALIGN::allied_alignment)
        alignment += " -> " + country_names()->item(target.allied_parent_id());
    }
    text(" " + alignment, alignment_text_rect(), plat::DT_LEFT, gold_colour);
    text(" " + main.localized_text("#GAME_DIPLOMACY_TEXT_5=") + " = " + std::to_string(cost_) + " " +
             main.localized_text("#MPP="),
         cost_text_rect(), plat::DT_LEFT, gold_colour);

    // The influence of every power of the side to move on the target.
    const CAMPAIGN& campaign = must(must(main.game()).campaign());
    // The side comes from whose turn it is, not from the selected power, so the list below adds up
    // the whole side's effort.
    const std::int32_t side = campaign.axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment;
    plat::Rect line = influence_line_rect();
    std::int32_t total = 0;
    for (const std::int32_t id : major_country_list_) {
      const COUNTRY& power = country(id);
      if (power.alignment() == side) {
        const DIPLOMACY& d = must(power.diplomacy());
        // Influence is chits on the target times the power's own percentage per chit. Three chits
        // at 5 give 15%, and a second power with two chits at 10 brings the total to 35%.
        const std::int32_t influence = must(d.chit_array()).item(last_country_selected_) * d.influence();
        total += influence;
        draw_small_flag(id, line.left - 17, line.top - 4);
        text(" " + std::to_string(influence) + "%", line, plat::DT_LEFT, gold_colour);
      }
      // The row moves down for every entry of the major list, drawn or not, so a power's row
      // matches its list position. After the loop the rectangle lies one row below the last entry,
      // where the total goes.
      line.top += row_height;
      line.bottom += row_height;
    }
    // The underscores form the sum line, 13 pixels above the total's row. With three powers and a
    // first row at 100, the total stands at 151 and this rectangle starts at 138.
    plat::Rect rule{line.left - 20, line.top - 13, line.right, line.bottom - 13};
    text(" ___________________________________", rule, plat::DT_LEFT, gold_colour);
    text(" " + std::to_string(total) + main.localized_text("#GAME_DIPLOMACY_TEXT_4="), line, plat::DT_LEFT,
         gold_colour);

    const DIPLOMACY& d = selected_diplomacy();
    // Grey shows that the selected power has no chits left to place, the same state in which the
    // buy arrow is refused.
    const plat::Color left_colour = d.max_chits() == d.total_chits() ? *medium_grey() : gold_colour;
    text(main.localized_text("#GAME_DIPLOMACY_TEXT_2=") + " =", chits_left_label_rect(), plat::DT_RIGHT, left_colour);
    text(std::to_string(d.max_chits() - d.total_chits()) + " " + main.localized_text("#GAME_DIPLOMACY_TEXT_3="),
         chits_left_value_rect(), plat::DT_LEFT, left_colour);
    text("@ " + std::to_string(d.influence()) + " %", influence_text_rect(), plat::DT_LEFT, gold_colour);
  } catch (...) {
    rescue_feature("draw_status_text_to_buffer");
  }
}

// Shows the count on the selected target, grey at zero and white otherwise. It works out cost_
// again, so the price is current even when this is drawn without the status text.
void DIPLOMACY_DIALOG::draw_chit_to_buffer() {
  try {
    if (country_list_.empty() || last_major_selected_ == 0) return;
    cost_ = chit_price();
    const std::int32_t chits = chits_on_target();
    plat::Dc& buffer = must(client_buffer_dc_);
    draw_outlined_text(buffer, buffer, std::to_string(chits), chit_count_rect(), plat::DT_RIGHT, arial_font(),
                       chits != 0 ? white : *medium_grey(), black, true, true, false);
  } catch (...) {
    rescue_feature("draw_chit_to_buffer");
  }
}

// Needs a selected power, since it looks up last_major_selected_ without a check. Its callers in
// these files run only when the major country list is not empty.
void DIPLOMACY_DIALOG::draw_available_mpp_text_to_buffer() {
  try {
    MAIN_WINDOW& main = main_window();
    plat::Dc& buffer = must(client_buffer_dc_);
    draw_outlined_text(buffer, buffer, main.localized_text("#REINFORCE_UNIT_DIALOG_TEXT_4=") + " =",
                       available_mpp_label_rect(), plat::DT_RIGHT, arial_font(), *gold(), black, true, true, false);
    draw_outlined_text(buffer, buffer,
                       std::to_string(country(last_major_selected_).mpp()) + " " + main.localized_text("#MPP="),
                       available_mpp_value_rect(), plat::DT_LEFT, arial_font(), *gold(), black, true, true, false);
  } catch (...) {
    rescue_feature("draw_available_mpp_text_to_buffer");
  }
}

// Chooses the arrow picture from the same counts that decide whether a press is accepted. A power
// at its maximum is tested first, so that picture wins whatever the target holds; next comes a
// target without chits, and the plain pair is left for when both arrows can act.
void DIPLOMACY_DIALOG::draw_arrows_to_buffer() {
  try {
    if (country_list_.empty() || last_major_selected_ == 0) return;
    const DIPLOMACY& d = selected_diplomacy();
    const plat::Rect arrows = arrows_rect();
    plat::Dc& buffer = must(client_buffer_dc_);
    if (d.max_chits() == d.total_chits()) {
      draw_picture(buffer, small_arrowsa_bitmap_, arrows.left, arrows.top);
    } else if (chits_on_target() == 0) {
      // The whole pair: its lower arrow shows the withdrawal unavailable.
      draw_picture(buffer, small_arrowsb_bitmap_, arrows.left, arrows.top, arrows.width(),
                   must(small_arrowsb_bitmap_).height());
    } else {
      draw_picture(buffer, small_arrows_bitmap_, arrows.left, arrows.top);
    }
  } catch (...) {
    rescue_feature("draw_arrows_to_buffer");
  }
}

// Refreshes the two boxes after a selection or a release without composing the whole face. Nothing
// reaches the screen until both boxes are complete in the buffer, so no half-drawn state is
// visible.
void DIPLOMACY_DIALOG::draw_diplomacy_to_screen() {
  try {
    plat::Dc& buffer = must(client_buffer_dc_);
    const plat::Rect box = diplomacy_box_rect(), available = available_box_rect();
    // The saved backgrounds go back first. Without them, new numbers and their shadows would be
    // drawn over the old ones.
    restore_box(buffer, diplomacy_box_buffer_dc_.get(), box);
    buffer.bit_blt(available.left, available.top, available.width(), available.height(),
                   available_box_buffer_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
    draw_available_mpp_text_to_buffer();
    draw_status_text_to_buffer();
    draw_chit_to_buffer();
    draw_arrows_to_buffer();
    // Only these two rectangles are copied, so the flag highlight, which the buffer does not hold,
    // stays on the screen.
    copy_rect(must(client_dc_), buffer, box);
    copy_rect(must(client_dc_), buffer, available);
  } catch (...) {
    rescue_feature("draw_diplomacy_to_screen");
  }
}

}  // namespace qv7::game

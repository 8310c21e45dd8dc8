// The upgrade dialog's purchase side: the paint, the release that steps the
// levels, the level lines with their bounds, the price and the production
// points in hand, and the arrow pictures.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/country.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/unit.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/units/purchase_unit_dialog.hpp"
#include "game/dialogs/units/upgrade_dialog.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

// Hands the client buffer to draw_outlined_text next to the target, so that buffer has to exist
// even when the text goes straight to the screen. Passing restore as true suits text that is drawn
// again over its older self, such as the level lines and the price after a step.
void UPGRADE_DIALOG::draw_text(plat::Dc& target, const std::string& text, const plat::Rect& place,
                               std::uint32_t format, plat::Color color, bool restore) {
  draw_outlined_text(target, must(client_buffer_dc_), text, place, format, arial_font(), color, black, true, restore,
                     false);
}

// Builds the whole dialog in the client buffer first, shows it with show_face, and then adds the
// parts that are drawn directly on the screen. It gives up early without a client DC, and again
// after the move when the window is hidden or the main window reports an error or lost surfaces.
void UPGRADE_DIALOG::on_paint() {
  try {
    if (!client_dc_) return;
    MAIN_WINDOW& main = main_window();
    const plat::Rect area = main.client_rect();
    move(0, 0, area.width(), area.height(), false);
    if (!is_visible() || main.die_error_raised() || main.lost_surfaces()) return;
    change_cursor_to_wait();
    plat::Dc& buffer = lay_picture_over(main.client_buffer_dc().get(), area);
    // Both boxes are saved while the buffer holds only the laid picture. The unit and resource
    // draws restore them before writing, so saving later would bring old text and figures back
    // with each redraw.
    save_box(buffer, must(properties_box_buffer_dc_), properties_box_rect());
    save_box(buffer, must(object_box_buffer_dc_), object_box_rect());
    // The state outlives the dialog, so this may still be the one from an earlier opening;
    // draw_cost_to_screen sets it anew from the current price further down.
    draw_button_to_buffer(0, button_states()[0] == button_unavailable ? button_unavailable : button_normal);
    draw_button_to_buffer(1, button_normal);
    if (unit_) {
      draw_unit_to_buffer();
      draw_unit_properties_text_to_buffer();
    } else if (resource_) {
      draw_resource_to_buffer();
      draw_resource_properties_text_to_buffer();
    }
    show_face();
    // The level lines also store the bounds in max_levels_, which draw_arrows_to_screen compares
    // with the levels, so they have to come before the arrows.
    if (unit_) draw_unit_level_text_to_screen();
    else if (resource_) draw_resource_level_text_to_screen();
    draw_cost_to_screen();
    draw_available_mpp_to_screen();
    draw_arrows_to_screen();
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

// The base class handles the release first and may end the dialog, so the window is checked before
// the arrows are touched. An arrow steps only if it was marked as pressed and the mouse is
// released on that same arrow.
void UPGRADE_DIALOG::on_left_button_up(std::uint32_t keys, int x, int y) {
  try {
    UNIT_DIALOG::on_left_button_up(keys, x, y);
    if (!window_open()) return;
    for (const bool up : {true, false}) {
      for (std::int32_t pair = 1; pair <= 3; ++pair) {
        // A reference into the member array, so clearing it below ends the press itself and not a
        // local copy.
        bool& pressed = (up ? up_arrow_down_ : down_arrow_down_)[pair - 1];
        if (!pressed || !mouse_on_rect(up ? up_arrow_rect(pair) : down_arrow_rect(pair), x, y)) continue;
        pressed = false;
        // At a bound the level stays as it is, and neither the copy nor the price needs a redraw.
        if (!step(pair, up)) continue;
        if (unit_) redraw_unit();
        else redraw_resource();
      }
    }
    draw_arrows_to_screen();
  } catch (...) {
    rescue_feature("on_left_button_up");
  }
}

void UPGRADE_DIALOG::redraw_unit() {
  draw_unit_to_buffer();
  draw_object_to_screen();
  draw_unit_level_text_to_screen();
  // Renews the copy's values from its new levels. The property grid and the price below read those
  // values, so drawing them before this call would show the state before the step.
  game().set_updated_unit_research_values(unit_);
  draw_unit_properties_text_to_buffer();
  draw_properties_to_screen();
  draw_cost_to_screen();
}

// Needs no recalculation between the draws, unlike the unit: the level line and the bomber defence
// bonus read the level directly from the resource.
void UPGRADE_DIALOG::redraw_resource() {
  draw_resource_to_buffer();
  draw_object_to_screen();
  draw_resource_level_text_to_screen();
  draw_resource_properties_text_to_buffer();
  draw_properties_to_screen();
  draw_cost_to_screen();
}

// Besides drawing, this fills max_levels_ from the research of the unit's own country. With level
// 1 and research 3 the line ends in "1 (3)".
void UPGRADE_DIALOG::draw_unit_level_text_to_screen() {
  try {
    const UNIT& u = must(unit_);
    const ARRAY<std::int32_t>& research = must(must(country(u.country_id()).research()).level_array());
    const ref<ARRAY<std::string>> names = main_window().research_names();
    for (std::int32_t pair = 1; pair <= 3; ++pair) {
      const std::int32_t area = PURCHASE_UNIT_DIALOG::level_area(u.id(), pair);
      // A negative area means that this unit type has no such level; the pair gets no line and its
      // bound is left untouched.
      if (area < 0) continue;
      const std::int32_t bound = research.item(area);
      max_levels_[pair - 1] = bound;
      // Grey marks a level that could not be raised at opening. It compares the opening level, not
      // the current one: opened at 1 with bound 3, the line stays white even after the level
      // reaches 3.
      const plat::Color color = initial_levels_[pair - 1] == bound ? *medium_grey() : white;
      draw_text(must(client_dc_),
                names->item(area) + " " + std::to_string(level(pair)) + " (" + std::to_string(bound) + ")",
                level_text_rect(pair), plat::DT_LEFT, color, true);
    }
  } catch (...) {
    rescue_feature("draw_unit_level_text_to_screen");
  }
}

// Also decides whether the upgrade button is available, so it has to run after each change of the
// price. A price of 30 with 20 points in hand turns the text salmon and disables the button; a
// price of 0 with a payer is grey and leaves it enabled.
void UPGRADE_DIALOG::draw_cost_to_screen() {
  try {
    const std::int32_t cost = price();
    plat::Color color = white;
    if (affordable()) {
      if (cost == 0) color = *medium_grey();
      button_states()[0] = 0;
      draw_button_to_screen(0, button_normal);
    } else {
      color = *salmon();
      button_states()[0] = button_unavailable;
      draw_button_to_screen(0, button_unavailable);
    }
    draw_text(must(client_dc_),
              text_of("#REINFORCE_UNIT_DIALOG_TEXT_3=") + " = " + std::to_string(cost) + " " + text_of("#MPP="),
              cost_text_rect(), plat::DT_LEFT, color, true);
  } catch (...) {
    rescue_feature("draw_cost_to_screen");
  }
}

void UPGRADE_DIALOG::draw_available_mpp_to_screen() {
  try {
    const COUNTRY* payer = paying_country();
    // Without a payer the line shows 0 instead of failing.
    const std::int32_t mpp = payer ? payer->mpp() : 0;
    draw_text(must(client_dc_),
              text_of("#REINFORCE_UNIT_DIALOG_TEXT_4=") + " = " + std::to_string(mpp) + " " + text_of("#MPP="),
              available_mpp_text_rect(), plat::DT_LEFT, white, false);
  } catch (...) {
    rescue_feature("draw_available_mpp_to_screen");
  }
}

// Picks the picture from the level v, its bound m and its opening value i. With i = 1 and m = 3,
// level 1 gives small_arrowsb, level 2 small_arrows and level 3 small_arrowsa. When all three are
// equal, small_arrows is used as well.
void UPGRADE_DIALOG::draw_arrows_to_screen() {
  try {
    for (std::int32_t pair = 1; pair <= 3; ++pair) {
      const plat::Rect place = arrows_rect(pair);
      // A resource has a single level, so pairs 2 and 3 keep the plain picture whatever the arrays
      // hold.
      if (!unit_ && pair > 1) {
        draw_picture_to_screen(small_arrows_bitmap_, place.left, place.top);
        continue;
      }
      const std::int32_t v = level(pair), m = max_levels_[pair - 1], i = initial_levels_[pair - 1];
      if ((v == m && m == i) || (i < v && v < m)) draw_picture_to_screen(small_arrows_bitmap_, place.left, place.top);
      else if (v == m) draw_picture_to_screen(small_arrowsa_bitmap_, place.left, place.top);
      else if (v == i) draw_picture_to_screen(small_arrowsb_bitmap_, place.left, place.top);
    }
  } catch (...) {
    rescue_feature("draw_arrows_to_screen");
  }
}

// Only copies from the buffer, so the unit or resource has to be drawn there beforehand for a
// change to appear.
void UPGRADE_DIALOG::draw_object_to_screen() {
  try {
    copy_rect(must(client_dc_), must(client_buffer_dc_), object_box_rect());
  } catch (...) {
    rescue_feature("draw_object_to_screen");
  }
}

void UPGRADE_DIALOG::draw_properties_to_screen() {
  try {
    copy_rect(must(client_dc_), must(client_buffer_dc_), properties_box_rect());
  } catch (...) {
    rescue_feature("draw_properties_to_screen");
  }
}

}  // namespace qv7::game

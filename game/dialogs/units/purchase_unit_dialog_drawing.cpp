// The purchase unit dialog's painting: lists and their highlight boxes, the
// name list and line, the unit box with its cost line, the available MPP
// and the arrows.
#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/flag_row.hpp"
#include "game/dialogs/strategy/production_dialog.hpp"
#include "game/dialogs/units/purchase_unit_dialog.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/edit.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
const plat::Color grey_text = plat::Color::rgb(192, 192, 192);

// Moves a copy of the list's first row rectangle down by whole rows, so zero gives the first row
// itself. Lists counted from 1 pass row - 1, while the unit list passes its zero-based type
// directly.
plat::Rect row_below(plat::Rect first, std::int32_t rows) {
  first.top += PURCHASE_UNIT_DIALOG::row_height * rows;
  first.bottom += PURCHASE_UNIT_DIALOG::row_height * rows;
  return first;
}

}  // namespace

void PURCHASE_UNIT_DIALOG::on_paint() {
  try {
    if (!client_dc_) return;
    MAIN_WINDOW& main = main_window();
    const plat::Rect area = main.client_rect();
    // The dialog is fitted to the main window's client area before the visibility test, so a call
    // that returns on the next line has still placed it.
    move(0, 0, area.width(), area.height(), false);
    if (!is_visible() || main.die_error_raised() || main.lost_surfaces()) return;
    change_cursor_to_wait();
    const ref<PRODUCTION_DIALOG> queue = production_dialog();
    // While the production dialog is up nothing here is painted and painted_ keeps its value; just
    // the cursor changes and is put back.
    if (!(queue->exists() && queue->is_visible())) {
      // The order matters from here: the picture goes into the buffer, then the six boxes are
      // saved while they hold no text. The later redraws restore these copies to wipe old text, so
      // a save made after the text would bring that text back with each restore.
      plat::Dc& buffer = lay_picture_over(main.client_buffer_dc().get(), area);
      save_box(buffer, must(level_box_buffer_dc_), level_box_rect());
      save_box(buffer, must(properties_box_buffer_dc_), properties_box_rect());
      save_box(buffer, must(country_list_box_buffer_dc_), country_list_rect());
      save_box(buffer, must(unit_list_box_buffer_dc_), unit_list_rect());
      save_box(buffer, must(name_list_box_buffer_dc_), name_list_rect());
      save_box(buffer, must(unit_box_buffer_dc_), unit_box_rect());
      // The first button keeps its unavailable state across a repaint, as draw_cost_text_to_buffer
      // last left it; the other two start as normal.
      draw_button_to_buffer(0, button_states()[0] == button_unavailable ? button_unavailable : button_normal);
      draw_button_to_buffer(1, button_normal);
      draw_button_to_buffer(2, button_normal);
      // With no major country to buy for, the lists, flags, unit box, MPP and arrows are left out,
      // and just the picture and the buttons are painted.
      const bool buying = !major_country_list_.empty();
      if (buying) {
        draw_country_list_text_to_buffer();
        draw_country_highlight_box_to_buffer(list_position(country_list_, last_country_selected_));
        draw_unit_list_text_to_buffer();
        draw_unit_highlight_box_to_buffer(last_unit_selected_);
        draw_flags_to_buffer();
      }
      show_face();
      if (buying) {
        // These steps draw on client_dc_ directly or copy their boxes to it, so they follow the
        // steps that merely fill the buffer.
        draw_highlight_flag(list_position(major_country_list_, last_major_selected_));
        draw_unit_to_screen();
        draw_available_mpp_text_to_screen();
        draw_arrows_to_screen();
      }
      // Mouse moves, button releases and edit notifications are ignored until this is set. During
      // the first paint it is still false, so filling the name edit does not make notify draw the
      // line a second time.
      painted_ = true;
    }
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

void PURCHASE_UNIT_DIALOG::draw_flags_to_buffer() {
  try {
    draw_flag_row(must(client_buffer_dc_), main_window(), major_country_list_, *flag_rectangle_array());
  } catch (...) {
    rescue_feature("draw_flags_to_buffer");
  }
}

void PURCHASE_UNIT_DIALOG::draw_highlight_flag(std::int32_t position) {
  try {
    // Flag positions count from 1, and a position outside 1 to upper() draws nothing instead of
    // indexing past the array.
    if (position < 1 || position > flag_rectangle_array()->upper()) return;
    flag_highlight_.draw(must(client_dc_), flag_rect(position));
  } catch (...) {
    rescue_feature("draw_highlight_flag");
  }
}

void PURCHASE_UNIT_DIALOG::draw_unhighlight_flag(std::int32_t position) {
  try {
    if (position < 1 || position > flag_rectangle_array()->upper()) return;
    flag_highlight_.remove(must(client_dc_), flag_rect(position));
  } catch (...) {
    rescue_feature("draw_unhighlight_flag");
  }
}

// Both context arguments are the same target, so row text goes to the buffer and becomes visible
// when one of the list copies brings that box to the screen.
void PURCHASE_UNIT_DIALOG::draw_row_text(plat::Dc& target, const std::string& text, const plat::Rect& row,
                                         std::uint32_t format, plat::Color color) {
  draw_outlined_text(target, target, text, row, format, arial_font(), color, black, true, false, false);
}

// --- the country list ---

void PURCHASE_UNIT_DIALOG::draw_country_row(std::int32_t row) {
  plat::Dc& buffer = must(client_buffer_dc_);
  const std::int32_t cx = client_rect().width() / 2, cy = client_rect().height() / 2;
  // Places are measured from the centre of the client area, so the list keeps its position
  // relative to the centre at other window sizes. In a 1024 by 768 area cx is 512 and cy is 384,
  // and row 1 spans 96 to 263 across and 161 to 178 down.
  const plat::Rect place{cx - 416, cy - 240 + 17 * row, cx - 249, cy - 223 + 17 * row};
  const std::int32_t id = country_list_[static_cast<std::size_t>(row - 1)];
  // Row 1 is the front of country_list_, the entry select_major picks. It is gold and also carries
  // the country's activation percentage at its right edge.
  draw_row_text(buffer, " " + country_names()->item(id), place, plat::DT_VCENTER, row == 1 ? *gold() : white);
  if (row == 1) {
    draw_row_text(buffer, std::to_string(country(id).activation()) + "%", place, plat::DT_RIGHT | plat::DT_VCENTER,
                  *gold());
  }
}

void PURCHASE_UNIT_DIALOG::draw_country_list_text_to_buffer() {
  try {
    // Restoring the saved box removes the old text and with it the highlight frame, so callers
    // draw the frame again after this method.
    restore_box(must(client_buffer_dc_), &must(country_list_box_buffer_dc_), country_list_rect());
    for (std::int32_t row = 1; row <= static_cast<std::int32_t>(country_list_.size()); ++row) draw_country_row(row);
  } catch (...) {
    rescue_feature("draw_country_list_text_to_buffer");
  }
}

void PURCHASE_UNIT_DIALOG::draw_country_highlight_box_to_buffer(std::int32_t row) {
  try {
    draw_highlight_frame(must(client_buffer_dc_), row_below(country_row_rect(), row - 1));
  } catch (...) {
    rescue_feature("draw_country_highlight_box_to_buffer");
  }
}

// Clears one row without redrawing the list. The strip comes from the saved box, whose first row
// starts at its own top, so row 3 is read from 2 * row_height. One extra pixel line is copied
// below the row, which reaches into the next one; the old row must therefore be erased before a
// new frame is drawn, or a frame just below would lose its top line.
void PURCHASE_UNIT_DIALOG::erase_country_highlight_box_on_buffer(std::int32_t row) {
  try {
    const plat::Rect box = row_below(country_row_rect(), row - 1);
    must(client_buffer_dc_).bit_blt(box.left, box.top, box.width(), box.height() + 1, country_list_box_buffer_dc_.get(),
                                    0, row_height * (row - 1), plat::Rop::SRCCOPY);
    // The copied strip is bare background, so the row's text has to be drawn again.
    draw_country_row(row);
  } catch (...) {
    rescue_feature("erase_country_highlight_box_on_buffer");
  }
}

void PURCHASE_UNIT_DIALOG::draw_country_list_to_screen() {
  try {
    copy_rect(must(client_dc_), must(client_buffer_dc_), country_list_rect());
  } catch (...) {
    rescue_feature("draw_country_list_to_screen");
  }
}

// --- the unit type list ---

void PURCHASE_UNIT_DIALOG::draw_unit_row(std::int32_t unit_type) {
  plat::Dc& buffer = must(client_buffer_dc_);
  const std::int32_t cx = client_rect().width() / 2, cy = client_rect().height() / 2;
  // Types count from 0, so no 1 is taken off: type 0 runs from cy - 223 to cy - 206, and type 3
  // from cy - 172 to cy - 155.
  plat::Rect place{cx - 217, cy - 223 + 17 * unit_type, cx - 52, cy - 206 + 17 * unit_type};
  const UNIT_BUILD_STRUCT& build = must(buying_country().unit_build_info());
  // The build arrays hold encoded integers, which must be decoded before they are counted with or
  // shown.
  const std::int32_t limit = E::decode_integer(must(build.limit_array()).item(unit_type));
  const std::int32_t delay = E::decode_integer(must(build.delay_array()).item(unit_type));
  const std::int32_t count = game().number_of_unit_type(last_country_selected_, unit_type);
  // The grey comes from at_hard_build_limit, not from the number in brackets. That number is the
  // limit less the units counted: a limit of 8 with 5 units shows (3), and with 9 units it shows
  // (-1).
  const plat::Color color = at_hard_build_limit(unit_type) ? grey_text : white;
  draw_row_text(buffer, " " + unit_names()->item(unit_type), place, plat::DT_VCENTER, color);
  if (must(game().options()).production_delay()) {
    draw_row_text(buffer, std::to_string(delay), place, plat::DT_RIGHT | plat::DT_VCENTER, color);
    // The delay takes the right edge of the row, so the bracketed number is moved 20 pixels left
    // to keep clear of it. With the option off it stays at the edge.
    place.right -= 20;
  }
  draw_row_text(buffer, "(" + std::to_string(limit - count) + ")", place, plat::DT_RIGHT | plat::DT_VCENTER, color);
}

void PURCHASE_UNIT_DIALOG::draw_unit_list_text_to_buffer() {
  try {
    restore_box(must(client_buffer_dc_), &must(unit_list_box_buffer_dc_), unit_list_rect());
    // The row number is the unit type itself, which is why the mouse code can use the row it hits
    // as the type.
    for (std::int32_t t = 0; t < unit_type_count; ++t) draw_unit_row(t);
  } catch (...) {
    rescue_feature("draw_unit_list_text_to_buffer");
  }
}

void PURCHASE_UNIT_DIALOG::draw_unit_highlight_box_to_buffer(std::int32_t unit_type) {
  try {
    draw_highlight_frame(must(client_buffer_dc_), row_below(unit_row_rect(), unit_type));
  } catch (...) {
    rescue_feature("draw_unit_highlight_box_to_buffer");
  }
}

// Works as its country counterpart does, but with a zero-based row: type 0 is read from the top of
// the saved box. The same rule holds, that the old row is erased before the new frame is drawn.
void PURCHASE_UNIT_DIALOG::erase_unit_highlight_box_on_buffer(std::int32_t unit_type) {
  try {
    const plat::Rect box = row_below(unit_row_rect(), unit_type);
    must(client_buffer_dc_).bit_blt(box.left, box.top, box.width(), box.height() + 1, unit_list_box_buffer_dc_.get(), 0,
                                    row_height * unit_type, plat::Rop::SRCCOPY);
    draw_unit_row(unit_type);
  } catch (...) {
    rescue_feature("erase_unit_highlight_box_on_buffer");
  }
}

void PURCHASE_UNIT_DIALOG::draw_unit_list_to_screen() {
  try {
    copy_rect(must(client_dc_), must(client_buffer_dc_), unit_list_rect());
  } catch (...) {
    rescue_feature("draw_unit_list_to_screen");
  }
}

// --- the name list and line ---

void PURCHASE_UNIT_DIALOG::draw_name_list_text_to_buffer() {
  try {
    plat::Dc& buffer = must(client_buffer_dc_);
    restore_box(buffer, &must(name_list_box_buffer_dc_), name_list_rect());
    name_data_list_.clear();
    const std::int32_t type = must(unit_).id();
    for (std::int32_t p = 1; p <= build_list_count(); ++p) {
      // What is stored is the name's position in the build list, not the text. Names the game
      // already has for this country and type are left out, so positions can skip: with the second
      // of four names taken the list holds 1, 3 and 4.
      if (!game().has_unit_name(last_country_selected_, type, build_list_name(p))) name_data_list_.push_back(p);
    }
    const std::int32_t cx = client_rect().width() / 2, cy = client_rect().height() / 2;
    const UNIT_BUILD_STRUCT& build = must(buying_country().unit_build_info());
    // Draws one page: i counts through the free names and j through the rows on the page. With 25
    // names, 10 to a page and an offset of 20, i runs from 21 to 25 and j from 1 to 5.
    for (std::int32_t i = name_list_offset_ + 1;
         i <= static_cast<std::int32_t>(name_data_list_.size()) && i - name_list_offset_ <= max_names_listable_; ++i) {
      const std::int32_t j = i - name_list_offset_;
      const std::int32_t p = name_data_list_[static_cast<std::size_t>(i - 1)];
      std::string text = " " + build_list_name(p);
      // A headquarters is offered with its rating in brackets. The rating is looked up by p, the
      // position in the build list, and not by i, the place among the free names.
      if (type == U::hq_id)
        text += " (" + std::to_string(E::decode_integer(must(must(build.hq_list()).i_th(p)).rating())) + ")";
      draw_row_text(buffer, text, plat::Rect{cx - 22, cy - 87 + 17 * j, cx + 145, cy - 70 + 17 * j}, plat::DT_VCENTER,
                    white);
    }
  } catch (...) {
    rescue_feature("draw_name_list_text_to_buffer");
  }
}

void PURCHASE_UNIT_DIALOG::draw_name_highlight_box_to_buffer(std::int32_t k) {
  try {
    // This comes before the test for an empty list, so it also runs when there is no name to
    // highlight.
    set_base_cost();
    if (name_data_list_.empty()) return;
    // The selection k counts across the pages, so the offset is taken off: with k at 12 and an
    // offset of 10 the frame moves down one row from the first, to the second.
    draw_highlight_frame(must(client_buffer_dc_), row_below(name_row_rect(), k - name_list_offset_ - 1));
  } catch (...) {
    rescue_feature("draw_name_highlight_box_to_buffer");
  }
}

void PURCHASE_UNIT_DIALOG::draw_name_list_to_screen() {
  try {
    copy_rect(must(client_dc_), must(client_buffer_dc_), name_list_rect());
  } catch (...) {
    rescue_feature("draw_name_list_to_screen");
  }
}

// Sets the state behind the name line as well as drawing it: name_ gets the shown text with one
// closing mark, "_" for a name that can be edited and "*" for a destroyed unit's. Code that wants
// the plain name cuts off that last character. Unless the list is empty, k must lie between 1 and
// its size.
void PURCHASE_UNIT_DIALOG::draw_name_to_screen(std::int32_t k) {
  try {
    if (!edit_) throw FAILURE("The name edit is missing");
    plat::Edit& typed = *edit_;
    if (name_data_list_.empty()) {
      // With no free name the mark stands alone, and cutting it off in buy leaves an empty name,
      // which learn_name ignores.
      name_ = "_";
      typed.set_text("");
      typed.set_sel(0, 0);
      list_name_ = typed.text();
    } else {
      const std::string listed = build_list_name(name_data_list_[static_cast<std::size_t>(k - 1)]);
      if (listed.find('*') != std::string::npos) {
        // A destroyed unit's name is not put into the edit, and notify ignores changes while name_
        // contains a star, so such a name cannot be altered by typing.
        name_ = listed;
      } else {
        name_ = listed + "_";
        typed.set_text(listed);
        typed.set_sel(-1, -1);
        // The name as offered is read back from the edit and kept. learn_name uses it later to
        // find the headquarters entry that a changed name should replace.
        list_name_ = typed.text();
      }
    }
    const bool destroyed = name_.find('*') != std::string::npos;
    draw_outlined_text(must(client_dc_), must(client_buffer_dc_),
                       " " + (destroyed ? name_.substr(0, name_.size() - 1) : name_), name_text_rect(), plat::DT_LEFT,
                       destroyed ? arial_italic_font() : arial_font(), grey_text, black, true, true, false);
  } catch (...) {
    rescue_feature("draw_name_to_screen");
  }
}

// --- the cost line, the MPP and the arrows ---

std::string PURCHASE_UNIT_DIALOG::cost_amount() {
  const UNIT& u = must(unit_);
  const std::int32_t price = u.cost(), base = original_cost_;
  if (u.id() != U::hq_id)
    return price != base ? std::to_string(base) + "[" + std::to_string(price) + "]" : std::to_string(price);
  const auto* headquarters = dynamic_cast<const LAND_UNIT*>(&u);
  if (!headquarters) throw FAILURE("A headquarters that is no land unit");
  const std::int32_t rating = headquarters->hq_rating();
  // For a headquarters the reference grows by 5 percent of the base per rating point, rounded. A
  // base of 200 and a rating of 6 give 200 + 60 = 260, so a price of 260 is shown alone and one of
  // 280 as "260[280]".
  const std::int32_t rated = base + round_half_away(rating * 0.05 * base);
  return rated != price ? std::to_string(rated) + "[" + std::to_string(price) + "]" : std::to_string(price);
}

void PURCHASE_UNIT_DIALOG::draw_purchase_button_state(std::int32_t state) {
  // The stored state is reduced to unavailable or 0, whatever state is drawn. on_paint reads it to
  // keep the button greyed, and on_menu_command reads it before it lets command 1 buy.
  button_states()[0] = state == button_unavailable ? button_unavailable : 0;
  draw_button_to_screen(0, state);
}

// Decides whether the purchase is allowed, as well as drawing the line. The first case that fits
// wins: game over, then the hard build limit, then too little MPP. Any of them disables the
// purchase button.
void PURCHASE_UNIT_DIALOG::draw_cost_text_to_buffer() {
  try {
    const UNIT& u = must(unit_);
    plat::Color color = white;
    bool outline = false, allowed = false;
    if (campaign().game_over()) {
      color = *salmon();
      outline = true;
    } else if (at_hard_build_limit(u.id())) {
      color = *medium_grey();
    } else if (country(u.control_id()).mpp() < u.cost()) {
      color = *salmon();
      outline = true;
    } else {
      allowed = true;
    }
    draw_purchase_button_state(allowed ? button_normal : button_unavailable);
    plat::Dc& buffer = must(client_buffer_dc_);
    draw_outlined_text(buffer, buffer,
                       text_of("#REINFORCE_UNIT_DIALOG_TEXT_3=") + " = " + cost_amount() + " " + text_of("#MPP="),
                       cost_text_rect(), plat::DT_VCENTER, arial_font(), color, black, !outline, false, outline);
  } catch (...) {
    rescue_feature("draw_cost_text_to_buffer");
  }
}

void PURCHASE_UNIT_DIALOG::draw_available_mpp_text_to_screen() {
  try {
    // Before a unit is prepared the payer is the selected country's.
    const std::int32_t payer = unit_ ? unit_->control_id() : last_country_selected_;
    plat::Dc& screen = must(client_dc_);
    plat::Dc& buffer = must(client_buffer_dc_);
    draw_outlined_text(screen, buffer, text_of("#REINFORCE_UNIT_DIALOG_TEXT_4=") + " =", available_mpp_label_rect(),
                       plat::DT_RIGHT, arial_font(), black, *silver(), true, true, false);
    draw_outlined_text(screen, buffer, std::to_string(country(payer).mpp()) + " " + text_of("#MPP="),
                       available_mpp_value_rect(), plat::DT_LEFT, arial_font(), black, *silver(), true, true, false);
  } catch (...) {
    rescue_feature("draw_available_mpp_text_to_screen");
  }
}

void PURCHASE_UNIT_DIALOG::draw_arrows_to_screen() {
  try {
    if (unit_) {
      const std::array<std::int32_t, 3> maxima = max_levels(), initial = initial_levels();
      for (std::int32_t line = 1; line <= 3; ++line) {
        const std::int32_t v = level_of(line), m = maxima[line - 1], i = initial[line - 1];
        const std::shared_ptr<plat::Bitmap>* picture = nullptr;
        // With an initial level of 1 and a maximum of 3, level 1 takes the third picture, level 2
        // the first and level 3 the second. When initial and maximum are equal the first picture
        // is used too.
        if ((i < v && v < m) || (v == m && m == i)) picture = &small_arrows_bitmap_;
        else if (v == m) picture = &small_arrowsa_bitmap_;
        else if (v == i) picture = &small_arrowsb_bitmap_;
        // A level outside initial to maximum gets no arrows. The range test is needed beside the
        // null test, since a level equal to an initial one above the maximum has already been
        // given a picture.
        if (!picture || v < i || v > m) continue;
        const plat::Rect place = level_arrows_rect(line);
        draw_picture_to_screen(*picture, place.left, place.top);
      }
    }
    // The name arrows are drawn even without a unit. With 25 names and 10 to a page, offset 0
    // takes the second picture, offset 10 the first, and offset 20, being page 3 of 3, the third.
    // A list that fits on one page takes the first.
    const std::int32_t c = static_cast<std::int32_t>(name_data_list_.size()), s = max_names_listable_;
    const std::shared_ptr<plat::Bitmap>* picture = &small_arrows_bitmap_;
    if (c > s && name_list_offset_ < s) picture = &small_arrowsa_bitmap_;
    else if (c > s && name_list_offset_ / s + 1 == name_page_count()) picture = &small_arrowsb_bitmap_;
    const plat::Rect place = name_list_arrows_rect();
    draw_picture_to_screen(*picture, place.left, place.top);
  } catch (...) {
    rescue_feature("draw_arrows_to_screen");
  }
}

// --- the unit box ---

void PURCHASE_UNIT_DIALOG::draw_unit_to_screen() {
  try {
    MAIN_WINDOW& main = main_window();
    plat::Dc& buffer = must(client_buffer_dc_);
    restore_box(buffer, &must(unit_box_buffer_dc_), unit_box_rect());
    // Must leave a unit in unit_, which is dereferenced on the next line without a test.
    // reset_unit_list and buy set it to null before they come here.
    prepare_unit();
    const UNIT& u = *unit_;
    const std::int32_t cx = client_rect().width() / 2, cy = client_rect().height() / 2;
    // The plate sits 6 pixels higher with three_d_units set. The level marks are placed from its
    // corner and so move with it.
    const std::int32_t x0 = cx - 30, y0 = cy - (main.three_d_units ? 237 : 231);
    draw_counter_plate(buffer, u, x0, y0);
    draw_unit_figure(buffer, u, {cx, cy - 249}, {cx - 6, cy - (main.three_d_units ? 249 : 243)}, {cx + 18, cy - 233});
    draw_level_marks(buffer, u, {x0 + 44, y0 + 40}, {x0 + 35, y0 + 37}, {x0 + 29, y0 + 31});
    // The list comes first, because it rebuilds the positions that the highlight and the name line
    // then index.
    draw_name_list_text_to_buffer();
    draw_name_highlight_box_to_buffer(last_name_selected_);
    draw_name_list_to_screen();
    draw_name_to_screen(last_name_selected_);
    // Runs before the cost line, so the price is read from the unit after this update.
    set_updated_unit_research_values();
    draw_cost_text_to_buffer();
    // The unit box is copied once the plate, figure, marks and cost line have been drawn, so the
    // screen does not show it half finished.
    copy_rect(must(client_dc_), buffer, unit_box_rect());
    draw_unit_properties_text_to_buffer();
    draw_unit_properties_to_screen();
    draw_unit_level_text_to_buffer();
    draw_unit_level_text_to_screen();
  } catch (...) {
    rescue_feature("draw_unit_to_screen");
  }
}

}  // namespace qv7::game

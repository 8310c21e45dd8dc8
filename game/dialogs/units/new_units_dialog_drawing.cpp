// The new units dialog's painting: flags, the page of units, the selection
// frame and the page arrows.
#include "common/core/failure.hpp"
#include "common/model/unit.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/flag_row.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/units/new_units_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

// Builds the face in the buffer, shows it, then adds what is drawn afterwards: the flag frame, the
// unit rows and the page arrows. Without a client DC there is nothing to paint on.
void NEW_UNITS_DIALOG::on_paint() {
  try {
    if (!client_dc_) return;
    MAIN_WINDOW& main = main_window();
    const plat::Rect area = main.client_rect();
    move(0, 0, area.width(), area.height(), false);
    // While the message dialog is showing, the face isn't rebuilt.
    if (information_message_dialog()->exists() && information_message_dialog()->is_visible()) return;
    change_cursor_to_wait();
    plat::Dc& buffer = lay_picture_over(main.client_buffer_dc().get(), area);
    // The list area is saved while it is still bare. draw_unit_to_screen puts this copy back
    // before each redraw, so saving it after rows were drawn would leave old units showing
    // through.
    save_box(buffer, must(unit_box_buffer_dc_), unit_list_rect());
    draw_button_to_buffer(0, button_normal);
    draw_button_to_buffer(1, button_normal);
    draw_flags_to_buffer();
    show_face();
    // The frame goes straight to the screen, so it has to come after show_face.
    draw_highlight_flag(list_position(major_country_list_, last_major_selected_));
    if (is_visible() && !main.die_error_raised() && !main.lost_surfaces()) draw_unit_to_screen();
    draw_arrows_to_screen();
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

void NEW_UNITS_DIALOG::draw_flags_to_buffer() {
  try {
    draw_flag_row(must(client_buffer_dc_), main_window(), major_country_list_, *flag_rectangle_array());
  } catch (...) {
    rescue_feature("draw_flags_to_buffer");
  }
}

// Without a listed power (position 0) there is no flag to frame.
void NEW_UNITS_DIALOG::draw_highlight_flag(std::int32_t position) {
  try {
    // The row's upper bound is 5, so positions beyond it are ignored as well.
    if (position < 1 || position > flag_rectangle_array()->upper()) return;
    flag_highlight_.draw(must(client_dc_), flag_rect(position));
  } catch (...) {
    rescue_feature("draw_highlight_flag");
  }
}

void NEW_UNITS_DIALOG::draw_unhighlight_flag(std::int32_t position) {
  try {
    if (position < 1 || position > flag_rectangle_array()->upper()) return;
    flag_highlight_.remove(must(client_dc_), flag_rect(position));
  } catch (...) {
    rescue_feature("draw_unhighlight_flag");
  }
}

void NEW_UNITS_DIALOG::draw_unit_to_screen() {
  try {
    plat::Dc& buffer = must(client_buffer_dc_);
    const plat::Rect list = unit_list_rect();
    // Clears the rows and the selection frame of the previous draw, since both were drawn into
    // this same buffer.
    restore_box(buffer, unit_box_buffer_dc_.get(), list);
    const std::int32_t l = list.left;
    for (std::int32_t r = 1; r <= page_size; ++r) {
      // Turns a row into a zero-based index: offset 4 and row 2 give 5, the sixth unit. A short
      // last page ends the loop early.
      const std::size_t item = static_cast<std::size_t>(list_offset_ + r - 1);
      if (item >= production_list_.size()) break;
      const UNIT& unit = must(production_list_[item]);
      // y is the bottom edge of row r, so the parts are placed upwards from it: y - 72 is 4 below
      // the row's top, y - 60 is 16 below it.
      const std::int32_t y = list.top + row_height * r;
      draw_counter_plate(buffer, unit, l - 10, y - 60);
      draw_unit_figure(buffer, unit, {l + 20, y - 72}, {l + 14, y - 72}, {l + 38, y - 62});
      draw_level_marks(buffer, unit, {l + 34, y - 20}, {l + 25, y - 23}, {l + 19, y - 29});
      draw_unit_text_to_screen(unit, l + 96, y - 72);
    }
    // The frame is drawn after the rows so that it lies over them. Only then is the finished box
    // copied to the screen, in one go.
    draw_highlight_box_to_buffer(last_item_selected_);
    copy_rect(must(client_dc_), buffer, list);
  } catch (...) {
    rescue_feature("draw_unit_to_screen");
  }
}

void NEW_UNITS_DIALOG::draw_unit_text_to_screen(const UNIT& unit, std::int32_t x, std::int32_t y) {
  try {
    const std::string text = unit_text(unit.name(), unit_names()->item(unit.id()),
                                       country_names()->item(unit.country_id()), unit.id(), false);
    plat::Dc& buffer = must(client_buffer_dc_);
    draw_outlined_text(buffer, buffer, text, plat::Rect{x, y, x + 340, y + 17}, plat::DT_LEFT, arial_font(), *gold(),
                       plat::Color::rgb(0, 0, 0), true, false, false);
  } catch (...) {
    rescue_feature("draw_unit_text_to_screen");
  }
}

void NEW_UNITS_DIALOG::draw_highlight_box_to_buffer(std::int32_t item) {
  try {
    // An empty list has no selected row.
    if (production_list_.empty()) return;
    plat::Rect box = unit_row_rect();
    // The row within the page, from 0: item 6 at offset 4 gives 1, one row height down. The item
    // must be on the current page.
    const std::int32_t k = item - list_offset_ - 1;
    box.top += row_height * k;
    box.bottom += row_height * k;
    draw_highlight_frame(must(client_buffer_dc_), box);
  } catch (...) {
    rescue_feature("draw_highlight_box_to_buffer");
  }
}

// Uses the same page arithmetic as the clicks. With 9 units, offset 0 shows small_arrowsa_bitmap_,
// offset 4 the plain pair, and offset 8, page 3 of 3, small_arrowsb_bitmap_. Four units or fewer
// always get the plain pair.
void NEW_UNITS_DIALOG::draw_arrows_to_screen() {
  try {
    const std::int32_t count = static_cast<std::int32_t>(production_list_.size());
    const plat::Rect place = page_arrows_rect();
    const std::shared_ptr<plat::Bitmap>* picture = &small_arrows_bitmap_;
    if (count > page_size && list_offset_ < page_size) picture = &small_arrowsa_bitmap_;
    else if (count > page_size && list_offset_ / page_size + 1 == page_count()) picture = &small_arrowsb_bitmap_;
    draw_picture_to_screen(*picture, place.left, place.top);
  } catch (...) {
    rescue_feature("draw_arrows_to_screen");
  }
}

}  // namespace qv7::game

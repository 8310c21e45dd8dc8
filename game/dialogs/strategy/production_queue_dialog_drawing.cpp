// The production dialogs' painting: the face over the covered window, the
// flag row and its highlight, the unit box with a page of each list, and
// the arrow pairs, which live on the screen only.
#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/animation/campaign_lookups.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/flag_row.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/dialogs/strategy/production_queue_dialog.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "window/glim_dc_routines.hpp"
#include "window/sprite.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// Slot pitch in a row, row pitch, and the sizes of the slot's pictures.
constexpr std::int32_t slot_pitch = 92, row_pitch = 86;
// Cells of the counter and level sheets are numbered from 1, row by row, with eight colours to a
// row. Adding 8 to a cell number therefore moves one row down and keeps the colour.
constexpr std::int32_t columns_per_row = 8;
const plat::Color label_shadow = plat::Color::rgb(192, 192, 192);

}  // namespace

// The face, button and flags are composed in the client buffer and appear together at show_face.
// The flag highlight and the arrows are drawn straight on the window, so they have to follow it.
void PRODUCTION_QUEUE_DIALOG::on_paint() {
  try {
    if (!client_dc_) return;
    MAIN_WINDOW& main = main_of_dialog();
    const plat::Rect area = covered_window().client_rect();
    // The window takes the covered window's size first, because the layout is computed from the
    // client size at each call.
    move(0, 0, area.width(), area.height(), false);
    if (!is_visible() || main.die_error_raised() || main.lost_surfaces()) return;
    change_cursor_to_wait();
    plat::Dc& buffer = lay_picture_over(&covered_buffer(), area);
    // The unit box is saved while it is still empty. draw_unit_to_screen puts this copy back
    // before it draws a page, so saving after units were drawn would leave them on every later
    // page.
    save_box(buffer, must(unit_box_buffer_dc_), unit_box_rect());
    draw_button_to_buffer(0, button_normal);
    draw_flags_to_buffer();
    show_face();
    draw_highlight_flag(list_position(major_country_list_, last_major_selected_));
    draw_unit_to_screen();
    draw_arrows_to_screen();
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

void PRODUCTION_QUEUE_DIALOG::draw_flags_to_buffer() {
  try {
    draw_flag_row(must(client_buffer_dc_), main_of_dialog(), major_country_list_, *flag_rectangle_array());
  } catch (...) {
    rescue_feature("draw_flags_to_buffer");
  }
}

// A shown power that is not on the flag row (position 0) has no flag to
// frame: the highlight and its removal then draw nothing.
void PRODUCTION_QUEUE_DIALOG::draw_highlight_flag(std::int32_t position) {
  try {
    if (position < 1 || position > 6) return;
    flag_highlight_.draw(must(client_dc_), flag_rect(position));
  } catch (...) {
    rescue_feature("draw_highlight_flag");
  }
}

void PRODUCTION_QUEUE_DIALOG::draw_unhighlight_flag(std::int32_t position) {
  try {
    if (position < 1 || position > 6) return;
    flag_highlight_.remove(must(client_dc_), flag_rect(position));
  } catch (...) {
    rescue_feature("draw_unhighlight_flag");
  }
}

ref<ARRAY<std::string>> PRODUCTION_QUEUE_DIALOG::short_month_names() {
  MAIN_WINDOW& main = main_of_dialog();
  static const char* const keys[12] = {"#JAN=", "#FEB=", "#MAR=", "#APR=", "#MAY=", "#JUN=",
                                       "#JUL=", "#AUG=", "#SEP=", "#OCT=", "#NOV=", "#DEC="};
  auto names = std::make_shared<ARRAY<std::string>>(1, 12);
  for (std::int32_t m = 1; m <= 12; ++m) names->put(main.localized_text(keys[m - 1]), m);
  return names;
}

// An arrival in month 3 of 1942 gives the short name of March followed by " '42". A year of one or
// two digits is kept whole.
std::string PRODUCTION_QUEUE_DIALOG::arrival_label(const PRODUCTION_STRUCT& entry) {
  const DATE& date = must(entry.date());
  std::string year = std::to_string(date.year());
  if (year.size() > 2) year = year.substr(year.size() - 2);
  return short_month_names()->item(date.month()) + " '" + year;
}

// A major power's unit takes its control_id as the column, not its country_id. Minor countries
// have no colours of their own: they share column 8 when aligned with the axis and column 7
// otherwise.
std::int32_t PRODUCTION_QUEUE_DIALOG::colour_column(const UNIT& unit) {
  if (COUNTRY_ID_CONSTANTS::is_major_country_id(unit.country_id())) return unit.control_id();
  const CAMPAIGN& campaign = must(must(main_of_dialog().game()).campaign());
  return must(must(campaign.country_array()).item(unit.country_id())).alignment() == ALIGN::axis_alignment ? 8 : 7;
}

// The cell goes from the surface into a temporary bitmap and from there into the client buffer.
// The detour gives the transparent drawing a device context from which it can read the background
// colour.
void PRODUCTION_QUEUE_DIALOG::draw_sprite_cell(const std::shared_ptr<plat::Surface>& sheet,
                                               const window::SPRITE& cell, std::int32_t w, std::int32_t h,
                                               std::int32_t x, std::int32_t y, bool transparent) {
  MAIN_WINDOW& main = main_of_dialog();
  plat::Dc copy;
  copy.select_bitmap(plat::Bitmap::make(w, h));
  if (main.lost_surfaces()) return;
  // The sprite supplies only the top left corner of the cell; width and height come from the
  // caller and must fit the sheet's grid.
  const plat::Rect source{cell.source_x(), cell.source_y(), cell.source_x() + w, cell.source_y() + h};
  const plat::Rect target{0, 0, w, h};
  must(sheet).blt_to_dc(copy, &source, &target);
  if (transparent) {
    // The cell's top left pixel names the transparent colour, so that corner must belong to the
    // background and not to the picture.
    window::GLIM_DC_ROUTINES::draw_transparent_bitmap(must(client_buffer_dc_), x, y, w, h, copy, 0, 0,
                                                      copy.get_pixel(0, 0));
  } else {
    must(client_buffer_dc_).bit_blt(x, y, w, h, &copy, 0, 0, plat::Rop::SRCCOPY);
  }
}

void PRODUCTION_QUEUE_DIALOG::draw_unit_counter_to_buffer(const UNIT& unit, std::int32_t x, std::int32_t y) {
  try {
    MAIN_WINDOW& main = main_of_dialog();
    std::int32_t style = 0;
    // Only land and water units have a counter, each with its own style setting. Any other type,
    // or a style above 1, leaves the method here without drawing.
    if (unit.type_id() == TYPE::land_type_id && main.land_counter_style <= 1) style = main.land_counter_style;
    else if (unit.type_id() == TYPE::water_type_id && main.naval_counter_style <= 1)
      style = main.naval_counter_style;
    else return;
    // Style 0 uses the first row of the sheet and style 1 the second: column 3 in style 1 is item
    // 3 + 8 = 11.
    draw_sprite_cell(main.counter_surface(),
                     must(must(main.counter_sprite_array).item(colour_column(unit) + 8 * style)), counter_cell_width,
                     counter_cell_height, x, y, true);
  } catch (...) {
    rescue_feature("draw_unit_counter_to_buffer");
  }
}

// The three level methods share this step and differ in the value tested, the sheet row and the
// place. Row counts from 0: level 3 in column 7 means row 2 and item 7 + 8 * 2 = 23.
void PRODUCTION_QUEUE_DIALOG::draw_level_marker(const UNIT& unit, std::int32_t value, std::int32_t row,
                                                std::int32_t x, std::int32_t y) {
  // A value of 0 means no marker. The test also keeps level 0 from asking for row -1.
  if (value <= 0) return;
  MAIN_WINDOW& main = main_of_dialog();
  const window::SPRITE& cell =
      must(must(main.unit_level_sprite_array).item(colour_column(unit) + columns_per_row * row));
  draw_sprite_cell(main.unit_level_surface(), cell, level_cell_width, level_cell_height, x, y, true);
}

void PRODUCTION_QUEUE_DIALOG::draw_unit_level_to_buffer(const UNIT& unit, std::int32_t x, std::int32_t y) {
  try {
    draw_level_marker(unit, unit.level(), unit.level() - 1, x, y);
  } catch (...) {
    rescue_feature("draw_unit_level_to_buffer");
  }
}

void PRODUCTION_QUEUE_DIALOG::draw_unit_secondary_level_to_buffer(const UNIT& unit, std::int32_t x, std::int32_t y) {
  try {
    // Value 1 takes row 5, the row after the one that level 5 uses.
    draw_level_marker(unit, unit.auxilary_level_1(), unit.auxilary_level_1() + 4, x, y);
  } catch (...) {
    rescue_feature("draw_unit_secondary_level_to_buffer");
  }
}

void PRODUCTION_QUEUE_DIALOG::draw_unit_tertiary_level_to_buffer(const UNIT& unit, std::int32_t x, std::int32_t y) {
  try {
    // Value 1 takes row 10, so in column 2 it is item 2 + 8 * 10 = 82.
    draw_level_marker(unit, unit.auxilary_level_2(), unit.auxilary_level_2() + 9, x, y);
  } catch (...) {
    rescue_feature("draw_unit_tertiary_level_to_buffer");
  }
}

// All six rows are redrawn in the buffer, even when one list was scrolled, and reach the window in
// a single copy. This runs at painting and after each change of power or page.
void PRODUCTION_QUEUE_DIALOG::draw_unit_to_screen() {
  try {
    MAIN_WINDOW& main = main_of_dialog();
    plat::Dc& buffer = must(client_buffer_dc_);
    const plat::Rect box = unit_box_rect();
    // Without this step the units and labels of the previous page would show through wherever the
    // new page is shorter.
    restore_box(buffer, unit_box_buffer_dc_.get(), box);
    for (std::int32_t i = 1; i <= list_count; ++i) {
      const PRODUCTION_LIST& list = production_lists_[i - 1];
      const std::size_t first = static_cast<std::size_t>(list_offsets_[i - 1]);
      // The page ends at seven units or at the end of the list: with 10 entries and offset 7, j
      // runs from 0 to 2.
      for (std::int32_t j = 0; j < page_size && first + j < list.size(); ++j) {
        const PRODUCTION_STRUCT& entry = must(list[first + j]);
        const UNIT& unit = must(entry.unit());
        // x is the left edge of the slot and y the lower edge of its row, hence the negative
        // offsets below. For i = 2 and j = 3 they are box.left + 276 and box.top + 172.
        const std::int32_t x = box.left + slot_pitch * j, y = box.top + row_pitch * i;
        draw_unit_counter_to_buffer(unit, x - 15, y - 68);
        draw_outlined_text(buffer, buffer, arrival_label(entry), plat::Rect{x + 11, y - 19, x + 88, y - 2},
                           plat::DT_CENTER, arial_font(), black, label_shadow, true, false, false);
        // The 3D flag is drawn before the unit, so the unit covers it where they overlap.
        if (main.three_d_units && minor_headquarters(unit)) {
          draw_sprite_cell(main.three_d_flag_surface(),
                           must(must(main.three_d_flag_sprite_array).item(unit.country_id())), three_d_flag_cell_width,
                           three_d_flag_cell_height, x + 15, y - 80, true);
        }
        draw_sprite_cell(main.unit_surface(), must(must(main.unit_sprite_array).item(unit.index())), unit_cell_width,
                         unit_cell_height, x + 9, y - 80, true);
        // The flat flag comes after the unit and is copied without transparency, so it lies on top
        // of the picture.
        if (!main.three_d_units && minor_headquarters(unit)) {
          draw_sprite_cell(main.military_flag_surface(),
                           must(must(main.military_flag_sprite_array).item(unit.country_id())),
                           military_flag_cell_width, military_flag_cell_height, x + 33, y - 70, false);
        }
        // The level markers come last so that neither the unit nor a flag hides them.
        draw_unit_level_to_buffer(unit, x + 29, y - 28);
        draw_unit_secondary_level_to_buffer(unit, x + 20, y - 31);
        draw_unit_tertiary_level_to_buffer(unit, x + 14, y - 37);
      }
    }
    copy_rect(must(client_dc_), buffer, box);
  } catch (...) {
    rescue_feature("draw_unit_to_screen");
  }
}

// With 16 entries there are three pages: offset 0 gives the "a" picture, offset 7 the plain one
// and offset 14 the "b" one. A list that fits on one page always gets the plain picture.
const std::shared_ptr<plat::Bitmap>& PRODUCTION_QUEUE_DIALOG::arrows_picture(std::int32_t list) {
  const std::int32_t count = static_cast<std::int32_t>(production_lists_[list - 1].size());
  const std::int32_t offset = list_offsets_[list - 1];
  if (count > page_size && offset < page_size) return small_arrowsa_bitmap_;
  if (count > page_size && offset / page_size + 1 == (count + page_size - 1) / page_size) return small_arrowsb_bitmap_;
  return small_arrows_bitmap_;
}

// Besides completing a paint, this removes a pressed arrow: on_left_button_up calls it to put the
// normal pairs back.
void PRODUCTION_QUEUE_DIALOG::draw_arrows_to_screen() {
  try {
    for (std::int32_t k = 1; k <= list_count; ++k) {
      const plat::Rect place = arrows_rect(k);
      draw_picture(must(client_dc_), arrows_picture(k), place.left, place.top);
    }
  } catch (...) {
    rescue_feature("draw_arrows_to_screen");
  }
}

}  // namespace qv7::game

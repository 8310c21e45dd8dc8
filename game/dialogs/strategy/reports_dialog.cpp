// The reports dialog's set-up, major list and first selection, layout, flag
// row, commands and release.
#include "game/dialogs/strategy/reports_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/core/once.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/dialogs/base/flag_row.hpp"
#include "game/dialogs/strategy/losses_dialog.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/initialization/made_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

}  // namespace

// The main window is found first, as the pictures, sizes and game data all come through it. The
// major list must be filled before the first selection, which is taken from it.
void REPORTS_DIALOG::setup_dialog() {
  try {
    parent_window_ = dynamic_cast<MAIN_WINDOW*>(dialog_parent());
    if (!parent_window_) throw FAILURE("The reports dialog has no main window");
    MAIN_WINDOW& main = *parent_window_;
    execution_path_ = main.execution_path();
    cover_main_window(main);
    set_up_game_dialog(main, main, "reports_dialog.bmp", "menu_buttons.bmp", menu_button_cell_width,
                       menu_button_cell_height);
    flag_highlight_.load(execution_path_, main);
    resource_sprites_bitmap_ = load_dialog_picture(execution_path_, main, "resource_sprites.bmp");
    resource_sprites_dc_ = picture_dc(resource_sprites_bitmap_);
    resource_sprites_array_ = std::make_shared<window::SPRITE_ARRAY>();
    // The number of sprites follows from the size of the loaded picture, which is cut into square
    // cells.
    resource_sprites_array_->make(resource_sprites_bitmap_->width(), resource_sprites_bitmap_->height(),
                                  small_resource_cell, small_resource_cell);
    // The graph areas are placed on the face: measure them at the covered size.
    const plat::Rect area = main.client_rect();
    move(0, 0, area.width(), area.height(), false);
    const plat::Rect resources = resource_graph_rect(), strength = strength_graph_rect();
    // Both rectangles were taken at full size and are plain copies, so shrinking the window again
    // does not change the buffers made from them.
    move(0, 0, 1, 1, false);
    make_box_buffer(resources, resource_buffer_bitmap_, resource_buffer_dc_);
    make_box_buffer(strength, strength_buffer_bitmap_, strength_buffer_dc_);
    initialize_major_country_list();
    // -1 stands for no selection. It remains if the list is empty, or if it is the axis turn and
    // no listed power has axis alignment.
    last_major_selected_ = -1;
    const CAMPAIGN& campaign = must(must(main.game()).campaign());
    // On the axis turn the first power with axis alignment is chosen. On any other turn the front
    // of the list is taken without a test, so that choice rests on the order in which the list was
    // filled.
    if (campaign.axis_turn()) {
      for (const std::int32_t id : major_country_list_) {
        if (must(must(campaign.country_array()).item(id)).alignment() != ALIGN::axis_alignment) continue;
        last_major_selected_ = id;
        break;
      }
    } else if (!major_country_list_.empty()) {
      last_major_selected_ = major_country_list_.front();
    }
    // The four totals are worked out on the GAME object; the dialog keeps no copy of them.
    GAME& game = must(main.game());
    game.calculate_number_of_axis_resources();
    game.calculate_number_of_allied_resources();
    game.calculate_axis_military_strength();
    game.calculate_allied_military_strength();
    // Buttons are numbered from 0, so "no button" has to be -1.
    last_button_down_ = -1;
    last_button_highlighted_ = -1;
    painted_ = true;
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

// The list is cleared first, so a repeated set-up does not enter a power twice. The powers
// appended with 2 stand before those appended with 1, and this order also fixes their places in
// the flag row.
void REPORTS_DIALOG::initialize_major_country_list() {
  try {
    major_country_list_.clear();
    const CAMPAIGN& campaign = must(must(main_window().game()).campaign());
    append_major_powers(major_country_list_, campaign, 2, !campaign.objectives());
    append_major_powers(major_country_list_, campaign, 1, !campaign.objectives());
  } catch (...) {
    rescue_feature("initialize_major_country_list");
  }
}

void REPORTS_DIALOG::draw_flags_to_buffer() {
  try {
    draw_flag_row(must(client_buffer_dc_), main_window(), major_country_list_, *flag_rectangle_array());
  } catch (...) {
    rescue_feature("draw_flags_to_buffer");
  }
}

void REPORTS_DIALOG::draw_highlight_flag(std::int32_t position) {
  try {
    // Flag positions count from 1; a smaller value means there is no flag to frame.
    if (position < 1) return;
    flag_highlight_.draw(must(client_dc_), flag_rect(position));
  } catch (...) {
    rescue_feature("draw_highlight_flag");
  }
}

void REPORTS_DIALOG::draw_unhighlight_flag(std::int32_t position) {
  try {
    if (position < 1) return;
    flag_highlight_.remove(must(client_dc_), flag_rect(position));
  } catch (...) {
    rescue_feature("draw_unhighlight_flag");
  }
}

ref<ARRAY<std::string>> REPORTS_DIALOG::country_names() { return main_window().country_names(); }

// The device contexts are released before the bitmaps, because a bitmap should not be deleted
// while it is still selected into one.
void REPORTS_DIALOG::release_resources() {
  flag_highlight_.release();
  resource_sprites_dc_.reset();
  resource_buffer_dc_.reset();
  strength_buffer_dc_.reset();
  resource_sprites_bitmap_.reset();
  resource_buffer_bitmap_.reset();
  strength_buffer_bitmap_.reset();
}

// The dialog's own resources go first, then the base class finishes the destruction.
void REPORTS_DIALOG::on_destroy() {
  release_resources();
  GAME_DIALOG::on_destroy();
}

// --- layout ---

plat::Rect REPORTS_DIALOG::close_button_rect() { return foot_button_rect(-234, -88, -15, -48); }

// Both foot buttons measure 219 by 40 and mirror each other: this one runs from 15 to 234, the
// close button from -234 to -15.
plat::Rect REPORTS_DIALOG::losses_button_rect() { return foot_button_rect(15, -88, 234, -48); }

// Each flag is 35 by 22 and begins 54 to the right of the one before. Position 3 starts at
// picture_left() + 108 + 22 = picture_left() + 130.
plat::Rect REPORTS_DIALOG::flag_rect(std::int32_t position) {
  const std::int32_t x0 = picture_left() + 54 * (position - 1), y0 = picture_top();
  return {x0 + 22, y0 + 97, x0 + 57, y0 + 119};
}

// The resource buffer is made from this rectangle at set-up, so the graph's origin and the four
// icons have to stay inside it.
plat::Rect REPORTS_DIALOG::resource_graph_rect() {
  const std::int32_t x0 = picture_left(), y0 = picture_top();
  return {x0 + 16, y0 + 125, x0 + 331, y0 + 448};
}

std::int32_t REPORTS_DIALOG::resource_graph_x() { return picture_left() + 67; }

std::int32_t REPORTS_DIALOG::resource_graph_y() { return picture_top() + 399; }

// The four icon boxes are each 31 by 41 and share one line, which starts 5 below resource_graph_y.
// Their left edges are 78, 130, 183 and 234, so the steps between them are not quite equal.
plat::Rect REPORTS_DIALOG::city_icon_rect() {
  const std::int32_t x0 = picture_left(), y0 = picture_top();
  return {x0 + 78, y0 + 404, x0 + 109, y0 + 445};
}

plat::Rect REPORTS_DIALOG::port_icon_rect() {
  const std::int32_t x0 = picture_left(), y0 = picture_top();
  return {x0 + 130, y0 + 404, x0 + 161, y0 + 445};
}

plat::Rect REPORTS_DIALOG::oil_icon_rect() {
  const std::int32_t x0 = picture_left(), y0 = picture_top();
  return {x0 + 183, y0 + 404, x0 + 214, y0 + 445};
}

plat::Rect REPORTS_DIALOG::mine_icon_rect() {
  const std::int32_t x0 = picture_left(), y0 = picture_top();
  return {x0 + 234, y0 + 404, x0 + 265, y0 + 445};
}

// This area is derived from the graph's origin and the pie, and follows when either moves. With
// the present values it spans 370 to 782 across and 127 to 454 down, measured from the picture's
// corner.
plat::Rect REPORTS_DIALOG::strength_graph_rect() {
  const plat::Rect pie = strength_pie_rect();
  return {strength_graph_x() - 20, strength_graph_y() - 150, pie.right, pie.bottom + 15};
}

std::int32_t REPORTS_DIALOG::strength_graph_x() { return picture_left() + 390; }

std::int32_t REPORTS_DIALOG::strength_graph_y() { return picture_top() + 277; }

// The land, air and naval graphs start at 400, 537 and 674, an even step of 137.
std::int32_t REPORTS_DIALOG::land_graph_x() { return picture_left() + 400; }

std::int32_t REPORTS_DIALOG::air_graph_x() { return picture_left() + 537; }

std::int32_t REPORTS_DIALOG::naval_graph_x() { return picture_left() + 674; }

// The box is a square of 144, so an ellipse drawn to fill it is a circle.
plat::Rect REPORTS_DIALOG::strength_pie_rect() {
  const std::int32_t x0 = picture_left(), y0 = picture_top();
  return {x0 + 638, y0 + 295, x0 + 782, y0 + 439};
}

// k counts from 1 and each key lies 25 below the last: k = 2 spans 328 to 343 from the top of the
// picture.
plat::Rect REPORTS_DIALOG::strength_key_rect(std::int32_t k) {
  const std::int32_t x0 = picture_left(), y0 = picture_top() + 25 * (k - 1);
  return {x0 + 400, y0 + 303, x0 + 420, y0 + 318};
}

// Six rectangles are returned even when fewer powers are listed; the index is the position in the
// list, not a country id.
ref<ARRAY<plat::Rect>> REPORTS_DIALOG::flag_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(1, 6);
  for (std::int32_t p = 1; p <= 6; ++p) rects->put(flag_rect(p), p);
  return rects;
}

// The indices must match return_button_menu_constant: 0 closes the reports and 1 opens the losses.
ref<ARRAY<plat::Rect>> REPORTS_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 1);
  rects->put(close_button_rect(), 0);
  rects->put(losses_button_rect(), 1);
  return rects;
}

// An unknown button gives 0, which on_menu_command ignores.
std::int32_t REPORTS_DIALOG::return_button_menu_constant(std::int32_t button) {
  if (button == 0) return 40001;
  if (button == 1) return 40002;
  return 0;
}

// --- commands and the child dialog ---

void REPORTS_DIALOG::on_menu_command(int id) {
  try {
    switch (id) {
      case 1:
      case 40001:
        close_with_result(1);
        return;
      // Before the losses dialog opens, the window's present picture is copied into the client
      // buffer, so the buffer also holds what had been drawn only on the screen.
      case 40002: {
        painted_ = false;
        const plat::Rect area = client_rect();
        must(client_buffer_dc_).bit_blt(0, 0, area.width(), area.height(), client_dc_.get(), 0, 0,
                                        plat::Rop::SRCCOPY);
        losses_dialog()->activate_dialog(parent_window_);
        return;
      }
      // Neither button sends this command; it comes from close_dialog and ends the dialog with
      // result 2 instead of 1.
      case 40003:
        close_with_result(2);
        return;
      default:
        return;
    }
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

// An open losses dialog is closed before its parent. The call to losses_dialog() may create the
// object, so exists() is asked first to tell whether it has a window.
void REPORTS_DIALOG::close_dialog() {
  if (losses_dialog()->exists() && losses_dialog()->is_visible()) losses_dialog()->close_dialog();
  on_menu_command(40003);
}

// The losses dialog is made at the first call and the same object is returned afterwards.
ref<LOSSES_DIALOG> REPORTS_DIALOG::losses_dialog() {
  static ONCE<ref<LOSSES_DIALOG>> once;
  return once.get([&] { return made_dialog<LOSSES_DIALOG>(this); });
}

// The parent is set in setup_dialog, so a call before that ends in this failure instead of using a
// null pointer.
MAIN_WINDOW& REPORTS_DIALOG::main_window() const {
  if (!parent_window_) throw FAILURE("The reports dialog has no main window");
  return *parent_window_;
}

}  // namespace qv7::game

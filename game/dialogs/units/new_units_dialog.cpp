// The new units dialog's set-up, lists, layout, input and commands.
#include "game/dialogs/units/new_units_dialog.hpp"

#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/once.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/unit.hpp"
#include "game/dialogs/base/arrow_pair.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/dialogs/base/flag_row.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/initialization/made_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// Upper bound of the flag row. The click scan stops at this or at the number of listed powers,
// whichever is smaller.
constexpr std::int32_t new_units_flag_count = 5;

}  // namespace

// Loads the pictures, then fills the lists from the top down: powers first, then the selected
// power, then that power's units, as each step reads the one before.
void NEW_UNITS_DIALOG::setup_dialog() {
  try {
    set_up_unit_dialog("new_units_dialog.bmp", "small_menu_buttons.bmp", small_menu_button_cell_width,
                       small_menu_button_cell_height);
    MAIN_WINDOW& main = main_window();
    down_arrowa_bitmap_ = load_dialog_picture(execution_path_, main, "down_arrowa.bmp");
    down_arrowb_bitmap_ = load_dialog_picture(execution_path_, main, "down_arrowb.bmp");
    load_arrow_pictures();
    flag_highlight_.load(execution_path_, main);
    // The list box is placed relative to the dialog picture, so it can only be measured once
    // set_up_unit_dialog has run.
    const plat::Rect box = unit_list_rect();
    make_box_buffer(box, unit_box_buffer_bitmap_, unit_box_buffer_dc_);
    last_button_down_ = -1;
    last_button_highlighted_ = -1;
    up_arrow_down_ = down_arrow_down_ = false;
    initialize_major_country_list();
    // 0 stands for no power. initialize_production_list then leaves the list empty, and
    // selected_unit gives null although the selected item is 1.
    last_major_selected_ = major_country_list_.empty() ? 0 : major_country_list_.front();
    last_item_selected_ = 1;
    list_offset_ = 0;
    initialize_production_list();
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

// The box buffer's DC is let go before its bitmap, so the bitmap isn't dropped while the DC that
// draws on it is still held. The lists and the selection are left alone, so
// remove_placed_unit_from_production_list can still find the unit after the dialog has closed.
void NEW_UNITS_DIALOG::release_resources() {
  flag_highlight_.release();
  unit_box_buffer_dc_.reset();
  down_arrowa_bitmap_.reset();
  down_arrowb_bitmap_.reset();
  UNIT_DIALOG::release_resources();
  unit_box_buffer_bitmap_.reset();
}

ref<INFORMATION_MESSAGE_DIALOG> NEW_UNITS_DIALOG::information_message_dialog() {
  // The holder is static, so it belongs to the class and not to one dialog object; on_paint and
  // on_menu_command reach the same message dialog through it.
  static ONCE<ref<INFORMATION_MESSAGE_DIALOG>> once;
  return once.get([&] { return made_dialog<INFORMATION_MESSAGE_DIALOG>(this); });
}

// --- the lists ---

std::int32_t NEW_UNITS_DIALOG::side_alignment() {
  return campaign().axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment;
}

// The comparison takes in earlier dates too, so a unit not placed on its day stays on offer on
// later ones.
bool NEW_UNITS_DIALOG::due(const PRODUCTION_STRUCT& entry) { return must(entry.date()) <= must(campaign().date()); }

void NEW_UNITS_DIALOG::initialize_major_country_list() {
  try {
    major_country_list_.clear();
    // Ascending ids fix the flag order: the power at index p - 1 is the one drawn and clicked at
    // flag position p.
    for (std::int32_t id = 1; id <= 6; ++id) {
      if (country(id).alignment() == side_alignment() && new_units_available(id)) major_country_list_.push_back(id);
    }
  } catch (...) {
    rescue_feature("initialize_major_country_list");
  }
}

// The major's own queue counts only if it is on the side to move. A minor is judged by its parent
// and its activation alone, not by its alignment.
bool NEW_UNITS_DIALOG::new_units_available(std::int32_t major) {
  try {
    const auto any_due = [&](const COUNTRY& c) {
      for (const ref<PRODUCTION_STRUCT>& entry : must(c.production_list()).items())
        if (due(must(entry))) return true;
      return false;
    };
    if (country(major).alignment() == side_alignment() && any_due(country(major))) return true;
    for (std::int32_t id = 8; id <= 45; ++id) {
      const COUNTRY& minor = country(id);
      if (minor.parent_id() == major && minor.activation() == ALIGN::full_activation && any_due(minor)) return true;
    }
    return false;
  } catch (...) {
    rescue_feature("new_units_available");
  }
}

// Puts the major's due units first, then those of its minors by ascending id. The entries are the
// queued unit objects themselves, which is what lets a placed unit be matched by identity later.
// The selection and page offset aren't touched, so the caller must reset both.
void NEW_UNITS_DIALOG::initialize_production_list() {
  try {
    production_list_.clear();
    if (last_major_selected_ == 0) return;
    const std::int32_t major = last_major_selected_;
    if (country(major).alignment() != ALIGN::neutral_alignment) {
      for (const ref<PRODUCTION_STRUCT>& entry : must(country(major).production_list()).items())
        if (due(must(entry))) production_list_.push_back(entry->unit());
    }
    for (std::int32_t id = 8; id <= 45; ++id) {
      const COUNTRY& minor = country(id);
      if (minor.parent_id() != major || minor.activation() != ALIGN::full_activation) continue;
      for (const ref<PRODUCTION_STRUCT>& entry : must(minor.production_list()).items())
        if (due(must(entry))) production_list_.push_back(entry->unit());
    }
  } catch (...) {
    rescue_feature("initialize_production_list");
  }
}

// Items count from 1, so item 5 is index 4. With an empty list the selection stays at 1, which is
// above the size 0 and gives null.
ref<UNIT> NEW_UNITS_DIALOG::selected_unit() const {
  if (last_item_selected_ < 1 || last_item_selected_ > static_cast<std::int32_t>(production_list_.size())) {
    return nullptr;
  }
  return production_list_[static_cast<std::size_t>(last_item_selected_ - 1)];
}

// Relies on the selection still being the unit that was placed. Only the country's queue changes;
// production_list_ keeps the unit until initialize_production_list runs again.
void NEW_UNITS_DIALOG::remove_placed_unit_from_production_list() {
  const ref<UNIT> placed = selected_unit();
  if (!placed || last_major_selected_ == 0) return;
  const auto remove_from = [&](COUNTRY& c) {
    LINKED_LIST<ref<PRODUCTION_STRUCT>>& list = must(c.production_list());
    for (list.start(); !list.after(); list.forth()) {
      if (list.item()->unit() != placed) continue;
      // The scan ends right after the removal, so the list's cursor isn't moved on from a removed
      // entry.
      list.remove();
      return true;
    }
    return false;
  };
  const std::int32_t major = last_major_selected_;
  if (country(major).alignment() == side_alignment() && remove_from(country(major))) return;
  for (std::int32_t id = 8; id <= 45; ++id) {
    if (country(id).parent_id() == major && remove_from(country(id))) return;
  }
}

// --- layout ---

plat::Rect NEW_UNITS_DIALOG::place_button_rect() { return foot_button_rect(-110, -58, -10, -22); }

plat::Rect NEW_UNITS_DIALOG::close_button_rect() { return foot_button_rect(10, -58, 110, -22); }

plat::Rect NEW_UNITS_DIALOG::flag_rect(std::int32_t position) {
  // Flags are 35 by 22 and start 54 apart: position 1 begins 26 right of the picture's edge,
  // position 2 at 80, position 5 at 242.
  const std::int32_t x0 = picture_left() + 54 * (position - 1), y0 = picture_top();
  return {x0 + 26, y0 + 69, x0 + 61, y0 + 91};
}

ref<ARRAY<plat::Rect>> NEW_UNITS_DIALOG::flag_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(1, new_units_flag_count);
  for (std::int32_t p = 1; p <= new_units_flag_count; ++p) rects->put(flag_rect(p), p);
  return rects;
}

plat::Rect NEW_UNITS_DIALOG::unit_list_rect() {
  const std::int32_t x0 = picture_left(), y0 = picture_top();
  // The box is 306 high: four rows of 76 take 304 and leave 2 over.
  return {x0 + 25, y0 + 113, x0 + 373, y0 + 419};
}

// The rectangle of the first row only. Callers shift it by row_height for each row further down.
plat::Rect NEW_UNITS_DIALOG::unit_row_rect() {
  const plat::Rect list = unit_list_rect();
  return {list.left, list.top, list.right, list.top + row_height};
}

// The size comes from the arrow picture, so small_arrows_bitmap_ must be loaded before this is
// called.
plat::Rect NEW_UNITS_DIALOG::page_arrows_rect() {
  const plat::Bitmap& arrows = must(small_arrows_bitmap_);
  const std::int32_t left = picture_left() + 375, top = picture_top() + 19;
  return {left, top, left + arrows.width(), top + arrows.height()};
}

plat::Rect NEW_UNITS_DIALOG::page_up_arrow_rect() {
  return up_arrow_of_pair(page_arrows_rect(), must(small_down_arrowa_bitmap_));
}

plat::Rect NEW_UNITS_DIALOG::page_down_arrow_rect() {
  return down_arrow_of_pair(page_arrows_rect(), must(small_down_arrowa_bitmap_));
}

plat::Rect NEW_UNITS_DIALOG::up_arrow_rect() {
  const std::int32_t x0 = picture_left(), y0 = picture_top();
  return {x0 + 375, y0 + 110, x0 + 406, y0 + 130};
}

plat::Rect NEW_UNITS_DIALOG::down_arrow_rect() {
  const std::int32_t x0 = picture_left(), y0 = picture_top();
  return {x0 + 375, y0 + 401, x0 + 406, y0 + 421};
}

// The indices are the button numbers on_paint draws by: 0 is place, 1 is close.
ref<ARRAY<plat::Rect>> NEW_UNITS_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 1);
  rects->put(place_button_rect(), 0);
  rects->put(close_button_rect(), 1);
  return rects;
}

// --- input ---

std::int32_t NEW_UNITS_DIALOG::page_count() const {
  // Rounds up: 4 units give 7 / 4 = 1 page, 5 give 8 / 4 = 2, and none give 0.
  return (static_cast<std::int32_t>(production_list_.size()) + page_size - 1) / page_size;
}

// Doesn't move the page. The caller sets list_offset_ first, so that the item lies between
// list_offset_ + 1 and list_offset_ + page_size; otherwise the frame would be drawn outside the
// page.
void NEW_UNITS_DIALOG::select_item(std::int32_t item) {
  last_item_selected_ = item;
  draw_unit_to_screen();
  play_menu_selection_sound();
}

void NEW_UNITS_DIALOG::on_left_button_down(std::uint32_t keys, int x, int y) {
  try {
    UNIT_DIALOG::on_left_button_down(keys, x, y);
    const std::int32_t count = static_cast<std::int32_t>(production_list_.size());
    const ref<ARRAY<plat::Rect>> flags = flag_rectangle_array();
    for (std::int32_t p = 1; p <= static_cast<std::int32_t>(major_country_list_.size()) && p <= new_units_flag_count;
         ++p) {
      const std::int32_t major = major_country_list_[static_cast<std::size_t>(p - 1)];
      // A click on the current power's flag is passed over, so it doesn't throw the selection back
      // to the first unit.
      if (!mouse_on_rect(flags->item(p), x, y) || major == last_major_selected_) continue;
      // The old frame is found through last_major_selected_, so it must be removed before that
      // changes.
      draw_unhighlight_flag(list_position(major_country_list_, last_major_selected_));
      draw_highlight_flag(p);
      last_major_selected_ = major;
      initialize_production_list();
      list_offset_ = 0;
      select_item(1);
      // Leaves at once, because count was taken from the previous power's list.
      return;
    }
    if (mouse_on_rect(unit_list_rect(), x, y)) {
      // Stops at the last unit on a short page: with 6 units and offset 4 only rows 1 and 2
      // respond.
      for (std::int32_t r = 1; r <= page_size && list_offset_ + r <= count; ++r) {
        plat::Rect row = unit_row_rect();
        row.top += row_height * (r - 1);
        row.bottom += row_height * (r - 1);
        if (mouse_on_rect(row, x, y) && list_offset_ + r != last_item_selected_) select_item(list_offset_ + r);
      }
    }
    if (mouse_on_rect(up_arrow_rect(), x, y)) {
      draw_picture_to_screen(down_arrowa_bitmap_, up_arrow_rect().left, up_arrow_rect().top);
      // The press only arms the arrow. The step is made in on_left_button_up, if the pointer
      // hasn't left the arrow by then.
      up_arrow_down_ = true;
      play_menu_selection_sound();
    }
    if (mouse_on_rect(down_arrow_rect(), x, y)) {
      draw_picture_to_screen(down_arrowb_bitmap_, down_arrow_rect().left, down_arrow_rect().top);
      down_arrow_down_ = true;
      play_menu_selection_sound();
    }
    const plat::Rect page_up = page_up_arrow_rect(), page_down = page_down_arrow_rect();
    if (mouse_on_rect(page_up, x, y)) {
      // The page arrows, unlike the single-step ones, act on the press. With 9 units the offsets
      // are 0, 4 and 8; at 8 the page is 8 / 4 + 1 = 3 of 3, so page down does nothing. Each turn
      // selects the first unit of the new page.
      if (count > page_size && list_offset_ >= page_size) {
        list_offset_ -= page_size;
        draw_picture_to_screen(small_down_arrowa_bitmap_, page_up.left, page_up.top);
        select_item(list_offset_ + 1);
      }
    } else if (mouse_on_rect(page_down, x, y) && count > page_size && list_offset_ / page_size + 1 < page_count()) {
      list_offset_ += page_size;
      draw_picture_to_screen(small_down_arrowb_bitmap_, page_down.left, page_down.top);
      select_item(list_offset_ + 1);
    }
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

// Wipes a pressed arrow by copying the buffered face back over it. This works because the pressed
// pictures are drawn to the screen and not into the buffer. The area is the picture's size, not
// the click rectangle's.
void NEW_UNITS_DIALOG::restore_arrow(const plat::Rect& place, const std::shared_ptr<plat::Bitmap>& picture) {
  const plat::Bitmap& size = must(picture);
  copy_rect(must(client_dc_), must(client_buffer_dc_),
            plat::Rect{place.left, place.top, place.left + size.width(), place.top + size.height()});
}

void NEW_UNITS_DIALOG::on_left_button_up(std::uint32_t keys, int x, int y) {
  try {
    UNIT_DIALOG::on_left_button_up(keys, x, y);
    // The base handler runs first; if the dialog is no longer open after it, there is nothing left
    // to draw on.
    if (!window_open()) return;
    const std::int32_t count = static_cast<std::int32_t>(production_list_.size());
    if (up_arrow_down_ && mouse_on_rect(up_arrow_rect(), x, y)) {
      restore_arrow(up_arrow_rect(), down_arrowa_bitmap_);
      up_arrow_down_ = false;
      if (last_item_selected_ >= 2) {
        // The selection is on the first row of its page, so the page turns back with it: from item
        // 5 at offset 4 to item 4 at offset 0. The offset must change before the redraw, which
        // places the frame relative to it.
        if ((last_item_selected_ - 1) % page_size == 0) {
          list_offset_ -= page_size;
          draw_arrows_to_screen();
        }
        --last_item_selected_;
        draw_unit_to_screen();
      }
    }
    if (down_arrow_down_ && mouse_on_rect(down_arrow_rect(), x, y)) {
      restore_arrow(down_arrow_rect(), down_arrowb_bitmap_);
      down_arrow_down_ = false;
      if (last_item_selected_ + 1 <= count) {
        // The mirror case, the last row of a page: from item 4 at offset 0 to item 5 at offset 4.
        // list_offset_ thus stays a multiple of page_size.
        if (last_item_selected_ % page_size == 0) {
          list_offset_ += page_size;
          draw_arrows_to_screen();
        }
        ++last_item_selected_;
        draw_unit_to_screen();
      }
    }
    // Runs wherever the button is released, and so replaces a pressed page arrow with the picture
    // for the current page.
    draw_arrows_to_screen();
  } catch (...) {
    rescue_feature("on_left_button_up");
  }
}

// Leaving a pressed arrow disarms it. Coming back with the button still held doesn't arm it again,
// so the release makes no step.
void NEW_UNITS_DIALOG::on_mouse_move(std::uint32_t keys, int x, int y) {
  try {
    UNIT_DIALOG::on_mouse_move(keys, x, y);
    if (up_arrow_down_ && !mouse_on_rect(up_arrow_rect(), x, y)) {
      restore_arrow(up_arrow_rect(), down_arrowa_bitmap_);
      up_arrow_down_ = false;
    }
    if (down_arrow_down_ && !mouse_on_rect(down_arrow_rect(), x, y)) {
      restore_arrow(down_arrow_rect(), down_arrowb_bitmap_);
      down_arrow_down_ = false;
    }
  } catch (...) {
    rescue_feature("on_mouse_move");
  }
}

// --- commands ---

void NEW_UNITS_DIALOG::on_menu_command(int id) {
  try {
    MAIN_WINDOW& main = main_window();
    if (id == 40002) {
      main.set_new_units_dialog_popup(false);
      close_with(2);
      return;
    }
    if (id != 1 && id != 40001) return;
    // An empty list has nothing to place.
    const ref<UNIT> unit = selected_unit();
    if (!unit) return;
    // This is the queued unit itself, not a copy, and its controller is set before the placement
    // list is worked out for it.
    unit->set_control_id(country(unit->country_id()).units_controller());
    const auto positions = game().calculate_unit_purchase_placement_list(unit);
    if (!positions || positions->is_empty()) {
      const plat::Rect area = client_rect();
      // Copies from the screen into the buffer, the reverse of restore_arrow, so that the buffer
      // holds what is on view when the message comes up.
      must(client_buffer_dc_).bit_blt(0, 0, area.width(), area.height(), client_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
      information_message_dialog()->activate_dialog(&main, plat::Color::rgb(255, 255, 255), text_of("#WARNING="), "",
                                                    "", text_of("#PURCHASE_UNIT_TEXT_1="));
      // The dialog stays open with its selection, so another unit can be tried.
      return;
    }
    // Both flags are set before the dialog closes with its result.
    main.placing_new_unit = true;
    main.set_new_units_dialog_popup(true);
    close_with(1);
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

}  // namespace qv7::game

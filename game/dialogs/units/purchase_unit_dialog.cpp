// The purchase unit dialog's set-up, lists, layout, name timer and release.
#include "game/dialogs/units/purchase_unit_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "game/dialogs/base/arrow_pair.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/dialogs/base/flag_row.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/edit.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// Flag positions run from 1 to 6, and flag_rectangle_array gives each one a rectangle.
constexpr std::int32_t purchase_flag_count = 6;
constexpr std::int32_t name_limit = 20;

}  // namespace

// The array is a function-local static, so it is shared by all dialogs of this class, starts as
// zeros and outlives any one showing.
std::array<std::int32_t, 3>& PURCHASE_UNIT_DIALOG::button_states() {
  static std::array<std::int32_t, 3> states{};
  return states;
}

// Resets the whole dialog for a new showing. The order matters: rectangles feed the buffers, and
// each selection feeds the list filled after it.
void PURCHASE_UNIT_DIALOG::setup_dialog() {
  try {
    set_up_unit_dialog("purchase_unit_dialog.bmp", "menu_buttons.bmp", menu_button_cell_width, menu_button_cell_height);
    MAIN_WINDOW& main = main_window();
    load_arrow_pictures();
    flag_highlight_.load(execution_path_, main);
    // Each buffer gets its size from the rectangle as computed now, from the current client size.
    make_box_buffer(level_box_rect(), level_box_buffer_bitmap_, level_box_buffer_dc_);
    make_box_buffer(properties_box_rect(), properties_box_buffer_bitmap_, properties_box_buffer_dc_);
    make_box_buffer(country_list_rect(), country_list_box_buffer_bitmap_, country_list_box_buffer_dc_);
    make_box_buffer(unit_list_rect(), unit_list_box_buffer_bitmap_, unit_list_box_buffer_dc_);
    // Must come before the next line, because name_list_rect computes its height from this count.
    max_names_listable_ = 10;
    make_box_buffer(name_list_rect(), name_list_box_buffer_bitmap_, name_list_box_buffer_dc_);
    make_box_buffer(unit_box_rect(), unit_box_buffer_bitmap_, unit_box_buffer_dc_);
    // -1 stands for no button, since the buttons are numbered from 0.
    last_button_down_ = -1;
    last_button_highlighted_ = -1;
    set_timer(surface_timer, surface_check_period_ms);
    set_timer(name_timer, name_timer_period_ms);
    // The major list comes first, then the selected major, because initialize_country_list reads
    // last_major_selected_ to fill its own list.
    initialize_major_country_list();
    last_major_selected_ = major_country_list_.empty() ? 0 : major_country_list_.front();
    initialize_country_list();
    last_country_selected_ = country_list_.empty() ? 0 : country_list_.front();
    name_data_list_.clear();
    last_unit_selected_ = 0;
    // Names are counted from 1, so 1 is the first entry of name_data_list_ and is also the resting
    // value while that list is empty.
    last_name_selected_ = 1;
    name_list_offset_ = 0;
    // With no unit held, the next prepare_unit builds a fresh one instead of keeping the unit of
    // an earlier showing.
    unit_ = nullptr;
    arrow_down_.fill(false);
    // The old control went with the last showing's window.
    edit_ = std::make_shared<plat::Edit>();
    edit_->create_control(*this, plat::Rect{0, 0, 100, 1}, -1, false);
    name_ = "_";
    list_name_.clear();
    edit_->set_text("");
    edit_->set_limit_text(name_limit);
    edit_->set_sel(-1, -1);
    edit_->set_focus();
    // With no major power to choose there is nobody to buy for, so the purchase button is marked
    // unavailable.
    if (major_country_list_.empty()) button_states()[0] = button_unavailable;
    painted_ = false;
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

// Rebuilds the list from empty, since append_major_powers adds to what is there. During play it
// lists majors for the side to move. After the game it makes two calls, for sides 2 and 1,
// although purchase_allowed then refuses any purchase.
void PURCHASE_UNIT_DIALOG::initialize_major_country_list() {
  try {
    major_country_list_.clear();
    const CAMPAIGN& c = campaign();
    if (c.game_over()) {
      append_major_powers(major_country_list_, c, 2, true);
      append_major_powers(major_country_list_, c, 1, true);
    } else {
      append_major_powers(major_country_list_, c, c.axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment,
                          false);
    }
  } catch (...) {
    rescue_feature("initialize_major_country_list");
  }
}

// Puts the selected major first without testing it, then its qualifying minors in ascending id
// order. The major therefore stays the first row, and the list has one entry even when no minor
// qualifies.
void PURCHASE_UNIT_DIALOG::initialize_country_list() {
  try {
    country_list_.clear();
    country_list_.push_back(last_major_selected_);
    const std::int32_t side = campaign().axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment;
    for (std::int32_t id = 8; id <= 45; ++id) {
      const COUNTRY& minor = country(id);
      // A minor has to pass all four tests: same side, fully activated, not surrendered, and
      // attached to the selected major. A minor under another major of the same side is left out.
      if (minor.alignment() == side && minor.activation() == ALIGN::full_activation && !minor.surrendered() &&
          minor.parent_id() == last_major_selected_) {
        country_list_.push_back(id);
      }
    }
  } catch (...) {
    rescue_feature("initialize_country_list");
  }
}

// Keeps the caret at the end of the typed name while the Left key is held. Timers other than
// name_timer go to the base class, which would otherwise miss its own ticks.
void PURCHASE_UNIT_DIALOG::on_timer(int id) {
  try {
    if (id != name_timer) {
      UNIT_DIALOG::on_timer(id);
      return;
    }
    if (!is_visible() || !parent_window_ || parent_window_->die_error_raised() || !edit_) return;
    // The high bit of the key state is set while the key is down.
    if ((plat::get_key_state(plat::VK_LEFT) & 0x8000) == 0) return;
    const std::int32_t end = static_cast<std::int32_t>(edit_->text().size());
    // The selection is written only when its end has moved, so a tick with the caret already at
    // the end leaves the control alone.
    if (edit_->selection_end() != end) edit_->set_sel(end, end);
  } catch (...) {
    rescue_feature("on_timer");
  }
}

// Drops the device contexts before the bitmaps, because a GDI bitmap must not be deleted while it
// is still selected into a context. The base class release runs between the two groups.
void PURCHASE_UNIT_DIALOG::release_resources() {
  flag_highlight_.release();
  properties_box_buffer_dc_.reset();
  level_box_buffer_dc_.reset();
  country_list_box_buffer_dc_.reset();
  unit_list_box_buffer_dc_.reset();
  name_list_box_buffer_dc_.reset();
  unit_box_buffer_dc_.reset();
  UNIT_DIALOG::release_resources();
  properties_box_buffer_bitmap_.reset();
  level_box_buffer_bitmap_.reset();
  country_list_box_buffer_bitmap_.reset();
  unit_list_box_buffer_bitmap_.reset();
  name_list_box_buffer_bitmap_.reset();
  unit_box_buffer_bitmap_.reset();
}

// Buttons 0, 1 and 2 map to commands 40001, 40002 and 40003, the last being the value of
// cancel_command. Any other number gives 0.
std::int32_t PURCHASE_UNIT_DIALOG::return_button_menu_constant(std::int32_t button) {
  return button >= 0 && button <= 2 ? 40001 + button : 0;
}

COUNTRY& PURCHASE_UNIT_DIALOG::buying_country() { return country(last_country_selected_); }

// --- layout ---

plat::Rect PURCHASE_UNIT_DIALOG::purchase_button_rect() { return foot_button_rect(-343, -68, -124, -28); }

// Takes top and bottom from the purchase button, so moving that one moves the row. This button is
// 218 pixels wide, centred in the client area.
plat::Rect PURCHASE_UNIT_DIALOG::production_button_rect() {
  plat::Rect r = purchase_button_rect();
  const std::int32_t cx = client_rect().width() / 2;
  r.left = cx - 109;
  r.right = cx + 109;
  return r;
}

// Starts 15 pixels right of the production button, which ends at 109 from the centre.
plat::Rect PURCHASE_UNIT_DIALOG::close_button_rect() {
  plat::Rect r = purchase_button_rect();
  const std::int32_t cx = client_rect().width() / 2;
  r.left = cx + 124;
  r.right = cx + 343;
  return r;
}

// Positions count from 1 and lie 54 pixels apart; each flag is 35 by 22. Position 3 has x0 at
// picture_left() + 108, so its flag spans 134 to 169 from the picture's left edge.
plat::Rect PURCHASE_UNIT_DIALOG::flag_rect(std::int32_t position) {
  const std::int32_t x0 = picture_left() + 54 * (position - 1), y0 = picture_top();
  return {x0 + 26, y0 + 72, x0 + 61, y0 + 94};
}

ref<ARRAY<plat::Rect>> PURCHASE_UNIT_DIALOG::flag_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(1, purchase_flag_count);
  for (std::int32_t p = 1; p <= purchase_flag_count; ++p) rects->put(flag_rect(p), p);
  return rects;
}

// The indices 0 to 2 are the button numbers used by button_states and return_button_menu_constant,
// so the three must keep the same order.
ref<ARRAY<plat::Rect>> PURCHASE_UNIT_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 2);
  rects->put(purchase_button_rect(), 0);
  rects->put(production_button_rect(), 1);
  rects->put(close_button_rect(), 2);
  return rects;
}

namespace {

// Turns offsets from the client centre into client coordinates. In a client area of 1000 by 700,
// the country list offsets -420, -224, -245, 83 give 80, 126, 255, 433.
plat::Rect centred(const plat::Rect& client, std::int32_t left, std::int32_t top, std::int32_t right,
                   std::int32_t bottom) {
  const std::int32_t cx = client.width() / 2, cy = client.height() / 2;
  return {cx + left, cy + top, cx + right, cy + bottom};
}

}  // namespace

plat::Rect PURCHASE_UNIT_DIALOG::country_list_rect() { return centred(client_rect(), -420, -224, -245, 83); }
// Covers the first row only: same left, top and right as the list, one row_height tall.
plat::Rect PURCHASE_UNIT_DIALOG::country_row_rect() { return centred(client_rect(), -420, -224, -245, -207); }
// The height of 222 is 13 unit types at 17 pixels plus one, so a new type or row height needs a
// new bottom here.
plat::Rect PURCHASE_UNIT_DIALOG::unit_list_rect() { return centred(client_rect(), -223, -224, -48, -2); }
plat::Rect PURCHASE_UNIT_DIALOG::unit_row_rect() { return centred(client_rect(), -223, -224, -48, -207); }

// Grows with max_names_listable_: with 10 names the bottom is -53 + 170 = 117, a height of 188.
plat::Rect PURCHASE_UNIT_DIALOG::name_list_rect() {
  return centred(client_rect(), -26, -71, 149, -53 + row_height * max_names_listable_);
}

plat::Rect PURCHASE_UNIT_DIALOG::name_row_rect() { return centred(client_rect(), -26, -71, 149, -54); }

// The size comes from the arrow picture, which must therefore be loaded before any of the arrow
// rectangles are asked for.
plat::Rect PURCHASE_UNIT_DIALOG::name_list_arrows_rect() {
  const plat::Bitmap& arrows = must(small_arrows_bitmap_);
  return centred(client_rect(), 168, -103, 168 + arrows.width(), -103 + arrows.height());
}

plat::Rect PURCHASE_UNIT_DIALOG::name_list_up_arrow_rect() {
  return up_arrow_of_pair(name_list_arrows_rect(), must(small_down_arrowa_bitmap_));
}

plat::Rect PURCHASE_UNIT_DIALOG::name_list_down_arrow_rect() {
  return down_arrow_of_pair(name_list_arrows_rect(), must(small_down_arrowa_bitmap_));
}

plat::Rect PURCHASE_UNIT_DIALOG::name_text_rect() { return centred(client_rect(), -22, -95, 145, -78); }
plat::Rect PURCHASE_UNIT_DIALOG::unit_box_rect() { return centred(client_rect(), -6, -249, 204, -143); }
plat::Rect PURCHASE_UNIT_DIALOG::cost_text_rect() { return centred(client_rect(), 1, -179, 201, -162); }
plat::Rect PURCHASE_UNIT_DIALOG::available_mpp_label_rect() { return centred(client_rect(), 210, -300, 367, -283); }
plat::Rect PURCHASE_UNIT_DIALOG::available_mpp_value_rect() { return centred(client_rect(), 375, -300, 445, -283); }

// Rows count from 1 and form three groups, 1 to 4, 5 to 12 and 13 onwards, with 10 pixels between
// groups. Row 4 ends at -205 and row 5 starts at -195; row 12 ends at -59 and row 13 starts at
// -49.
plat::Rect PURCHASE_UNIT_DIALOG::properties_label_rect(std::int32_t row) {
  const std::int32_t top = row <= 4 ? -273 + 17 * (row - 1) : row <= 12 ? -195 + 17 * (row - 5) : -49 + 17 * (row - 13);
  return centred(client_rect(), 210, top, 367, top + 17);
}

// Only left and right are replaced, so a value stays level with its label whatever the grouping.
plat::Rect PURCHASE_UNIT_DIALOG::properties_value_rect(std::int32_t row) {
  plat::Rect r = properties_label_rect(row);
  const std::int32_t cx = client_rect().width() / 2;
  r.left = cx + 375;
  r.right = cx + 440;
  return r;
}

plat::Rect PURCHASE_UNIT_DIALOG::target_type_label_rect() { return centred(client_rect(), 210, 83, 367, 100); }
plat::Rect PURCHASE_UNIT_DIALOG::target_type_value_rect() { return centred(client_rect(), 375, 83, 440, 100); }
// Reaches from the top of property row 1 to the bottom of the target type row, and across both
// columns.
plat::Rect PURCHASE_UNIT_DIALOG::properties_box_rect() { return centred(client_rect(), 210, -273, 440, 100); }

// Pairs 1, 2 and 3 have their tops at 163, 200 and 237 below the centre.
plat::Rect PURCHASE_UNIT_DIALOG::level_arrows_rect(std::int32_t pair) {
  const plat::Bitmap& arrows = must(small_arrows_bitmap_);
  const std::int32_t top = 163 + 37 * (pair - 1);
  return centred(client_rect(), -421, top, -421 + arrows.width(), top + arrows.height());
}

plat::Rect PURCHASE_UNIT_DIALOG::level_up_arrow_rect(std::int32_t pair) {
  return up_arrow_of_pair(level_arrows_rect(pair), must(small_down_arrowa_bitmap_));
}

plat::Rect PURCHASE_UNIT_DIALOG::level_down_arrow_rect(std::int32_t pair) {
  return down_arrow_of_pair(level_arrows_rect(pair), must(small_down_arrowa_bitmap_));
}

// Placed relative to the arrows: 15 pixels to their right and 7 below their top, so it follows the
// picture's size.
plat::Rect PURCHASE_UNIT_DIALOG::level_text_rect(std::int32_t pair) {
  const plat::Rect a = level_arrows_rect(pair);
  return {a.right + 15, a.top + 7, a.right + 315, a.top + 24};
}

// Uses the same left edge and 300 pixel width as level_text_rect, and runs from the first pair's
// top to the third pair's bottom, so the three level lines fall inside it.
plat::Rect PURCHASE_UNIT_DIALOG::level_box_rect() {
  const plat::Rect first = level_arrows_rect(1), last = level_arrows_rect(3);
  return {first.right + 15, first.top, first.right + 315, last.bottom};
}

}  // namespace qv7::game

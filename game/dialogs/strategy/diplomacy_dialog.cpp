// The diplomacy dialog's set-up, lists, layout, flag row, country list and
// release.
#include "game/dialogs/strategy/diplomacy_dialog.hpp"

#include <algorithm>

#include "common/core/failure.hpp"
#include "common/core/once.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "game/dialogs/base/arrow_pair.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/dialogs/base/flag_row.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/initialization/made_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "window/glim_dc_routines.hpp"
#include "window/sprite.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// Size of the piece that draw_small_flag() cuts from the top left of an activation sprite.
constexpr std::int32_t small_flag_width = 18, small_flag_height = 21;

}  // namespace

// Prepares pictures, background buffers, lists and first selection before the first paint. The
// order is fixed by the layout: the box rectangles are computed from the dialog picture, the arrow
// pictures and the window size, so all three must be in place before the buffers are made.
void DIPLOMACY_DIALOG::setup_dialog() {
  try {
    parent_window_ = dynamic_cast<MAIN_WINDOW*>(dialog_parent());
    // Thrown inside the try, so a wrong parent ends in the handler below and none of the set-up is
    // done.
    if (!parent_window_) throw FAILURE("The diplomacy dialog has no main window");
    MAIN_WINDOW& main = *parent_window_;
    execution_path_ = main.execution_path();
    cover_main_window(main);
    set_up_game_dialog(main, main, "diplomacy_dialog.bmp", "menu_buttons.bmp", menu_button_cell_width,
                       menu_button_cell_height);
    // These have to be loaded before diplomacy_box_rect() is asked for, because its lower edge is
    // derived from the height of small_arrows_bitmap_.
    small_arrows_bitmap_ = load_dialog_picture(execution_path_, main, "small_arrows.bmp");
    small_arrowsa_bitmap_ = load_dialog_picture(execution_path_, main, "small_arrowsa.bmp");
    small_arrowsb_bitmap_ = load_dialog_picture(execution_path_, main, "small_arrowsb.bmp");
    small_down_arrowa_bitmap_ = load_dialog_picture(execution_path_, main, "small_down_arrowa.bmp");
    small_down_arrowb_bitmap_ = load_dialog_picture(execution_path_, main, "small_down_arrowb.bmp");
    flag_highlight_.load(execution_path_, main);
    // The layout depends on the client size: size the window as a paint would.
    const plat::Rect area = main.client_rect();
    move(0, 0, area.width(), area.height(), false);
    // One buffer for each area whose text changes; rows and texts can then be redrawn over a clean
    // background.
    make_box_buffer(country_list_box_rect(), country_list_box_buffer_bitmap_, country_list_box_buffer_dc_);
    make_box_buffer(diplomacy_box_rect(), diplomacy_box_buffer_bitmap_, diplomacy_box_buffer_dc_);
    make_box_buffer(available_box_rect(), available_box_buffer_bitmap_, available_box_buffer_dc_);
    // The full size was needed only for measuring, so the window shrinks again.
    move(0, 0, 1, 1, false);
    last_button_down_ = -1;
    last_button_highlighted_ = -1;
    initialize_major_country_list();
    // Zero stands for no selection when a list is empty. Code that uses the selection has to test
    // for it, as draw_country_row() does.
    last_major_selected_ = major_country_list_.empty() ? 0 : major_country_list_.front();
    initialize_country_list();
    last_country_selected_ = country_list_.empty() ? 0 : country_list_.front();
    up_arrow_down_ = false;
    down_arrow_down_ = false;
    painted_ = false;
    set_timer(surface_timer, surface_check_period_ms);
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

// Fills the flag row. The place in this list, counted from 1, is the flag's position, so the order
// of the additions is the order on the screen.
void DIPLOMACY_DIALOG::initialize_major_country_list() {
  try {
    major_country_list_.clear();
    const CAMPAIGN& campaign = must(must(main_window().game()).campaign());
    const auto add = [&](std::int32_t alignment, bool only_unsurrendered) {
      for (std::int32_t id = 1; id <= 6; ++id) {
        const COUNTRY& c = country(id);
        // A major power that is not fully active is left out in both cases, even when the game is
        // over.
        if (c.alignment() != alignment || c.activation() != ALIGN::full_activation) continue;
        if (only_unsurrendered && c.surrendered()) continue;
        major_country_list_.push_back(id);
      }
    };
    // After the end both alignments are listed, first 2 and then 1, with surrendered powers
    // included. During play only unsurrendered powers of the side to move appear. A country has
    // one alignment, so the two additions cannot enter it twice.
    if (campaign.game_over()) {
      add(2, false);
      add(1, false);
    } else {
      add(campaign.axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment, true);
    }
  } catch (...) {
    rescue_feature("initialize_major_country_list");
  }
}

// Collects the countries that can be chosen as targets, major powers first. Row n on the screen is
// entry n - 1 of this list.
void DIPLOMACY_DIALOG::initialize_country_list() {
  try {
    country_list_.clear();
    // A fully active country is no target, nor is one without a capital. The pointer is tested
    // before is_empty(), so a country with no capitals list is simply left out.
    const auto open_to_chits = [&](const COUNTRY& c) {
      return c.activation() != ALIGN::full_activation && c.capitals_list() && !c.capitals_list()->is_empty();
    };
    for (std::int32_t id = 1; id <= 6; ++id) {
      // Major powers must also have taken a side; the countries from id 8 on are listed even when
      // they are neutral.
      if (country(id).alignment() != ALIGN::neutral_alignment && open_to_chits(country(id)))
        country_list_.push_back(id);
    }
    for (std::int32_t id = 8; id <= 45; ++id) {
      if (open_to_chits(country(id))) country_list_.push_back(id);
    }
  } catch (...) {
    rescue_feature("initialize_country_list");
  }
}

ref<ARRAY<std::string>> DIPLOMACY_DIALOG::country_names() { return main_window().country_names(); }

ref<ARRAY<std::string>> DIPLOMACY_DIALOG::political_alignment_names() {
  return main_window().political_alignment_names();
}

// Each box's DC is dropped before the bitmap it was made with, so no DC outlives the bitmap it
// draws on. Resetting an empty pointer does nothing.
void DIPLOMACY_DIALOG::release_resources() {
  flag_highlight_.release();
  country_list_box_buffer_dc_.reset();
  diplomacy_box_buffer_dc_.reset();
  available_box_buffer_dc_.reset();
  small_arrows_bitmap_.reset();
  small_arrowsa_bitmap_.reset();
  small_arrowsb_bitmap_.reset();
  small_down_arrowa_bitmap_.reset();
  small_down_arrowb_bitmap_.reset();
  country_list_box_buffer_bitmap_.reset();
  diplomacy_box_buffer_bitmap_.reset();
  available_box_buffer_bitmap_.reset();
}

// Names the same members as release_resources() and adds the base dialog's own. A new picture or
// buffer has to be entered in both, or this answer becomes wrong.
bool DIPLOMACY_DIALOG::holds_drawing_resources() const {
  return holds_face_resources() || country_list_box_buffer_dc_ || diplomacy_box_buffer_dc_ ||
         available_box_buffer_dc_ || small_arrows_bitmap_ || small_arrowsa_bitmap_ || small_arrowsb_bitmap_ ||
         small_down_arrowa_bitmap_ || small_down_arrowb_bitmap_ || country_list_box_buffer_bitmap_ ||
         diplomacy_box_buffer_bitmap_ || available_box_buffer_bitmap_ || flag_highlight_.holds_resources();
}

// The dialog's own resources go first, then the base class finishes the destruction.
void DIPLOMACY_DIALOG::on_destroy() {
  release_resources();
  GAME_DIALOG::on_destroy();
}

// --- layout ---

plat::Rect DIPLOMACY_DIALOG::ok_button_rect() { return foot_button_rect(-109, -65, 109, -25); }

// Positions count from 1 and lie 54 pixels apart; each flag is 35 by 22 pixels. Position 3 starts
// 26 + 108 = 134 pixels from the picture's left edge and ends at 169.
plat::Rect DIPLOMACY_DIALOG::flag_rect(std::int32_t position) {
  const std::int32_t x0 = picture_left() + 54 * (position - 1), y0 = picture_top();
  return {x0 + 26, y0 + 72, x0 + 61, y0 + 94};
}

// Measured from the right edge of the centred picture, so it follows the picture's width. With a
// client width of 1000 and a picture 800 wide, xr is 500 + 400 = 900 and the label runs from 618
// to 818.
plat::Rect DIPLOMACY_DIALOG::available_mpp_label_rect() {
  const std::int32_t xr = client_rect().width() / 2 + must(dialog_bitmap_).width() / 2, y0 = picture_top();
  return {xr - 282, y0 + 68, xr - 82, y0 + 85};
}

// Starts 5 pixels right of the label and shares its top and bottom, so both read as one line.
plat::Rect DIPLOMACY_DIALOG::available_mpp_value_rect() {
  const std::int32_t xr = client_rect().width() / 2 + must(dialog_bitmap_).width() / 2, y0 = picture_top();
  return {xr - 77, y0 + 68, xr - 7, y0 + 85};
}

// Hangs directly below the points label, so moving that label moves this row as well.
plat::Rect DIPLOMACY_DIALOG::chits_left_label_rect() {
  const plat::Rect r = available_mpp_label_rect();
  return {r.left, r.bottom, r.right, r.bottom + row_height};
}

plat::Rect DIPLOMACY_DIALOG::chits_left_value_rect() {
  const plat::Rect r = available_mpp_value_rect();
  return {r.left, r.bottom, r.right, r.bottom + row_height};
}

// Its left, top and right edges match those of country_row_rect(1). Erasing a row relies on this
// when it takes the background from the saved box.
plat::Rect DIPLOMACY_DIALOG::country_list_box_rect() {
  const std::int32_t x0 = picture_left(), y0 = picture_top();
  return {x0 + 27, y0 + 141, x0 + 202, y0 + 651};
}

// Rows count from 1, so the first row starts at the top of the list box.
plat::Rect DIPLOMACY_DIALOG::country_row_rect(std::int32_t row) {
  const std::int32_t x0 = picture_left(), y0 = picture_top() + row_height * (row - 1);
  return {x0 + 27, y0 + 141, x0 + 202, y0 + 158};
}

plat::Rect DIPLOMACY_DIALOG::alignment_text_rect() {
  const std::int32_t x0 = picture_left(), y0 = picture_top();
  return {x0 + 225, y0 + 141, x0 + 525, y0 + 158};
}

plat::Rect DIPLOMACY_DIALOG::cost_text_rect() {
  const plat::Rect r = alignment_text_rect();
  return {r.left, r.bottom, r.right, r.bottom + row_height};
}

// The size comes from the picture itself; the two single arrows and the texts beside and below are
// placed from this rectangle.
plat::Rect DIPLOMACY_DIALOG::arrows_rect() {
  const plat::Bitmap& arrows = must(small_arrows_bitmap_);
  const std::int32_t left = picture_left() + 283, top = picture_top() + 256;
  return {left, top, left + arrows.width(), top + arrows.height()};
}

plat::Rect DIPLOMACY_DIALOG::up_arrow_rect() {
  return up_arrow_of_pair(arrows_rect(), must(small_down_arrowa_bitmap_));
}

// The size is taken from the pressed up arrow here too, so both arrows get areas of the same size.
plat::Rect DIPLOMACY_DIALOG::down_arrow_rect() {
  return down_arrow_of_pair(arrows_rect(), must(small_down_arrowa_bitmap_));
}

plat::Rect DIPLOMACY_DIALOG::chit_count_rect() {
  const std::int32_t x0 = picture_left(), y0 = picture_top();
  return {x0 + 228, y0 + 264, x0 + 276, y0 + 281};
}

// Follows the right edge of the arrows, while the chit count stands left of them at the same
// height.
plat::Rect DIPLOMACY_DIALOG::influence_text_rect() {
  const std::int32_t right = arrows_rect().right, y0 = picture_top();
  return {right + 8, y0 + 264, right + 55, y0 + 281};
}

plat::Rect DIPLOMACY_DIALOG::influence_line_rect() {
  const std::int32_t x0 = picture_left(), bottom = arrows_rect().bottom;
  return {x0 + 245, bottom + 10, x0 + 525, bottom + 27};
}

// Encloses the alignment and cost texts, the arrows and the influence line, with 85 pixels more
// below. Text drawn outside it is not covered by the saved background.
plat::Rect DIPLOMACY_DIALOG::diplomacy_box_rect() {
  const plat::Rect a = alignment_text_rect();
  return {a.left, a.top, available_mpp_value_rect().right, influence_line_rect().bottom + 85};
}

// Covers both label and value rows at the top right, so one restore clears them together.
plat::Rect DIPLOMACY_DIALOG::available_box_rect() {
  const plat::Rect label = available_mpp_label_rect();
  return {label.left, label.top, available_mpp_value_rect().right, chits_left_label_rect().bottom};
}

// The array is indexed from 1 to match the positions in the flag row. All six places are filled,
// however many powers the list holds.
ref<ARRAY<plat::Rect>> DIPLOMACY_DIALOG::flag_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(1, 6);
  for (std::int32_t p = 1; p <= 6; ++p) rects->put(flag_rect(p), p);
  return rects;
}

ref<ARRAY<plat::Rect>> DIPLOMACY_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 0);
  rects->put(ok_button_rect(), 0);
  return rects;
}

// The dialog has the single button 0; any other index gives 0.
std::int32_t DIPLOMACY_DIALOG::return_button_menu_constant(std::int32_t button) { return button == 0 ? 40001 : 0; }

// --- flags and country list ---

void DIPLOMACY_DIALOG::draw_flags_to_buffer() {
  try {
    draw_flag_row(must(client_buffer_dc_), main_window(), major_country_list_, *flag_rectangle_array());
  } catch (...) {
    rescue_feature("draw_flags_to_buffer");
  }
}

// Draws straight on the screen, so the frame is missing from the buffer and has to be drawn again
// after the buffer is shown. A position below 1 means that no flag is chosen.
void DIPLOMACY_DIALOG::draw_highlight_flag(std::int32_t position) {
  try {
    if (position < 1) return;
    flag_highlight_.draw(must(client_dc_), flag_rect(position));
  } catch (...) {
    rescue_feature("draw_highlight_flag");
  }
}

void DIPLOMACY_DIALOG::draw_unhighlight_flag(std::int32_t position) {
  try {
    if (position < 1) return;
    flag_highlight_.remove(must(client_dc_), flag_rect(position));
  } catch (...) {
    rescue_feature("draw_unhighlight_flag");
  }
}

// Cuts the flag from the sprite surface into a small DC and draws it from there, with one colour
// left transparent.
void DIPLOMACY_DIALOG::draw_small_flag(std::int32_t country_id, std::int32_t x, std::int32_t y) {
  MAIN_WINDOW& main = main_window();
  // Nothing can be read from lost surfaces, so the row stays without its flag in this drawing.
  if (main.lost_surfaces()) return;
  const window::SPRITE& cell = must(must(main.activation_sprite_array).item(country_id));
  plat::Dc copy;
  copy.select_bitmap(plat::Bitmap::make(small_flag_width, small_flag_height));
  const plat::Rect source{cell.source_x(), cell.source_y(), cell.source_x() + small_flag_width,
                          cell.source_y() + small_flag_height};
  const plat::Rect target{0, 0, small_flag_width, small_flag_height};
  must(main.activation_surface()).blt_to_dc(copy, &source, &target);
  // The top left pixel of the copy gives the transparent colour, so that corner of a sprite must
  // be background and not part of the flag.
  window::GLIM_DC_ROUTINES::draw_transparent_bitmap(must(client_buffer_dc_), x, y, small_flag_width,
                                                    small_flag_height, copy, 0, 0, copy.get_pixel(0, 0));
}

// Writes the name at the left, the activation at the right and the parent's flag between them. It
// does not clear the row, so the callers restore the background first.
void DIPLOMACY_DIALOG::draw_country_row(std::int32_t row) {
  const std::int32_t id = country_list_[static_cast<std::size_t>(row - 1)];
  const COUNTRY& c = country(id);
  const std::int32_t x0 = picture_left(), y0 = picture_top();
  const plat::Rect text{x0 + 27, y0 + 125 + row_height * row, x0 + 201, y0 + 142 + row_height * row};
  // The selection is tested first, because with no major power selected there is no diplomacy
  // record to ask. White marks a country on which the selected power has chits, grey the others.
  const bool holds_chits = last_major_selected_ != 0 && must(selected_diplomacy().chit_array()).item(id) > 0;
  const plat::Color colour = holds_chits ? white : *medium_grey();
  const auto font = COUNTRY_ID_CONSTANTS::is_major_country_id(id) ? arial_italic_font() : arial_font();
  plat::Dc& buffer = must(client_buffer_dc_);
  draw_outlined_text(buffer, buffer, " " + country_names()->item(id), text, plat::DT_VCENTER, font, colour, black,
                     true, false, false);
  draw_outlined_text(buffer, buffer, std::to_string(c.activation()) + "%", text, plat::DT_RIGHT | plat::DT_VCENTER,
                     font, colour, black, true, false, false);
  // Zero means that no flag is drawn, which is the case for a neutral country. A major power has
  // one parent, while other countries keep one for each side and their alignment decides which is
  // shown.
  std::int32_t parent = 0;
  if (c.alignment() != ALIGN::neutral_alignment) {
    if (COUNTRY_ID_CONSTANTS::is_major_country_id(id)) parent = c.parent_id();
    else
      parent = c.alignment() == ALIGN::axis_alignment ? c.axis_parent_id() : c.allied_parent_id();
  }
  if (parent != 0) draw_small_flag(parent, text.right - 46, text.top - 3);
}

// Restoring the whole box also removes the highlight frame, so the frame has to be drawn again
// afterwards, and the screen sees neither until draw_country_list_to_screen() runs.
void DIPLOMACY_DIALOG::draw_country_list_text_to_buffer() {
  try {
    const plat::Rect box = country_list_box_rect();
    restore_box(must(client_buffer_dc_), country_list_box_buffer_dc_.get(), box);
    for (std::int32_t row = 1; row <= static_cast<std::int32_t>(country_list_.size()); ++row) draw_country_row(row);
  } catch (...) {
    rescue_feature("draw_country_list_text_to_buffer");
  }
}

// Only the buffer changes here. An empty list or a row below 1 means that nothing is selected.
void DIPLOMACY_DIALOG::draw_country_highlight_box_to_buffer(std::int32_t row) {
  try {
    if (country_list_.empty() || row < 1) return;
    draw_highlight_frame(must(client_buffer_dc_), country_row_rect(row));
  } catch (...) {
    rescue_feature("draw_country_highlight_box_to_buffer");
  }
}

// Takes the frame away without redrawing the whole list: the saved background is copied over the
// row, and then its text is written again.
void DIPLOMACY_DIALOG::erase_country_highlight_box_on_buffer(std::int32_t row) {
  try {
    if (country_list_.empty() || row < 1) return;
    const plat::Rect r = country_row_rect(row);
    const plat::Rect box = country_list_box_rect();
    // The frame's bottom line lies one pixel below the row: take 18 pixels,
    // as far as the saved background reaches.
    const std::int32_t height = std::min(r.height() + 1, box.bottom - r.top);
    if (height > 0) {
      // The saved box has its own origin, so the row's offset inside the box is the source height:
      // 0 for the first row, one row height for the second.
      must(client_buffer_dc_).bit_blt(r.left, r.top, r.width(), height, country_list_box_buffer_dc_.get(), 0,
                                      r.top - box.top, plat::Rop::SRCCOPY);
    }
    // The copy has wiped the text along with the frame.
    draw_country_row(row);
  } catch (...) {
    rescue_feature("erase_country_highlight_box_on_buffer");
  }
}

void DIPLOMACY_DIALOG::draw_country_list_to_screen() {
  try {
    copy_rect(must(client_dc_), must(client_buffer_dc_), country_list_box_rect());
  } catch (...) {
    rescue_feature("draw_country_list_to_screen");
  }
}

// --- child dialogs ---

ref<INFORMATION_MESSAGE_DIALOG> DIPLOMACY_DIALOG::information_message_dialog() {
  // A static inside a member function belongs to the program and not to one dialog object, so all
  // instances share this holder. The same holds for the question dialog below.
  static ONCE<ref<INFORMATION_MESSAGE_DIALOG>> once;
  return once.get([&] { return made_dialog<INFORMATION_MESSAGE_DIALOG>(this); });
}

ref<QUESTION_MESSAGE_DIALOG> DIPLOMACY_DIALOG::question_message_dialog() {
  static ONCE<ref<QUESTION_MESSAGE_DIALOG>> once;
  return once.get([&] { return made_dialog<QUESTION_MESSAGE_DIALOG>(this); });
}

// --- the selection ---

MAIN_WINDOW& DIPLOMACY_DIALOG::main_window() const {
  // The pointer is set in setup_dialog(), so a call before that ends in this exception instead of
  // using a null pointer.
  if (!parent_window_) throw FAILURE("The diplomacy dialog has no main window");
  return *parent_window_;
}

// Looks the country up through the current game and campaign on each call, so no reference is kept
// that a newly loaded campaign could leave behind.
COUNTRY& DIPLOMACY_DIALOG::country(std::int32_t id) const {
  const CAMPAIGN& campaign = must(must(main_window().game()).campaign());
  return must(must(campaign.country_array()).item(id));
}

// Needs a selected major power; callers test last_major_selected_ for zero before they come here.
DIPLOMACY& DIPLOMACY_DIALOG::selected_diplomacy() const { return must(country(last_major_selected_).diplomacy()); }

// Number of chits the selected power has on the selected country. Both selections must be set,
// since both are used as indexes.
std::int32_t DIPLOMACY_DIALOG::chits_on_target() const {
  return must(selected_diplomacy().chit_array()).item(last_country_selected_);
}

}  // namespace qv7::game

/*
 * Lists a unit's battle honours page by page over the properties dialog that opened it. Set-up
 * finds the unit and loads the pictures; a paint saves the empty list box, and each redraw puts
 * that background back before it writes the rows of the current page. list_offset_ is the number
 * of entries before the page: an arrow click moves it by a whole page, and the next button release
 * redraws the arrows to match. The rows go through the client buffer, while the arrows are drawn
 * straight on the screen.
 */
#include "game/dialogs/strategy/honours_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "game/dialogs/base/arrow_pair.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/dialogs/units/properties_dialog.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {

// Units with these ids are treated as TRANSPORT objects in setup_dialog.
constexpr std::int32_t transport_id = 14, amphibious_transport_id = 15;
// Must equal the height of list_row_rect (96 - 76 = 20): the rows are stepped by this value, but
// the box and its buffer are sized from the rectangle.
constexpr std::int32_t honours_row_height = 20;

}  // namespace

void HONOURS_DIALOG::activate_dialog(plat::Window* main_window) {
  try {
    main_window_ = dynamic_cast<MAIN_WINDOW*>(main_window);
    if (main_window_) execution_path_ = main_window_->execution_path();
    run_modal();
  } catch (...) {
    rescue_feature("activate_dialog");
  }
}

void HONOURS_DIALOG::setup_dialog() {
  try {
    // Only a properties dialog will do as the parent, because the unit is taken from it.
    auto* properties = dynamic_cast<PROPERTIES_DIALOG*>(dialog_parent());
    if (!properties || !main_window_) throw FAILURE("The honours dialog has no properties dialog");
    parent_window_ = properties;
    unit_ = properties->unit();
    // A transport is swapped for the unit it carries. If that leaves no unit, entry_count gives 0
    // and the list stays empty.
    if (unit_ && (unit_->id() == transport_id || unit_->id() == amphibious_transport_id))
      unit_ = must(std::dynamic_pointer_cast<TRANSPORT>(unit_)).unit();
    MAIN_WINDOW& main = *main_window_;
    set_up_game_dialog(*properties, main, "honours_dialog.bmp", "small_menu_buttons.bmp", small_menu_button_cell_width,
                       small_menu_button_cell_height);
    small_arrows_bitmap_ = load_dialog_picture(execution_path_, main, "small_arrows.bmp");
    small_arrowsa_bitmap_ = load_dialog_picture(execution_path_, main, "small_arrowsa.bmp");
    small_arrowsb_bitmap_ = load_dialog_picture(execution_path_, main, "small_arrowsb.bmp");
    small_down_arrowa_bitmap_ = load_dialog_picture(execution_path_, main, "small_down_arrowa.bmp");
    small_down_arrowb_bitmap_ = load_dialog_picture(execution_path_, main, "small_down_arrowb.bmp");
    const plat::Rect row = list_row_rect();
    // Same size as list_box_rect: 14 rows of 20 pixels and one more, 281 in height. If the two
    // differed, the saved background would not cover the box.
    list_box_buffer_bitmap_ = plat::Bitmap::make(row.width(), page_size * row.height() + 1);
    list_box_buffer_dc_ = picture_dc(list_box_buffer_bitmap_);
    last_item_selected_ = 1;
    list_offset_ = 0;
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

std::int32_t HONOURS_DIALOG::entry_count() const {
  // A missing unit and a unit without a list of honours both count as no entries, so the drawing
  // loop never touches a null list.
  return unit_ && unit_->battle_honours() ? unit_->battle_honours()->count() : 0;
}

// Rounds up: 14 entries give 27 / 14 = 1 page, 15 give 28 / 14 = 2, and none give 13 / 14 = 0.
std::int32_t HONOURS_DIALOG::page_count() const { return (entry_count() + page_size - 1) / page_size; }

// --- layout ---

plat::Rect HONOURS_DIALOG::return_button_rect() { return foot_button_rect(-50, -58, 50, -22); }

plat::Rect HONOURS_DIALOG::page_arrows_rect() {
  const std::int32_t left = picture_left() + 252, top = picture_top() + 20;
  // The pair's size comes from the plain picture, so the variants a and b must be equally large to
  // fit the same place.
  const plat::Bitmap& arrows = must(small_arrows_bitmap_);
  return {left, top, left + arrows.width(), top + arrows.height()};
}

plat::Rect HONOURS_DIALOG::page_up_arrow_rect() {
  // Both halves are measured with the same pressed-arrow picture, so the two pressed pictures must
  // match in size.
  return up_arrow_of_pair(page_arrows_rect(), must(small_down_arrowa_bitmap_));
}

plat::Rect HONOURS_DIALOG::page_down_arrow_rect() {
  return down_arrow_of_pair(page_arrows_rect(), must(small_down_arrowa_bitmap_));
}

plat::Rect HONOURS_DIALOG::list_row_rect() {
  const std::int32_t x0 = picture_left(), y0 = picture_top();
  return {x0 + 27, y0 + 76, x0 + 275, y0 + 96};
}

plat::Rect HONOURS_DIALOG::list_box_rect() {
  const plat::Rect row = list_row_rect();
  return {row.left, row.top, row.right, row.top + page_size * row.height() + 1};
}

ref<ARRAY<plat::Rect>> HONOURS_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 0);
  // Index 0 is the number that the draw calls, last_button_down_ and return_button_menu_constant
  // use for this button.
  rects->put(return_button_rect(), 0);
  return rects;
}

std::int32_t HONOURS_DIALOG::return_button_menu_constant(std::int32_t button) { return button == 0 ? 40001 : 0; }

// --- painting ---

void HONOURS_DIALOG::on_paint() {
  try {
    if (!client_dc_ || !parent_window_) return;
    const plat::Rect area = parent_window_->client_rect();
    move(0, 0, area.width(), area.height(), false);
    change_cursor_to_wait();
    plat::Dc& buffer = lay_picture_over(parent_window_->client_buffer_dc().get(), area);
    // Must come before the rows are drawn, or every later page would appear on top of the first
    // one.
    save_box(buffer, must(list_box_buffer_dc_), list_box_rect());
    draw_button_to_buffer(0, button_normal);
    draw_campaign_lists_to_buffer();
    show_face();
    // Comes after show_face because the arrows are not in the buffer and the face would cover
    // them.
    draw_page_arrows_to_screen();
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

void HONOURS_DIALOG::draw_campaign_lists_to_buffer() {
  try {
    plat::Dc& buffer = must(client_buffer_dc_);
    const plat::Rect box = list_box_rect();
    restore_box(buffer, list_box_buffer_dc_.get(), box);
    const plat::Rect first_row = list_row_rect();
    // Entries count from 1, offsets from 0. With 20 entries and an offset of 14 the loop runs from
    // 15 to 20, and entry 15 lands on the first row because its dy is 0.
    for (std::int32_t i = list_offset_ + 1; i <= entry_count() && i <= list_offset_ + page_size; ++i) {
      const std::string& entry = unit_->battle_honours()->i_th(i);
      const std::int32_t dy = (i - list_offset_ - 1) * honours_row_height;
      const plat::Rect row{first_row.left, first_row.top + dy, first_row.right, first_row.bottom + dy};
      // The honour left, the date mark after the tab right-aligned (the
      // font has no glyph for the tab itself).
      const std::size_t tab = entry.find('\t');
      // Without a tab, find gives npos, so substr takes the whole entry as the honour and the date
      // stays empty.
      const std::string honour = entry.substr(0, tab);
      const std::string date = tab == std::string::npos ? "" : entry.substr(tab + 1);
      draw_outlined_text(buffer, buffer, " " + honour, row, plat::DT_LEFT, arial_font(), white, black, true, false,
                         false);
      draw_outlined_text(buffer, buffer, date, row, plat::DT_RIGHT, arial_font(), white, black, true, false, false);
    }
  } catch (...) {
    rescue_feature("draw_campaign_lists_to_buffer");
  }
}

void HONOURS_DIALOG::draw_campaign_lists_to_screen() {
  try {
    copy_rect(must(client_dc_), must(client_buffer_dc_), list_box_rect());
  } catch (...) {
    rescue_feature("draw_campaign_lists_to_screen");
  }
}

const std::shared_ptr<plat::Bitmap>& HONOURS_DIALOG::page_arrows_picture() {
  // Variant a belongs to the first of several pages, b to the last, and the plain picture to the
  // pages between and to a single page. With 30 entries, offset 0 gives a, 14 gives the plain
  // picture, and 28 gives b because 28 / 14 + 1 = 3 pages.
  if (entry_count() > page_size && list_offset_ < page_size) return small_arrowsa_bitmap_;
  if (entry_count() > page_size && list_offset_ / page_size + 1 == page_count()) return small_arrowsb_bitmap_;
  return small_arrows_bitmap_;
}

void HONOURS_DIALOG::draw_page_arrows_to_screen() {
  try {
    const plat::Rect r = page_arrows_rect();
    draw_picture(must(client_dc_), page_arrows_picture(), r.left, r.top);
  } catch (...) {
    rescue_feature("draw_page_arrows_to_screen");
  }
}

// --- input and commands ---

void HONOURS_DIALOG::on_left_button_down(std::uint32_t, int x, int y) {
  try {
    if (!main_window_) throw FAILURE("The honours dialog has no main window");
    MAIN_WINDOW& main = *main_window_;
    if (mouse_on_rect(return_button_rect(), x, y)) {
      // The press only shows the button down and remembers it; the command waits for the release.
      // The arrow tests below then fail, and the handler returns.
      draw_button_to_screen(0, button_pressed);
      last_button_down_ = 0;
      if (main.sound_effects()) main.sound_play_button_click_sound();
    }
    const bool pages = entry_count() > page_size;
    if (mouse_on_rect(page_up_arrow_rect(), x, y)) {
      // An offset below 14 is the first page, so there is nothing to go back to, and the offset
      // cannot become negative.
      if (!pages || list_offset_ <= page_size - 1) return;
      list_offset_ -= page_size;
      // The pressed half stays on the screen until on_left_button_up draws the whole pair again.
      draw_picture(must(client_dc_), small_down_arrowa_bitmap_, page_up_arrow_rect().left, page_up_arrow_rect().top);
    } else if (mouse_on_rect(page_down_arrow_rect(), x, y)) {
      // Stops at the last page: with 30 entries and an offset of 28, 28 / 14 + 1 = 3 is already
      // the page count.
      if (!pages || list_offset_ / page_size + 1 >= page_count()) return;
      list_offset_ += page_size;
      draw_picture(must(client_dc_), small_down_arrowb_bitmap_, page_down_arrow_rect().left,
                   page_down_arrow_rect().top);
    } else {
      return;
    }
    last_item_selected_ = list_offset_ + 1;
    draw_campaign_lists_to_buffer();
    draw_campaign_lists_to_screen();
    if (main.sound_effects()) main.sound_play_menu_selection_sound();
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

void HONOURS_DIALOG::on_left_button_double_click(std::uint32_t keys, int x, int y) {
  try {
    // The second press of a quick pair arrives as a double click; handling it as a press lets fast
    // clicking turn a page each time.
    on_left_button_down(keys, x, y);
  } catch (...) {
    rescue_feature("on_left_button_double_click");
  }
}

void HONOURS_DIALOG::on_left_button_up(std::uint32_t, int x, int y) {
  try {
    if (last_button_down_ != -1) {
      const std::int32_t pressed = last_button_down_;
      draw_button_to_screen(pressed, button_normal);
      // Letting go outside the button cancels the command, though the button is still drawn up
      // again.
      if (mouse_on_rect(return_button_rect(), x, y)) on_menu_command(return_button_menu_constant(pressed));
      last_button_down_ = -1;
      last_button_highlighted_ = -1;
    }
    // The command above may have closed the dialog, so the window and its DC are checked before
    // drawing.
    if (exists() && client_dc_) draw_page_arrows_to_screen();
  } catch (...) {
    rescue_feature("on_left_button_up");
  }
}

void HONOURS_DIALOG::on_menu_command(int id) {
  try {
    if (id == 1 || id == 40001) close_with_result(1);
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

void HONOURS_DIALOG::release_list_box_resources() {
  // The DC goes before list_box_buffer_bitmap_, the bitmap it was made over.
  list_box_buffer_dc_.reset();
  small_arrows_bitmap_.reset();
  small_arrowsa_bitmap_.reset();
  small_arrowsb_bitmap_.reset();
  small_down_arrowa_bitmap_.reset();
  small_down_arrowb_bitmap_.reset();
  list_box_buffer_bitmap_.reset();
}

void HONOURS_DIALOG::on_destroy() {
  release_list_box_resources();
  GAME_DIALOG::on_destroy();
}

}  // namespace qv7::game

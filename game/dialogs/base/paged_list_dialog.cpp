/*
 * Turns mouse presses and releases into selection and page changes of a list, and redraws what
 * changed. Rows count from 1 over the whole list, and list_offset_ is the number of rows before
 * the page shown, so page row k is list row list_offset_ + k. A press selects a row or turns a
 * page at once, while the list's own arrows and the buttons act on release. Rows and highlight are
 * composed in the buffer and then copied to the screen. The arrow pictures must be loaded first,
 * since the page arrows' rectangles come from their sizes.
 */
#include "game/dialogs/base/paged_list_dialog.hpp"

#include "common/core/failure.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/dialogs/base/list_pages.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {
const char* const arrow_pictures[] = {"down_arrowa.bmp",   "down_arrowb.bmp",       "small_arrows.bmp",
                                      "small_arrowsa.bmp", "small_arrowsb.bmp",     "small_down_arrowa.bmp",
                                      "small_down_arrowb.bmp"};

}  // namespace

// --- layout ---

plat::Rect PAGED_LIST_DIALOG::page_arrows_rect() {
  // This picture's size stands for all three images of the pair, so the rectangle stays put
  // whichever one is drawn.
  const plat::Bitmap& pair = must(small_arrows_bitmap_);
  return LIST_PAGES::arrows_rect(up_arrow_rect(), pair);
}
plat::Rect PAGED_LIST_DIALOG::page_up_arrow_rect() {
  const plat::Rect pair = page_arrows_rect();
  return LIST_PAGES::up_arrow_rect(pair, must(small_down_arrowa_bitmap_));
}
plat::Rect PAGED_LIST_DIALOG::page_down_arrow_rect() {
  const plat::Rect pair = page_arrows_rect();
  // The upper half's height splits the pair here too. The edge the halves share belongs to
  // neither, as the rectangle test is strict.
  return LIST_PAGES::down_arrow_rect(pair, must(small_down_arrowa_bitmap_));
}

// --- the arrow pictures ---

std::shared_ptr<plat::Bitmap>& PAGED_LIST_DIALOG::arrow_bitmap(const std::string& name) {
  if (name == "down_arrowa.bmp") return down_arrowa_bitmap_;
  if (name == "down_arrowb.bmp") return down_arrowb_bitmap_;
  if (name == "small_arrows.bmp") return small_arrows_bitmap_;
  if (name == "small_arrowsa.bmp") return small_arrowsa_bitmap_;
  if (name == "small_arrowsb.bmp") return small_arrowsb_bitmap_;
  if (name == "small_down_arrowa.bmp") return small_down_arrowa_bitmap_;
  // Any name not matched above ends up here, so a new picture needs its own line as well as its
  // entry in arrow_pictures.
  return small_down_arrowb_bitmap_;
}

void PAGED_LIST_DIALOG::load_arrow_pictures() {
  for (const char* name : arrow_pictures) arrow_bitmap(name) = load_dialog_picture(execution_path_, main(), name);
}

void PAGED_LIST_DIALOG::release_arrow_pictures() {
  for (const char* name : arrow_pictures) arrow_bitmap(name).reset();
}

// --- paging ---

LIST_PAGES PAGED_LIST_DIALOG::pages() const { return {row_count(), list_offset_, rows_per_page}; }

std::int32_t PAGED_LIST_DIALOG::page_count() const { return pages().count(); }

std::string PAGED_LIST_DIALOG::page_arrows_picture() const { return pages().arrows_picture(); }

std::string PAGED_LIST_DIALOG::page_info_text() {
  return pages().info_text([this](const char* key) { return main().localized_text(key); });
}

// --- drawing ---

void PAGED_LIST_DIALOG::draw_page_arrows_to_screen() {
  try {
    const plat::Rect pair = page_arrows_rect();
    draw_picture(must(client_dc_), arrow_bitmap(page_arrows_picture()), pair.left, pair.top);
  } catch (...) {
    rescue_feature("draw_page_arrows_to_screen");
  }
}

void PAGED_LIST_DIALOG::draw_page_info_text_to_screen() {
  try {
    draw_outlined_text(must(client_dc_), must(client_buffer_dc_), page_info_text(), page_info_text_rect(),
                       plat::DT_RIGHT, arial_font(), white, black, true, true, false);
  } catch (...) {
    rescue_feature("draw_page_info_text_to_screen");
  }
}

void PAGED_LIST_DIALOG::draw_page_rows_to_buffer(plat::Dc* empty_list_box) {
  const plat::Rect list = list_box_rect();
  // The empty face wipes the rows and highlight of the page drawn before.
  client_buffer_dc_->bit_blt(list.left, list.top, list.width(), list.height(), empty_list_box, 0, 0,
                             plat::Rop::SRCCOPY);
  // A short last page stops at row_count(): with 30 rows and offset 28, only rows 29 and 30 are
  // drawn.
  for (std::int32_t row = list_offset_ + 1; row <= list_offset_ + rows_per_page && row <= row_count(); ++row) {
    draw_row(row);
  }
}

void PAGED_LIST_DIALOG::draw_highlight_box_to_buffer(std::int32_t row) {
  try {
    // The rectangle wants the row's place on the page: row 17 at offset 14 is page row 3.
    draw_highlight_frame(must(client_buffer_dc_), highlight_box_rect(row - list_offset_));
  } catch (...) {
    rescue_feature("draw_highlight_box_to_buffer");
  }
}

// --- mouse ---

void PAGED_LIST_DIALOG::play_selection_sound() {
  if (main().sound_effects()) main().sound_play_menu_selection_sound();
}

void PAGED_LIST_DIALOG::raise_arrows_left(int x, int y) {
  // The pressed picture was drawn on the screen only, so copying the arrow's area from the buffer
  // raises it. Clearing the flag cancels the press, and a later release does not step.
  if (up_arrow_down_ && !mouse_on_rect(up_arrow_rect(), x, y)) {
    const plat::Rect r = up_arrow_rect();
    copy_rect(must(client_dc_), must(client_buffer_dc_),
              plat::Rect::xywh(r.left, r.top, down_arrowa_bitmap_->width(), down_arrowa_bitmap_->height()));
    up_arrow_down_ = false;
  }
  if (down_arrow_down_ && !mouse_on_rect(down_arrow_rect(), x, y)) {
    const plat::Rect r = down_arrow_rect();
    copy_rect(must(client_dc_), must(client_buffer_dc_),
              plat::Rect::xywh(r.left, r.top, down_arrowb_bitmap_->width(), down_arrowb_bitmap_->height()));
    down_arrow_down_ = false;
  }
}

void PAGED_LIST_DIALOG::select_row(std::int32_t row) {
  // The old highlight goes first, while the buffer still shows it. last_item_selected_ changes
  // last, so the drawing methods called here must use the row they are given, not the member.
  erase_highlight_box_on_buffer(last_item_selected_);
  draw_highlight_box_to_buffer(row);
  draw_selection_details_to_screen(row);
  draw_rows_to_screen();
  last_item_selected_ = row;
}

void PAGED_LIST_DIALOG::on_left_button_down(std::uint32_t, int x, int y) {
  try {
    const ref<ARRAY<plat::Rect>> rects = button_rectangle_array();
    for (std::int32_t b = 0; b <= rects->upper(); ++b) {
      if (!mouse_on_rect(rects->item(b), x, y)) continue;
      draw_button_to_screen(b, button_pressed);
      last_button_down_ = b;
      if (main().sound_effects()) main().sound_play_button_click_sound();
    }
    if (mouse_on_rect(list_box_rect(), x, y)) {
      // Stopping at row_count() keeps the blank places of a short last page from being selected. A
      // click on the row already selected does nothing, not even the sound.
      for (std::int32_t k = 1; k <= rows_per_page && list_offset_ + k <= row_count(); ++k) {
        if (mouse_on_rect(highlight_box_rect(k), x, y) && list_offset_ + k != last_item_selected_) {
          select_row(list_offset_ + k);
          play_selection_sound();
          follow_selection();
        }
      }
    }
    if (mouse_on_rect(up_arrow_rect(), x, y)) {
      draw_picture(must(client_dc_), down_arrowa_bitmap_, up_arrow_rect().left, up_arrow_rect().top);
      // Only marks the arrow; on_left_button_up moves the selection if the mouse is still over it.
      up_arrow_down_ = true;
      play_selection_sound();
    }
    if (mouse_on_rect(down_arrow_rect(), x, y)) {
      draw_picture(must(client_dc_), down_arrowb_bitmap_, down_arrow_rect().left, down_arrow_rect().top);
      down_arrow_down_ = true;
      play_selection_sound();
    }
    bool paged = false;
    if (mouse_on_rect(page_up_arrow_rect(), x, y)) {
      if (row_count() > rows_per_page && list_offset_ >= rows_per_page) {
        list_offset_ -= rows_per_page;
        draw_picture(must(client_dc_), small_down_arrowa_bitmap_, page_up_arrow_rect().left, page_up_arrow_rect().top);
        paged = true;
      }
    } else if (mouse_on_rect(page_down_arrow_rect(), x, y)) {
      // With 30 rows and offset 14, 14 / 14 + 1 = 2 is below 3 pages, so the offset becomes 28;
      // there 3 < 3 fails and the page stays.
      if (row_count() > rows_per_page && list_offset_ / rows_per_page + 1 < page_count()) {
        list_offset_ += rows_per_page;
        draw_picture(must(client_dc_), small_down_arrowb_bitmap_, page_down_arrow_rect().left,
                     page_down_arrow_rect().top);
        paged = true;
      }
    }
    if (paged) {
      // A page turn selects the new page's first row, such as row 29 at offset 28. The old
      // highlight needs no erasing because the rows are drawn afresh.
      last_item_selected_ = list_offset_ + 1;
      draw_rows_to_buffer();
      draw_highlight_box_to_buffer(last_item_selected_);
      draw_selection_details_to_screen(last_item_selected_);
      draw_rows_to_screen();
      play_selection_sound();
      follow_selection();
    }
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

// A step across the page's edge turns the page; the new selection is then
// highlighted on whichever page shows it.
void PAGED_LIST_DIALOG::move_selection(std::int32_t step) {
  // Expects a step of -1 or 1. Down from row 14 crosses, as 14 % 14 is 0, giving offset 14 and row
  // 15; up from row 15 crosses back, as (15 - 1) % 14 is 0. The caller checks that the new row
  // exists.
  const bool crosses_page = step < 0 ? (last_item_selected_ - 1) % rows_per_page == 0
                                     : last_item_selected_ % rows_per_page == 0;
  if (crosses_page) {
    list_offset_ += step * rows_per_page;
    draw_rows_to_buffer();
    last_item_selected_ += step;
    draw_page_arrows_to_screen();
    draw_page_info_text_to_screen();
  } else {
    // Must run before the selection changes, while last_item_selected_ still names the highlighted
    // row.
    erase_highlight_box_on_buffer(last_item_selected_);
    last_item_selected_ += step;
  }
  draw_highlight_box_to_buffer(last_item_selected_);
  draw_selection_details_to_screen(last_item_selected_);
  draw_rows_to_screen();
  follow_selection();
}

void PAGED_LIST_DIALOG::on_left_button_up(std::uint32_t, int x, int y) {
  try {
    if (last_button_down_ != -1) {
      const std::int32_t pressed = last_button_down_;
      // Drawn up before the command runs, since the command may end the dialog and release the
      // screen context. The dialog object itself must outlive the command, because members are
      // still used after it.
      draw_button_to_screen(pressed, button_normal);
      if (mouse_on_rect(button_rectangle_array()->item(pressed), x, y)) {
        on_menu_command(return_button_menu_constant(pressed));
      }
      last_button_down_ = -1;
      last_button_highlighted_ = -1;
    }
    if (!client_dc_) return;  // the command ended the dialog
    if (up_arrow_down_ && mouse_on_rect(up_arrow_rect(), x, y)) {
      const plat::Rect r = up_arrow_rect();
      copy_rect(*client_dc_, *client_buffer_dc_,
                plat::Rect::xywh(r.left, r.top, down_arrowa_bitmap_->width(), down_arrowa_bitmap_->height()));
      up_arrow_down_ = false;
      // On the first row the arrow rises but the selection stays; the down arrow does the same on
      // the last row.
      if (last_item_selected_ > 1) move_selection(-1);
    }
    if (down_arrow_down_ && mouse_on_rect(down_arrow_rect(), x, y)) {
      const plat::Rect r = down_arrow_rect();
      copy_rect(*client_dc_, *client_buffer_dc_,
                plat::Rect::xywh(r.left, r.top, down_arrowb_bitmap_->width(), down_arrowb_bitmap_->height()));
      down_arrow_down_ = false;
      if (last_item_selected_ + 1 <= row_count()) move_selection(1);
    }
    // Repainting the pair on each release also raises a page arrow that a press left drawn down,
    // and brings the page number up to date.
    draw_page_arrows_to_screen();
    draw_page_info_text_to_screen();
  } catch (...) {
    rescue_feature("on_left_button_up");
  }
}

void PAGED_LIST_DIALOG::on_left_button_double_click(std::uint32_t keys, int x, int y) {
  try {
    // Windows sends a double click in place of the second press, so without this every other click
    // of a quick series on an arrow would be lost.
    on_left_button_down(keys, x, y);
  } catch (...) {
    rescue_feature("on_left_button_double_click");
  }
}

}  // namespace qv7::game

// The saved game dialog's mouse: button highlights and presses, row
// selection, the list's arrows and the page arrows.
#include "common/core/failure.hpp"
#include "game/dialogs/dialog_drawing.hpp"
#include "game/dialogs/saved_game_dialog.hpp"
#include "game/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

void SAVED_GAME_DIALOG::play_selection_sound() {
  if (main().sound_effects()) main().sound_play_menu_selection_sound();
}

// While loading, the name box shows the selected row's name.
void SAVED_GAME_DIALOG::follow_selection() {
  // Rows count from 1, so row 1 of an empty list lies past the end and has no name to look up.
  if (!main().show_main_screen() || last_item_selected_ > row_count()) return;
  file_name_ = bare_name(name_list_[last_item_selected_ - 1]);
  draw_file_name_to_screen(*medium_grey());
}

void SAVED_GAME_DIALOG::on_mouse_move(std::uint32_t, int x, int y) {
  try {
    const ref<ARRAY<plat::Rect>> rects = button_rectangle_array();
    if (last_button_highlighted_ == -1) {
      for (std::int32_t b = 0; b <= rects->upper(); ++b) {
        if (!mouse_on_rect(rects->item(b), x, y)) continue;
        draw_button_to_screen(b, button_highlighted);
        last_button_highlighted_ = b;
        break;
      }
    }
    // Leaving the highlighted button also forgets the press, so dragging off it cancels the click
    // even when the pointer comes back before the release.
    if (last_button_highlighted_ != -1 && !mouse_on_rect(rects->item(last_button_highlighted_), x, y)) {
      draw_button_to_screen(last_button_highlighted_, button_normal);
      last_button_down_ = -1;
      last_button_highlighted_ = -1;
    }
    if (up_arrow_down_ && !mouse_on_rect(up_arrow_rect(), x, y)) {
      const plat::Rect r = up_arrow_rect();
      // The pressed arrow was drawn on the screen alone; the buffer still holds the arrow as it
      // was and can restore it.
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
  } catch (...) {
    rescue_feature("on_mouse_move");
  }
}

void SAVED_GAME_DIALOG::select_row(std::int32_t row) {
  // The old frame is erased while last_item_selected_ still names its row. Both changes are made
  // in the buffer and reach the screen in one copy.
  erase_highlight_box_on_buffer(last_item_selected_);
  draw_highlight_box_to_buffer(row);
  draw_lists_to_screen();
  last_item_selected_ = row;
}

void SAVED_GAME_DIALOG::on_left_button_down(std::uint32_t, int x, int y) {
  try {
    const ref<ARRAY<plat::Rect>> rects = button_rectangle_array();
    for (std::int32_t b = 0; b <= rects->upper(); ++b) {
      if (!mouse_on_rect(rects->item(b), x, y)) continue;
      draw_button_to_screen(b, button_pressed);
      last_button_down_ = b;
      if (main().sound_effects()) main().sound_play_button_click_sound();
    }
    if (mouse_on_rect(list_box_rect(), x, y)) {
      // The second condition ends the loop at the last row when the page is not full.
      for (std::int32_t k = 1; k <= rows_per_page && list_offset_ + k <= row_count(); ++k) {
        // A press on the row already selected neither redraws nor plays the sound.
        if (mouse_on_rect(highlight_box_rect(k), x, y) && list_offset_ + k != last_item_selected_) {
          select_row(list_offset_ + k);
          play_selection_sound();
          follow_selection();
        }
      }
    }
    if (mouse_on_rect(up_arrow_rect(), x, y)) {
      draw_picture(must(client_dc_), down_arrowa_bitmap_, up_arrow_rect().left, up_arrow_rect().top);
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
      // list_offset_ is the number of rows before the page shown, so paging up needs at least a
      // full page of them.
      if (row_count() > rows_per_page && list_offset_ >= rows_per_page) {
        list_offset_ -= rows_per_page;
        draw_picture(must(client_dc_), small_down_arrowa_bitmap_, page_up_arrow_rect().left, page_up_arrow_rect().top);
        paged = true;
      }
    } else if (mouse_on_rect(page_down_arrow_rect(), x, y)) {
      if (row_count() > rows_per_page && list_offset_ / rows_per_page + 1 < page_count()) {
        list_offset_ += rows_per_page;
        draw_picture(must(client_dc_), small_down_arrowb_bitmap_, page_down_arrow_rect().left,
                     page_down_arrow_rect().top);
        paged = true;
      }
    }
    if (paged) {
      // Paging selects the first row of the new page, not the same place on it. The offset has to
      // change before the lists are drawn.
      last_item_selected_ = list_offset_ + 1;
      draw_lists_to_buffer();
      draw_highlight_box_to_buffer(last_item_selected_);
      draw_lists_to_screen();
      play_selection_sound();
      follow_selection();
    }
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

void SAVED_GAME_DIALOG::move_selection(std::int32_t step) {
  // Rows count from 1. With 10 rows to a page, stepping down from row 10 or up from row 11 crosses
  // to another page. The step has to be 1 or -1, and the caller checks that the target row exists.
  const bool crosses_page = step < 0 ? (last_item_selected_ - 1) % rows_per_page == 0
                                     : last_item_selected_ % rows_per_page == 0;
  if (crosses_page) {
    list_offset_ += step * rows_per_page;
    // A new page redraws the whole list, so the old frame needs no erasing of its own.
    draw_lists_to_buffer();
    last_item_selected_ += step;
    draw_page_arrows_to_screen();
    draw_page_info_text_to_screen();
  } else {
    erase_highlight_box_on_buffer(last_item_selected_);
    last_item_selected_ += step;
  }
  draw_highlight_box_to_buffer(last_item_selected_);
  draw_lists_to_screen();
  follow_selection();
}

void SAVED_GAME_DIALOG::on_left_button_up(std::uint32_t, int x, int y) {
  try {
    if (last_button_down_ != -1) {
      const std::int32_t pressed = last_button_down_;
      // The button is drawn before its command runs, because the command may end the dialog and
      // take its DCs away.
      draw_button_to_screen(pressed, button_normal);
      if (mouse_on_rect(button_rectangle_array()->item(pressed), x, y)) {
        on_menu_command(return_button_menu_constant(pressed));
      }
      // With the highlight forgotten too, the next mouse move over the button lights it again.
      last_button_down_ = -1;
      last_button_highlighted_ = -1;
    }
    if (!client_dc_) return;  // the command ended the dialog
    // The arrows act on release, and only if the pointer is still on the arrow that was pressed.
    // The DCs are used directly from here, relying on the check above.
    if (up_arrow_down_ && mouse_on_rect(up_arrow_rect(), x, y)) {
      const plat::Rect r = up_arrow_rect();
      copy_rect(*client_dc_, *client_buffer_dc_,
                plat::Rect::xywh(r.left, r.top, down_arrowa_bitmap_->width(), down_arrowa_bitmap_->height()));
      up_arrow_down_ = false;
      if (last_item_selected_ > 1) move_selection(-1);
    }
    if (down_arrow_down_ && mouse_on_rect(down_arrow_rect(), x, y)) {
      const plat::Rect r = down_arrow_rect();
      copy_rect(*client_dc_, *client_buffer_dc_,
                plat::Rect::xywh(r.left, r.top, down_arrowb_bitmap_->width(), down_arrowb_bitmap_->height()));
      down_arrow_down_ = false;
      if (last_item_selected_ + 1 <= row_count()) move_selection(1);
    }
    // Puts the page arrows back to the picture for the current page after a press, and brings the
    // page text up to date after paging.
    draw_page_arrows_to_screen();
    draw_page_info_text_to_screen();
  } catch (...) {
    rescue_feature("on_left_button_up");
  }
}

void SAVED_GAME_DIALOG::on_left_button_double_click(std::uint32_t keys, int x, int y) {
  try {
    // The second press of a quick pair arrives as a double click, so it is handled as a press;
    // otherwise fast clicks on an arrow would lose steps.
    on_left_button_down(keys, x, y);
  } catch (...) {
    rescue_feature("on_left_button_double_click");
  }
}

}  // namespace qv7::game

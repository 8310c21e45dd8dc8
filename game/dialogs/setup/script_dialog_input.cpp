// The script dialog's mouse and commands: selecting a script kind, moving
// through and paging the events, switching an event's flag.
#include "common/core/failure.hpp"
#include "common/model/game_event.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/setup/script_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

void SCRIPT_DIALOG::sound() {
  if (main().sound_effects()) main().sound_play_menu_selection_sound();
}

// Makes one script kind current. Position counts from 1 over the whole script list, not over the
// rows in view. The old highlight has to be erased before last_script_item_selected_ is
// overwritten, and set_event_list must run before the event drawing, which shows the new list.
// Offset 0 and event 1 are set together so that no selection from a longer list survives. A
// release passes with_sound false because the press has already sounded.
void SCRIPT_DIALOG::select_script(std::int32_t position, bool with_sound) {
  erase_script_highlight_box_on_buffer(last_script_item_selected_);
  draw_script_highlight_box_to_buffer(position);
  draw_script_list_to_screen();
  last_script_item_selected_ = position;
  set_event_list(position);
  event_list_offset_ = 0;
  last_event_item_selected_ = 1;
  draw_event_list_to_buffer();
  draw_event_highlight_box_to_buffer(1);
  draw_event_list_to_screen();
  // The new kind starts on its first page.
  draw_page_arrows_to_screen();
  draw_page_info_text_to_screen();
  if (with_sound) sound();
}

void SCRIPT_DIALOG::on_left_button_down(std::uint32_t keys, int x, int y) {
  try {
    GAME_DIALOG::on_left_button_down(keys, x, y);
    if (mouse_on_rect(script_list_box_rect(), x, y)) {
      for (std::int32_t k = 1; script_list_offset_ + k <= static_cast<std::int32_t>(script_list_.size()); ++k) {
        // The kind already selected is passed over, so clicking it again neither resets its event
        // page nor makes a sound.
        if (mouse_on_rect(script_highlight_box_rect(k), x, y) && script_list_offset_ + k != last_script_item_selected_) {
          select_script(script_list_offset_ + k, true);
        }
      }
    }
    plat::Dc& screen = must(client_dc_);
    // Only shows the arrow pressed and remembers it in its flag; the step itself waits for
    // on_left_button_up. That lets the player cancel by moving off the arrow first.
    const auto press = [&](const plat::Rect& arrow, bool up, bool& flag) {
      if (!mouse_on_rect(arrow, x, y)) return false;
      draw_picture(screen, up ? down_arrowa_bitmap_ : down_arrowb_bitmap_, arrow.left, arrow.top);
      flag = true;
      sound();
      return true;
    };
    // The chain stops at the first arrow hit, so one click sets at most one flag, and the return
    // keeps it from the event list and the page arrows below.
    if (press(script_up_arrow_rect(), true, script_up_arrow_down_) ||
        press(script_down_arrow_rect(), false, script_down_arrow_down_) ||
        press(event_up_arrow_rect(), true, event_up_arrow_down_) ||
        press(event_down_arrow_rect(), false, event_down_arrow_down_)) {
      return;
    }
    if (mouse_on_rect(event_list_box_rect(), x, y)) {
      // Both bounds are needed: the last page may be partly filled. With pages of ten rows, 23
      // events and offset 20, k runs from 1 to 3.
      for (std::int32_t k = 1; event_list_offset_ + k <= event_count() && k <= rows_per_page; ++k) {
        if (!mouse_on_rect(event_highlight_box_rect(k), x, y)) continue;
        const std::int32_t p = event_list_offset_ + k;
        // A click on the check also selects its row, since the code goes on to the highlight
        // below. When events may not be changed, the flag stays as it is and only the selection
        // moves.
        if (mouse_on_rect(event_check_rect(k), x, y)) {
          if (events_changeable()) {
            GAME_EVENT& event = must(event_list_[p - 1]);
            event.set_flag(!event.flag());
          }
          draw_event_list_to_buffer();
        }
        // The old row is erased while last_event_item_selected_ still names it; it takes the new
        // value p only after the drawing.
        erase_event_highlight_box_on_buffer(last_event_item_selected_);
        draw_event_highlight_box_to_buffer(p);
        draw_event_list_to_screen();
        last_event_item_selected_ = p;
        sound();
      }
    }
    // Moves a whole page and selects its first event. With pages of ten rows, a step of 1 from
    // offset 0 gives offset 10 and event 11. The pressed picture stays until on_left_button_up
    // redraws the page arrows and the page text. The callers check that the target page exists.
    const auto turn_page = [&](std::int32_t step, const std::shared_ptr<plat::Bitmap>& picture,
                               const plat::Rect& arrow) {
      event_list_offset_ += step * rows_per_page;
      draw_picture(screen, picture, arrow.left, arrow.top);
      last_event_item_selected_ = event_list_offset_ + 1;
      draw_event_list_to_buffer();
      draw_event_highlight_box_to_buffer(last_event_item_selected_);
      draw_event_list_to_screen();
      sound();
    };
    if (mouse_on_rect(page_up_arrow_rect(), x, y)) {
      if (event_count() > rows_per_page && event_list_offset_ > rows_per_page - 1) {
        turn_page(-1, small_down_arrowa_bitmap_, page_up_arrow_rect());
      }
    } else if (mouse_on_rect(page_down_arrow_rect(), x, y)) {
      // The offset divided by the page size, plus 1, is the current page. With pages of ten rows
      // and 23 events on three pages, offset 20 gives 3, which is not below 3, so the last page
      // does not turn.
      if (event_count() > rows_per_page && event_list_offset_ / rows_per_page + 1 < page_count()) {
        turn_page(1, small_down_arrowb_bitmap_, page_down_arrow_rect());
      }
    }
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

// The second click of a quick pair counts as a full press, so rapid clicking on an arrow or a
// check acts on each click.
void SCRIPT_DIALOG::on_left_button_double_click(std::uint32_t keys, int x, int y) {
  try {
    on_left_button_down(keys, x, y);
  } catch (...) {
    rescue_feature("on_left_button_double_click");
  }
}

// Moves the selection by one event, with step -1 or 1. The caller must have checked that the
// target lies between 1 and event_count().
void SCRIPT_DIALOG::step_event(std::int32_t step) {
  // The page changes when going up from its first row or down from its last. With pages of ten
  // rows, event 11 going up gives (11 - 1) % 10 == 0, and event 10 going down gives 10 % 10 == 0.
  const bool crosses_page = step < 0 ? (last_event_item_selected_ - 1) % rows_per_page == 0
                                     : last_event_item_selected_ % rows_per_page == 0;
  if (crosses_page) {
    event_list_offset_ += step * rows_per_page;
    draw_event_list_to_buffer();
    draw_page_arrows_to_screen();
    draw_page_info_text_to_screen();
  } else {
    // Only needed on the same page; a page change redraws the whole list and so drops the old
    // highlight with it.
    erase_event_highlight_box_on_buffer(last_event_item_selected_);
  }
  last_event_item_selected_ += step;
  draw_event_highlight_box_to_buffer(last_event_item_selected_);
  draw_event_list_to_screen();
}

void SCRIPT_DIALOG::on_left_button_up(std::uint32_t keys, int x, int y) {
  try {
    GAME_DIALOG::on_left_button_up(keys, x, y);
    // The base handler may act on a button and close the dialog, so its state is tested before
    // anything is drawn.
    if (!exists() || !client_dc_) return;
    // Copies the arrow's patch back from the buffer, which never received the pressed picture. The
    // bitmap passed in only gives the patch its size. True means that the press began and ended on
    // this arrow.
    const auto release = [&](bool& flag, const plat::Rect& arrow, const std::shared_ptr<plat::Bitmap>& pressed) {
      if (!flag || !mouse_on_rect(arrow, x, y)) return false;
      copy_rect(*client_dc_, *client_buffer_dc_,
                plat::Rect::xywh(arrow.left, arrow.top, pressed->width(), pressed->height()));
      flag = false;
      return true;
    };
    // The release is tested first on purpose: it raises the arrow and clears the flag even when
    // the first kind is selected and there is nothing to step to.
    if (release(script_up_arrow_down_, script_up_arrow_rect(), down_arrowa_bitmap_) &&
        last_script_item_selected_ > 1) {
      select_script(last_script_item_selected_ - 1, false);
    }
    if (release(script_down_arrow_down_, script_down_arrow_rect(), down_arrowb_bitmap_) &&
        last_script_item_selected_ < static_cast<std::int32_t>(script_list_.size())) {
      select_script(last_script_item_selected_ + 1, false);
    }
    if (release(event_up_arrow_down_, event_up_arrow_rect(), down_arrowa_bitmap_) && last_event_item_selected_ > 1) {
      step_event(-1);
    }
    if (release(event_down_arrow_down_, event_down_arrow_rect(), down_arrowb_bitmap_) &&
        last_event_item_selected_ < event_count()) {
      step_event(1);
    }
    draw_page_arrows_to_screen();
    draw_page_info_text_to_screen();
  } catch (...) {
    rescue_feature("on_left_button_up");
  }
}

void SCRIPT_DIALOG::on_mouse_move(std::uint32_t keys, int x, int y) {
  try {
    // Taken before the base handler, which may change the highlighted button, so that the help
    // line is redrawn only on a change.
    const std::int32_t before = last_button_highlighted_;
    GAME_DIALOG::on_mouse_move(keys, x, y);
    if (main().show_main_screen() && before != last_button_highlighted_) {
      draw_main_menu_help_line(
          main(), main().localized_text(last_button_highlighted_ == 0 ? "#SCRIPT_MENU_TEXT_1=" : "#SCRIPT_MENU="));
    }
    // Leaving a pressed arrow raises it and clears its flag, which cancels the press: coming back
    // and releasing there does nothing.
    const auto leave = [&](bool& flag, const plat::Rect& arrow, const std::shared_ptr<plat::Bitmap>& pressed) {
      if (!flag || mouse_on_rect(arrow, x, y)) return;
      copy_rect(must(client_dc_), must(client_buffer_dc_),
                plat::Rect::xywh(arrow.left, arrow.top, pressed->width(), pressed->height()));
      flag = false;
    };
    leave(script_up_arrow_down_, script_up_arrow_rect(), down_arrowa_bitmap_);
    leave(script_down_arrow_down_, script_down_arrow_rect(), down_arrowb_bitmap_);
    leave(event_up_arrow_down_, event_up_arrow_rect(), down_arrowa_bitmap_);
    leave(event_down_arrow_down_, event_down_arrow_rect(), down_arrowb_bitmap_);
  } catch (...) {
    rescue_feature("on_mouse_move");
  }
}

void SCRIPT_DIALOG::on_menu_command(int id) {
  try {
    // Ids 1 and 40001 both end the dialog with result 1, 40002 ends it with result 2, and other
    // ids are ignored.
    if (id == 1 || id == 40001) {
      close_with_result(1);
    } else if (id == 40002) {
      close_with_result(2);
    }
  } catch (...) {
    rescue_feature("on_menu_command");
  }
}

}  // namespace qv7::game

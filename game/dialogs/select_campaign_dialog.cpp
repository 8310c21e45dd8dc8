/*
 * Runs the campaign selection over the main screen: a paged list with a framed row, details of
 * that row below it, and okay and cancel buttons. setup_dialog loads the pictures, measures the
 * layout and fills the lists; on_paint composes the face in a buffer and shows it. Mouse handlers
 * then change the selection in the buffer and copy just the affected areas to the screen. The
 * selected row counts from 1 through the whole list, while list_offset_ holds the rows before the
 * current page, and the two have to change together.
 */
#include "game/dialogs/select_campaign_dialog.hpp"

#include "common/core/failure.hpp"
#include "game/dialogs/dialog_drawing.hpp"
#include "game/dialogs/dialog_pictures.hpp"
#include "game/dialogs/information_message_dialog.hpp"
#include "game/made_dialog.hpp"
#include "game/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {

const plat::Color white = plat::Color::rgb(255, 255, 255);
const plat::Color black = plat::Color::rgb(0, 0, 0);

}  // namespace

// parent_window_ is set at the start of setup_dialog and is null when the parent is not a
// MAIN_WINDOW, so the other methods can use the reference without testing it.
MAIN_WINDOW& SELECT_CAMPAIGN_DIALOG::main() {
  if (!parent_window_) throw FAILURE("The campaign selection has no main window");
  return *parent_window_;
}

// Made on first use and kept. on_paint tests the member itself, so painting does not create the
// dialog.
ref<INFORMATION_MESSAGE_DIALOG> SELECT_CAMPAIGN_DIALOG::information_message_dialog() {
  if (!information_message_dialog_) information_message_dialog_ = made_dialog<INFORMATION_MESSAGE_DIALOG>(this);
  return information_message_dialog_;
}

std::string SELECT_CAMPAIGN_DIALOG::campaigns_text() { return main().localized_text("#CAMPAIGNS="); }

// --- layout ---

plat::Rect SELECT_CAMPAIGN_DIALOG::okay_button_rect() {
  const std::int32_t w = client_rect().width() / 2, h = client_rect().height() / 2;
  const std::int32_t bh = must(dialog_bitmap_).height() / 2;
  // Measured from the middle of the client area and the picture's lower edge. With a client of
  // 1024 by 768 and a picture 500 high this gives 278, 546, 497, 586: a button of 219 by 40, the
  // size passed to set_up_game_dialog.
  return {w - 234, h + bh - 88, w - 15, h + bh - 48};
}

plat::Rect SELECT_CAMPAIGN_DIALOG::cancel_button_rect() {
  const std::int32_t w = client_rect().width() / 2, h = client_rect().height() / 2;
  const std::int32_t bh = must(dialog_bitmap_).height() / 2;
  return {w + 15, h + bh - 88, w + 234, h + bh - 48};
}

// The index is the button number shared by drawing, the highlight and press state, and
// return_button_menu_constant: 0 is okay, 1 is cancel.
ref<ARRAY<plat::Rect>> SELECT_CAMPAIGN_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 1);
  rects->put(okay_button_rect(), 0);
  rects->put(cancel_button_rect(), 1);
  return rects;
}

std::int32_t SELECT_CAMPAIGN_DIALOG::return_button_menu_constant(std::int32_t button) {
  return button == 0 ? 40001 : button == 1 ? 40002 : 0;
}

namespace {

// Takes edges, not a width and height, counted from the corner given.
plat::Rect at(std::int32_t x0, std::int32_t y0, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  return {x0 + l, y0 + t, x0 + r, y0 + b};
}

}  // namespace

// k is the row on the page, from 1, not the row in the list; callers take list_offset_ away first.
// Row 3 lies two row heights below row 1.
plat::Rect SELECT_CAMPAIGN_DIALOG::name_text_rect(std::int32_t k) {
  return at(picture_left(), picture_top(), 24, 76, 217, 96).offset(0, (k - 1) * row_height);
}
plat::Rect SELECT_CAMPAIGN_DIALOG::date_text_rect(std::int32_t k) {
  return at(picture_left(), picture_top(), 224, 76, 367, 96).offset(0, (k - 1) * row_height);
}
plat::Rect SELECT_CAMPAIGN_DIALOG::description_text_rect(std::int32_t k) {
  return at(picture_left(), picture_top(), 374, 76, 937, 96).offset(0, (k - 1) * row_height);
}
plat::Rect SELECT_CAMPAIGN_DIALOG::highlight_box_rect(std::int32_t k) {
  return at(picture_left(), picture_top(), 22, 73, 942, 93).offset(0, (k - 1) * row_height);
}
plat::Rect SELECT_CAMPAIGN_DIALOG::list_box_rect() {
  // With rows 20 high, the bottom line of the last row's frame falls on 73 + rows_per_page * 20;
  // the extra 1 keeps that line inside the area copied to the screen.
  return at(picture_left(), picture_top(), 22, 73, 942, 73 + rows_per_page * row_height + 1);
}
plat::Rect SELECT_CAMPAIGN_DIALOG::up_arrow_rect() { return at(picture_left(), picture_top(), 944, 69, 975, 89); }
plat::Rect SELECT_CAMPAIGN_DIALOG::down_arrow_rect() { return at(picture_left(), picture_top(), 944, 335, 975, 355); }
plat::Rect SELECT_CAMPAIGN_DIALOG::page_arrows_rect() {
  // The pair sits 20 above the up arrow, flush with its right edge. Its size comes from the
  // bitmap, so the pictures have to be loaded before any layout that uses this.
  const plat::Bitmap& pair = must(small_arrows_bitmap_);
  const plat::Rect up = up_arrow_rect();
  return {up.right - pair.width(), up.top - 20 - pair.height(), up.right, up.top - 20};
}
plat::Rect SELECT_CAMPAIGN_DIALOG::page_up_arrow_rect() {
  const plat::Rect pair = page_arrows_rect();
  return {pair.left, pair.top, pair.right, pair.top + must(small_down_arrowa_bitmap_).height()};
}
plat::Rect SELECT_CAMPAIGN_DIALOG::page_down_arrow_rect() {
  const plat::Rect pair = page_arrows_rect();
  // Starts where the upper half ends and takes the rest of the pair, so the two halves neither
  // overlap nor leave a gap.
  return {pair.left, page_up_arrow_rect().bottom, pair.right, pair.bottom};
}
plat::Rect SELECT_CAMPAIGN_DIALOG::page_info_text_rect() {
  return at(picture_left(), picture_top(), 374, 28, 937, 48);
}
plat::Rect SELECT_CAMPAIGN_DIALOG::info_text_rect(std::int32_t line) {
  if (line == 4) {
    const std::int32_t right = page_arrows_rect().right;
    return {right - 150, picture_top() + 374, right, picture_top() + 389};
  }
  return at(picture_left(), picture_top(), 27, 374, 330, 389).offset(0, (line - 1) * 15);
}
plat::Rect SELECT_CAMPAIGN_DIALOG::info_box_rect() {
  return {info_text_rect(1).left, info_text_rect(1).top, info_text_rect(4).right, info_text_rect(3).bottom};
}

// --- set-up ---

std::shared_ptr<plat::Bitmap>& SELECT_CAMPAIGN_DIALOG::arrow_bitmap(const std::string& name) {
  // Returns the member itself, so set-up can fill it and release can reset it by name. A name not
  // tested here gives small_down_arrowb_bitmap_, so a new picture needs its own test.
  if (name == "down_arrowa.bmp") return down_arrowa_bitmap_;
  if (name == "down_arrowb.bmp") return down_arrowb_bitmap_;
  if (name == "small_arrows.bmp") return small_arrows_bitmap_;
  if (name == "small_arrowsa.bmp") return small_arrowsa_bitmap_;
  if (name == "small_arrowsb.bmp") return small_arrowsb_bitmap_;
  if (name == "small_down_arrowa.bmp") return small_down_arrowa_bitmap_;
  return small_down_arrowb_bitmap_;
}

void SELECT_CAMPAIGN_DIALOG::setup_dialog() {
  try {
    // Has to come first, as main() throws until this is set.
    parent_window_ = dynamic_cast<MAIN_WINDOW*>(dialog_parent());
    execution_path_ = main().execution_path();
    // Shown from the main menu, over the main screen: no map to draw and
    // no dialog flag to set.
    set_up_game_dialog(main(), main(), "select_campaign_dialog.bmp", "menu_buttons.bmp", 219, 40);
    // Loaded before the measuring below, since info_box_rect reaches page_arrows_rect, which reads
    // a bitmap's size.
    for (const char* name : {"down_arrowa.bmp", "down_arrowb.bmp", "small_arrows.bmp", "small_arrowsa.bmp",
                             "small_arrowsb.bmp", "small_down_arrowa.bmp", "small_down_arrowb.bmp"}) {
      arrow_bitmap(name) = load_dialog_picture(execution_path_, main(), name);
    }
    // The layout needs the client size the paint will give the dialog.
    const plat::Rect area = main().client_rect();
    move(0, 0, area.width(), area.height(), false);
    const plat::Rect list = list_box_rect();
    const plat::Rect info = info_box_rect();
    // The two sizes are all that is needed, so the dialog shrinks again until on_paint gives it
    // the full area.
    move(0, 0, 1, 1, false);
    list_box_buffer_bitmap_ = plat::Bitmap::make(list.width(), list.height());
    list_box_buffer_dc_ = picture_dc(list_box_buffer_bitmap_);
    info_box_buffer_bitmap_ = plat::Bitmap::make(info.width(), info.height());
    info_box_buffer_dc_ = picture_dc(info_box_buffer_bitmap_);
    directory_ = execution_path_ + campaigns_text();
    // The object can be shown again, so rows from an earlier showing are dropped before the lists
    // are filled.
    campaign_scenario_list_.clear();
    campaign_name_list_.clear();
    campaign_date_list_.clear();
    campaign_description_list_.clear();
    for (auto& list_of_line : info_lists_) list_of_line.clear();
    last_item_selected_ = 1;
    list_offset_ = 0;
    up_arrow_down_ = false;
    down_arrow_down_ = false;
    customized_ = false;
    set_campaign_lists();
    last_button_down_ = -1;
    last_button_highlighted_ = -1;
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

void SELECT_CAMPAIGN_DIALOG::release_dcs_and_bitmaps() {
  // The DCs go before the bitmaps that are selected into them.
  list_box_buffer_dc_.reset();
  info_box_buffer_dc_.reset();
  for (const char* name : {"down_arrowa.bmp", "down_arrowb.bmp", "small_arrows.bmp", "small_arrowsa.bmp",
                           "small_arrowsb.bmp", "small_down_arrowa.bmp", "small_down_arrowb.bmp"}) {
    arrow_bitmap(name).reset();
  }
  list_box_buffer_bitmap_.reset();
  info_box_buffer_bitmap_.reset();
}

void SELECT_CAMPAIGN_DIALOG::on_destroy() {
  release_dcs_and_bitmaps();
  GAME_DIALOG::on_destroy();
}

// --- painting ---

void SELECT_CAMPAIGN_DIALOG::draw_title(const std::string& key) {
  draw_main_menu_help_line(main(), main().localized_text(key));
}

void SELECT_CAMPAIGN_DIALOG::on_paint() {
  try {
    const plat::Rect area = main().client_rect();
    move(0, 0, area.width(), area.height(), false);
    // While the message dialog is visible the face is not drawn, so it cannot cover the message.
    if (information_message_dialog_ && information_message_dialog_->exists() &&
        information_message_dialog_->is_visible()) {
      return;
    }
    compose_face(main(), must(main().client_buffer_dc()));
    const plat::Rect list = list_box_rect();
    const plat::Rect info = info_box_rect();
    // Both copies have to be taken before any row, frame or details are drawn: they are the empty
    // background used later to erase a frame or old details.
    list_box_buffer_dc_->bit_blt(0, 0, list.width(), list.height(), client_buffer_dc_.get(), list.left, list.top,
                                 plat::Rop::SRCCOPY);
    info_box_buffer_dc_->bit_blt(0, 0, info.width(), info.height(), client_buffer_dc_.get(), info.left, info.top,
                                 plat::Rop::SRCCOPY);
    draw_campaign_lists_to_buffer();
    draw_highlight_box_to_buffer(last_item_selected_);
    draw_campaign_info_text_to_buffer(last_item_selected_);
    show_face();
    // These draw on the screen DC and not just in the buffer, so they follow the showing of the
    // face.
    draw_page_arrows_to_screen();
    draw_page_info_text_to_screen();
    draw_title("#SELECT_CAMPAIGN_MENU=");
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

std::int32_t SELECT_CAMPAIGN_DIALOG::page_count() const {
  // Rounds up: with 10 rows to a page, 20 rows make 2 pages, 21 make 3 and an empty list makes 0.
  return (row_count() + rows_per_page - 1) / rows_per_page;
}

std::string SELECT_CAMPAIGN_DIALOG::page_arrows_picture() const {
  // With 25 rows and 10 to a page, offset 0 gives the first picture, offset 20 the second as page
  // 3 of 3, and offset 10 falls through to the plain one. So does a list that fits on one page.
  if (row_count() > rows_per_page && list_offset_ < rows_per_page) return "small_arrowsa.bmp";
  if (row_count() > rows_per_page && list_offset_ / rows_per_page + 1 == page_count()) return "small_arrowsb.bmp";
  return "small_arrows.bmp";
}

std::string SELECT_CAMPAIGN_DIALOG::page_info_text() {
  if (row_count() <= rows_per_page) return "";
  return main().localized_text("#SELECT_CAMPAIGN_TEXT_1=") + " " + std::to_string(list_offset_ / rows_per_page + 1) +
         " " + main().localized_text("#SELECT_CAMPAIGN_TEXT_2=") + " " + std::to_string(page_count());
}

void SELECT_CAMPAIGN_DIALOG::draw_page_arrows_to_screen() {
  try {
    const plat::Rect pair = page_arrows_rect();
    draw_picture(must(client_dc_), arrow_bitmap(page_arrows_picture()), pair.left, pair.top);
  } catch (...) {
    rescue_feature("draw_page_arrows_to_screen");
  }
}

void SELECT_CAMPAIGN_DIALOG::draw_page_info_text_to_screen() {
  try {
    draw_outlined_text(must(client_dc_), must(client_buffer_dc_), page_info_text(), page_info_text_rect(),
                       plat::DT_RIGHT, arial_font(), white, black, true, true, false);
  } catch (...) {
    rescue_feature("draw_page_info_text_to_screen");
  }
}

void SELECT_CAMPAIGN_DIALOG::draw_campaign_lists_to_screen() {
  try {
    copy_rect(must(client_dc_), must(client_buffer_dc_), list_box_rect());
  } catch (...) {
    rescue_feature("draw_campaign_lists_to_screen");
  }
}

void SELECT_CAMPAIGN_DIALOG::draw_highlight_box_to_buffer(std::int32_t row) {
  try {
    // Turns the list row into a page row: row 13 at offset 10 is framed as row 3. The row has to
    // be on the current page.
    draw_highlight_frame(must(client_buffer_dc_), highlight_box_rect(row - list_offset_));
  } catch (...) {
    rescue_feature("draw_highlight_box_to_buffer");
  }
}

void SELECT_CAMPAIGN_DIALOG::erase_highlight_box_on_buffer(std::int32_t row) {
  try {
    const std::int32_t page_row = row - list_offset_;
    const plat::Rect box = highlight_box_rect(page_row);
    // The extra row of pixels takes away the frame's bottom line, which lies just below the box.
    // The list box and the first highlight box share their left and top edges, so the background
    // is read from x 0 and one row height further down for each page row.
    client_buffer_dc_->bit_blt(box.left, box.top, box.width(), box.height() + 1, list_box_buffer_dc_.get(), 0,
                               (page_row - 1) * row_height, plat::Rop::SRCCOPY);
    // The background copy wiped the row's text as well, so it is drawn again. In an empty list the
    // selection is still 1 and there is no row to draw.
    if (row >= 1 && row <= row_count()) draw_row(row);
  } catch (...) {
    rescue_feature("erase_highlight_box_on_buffer");
  }
}

void SELECT_CAMPAIGN_DIALOG::draw_campaign_info_text_to_buffer(std::int32_t row) {
  try {
    // With no such row the buffer stays as it is; this covers the selection of 1 in an empty list.
    if (row < 1 || row > row_count()) return;
    const plat::Rect info = info_box_rect();
    // Clears the details of the row before, which would otherwise show through the new text.
    client_buffer_dc_->bit_blt(info.left, info.top, info.width(), info.height(), info_box_buffer_dc_.get(), 0, 0,
                               plat::Rop::SRCCOPY);
    for (std::int32_t line = 1; line <= 4; ++line) {
      // info_lists_ is indexed by line first and then by row, both from 0, while the callers count
      // from 1.
      draw_outlined_text(*client_buffer_dc_, *client_buffer_dc_, info_lists_[line - 1][row - 1], info_text_rect(line),
                         line == 4 ? plat::DT_RIGHT : plat::DT_LEFT, arial_font(), white, black, true, false, false);
    }
  } catch (...) {
    rescue_feature("draw_campaign_info_text_to_buffer");
  }
}

void SELECT_CAMPAIGN_DIALOG::draw_campaign_info_text_to_screen(std::int32_t row) {
  try {
    draw_campaign_info_text_to_buffer(row);
    copy_rect(must(client_dc_), must(client_buffer_dc_), info_box_rect());
  } catch (...) {
    rescue_feature("draw_campaign_info_text_to_screen");
  }
}

// --- mouse ---

void SELECT_CAMPAIGN_DIALOG::play_selection_sound() {
  if (main().sound_effects()) main().sound_play_menu_selection_sound();
}

void SELECT_CAMPAIGN_DIALOG::on_mouse_move(std::uint32_t, int x, int y) {
  try {
    const ref<ARRAY<plat::Rect>> rects = button_rectangle_array();
    if (last_button_highlighted_ == -1) {
      for (std::int32_t b = 0; b <= 1; ++b) {
        if (!mouse_on_rect(rects->item(b), x, y)) continue;
        draw_button_to_screen(b, button_highlighted);
        last_button_highlighted_ = b;
        // The help line follows the highlight, and goes back to the general text when the pointer
        // leaves the button.
        draw_title(b == 0 ? "#SELECT_CAMPAIGN_MENU_TEXT_1=" : "#SELECT_CAMPAIGN_MENU_TEXT_2=");
        break;
      }
    }
    if (last_button_highlighted_ != -1 && !mouse_on_rect(rects->item(last_button_highlighted_), x, y)) {
      draw_button_to_screen(last_button_highlighted_, button_normal);
      // Forgetting the press here means a button left while held down does not act when the mouse
      // is released.
      last_button_down_ = -1;
      last_button_highlighted_ = -1;
      draw_title("#SELECT_CAMPAIGN_MENU=");
    }
    if (up_arrow_down_ && !mouse_on_rect(up_arrow_rect(), x, y)) {
      const plat::Rect r = up_arrow_rect();
      // Pressing drew the arrow on the screen only, so the buffer's copy brings the unpressed look
      // back.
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

void SELECT_CAMPAIGN_DIALOG::select_row(std::int32_t row) {
  // Needs the old selection, so last_item_selected_ changes last. The details and the list are
  // each copied to the screen once their buffer is ready.
  erase_highlight_box_on_buffer(last_item_selected_);
  draw_highlight_box_to_buffer(row);
  draw_campaign_info_text_to_screen(row);
  draw_campaign_lists_to_screen();
  last_item_selected_ = row;
}

void SELECT_CAMPAIGN_DIALOG::on_left_button_down(std::uint32_t, int x, int y) {
  try {
    const ref<ARRAY<plat::Rect>> rects = button_rectangle_array();
    for (std::int32_t b = 0; b <= 1; ++b) {
      if (!mouse_on_rect(rects->item(b), x, y)) continue;
      draw_button_to_screen(b, button_pressed);
      last_button_down_ = b;
      if (main().sound_effects()) main().sound_play_button_click_sound();
    }
    if (mouse_on_rect(list_box_rect(), x, y)) {
      for (std::int32_t k = 1; k <= rows_per_page && list_offset_ + k <= row_count(); ++k) {
        if (mouse_on_rect(highlight_box_rect(k), x, y) && list_offset_ + k != last_item_selected_) {
          select_row(list_offset_ + k);
          play_selection_sound();
        }
      }
    }
    if (mouse_on_rect(up_arrow_rect(), x, y)) {
      // A press only shows the arrow and marks it; the selection moves on release.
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
      if (row_count() > rows_per_page && list_offset_ >= rows_per_page) {
        list_offset_ -= rows_per_page;
        draw_picture(must(client_dc_), small_down_arrowa_bitmap_, page_up_arrow_rect().left, page_up_arrow_rect().top);
        paged = true;
      }
    } else if (mouse_on_rect(page_down_arrow_rect(), x, y)) {
      // The page shown is list_offset_ / rows_per_page + 1. With 25 rows and 10 to a page, offset
      // 10 is page 2 of 3 and may advance; offset 20 is page 3 and may not.
      if (row_count() > rows_per_page && list_offset_ / rows_per_page + 1 < page_count()) {
        list_offset_ += rows_per_page;
        draw_picture(must(client_dc_), small_down_arrowb_bitmap_, page_down_arrow_rect().left,
                     page_down_arrow_rect().top);
        paged = true;
      }
    }
    if (paged) {
      // The old selection is no longer on the page, so its first row is selected and its details
      // shown. The page text waits for the release.
      last_item_selected_ = list_offset_ + 1;
      draw_campaign_lists_to_buffer();
      draw_highlight_box_to_buffer(last_item_selected_);
      draw_campaign_info_text_to_screen(last_item_selected_);
      draw_campaign_lists_to_screen();
      play_selection_sound();
    }
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

void SELECT_CAMPAIGN_DIALOG::move_selection(std::int32_t step) {
  // With 10 rows to a page, going down from row 10 or up from row 11 changes the page. Callers
  // pass 1 or -1 and have checked that the row exists.
  const bool crosses_page = step < 0 ? (last_item_selected_ - 1) % rows_per_page == 0
                                     : last_item_selected_ % rows_per_page == 0;
  if (crosses_page) {
    // A whole page is added or taken away, which keeps the offset a multiple of the page as the
    // page number needs.
    list_offset_ += step * rows_per_page;
    draw_campaign_lists_to_buffer();
    draw_page_arrows_to_screen();
    last_item_selected_ += step;
    draw_page_info_text_to_screen();
  } else {
    // On the same page just the old frame is erased, and this has to happen before the selection
    // moves.
    erase_highlight_box_on_buffer(last_item_selected_);
    last_item_selected_ += step;
  }
  draw_highlight_box_to_buffer(last_item_selected_);
  draw_campaign_info_text_to_screen(last_item_selected_);
  draw_campaign_lists_to_screen();
}

void SELECT_CAMPAIGN_DIALOG::on_left_button_up(std::uint32_t, int x, int y) {
  try {
    if (last_button_down_ != -1) {
      const std::int32_t pressed = last_button_down_;
      draw_button_to_screen(pressed, button_normal);
      // A release elsewhere gives no command. The button was redrawn first because a command can
      // end the dialog.
      if (mouse_on_rect(button_rectangle_array()->item(pressed), x, y)) {
        on_menu_command(return_button_menu_constant(pressed));
      }
      last_button_down_ = -1;
      last_button_highlighted_ = -1;
    }
    if (!client_dc_) return;  // the command ended the dialog
    // A null client DC was ruled out just above, so the DCs are used without a further test.
    if (up_arrow_down_ && mouse_on_rect(up_arrow_rect(), x, y)) {
      const plat::Rect r = up_arrow_rect();
      copy_rect(*client_dc_, *client_buffer_dc_,
                plat::Rect::xywh(r.left, r.top, down_arrowa_bitmap_->width(), down_arrowa_bitmap_->height()));
      up_arrow_down_ = false;
      // Stops at row 1; the down arrow likewise stops at the last row, and an empty list does not
      // move at all.
      if (last_item_selected_ > 1) move_selection(-1);
    }
    if (down_arrow_down_ && mouse_on_rect(down_arrow_rect(), x, y)) {
      const plat::Rect r = down_arrow_rect();
      copy_rect(*client_dc_, *client_buffer_dc_,
                plat::Rect::xywh(r.left, r.top, down_arrowb_bitmap_->width(), down_arrowb_bitmap_->height()));
      down_arrow_down_ = false;
      if (last_item_selected_ + 1 <= row_count()) move_selection(1);
    }
    // Replaces a page arrow drawn as pressed with the picture for the current page, and shows the
    // new page number after paging.
    draw_page_arrows_to_screen();
    draw_page_info_text_to_screen();
  } catch (...) {
    rescue_feature("on_left_button_up");
  }
}

void SELECT_CAMPAIGN_DIALOG::on_left_button_double_click(std::uint32_t keys, int x, int y) {
  try {
    // A double click stands for the second press of a quick pair, so it selects, pages or arms an
    // arrow like a single one. It does not confirm the campaign.
    on_left_button_down(keys, x, y);
  } catch (...) {
    rescue_feature("on_left_button_double_click");
  }
}

}  // namespace qv7::game

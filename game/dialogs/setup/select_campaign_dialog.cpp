/*
 * Lays out, sets up, paints and handles the mouse for a paged list of campaigns with an info box
 * for the selected row. setup_dialog sizes two background buffers and fills the row lists;
 * on_paint then composes the face, saves its bare list and info areas in those buffers, and draws
 * the text over the face. Later redraws first restore the bare area from there, so old text never
 * shows through. Rows count from 1 over the whole list, while the row rectangles take the row on
 * the page, which is the row less list_offset_.
 */
#include "game/dialogs/setup/select_campaign_dialog.hpp"

#include "common/core/failure.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/initialization/made_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

// parent_window_ is set by setup_dialog, so a call before that, or with a parent of another type,
// throws here.
MAIN_WINDOW& SELECT_CAMPAIGN_DIALOG::main() {
  if (!parent_window_) throw FAILURE("The campaign selection has no main window");
  return *parent_window_;
}

// Made on first use and kept for later calls. on_paint reads the member directly, so painting does
// not create the dialog.
ref<INFORMATION_MESSAGE_DIALOG> SELECT_CAMPAIGN_DIALOG::information_message_dialog() {
  if (!information_message_dialog_) information_message_dialog_ = made_dialog<INFORMATION_MESSAGE_DIALOG>(this);
  return information_message_dialog_;
}

std::string SELECT_CAMPAIGN_DIALOG::campaigns_text() { return main().localized_text("#CAMPAIGNS="); }

// --- layout ---

plat::Rect SELECT_CAMPAIGN_DIALOG::okay_button_rect() {
  // The buttons mirror each other about the client's middle, 30 pixels apart, and their height
  // follows the dialog picture. In a client of 1024 by 768 with a picture 600 high, w is 512, h is
  // 384 and bh is 300, so this button spans 278 to 497 across and 596 to 636 down. The picture
  // must be loaded first.
  const std::int32_t w = client_rect().width() / 2, h = client_rect().height() / 2;
  const std::int32_t bh = must(dialog_bitmap_).height() / 2;
  return {w - 234, h + bh - 88, w - 15, h + bh - 48};
}

plat::Rect SELECT_CAMPAIGN_DIALOG::cancel_button_rect() {
  const std::int32_t w = client_rect().width() / 2, h = client_rect().height() / 2;
  const std::int32_t bh = must(dialog_bitmap_).height() / 2;
  return {w + 15, h + bh - 88, w + 234, h + bh - 48};
}

// Index 0 is start and 1 is cancel; return_button_menu_constant and the help texts in
// on_mouse_move rely on the same order.
ref<ARRAY<plat::Rect>> SELECT_CAMPAIGN_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 1);
  rects->put(okay_button_rect(), 0);
  rects->put(cancel_button_rect(), 1);
  return rects;
}

std::int32_t SELECT_CAMPAIGN_DIALOG::return_button_menu_constant(std::int32_t button) {
  return button == 0 ? 40001 : button == 1 ? 40002 : 0;
}

// k is the row on the page, from 1: row 1 is not shifted and row 3 lies two row heights lower. The
// date, description and highlight rectangles count the same way and must keep the same step.
plat::Rect SELECT_CAMPAIGN_DIALOG::name_text_rect(std::int32_t k) {
  return offset_rect(picture_left(), picture_top(), 24, 76, 217, 96).offset(0, (k - 1) * row_height);
}
plat::Rect SELECT_CAMPAIGN_DIALOG::date_text_rect(std::int32_t k) {
  return offset_rect(picture_left(), picture_top(), 224, 76, 367, 96).offset(0, (k - 1) * row_height);
}
plat::Rect SELECT_CAMPAIGN_DIALOG::description_text_rect(std::int32_t k) {
  return offset_rect(picture_left(), picture_top(), 374, 76, 937, 96).offset(0, (k - 1) * row_height);
}
plat::Rect SELECT_CAMPAIGN_DIALOG::highlight_box_rect(std::int32_t k) {
  return offset_rect(picture_left(), picture_top(), 22, 73, 942, 93).offset(0, (k - 1) * row_height);
}
plat::Rect SELECT_CAMPAIGN_DIALOG::list_box_rect() {
  // The list box is one pixel taller than its rows; erase_highlight_box_on_buffer likewise copies
  // one pixel line more than the highlight's height.
  return offset_rect(picture_left(), picture_top(), 22, 73, 942, 73 + rows_per_page * row_height + 1);
}
plat::Rect SELECT_CAMPAIGN_DIALOG::up_arrow_rect() {
  return offset_rect(picture_left(), picture_top(), 944, 69, 975, 89);
}
plat::Rect SELECT_CAMPAIGN_DIALOG::down_arrow_rect() {
  return offset_rect(picture_left(), picture_top(), 944, 335, 975, 355);
}
plat::Rect SELECT_CAMPAIGN_DIALOG::page_info_text_rect() {
  return offset_rect(picture_left(), picture_top(), 374, 28, 937, 48);
}
plat::Rect SELECT_CAMPAIGN_DIALOG::info_text_rect(std::int32_t line) {
  if (line == 4) {
    const std::int32_t right = page_arrows_rect().right;
    return {right - 150, picture_top() + 374, right, picture_top() + 389};
  }
  return offset_rect(picture_left(), picture_top(), 27, 374, 330, 389).offset(0, (line - 1) * 15);
}
plat::Rect SELECT_CAMPAIGN_DIALOG::info_box_rect() {
  return {info_text_rect(1).left, info_text_rect(1).top, info_text_rect(4).right, info_text_rect(3).bottom};
}
plat::Rect SELECT_CAMPAIGN_DIALOG::info_description_rect() {
  return {info_text_rect(1).right + 10, info_text_rect(1).top, info_text_rect(4).left - 10, info_text_rect(3).bottom};
}

// --- set-up ---

void SELECT_CAMPAIGN_DIALOG::setup_dialog() {
  try {
    // The cast gives null for a parent that is not a MAIN_WINDOW; main() on the next line then
    // throws, and the rest of the set-up is skipped.
    parent_window_ = dynamic_cast<MAIN_WINDOW*>(dialog_parent());
    execution_path_ = main().execution_path();
    // Shown from the main menu, over the main screen: no map to draw and
    // no dialog flag to set.
    set_up_game_dialog(main(), main(), "select_campaign_dialog.bmp", "menu_buttons.bmp", menu_button_cell_width,
                       menu_button_cell_height);
    load_arrow_pictures();
    // The layout needs the client size the paint will give the dialog.
    const plat::Rect area = main().client_rect();
    move(0, 0, area.width(), area.height(), false);
    const plat::Rect list = list_box_rect();
    const plat::Rect info = info_box_rect();
    // The dialog shrinks again until on_paint gives it its full size, so both rectangles have to
    // be taken before this move.
    move(0, 0, 1, 1, false);
    // The buffers get exactly the sizes that on_paint copies into them later.
    list_box_buffer_bitmap_ = plat::Bitmap::make(list.width(), list.height());
    list_box_buffer_dc_ = picture_dc(list_box_buffer_bitmap_);
    info_box_buffer_bitmap_ = plat::Bitmap::make(info.width(), info.height());
    info_box_buffer_dc_ = picture_dc(info_box_buffer_bitmap_);
    directory_ = execution_path_ + campaigns_text();
    campaign_scenario_list_.clear();
    campaign_name_list_.clear();
    campaign_date_list_.clear();
    campaign_description_list_.clear();
    // These four lists must be emptied here: set_campaign_lists clears the other lists itself but
    // only appends to these, and their entries have to match the rows.
    for (auto& list_of_line : info_lists_) list_of_line.clear();
    last_item_selected_ = 1;
    list_offset_ = 0;
    up_arrow_down_ = false;
    down_arrow_down_ = false;
    customized_ = false;
    // No row has number 0, so the first description drawn counts as a new one and starts at its
    // first line.
    described_row_ = 0;
    description_line_offset_ = 0;
    set_campaign_lists();
    // -1 stands for no button, since 0 is the start button.
    last_button_down_ = -1;
    last_button_highlighted_ = -1;
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

// The device contexts over the two buffers go before the bitmaps they draw on. Resetting an empty
// pointer does nothing, so these resets may be repeated.
void SELECT_CAMPAIGN_DIALOG::release_dcs_and_bitmaps() {
  list_box_buffer_dc_.reset();
  info_box_buffer_dc_.reset();
  release_arrow_pictures();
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
    // While the message is up, the face is left unpainted so that it is not drawn over the
    // message.
    if (information_message_dialog_ && information_message_dialog_->exists() &&
        information_message_dialog_->is_visible()) {
      return;
    }
    compose_face(main(), must(main().client_buffer_dc()));
    const plat::Rect list = list_box_rect();
    const plat::Rect info = info_box_rect();
    // Both copies must be taken after compose_face and before any row or info text is drawn;
    // otherwise that text would come back with each erase.
    list_box_buffer_dc_->bit_blt(0, 0, list.width(), list.height(), client_buffer_dc_.get(), list.left, list.top,
                                 plat::Rop::SRCCOPY);
    info_box_buffer_dc_->bit_blt(0, 0, info.width(), info.height(), client_buffer_dc_.get(), info.left, info.top,
                                 plat::Rop::SRCCOPY);
    draw_campaign_lists_to_buffer();
    draw_highlight_box_to_buffer(last_item_selected_);
    draw_campaign_info_text_to_buffer(last_item_selected_);
    show_face();
    // The page arrows and page text go straight to the screen, so they follow show_face, which
    // brings up the composed face.
    draw_page_arrows_to_screen();
    draw_page_info_text_to_screen();
    draw_title("#SELECT_CAMPAIGN_MENU=");
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

void SELECT_CAMPAIGN_DIALOG::draw_campaign_lists_to_screen() {
  try {
    copy_rect(must(client_dc_), must(client_buffer_dc_), list_box_rect());
  } catch (...) {
    rescue_feature("draw_campaign_lists_to_screen");
  }
}

void SELECT_CAMPAIGN_DIALOG::erase_highlight_box_on_buffer(std::int32_t row) {
  try {
    // With fourteen rows a page and list_offset_ 14, row 17 is page row 3, and its background
    // starts two row heights down in the list buffer.
    const std::int32_t page_row = row - list_offset_;
    const plat::Rect box = highlight_box_rect(page_row);
    client_buffer_dc_->bit_blt(box.left, box.top, box.width(), box.height() + 1, list_box_buffer_dc_.get(), 0,
                               (page_row - 1) * row_height, plat::Rop::SRCCOPY);
    // The copy wipes the row's text along with the highlight, so the text is drawn again. The test
    // covers an empty list, where the selection is still 1 but no such row exists.
    if (row >= 1 && row <= row_count()) draw_row(row);
  } catch (...) {
    rescue_feature("erase_highlight_box_on_buffer");
  }
}

void SELECT_CAMPAIGN_DIALOG::draw_campaign_info_text_to_buffer(std::int32_t row) {
  try {
    // With no campaigns the selection is still 1, and without this test the lists would be read
    // past their end.
    if (row < 1 || row > row_count()) return;
    const plat::Rect info = info_box_rect();
    client_buffer_dc_->bit_blt(info.left, info.top, info.width(), info.height(), info_box_buffer_dc_.get(), 0, 0,
                               plat::Rop::SRCCOPY);
    for (std::int32_t line = 1; line <= 4; ++line) {
      draw_outlined_text(*client_buffer_dc_, *client_buffer_dc_, info_lists_[line - 1][row - 1], info_text_rect(line),
                         line == 4 ? plat::DT_RIGHT : plat::DT_LEFT, arial_font(), white, black, true, false, false);
    }
    draw_info_description_to_buffer(row);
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

// The row's list entry is cut to its rectangle; here the selected row's
// description is read whole, three lines at a time, a click on it showing
// the next three (after the last, the first again).
void SELECT_CAMPAIGN_DIALOG::draw_info_description_to_buffer(std::int32_t row) {
  // The offset restarts only when the row changes, so repainting the same row keeps the lines the
  // player has reached.
  if (row != described_row_) {
    described_row_ = row;
    description_line_offset_ = 0;
  }
  const std::vector<std::string> lines = description_lines(row);
  const plat::Rect box = info_description_rect();
  const std::int32_t line_height = info_text_rect(1).height();
  for (std::int32_t k = 0; k < info_description_lines; ++k) {
    const std::size_t index = static_cast<std::size_t>(description_line_offset_ + k);
    if (index >= lines.size()) break;
    std::string text = lines[index];
    // The last line shown says that more follows.
    if (k == info_description_lines - 1 && index + 1 < lines.size()) {
      text = fitted_line(*description_font(row), text + " ...", box.width() - 1);
    }
    const plat::Rect place{box.left, box.top + k * line_height, box.right, box.top + (k + 1) * line_height};
    draw_outlined_text(*client_buffer_dc_, *client_buffer_dc_, text, place, plat::DT_LEFT, description_font(row),
                       unreadable(row) ? *salmon() : white, black, true, false, false);
  }
}

// --- mouse ---

void SELECT_CAMPAIGN_DIALOG::on_left_button_down(std::uint32_t keys, int x, int y) {
  // The base goes first because it may change the selection or close the dialog; the description
  // test then uses the row selected by now.
  PAGED_LIST_DIALOG::on_left_button_down(keys, x, y);
  try {
    if (!exists() || !mouse_on_rect(info_description_rect(), x, y)) return;
    const std::int32_t row = last_item_selected_;
    if (row < 1 || row > row_count()) return;
    const auto count = static_cast<std::int32_t>(description_lines(row).size());
    if (count <= info_description_lines) return;
    // With seven lines the offset goes 0, 3, 6; the next step gives 9, which is past the end, and
    // returns to 0.
    description_line_offset_ += info_description_lines;
    if (description_line_offset_ >= count) description_line_offset_ = 0;
    draw_campaign_info_text_to_screen(row);
    play_selection_sound();
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

void SELECT_CAMPAIGN_DIALOG::on_mouse_move(std::uint32_t, int x, int y) {
  try {
    const ref<ARRAY<plat::Rect>> rects = button_rectangle_array();
    // A new button is looked for only when none is highlighted. If the mouse jumps straight from
    // one button to the other, this move clears the old one and the next move lights the new one.
    if (last_button_highlighted_ == -1) {
      for (std::int32_t b = 0; b <= 1; ++b) {
        if (!mouse_on_rect(rects->item(b), x, y)) continue;
        draw_button_to_screen(b, button_highlighted);
        last_button_highlighted_ = b;
        draw_title(b == 0 ? "#SELECT_CAMPAIGN_MENU_TEXT_1=" : "#SELECT_CAMPAIGN_MENU_TEXT_2=");
        break;
      }
    }
    if (last_button_highlighted_ != -1 && !mouse_on_rect(rects->item(last_button_highlighted_), x, y)) {
      draw_button_to_screen(last_button_highlighted_, button_normal);
      last_button_down_ = -1;
      last_button_highlighted_ = -1;
      draw_title("#SELECT_CAMPAIGN_MENU=");
    }
    raise_arrows_left(x, y);
  } catch (...) {
    rescue_feature("on_mouse_move");
  }
}

}  // namespace qv7::game

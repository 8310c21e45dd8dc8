/*
 * Draws and lays out the saved game list and keeps the state its commands work on. setup_dialog
 * fills the four row lists, and from then on row numbers count from 1 across all pages, with
 * list_offset_ the rows before the page shown. Painting runs through two buffers: the client
 * buffer holds the composed face, while the list box buffer keeps the list's bare background, from
 * which a row is wiped before it is drawn again. Which picture and buttons appear follows from
 * email_save and the main window's state, asked anew at each call, so layout, button numbers and
 * command ids must agree on them.
 */
#include "game/dialogs/setup/saved_game_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/options.hpp"
#include "common/model/saved_game.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/initialization/made_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/edit.hpp"

namespace qv7::game {

SAVED_GAME_DIALOG::SAVED_GAME_DIALOG() = default;
SAVED_GAME_DIALOG::~SAVED_GAME_DIALOG() = default;

// Needs setup_dialog to have set parent_window_; before that, or when the dialog's parent is no
// MAIN_WINDOW, it throws instead of returning a null reference.
MAIN_WINDOW& SAVED_GAME_DIALOG::main() {
  if (!parent_window_) throw FAILURE("The saved game dialog has no main window");
  return *parent_window_;
}

std::string SAVED_GAME_DIALOG::text(const char* key) { return main().localized_text(key); }

// Made at the first message and kept for later ones; message_shown and close_dialog read the
// member itself, so that asking after a message does not create one.
ref<INFORMATION_MESSAGE_DIALOG> SAVED_GAME_DIALOG::information_message_dialog() {
  if (!information_message_dialog_) information_message_dialog_ = made_dialog<INFORMATION_MESSAGE_DIALOG>(this);
  return information_message_dialog_;
}

ref<QUESTION_MESSAGE_DIALOG> SAVED_GAME_DIALOG::question_message_dialog() {
  if (!question_message_dialog_) question_message_dialog_ = made_dialog<QUESTION_MESSAGE_DIALOG>(this);
  return question_message_dialog_;
}

// Answers false, not a failure, when no game is shown or the game has no options yet.
bool SAVED_GAME_DIALOG::email_save() {
  if (!main().show_game()) return false;
  const ref<GAME>& game = main().game();
  return game && game->options() && game->options()->email();
}

// The e-mail case must come first, since a game is shown then too and the last picture would
// otherwise be chosen.
std::string SAVED_GAME_DIALOG::picture_name() {
  if (email_save()) return "saved_game_dialog_1.bmp";
  if (!main().show_game() && main().show_main_screen()) return "saved_game_dialog_2.bmp";
  return "saved_game_dialog_3.bmp";
}

std::int32_t SAVED_GAME_DIALOG::button_count() { return email_save() ? 2 : 3; }

// Drops everything up to the last backslash, then the last four characters whatever they are:
// "Folder\Rome.sav" gives "Rome". A name shorter than four characters comes back whole.
std::string SAVED_GAME_DIALOG::bare_name(const std::string& relative_path) {
  const std::size_t slash = relative_path.rfind('\\');
  const std::string name = slash == std::string::npos ? relative_path : relative_path.substr(slash + 1);
  return name.size() >= 4 ? name.substr(0, name.size() - 4) : name;
}

// --- layout ---

plat::Rect SAVED_GAME_DIALOG::save_load_button_rect() {
  // w is the middle of the client area and b the bottom edge of the centred picture. With three
  // buttons the gaps between them are 15 pixels; with two they stand 30 apart around the middle.
  // In a client area 1000 wide the e-mail save button runs from 266 to 485.
  const std::int32_t w = client_rect().width() / 2, b = client_rect().height() / 2 + must(dialog_bitmap_).height() / 2;
  if (email_save()) return {w - 234, b - 88, w - 15, b - 48};
  return {w - 343, b - 88, w - 124, b - 48};
}

plat::Rect SAVED_GAME_DIALOG::delete_button_rect() {
  const std::int32_t w = client_rect().width() / 2, b = client_rect().height() / 2 + must(dialog_bitmap_).height() / 2;
  if (email_save()) return {w + 15, b - 88, w + 234, b - 48};
  return {w - 109, b - 88, w + 109, b - 48};
}

plat::Rect SAVED_GAME_DIALOG::cancel_button_rect() {
  const std::int32_t w = client_rect().width() / 2, b = client_rect().height() / 2 + must(dialog_bitmap_).height() / 2;
  return {w + 124, b - 88, w + 343, b - 48};
}

// The index of a rectangle is the button number that return_button_menu_constant translates, so
// the order here and there must stay the same. Delete is 1 in both layouts; index 2 exists only
// with three buttons.
ref<ARRAY<plat::Rect>> SAVED_GAME_DIALOG::button_rectangle_array() {
  const std::int32_t count = button_count();
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, count - 1);
  rects->put(save_load_button_rect(), 0);
  rects->put(delete_button_rect(), 1);
  if (count == 3) rects->put(cancel_button_rect(), 2);
  return rects;
}

std::int32_t SAVED_GAME_DIALOG::return_button_menu_constant(std::int32_t button) {
  switch (button) {
    case 0:
      return main().show_game() ? 40001 : 40002;
    case 1:
      return 40003;
    case 2:
      return 40004;
    default:
      return 0;
  }
}

// k is the row's place on the page, from 1, not its number in the lists; callers subtract
// list_offset_ first. The third row lies two row heights below the first.
plat::Rect SAVED_GAME_DIALOG::name_text_rect(std::int32_t k) {
  return offset_rect(picture_left(), picture_top(), 32, 76, 225, 96).offset(0, (k - 1) * row_height);
}
plat::Rect SAVED_GAME_DIALOG::date_text_rect(std::int32_t k) {
  return offset_rect(picture_left(), picture_top(), 232, 76, 360, 96).offset(0, (k - 1) * row_height);
}
plat::Rect SAVED_GAME_DIALOG::description_text_rect(std::int32_t k) {
  return offset_rect(picture_left(), picture_top(), 375, 76, 837, 96).offset(0, (k - 1) * row_height);
}
plat::Rect SAVED_GAME_DIALOG::highlight_box_rect(std::int32_t k) {
  return offset_rect(picture_left(), picture_top(), 28, 73, 841, 93).offset(0, (k - 1) * row_height);
}
plat::Rect SAVED_GAME_DIALOG::list_box_rect() {
  return offset_rect(picture_left(), picture_top(), 28, 73, 841, 73 + rows_per_page * row_height + 1);
}
plat::Rect SAVED_GAME_DIALOG::file_name_text_rect() {
  return offset_rect(picture_left(), picture_top(), 148, 374, 841, 389);
}
plat::Rect SAVED_GAME_DIALOG::page_info_text_rect() {
  return offset_rect(picture_left(), picture_top(), 375, 28, 837, 48);
}
plat::Rect SAVED_GAME_DIALOG::up_arrow_rect() { return offset_rect(picture_left(), picture_top(), 844, 69, 875, 89); }
plat::Rect SAVED_GAME_DIALOG::down_arrow_rect() {
  return offset_rect(picture_left(), picture_top(), 844, 335, 875, 355);
}

// --- set-up ---

void SAVED_GAME_DIALOG::setup_dialog() {
  try {
    // The cast gives null for a parent of another type, and main() on the next line then throws.
    // It has to come first, because email_save and the layout all go through main().
    parent_window_ = dynamic_cast<MAIN_WINDOW*>(dialog_parent());
    MAIN_WINDOW& window = main();
    execution_path_ = window.execution_path();
    // Cleared at each set-up, so that an earlier closing from outside does not end a later
    // run_email_save after its first showing.
    closed_from_outside_ = false;
    if (window.show_game()) {
      if (!email_save()) window.draw_map_to_screen();
      window.draw_client_to_buffer_dc();
      window.set_dialog_popped_up(true);
    }
    set_up_game_dialog(window, window, picture_name(), "menu_buttons.bmp", menu_button_cell_width,
                       menu_button_cell_height);
    load_arrow_pictures();
    // The list box's size is the same at every client size.
    const plat::Rect list = list_box_rect();
    list_box_buffer_bitmap_ = plat::Bitmap::make(list.width(), list.height());
    list_box_buffer_dc_ = picture_dc(list_box_buffer_bitmap_);
    // The same dialog object can be shown again, as run_email_save does, so the marks and lists of
    // the last showing are reset: -1 is no button, and the first row of the first page is
    // selected.
    last_button_down_ = -1;
    last_button_highlighted_ = -1;
    up_arrow_down_ = false;
    down_arrow_down_ = false;
    name_list_.clear();
    date_list_.clear();
    description_list_.clear();
    extra_list_.clear();
    last_item_selected_ = 1;
    list_offset_ = 0;
    set_lists();
    propose_file_name();
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

void SAVED_GAME_DIALOG::release_dcs_and_bitmaps() {
  // The drawing context goes before the bitmap it was made for.
  list_box_buffer_dc_.reset();
  release_arrow_pictures();
  list_box_buffer_bitmap_.reset();
}

void SAVED_GAME_DIALOG::on_destroy() {
  try {
    release_dcs_and_bitmaps();
    GAME_DIALOG::on_destroy();
  } catch (...) {
    rescue_feature("on_destroy");
  }
}

// --- painting ---

bool SAVED_GAME_DIALOG::message_shown() {
  const auto shown = [](const auto& dialog) { return dialog && dialog->exists() && dialog->is_visible(); };
  return shown(information_message_dialog_) || shown(question_message_dialog_);
}

void SAVED_GAME_DIALOG::on_paint() {
  try {
    MAIN_WINDOW& window = main();
    const plat::Rect area = window.client_rect();
    move(0, 0, area.width(), area.height(), false);
    // While a message box is up nothing is composed, which leaves the screen copy made by
    // keep_screen_behind_message in the client buffer.
    if (message_shown()) return;
    compose_face(window, must(window.client_buffer_dc()));
    // Taken after the face is composed and before any row is drawn: a later copy would hold row
    // texts, and wiping a row would bring them back.
    const plat::Rect list = list_box_rect();
    list_box_buffer_dc_->bit_blt(0, 0, list.width(), list.height(), client_buffer_dc_.get(), list.left, list.top,
                                 plat::Rop::SRCCOPY);
    draw_lists_to_buffer();
    draw_highlight_box_to_buffer(last_item_selected_);
    show_face();
    draw_file_name_to_screen(window.show_game() ? white : *medium_grey());
    draw_page_arrows_to_screen();
    draw_page_info_text_to_screen();
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

void SAVED_GAME_DIALOG::draw_file_name_to_screen(plat::Color color) {
  draw_outlined_text(must(client_dc_), must(client_buffer_dc_), file_name_, file_name_text_rect(), plat::DT_LEFT,
                     arial_font(), color, black, true, true, false);
}

void SAVED_GAME_DIALOG::draw_lists_to_screen() {
  try {
    copy_rect(must(client_dc_), must(client_buffer_dc_), list_box_rect());
  } catch (...) {
    rescue_feature("draw_lists_to_screen");
  }
}

void SAVED_GAME_DIALOG::draw_row(std::int32_t row) {
  // With an offset of 14, row 16 of the lists is drawn as the second row of the page.
  const std::int32_t k = row - list_offset_;
  const bool autosave = bare_name(name_list_[row - 1]) == text("#AUTOSAVE=");
  const std::string& description = description_list_[row - 1];
  // The row's own description text marks a file that could not be read; load_command looks for the
  // same text to refuse it.
  const bool unreadable = description.find(text("#FILE_READ_ERROR=")) != std::string::npos;
  const plat::Color gold_color = *gold();
  plat::Dc& buffer = must(client_buffer_dc_);
  // A name wider than its column shows the whole characters that fit, its
  // shadow included, never a letter cut by the date's column.
  const plat::Rect name_rect = name_text_rect(k);
  draw_outlined_text(buffer, buffer, fitted_line(*arial_font(), bare_name(name_list_[row - 1]), name_rect.width() - 1),
                     name_rect, plat::DT_LEFT, arial_font(), autosave ? gold_color : white, black, true, false, false);
  draw_outlined_text(buffer, buffer, date_list_[row - 1], date_text_rect(k), plat::DT_LEFT, arial_font(),
                     autosave ? gold_color : *medium_grey(), black, true, false, false);
  // An unreadable row ends here, so its extra text is not drawn.
  if (unreadable) {
    draw_outlined_text(buffer, buffer, description, description_text_rect(k), plat::DT_LEFT, arial_font(), *salmon(),
                       black, true, false, !autosave);
    return;
  }
  draw_outlined_text(buffer, buffer, description, description_text_rect(k), plat::DT_LEFT, arial_font(),
                     autosave ? gold_color : white, black, true, false, false);
  // Shares the description's rectangle but is set against its right edge, so a long description
  // can run into it.
  draw_outlined_text(buffer, buffer, extra_list_[row - 1], description_text_rect(k), plat::DT_RIGHT, arial_font(),
                     autosave ? gold_color : white, black, true, false, false);
}

void SAVED_GAME_DIALOG::draw_lists_to_buffer() {
  try {
    draw_page_rows_to_buffer(list_box_buffer_dc_.get());
  } catch (...) {
    rescue_feature("draw_lists_to_buffer");
  }
}

// Takes a row number of the whole list, restores the background under its box and draws the row's
// text again, all in the buffer; the screen changes only once the list is copied there.
void SAVED_GAME_DIALOG::erase_highlight_box_on_buffer(std::int32_t row) {
  try {
    const plat::Rect box = highlight_box_rect(row - list_offset_);
    // The source is always the top left corner of the kept background, so the background must look
    // the same behind every row. One pixel line more than the box's height is restored.
    client_buffer_dc_->bit_blt(box.left, box.top, box.width(), box.height() + 1, list_box_buffer_dc_.get(), 0, 0,
                               plat::Rop::SRCCOPY);
    // An empty list still has row 1 selected; the check keeps draw_row from reading the lists past
    // their end.
    if (row >= 1 && row <= row_count()) draw_row(row);
  } catch (...) {
    rescue_feature("erase_highlight_box_on_buffer");
  }
}

}  // namespace qv7::game

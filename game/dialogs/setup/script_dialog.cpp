/*
 * Runs a dialog with two linked lists, the event kinds on the left and the events of the chosen
 * kind on the right. activate_dialog takes the campaign from the main window before the dialog
 * runs, and setup_dialog loads the pictures, makes the background buffers and fills both lists.
 * on_paint builds the face in the client buffer, saves the two boxes while they are empty, then
 * adds rows and frames. The erase methods restore from those saved boxes, so a paint has to come
 * before them. What is drawn to the buffer becomes visible only when it is copied to the screen.
 */
#include "game/dialogs/setup/script_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/activation_1_event.hpp"
#include "common/model/activation_2_event.hpp"
#include "common/model/activation_3_event.hpp"
#include "common/model/annexation_event.hpp"
#include "common/model/campaign.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/free_unit_event.hpp"
#include "common/model/naval_loop_event.hpp"
#include "common/model/options.hpp"
#include "common/model/partisan_event.hpp"
#include "common/model/popup_event.hpp"
#include "common/model/resource_event.hpp"
#include "common/model/supply_event.hpp"
#include "common/model/surrender_event.hpp"
#include "common/model/territory_event.hpp"
#include "common/model/unit_event.hpp"
#include "common/model/victory_event.hpp"
#include "common/model/war_entry_event.hpp"
#include "game/dialogs/setup/advanced_dialog.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/dialogs/base/list_pages.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {

// The same names drive loading in setup_dialog and freeing in release_dcs_and_bitmaps. A name
// added here needs its own line in bitmap_named, or it would share the member of the last entry.
const char* const script_picture_files[] = {
    "down_arrowa.bmp",       "down_arrowb.bmp",       "small_arrows.bmp", "small_arrowsa.bmp", "small_arrowsb.bmp",
    "small_down_arrowa.bmp", "small_down_arrowb.bmp", "check_off.bmp",    "check_on.bmp",      "check_disabled.bmp"};

// The order is binding: the entry at index i is row i + 1 of the left list, and that number is the
// script_id that set_event_list switches on. Moving an entry means moving its case as well.
const char* const script_keys[] = {"#SCRIPT_CONVOY=",       "#SCRIPT_RESOURCE=",     "#SCRIPT_SUPPLY=",
                                   "#SCRIPT_UNIT=",         "#SCRIPT_FREE_UNIT=",    "#SCRIPT_PARTISAN=",
                                   "#SCRIPT_TERRITORY=",    "#SCRIPT_ANNEXATION=",   "#SCRIPT_SURRENDER=",
                                   "#SCRIPT_WAR_ENTRY=",    "#SCRIPT_ACTIVATION_#1=", "#SCRIPT_ACTIVATION_#2=",
                                   "#SCRIPT_ACTIVATION_#3=", "#SCRIPT_NAVAL_LOOP=",  "#SCRIPT_VICTORY=",
                                   "#SCRIPT_POPUP="};

// Turns a typed event list of the campaign into one common element type, so that a single member
// can hold whichever kind is selected.
template <class LIST>
std::vector<ref<GAME_EVENT>> events_of(const LIST& list) {
  // A missing list counts as an empty one. The campaign's lists are numbered from 1 to count(),
  // while the vector starts at 0.
  std::vector<ref<GAME_EVENT>> events;
  if (!list) return events;
  for (std::int32_t i = 1; i <= list->count(); ++i) events.push_back(list->i_th(i));
  return events;
}

}  // namespace

// The pointer is null before activate_dialog, and also when the window passed there is no
// MAIN_WINDOW.
MAIN_WINDOW& SCRIPT_DIALOG::main() {
  if (!main_window_) throw FAILURE("The script dialog has no main window");
  return *main_window_;
}

// Returns the member itself by reference, so callers can fill it, draw it or reset it through its
// file name. A name that matches no line ends at check_disabled_bitmap_ without an error.
std::shared_ptr<plat::Bitmap>& SCRIPT_DIALOG::bitmap_named(const std::string& name) {
  if (name == "down_arrowa.bmp") return down_arrowa_bitmap_;
  if (name == "down_arrowb.bmp") return down_arrowb_bitmap_;
  if (name == "small_arrows.bmp") return small_arrows_bitmap_;
  if (name == "small_arrowsa.bmp") return small_arrowsa_bitmap_;
  if (name == "small_arrowsb.bmp") return small_arrowsb_bitmap_;
  if (name == "small_down_arrowa.bmp") return small_down_arrowa_bitmap_;
  if (name == "small_down_arrowb.bmp") return small_down_arrowb_bitmap_;
  if (name == "check_off.bmp") return check_off_bitmap_;
  if (name == "check_on.bmp") return check_on_bitmap_;
  return check_disabled_bitmap_;
}

// The order matters: main() needs the pointer, the campaign comes through main(), and
// set_event_list needs the campaign once the dialog runs. A window of the wrong class fails at the
// second step and no dialog opens.
void SCRIPT_DIALOG::activate_dialog(plat::Window* main_window) {
  try {
    main_window_ = dynamic_cast<MAIN_WINDOW*>(main_window);
    execution_path_ = main().execution_path();
    campaign_ = must(main().game()).campaign();
    run_modal();
  } catch (...) {
    rescue_feature("activate_dialog");
  }
}

void SCRIPT_DIALOG::close_dialog() {
  try {
    on_menu_command(40002);
  } catch (...) {
    rescue_feature("close_dialog");
  }
}

// On the main screen the answer is yes before the game or its options are looked at, so they need
// not exist there. Otherwise a missing game or missing options is an error.
bool SCRIPT_DIALOG::events_changeable() {
  return main().show_main_screen() || must(must(main().game()).options()).allow_changes();
}

// --- lists ---

void SCRIPT_DIALOG::set_script_list() {
  try {
    script_list_.clear();
    for (const char* key : script_keys) script_list_.push_back(main().localized_text(key));
  } catch (...) {
    rescue_feature("set_script_list");
  }
}

// Replaces the right-hand list with the events of one kind. Selection and page offset are left as
// they were, so the caller has to put them back to 1 and 0, as setup_dialog does; otherwise they
// could point past the end of a shorter list.
void SCRIPT_DIALOG::set_event_list(std::int32_t script_id) {
  try {
    const CAMPAIGN& c = must(campaign_);
    switch (script_id) {
      case 1: event_list_ = events_of(c.convoy_event_list()); break;
      case 2: event_list_ = events_of(c.resource_event_list()); break;
      case 3: event_list_ = events_of(c.supply_event_list()); break;
      case 4: event_list_ = events_of(c.unit_event_list()); break;
      case 5: event_list_ = events_of(c.free_unit_event_list()); break;
      case 6: event_list_ = events_of(c.partisan_event_list()); break;
      case 7: event_list_ = events_of(c.territory_event_list()); break;
      case 8: event_list_ = events_of(c.annexation_event_list()); break;
      case 9: event_list_ = events_of(c.surrender_event_list()); break;
      case 10: event_list_ = events_of(c.war_entry_event_list()); break;
      case 11: event_list_ = events_of(c.activation_1_event_list()); break;
      case 12: event_list_ = events_of(c.activation_2_event_list()); break;
      case 13: event_list_ = events_of(c.activation_3_event_list()); break;
      case 14: event_list_ = events_of(c.naval_loop_event_list()); break;
      case 15: event_list_ = events_of(c.victory_event_list()); break;
      case 16: event_list_ = events_of(c.popup_event_list()); break;
      // A number outside 1 to 16 keeps the events already shown.
      default: break;
    }
  } catch (...) {
    rescue_feature("set_event_list");
  }
}

// --- layout ---

plat::Rect SCRIPT_DIALOG::script_text_rect(std::int32_t k) {
  // The coordinates are relative to the dialog picture. Rows are 20 apart, so row 3 lies 40 below
  // row 1 and its top is 116 instead of 76.
  return offset_rect(picture_left(), picture_top(), 29, 76, 181, 96).offset(0, (k - 1) * row_height);
}
// The bottom of one box is the top of the next: row 1 spans 73 to 93 and row 2 starts at 93.
plat::Rect SCRIPT_DIALOG::script_highlight_box_rect(std::int32_t k) {
  return offset_rect(picture_left(), picture_top(), 25, 73, 183, 93).offset(0, (k - 1) * row_height);
}
plat::Rect SCRIPT_DIALOG::script_list_box_rect() {
  // Sixteen rows of 20 and one extra line give 73 to 394. The last row ends at 393, so the extra
  // line that the erase method restores below a row still lies inside the box.
  return offset_rect(picture_left(), picture_top(), 25, 73, 183, 73 + rows_per_page * row_height + 1);
}
plat::Rect SCRIPT_DIALOG::event_text_rect(std::int32_t k) {
  return offset_rect(picture_left(), picture_top(), 230, 76, 794, 96).offset(0, (k - 1) * row_height);
}
plat::Rect SCRIPT_DIALOG::event_highlight_box_rect(std::int32_t k) {
  return offset_rect(picture_left(), picture_top(), 231, 73, 796, 93).offset(0, (k - 1) * row_height);
}
plat::Rect SCRIPT_DIALOG::event_list_box_rect() {
  return offset_rect(picture_left(), picture_top(), 231, 73, 796, 73 + rows_per_page * row_height + 1);
}
// Set against the right edge of the row's box and sized by the picture, so it can be asked for
// only after the bitmaps are loaded. With a check of 20 by 20, row 1 gives 775 to 795 across and
// 72 to 92 down, relative to the dialog picture.
plat::Rect SCRIPT_DIALOG::event_check_rect(std::int32_t k) {
  const plat::Rect box = event_highlight_box_rect(k);
  const plat::Bitmap& check = must(check_on_bitmap_);
  return {box.right - check.width() - 1, box.top - 1, box.right - 1, box.top + check.height() - 1};
}
plat::Rect SCRIPT_DIALOG::script_up_arrow_rect() {
  return offset_rect(picture_left(), picture_top(), 188, 69, 219, 89);
}
plat::Rect SCRIPT_DIALOG::script_down_arrow_rect() {
  return offset_rect(picture_left(), picture_top(), 188, 375, 219, 395);
}
plat::Rect SCRIPT_DIALOG::event_up_arrow_rect() { return offset_rect(picture_left(), picture_top(), 797, 69, 828, 89); }
plat::Rect SCRIPT_DIALOG::event_down_arrow_rect() {
  return offset_rect(picture_left(), picture_top(), 797, 375, 828, 395);
}
// The place follows from the event list's upper arrow and the size of the arrow pair picture, so
// the bitmaps have to be loaded first.
plat::Rect SCRIPT_DIALOG::page_arrows_rect() {
  const plat::Bitmap& pair = must(small_arrows_bitmap_);
  return LIST_PAGES::arrows_rect(event_up_arrow_rect(), pair);
}
plat::Rect SCRIPT_DIALOG::page_up_arrow_rect() {
  const plat::Rect pair = page_arrows_rect();
  return LIST_PAGES::up_arrow_rect(pair, must(small_down_arrowa_bitmap_));
}
plat::Rect SCRIPT_DIALOG::page_down_arrow_rect() {
  const plat::Rect pair = page_arrows_rect();
  return LIST_PAGES::down_arrow_rect(pair, must(small_down_arrowa_bitmap_));
}
plat::Rect SCRIPT_DIALOG::page_info_text_rect() { return offset_rect(picture_left(), picture_top(), 230, 28, 794, 48); }
// Centred across the window and measured up from the lower edge of the picture, which is itself
// taken as centred. In a client area of 1024 by 768 with a picture 600 high, y is 684 and the
// button spans 403 to 621 across and 604 to 644 down.
plat::Rect SCRIPT_DIALOG::close_button_rect() {
  const std::int32_t w = client_rect().width() / 2;
  const std::int32_t y = client_rect().height() / 2 + must(dialog_bitmap_).height() / 2;
  return {w - 109, y - 80, w + 109, y - 40};
}

// The index in this array is the button number that return_button_menu_constant receives, so the
// two have to agree. Here both know only button 0.
ref<ARRAY<plat::Rect>> SCRIPT_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 0);
  rects->put(close_button_rect(), 0);
  return rects;
}

std::int32_t SCRIPT_DIALOG::return_button_menu_constant(std::int32_t button) { return button == 0 ? 40001 : 0; }

// --- set-up ---

void SCRIPT_DIALOG::setup_dialog() {
  try {
    // The parent is needed for the size of the window and as the background that on_paint composes
    // on, so set-up stops without it.
    parent_window_ = dynamic_cast<ADVANCED_DIALOG*>(dialog_parent());
    if (!parent_window_) throw FAILURE("The script dialog has no advanced dialog");
    set_up_game_dialog(*parent_window_, main(), "script_dialog.bmp", "menu_buttons.bmp", menu_button_cell_width,
                       menu_button_cell_height);
    for (const char* name : script_picture_files)
      bitmap_named(name) = load_dialog_picture(execution_path_, main(), name);
    const plat::Rect area = parent_window_->client_rect();
    // The window takes the parent's size while the list boxes are measured and is then reduced to
    // a single pixel. Only the widths and heights of the boxes are used afterwards.
    move(0, 0, area.width(), area.height(), false);
    const plat::Rect scripts = script_list_box_rect(), events = event_list_box_rect();
    move(0, 0, 1, 1, false);
    // Each buffer is exactly as large as its list box, 158 by 321 for the kinds and 565 by 321 for
    // the events, and holds that box without rows.
    script_box_buffer_bitmap_ = plat::Bitmap::make(scripts.width(), scripts.height());
    script_box_buffer_dc_ = picture_dc(script_box_buffer_bitmap_);
    event_box_buffer_bitmap_ = plat::Bitmap::make(events.width(), events.height());
    event_box_buffer_dc_ = picture_dc(event_box_buffer_bitmap_);
    set_script_list();
    last_script_item_selected_ = 1;
    script_list_offset_ = 0;
    // Kind 1 is loaded to match the selection set just above. The two have to change together, or
    // the right list would show another kind than the one framed on the left.
    set_event_list(1);
    last_event_item_selected_ = 1;
    event_list_offset_ = 0;
    script_up_arrow_down_ = script_down_arrow_down_ = event_up_arrow_down_ = event_down_arrow_down_ = false;
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

void SCRIPT_DIALOG::release_dcs_and_bitmaps() {
  // The DCs go before their bitmaps, because GDI does not delete a bitmap that is still selected
  // into a DC. Resetting an empty pointer does nothing, so a second call does no harm.
  script_box_buffer_dc_.reset();
  event_box_buffer_dc_.reset();
  script_box_buffer_bitmap_.reset();
  event_box_buffer_bitmap_.reset();
  for (const char* name : script_picture_files) bitmap_named(name).reset();
}

void SCRIPT_DIALOG::on_destroy() {
  // The dialog's own pictures go first, then the base class clears what it holds.
  release_dcs_and_bitmaps();
  GAME_DIALOG::on_destroy();
}

// --- drawing ---

void SCRIPT_DIALOG::draw_script_list_to_buffer() {
  try {
    plat::Dc& buffer = must(client_buffer_dc_);
    const plat::Rect box = script_list_box_rect();
    // Copying the empty box back removes the old rows and the old frame, so a frame has to be
    // drawn again after this method.
    buffer.bit_blt(box.left, box.top, box.width(), box.height(), script_box_buffer_dc_.get(), 0, 0,
                   plat::Rop::SRCCOPY);
    // There is no page limit here, unlike in the event list, because the sixteen kinds fill
    // exactly one page.
    for (std::int32_t p = script_list_offset_ + 1; p <= static_cast<std::int32_t>(script_list_.size()); ++p) {
      draw_outlined_text(buffer, buffer, " " + script_list_[p - 1], script_text_rect(p - script_list_offset_),
                         plat::DT_LEFT, arial_font(), *gold(), black, true, false, false);
    }
  } catch (...) {
    rescue_feature("draw_script_list_to_buffer");
  }
}

// Takes the position in the whole list, from 1, and turns it into a row of the page: position 20
// with offset 16 is row 4. It tests no range, so the callers have to pass a position that exists.
void SCRIPT_DIALOG::draw_event_row(std::int32_t p) {
  plat::Dc& buffer = must(client_buffer_dc_);
  const std::int32_t k = p - event_list_offset_;
  const GAME_EVENT& event = must(event_list_[p - 1]);
  const bool changeable = events_changeable();
  // White is kept for a set flag that can be switched now. A clear flag is grey, and so is a set
  // one while changes are not allowed.
  const plat::Color colour = event.flag() && changeable ? plat::Color::rgb(255, 255, 255) : *medium_grey();
  const plat::Rect text = event_text_rect(k);
  draw_outlined_text(buffer, buffer, " " + event.name(), text, plat::DT_LEFT, arial_font(), colour, black, true,
                     false, false);
  // A clear flag shows the empty box in either case, so the disabled picture stands only for a set
  // flag that cannot be switched.
  const auto& check = !event.flag() ? check_off_bitmap_ : changeable ? check_on_bitmap_ : check_disabled_bitmap_;
  // The width of the checked picture places all three pictures, which keeps their left edges in
  // one column.
  draw_picture(buffer, check, text.right - must(check_on_bitmap_).width() - 1, text.top - 1);
}

void SCRIPT_DIALOG::draw_event_list_to_buffer() {
  try {
    const plat::Rect box = event_list_box_rect();
    must(client_buffer_dc_).bit_blt(box.left, box.top, box.width(), box.height(), event_box_buffer_dc_.get(), 0, 0,
                                    plat::Rop::SRCCOPY);
    // Stops at the end of the list or of the page, whichever comes first. With 20 events and
    // offset 16, events 17 to 20 are drawn.
    for (std::int32_t p = event_list_offset_ + 1; p <= event_count() && p <= event_list_offset_ + rows_per_page;
         ++p) {
      draw_event_row(p);
    }
  } catch (...) {
    rescue_feature("draw_event_list_to_buffer");
  }
}

void SCRIPT_DIALOG::draw_script_list_to_screen() {
  try {
    copy_rect(must(client_dc_), must(client_buffer_dc_), script_list_box_rect());
  } catch (...) {
    rescue_feature("draw_script_list_to_screen");
  }
}

void SCRIPT_DIALOG::draw_event_list_to_screen() {
  try {
    copy_rect(must(client_dc_), must(client_buffer_dc_), event_list_box_rect());
  } catch (...) {
    rescue_feature("draw_event_list_to_screen");
  }
}

void SCRIPT_DIALOG::draw_script_highlight_box_to_buffer(std::int32_t position) {
  try {
    draw_highlight_frame(must(client_buffer_dc_), script_highlight_box_rect(position - script_list_offset_));
  } catch (...) {
    rescue_feature("draw_script_highlight_box_to_buffer");
  }
}

void SCRIPT_DIALOG::erase_script_highlight_box_on_buffer(std::int32_t position) {
  try {
    const plat::Rect box = script_highlight_box_rect(position - script_list_offset_);
    // The copy is one line higher than the box, 21 instead of 20, to take in the line at its lower
    // edge. It removes the row's text too, which is why the text is drawn again below.
    must(client_buffer_dc_).bit_blt(box.left, box.top, box.width(), box.height() + 1, script_box_buffer_dc_.get(), 0,
                                    0, plat::Rop::SRCCOPY);
    if (position >= 1 && position <= static_cast<std::int32_t>(script_list_.size())) {
      draw_outlined_text(*client_buffer_dc_, *client_buffer_dc_, " " + script_list_[position - 1],
                         script_text_rect(position - script_list_offset_), plat::DT_LEFT, arial_font(), *gold(),
                         black, true, false, false);
    }
  } catch (...) {
    rescue_feature("erase_script_highlight_box_on_buffer");
  }
}

// The frame is placed by selection and offset alone. With an empty list and selection 1 it stands
// on the first row.
void SCRIPT_DIALOG::draw_event_highlight_box_to_buffer(std::int32_t position) {
  try {
    draw_highlight_frame(must(client_buffer_dc_), event_highlight_box_rect(position - event_list_offset_));
  } catch (...) {
    rescue_feature("draw_event_highlight_box_to_buffer");
  }
}

void SCRIPT_DIALOG::erase_event_highlight_box_on_buffer(std::int32_t position) {
  try {
    const plat::Rect box = event_highlight_box_rect(position - event_list_offset_);
    must(client_buffer_dc_).bit_blt(box.left, box.top, box.width(), box.height() + 1, event_box_buffer_dc_.get(), 0,
                                    0, plat::Rop::SRCCOPY);
    // An empty list still has selection 1. The test keeps draw_event_row from reading an event
    // that is not there, and the row is then just cleared.
    if (position >= 1 && position <= event_count()) draw_event_row(position);
  } catch (...) {
    rescue_feature("erase_event_highlight_box_on_buffer");
  }
}

// The pages are worked out afresh from count and offset at each call, so no page state has to be
// kept in step. The result is a file name for bitmap_named.
std::string SCRIPT_DIALOG::page_arrows_picture() const {
  return LIST_PAGES(event_count(), event_list_offset_, rows_per_page).arrows_picture();
}

std::string SCRIPT_DIALOG::page_info_text() {
  // The lookup is passed in as a function, so the page text is in the game's language without
  // LIST_PAGES knowing the main window.
  return LIST_PAGES(event_count(), event_list_offset_, rows_per_page).info_text([this](const char* key) {
    return main().localized_text(key);
  });
}

void SCRIPT_DIALOG::draw_page_arrows_to_screen() {
  try {
    const plat::Rect pair = page_arrows_rect();
    draw_picture(must(client_dc_), bitmap_named(page_arrows_picture()), pair.left, pair.top);
  } catch (...) {
    rescue_feature("draw_page_arrows_to_screen");
  }
}

void SCRIPT_DIALOG::draw_page_info_text_to_screen() {
  try {
    draw_outlined_text(must(client_dc_), must(client_buffer_dc_), page_info_text(), page_info_text_rect(),
                       plat::DT_RIGHT, arial_font(), plat::Color::rgb(255, 255, 255), black, true, true, false);
  } catch (...) {
    rescue_feature("draw_page_info_text_to_screen");
  }
}

void SCRIPT_DIALOG::on_paint() {
  try {
    if (!parent_window_) throw FAILURE("The script dialog has no advanced dialog");
    compose_face(*parent_window_, must(parent_window_->client_buffer_dc()));
    const plat::Rect scripts = script_list_box_rect(), events = event_list_box_rect();
    // The boxes are saved after the face is composed and before any row is drawn. Saved later,
    // they would contain text, and erasing a row would bring old text back.
    script_box_buffer_dc_->bit_blt(0, 0, scripts.width(), scripts.height(), client_buffer_dc_.get(), scripts.left,
                                   scripts.top, plat::Rop::SRCCOPY);
    event_box_buffer_dc_->bit_blt(0, 0, events.width(), events.height(), client_buffer_dc_.get(), events.left,
                                  events.top, plat::Rop::SRCCOPY);
    draw_script_list_to_buffer();
    // Each frame follows its list, because drawing the list first copies the empty box over
    // everything in it.
    draw_script_highlight_box_to_buffer(last_script_item_selected_);
    draw_event_list_to_buffer();
    draw_event_highlight_box_to_buffer(last_event_item_selected_);
    show_face();
    // The arrows and the page text are drawn on the window's own DC and not in the buffer, so they
    // come after the face is shown.
    draw_page_arrows_to_screen();
    draw_page_info_text_to_screen();
    if (main().show_main_screen()) draw_main_menu_help_line(main(), main().localized_text("#SCRIPT_MENU="));
    change_cursor_to_default();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

}  // namespace qv7::game

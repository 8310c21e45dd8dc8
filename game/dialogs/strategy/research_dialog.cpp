// The research dialog's set-up, flag row, layout, child dialogs and release.
#include "game/dialogs/strategy/research_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/core/once.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "game/dialogs/base/arrow_pair.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/dialogs/base/flag_row.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/dialogs/splashes/question_message_dialog.hpp"
#include "game/dialogs/strategy/research_table_dialog.hpp"
#include "game/initialization/made_dialog.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// The size of a cell of the button sheet.

// Column offsets and row of an area: ids 0 to 7 on the left, 8 to 16 on the right.
bool left_column(std::int32_t area) { return area < 8; }
// Both columns count their rows from 0: area 7 is row 7 on the left, area 8 is row 0 on the right
// and area 16 is row 8. The right column is thus one row longer.
std::int32_t area_row(std::int32_t area) { return left_column(area) ? area : area - 8; }

}  // namespace

// Prepares one opening: finds the main window, loads the pictures, sizes the box buffer and resets
// the selection and input state. A failure at any step ends in the handler below, with the later
// steps not done.
void RESEARCH_DIALOG::setup_dialog() {
  try {
    // The cast gives null when the parent is not a main window, and the test after it stops the
    // set-up before anything uses the pointer.
    parent_window_ = dynamic_cast<MAIN_WINDOW*>(dialog_parent());
    if (!parent_window_) throw FAILURE("The research dialog has no main window");
    MAIN_WINDOW& main = *parent_window_;
    execution_path_ = main.execution_path();
    cover_main_window(main);
    set_up_game_dialog(main, main, "research_dialog.bmp", "menu_buttons.bmp", menu_button_cell_width,
                       menu_button_cell_height);
    // This picture must be loaded before research_box_rect is called further down, because the box
    // takes its top from arrows_rect, which measures this bitmap.
    small_arrows_bitmap_ = load_dialog_picture(execution_path_, main, "small_arrows.bmp");
    small_arrowsa_bitmap_ = load_dialog_picture(execution_path_, main, "small_arrowsa.bmp");
    small_arrowsb_bitmap_ = load_dialog_picture(execution_path_, main, "small_arrowsb.bmp");
    small_down_arrowa_bitmap_ = load_dialog_picture(execution_path_, main, "small_down_arrowa.bmp");
    small_down_arrowb_bitmap_ = load_dialog_picture(execution_path_, main, "small_down_arrowb.bmp");
    flag_highlight_.load(execution_path_, main);
    const plat::Rect box = research_box_rect();
    make_box_buffer(box, research_box_buffer_bitmap_, research_box_buffer_dc_);
    initialize_major_country_list();
    // The first listed power is shown at the start. With an empty list the id is 0, which stands
    // for no selection here.
    last_major_selected_ = major_country_list_.empty() ? 0 : major_country_list_.front();
    last_button_down_ = -1;
    last_button_highlighted_ = -1;
    painted_ = false;
    // The object is used again for later openings, so an arrow left pressed at the last close must
    // not still count as pressed.
    up_arrow_down_.fill(false);
    down_arrow_down_.fill(false);
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

void RESEARCH_DIALOG::initialize_major_country_list() {
  try {
    // Emptied first because the calls below append, and a second opening would otherwise list the
    // powers twice.
    major_country_list_.clear();
    const CAMPAIGN& campaign = must(must(main_window().game()).campaign());
    // After the game both sides can be looked at, alignment 2 listed before alignment 1. During
    // play only the powers of the side whose turn it is are listed, so the opponent's research
    // stays hidden.
    if (campaign.game_over()) {
      append_major_powers(major_country_list_, campaign, 2, true);
      append_major_powers(major_country_list_, campaign, 1, true);
    } else {
      append_major_powers(major_country_list_, campaign,
                          campaign.axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment, false);
    }
  } catch (...) {
    rescue_feature("initialize_major_country_list");
  }
}

void RESEARCH_DIALOG::draw_flags_to_buffer() {
  try {
    // The rectangles are worked out afresh for the call, and the temporary array lives until
    // draw_flag_row returns.
    draw_flag_row(must(client_buffer_dc_), main_window(), major_country_list_, *flag_rectangle_array());
  } catch (...) {
    rescue_feature("draw_flags_to_buffer");
  }
}

void RESEARCH_DIALOG::draw_highlight_flag(std::int32_t position) {
  try {
    // Since the frame is not in the buffer, any later copy of the buffer over the flag row wipes
    // it, and it has to be drawn again afterwards.
    flag_highlight_.draw(must(client_dc_), flag_rect(position));
  } catch (...) {
    rescue_feature("draw_highlight_flag");
  }
}

void RESEARCH_DIALOG::draw_unhighlight_flag(std::int32_t position) {
  try {
    flag_highlight_.remove(must(client_dc_), flag_rect(position));
  } catch (...) {
    rescue_feature("draw_unhighlight_flag");
  }
}

ref<ARRAY<std::string>> RESEARCH_DIALOG::research_names() { return main_window().research_names(); }

// Resetting an empty pointer has no effect, so this can run again or after a set-up that stopped
// halfway. The box's context is let go before the bitmap it was made with.
void RESEARCH_DIALOG::release_research_resources() {
  flag_highlight_.release();
  research_box_buffer_dc_.reset();
  small_arrows_bitmap_.reset();
  small_arrowsa_bitmap_.reset();
  small_arrowsb_bitmap_.reset();
  small_down_arrowa_bitmap_.reset();
  small_down_arrowb_bitmap_.reset();
  research_box_buffer_bitmap_.reset();
}

// Covers the same members that release_research_resources resets, plus those of the base class. A
// new bitmap or context has to be added in both places, or this answer no longer tells whether a
// release was complete.
bool RESEARCH_DIALOG::holds_drawing_resources() const {
  return holds_face_resources() || research_box_buffer_dc_ || small_arrows_bitmap_ || small_arrowsa_bitmap_ ||
         small_arrowsb_bitmap_ || small_down_arrowa_bitmap_ || small_down_arrowb_bitmap_ ||
         research_box_buffer_bitmap_ || flag_highlight_.holds_resources();
}

void RESEARCH_DIALOG::on_destroy() {
  // The dialog's own resources go first, then the base class does its part of the teardown.
  release_research_resources();
  GAME_DIALOG::on_destroy();
}

// --- layout ---

plat::Rect RESEARCH_DIALOG::research_name_rect(std::int32_t area) {
  // Rows are 32 pixels apart, the first one 146 below the picture's top. Area 10 is row 2 of the
  // right column, so its name starts 210 down and 418 across.
  const std::int32_t x0 = picture_left(), y0 = picture_top() + 146 + 32 * area_row(area);
  return left_column(area) ? plat::Rect{x0 + 45, y0, x0 + 210, y0 + 17} : plat::Rect{x0 + 418, y0, x0 + 583, y0 + 17};
}

plat::Rect RESEARCH_DIALOG::research_chits_rect(std::int32_t area) {
  // Uses the same row formula as the name and the level, which keeps the three texts of an area on
  // one line. A change to the row spacing has to be made in all of them and in arrows_rect.
  const std::int32_t x0 = picture_left(), y0 = picture_top() + 146 + 32 * area_row(area);
  return left_column(area) ? plat::Rect{x0 + 213, y0, x0 + 261, y0 + 17} : plat::Rect{x0 + 603, y0, x0 + 651, y0 + 17};
}

plat::Rect RESEARCH_DIALOG::research_level_rect(std::int32_t area) {
  const std::int32_t x0 = picture_left(), y0 = picture_top() + 146 + 32 * area_row(area);
  return left_column(area) ? plat::Rect{x0 + 303, y0, x0 + 343, y0 + 17} : plat::Rect{x0 + 693, y0, x0 + 733, y0 + 17};
}

plat::Rect RESEARCH_DIALOG::arrows_rect(std::int32_t area) {
  // The rectangle takes its size from the plain arrow picture whichever variant is drawn, so it
  // cannot be worked out before setup_dialog has loaded that bitmap or after the release.
  const plat::Bitmap& arrows = must(small_arrows_bitmap_);
  const std::int32_t left = picture_left() + (left_column(area) ? 265 : 655);
  // Starts at 138 where the texts start at 146, so the arrows reach 8 pixels above the text line
  // of their row.
  const std::int32_t top = picture_top() + 138 + 32 * area_row(area);
  return {left, top, left + arrows.width(), top + arrows.height()};
}

plat::Rect RESEARCH_DIALOG::up_arrow_rect(std::int32_t area) {
  // Both arrows are derived from the pair's rectangle and the same single-arrow picture, so two
  // bitmaps must be loaded before a press can be tested against either.
  return up_arrow_of_pair(arrows_rect(area), must(small_down_arrowa_bitmap_));
}

plat::Rect RESEARCH_DIALOG::down_arrow_rect(std::int32_t area) {
  return down_arrow_of_pair(arrows_rect(area), must(small_down_arrowa_bitmap_));
}

plat::Rect RESEARCH_DIALOG::flag_rect(std::int32_t position) {
  // Positions count from 1 and flags stand 54 pixels apart. Position 3 shifts by 108, so that flag
  // runs from 134 to 169 pixels right of the picture's left edge.
  const std::int32_t x0 = picture_left() + 54 * (position - 1), y0 = picture_top();
  return {x0 + 26, y0 + 72, x0 + 61, y0 + 94};
}

plat::Rect RESEARCH_DIALOG::available_mpp_label_rect() {
  // The funding texts are placed across from the middle of the client area, unlike the research
  // columns, which start from the picture's left edge. In a client area 1024 wide this label runs
  // from 607 to 792.
  const std::int32_t cx = client_rect().width() / 2, y0 = picture_top();
  return {cx + 95, y0 + 72, cx + 280, y0 + 89};
}

plat::Rect RESEARCH_DIALOG::available_mpp_value_rect() {
  const std::int32_t cx = client_rect().width() / 2, y0 = picture_top();
  return {cx + 288, y0 + 72, cx + 358, y0 + 89};
}

plat::Rect RESEARCH_DIALOG::funding_label_rect() {
  const std::int32_t cx = client_rect().width() / 2, y0 = picture_top();
  // The top is the bottom of the line above, 89, so the two lines touch without overlapping.
  return {cx + 95, y0 + 89, cx + 280, y0 + 106};
}

plat::Rect RESEARCH_DIALOG::funding_value_rect() {
  const std::int32_t cx = client_rect().width() / 2, y0 = picture_top();
  return {cx + 288, y0 + 89, cx + 358, y0 + 106};
}

plat::Rect RESEARCH_DIALOG::maximum_funding_label_rect() {
  const std::int32_t cx = client_rect().width() / 2, y0 = picture_top();
  return {cx + 95, y0 + 457, cx + 280, y0 + 474};
}

plat::Rect RESEARCH_DIALOG::maximum_funding_value_rect() {
  const std::int32_t cx = client_rect().width() / 2, y0 = picture_top();
  return {cx + 288, y0 + 457, cx + 358, y0 + 474};
}

plat::Rect RESEARCH_DIALOG::research_box_rect() {
  // Spans from the first area's name to the maximum funding value and so takes in all rows of both
  // columns. The top comes from the arrows because they begin higher than the names. The two
  // funding lines beside the flags lie above the box.
  return {research_name_rect(0).left, arrows_rect(0).top, maximum_funding_value_rect().right,
          maximum_funding_value_rect().bottom};
}

// Its offsets mirror those of the research table button: both are 219 wide and 40 high, with a gap
// of 30 between them.
plat::Rect RESEARCH_DIALOG::ok_button_rect() { return foot_button_rect(-234, -76, -15, -36); }

plat::Rect RESEARCH_DIALOG::research_table_button_rect() { return foot_button_rect(15, -76, 234, -36); }

ref<ARRAY<plat::Rect>> RESEARCH_DIALOG::flag_rectangle_array() {
  // The array is indexed from 1 like the list positions and always has six entries, even when
  // fewer powers are listed. Whoever tests the pointer against it must also check the length of
  // the list.
  auto rects = std::make_shared<ARRAY<plat::Rect>>(1, 6);
  for (std::int32_t p = 1; p <= 6; ++p) rects->put(flag_rect(p), p);
  return rects;
}

ref<ARRAY<plat::Rect>> RESEARCH_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 1);
  rects->put(ok_button_rect(), 0);
  rects->put(research_table_button_rect(), 1);
  return rects;
}

// --- child dialogs ---

ref<RESEARCH_TABLE_DIALOG> RESEARCH_DIALOG::research_table_dialog() {
  // A static inside a method is shared by the whole class, not held per object. The child keeps
  // the dialog that first asked for it as its parent, which works because only one research dialog
  // exists in a run.
  static ONCE<ref<RESEARCH_TABLE_DIALOG>> once;
  return once.get([&] { return made_dialog<RESEARCH_TABLE_DIALOG>(this); });
}

ref<INFORMATION_MESSAGE_DIALOG> RESEARCH_DIALOG::information_message_dialog() {
  static ONCE<ref<INFORMATION_MESSAGE_DIALOG>> once;
  return once.get([&] { return made_dialog<INFORMATION_MESSAGE_DIALOG>(this); });
}

ref<QUESTION_MESSAGE_DIALOG> RESEARCH_DIALOG::question_message_dialog() {
  static ONCE<ref<QUESTION_MESSAGE_DIALOG>> once;
  return once.get([&] { return made_dialog<QUESTION_MESSAGE_DIALOG>(this); });
}

// --- the shown power ---

MAIN_WINDOW& RESEARCH_DIALOG::main_window() const {
  // Guards calls made before setup_dialog has found the main window: they end in a failure instead
  // of using a null pointer.
  if (!parent_window_) throw FAILURE("The research dialog has no main window");
  return *parent_window_;
}

COUNTRY& RESEARCH_DIALOG::shown_country() {
  const CAMPAIGN& campaign = must(must(main_window().game()).campaign());
  // Returns a reference to the entry in the campaign's own array, so changes made through it
  // change the game itself. The lookup is repeated at each call and therefore follows the selected
  // flag.
  return must(must(campaign.country_array()).item(last_major_selected_));
}

// The result counts from 1 and suits flag_rect and the highlight methods; it must be lowered by
// one to index major_country_list_.
std::int32_t RESEARCH_DIALOG::shown_position() const { return list_position(major_country_list_, last_major_selected_); }

}  // namespace qv7::game

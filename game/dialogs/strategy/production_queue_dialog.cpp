// The production dialogs' set-up, flag row choice, layout, surface check
// and release.
#include "game/dialogs/strategy/production_queue_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/options.hpp"
#include "game/dialogs/base/arrow_pair.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/dialogs/base/flag_row.hpp"
#include "game/dialogs/base/picture_cells.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

namespace {

// The box in pixels; the box buffer is made from unit_box_rect, so both follow these two values.
constexpr std::int32_t unit_box_width = 701, unit_box_height = 517;
// The surface check's timer and its period.
constexpr int surface_timer = 1;
constexpr std::uint32_t surface_check_period_ms = 75;

}  // namespace

void PRODUCTION_QUEUE_DIALOG::setup_dialog() {
  try {
    // Comes first because covered_window, used just below, may depend on the parent stored here.
    take_parent();
    MAIN_WINDOW& main = main_of_dialog();
    set_up_game_dialog(covered_window(), main, "production_dialog.bmp", "small_menu_buttons.bmp",
                       small_menu_button_cell_width, small_menu_button_cell_height);
    small_arrows_bitmap_ = load_dialog_picture(execution_path_, main, "small_arrows.bmp");
    small_arrowsa_bitmap_ = load_dialog_picture(execution_path_, main, "small_arrowsa.bmp");
    small_arrowsb_bitmap_ = load_dialog_picture(execution_path_, main, "small_arrowsb.bmp");
    small_down_arrowa_bitmap_ = load_dialog_picture(execution_path_, main, "small_down_arrowa.bmp");
    small_down_arrowb_bitmap_ = load_dialog_picture(execution_path_, main, "small_down_arrowb.bmp");
    flag_highlight_.load(execution_path_, main);
    // The box is placed from the picture's corner, so it is worked out after set_up_game_dialog
    // has set up the dialog picture.
    const plat::Rect box = unit_box_rect();
    make_box_buffer(box, unit_box_buffer_bitmap_, unit_box_buffer_dc_);
    // The lists of an earlier showing are emptied before they are filled again.
    major_country_list_.clear();
    for (PRODUCTION_LIST& list : production_lists_) list.clear();
    initialize_major_country_list();
    // The power is chosen before the production lists are built, so that they can be built for it.
    choose_major();
    initialize_production_lists();
    list_offsets_.fill(0);
    // -1 means no button, since 0 is the index of the OK button.
    last_button_down_ = -1;
    last_button_highlighted_ = -1;
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

// The powers offered depend on the campaign and on the fog of war option, so the list is taken
// anew at each set-up.
void PRODUCTION_QUEUE_DIALOG::initialize_major_country_list() {
  try {
    const GAME& game = must(main_of_dialog().game());
    major_country_list_ = fog_of_war_major_powers(must(game.campaign()), must(game.options()).fog_of_war());
  } catch (...) {
    rescue_feature("initialize_major_country_list");
  }
}

// Restores lost surfaces on the surface timer alone, and not while the dialog is hidden or a fatal
// error has been raised.
void PRODUCTION_QUEUE_DIALOG::on_timer(int id) {
  try {
    if (!is_visible() || main_of_dialog().die_error_raised() || id != surface_timer) return;
    restore_lost_surfaces_of_main_window();
  } catch (...) {
    rescue_feature("on_timer");
  }
}

void PRODUCTION_QUEUE_DIALOG::on_set_focus() {
  try {
    if (main_of_dialog().die_error_raised()) return;
    // Stopping the timer first and setting it last makes the next check fall a full period after
    // this restore.
    kill_timer(surface_timer);
    restore_lost_surfaces_of_main_window();
    set_timer(surface_timer, surface_check_period_ms);
  } catch (...) {
    rescue_feature("on_set_focus");
  }
}

// The box buffer's context is let go before the bitmap it draws on. holds_drawing_resources tests
// the same members, so a picture added here belongs there too.
void PRODUCTION_QUEUE_DIALOG::release_production_resources() {
  flag_highlight_.release();
  unit_box_buffer_dc_.reset();
  small_arrows_bitmap_.reset();
  small_arrowsa_bitmap_.reset();
  small_arrowsb_bitmap_.reset();
  small_down_arrowa_bitmap_.reset();
  small_down_arrowb_bitmap_.reset();
  unit_box_buffer_bitmap_.reset();
}

// True while the base class, the flag highlight or one of this dialog's own pictures or buffers is
// still held; after a full release it is false.
bool PRODUCTION_QUEUE_DIALOG::holds_drawing_resources() const {
  return holds_face_resources() || unit_box_buffer_dc_ || small_arrows_bitmap_ || small_arrowsa_bitmap_ ||
         small_arrowsb_bitmap_ || small_down_arrowa_bitmap_ || small_down_arrowb_bitmap_ || unit_box_buffer_bitmap_ ||
         flag_highlight_.holds_resources();
}

// The dialog's own pictures go first, then the base class ends the rest.
void PRODUCTION_QUEUE_DIALOG::on_destroy() {
  release_production_resources();
  GAME_DIALOG::on_destroy();
}

// --- layout ---

plat::Rect PRODUCTION_QUEUE_DIALOG::flag_rect(std::int32_t position) {
  const std::int32_t x0 = picture_left() + 54 * (position - 1), y0 = picture_top();
  return {x0 + 26, y0 + 70, x0 + 61, y0 + 92};
}

// The array runs from 1 to 6, so its index is the position that flag_rect takes.
ref<ARRAY<plat::Rect>> PRODUCTION_QUEUE_DIALOG::flag_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(1, 6);
  for (std::int32_t p = 1; p <= 6; ++p) rects->put(flag_rect(p), p);
  return rects;
}

// Offsets of -50 to 50 across and -58 to -22 down make a button of 100 by 36.
plat::Rect PRODUCTION_QUEUE_DIALOG::ok_button_rect() { return foot_button_rect(-50, -58, 50, -22); }

ref<ARRAY<plat::Rect>> PRODUCTION_QUEUE_DIALOG::button_rectangle_array() {
  auto rects = std::make_shared<ARRAY<plat::Rect>>(0, 0);
  rects->put(ok_button_rect(), 0);
  return rects;
}

// The OK button, index 0, is the one button here; any other index gives 0 for no command.
std::int32_t PRODUCTION_QUEUE_DIALOG::return_button_menu_constant(std::int32_t button) {
  try {
    return button == 0 ? 40001 : 0;
  } catch (...) {
    rescue_feature("return_button_menu_constant");
  }
}

// With the picture's corner at (100, 50) the box spans x 228 to 929 and y 158 to 675.
plat::Rect PRODUCTION_QUEUE_DIALOG::unit_box_rect() {
  const std::int32_t x0 = picture_left(), y0 = picture_top();
  return {x0 + 128, y0 + 108, x0 + 128 + unit_box_width, y0 + 108 + unit_box_height};
}

// Lists count from 1, 86 pixels apart: list 1 has its arrows 132 below the picture's top, list 3
// at 132 + 172 = 304. The size comes from the arrows picture, so setup_dialog must have loaded it.
plat::Rect PRODUCTION_QUEUE_DIALOG::arrows_rect(std::int32_t list) {
  const plat::Bitmap& arrows = must(small_arrows_bitmap_);
  const std::int32_t left = picture_left() + 789, top = picture_top() + 132 + 86 * (list - 1);
  return {left, top, left + arrows.width(), top + arrows.height()};
}

// The pair's rectangle is divided by the size of the single down arrow picture, here and in
// down_arrow_rect, so both arrows follow arrows_rect when it moves.
plat::Rect PRODUCTION_QUEUE_DIALOG::up_arrow_rect(std::int32_t list) {
  return up_arrow_of_pair(arrows_rect(list), must(small_down_arrowa_bitmap_));
}

plat::Rect PRODUCTION_QUEUE_DIALOG::down_arrow_rect(std::int32_t list) {
  return down_arrow_of_pair(arrows_rect(list), must(small_down_arrowa_bitmap_));
}

}  // namespace qv7::game

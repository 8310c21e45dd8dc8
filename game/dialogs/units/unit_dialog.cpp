// The unit dialogs' frame: set-up steps, focus and timer, buttons, closing
// and release.
#include "game/dialogs/units/unit_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

void UNIT_DIALOG::set_up_unit_dialog(const std::string& picture, const std::string& sheet, std::int32_t cell_width,
                                     std::int32_t cell_height) {
  // The cast gives null when the parent is not a MAIN_WINDOW, and main_window() on the next line
  // then throws. The member has to be set first because the shared accessors all go through it.
  parent_window_ = dynamic_cast<MAIN_WINDOW*>(dialog_parent());
  MAIN_WINDOW& main = main_window();
  execution_path_ = main.execution_path();
  cover_main_window(main);
  set_up_game_dialog(main, main, picture, sheet, cell_width, cell_height);
}

void UNIT_DIALOG::load_arrow_pictures() {
  const MAIN_WINDOW& main = main_window();
  small_arrows_bitmap_ = load_dialog_picture(execution_path_, main, "small_arrows.bmp");
  small_arrowsa_bitmap_ = load_dialog_picture(execution_path_, main, "small_arrowsa.bmp");
  small_arrowsb_bitmap_ = load_dialog_picture(execution_path_, main, "small_arrowsb.bmp");
  small_down_arrowa_bitmap_ = load_dialog_picture(execution_path_, main, "small_down_arrowa.bmp");
  small_down_arrowb_bitmap_ = load_dialog_picture(execution_path_, main, "small_down_arrowb.bmp");
}

void UNIT_DIALOG::on_set_focus() {
  try {
    if (!parent_window_ || parent_window_->die_error_raised()) return;
    // The timer is stopped before the surfaces are restored and armed again afterwards, so a full
    // period passes between this check and the next tick. After a fatal error the early return
    // leaves both timer and surfaces alone.
    kill_timer(surface_timer);
    restore_lost_surfaces_of_main_window();
    set_timer(surface_timer, surface_check_period_ms);
  } catch (...) {
    rescue_feature("on_set_focus");
  }
}

void UNIT_DIALOG::on_timer(int id) {
  try {
    if (!is_visible() || !parent_window_ || parent_window_->die_error_raised()) return;
    if (id == surface_timer) restore_lost_surfaces_of_main_window();
  } catch (...) {
    rescue_feature("on_timer");
  }
}

void UNIT_DIALOG::on_mouse_move(std::uint32_t, int x, int y) {
  try {
    const ref<ARRAY<plat::Rect>> rects = button_rectangle_array();
    // The loop runs only while no button is highlighted, so at most one is highlighted at a time.
    // If the mouse jumps from button 0 straight onto button 1, this call only clears button 0;
    // button 1 lights up at the next mouse move.
    for (std::int32_t b = rects->lower(); b <= rects->upper() && last_button_highlighted_ == -1; ++b) {
      if (!mouse_on_rect(rects->item(b), x, y)) continue;
      if (button_state(b) != button_unavailable) draw_button_to_screen(b, button_highlighted);
      // An unavailable button is remembered too, though it is not redrawn. That is why the leaving
      // branch below asks for the state again before it paints the normal cell.
      last_button_highlighted_ = b;
    }
    if (last_button_highlighted_ != -1 && !mouse_on_rect(rects->item(last_button_highlighted_), x, y)) {
      if (button_state(last_button_highlighted_) != button_unavailable) {
        draw_button_to_screen(last_button_highlighted_, button_normal);
      }
      // Leaving the button also forgets a press begun on it.
      last_button_down_ = -1;
      last_button_highlighted_ = -1;
    }
  } catch (...) {
    rescue_feature("on_mouse_move");
  }
}

void UNIT_DIALOG::on_left_button_down(std::uint32_t, int x, int y) {
  try {
    const ref<ARRAY<plat::Rect>> rects = button_rectangle_array();
    for (std::int32_t b = rects->lower(); b <= rects->upper(); ++b) {
      // Unavailable buttons are passed over entirely: no pressed cell, no remembered press and no
      // click sound.
      if (!mouse_on_rect(rects->item(b), x, y) || button_state(b) == button_unavailable) continue;
      draw_button_to_screen(b, button_pressed);
      last_button_down_ = b;
      if (main_window().sound_effects()) main_window().sound_play_button_click_sound();
    }
  } catch (...) {
    rescue_feature("on_left_button_down");
  }
}

// The button numbers are the indexes of button_rectangle_array(), so a dialog that reorders its
// rectangles changes which command a button sends. Buttons other than 0 and 1 give 0, no command.
std::int32_t UNIT_DIALOG::return_button_menu_constant(std::int32_t button) {
  return button == 0 ? 40001 : button == 1 ? 40002 : 0;
}

// Goes through the virtual command handler, so closing this way runs the same path as the cancel
// button, with whichever command cancel_command() names.
void UNIT_DIALOG::close_dialog() { on_menu_command(cancel_command()); }

void UNIT_DIALOG::close_with(std::int32_t result) {
  // Stopped first, so that no new surface checks are scheduled while the dialog goes down.
  kill_timer(surface_timer);
  close_with_result(result);
}

// Resetting an empty pointer does nothing, so this may run more than once.
void UNIT_DIALOG::release_resources() {
  small_arrows_bitmap_.reset();
  small_arrowsa_bitmap_.reset();
  small_arrowsb_bitmap_.reset();
  small_down_arrowa_bitmap_.reset();
  small_down_arrowb_bitmap_.reset();
}

void UNIT_DIALOG::on_destroy() {
  // The call is virtual: a derived dialog's version runs, dropping its own contexts and bitmaps
  // before the base class releases the common ones.
  release_resources();
  GAME_DIALOG::on_destroy();
}

bool UNIT_DIALOG::holds_drawing_resources() const {
  return holds_face_resources() || small_arrows_bitmap_ || small_arrowsa_bitmap_ || small_arrowsb_bitmap_ ||
         small_down_arrowa_bitmap_ || small_down_arrowb_bitmap_;
}

MAIN_WINDOW& UNIT_DIALOG::main_window() const {
  // Throwing here turns a missing parent into an error that the event handlers catch and pass to
  // rescue_feature(), instead of a null dereference.
  if (!parent_window_) throw FAILURE("The dialog has no main window");
  return *parent_window_;
}

GAME& UNIT_DIALOG::game() const { return must(main_window().game()); }

CAMPAIGN& UNIT_DIALOG::campaign() const { return must(game().campaign()); }

COUNTRY& UNIT_DIALOG::country(std::int32_t id) const { return must(must(campaign().country_array()).item(id)); }

ref<ARRAY<std::string>> UNIT_DIALOG::country_names() const { return main_window().country_names(); }

ref<ARRAY<std::string>> UNIT_DIALOG::unit_names() const { return main_window().unit_names(); }

std::string UNIT_DIALOG::text_of(const char* key) const { return main_window().localized_text(key); }

void UNIT_DIALOG::play_menu_selection_sound() {
  if (main_window().sound_effects()) main_window().sound_play_menu_selection_sound();
}

void UNIT_DIALOG::draw_picture_to_screen(const std::shared_ptr<plat::Bitmap>& picture, std::int32_t x,
                                         std::int32_t y) {
  draw_picture(must(client_dc_), picture, x, y);
}

const std::shared_ptr<plat::Bitmap>& UNIT_DIALOG::arrows_picture(bool upper_end, bool lower_end) const {
  // Equal flags cover both the middle of the range and a range of one value, where both ends are
  // reached at once.
  if (upper_end == lower_end) return small_arrows_bitmap_;
  return upper_end ? small_arrowsa_bitmap_ : small_arrowsb_bitmap_;
}

}  // namespace qv7::game

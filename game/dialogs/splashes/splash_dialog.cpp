/*
 * Runs a pop-up over the main window until a delay runs out or the player presses a key or clicks.
 * begin_activation must come first, since it finds the main window and program folder that the
 * later steps read; show_for_delay then runs the dialog modally. Ticks, keys and clicks all end in
 * on_menu_command, which turns a command id into a result and closes. Painting starts from a copy
 * of the main window's picture in the buffer, which show_buffer then puts on the screen.
 */
#include "game/dialogs/splashes/splash_dialog.hpp"

#include "common/core/failure.hpp"
#include "game/dialogs/base/dialog_pictures.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/win/desktop.hpp"
#include "window/glim_dc_routines.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

void SPLASH_DIALOG::make(plat::Window* parent) { MODAL_DIALOG::make(parent, dialog_template); }

MAIN_WINDOW& SPLASH_DIALOG::main_window() const {
  if (!parent_window_) throw FAILURE("The pop-up has no main window");
  return *parent_window_;
}

void SPLASH_DIALOG::begin_activation(std::int32_t delay) {
  // A parent of another type leaves a null pointer here, and the main_window() call on the next
  // line then throws before anything is shown.
  parent_window_ = dynamic_cast<MAIN_WINDOW*>(dialog_parent());
  execution_path_ = main_window().execution_path();
  delay_ = delay;
}

void SPLASH_DIALOG::show_for_delay() {
  if (main_window().self_play) return;
  run_modal();
}

void SPLASH_DIALOG::make_client_resources() {
  // The window stays one pixel large until the first paint, when cover_with_main_picture gives it
  // its full size.
  move(0, 0, 1, 1, false);
  client_dc_ = client_dc();
  client_buffer_dc_ = std::make_shared<plat::Dc>();
  const plat::Rect area = main_window().client_rect();
  client_buffer_bitmap_ = plat::Bitmap::make(area.width(), area.height());
  client_buffer_dc_->select_bitmap(client_buffer_bitmap_);
}

std::shared_ptr<plat::Bitmap> SPLASH_DIALOG::load_picture(const std::string& name) {
  return load_dialog_picture(execution_path_, main_window(), name);
}

void SPLASH_DIALOG::setup_dialog() {
  try {
    MAIN_WINDOW& main = main_window();
    // The heirs' paint copies the main window's buffer, so that buffer is brought up to date
    // before the pop-up can paint.
    if (!main.screen_unseen()) main.draw_client_to_buffer_dc();
    main.set_dialog_popped_up(true);
    set_focus();
    delay_ticks_ = 0;
    set_timer(1, tick_period);
  } catch (...) {
    rescue("splash_dialog: setup_dialog");
  }
}

void SPLASH_DIALOG::on_timer(int id) {
  try {
    if (id != 1) return;
    delay_ticks_ += tick_period;
    // With a delay of 100 the tick at 55 returns here and the one at 110 closes; a delay of
    // exactly 110 lasts until 165.
    if (delay_ticks_ <= delay_) return;
    // A key or a click the player gives just after the pop-up went by
    // itself was meant for it: it must not answer the box that follows.
    if (plat::Desktop* screen = desktop()) screen->hold_presses_for(aimed_press_time);
    on_menu_command(40001);
  } catch (...) {
    rescue("splash_dialog: on_timer");
  }
}

void SPLASH_DIALOG::on_key_down(int, std::uint32_t) {
  try {
    on_menu_command(40001);
  } catch (...) {
    rescue("splash_dialog: on_key_down");
  }
}

void SPLASH_DIALOG::on_left_button_down(std::uint32_t, int, int) {
  try {
    on_menu_command(40001);
  } catch (...) {
    rescue("splash_dialog: on_left_button_double_click");
  }
}

void SPLASH_DIALOG::on_left_button_double_click(std::uint32_t keys, int x, int y) {
  try {
    on_left_button_down(keys, x, y);
  } catch (...) {
    rescue("splash_dialog: on_left_button_double_click");
  }
}

void SPLASH_DIALOG::on_menu_command(int id) {
  try {
    std::int32_t result = 0;
    if (id == 1 || id == 40001) result = 1;
    if (id == 40002) result = 2;
    // An unknown id does nothing, and neither does a tick or click that arrives once the dialog
    // has stopped running.
    if (result == 0 || !is_running()) return;
    // Stopped before closing, so that no further tick asks for a second close.
    kill_timer(1);
    close_with_result(result);
  } catch (...) {
    rescue("splash_dialog: on_menu_command");
  }
}

void SPLASH_DIALOG::on_destroy() {
  client_dc_.reset();
  client_buffer_dc_.reset();
  client_buffer_bitmap_.reset();
  dialog_bitmap_.reset();
}

void SPLASH_DIALOG::cover_with_main_picture() {
  MAIN_WINDOW& main = main_window();
  const plat::Rect area = main.client_rect();
  move(0, 0, area.width(), area.height(), false);
  // Overwrites the whole buffer, so it has to come before anything an heir draws there.
  must(client_buffer_dc_).bit_blt(0, 0, area.width(), area.height(), main.client_buffer_dc().get(), 0, 0,
                                  plat::Rop::SRCCOPY);
}

void SPLASH_DIALOG::show_buffer() {
  const plat::Rect area = client_rect();
  must(client_dc_).bit_blt(0, 0, area.width(), area.height(), client_buffer_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
}

void SPLASH_DIALOG::draw_flag_to_screen(std::int32_t country_id, std::int32_t x, std::int32_t y) {
  // Ids come from summaries and events; one outside the countries, or a
  // sheet without that cell, draws no flag rather than reading past it.
  if (country_id < 1 || country_id > 45) return;
  // Goes to the screen and not to the buffer, so a later show_buffer would wipe the flag out.
  MAIN_WINDOW& main = main_window();
  const ref<window::SPRITE_ARRAY>& flags = main.flag_sprite_array();
  if (!flags || !main.flag_sprite_dc() || country_id > flags->count()) return;
  window::GLIM_DC_ROUTINES::draw_bitmap(must(client_dc_), x, y, *main.flag_sprite_dc(), must(flags->item(country_id)),
                                         false);
}

}  // namespace qv7::game

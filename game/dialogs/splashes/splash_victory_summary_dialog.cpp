/*
 * Announces a victory with one line over a blacked-out game area. Unlike the row pop-ups, it draws
 * its text into the buffer, so show_buffer comes last and puts the finished picture on the screen
 * in one copy.
 */
#include "game/dialogs/splashes/splash_victory_summary_dialog.hpp"

#include "common/core/failure.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

void SPLASH_VICTORY_SUMMARY_DIALOG::activate_dialog(std::int32_t delay, const std::vector<SUMMARY_ENTRY>& summary_list) {
  try {
    begin_activation(delay);
    // front() on an empty list is undefined, so an empty list is refused before the text is taken.
    if (summary_list.empty()) throw FAILURE("The victory summary has no entry");
    message_ = summary_list.front().text;
    show_for_delay();
  } catch (...) {
    rescue_feature("activate_dialog");
  }
}

void SPLASH_VICTORY_SUMMARY_DIALOG::setup_dialog() {
  try {
    make_client_resources();
    SPLASH_DIALOG::setup_dialog();
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

void SPLASH_VICTORY_SUMMARY_DIALOG::on_paint() {
  try {
    cover_with_main_picture();
    const plat::Rect game_area = main_window().game_rect();
    plat::Dc& buffer = must(client_buffer_dc_);
    // BLACKNESS fills the target without reading a source, which is why the source context may be
    // null. The rest of the main window's picture stays visible around it.
    buffer.bit_blt(game_area.left, game_area.top, game_area.width(), game_area.height(), nullptr, 0, 0,
                   plat::Rop::BLACKNESS);
    draw_outlined_text(buffer, buffer, message_, game_area, plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE,
                       arial_36_bold_font(), plat::Color::rgb(255, 255, 255), *grey(), true, false, false);
    show_buffer();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

}  // namespace qv7::game

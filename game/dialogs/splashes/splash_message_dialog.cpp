/*
 * Shows one line of text on a picture centred over the main window. activate_dialog stores the
 * message and country before the modal run, because painting reads them. on_paint composes the
 * background and picture in the buffer, copies it to the screen, and then has
 * draw_splash_message_text add flags and text on top.
 */
#include "game/dialogs/splashes/splash_message_dialog.hpp"

#include "common/core/failure.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

void SPLASH_MESSAGE_DIALOG::activate_dialog(std::int32_t delay, const std::string& message, std::int32_t country_id) {
  try {
    begin_activation(delay);
    message_ = message;
    country_id_ = country_id;
    show_for_delay();
  } catch (...) {
    rescue_feature("activate_dialog");
  }
}

void SPLASH_MESSAGE_DIALOG::setup_dialog() {
  try {
    make_client_resources();
    dialog_bitmap_ = load_picture("splash_message_dialog.bmp");
    SPLASH_DIALOG::setup_dialog();
  } catch (...) {
    rescue_feature("setup_dialog");
  }
}

void SPLASH_MESSAGE_DIALOG::on_paint() {
  try {
    if (main_window().screen_unseen()) return;
    cover_with_main_picture();
    const plat::Bitmap& face = must(dialog_bitmap_);
    plat::Dc picture;
    picture.select_bitmap(dialog_bitmap_);
    const plat::Rect area = client_rect();
    // Centres the picture: a client 1024 wide and a picture 400 wide give a left edge of 512 - 200
    // = 312.
    client_buffer_dc_->bit_blt(area.width() / 2 - face.width() / 2, area.height() / 2 - face.height() / 2,
                               face.width(), face.height(), &picture, 0, 0, plat::Rop::SRCCOPY);
    show_buffer();
    // Must follow show_buffer, which would otherwise cover the flags and text drawn on the screen.
    draw_splash_message_text();
  } catch (...) {
    rescue_feature("on_paint");
  }
}

void SPLASH_MESSAGE_DIALOG::draw_splash_message_text() {
  try {
    const plat::Bitmap& face = must(dialog_bitmap_);
    const plat::Rect area = client_rect();
    // Repeats the centring sum of on_paint; if one changes, the other must too, or the text leaves
    // the picture.
    const std::int32_t left = area.width() / 2 - face.width() / 2;
    const std::int32_t top = area.height() / 2 - face.height() / 2;
    const plat::Rect picture{left, top, left + face.width(), top + face.height()};
    // Country 0 is folded into 7, so one test below covers both ids that show no flag.
    const std::int32_t flag = country_id_ == 0 ? 7 : country_id_;
    if (flag != 7) {
      draw_flag_to_screen(flag, picture.left + 25, picture.top + 26);
      draw_flag_to_screen(flag, picture.right - 60, picture.top + 26);
    }
    draw_outlined_text(*client_dc_, *client_buffer_dc_, message_, picture,
                       plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE, arial_font(),
                       plat::Color::rgb(0, 0, 0), plat::Color::rgb(192, 192, 192), true, false, false);
  } catch (...) {
    rescue("splash_message_dialog:  draw_splash_message_text");
  }
}

}  // namespace qv7::game

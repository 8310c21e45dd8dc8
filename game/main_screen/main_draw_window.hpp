#pragma once
// The drawing of the start screens: splashes, main menu, credits and the
// chat lines shown over them.

#include "game/main_screen/main_initialization_window.hpp"

namespace qv7::game {

class MAIN_DRAW_WINDOW : public MAIN_INITIALIZATION_WINDOW {
 public:
  // Copies sheet cell `cell` (1 rest, 2 highlighted, 3 pressed) at the
  // button's top-left corner, on the screen or into the client buffer.
  void draw_main_menu_button_to_screen(std::int32_t button, std::int32_t cell);
  void draw_main_menu_button_to_buffer(std::int32_t button, std::int32_t cell);
  void draw_all_main_menu_buttons_to_buffer();
  // The pop-up frame with the text, centred on the screen only (the next
  // paint removes it).
  void draw_small_message_popup_to_screen(const std::string& text);
  // The whole credits page into the credits buffer.
  void draw_credits_to_buffer();
  // Rolls the page from one scroll position to the next, a pixel at a time.
  void draw_credits_to_screen(std::int32_t from, std::int32_t to);
  // The first three chat lines over the saved background.
  void draw_debug_list_to_buffer();

  // The compositions the paint handler shows.
  void draw_splash_screen(const std::shared_ptr<plat::Bitmap>& splash);
  void draw_main_screen();
  void draw_credits_screen();
  // The bottom line of the main menu, on the screen over the buffer's copy.
  void draw_main_menu_text(const std::string& text);
};

}  // namespace qv7::game

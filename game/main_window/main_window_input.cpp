// Mouse and keyboard on the start screens: the splashes and the credits
// move on at a click or a key, the main-menu buttons highlight under the
// pointer, press on the button and act on release over the same button.
#include "game/main_window/main_window.hpp"
#include "platform/win/desktop.hpp"

namespace qv7::game {

// Routes mouse and character input by the screen flags, with the start screens handled here and
// the game screen passed on to its own methods. leave_start_screen moves one screen on and returns
// true when it has used the input. On the main menu a press stores the button in
// last_button_down_, and the release runs its command only over the same button. Moving off the
// button clears both the press and the highlight.
bool MAIN_WINDOW::leave_start_screen() {
  if (show_splash_1_) {
    show_splash_1_ = false;
    show_splash_2_ = true;
    invalidate();
    return true;
  }
  if (show_splash_2_) {
    show_splash_2_ = false;
    show_main_screen_ = true;
    invalidate();
    return true;
  }
  if (show_credits_) {
    end_credits();
    return true;
  }
  return false;
}

// The flag goes first, so input during the delay does not end the credits twice. The timer is
// stopped before the sound buffer and the window go.
void MAIN_WINDOW::end_credits() {
  show_credits_ = false;
  kill_timer(7);
  if (sound_effects_) sound_release_credits_buffer();
  delay(500);
  destroy();
}

void MAIN_WINDOW::on_left_button_down(std::uint32_t keys, int x, int y) {
  dispatch("on_left_button_down", [&] {
    if (show_splash_1_ || show_splash_2_) {
      leave_start_screen();
    } else if (show_main_screen_) {
      const ref<ARRAY<plat::Rect>> rects = main_menu_button_rects();
      // Button numbers start at 1 and are positive; 0 and below mean that none is pressed or
      // highlighted.
      for (std::int32_t i = 1; i <= 6; ++i) {
        if (!mouse_on_rect(rects->item(i), x, y)) continue;
        draw_main_menu_button_to_screen(i, 3);
        last_button_down_ = i;
        if (sound_effects_) sound_play_button_click_sound();
      }
    } else if (show_credits_) {
      end_credits();
    } else if (show_game_) {
      game_screen_left_button_down(keys, x, y);
    }
  });
}

void MAIN_WINDOW::on_left_button_up(std::uint32_t, int x, int y) {
  dispatch("on_left_button_up", [&] {
    if (show_main_screen_ && last_button_down_ > 0) {
      // Copied because the command may start a game, whose input uses the same field. The button
      // is redrawn first, while the menu is still on the screen.
      const std::int32_t button = last_button_down_;
      draw_main_menu_button_to_screen(button, 1);
      if (mouse_on_rect(main_menu_button_rects()->item(button), x, y)) on_menu_command(main_menu_button_command(button));
      last_button_down_ = -1;
      last_button_highlighted_ = -1;
    } else if (show_game_ && last_button_down_ > 0) {
      game_screen_left_button_up(x, y);
    }
  });
}

void MAIN_WINDOW::on_left_button_double_click(std::uint32_t keys, int x, int y) {
  // Windows can deliver the second press of a quick pair as a double click, so it is treated as a
  // press and not lost.
  dispatch("on_left_button_double_click", [&] { on_left_button_down(keys, x, y); });
}

void MAIN_WINDOW::on_right_button_down(std::uint32_t keys, int x, int y) {
  dispatch("on_right_button_down", [&] {
    // Input that closed a start screen ends here and does not also act on the next one.
    if (leave_start_screen()) return;
    if (show_game_) game_screen_right_button_down(keys, x, y);
  });
}

void MAIN_WINDOW::on_mouse_move(std::uint32_t keys, int x, int y) {
  dispatch("on_mouse_move", [&] {
    if (show_main_screen_) {
      const ref<ARRAY<plat::Rect>> rects = main_menu_button_rects();
      // Searches only while nothing is highlighted. Going straight from button 2 to button 3, the
      // first move clears 2 and the next one highlights 3.
      for (std::int32_t i = 1; i <= 6 && last_button_highlighted_ <= 0; ++i) {
        if (!mouse_on_rect(rects->item(i), x, y)) continue;
        draw_main_menu_button_to_screen(i, 2);
        last_button_highlighted_ = i;
        draw_main_menu_text(localized_text("#MAIN_MENU_TEXT_" + std::to_string(i) + "="));
      }
      if (last_button_highlighted_ > 0 && !mouse_on_rect(rects->item(last_button_highlighted_), x, y)) {
        draw_main_menu_button_to_screen(last_button_highlighted_, 1);
        // Leaving the button cancels the press, so coming back and releasing does nothing.
        last_button_down_ = -1;
        last_button_highlighted_ = -1;
        draw_main_menu_text(mouse_on_rect(main_menu_buttons_rect(), x, y) ? "" : localized_text("#MAIN_MENU="));
      }
    } else if (show_game_) {
      game_screen_mouse_move(keys, x, y);
    }
  });
}

void MAIN_WINDOW::on_char(int character) {
  dispatch("on_char_down", [&] {
    // Escape is tested before the screens, so it minimises and never skips a splash or the
    // credits.
    if (character == 27) {
      if (desktop()) desktop()->minimize();
      return;
    }
    if (leave_start_screen()) return;
    // Control keys arrive as small codes: Ctrl+E is 5, which the game screen maps to menu button
    // 1.
    if (show_game_) game_screen_char(character);
  });
}

}  // namespace qv7::game

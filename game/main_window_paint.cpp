// Painting and the timers: which screen the window shows, and the periodic
// work of the start screens.
#include "common/core/failure.hpp"
#include "game/main_window.hpp"

namespace qv7::game {

void MAIN_WINDOW::on_paint() {
  dispatch("on_paint", [&] {
    // While a fatal failure is being reported nothing is drawn.
    if (die_error_raised() || !is_visible() || !has_focus()) return;
    if (show_splash_1_ || show_splash_2_) {
      draw_splash_screen(show_splash_1_ ? splash_1_bitmap_ : splash_2_bitmap_);
    } else if (show_main_screen_) {
      draw_main_screen();
      if (sound_effects_) {
        if (sound_is_intro_released() || !sound_is_intro_playing()) start_main_screen_sound_timer();
      } else {
        stop_main_screen_sound_timer();
      }
    } else if (show_credits_) {
      draw_credits_screen();
    } else if (show_game_) {
      throw FAILURE("not built: on_paint of the game screen");
    }
  });
}

void MAIN_WINDOW::on_timer(int id) {
  dispatch("on_timer", [&] {
    if (id == 6 && sound_effects_ && show_main_screen_ && (sound_is_intro_released() || !sound_is_intro_playing()) &&
        !sound_is_theme_playing()) {
      sound_play_theme_sound();
      if (!sound_is_intro_released()) sound_release_intro_buffer();
    }
    // Lost surfaces, the network, chat lines, the turn clock, scrolling,
    // flashing and the notification entry all belong to a running game.
    if (initialized() && !die_error_raised()) throw FAILURE("not built: on_timer of a running game");
    if (id == 7 && !die_error_raised()) {
      draw_credits_to_screen(credits_y_, last_credits_y_);
      credits_y_ = last_credits_y_;
      last_credits_y_ = credits_y_ - 10;
      if (credits_y_ == 0) kill_timer(7);
    }
  });
}

}  // namespace qv7::game

// The game screen's no-entry cursor, the game menu's command table and the
// play clock of a timed network turn.
#include "common/core/failure.hpp"
#include "common/core/time.hpp"
#include "game/initialization/game_initialization_window.hpp"
#include "platform/core/clock.hpp"
#include "platform/win/cursor.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::game {

void GAME_INITIALIZATION_WINDOW::change_cursor_to_no() {
  try {
    cursor_ = plat::Cursor::load_system(plat::IDC_NO);
    plat::set_cursor(cursor_);
  } catch (...) {
    rescue("change_cursor_to_no");
  }
}

std::int32_t GAME_INITIALIZATION_WINDOW::game_menu_button_command(std::int32_t item) {
  // Pages 0 and 1 run commands 15 to 29 and 32 in order; the other pages
  // repeat a few of page 1's buttons.
  if (item >= 1 && item <= 15) return item + 14;
  switch (item) {
    case 16:
      return 32;
    case 17:
      return 33;
    case 19:
    case 27:
      return 25;
    case 34:
      return 24;
    case 44:
      return 26;
    case 47:
    case 55:
      return 29;
    default:
      return 0;
  }
}

void GAME_INITIALIZATION_WINDOW::set_master_clock(const ref<TIME>& t) {
  master_clock_ = t;
  master_clock_ticks_ = plat::tick_count();
}

void GAME_INITIALIZATION_WINDOW::set_play_clock(const ref<TIME>& t) {
  play_clock_ = t;
  play_clock_ticks_ = plat::tick_count();
}

ref<TIME> GAME_INITIALIZATION_WINDOW::network_time_remaining() {
  try {
    if (!master_clock_ || !play_clock_) return play_time_;
    TIME& allowance = must(play_time_);
    // The time passed is measured on the monotonic clock, so neither
    // midnight nor a change of the wall clock moves it; whole hours are not
    // counted, as on the clock's face.
    const auto elapsed_minutes_and_seconds = [this](std::int32_t& minutes, std::int32_t& seconds) {
      const std::uint64_t passed =
          play_clock_ticks_ > master_clock_ticks_ ? (play_clock_ticks_ - master_clock_ticks_) / 1000 : 0;
      minutes = static_cast<std::int32_t>((passed / 60) % 60);
      seconds = static_cast<std::int32_t>(passed % 60);
    };
    const auto left = [&allowance](std::int32_t minutes, std::int32_t seconds, std::int32_t& m, std::int32_t& s) {
      m = allowance.minute() - minutes;
      s = (allowance.second() - seconds) % 60;
      if (s < 0) s += 60;
    };
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    elapsed_minutes_and_seconds(minutes, seconds);
    std::int32_t m = 0;
    std::int32_t s = 0;
    left(minutes, seconds, m, s);
    if (s == 0 && allowance.second() != 0) {
      // The odd seconds of the allowance are used up: count whole minutes
      // from now on.
      allowance.set_second(0);
      auto master = std::make_shared<TIME>();
      master->make_now();
      auto play = std::make_shared<TIME>(*master);
      set_master_clock(master);
      set_play_clock(play);
      left(0, 0, m, s);
    }
    if (s != 0 && allowance.minute() != 0 && allowance.second() == 0) m -= 1;
    auto result = std::make_shared<TIME>();
    result->make(0, m, s);
    return result;
  } catch (...) {
    rescue("network_time_remaining");
  }
}

}  // namespace qv7::game

#pragma once
// One input event as the hosts deliver it to the desktop, in screen
// coordinates.

#include <cstdint>
#include <optional>
#include <string>

namespace plat {

struct InputEvent {
  enum class Kind : std::uint8_t {
    mouse_move,
    left_down,
    left_up,
    right_down,
    right_up,
    key_down,
    key_up,
    character,  // one Windows-1252 character
    app_active, // the program gained (value 1) or lost (value 0) the user
    quit,       // the system asked the program to end (SIGTERM, a logout)
    close_box,  // the user closed the program's window (the window manager's close)
    pointer_away,  // the pointer left the program's window: it is over no point of the screen
  };
  Kind kind = Kind::mouse_move;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t value = 0;       // virtual key (0: a key without one), character code or state
  bool double_click = false;    // the second press of a double click
  bool repeat = false;          // a key_down of the key's autorepeat while it is held
  std::uint32_t time = 0;       // when the host took it, in milliseconds of its own count
  // When the user pressed the key or the button (key_down, left_down,
  // right_down), on the program's clock (clock().milliseconds()): a
  // program that was busy or stopped reads a press later than it was made.
  // None: when the desktop reads it.
  std::optional<std::uint64_t> pressed_at = std::nullopt;
};

}  // namespace plat

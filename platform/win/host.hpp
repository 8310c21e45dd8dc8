#pragma once
// What the desktop needs of the program's host: input, waiting, showing the
// frame buffer, the cursor, the clipboard and the sound output. SdlHost and
// HeadlessHost implement it.

#include <cstdint>
#include <limits>
#include <string>

namespace plat {

class Desktop;
class Cursor;
class SoundDevice;

class Host {
 public:
  static constexpr std::uint64_t no_deadline = std::numeric_limits<std::uint64_t>::max();

  virtual ~Host() = default;
  // Hands input that has arrived to the desktop (queue_input); never waits.
  virtual void poll_input(Desktop& desktop) = 0;
  // The loop is idle: waits for input or until `deadline` (a clock value).
  // Returns false when nothing can ever arrive (a headless loop with no
  // timer and no scripted input left).
  virtual bool wait(Desktop& desktop, std::uint64_t deadline) = 0;
  // Shows the desktop's frame buffer with its pop-ups.
  virtual void present(Desktop& desktop) = 0;
  virtual void show_cursor(const Cursor* cursor) = 0;
  virtual std::string clipboard_text() = 0;
  // The program minimises itself (its window goes to the task bar); false
  // when nothing can take it there (no window manager) and it stays shown.
  virtual bool minimize() = 0;
  // The sound output; silent (it mixes into nothing) when the host has none.
  virtual SoundDevice& sound() = 0;
};

}  // namespace plat

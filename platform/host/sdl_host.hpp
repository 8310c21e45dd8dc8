#pragma once
// The host for people: one SDL window showing the desktop's frame buffer
// through a streaming texture, scaled to the window (the game's emulated
// display mode shown on a full-screen-desktop window, PicturePlace), drawn
// by SDL's software renderer when OpenGL would run on the processor. Input,
// focus and minimising come from SDL, the time of a key's or a mouse
// button's press from the X server where SDL runs on X (XPressTimes); the
// sound output is SDL's audio. The frame buffer is presented when its
// pixels changed: when the loop is idle, and also at most every 16 ms while
// the program busy-waits or reads the clock, because a turn draws for a
// long time without returning to the loop. An idle loop sleeps in SDL
// until an event, its next timer or 100 ms have passed, so a program that
// waits for the user uses next to no processor. Message boxes are the
// layer's own, drawn over the screen. The window's close box and the
// system's request to end (SIGTERM, a logout) reach the desktop as two
// kinds of input.
//
// Runs under SDL_VIDEODRIVER=offscreen (and SDL_AUDIODRIVER=dummy) for tests.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/sound_device.hpp"
#include "platform/core/clock.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/host/picture_place.hpp"
#include "platform/host/x_press_times.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/host.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;

namespace plat {

struct SdlHostOptions {
  std::string title = "qv7";
  std::int32_t width = 1024;   // the desktop (screen) size; 0 x 0: the monitor's
  std::int32_t height = 768;
  bool fullscreen = false;     // a full-screen-desktop window
  bool sound = true;           // open the sound output (failures leave it silent)
};

class SdlHost : public Host {
 public:
  // Throws std::runtime_error when SDL's video cannot start.
  explicit SdlHost(const SdlHostOptions& options = {});
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  Desktop& desktop() { return *desktop_; }
  SoundDevice& sound() override { return sound_; }
  bool has_sound_output() const { return sound_.has_output(); }
  void set_title(const std::string& title);
  // The window's icon (the program's, or the second icon while it flashes
  // for attention) and a request for the user's attention.
  void set_icon(const Bitmap& icon);
  void flash();

  // A windowed program: the SDL window shows only this part of the screen
  // (asked at each present), at its size, and mouse positions are taken
  // relative to it. Void shows the whole screen.
  void show_area(std::function<Rect()> area) { area_ = std::move(area); }

  // Where the window's first pixel is on the display (what a real pointer
  // is moved to, in the display's pixels).
  Point window_position() const;

  // What the window shows, read back from the renderer, as a PNG file.
  bool save_screenshot(const std::string& host_path);

  // --- Host ---
  void poll_input(Desktop& desktop) override;
  bool wait(Desktop& desktop, std::uint64_t deadline) override;
  void present(Desktop& desktop) override;
  void show_cursor(const Cursor* cursor) override;
  std::string clipboard_text() override;
  bool minimize() override;

  // Presents what changed on the screen, at most every 16 ms.
  void present_if_due();

 private:
  class PresentingClock : public RealClock {
   public:
    explicit PresentingClock(SdlHost& host) : host_(host) {}
    std::uint64_t milliseconds() override;
    void busy_wait_step(std::uint64_t deadline) override;

   private:
    SdlHost& host_;
  };

  SdlHostOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::int32_t texture_w_ = 0;
  std::int32_t texture_h_ = 0;
  Bitmap composed_;
  Bitmap shown_;
  std::function<Rect()> area_;
  Rect last_area_{};
  std::unique_ptr<Desktop> desktop_;
  SoundDevice sound_;
  PresentingClock clock_{*this};
  Clock* previous_clock_ = nullptr;
  MessageBoxPresenter previous_presenter_;
  std::function<void(std::int32_t, bool)> previous_tray_;
  std::map<int, SDL_Cursor*> system_cursors_;
  SDL_Cursor* picture_cursor_ = nullptr;
  std::uint64_t last_present_check_ = 0;
  bool presenting_ = false;
  // No window manager runs: nobody gives the window the keyboard or
  // iconifies it.
  bool unmanaged_ = false;
  std::unique_ptr<XPressTimes> press_times_;

  void translate(const void* sdl_event, Desktop& desktop);
  // When a key or a button was pressed, on the program's clock: the
  // server's age of the press where it is known, else SDL's stamp (when
  // SDL read it).
  std::uint64_t pressed_at(std::optional<std::uint32_t> server_age, std::uint32_t sdl_stamp);
  // Where the picture shows in the window, in the window's own pixels (those
  // of the pointer's positions).
  PicturePlace window_place() const;
  // A pointer position in the window on the screen; nothing where the
  // window shows no pixel of the picture.
  std::optional<Point> picture_point(std::int32_t x, std::int32_t y) const;
  // Without a window manager the window takes the keyboard itself, as a
  // manager would give it to the window shown or clicked.
  void take_keyboard();
  // Makes a full-screen window really cover its display.
  void cover_display();
};

}  // namespace plat

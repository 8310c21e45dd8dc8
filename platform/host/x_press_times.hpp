#pragma once
// How long ago the user pressed a key or a mouse button, as the X server
// tells it. SDL stamps an event when it reads it from the server, so a
// program that was busy or stopped would take a press made long ago for one
// made now. SDL hands over each raw X event (SDL_SYSWMEVENT) just before
// the event it makes of it: the server's time of the press, and the
// server's time now (a property change answered on a connection of this
// object's own, which leaves SDL's connection and its event order alone),
// give the press's age on one clock. Without X (another video driver, a
// build without Xlib) nothing is known, and the caller falls back to SDL's
// stamps.

#include <cstdint>
#include <memory>
#include <optional>

union SDL_Event;
struct SDL_Window;

namespace plat {

class XPressTimes {
 public:
  explicit XPressTimes(SDL_Window* window);
  ~XPressTimes();
  XPressTimes(const XPressTimes&) = delete;
  XPressTimes& operator=(const XPressTimes&) = delete;

  // Sees every event SDL hands over, in order. For a key or button press
  // made of an X press, answers how many milliseconds ago the server took
  // it; none for other events and for presses no X event made (SDL's own
  // at a focus change, other drivers).
  std::optional<std::uint32_t> see(const SDL_Event& event);

 private:
  struct Connection;
  // The server's time now; none without the connection.
  std::optional<std::uint32_t> server_now();

  std::unique_ptr<Connection> connection_;
  // The server's time of the X press just handed over, until SDL's event
  // made of it comes.
  std::optional<std::uint32_t> press_time_;
};

}  // namespace plat

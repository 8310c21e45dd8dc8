/*
 * Works out a press's age by subtracting two times of the same X server. The constructor opens a
 * second connection with a window of its own; see() keeps the time of a raw press until the next
 * SDL event, then asks server_now() for the present time. Without a connection no age is given.
 */
#include "platform/host/x_press_times.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <utility>

#ifdef QV7_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace plat {

#ifdef QV7_HAVE_X11

struct XPressTimes::Connection {
  Display* display = nullptr;
  ::Window window = 0;
  Atom property = 0;
};

XPressTimes::XPressTimes(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = XOpenDisplay(DisplayString(info.info.x11.display));
  if (!display) return;
  connection_ = std::make_unique<Connection>();
  connection_->display = display;
  // Never mapped: it only carries the property whose changes the server
  // stamps with its time.
  connection_->window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  // Must come before the first property change: without this selection no notification is sent,
  // and server_now() would wait forever.
  XSelectInput(display, connection_->window, PropertyChangeMask);
  connection_->property = XInternAtom(display, "QV7_SERVER_TIME", False);
  // SDL leaves these raw events off by default, and see() learns press times only from them. The
  // setting is global to SDL, so the destructor turns it off again.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

XPressTimes::~XPressTimes() {
  if (!connection_) return;
  SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
  XDestroyWindow(connection_->display, connection_->window);
  XCloseDisplay(connection_->display);
}

std::optional<std::uint32_t> XPressTimes::server_now() {
  if (!connection_) return std::nullopt;
  // Appending nothing changes nothing, yet the server reports the change
  // with its time.
  static const unsigned char nothing = 0;
  XChangeProperty(connection_->display, connection_->window, connection_->property, XA_INTEGER, 8, PropModeAppend,
                  &nothing, 0);
  XEvent answer;
  // Sends the buffered request and blocks until the server's notification arrives.
  XWindowEvent(connection_->display, connection_->window, PropertyChangeMask, &answer);
  return static_cast<std::uint32_t>(answer.xproperty.time);
}

std::optional<std::uint32_t> XPressTimes::see(const SDL_Event& event) {
  if (event.type == SDL_SYSWMEVENT) {
    const SDL_SysWMmsg* message = event.syswm.msg;
    // Each raw event replaces what the one before it left, so an old press cannot attach itself to
    // a later event.
    press_time_.reset();
    if (!message || message->subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& x = message->msg.x11.event;
    if (x.type == KeyPress) press_time_ = static_cast<std::uint32_t>(x.xkey.time);
    if (x.type == ButtonPress) press_time_ = static_cast<std::uint32_t>(x.xbutton.time);
    return std::nullopt;
  }
  // Any following event uses up the stored time, even one that is not a press.
  const std::optional<std::uint32_t> pressed = std::exchange(press_time_, std::nullopt);
  if ((event.type != SDL_KEYDOWN && event.type != SDL_MOUSEBUTTONDOWN) || !pressed) return std::nullopt;
  const std::optional<std::uint32_t> now = server_now();
  if (!now) return std::nullopt;
  // The server's count wraps after 49 days: the difference is right
  // across the wrap. A press stamped after now is none the server made.
  const std::uint32_t age = *now - *pressed;
  // Pressed at 0xFFFFFFF0 and now 0x10 gives 32 ms; pressed at 105 and now 100 gives 0xFFFFFFFB,
  // which counts as 0.
  return age < 0x80000000u ? age : 0;
}

#else

// Defined though empty, because destroying the unique_ptr needs a complete type.
struct XPressTimes::Connection {};

XPressTimes::XPressTimes(SDL_Window*) {}
XPressTimes::~XPressTimes() = default;
std::optional<std::uint32_t> XPressTimes::server_now() { return std::nullopt; }
std::optional<std::uint32_t> XPressTimes::see(const SDL_Event&) { return std::nullopt; }

#endif

}  // namespace plat

#include "platform/host/window_geometry.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef QV7_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace plat {

bool server_window_size(SDL_Window* window, int& width, int& height) {
#ifdef QV7_HAVE_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return false;
  width = attributes.width;
  height = attributes.height;
  return true;
#else
  (void)window;
  (void)width;
  (void)height;
  return false;
#endif
}

}  // namespace plat

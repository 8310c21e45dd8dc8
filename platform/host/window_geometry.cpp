/*
 * Asks the X server directly, through the display and window handles SDL exposes, about a window's
 * real size and about a window manager. Each function has its own fallback when the window is not
 * on X11 or Xlib is not built in.
 */
#include "platform/host/window_geometry.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef QV7_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <string>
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

bool window_manager_present(SDL_Window* window) {
#ifdef QV7_HAVE_X11
  SDL_SysWMinfo info;
  // SDL fills the structure only when the caller has first stored the version it was compiled
  // with.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  const int screen = DefaultScreen(display);
  const std::string selection = "WM_S" + std::to_string(screen);
  if (XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != None) return true;
  // True means the atom is not created: if no client ever named it, no manager can have announced
  // itself.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, RootWindow(display, screen), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &left, &data);
  // Success is also returned for a property that is not set, so type and count decide.
  const bool announced = status == Success && type == XA_WINDOW && count == 1;
  if (data) XFree(data);
  return announced;
#else
  (void)window;
  return true;
#endif
}

}  // namespace plat

/*
 * Creates the editor's one window on demand: show_on and run both fetch it through main_window, so
 * whichever is called first makes it.
 */
#include "editor/application.hpp"

#include "platform/host/sdl_host.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::editor {

MAIN_WINDOW& APPLICATION::main_window() {
  if (!main_window_) {
    main_window_ = std::make_unique<MAIN_WINDOW>();
    // The function keys have consecutive codes, so VK_F1 + 3 is F4 and VK_F1 + 2 is F3.
    main_window_->set_accelerators({{plat::VK_F1 + 3, 50002}, {plat::VK_F1, 50003}, {plat::VK_F1 + 2, 50001}});
    main_window_->make(desktop_);
  }
  return *main_window_;
}

void APPLICATION::show_on(plat::SdlHost& host) {
  MAIN_WINDOW& window = main_window();
  window.set_title_listener([&host](const std::string& title) { host.set_title(title); });
  host.set_title(window.title());
  // Both callbacks keep references, so the host and this object must outlive their last call.
  host.show_area([&window, &host] {
    return window.full_screen() || !window.exists() ? host.desktop().bounds() : window.shown_rect();
  });
}

int APPLICATION::run() {
  MAIN_WINDOW& window = main_window();
  if (!window.runable()) return 0;
  window.show_frame();
  desktop_.run();
  return 0;
}

}  // namespace qv7::editor

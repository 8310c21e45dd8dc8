/*
 * Builds the single main window on first request and hands the same one back afterwards, so the
 * start-up check and the message loop share it.
 */
#include "game/main_window/application.hpp"

#include "common/core/once.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/win/desktop.hpp"

namespace qv7::game {

ref<MAIN_WINDOW> APPLICATION::main_window() {
  static ONCE<ref<MAIN_WINDOW>> once;
  return once.get([] {
    auto window = std::make_shared<MAIN_WINDOW>();
    window->make();
    return window;
  });
}

bool APPLICATION::main_window_runable() { return main_window()->runable(); }

int APPLICATION::make(const std::function<void(const std::string&)>& caption_shown) {
  // This call already runs the window's start-up checks, so the flag read next is settled.
  const ref<MAIN_WINDOW> window = main_window();
  if (!main_window_runable()) return 0;
  if (caption_shown) caption_shown(window->caption());
  window->show();
  window->set_focus();
  window->desktop()->run();
  return 0;
}

}  // namespace qv7::game

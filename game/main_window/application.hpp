#pragma once
// The root object of the game: makes the main window once, and runs the
// message loop only when every start-up check passed.

#include <functional>
#include <string>

#include "common/core/any.hpp"

namespace qv7::game {

class MAIN_WINDOW;

class APPLICATION {
 public:
  // The main window, made and set up (make) at the first call; a failure of
  // the set-up is kept and raised again at every later call.
  ref<MAIN_WINDOW> main_window();
  bool main_window_runable();
  // Makes the main window; when it is runable, shows it with the focus
  // (telling caption_shown its caption) and runs the message loop until the
  // window is gone. Answers the program's exit code.
  int make(const std::function<void(const std::string&)>& caption_shown = nullptr);
};

}  // namespace qv7::game

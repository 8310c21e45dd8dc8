#pragma once
// The editor's root: makes the one main window, and shows it and runs the
// message loop only when its start-up checks passed.

#include <memory>

#include "editor/main_window.hpp"

namespace plat {
class Desktop;
class SdlHost;
}

namespace qv7::editor {

class APPLICATION {
 public:
  explicit APPLICATION(plat::Desktop& desktop) : desktop_(desktop) {}

  // The main window, made and started on the first call.
  MAIN_WINDOW& main_window();
  // On a screen: the host's window takes the main window's title and shows
  // its menu bar and client area (the whole screen in full screen).
  void show_on(plat::SdlHost& host);
  // Starts the editor: a window that may run is shown and the loop runs
  // until it is destroyed. Answers the exit code, 0.
  int run();

 private:
  plat::Desktop& desktop_;
  std::unique_ptr<MAIN_WINDOW> main_window_;
};

}  // namespace qv7::editor

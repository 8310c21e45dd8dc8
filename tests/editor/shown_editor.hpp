#pragma once
// The editor on the real display (the tests under Xvfb) as scripts/edit
// starts it, past its video mode dialog, with its start window shown.

#include <string>

#include "editor/application.hpp"
#include "platform/host/sdl_host.hpp"

namespace qv7::test {

struct ShownEditor {
  static plat::SdlHostOptions options();
  plat::SdlHost screen{options()};
  editor::APPLICATION app{screen.desktop()};
  editor::MAIN_WINDOW& window = app.main_window();

  // Shows the window; false when the editor may not run.
  bool show();
  // New, with the size the map size dialog proposes; false when no
  // campaign came of it.
  bool new_campaign();
  // Save As under the program path, the file dialog answered with it.
  void save_as(const std::string& path);
  // Leaves as before any campaign: Exit asks first, and the answer is Yes.
  void close();
};

}  // namespace qv7::test

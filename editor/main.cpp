// The campaign editor: starts in its program folder (the working folder) on
// a window of the monitor's desktop.

#include <exception>
#include <string>

#include "editor/application.hpp"
#include "platform/core/error_output.hpp"
#include "platform/host/sdl_host.hpp"

int main() {
  try {
    plat::SdlHostOptions options;
    options.title = "QV7 Editor";
    options.width = 0;  // the monitor's size is the desktop
    options.height = 0;
    options.sound = false;
    plat::SdlHost host(options);
    qv7::editor::APPLICATION application(host.desktop());
    application.show_on(host);
    return application.run();
  } catch (const std::exception& e) {
    plat::write_error_line(std::string("editor: ") + e.what());
    return 1;
  }
}

// The game program: a full-screen window on the desktop, started in the
// program folder that holds its support files.
#include <cstdio>
#include <exception>
#include <memory>

#include "game/application.hpp"
#include "platform/host/sdl_host.hpp"

int main() {
  std::unique_ptr<plat::SdlHost> host;
  try {
    host = std::make_unique<plat::SdlHost>(plat::SdlHostOptions{"qv7", 1024, 768, true, true});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qv7: %s\n", e.what());
    return 1;
  }
  qv7::game::APPLICATION application;
  return application.make([&](const std::string& caption) { host->set_title(caption); });
}

#pragma once
// The editor started headless in a copy of the program folder (its pictures
// and sounds linked, as in the editor's tests), its editor.ini given the
// benchmark's screen size; window is null when the editor would not run.

#include <unistd.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "common/core/once.hpp"
#include "editor/application.hpp"
#include "editor/main_window.hpp"
#include "platform/host/headless_host.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::bench {

struct HEADLESS_EDITOR {
  using INI_SETTING = std::pair<const char*, std::int32_t>;

  qv7::test::TempFolder temp;
  std::unique_ptr<plat::HeadlessHost> host;
  std::unique_ptr<qv7::editor::APPLICATION> application;
  qv7::editor::MAIN_WINDOW* window = nullptr;

  HEADLESS_EDITOR(std::int32_t width, std::int32_t height, std::initializer_list<INI_SETTING> settings) {
    temp.fill_with_program_folder(QV7_PROGRAM_FOLDER);
    std::string ini = temp.read("editor.ini");
    for (const auto& [key, value] : settings) {
      const std::size_t at = ini.find(key);
      ini.replace(at, ini.find('\n', at) - at, std::string(key) + " " + std::to_string(value));
    }
    temp.write("editor.ini", ini);
    if (::chdir(temp.host().c_str()) != 0) return;
    qv7::reset_all_onces();
    host = std::make_unique<plat::HeadlessHost>(width, height);
    application = std::make_unique<qv7::editor::APPLICATION>(host->desktop());
    window = &application->main_window();
    if (!window->runable()) window = nullptr;
  }
  ~HEADLESS_EDITOR() {
    window = nullptr;
    application.reset();
    host.reset();
    qv7::reset_all_onces();
    if (::chdir("/") != 0) return;
  }
  HEADLESS_EDITOR(const HEADLESS_EDITOR&) = delete;
  HEADLESS_EDITOR& operator=(const HEADLESS_EDITOR&) = delete;
};

}  // namespace qv7::bench

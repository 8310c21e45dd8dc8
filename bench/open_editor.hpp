#pragma once
// The editor started headless at 1600 x 1200 in a copy of the program
// folder, with the large campaign (128 x 64, 1,000 units) installed as Open
// installs one: all layers, national colours, borders and the grid.

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "common/core/once.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "editor/application.hpp"
#include "platform/host/headless_host.hpp"
#include "platform/ui/menu.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::bench {

// The editor started in a copy of the program folder with the large
// campaign installed as Open installs one.
struct OPEN_EDITOR {
  qv7::test::TempFolder temp;
  std::unique_ptr<plat::HeadlessHost> host;
  std::unique_ptr<qv7::editor::APPLICATION> application;
  qv7::editor::MAIN_WINDOW* window = nullptr;

  OPEN_EDITOR() {
    std::filesystem::copy(QV7_PROGRAM_FOLDER, temp.host(), std::filesystem::copy_options::recursive);
    std::string ini = temp.read("editor.ini");
    auto set = [&](const std::string& key, const std::string& value) {
      const std::size_t at = ini.find(key);
      ini.replace(at, ini.find('\n', at) - at, key + " " + value);
    };
    set("#ORIGINAL_SCREEN_WIDTH=", "1600");
    set("#ORIGINAL_SCREEN_HEIGHT=", "1200");
    set("#WINDOW_WIDTH=", "1600");
    set("#WINDOW_HEIGHT=", "1200");
    temp.write("editor.ini", ini);
    if (::chdir(temp.host().c_str()) != 0) return;
    qv7::reset_all_onces();
    host = std::make_unique<plat::HeadlessHost>(1600, 1200);
    application = std::make_unique<qv7::editor::APPLICATION>(host->desktop());
    window = &application->main_window();
    if (!window->runable()) {
      window = nullptr;
      return;
    }
    window->show_frame();
    host->run_script();
    auto campaign = qv7::test::CampaignBuilder::large();
    window->set_support_file_paths();
    window->refresh_surfaces();
    window->set_tool_bar();
    window->set_initialized(true);
    auto options = std::make_shared<qv7::OPTIONS>();
    options->make();
    auto game = std::make_shared<qv7::GAME>();
    game->make(campaign, options, window->execution_path());
    window->set_game(game);
    window->set_map_size(campaign->tile_map()->width(), campaign->tile_map()->height());
    window->set_map_rect();
    window->handle_active_convoy_event_list();
    window->handle_inactive_convoy_event_list();
    window->set_menu(&window->main_menu());
    for (std::int32_t item : {40022, 40026, 40042, 40043, 40044, 40045}) {
      window->main_menu().check_item(static_cast<std::uint32_t>(item), plat::MF_BYCOMMAND | plat::MF_CHECKED);
    }
    window->set_current_map(campaign->tile_map());
    window->set_map_offsets(40, 20);
  }
  ~OPEN_EDITOR() {
    window = nullptr;
    application.reset();
    host.reset();
    qv7::reset_all_onces();
    if (::chdir("/") != 0) return;
  }
};


}  // namespace qv7::bench

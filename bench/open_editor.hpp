#pragma once
// The editor started headless at 1600 x 1200 in a copy of the program
// folder, with the large campaign (128 x 64, 1,000 units) installed as Open
// installs one: all layers, national colours, borders and the grid.

#include <memory>

#include "bench/headless_editor.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "platform/ui/menu.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::bench {

// The editor started in a copy of the program folder with the large
// campaign installed as Open installs one.
struct OPEN_EDITOR : HEADLESS_EDITOR {
  OPEN_EDITOR()
      : HEADLESS_EDITOR(1600, 1200,
                        {{"#ORIGINAL_SCREEN_WIDTH=", 1600},
                         {"#ORIGINAL_SCREEN_HEIGHT=", 1200},
                         {"#WINDOW_WIDTH=", 1600},
                         {"#WINDOW_HEIGHT=", 1200}}) {
    if (window == nullptr) return;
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
};

}  // namespace qv7::bench

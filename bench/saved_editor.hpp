#pragma once
// The editor started headless in a copy of the program folder with the
// large campaign (128 x 64, 1,000 units) saved as "Campaigns\\Bench.cgn" and
// its folder made from the templates; capitals, industrial centres and
// initial units in every country.

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/once.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "editor/application.hpp"
#include "editor/main_window.hpp"
#include "platform/host/headless_host.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::bench {

// The editor in a copy of the program folder with the large campaign saved
// as "Campaigns\Bench.cgn" and its folder made from the templates.
struct SAVED_EDITOR {
  qv7::test::TempFolder temp;
  std::unique_ptr<plat::HeadlessHost> host;
  std::unique_ptr<qv7::editor::APPLICATION> application;
  qv7::editor::MAIN_WINDOW* window = nullptr;

  SAVED_EDITOR() {
    std::filesystem::copy(QV7_PROGRAM_FOLDER, temp.host(), std::filesystem::copy_options::recursive);
    std::string ini = temp.read("editor.ini");
    for (const std::string key : {"#ORIGINAL_SCREEN_WIDTH=", "#ORIGINAL_SCREEN_HEIGHT="}) {
      const std::size_t at = ini.find(key);
      ini.replace(at, ini.find('\n', at) - at, key + (key.find("WIDTH") != std::string::npos ? " 1280" : " 1024"));
    }
    temp.write("editor.ini", ini);
    if (::chdir(temp.host().c_str()) != 0) return;
    qv7::reset_all_onces();
    host = std::make_unique<plat::HeadlessHost>(1280, 1024);
    application = std::make_unique<qv7::editor::APPLICATION>(host->desktop());
    window = &application->main_window();
    if (!window->runable()) {
      window = nullptr;
      return;
    }
    auto campaign = qv7::test::CampaignBuilder::large();
    // Four positions of each list in every country, spread over the map.
    for (std::int32_t id = 1; id <= 45; ++id) {
      qv7::COUNTRY& country = *campaign->country_array()->item(id);
      for (std::int32_t i = 0; i < 4; ++i) {
        const std::int32_t x = (id * 7 + i * 31) % 128;
        const std::int32_t y = (id * 3 + i * 13) % 63;
        auto capital = std::make_shared<qv7::MAP_POSITION>();
        capital->make(x, y);
        country.capitals_list()->extend(capital);
        auto centre = std::make_shared<qv7::MAP_POSITION>();
        centre->make(y * 2, x / 2);
        country.industrial_centers_list()->extend(centre);
        auto unit = std::make_shared<qv7::DATA_MAP_ENTRY>();
        unit->make(nullptr, x, y);
        country.initial_units_list()->extend(unit);
      }
    }
    window->set_support_file_paths();
    auto options = std::make_shared<qv7::OPTIONS>();
    options->make();
    auto game = std::make_shared<qv7::GAME>();
    game->make(campaign, options, window->execution_path());
    window->set_game(game);
    window->set_map_size(campaign->tile_map()->width(), campaign->tile_map()->height());
    window->set_campaign_file_directory_structure("Bench.cgn", "Templates");
    window->set_file_name(window->execution_path() + "Campaigns\\Bench.cgn");
  }
  ~SAVED_EDITOR() {
    window = nullptr;
    application.reset();
    host.reset();
    qv7::reset_all_onces();
    if (::chdir("/") != 0) return;
  }
};

}  // namespace qv7::bench

#pragma once
// The editor started headless in a copy of the program folder with the
// large campaign (128 x 64, 1,000 units) saved as "Campaigns\\Bench.cgn" and
// its folder made from the templates; capitals, industrial centres and
// initial units in every country.

#include <memory>

#include "bench/headless_editor.hpp"
#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "editor/main_window.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::bench {

// The editor in a copy of the program folder with the large campaign saved
// as "Campaigns\Bench.cgn" and its folder made from the templates.
struct SAVED_EDITOR : HEADLESS_EDITOR {
  SAVED_EDITOR()
      : HEADLESS_EDITOR(1280, 1024, {{"#ORIGINAL_SCREEN_WIDTH=", 1280}, {"#ORIGINAL_SCREEN_HEIGHT=", 1024}}) {
    if (window == nullptr) return;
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
};

}  // namespace qv7::bench

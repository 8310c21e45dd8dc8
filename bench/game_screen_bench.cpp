// The game screen's frame after a selection change, on the large campaign at
// 1024 x 768: the whole client buffer composed anew (background, panels,
// date and mini map, production points, game menu), then the info bar, the
// unit box and the resource box written for the newly selected unit's tile.
// The map itself is not part of it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "bench/game_program_copy.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/once.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/e.hpp"
#include "common/model/options.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/host/headless_host.hpp"
#include "tests/game/game_screen_setup.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

void BM_GameScreenAfterSelection(benchmark::State& state) {
  qv7::test::TempFolder folder;
  const fs::path previous = fs::current_path();
  qv7::bench::set_up_game_program_copy(folder);
  qv7::reset_all_onces();
  {
    plat::HeadlessHost host(1024, 768);
    auto window = std::make_shared<qv7::game::MAIN_WINDOW>();
    window->make();
    window->show();
    window->set_focus();
    host.run_script();
    const qv7::ref<qv7::CAMPAIGN> campaign = qv7::test::CampaignBuilder::large();
    // The boxes read the defence and production tables, which the generated
    // campaign leaves empty.
    while (campaign->terrain_defence_list()->count() < 13) {
      auto row = std::make_shared<qv7::TERRAIN_STRUCT>();
      row->set_me(2);
      campaign->terrain_defence_list()->extend(row);
    }
    while (campaign->resource_mpp_list()->count() < 7) campaign->resource_mpp_list()->extend(qv7::E::encode_integer(3));
    auto game = std::make_shared<qv7::GAME>();
    game->make(campaign, std::make_shared<qv7::OPTIONS>(), window->execution_path());
    window->set_game(game);
    qv7::test::make_game_screen(*window, *campaign);
    std::vector<std::pair<std::int32_t, std::int32_t>> units;
    for (std::int32_t y = 0; y < campaign->unit_map()->height(); ++y) {
      for (std::int32_t x = 0; x < campaign->unit_map()->width(); ++x) {
        const std::int32_t owner = campaign->tile_map()->item_at(x, y)->country_id();
        if (campaign->unit_map()->item_at(x, y) && campaign->resource_map()->item_at(x, y) && owner >= 1 &&
            owner <= 45) {
          units.emplace_back(x, y);
        }
      }
    }
    if (units.empty()) state.SkipWithError("the campaign has no unit on a resource");
    std::size_t next = 0;
    for (auto _ : state) {
      const auto [x, y] = units[next++ % units.size()];
      window->unit_position_selected = true;
      window->draw_reset_buffer_dc();
      window->draw_info_bar_text_to_screen(x, y);
      window->draw_unit_text_to_screen(x, y);
      window->draw_resource_text_to_screen(x, y);
      window->draw_all_game_menu_buttons_to_screen();
      window->draw_mpp_text_to_screen();
      window->draw_date_text_to_screen();
      benchmark::DoNotOptimize(host.desktop().framebuffer()->pixel(600, 100));
    }
    window->destroy();
  }
  fs::current_path(previous);
  qv7::reset_all_onces();
}
BENCHMARK(BM_GameScreenAfterSelection)->Unit(benchmark::kMicrosecond);

}  // namespace
